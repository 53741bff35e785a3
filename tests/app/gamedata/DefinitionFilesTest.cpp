// The XML definition files: minigame list, scene table, points, particle list and food table.
#include "app/gamedata/DefinitionFiles.h"

#include "GameDataTestSupport.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GameDataTest::DataFolder;

// Writes small XML texts into a temporary folder, runs the definition loaders on them and compares
// the filled tables with values worked out by hand. The string builders in each section paste
// attribute values into one element, and a test joins elements into a document. Most loaders are
// tried from two sides: a good document, then one with a bad element in the middle, where the load
// must report false, keep what came before and not reach what follows. Tables are often filled
// beforehand, which shows whether a loader appends, replaces or leaves entries alone. Log lines
// are captured in memory, so names a loader complains about can be searched for.
class DefinitionFiles : public DataFolder { };

// ---- minigames ----

std::string Game(const std::string& type, const std::string& puzzles)
{
    // The arguments go in unescaped, so a double quote, "<" or "&" in them would break the
    // document itself and the test would no longer reach the attribute check it is meant for.
    return "<game GameType=\"" + type + "\" PuzzlesToUnlock=\"" + puzzles + "\"/>";
}

TEST_F(DefinitionFiles, MiniGamesAreAppendedInFileOrder)
{
    PlayerProfile profile;
    // An entry that is there before the load; it must still come first afterwards, since the
    // loader appends and does not clear the list.
    profile.minigames.push_back({ 3, 1 });
    ASSERT_TRUE(LoadMiniGames(
        Write("m.xml",
            "<Minigames>" + Game("MGT_Wire", "2") + "<!-- c -->" + Game("MGT_Sudoku", "4px")
                + Game("MGT_Wire", "6") + Game("mgt_wire", "1") + Game("MGT_Chess", "0") + "</Minigames>"),
        profile));
    // "4px" is read up to its first non-digit and gives 4, the repeated MGT_Wire makes a second
    // entry, and the XML comment makes none. "mgt_wire" and "MGT_Chess" match no known name and
    // get type 25.
    const std::vector<AD::MiniGameData> expected
        = { { 3, 1 }, { 7, 2 }, { 0, 4 }, { 7, 6 }, { 25, 1 }, { 25, 0 } };
    EXPECT_EQ(profile.minigames, expected);
    // An unknown type name does not fail the load, so the log has to name it.
    EXPECT_NE(LogText().find("mgt_wire"), std::string::npos);
    EXPECT_NE(LogText().find("MGT_Chess"), std::string::npos);
}

TEST_F(DefinitionFiles, MiniGamesStopAtTheFirstBadElement)
{
    // An empty count, one without leading digits, a missing count and a missing type. Unlike "4px"
    // above, none of the first three yields a number to use.
    const std::string bad[] = { Game("MGT_Card", ""), Game("MGT_Card", "many"),
        "<game GameType=\"MGT_Card\"/>", "<game PuzzlesToUnlock=\"1\"/>" };
    for (const std::string& element : bad) {
        SCOPED_TRACE(element);
        PlayerProfile profile;
        EXPECT_FALSE(LoadMiniGames(
            Write("m.xml",
                "<Minigames>" + Game("MGT_Wire", "2") + element + Game("MGT_Lock", "1") + "</Minigames>"),
            profile));
        // MGT_Wire was added before the bad element; MGT_Lock after it was not reached.
        EXPECT_EQ(profile.minigames, (std::vector<AD::MiniGameData> { { 7, 2 } }));
    }
    // One profile goes through both failures, a missing file and a wrong root element, so the last
    // check covers the two together.
    PlayerProfile profile;
    EXPECT_FALSE(LoadMiniGames(PathOf("none.xml"), profile));
    EXPECT_FALSE(LoadMiniGames(Write("m.xml", "<Games>" + Game("MGT_Wire", "2") + "</Games>"), profile));
    EXPECT_TRUE(profile.minigames.empty());
}

// ---- scene table ----

std::string Scene(const std::string& name, const std::string& opened = "true",
    const std::string& puzzle = "MGT_Lock", const std::string& mirror = "5", bool withSequence = true)
{
    // The defaults describe a scene that loads. withSequence leaves the whole attribute out, which
    // passing an empty value could not do.
    return "<scene SceneName=\"" + name + "\" Type=\"clutter\" IsOpened=\"" + opened
        + "\" IsActive=\"true\" CorespondingPuzzle=\"" + puzzle + "\" PartsNeed=\"3\""
        + (withSequence ? " SequenceNumber=\"1\"" : "") + " MirrorChance=\"" + mirror + "\"/>";
}
std::string Scenes(const std::string& body) { return "<HOLocationsData>" + body + "</HOLocationsData>"; }

