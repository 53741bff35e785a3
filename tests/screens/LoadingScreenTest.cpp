// The loading screen's worker on small data folders, and its progress and hand-over on the main thread.

#include "screens/LoadingScreen.h"

#include "core3/Action.h"
#include "core3/Log.h"
#include "core3/TransitionQueue.h"
#include "core3/Xml/SceneCache.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Core::Xml::CSceneCache;

// A scene file with one layer per name.
std::string SceneXml(const std::vector<std::string>& layers)
{
    // Names go into the XML unescaped, so they must hold no quotes, ampersands or angle brackets.
    // The depth counts up from 0 in list order: { "background", "i_lamp" } gives background.png on
    // layer 0 and i_lamp.png on layer 1.
    std::string xml = "<Scene><Layers>";
    int depth = 0;
    for (const std::string& layer : layers)
        xml += "<Layer name=\"" + layer + "\" opacity=\"1\" layerwidth=\"100\" layerheight=\"50\" filename=\""
            + layer + ".png\" layer=\"" + std::to_string(depth++) + "\" posX=\"0\" posY=\"0\" />";
    return xml + "</Layers><AdditionalData><Items /><Cards /></AdditionalData></Scene>";
}

// Gives each test a temporary folder as the current directory, since the worker opens its files by
// relative paths such as "Scenes/Mdp3Project.xml". CSceneCache is a singleton that outlives a test
// and is not cleared here, so the tests use scene names of their own and reset "Map" where an
// earlier result could hide a failure.
class LoadingScreenWorker : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp needs the six trailing X characters and overwrites them in place, so the path
        // sits in a writable string and root is taken from it after the call.
        std::string pattern = (fs::temp_directory_path() / "md3-loading-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        previous = fs::current_path();
        fs::current_path(root);
        Core::SetLogStream(&log);
        // The park map: two cut layers, three pieces in all.
        Write("Scenes/Map/Map.xml",
            "<Scene><Layers>"
            "<Layer name=\"background\" opacity=\"1\" layerwidth=\"400\" layerheight=\"200\" "
            "filename=\"map_background.png\" layer=\"0\" posX=\"0\" posY=\"0\" />"
            "<Layer name=\"Gate\" opacity=\"1\" layerwidth=\"40\" layerheight=\"20\" "
            "filename=\"map_gate.png\" "
            "layer=\"1\" posX=\"10\" posY=\"10\" />"
            "</Layers><AdditionalData><Items /><Cards /></AdditionalData></Scene>");
        // The 400 wide background is cut into two 200 wide pieces at x 0 and 200, and the gate is
        // one piece of 40 by 20. That makes 2 + 1 = 3 pictures, the number behind "Total files to
        // load 3" in the tests below.
        Write("Scenes/Map/map_background_cut_log.xml",
            "<CutLog><Piece x=\"0\" y=\"0\" w=\"200\" h=\"200\" name=\"map_background_0.png\" />"
            "<Piece x=\"200\" y=\"0\" w=\"200\" h=\"200\" name=\"map_background_1.png\" /></CutLog>");
        Write("Scenes/Map/map_gate_cut_log.xml",
            "<CutLog><Piece x=\"0\" y=\"0\" w=\"40\" h=\"20\" name=\"map_gate_0.png\" /></CutLog>");
    }
    void TearDown() override
    {
        // The screens go first, while the log stream and the data folder still exist.
        for (const Core::THolder<CLoadingScreen>& screen : screens)
            screen->Remove(false);
        screens.clear();
        // The stream is a member of this fixture, so the log has to let go of it before the
        // fixture is destroyed.
        Core::SetLogStream(nullptr);
        // Leave the folder before deleting it, or the process would be left in a directory that no
        // longer exists.
        fs::current_path(previous);
        fs::remove_all(root);
    }

    void Write(const std::string& path, const std::string& text)
    {
        // Missing parent folders are made on demand. The temporary stream closes at the end of its
        // statement, so the text is in the file before a worker opens it.
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    // A screen that does what the given program's worker does, run to the end on this thread.
    Core::THolder<CLoadingScreen> RunWorker(Application::Program program)
    {
        // RunLoadThread is called here as a plain function, so the parse results and log lines are
        // complete on return and no test has to wait. The program is set first because it decides
        // whether the scene project is read at all.
        const Core::THolder<CLoadingScreen> screen = Track(new CLoadingScreen());
        screen->SetProgram(program);
        screen->RunLoadThread();
        return screen;
    }

    // Keeps the screen until the end of the test, when it leaves its layout (as the screen stack does).
    Core::THolder<CLoadingScreen> Track(CLoadingScreen* screen)
    {
        // The holder is returned by value, so the caller's copy stays valid when a later call
        // makes the vector grow.
        screens.emplace_back(screen);
        return screens.back();
    }

    std::string Log() const { return log.str(); }

    fs::path root, previous;
    std::ostringstream log;
    std::vector<Core::THolder<CLoadingScreen>> screens;
};

