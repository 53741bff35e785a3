// The dialogue test screen driven through the input manager: the id typed into its text box (looked up
// upper-cased) plays on Return in a dialogue panel over the screen, a second Return replaces the panel, an unknown
// id shows nothing, other keys start nothing, and a closed screen no longer listens. Its videos of the
// walking character come from the camera's clip folders.

#include "app/debug/DialogTestScreen.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/story/DialogTestTextbox.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/UpdaterList.h"
#include "core3/Video.h"
#include "platform/theora/TheoraVideoClip.h"
#include "platform/theora/TheoraPlayer.h"
#include "story/dialogue/DialogContainer.h"
#include "story/dialogue/DialogData.h"
#include "story/dialogue/DialogLineParsing.h"
#include "tests/core3/UI/SampleFolderFixture.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::Vector2;

AD::Dialog TestDialogue(const std::string& id, const std::wstring& text)
{
    AD::DialogLine line;
    line.speaker = "LEONA";
    ParseDialogCommands("SHOW:LEFT", line.action, line.emotion, line.side);
    line.pages = { text };
    line.voices.assign(1, L"");
    AD::Dialog dialog;
    dialog.id = id;
    dialog.lines = { line };
    return dialog;
}

class DialogTestScreenTest : public UiTest::SampleFolderFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        SampleFolderFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterSampleFolder("md3-dialog-test", "none", true));
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
        savedStore = DialogsStore();
        DialogsStore()["STORYDIALOGUE 3"] = TestDialogue("StoryDialogue 3", L"The third.");
        DialogsStore()["STORYDIALOGUE 5"] = TestDialogue("StoryDialogue 5", L"The fifth.");
        screen = Core::UI::CScreenBase::Create(Core::MakeFactory<CDialogTestScreen>()).Cast<CDialogTestScreen>();
        ASSERT_TRUE(screen);
        box = screen->GetDialogTestTextbox();
        // The box takes what is typed while the pointer rests on it.
        const Vector2 at = box->LocalToGlobal(Vector2(0, 0));
        MoveTo(at.x, at.y);
        Frame();
    }
    void TearDown() override
    {
        box = {};
        screen = {};
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
        DialogsStore() = savedStore;
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
        SampleFolderFixture::TearDown();
        LeaveSampleFolder();
    }

    void PressKey(sf::Keyboard::Key key) { Frame({ UiTest::Key(key) }); }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.02f)
            Frame();
    }
    // BackSpace count times at the end of the text, then the text typed.
    void Retype(int count, const std::wstring& text)
    {
        PressKey(sf::Keyboard::End);
        for (int i = 0; i < count; ++i)
            PressKey(sf::Keyboard::BackSpace);
        for (const wchar_t c : text)
            Frame({ UiTest::Text(sf::Uint32(c)) });
    }
    // The panel now playing: held by the screen and shown on it.
    THolder<CDialogContainer> Playing()
    {
        const THolder<CDialogContainer> panel = screen->GetDialogue();
        return panel && panel->GetParent() == THolder<Core::CContainer>(screen) ? panel : THolder<CDialogContainer>();
    }

    DialogStore savedStore;
    THolder<CDialogTestScreen> screen;
    THolder<Anims::CDialogTestTextbox> box;
};

TEST_F(DialogTestScreenTest, ReturnPlaysTheTypedIdInAnyCaseAndReplacesTheDialoguePlaying)
{
    EXPECT_EQ(screen->GetPosition(), Vector2(840, 525));
    EXPECT_EQ(box->GetText(), L"StoryDialogue 3");
    EXPECT_EQ(box->GetMaxLength(), 25);

    Retype(1, L"5");
    EXPECT_EQ(box->GetText(), L"StoryDialogue 5");
    EXPECT_FALSE(screen->GetDialogue()) << "typing starts nothing";
    PressKey(sf::Keyboard::Return);
    const THolder<CDialogContainer> first = Playing();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetDialogId(), "StoryDialogue 5");
    EXPECT_EQ(first->GetDepth(), 100);
    Run(1.0f);

    // Return again: a new panel replaces the one playing.
    PressKey(sf::Keyboard::Return);
    const THolder<CDialogContainer> second = Playing();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetDialogId(), "StoryDialogue 5");
    EXPECT_FALSE(first->GetParent()) << "the old panel went";

    // An id the dialogue file lacks: the panel playing goes and nothing new shows.
    DialogsStore().erase("STORYDIALOGUE 5");
    PressKey(sf::Keyboard::Return);
    EXPECT_FALSE(second->GetParent());
    EXPECT_FALSE(Playing());
}