TEST_F(DefinitionFiles, ScenesAreAddedOnceWithTheirFields)
{
    PlayerProfile profile;
    // The first and third scenes share a name. The first one wins: had the third replaced it,
    // IsOpened would be false, the puzzle 7 and the mirror chance 9. "5%" is read as 5.
    ASSERT_TRUE(
        LoadHOLocations(Write("s.xml",
                            Scenes(Scene("Caf\xC3\xA9", "true", "MGT_Sudoku", "5%") + Scene("Attic", "TRUE")
                                + Scene("Caf\xC3\xA9", "false", "MGT_Wire", "9"))),
            profile));
    ASSERT_EQ(profile.sceneTable.size(), 2u);
    // The two UTF-8 bytes C3 A9 in the file must become the single wide character U+00E9, in the
    // key as well as in SceneName.
    const AD::HOLocationData& cafe = profile.sceneTable.at(L"Caf\u00e9");
    EXPECT_EQ(cafe.SceneName, L"Caf\u00e9");
    EXPECT_EQ(cafe.Type, "clutter");
    EXPECT_TRUE(cafe.IsOpened);
    EXPECT_TRUE(cafe.IsActive);
    // These three have no attribute in the file, so they must come out false by default.
    EXPECT_FALSE(cafe.IsNew);
    EXPECT_FALSE(cafe.firstFlag);
    EXPECT_FALSE(cafe.secondFlag);
    EXPECT_EQ(cafe.CorespondingPuzzle, 25); // "MGT_Sudoku" is no scene puzzle
    EXPECT_EQ(cafe.MirrorChance, 5);
    // The comparison with "true" minds the case: "TRUE" is no error but leaves the scene closed.
    EXPECT_FALSE(profile.sceneTable.at(L"Attic").IsOpened);
    EXPECT_EQ(profile.sceneTable.at(L"Attic").CorespondingPuzzle, 13);
}

TEST_F(DefinitionFiles, ScenesStopAtTheFirstBadElement)
{
    // A missing SequenceNumber, an empty MirrorChance, and a name where the lead byte C3 is
    // followed by "(", which cannot continue a UTF-8 character.
    const std::string bad[] = {
        Scene("B", "true", "MGT_Lock", "5", false),
        Scene("B", "true", "MGT_Lock", ""),
        Scene("\xC3(bad utf-8"),
    };
    for (const std::string& element : bad) {
        SCOPED_TRACE(element);
        PlayerProfile profile;
        EXPECT_FALSE(LoadHOLocations(Write("s.xml", Scenes(Scene("A") + element + Scene("C"))), profile));
        ASSERT_EQ(profile.sceneTable.size(), 1u);
        EXPECT_TRUE(profile.sceneTable.contains(L"A"));
    }
}

// ---- points ----

std::string Line(const std::string& text, const std::string& anim)
{
    return "<line LocalizedTextId=\"" + text + "\" animationName=\"" + anim + "\"/>";
}
std::string Action(int id, int priority, const std::string& lines)
{
    return "<a id=\"" + std::to_string(id) + "\" priority=\"" + std::to_string(priority) + "\">" + lines
        + "</a>";
}
std::string Point(const std::string& name, const std::string& actions)
{
    // Empty actions still produce an Actions element, which is a valid point; a point whose child
    // nodes include no Actions element is an error.
    return "<point name=\"" + name + "\"><Actions>" + actions + "</Actions></point>";
}
std::string Points(const std::string& body) { return "<Points>" + body + "</Points>"; }