TEST_F(LoadingScreenWorker, GameParsesEverySceneOfTheProjectThenTheMap)
{
    // An element ahead of the first GameScene is not a scene; every element after it is, whatever its
    // name; a file name with a folder is read below "Scenes/".
    Write("Scenes/Mdp3Project.xml",
        "<RootDocument><Scenes>"
        "<Note SceneName=\"WorkerNotAScene\" XMLFileName=\"WorkerNote.xml\" />"
        "<GameScene SceneName=\"WorkerLibrary\" XMLFileName=\"Library/Library_1.xml\" />"
        "<GameScene SceneName=\"WorkerAttic\" XMLFileName=\"X/X_1.xml\" />"
        "<BonusScene SceneName=\"WorkerGarden\" XMLFileName=\"Garden/Garden_1.xml\" />"
        "</Scenes></RootDocument>");
    // This file exists and is well-formed, so the empty "WorkerNotAScene" below can only come from
    // the element being skipped, not from a failed read.
    Write("Scenes/WorkerNote.xml", SceneXml({ "note" }));
    Write("Scenes/Library/Library_1.xml", SceneXml({ "background", "i_lamp" }));
    Write("Scenes/X/X_1.xml", SceneXml({ "background", "i_clock", "i_book" }));
    Write("Scenes/Garden/Garden_1.xml", SceneXml({ "background" }));

    const Core::THolder<CLoadingScreen> screen = RunWorker(Application::Program::Game);

    CSceneCache& cache = CSceneCache::Instance();
    EXPECT_EQ(cache.FindScene("WorkerLibrary").layers.size(), 2u);
    EXPECT_EQ(cache.FindScene("WorkerLibrary").kind, Core::Xml::SceneKindHiddenObject);
    EXPECT_EQ(cache.FindScene("WorkerAttic").layers.size(), 3u);
    EXPECT_EQ(cache.FindScene("WorkerAttic").folder, "Scenes/X/");
    EXPECT_EQ(cache.FindScene("WorkerGarden").layers.size(), 1u);
    // Looking up a name that was not loaded gives a description without layers, which is how these
    // tests recognise a scene that was left out.
    EXPECT_TRUE(cache.FindScene("WorkerNotAScene").layers.empty());
    EXPECT_EQ(cache.FindScene("Map").kind, Core::Xml::SceneKindCutMap);
    EXPECT_EQ(cache.FindScene("Map").layers.size(), 2u);

    EXPECT_TRUE(screen->IsParsingDone());
    EXPECT_FLOAT_EQ(screen->GetParseProgress(), 1.0f);
    const std::string log = Log();
    const std::size_t parsed = log.find("LOAD: Parsing scenes XMLs - ");
    // The 3 counts the map's cut pieces, not the three scenes of this project: the screensaver
    // test reads no scenes and expects the same total.
    const std::size_t total = log.find("LOAD: Total files to load 3\n");
    ASSERT_NE(parsed, std::string::npos) << log;
    ASSERT_NE(total, std::string::npos) << log;
    EXPECT_LT(parsed, total);
    // Failed reads are logged under this prefix, and so is the end of loading. OnUpdate has not
    // run yet, so no such line may appear after a clean parse.
    EXPECT_EQ(log.find("LoadingScreen:"), std::string::npos) << log;
}