TEST_F(DialogTestScreenTest, OtherKeysStartNothingAndAClosedScreenNoLongerListens)
{
    for (const sf::Keyboard::Key key : { sf::Keyboard::Space, sf::Keyboard::Escape, sf::Keyboard::A, sf::Keyboard::Tab }) {
        PressKey(key);
        EXPECT_FALSE(screen->GetDialogue()) << int(key);
    }
    PressKey(sf::Keyboard::Return);
    const THolder<CDialogContainer> panel = Playing();
    ASSERT_TRUE(panel);

    // Closing takes the panel away; Return afterwards reaches no screen.
    const THolder<CDialogTestScreen> closing = screen;
    screen = {};
    box = {};
    closing->Remove(false);
    EXPECT_FALSE(panel->GetParent());
    EXPECT_EQ(closing->GetDialogue(), panel) << "held until the screen goes";
    PressKey(sf::Keyboard::Return);
    EXPECT_EQ(closing->GetDialogue(), panel) << "no new panel after closing";
}

TEST_F(DialogTestScreenTest, TheVideosComeFromTheCamerasClipFoldersAndOnlyTheLoopRuns)
{
    // The video manager the application keeps while it runs.
    const std::unique_ptr<TheoraVideoManager> videos = std::make_unique<TheoraVideoManager>(2);
    struct Case {
        std::string name;
        int camera;
        std::string file;
        bool paused;
    };
    const std::vector<Case> cases = {
        { "run/stop", 3, "Images/Videos/Theodore/cam3/run/stop/stop.ogg", false },
        { "fist_pump", 1, "Images/Videos/Theodore/cam1/fist_pump/fist_pump.ogg", true },
        { "run/run/extra", 2, "Images/Videos/Theodore/cam2/run/run/run.ogg", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const THolder<Core::CVideo> video = screen->MakeVideo(c.name, c.camera).Cast<Core::CVideo>();
        ASSERT_TRUE(video);
        const THolder<Core::CVideoPlayer> player = video->GetPlayer();
        EXPECT_EQ(player->GetFileName(), c.file);
        EXPECT_EQ(player->GetFrameLayout(), Core::CVideoPlayer::LayoutMaskBelow);
        EXPECT_EQ(video->GetPosition(), Vector2(0, -100));
        ASSERT_TRUE(player->GetClip()) << "the sample data has the clip";
        EXPECT_EQ(player->GetClip()->isPaused(), c.paused);
        video->Remove(false);
    }

    // Both videos of a camera, the action one half see-through over the loop; again for another camera
    // replaces them.
    screen->ShowVideos(2);
    const THolder<Core::CComponent> loop = screen->GetLoopVideo();
    const THolder<Core::CComponent> action = screen->GetActionVideo();
    ASSERT_TRUE(loop);
    ASSERT_TRUE(action);
    EXPECT_EQ(loop->GetParent(), THolder<Core::CContainer>(screen));
    EXPECT_FLOAT_EQ(action->GetOpacity(), 0.5f);
    screen->ShowVideos(4);
    EXPECT_FALSE(loop->GetParent());
    EXPECT_FALSE(action->GetParent());
    EXPECT_EQ(screen->GetLoopVideo().Cast<Core::CVideo>()->GetPlayer()->GetFileName(),
        "Images/Videos/Theodore/cam4/run/stop/stop.ogg");
}

} // namespace