TEST_F(DefinitionFiles, PointsAreStoredUnderUpperCasedNames)
{
    GameDatabase db;
    // Two older entries that differ in case only. "GATE" must be replaced by the file's points,
    // while "gate" can't be reached, because the loader looks under upper-cased names.
    db.points["GATE"].name = "GATE";
    db.points["GATE"].actions.resize(3);
    db.points["gate"].name = "gate";
    db.points["gate"].actions.resize(1);
    ASSERT_TRUE(LoadPointsData(
        Write("p.xml",
            Points(Point("Gate", Action(1, 2, Line("Park.Hi", "wave") + Line("Park.\xE2\x82\xAC", "bow")))
                + "<point name=\"well\"/>"
                + Point("gATe", Action(7, 0, "") + Action(8, 1, Line("T.x", "run"))))),
        db));

    // GATE, gate and WELL: "Gate" and "gATe" from the file both end up under GATE.
    ASSERT_EQ(db.points.size(), 3u);
    EXPECT_EQ(db.points.at("gate").actions.size(), 1u); // a name with lower-case letters stays beside
    EXPECT_TRUE(db.points.at("WELL").actions.empty());
    EXPECT_EQ(db.points.at("WELL").name, "WELL");
    const AD::PointData& gate = db.points.at("GATE");
    EXPECT_EQ(gate.name, "GATE");
    ASSERT_EQ(gate.actions.size(), 2u); // the later point of the name
    EXPECT_EQ(gate.actions[0].id, 7);
    EXPECT_TRUE(gate.actions[0].Lines.empty());
    EXPECT_EQ(gate.actions[1].priority, 1);
    ASSERT_EQ(gate.actions[1].Lines.size(), 1u);
    EXPECT_EQ(gate.actions[1].Lines[0].LocalizedTextId, L"T.x");
    EXPECT_EQ(gate.actions[1].Lines[0].animationName, "run");

    // The euro sign was in the first "Gate" point, which the later one replaced, so the conversion
    // of its three bytes to U+20AC is checked in a database of its own.
    GameDatabase first;
    ASSERT_TRUE(LoadPointsData(
        Write("p.xml", Points(Point("a", Action(1, 2, Line("Park.\xE2\x82\xAC", "bow"))))), first));
    EXPECT_EQ(first.points.at("A").actions[0].Lines[0].LocalizedTextId, L"Park.\u20ac");
}

TEST_F(DefinitionFiles, PointsStopAtTheFirstBadElement)
{
    const std::string bad[] = {
        "<point name=\"B\">text</point>", // child nodes but no "Actions"
        "<point name=\"B\"><Other/></point>",
        Point("B", "<a id=\"x\" priority=\"1\"/>"),
        Point("B", Action(1, 1, "<line animationName=\"a\"/>")),
        Point("B", Action(1, 1, Line("\xFF", "a"))),
        "<point><Actions/></point>",
    };
    for (const std::string& element : bad) {
        SCOPED_TRACE(element);
        GameDatabase db;
        EXPECT_FALSE(LoadPointsData(Write("p.xml", Points(Point("A", "") + element + Point("C", ""))), db));
        // Several of the bad points have a valid name and fail further inside, yet no half-read
        // "B" may be left in the table.
        ASSERT_EQ(db.points.size(), 1u);
        EXPECT_TRUE(db.points.contains("A"));
    }
}

// ---- particles and food ----

TEST_F(DefinitionFiles, ParticleListKeepsTheNamesReadAndStaysInTheDataFolder)
{
    // The third element has no filename, which ends the reading: the two names before it are
    // returned and d.ptc is not.
    const std::string path = Write("particles.xml",
        "<Particles><e filename=\"effects/a.ptc\"/><e filename=\"effects/b.ptc\"/><e name=\"c\"/>"
        "<e filename=\"effects/d.ptc\"/></Particles>");
    EXPECT_EQ(LoadParticleList(path), (std::vector<std::string> { "effects/a.ptc", "effects/b.ptc" }));

    // Names that are empty, absolute or climb out through "..", with either kind of slash, are
    // skipped one by one. Unlike a missing attribute they do not end the reading, so the last name
    // still arrives.
    const std::string hostile = Write("hostile.xml",
        "<Particles><e filename=\"../../etc/passwd\"/><e filename=\"/etc/passwd\"/>"
        "<e filename=\"effects\\..\\..\\x\"/><e filename=\"\"/><e filename=\"effects/ok.ptc\"/></Particles>");
    EXPECT_EQ(LoadParticleList(hostile), (std::vector<std::string> { "effects/ok.ptc" }));
    EXPECT_NE(LogText().find("/etc/passwd"), std::string::npos);
    EXPECT_TRUE(LoadParticleList(PathOf("none.xml")).empty());
}

TEST_F(DefinitionFiles, FoodListReplacesEntriesByName)
{
    GameDatabase db;
    db.foodList["Apple"] = { 1, 1, 1, "Apple" };
    db.foodList["Pear"] = { 2, 2, 2, "Pear" };
    // Apple goes from 1,1,1 to 5,6,7 and then to 8,9,10, as the later element replaces the
    // earlier. Pear's exp "x" is no number, so the load returns false and the old Pear stays.
    EXPECT_FALSE(LoadFoodList(Write("f.xml",
                                  "<FoodList><f name=\"Apple\" exp=\"5\" food=\"6\" effect=\"7\"/>"
                                  "<f name=\"Apple\" exp=\"8\" food=\"9\" effect=\"10\"/>"
                                  "<f name=\"Pear\" exp=\"x\" food=\"0\" effect=\"0\"/></FoodList>"),
        db));
    EXPECT_EQ(db.foodList.at("Apple"), (AD::FoodData { 8, 9, 10, "Apple" }));
    EXPECT_EQ(db.foodList.at("Pear").exp, 2);
}

} // namespace