TEST_F(LoadingScreenWorker, AProjectFileThatCannotBeReadStillLeavesTheMapParsed)
{
    struct Case {
        const char* what;
        const char* project; // null: no file
    };
    // Each case stops the reading of the project one step later: opening the file, parsing it,
    // finding the root, finding Scenes, finding the first GameScene.
    const Case cases[] = {
        { "missing", nullptr },
        { "not well-formed", "<RootDocument><Scenes><GameScene SceneName=\"a\"" },
        { "no RootDocument",
            "<Root><Scenes><GameScene SceneName=\"a\" XMLFileName=\"a.xml\" /></Scenes></Root>" },
        { "no Scenes", "<RootDocument><GameScene SceneName=\"a\" XMLFileName=\"a.xml\" /></RootDocument>" },
        { "no GameScene", "<RootDocument><Scenes /></RootDocument>" },
    };
    for (const Case& c : cases) {
        // Removing a file that is not there is no error for fs::remove, so the first round passes
        // here too.
        fs::remove(root / "Scenes/Mdp3Project.xml");
        if (c.project)
            Write("Scenes/Mdp3Project.xml", c.project);
        // The cache still holds the map from the round or test before. Without this reset the
        // check for two layers would pass even if this round's worker had not parsed the map.
        CSceneCache::Instance().FindScene("Map") = Core::Xml::CSceneDescription();
        log.str("");

        const Core::THolder<CLoadingScreen> screen = RunWorker(Application::Program::Game);

        EXPECT_TRUE(screen->IsParsingDone()) << c.what;
        EXPECT_FLOAT_EQ(screen->GetParseProgress(), 1.0f) << c.what;
        EXPECT_EQ(CSceneCache::Instance().FindScene("Map").layers.size(), 2u) << c.what;
        EXPECT_NE(Log().find("LoadingScreen:\tthe scene project \"Scenes/Mdp3Project.xml\" was not read"),
            std::string::npos)
            << c.what << "\n"
            << Log();
        EXPECT_NE(Log().find("LOAD: Total files to load 3\n"), std::string::npos) << c.what;
    }
}

TEST_F(LoadingScreenWorker, SceneFilesOutsideTheDataFolderAreRefusedAndTheRestRead)
{
    // The first path climbs out of "Scenes/" and then out of the root, and the second scene names
    // no file. The good scene comes last, so its layer shows that the loop went on after both
    // refusals.
    Write("Scenes/Mdp3Project.xml",
        "<RootDocument><Scenes>"
        "<GameScene SceneName=\"WorkerEscape\" XMLFileName=\"../../outside.xml\" />"
        "<GameScene SceneName=\"WorkerNoFile\" />"
        "<GameScene SceneName=\"WorkerKept\" XMLFileName=\"Kept/Kept_1.xml\" />"
        "</Scenes></RootDocument>");
    Write("Scenes/Kept/Kept_1.xml", SceneXml({ "background" }));
    // Written exactly where "Scenes/../../outside.xml" leads, so the scene stays empty because the
    // path is refused and not because the file is missing.
    std::ofstream(root.parent_path() / "outside.xml") << SceneXml({ "secret" });

    const Core::THolder<CLoadingScreen> screen = RunWorker(Application::Program::Game);

    EXPECT_TRUE(CSceneCache::Instance().FindScene("WorkerEscape").layers.empty());
    EXPECT_EQ(CSceneCache::Instance().FindScene("WorkerKept").layers.size(), 1u);
    EXPECT_NE(Log().find("scene \"WorkerEscape\" not loaded"), std::string::npos) << Log();
    EXPECT_NE(Log().find("scene \"WorkerNoFile\" not loaded"), std::string::npos) << Log();
    EXPECT_TRUE(screen->IsParsingDone());
    // It lies beside the root, where the remove_all in TearDown does not reach.
    fs::remove(root.parent_path() / "outside.xml");
}

TEST_F(LoadingScreenWorker, TheScreensaverReadsTheMapOnly)
{
    Write("Scenes/Mdp3Project.xml",
        "<RootDocument><Scenes><GameScene SceneName=\"WorkerSaverScene\" XMLFileName=\"S/S_1.xml\" />"
        "</Scenes></RootDocument>");
    // The scene file is present and readable, so an empty "WorkerSaverScene" means that the worker
    // did not ask for it.
    Write("Scenes/S/S_1.xml", SceneXml({ "background" }));
    CSceneCache::Instance().FindScene("Map") = Core::Xml::CSceneDescription();

    const Core::THolder<CLoadingScreen> screen = RunWorker(Application::Program::Screensaver);

    EXPECT_TRUE(CSceneCache::Instance().FindScene("WorkerSaverScene").layers.empty());
    EXPECT_EQ(CSceneCache::Instance().FindScene("Map").layers.size(), 2u);
    EXPECT_NE(Log().find("LOAD: Total files to load 3\n"), std::string::npos) << Log();
    // A failed attempt to read the project would be logged with its file name, so this also rules
    // out that it was tried.
    EXPECT_EQ(Log().find("Mdp3Project"), std::string::npos) << Log();
}

TEST_F(LoadingScreenWorker, TheBarFillsNoFasterThanSixSecondsAndTheScreenThenFinishesOnce)
{
    // No texture loader runs here: the queued pictures count as loaded at once.
    const Core::THolder<CLoadingScreen> screen = RunWorker(Application::Program::Screensaver);
    // Each update of one second adds a sixth: 0.5 after three, about 1 after six. The sixth update
    // still leaves the screen unfinished; the short one after the loop finishes it.
    for (int second = 1; second <= 6; ++second) {
        screen->OnUpdate(1.0f);
        EXPECT_NEAR(screen->GetShownProgress(), second / 6.0f, 1e-5f);
        EXPECT_TRUE(screen->AreTexturesLoaded());
        EXPECT_FALSE(screen->IsFinished()) << "after " << second << " s";
    }
    screen->OnUpdate(0.1f);
    EXPECT_TRUE(screen->IsFinished());
    EXPECT_FLOAT_EQ(screen->GetShownProgress(), 1.0f);
    // One more update after the end, to show that the finishing branch does not run again.
    screen->OnUpdate(1.0f);
    const std::string log = Log();
    const std::size_t first = log.find("LoadingScreen:\tloading finished");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("LoadingScreen:\tloading finished", first + 1), std::string::npos) << "logged once";
    EXPECT_NE(log.find("LOAD: Scenes and map Loading - "), std::string::npos) << log;
}

TEST_F(LoadingScreenWorker, EachProgramHandsOverOnce)
{
    const struct {
        Application::Program program;
        const char* line;
    } cases[] = {
        { Application::Program::Game, "LoadingScreen:\tloading finished; on to the main menu" },
        { Application::Program::Screensaver, "LoadingScreen:\tloading finished; on to the park" },
    };
    for (const auto& c : cases) {
        log.str("");
        // Fades an earlier test of this process left behind are not this screen's.
        GetTransitionWorker().ClearActions();
        // Counted after the clearing, so the check below measures just the fade that this screen
        // adds.
        const std::size_t before = GetTransitionWorker().GetActions().size();
        const Core::THolder<CLoadingScreen> screen = RunWorker(c.program);
        // Six updates fill the bar, the seventh finishes the screen and the eighth would expose a
        // second hand-over.
        for (int frame = 0; frame < 8; ++frame)
            screen->OnUpdate(1.0f);
        ASSERT_TRUE(screen->IsFinished()) << c.line;
        const std::string text = Log();
        const std::size_t handOver = text.find(c.line);
        ASSERT_NE(handOver, std::string::npos) << text;
        EXPECT_EQ(text.find("LoadingScreen:\tloading finished", handOver + 1), std::string::npos) << "once";
        EXPECT_EQ(GetTransitionWorker().GetActions().size(), before + 1) << "one fade over to the next screen";
        GetTransitionWorker().ClearActions();
    }
}

TEST_F(LoadingScreenWorker, BeforeTheWorkerHasRunTheBarStaysEmpty)
{
    // Before the worker has run: nothing parsed, nothing loaded, however long the screen was shown.
    const Core::THolder<CLoadingScreen> screen = Track(new CLoadingScreen());
    // Ten seconds are more than the six that the bar needs, so time alone would have filled it.
    // The screen comes from Track instead of RunWorker to leave the worker out.
    screen->OnUpdate(10.0f);
    EXPECT_FLOAT_EQ(screen->GetShownProgress(), 0.0f);
    EXPECT_FALSE(screen->IsFinished());
}

} // namespace
