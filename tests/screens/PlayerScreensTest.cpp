// The change-player and new-player dialogs driven as a player drives them: names typed through the
// input manager, buttons clicked where they are drawn, Return pressed, transitions played out; the
// profiles and the settings file "Setting" checked afterwards.

#include "../app/profiles/ProfileTestSupport.h"
#include "../core3/FontTestHelpers.h"
#include "../core3/UI/UiTestHelpers.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/CursorsGroup.h"
#include "anims/menus/DeleteButton.h"
#include "anims/menus/ListBox.h"
#include "anims/menus/NewPlayerButton.h"
#include "anims/menus/OkButton.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/TextBox.h"
#include "anims/menus/checkBox.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SettingsFile.h"
#include "core3/Action.h"
#include "core3/BitmapFont.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/CheckBox.h"
#include "core3/UI/ListBoxItem.h"
#include "screens/ChangePlayerScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/MessageScreen.h"
#include "screens/NewPlayerScreen.h"

#include <gtest/gtest.h>
#include <list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace UiTest;
using Core::UI::DialogResult;

// Every printable ASCII character and two accented letters; not the Cyrillic letters, which the tests
// type to show that a character without a glyph is ignored. The font also lists a character beyond the
// 16-bit range, which a bitmap font cannot hold.
Core::BitmapFontRecord NameFont()
{
    // Characters 32 to 126 and the three added below make 98 glyph records. The last one depends
    // on wchar_t being wider than 16 bits, as it is on Linux; in a 16-bit wchar_t the value would
    // be cut to a different character.
    Core::BitmapFontRecord font;
    std::wstring characters;
    for (wchar_t c = 32; c < 127; ++c)
        characters.push_back(c);
    characters += L"\u00eb\u00df";
    characters.push_back(wchar_t(0x1F600));
    int left = 0;
    // Each glyph starts 8 further right than the one before it, at 0, 8, 16 and so on up to 776
    // for the last of the 98, so no two records share a start.
    for (wchar_t c : characters) {
        font.glyphs.push_back(FontTest::Glyph(c, left, 0, 8, 20));
        left += 8;
    }
    return font;
}

// Fixture that runs the real dialogs against a temporary font folder, a temporary save folder and
// a recorder of service calls. The profile manager is a process-wide singleton, so SetUp and
// TearDown both put an empty collection into it; otherwise the players of one test would show up
// in the list of the next.
class PlayerScreensTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The font files have to exist before the working directory moves to their folder and
        // before a dialog asks for them. The cache is cleared after that, so that a font loaded by
        // an earlier test is not used in place of these.
        fonts.Write("Fonts/Tahoma_23.bin", NameFont());
        fonts.Write("Fonts/Tahoma_25.bin", NameFont());
        directory.emplace(fonts.Root());
        Core::ClearFontCache();
        Manager().GetCollection() = ProfileCollection {};
        Manager().SetSaveFolder(saveFolder.SaveFolder());
        Manager().SetServices(&services);
    }

    void TearDown() override
    {
        // Actions still queued when a test ends early are dropped before the UI they may refer to
        // is torn down. The services pointer is taken back here because the recorder is a member
        // of the fixture and dies with it, while the manager lives on.
        GetTransitionWorker().ClearActions();
        UiFixture::TearDown();
        Manager().SetServices(nullptr);
        Manager().GetCollection() = ProfileCollection {};
        Core::ClearFontCache();
        directory.reset();
    }

    static CProfileManager& Manager() { return CProfileManager::Instance(); }

    // A player created earlier, at the given second.
    static void AddPlayer(const std::wstring& name, int64_t created)
    {
        // A failed ASSERT returns from this helper only, so the calling test goes on with the
        // failure recorded. The time is overwritten after creation because the list is ordered by
        // it, and the clock would give players created within one test nearly equal times. The
        // index operator would add a missing profile, which is why creation is asserted first.
        ASSERT_TRUE(Manager().CreateProfile(name, false));
        Manager().GetProfiles()[name].creationTime = created;
    }

    // The main menu's way of opening the dialog: over a screen of its own.
    THolder<CChangePlayerScreen> OpenChangePlayer()
    {
        // The fixture holds the opener, so it outlives the dialog. It is the single screen left
        // when tests check for a screen count of 1 after the dialog has closed.
        base = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
        THolder<CChangePlayerScreen> screen
            = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CChangePlayerScreen>(), base)
                  .Cast<CChangePlayerScreen>();
        Settle();
        return screen;
    }

    // Frames until a button's delayed click has come and every queued transition has played out.
    void Settle(std::initializer_list<sf::Event> events = {})
    {
        // The events go into the first frame only; the frames after it are empty and just let time
        // pass. The first step and the 20 below advance the transition worker by 21 * 0.02 = 0.42
        // seconds.
        Frame(events);
        GetTransitionWorker().UpdateActions(0.02f);
        // These 20 rounds run even with an empty queue: a delayed click has queued nothing yet, so
        // a loop that watched only the queue would stop before the click arrived.
        for (int i = 0; i < 20; ++i) {
            Frame();
            GetTransitionWorker().UpdateActions(0.02f);
        }
        // The limit of 100 keeps a transition that never ends from hanging the test. The worker
        // has then advanced by at most 121 * 0.02 = 2.42 seconds, and the assertion below reports
        // the leftover action.
        for (int i = 0; i < 100 && !GetTransitionWorker().GetActions().empty(); ++i) {
            Frame();
            GetTransitionWorker().UpdateActions(0.02f);
        }
        ASSERT_TRUE(GetTransitionWorker().GetActions().empty());
    }

    // Sends one text event per frame, so the characters arrive in order as separate key strokes.
    // An empty string runs no frame at all. Transitions are not advanced here; tests call Settle
    // with the Return key afterwards.
    void Type(const std::wstring& text)
    {
        for (wchar_t c : text)
            Frame({ Text(sf::Uint32(c)) });
    }

    // A click on the centre of a control as it is drawn.
    void ClickOn(const THolder<Core::CComponent>& control)
    {
        // The position is worked out anew for each click, so a control that has moved, such as the
        // add-new button after the list has grown, is still hit. The frame between moving and
        // clicking lets the UI see the pointer over the control first. Settle then plays out what
        // the click started, and the caller can check the result on its next line.
        const Vector2 at = control->LocalToGlobal(Vector2(0.0f, 0.0f));
        MoveTo(at.x, at.y);
        Frame();
        Click();
        Settle();
    }

    // The settings file as the next start of the game reads it.
    ProfileCollection ReadBack()
    {
        // Reads into a fresh collection, so nothing held in memory can hide a value that was not
        // written. The check is an EXPECT because GoogleTest allows fatal assertions only in
        // functions returning void; after a failed read the caller still gets the collection and
        // its own checks run.
        ProfileCollection read;
        EXPECT_EQ(ReadSettingsFile(Manager().GetSettingsPath(), read).result, SettingsReadResult::Read);
        return read;
    }

    // Leaves out the entry with the empty name, which stands in the collection while there is no
    // player. An empty result therefore means no named player, not an empty map.
    static std::vector<std::wstring> Named(const ProfileCollection& collection)
    {
        std::vector<std::wstring> names;
        for (const auto& [name, profile] : collection.profiles)
            if (!name.empty())
                names.push_back(name);
        return names;
    }

    // Takes the names from the list box and not from the collection, so a test notices when the
    // dialog has not refreshed its rows after a change.
    static std::vector<std::wstring> Rows(CChangePlayerScreen& screen)
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < screen.GetListBox()->GetItemCount(); ++i)
            rows.push_back(screen.GetListBox()->GetItemText(i));
        return rows;
    }

    FontTest::FontFolder fonts;
    ProfileTest::TempFolder saveFolder;
    // Keeps the service calls as text in the order they came; a cursor change reads "cursor "
    // followed by the class name, or by nothing for the system cursor.
    ProfileTest::RecordingServices services;
    // Optional because the folder can be entered only after SetUp has written the fonts, and has
    // to be left in TearDown while the font folder still exists.
    std::optional<ProfileTest::ScopedCurrentDirectory> directory;
    THolder<Core::UI::CScreenBase> base;
};

TEST_F(PlayerScreensTest, FirstStartTypesANameAndCreatesTheFirstPlayer)
{
    THolder<CChangePlayerScreen> change = OpenChangePlayer();
    THolder<CNewPlayerScreen> entry = change->GetNewPlayerScreen();
    ASSERT_TRUE(entry) << "with no player the new-player dialog opens at once";
    EXPECT_FALSE(entry->GetCancelButton()->IsVisible()) << "nobody to go back to";
    EXPECT_FLOAT_EQ(entry->GetOkButton()->GetPosition().x, 0.0f);
    EXPECT_FALSE(entry->GetOkButton()->IsEnabled());

    // OK is disabled here, and Return must respect that just as a click would: the current profile
    // is still the unnamed one afterwards.
    Type(L"  ");
    EXPECT_FALSE(entry->GetOkButton()->IsEnabled()) << "spaces alone are no name";
    Settle({ Key(sf::Keyboard::Return) });
    EXPECT_TRUE(Manager().GetCurrentProfile().name.empty());

    // Nothing clears the box after the first two spaces, so this is typed behind them. The stored
    // key is plain "Ann", without the blanks typed before and after it.
    Type(L"Ann  ");
    EXPECT_TRUE(entry->GetOkButton()->IsEnabled());
    Settle({ Key(sf::Keyboard::Return) });

    // The test's own holder keeps the dialog alive after the opener has released it, so the result
    // can still be read.
    EXPECT_EQ(entry->m_result, DialogResult::Ok);
    EXPECT_FALSE(change->GetNewPlayerScreen()) << "the dialog closed and the opener let it go";
    EXPECT_EQ(Manager().GetCollection().currentPlayerName, L"Ann");
    EXPECT_FALSE(Manager().GetProfiles().contains(L"")) << "the unnamed stand-in profile is gone";
    EXPECT_EQ(Rows(*change), std::vector<std::wstring> { L"Ann" });
    EXPECT_EQ(change->GetListBox()->GetSelectedText(), L"Ann");
    EXPECT_TRUE(change->GetDeleteButton()->IsEnabled());
    EXPECT_TRUE(change->IsEnabled());

    const ProfileCollection read = ReadBack();
    EXPECT_EQ(read.currentPlayerName, L"Ann");
    EXPECT_EQ(Named(read), std::vector<std::wstring> { L"Ann" });
    // No cursor was picked in this test, so this is the one a new player gets by default.
    EXPECT_EQ(read.profiles.at(L"Ann").cursorClassName, "CustomCursor1");
}

// One typed name with its expected outcome. There are three outcomes: a created player, a refusal
// with a message, and a refusal without one because OK is disabled. The message flag is looked at
// only when no name is created.
struct NameCase {
    const char* what;
    std::wstring typed;
    std::optional<std::wstring> created; // empty: nothing is created and the dialog stays open
    bool message = false; // refused with the "ProfileExists" message (rather than a disabled OK)
};

// GoogleTest finds this function by argument type and uses it to name the case in a failure
// report; without it the parameter would be printed as raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.what; }

// Adds the parameter to the same fixture, so every case gets its own fonts, save folder and empty
// collection.
class PlayerNameTest : public PlayerScreensTest, public ::testing::WithParamInterface<NameCase> { };

TEST_P(PlayerNameTest, TypedNameBecomesAKeyOfTheSettingsFileOrIsRefused)
{
    const NameCase& c = GetParam();
    // Ann exists in all cases: she is the name that the duplicates collide with, and with her as
    // current player the new-player dialog does not open by itself, so it has to be reached
    // through the button.
    AddPlayer(L"Ann", 100);
    ASSERT_TRUE(Manager().SelectProfile(L"Ann", false));
    THolder<CChangePlayerScreen> change = OpenChangePlayer();
    ASSERT_FALSE(change->GetNewPlayerScreen());
    ClickOn(change->GetNewButton());
    THolder<CNewPlayerScreen> entry = change->GetNewPlayerScreen();
    ASSERT_TRUE(entry);
    EXPECT_FALSE(change->IsEnabled());

    Type(c.typed);
    Settle({ Key(sf::Keyboard::Return) });

    if (!c.created) {
        EXPECT_EQ(change->GetNewPlayerScreen(), entry) << "the dialog stays open for a correction";
        // Tells the two refusals apart. "Ann" passes as a name and collides, which brings up the
        // message; "    " or nothing leaves OK disabled, so Return does nothing and no message may
        // appear.
        EXPECT_EQ(bool(entry->GetMessageDialog()), c.message);
        if (c.message) {
            ClickOn(entry->GetMessageDialog()->GetOkButton());
            EXPECT_FALSE(entry->GetMessageDialog()) << "the message closed";
            EXPECT_EQ(entry->GetTrimmedName(), L"Ann") << "the name stays for a correction";
        }
        EXPECT_EQ(Named(Manager().GetCollection()), std::vector<std::wstring> { L"Ann" });
        EXPECT_EQ(Manager().GetCollection().currentPlayerName, L"Ann");
        EXPECT_EQ(Named(ReadBack()), std::vector<std::wstring> { L"Ann" });
        return;
    }
    EXPECT_EQ(entry->m_result, DialogResult::Ok);
    EXPECT_FALSE(change->GetNewPlayerScreen());
    EXPECT_EQ(Manager().GetCollection().currentPlayerName, *c.created);
    const ProfileCollection read = ReadBack();
    EXPECT_EQ(read.currentPlayerName, *c.created);
    // The contains check is fatal so that the lookup on the next line cannot throw. The name is
    // compared as well because it is stored both as the key and inside the profile, and the two
    // have to agree.
    ASSERT_TRUE(read.profiles.contains(*c.created));
    EXPECT_EQ(read.profiles.at(*c.created).name, *c.created);
    EXPECT_TRUE(read.profiles.contains(L"Ann"));
    EXPECT_EQ(Rows(*change).size(), 2u);
    EXPECT_EQ(change->GetListBox()->GetSelectedText(), *c.created);
}

// Seven of the twelve cases create a player. "ann" beside "Ann" shows that names differ by letter
// case. The 16 letters from A to P are cut to the first 12, ending in L. Characters that are not
// accepted vanish while typing, so "Jo$e" becomes "Joe", and a name made only of such characters
// ends up empty and is refused. The lambda names the cases by index because GoogleTest allows no
// spaces or punctuation in test names, which the descriptions contain.
INSTANTIATE_TEST_SUITE_P(Names, PlayerNameTest,
    ::testing::Values(NameCase { "duplicate", L"Ann", std::nullopt, true },
        NameCase { "duplicate after trimming", L"  Ann ", std::nullopt, true },
        NameCase { "other letter case", L"ann", L"ann" }, NameCase { "only spaces", L"    ", std::nullopt },
        NameCase { "nothing typed", L"", std::nullopt },
        NameCase { "over-long is cut at twelve", L"ABCDEFGHIJKLMNOP", L"ABCDEFGHIJKL" },
        NameCase { "dollar refused", L"Jo$e", L"Joe" },
        NameCase { "accented letters", L"Zo\u00eb Stra\u00dfe", L"Zo\u00eb Stra\u00dfe" },
        NameCase { "beyond 16 bits, which no font draws", std::wstring(L"Sam") + wchar_t(0x1F600), L"Sam" },
        NameCase { "no glyph in the font", L"\u0416\u0416", std::nullopt },
        NameCase { "glyphless letters dropped", L"Li\u0416z", L"Liz" },
        NameCase { "inner spaces kept", L"Mary Ann", L"Mary Ann" }),
    [](const ::testing::TestParamInfo<NameCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerScreensTest, ChoosingAPlayerMakesItCurrentAndSavesIt)
{
    // The players are added out of order on purpose: sorted by creation time they are Ann at 100,
    // Bob and Dan at 200, then Cleo at 300, which matches neither the order of adding nor the
    // alphabet.
    AddPlayer(L"Cleo", 300);
    AddPlayer(L"Bob", 200);
    AddPlayer(L"Ann", 100);
    AddPlayer(L"Dan", 200); // same second as Bob: the collection's order decides
    ASSERT_TRUE(Manager().SelectProfile(L"Cleo", false));
    THolder<CChangePlayerScreen> change = OpenChangePlayer();
    EXPECT_EQ(Rows(*change), (std::vector<std::wstring> { L"Ann", L"Bob", L"Dan", L"Cleo" }));
    EXPECT_EQ(change->GetListBox()->GetSelectedText(), L"Cleo");
    // Four names: the add-new button stands in the fifth row.
    const auto list = change->GetListBox();
    // Index 4 is a row without a name, so the list has more rows than items. Both positions are
    // converted to global coordinates, since the row and the button have different parents and
    // their local positions cannot be compared.
    const Vector2 fifth = list->LocalToGlobal(list->GetRows()[4]->GetPosition());
    EXPECT_NEAR(change->GetNewButton()->LocalToGlobal(Vector2(0, 0)).y, fifth.y, 0.01f);

    ClickOn(list->GetRows()[1]);
    // Clicking a row only moves the selection; the current player and the file are checked after
    // OK. The assertion is fatal because confirming the wrong row would make the later failures
    // misleading.
    ASSERT_EQ(list->GetSelectedText(), L"Bob");
    ClickOn(change->GetOkButton());

    EXPECT_EQ(Manager().GetCollection().currentPlayerName, L"Bob");
    EXPECT_EQ(ReadBack().currentPlayerName, L"Bob");
    EXPECT_EQ(Screens().GetScreens().size(), 1u) << "the dialog closed over its opener";
}

TEST_F(PlayerScreensTest, WithEightOrMoreNamesTheAddNewButtonStaysBelowTheList)
{
    // The times run backwards, from 100 for P0 to 92 for P8, so the oldest player is the one added
    // last and the selected P0 comes at the end of the list.
    for (int i = 0; i < 9; ++i)
        AddPlayer(L"P" + std::to_wstring(i), 100 - i);
    ASSERT_TRUE(Manager().SelectProfile(L"P0", false));
    THolder<CChangePlayerScreen> change = OpenChangePlayer();
    EXPECT_EQ(Rows(*change).front(), L"P8") << "oldest first";
    EXPECT_EQ(change->GetListBox()->GetSelectedText(), L"P0");
    // With nine names the button no longer follows the row after the last name, as it does with
    // four, but stands at a fixed place.
    EXPECT_FLOAT_EQ(change->GetNewButton()->GetPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(change->GetNewButton()->GetPosition().y, 187.0f);
}

TEST_F(PlayerScreensTest, DeletingPlayersAfterTheConfirmation)
{
    AddPlayer(L"Ann", 100);
    AddPlayer(L"Bob", 200);
    ASSERT_TRUE(Manager().SelectProfile(L"Bob", false));
    THolder<CChangePlayerScreen> change = OpenChangePlayer();

    // No keeps everything.
    ClickOn(change->GetDeleteButton());
    ASSERT_TRUE(change->GetConfirmDialog());
    // The dialog is disabled while the question is open and has to be enabled again after either
    // answer; otherwise the next click on the delete button would have no effect.
    EXPECT_FALSE(change->IsEnabled());
    ClickOn(change->GetConfirmDialog()->GetNoButton());
    EXPECT_FALSE(change->GetConfirmDialog());
    EXPECT_TRUE(change->IsEnabled());
    EXPECT_EQ(Rows(*change), (std::vector<std::wstring> { L"Ann", L"Bob" }));

    ClickOn(change->GetDeleteButton());
    ASSERT_TRUE(change->GetConfirmDialog());
    ClickOn(change->GetConfirmDialog()->GetYesButton());
    EXPECT_FALSE(change->GetConfirmDialog());
    EXPECT_TRUE(change->IsEnabled());
    EXPECT_EQ(Rows(*change), std::vector<std::wstring> { L"Ann" });
    // Bob was in the second row and was the current player, so his removal has to move both the
    // selection and the current player to Ann, in memory and in the file.
    EXPECT_EQ(change->GetListBox()->GetSelectedText(), L"Ann") << "the selection moves to the row above";
    EXPECT_EQ(Manager().GetCollection().currentPlayerName, L"Ann");
    const ProfileCollection read = ReadBack();
    EXPECT_EQ(Named(read), std::vector<std::wstring> { L"Ann" });
    EXPECT_EQ(read.currentPlayerName, L"Ann");

    // The last player: the unnamed profile is current and the new-player dialog follows.
    ClickOn(change->GetDeleteButton());
    ClickOn(change->GetConfirmDialog()->GetYesButton());
    EXPECT_TRUE(Rows(*change).empty());
    EXPECT_FALSE(change->GetDeleteButton()->IsEnabled());
    EXPECT_TRUE(Manager().GetCollection().currentPlayerName.empty());
    EXPECT_TRUE(Named(ReadBack()).empty());
    // This is the state of a first start again: no named player, a new-player dialog that opened
    // without a click, and no Cancel, as there is nobody to go back to.
    ASSERT_TRUE(change->GetNewPlayerScreen());
    EXPECT_FALSE(change->GetNewPlayerScreen()->GetCancelButton()->IsVisible());

    // With nothing selected the profile manager is asked about the empty name and ignores it.
    change->OnDeleteConfirmed(THolder<Core::UI::CControlBase>(), Vector2(), sf::Mouse::Left);
    // The handler was called directly because the delete button is disabled in this state and no
    // click could reach it. The unnamed profile has to survive the call, since it is the current
    // one.
    EXPECT_TRUE(Manager().GetProfiles().contains(L""));
}

TEST_F(PlayerScreensTest, CancelGivesThePreviousPlayerTheirCursorBack)
{
    AddPlayer(L"Ann", 100);
    ASSERT_TRUE(Manager().SelectProfile(L"Ann", false));
    // The option is off while a class name is stored. This lets the test tell apart restoring the
    // profile's fields from restoring the cursor on screen, which has to be the system one.
    Manager().GetCurrentProfile().cursorClassName = "CustomCursor2";
    Manager().GetCurrentProfile().customCursor = false;
    THolder<CChangePlayerScreen> change = OpenChangePlayer();
    ClickOn(change->GetNewButton());
    THolder<CNewPlayerScreen> entry = change->GetNewPlayerScreen();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->GetCancelButton()->IsVisible()) << "a player exists to go back to";
    // Drops the calls made while the dialogs opened, so the comparison below sees the preview
    // alone.
    services.calls.clear();

    entry->GetCursors()->Select("CustomCursor3");
    EXPECT_EQ(services.calls, std::vector<std::string> { "cursor CustomCursor3" }) << "previewed at once";
    Type(L"Bea");
    ClickOn(entry->GetCancelButton());

    EXPECT_EQ(entry->m_result, DialogResult::No);
    EXPECT_FALSE(change->GetNewPlayerScreen());
    EXPECT_EQ(Named(Manager().GetCollection()), std::vector<std::wstring> { L"Ann" });
    EXPECT_EQ(Manager().GetCurrentProfile().cursorClassName, "CustomCursor2");
    EXPECT_FALSE(Manager().GetCurrentProfile().customCursor);
    EXPECT_EQ(services.calls.back(), "cursor ") << "Ann's cursor option is off: the system cursor";
    EXPECT_EQ(Rows(*change), std::vector<std::wstring> { L"Ann" });
}

TEST_F(PlayerScreensTest, DeletingAPlayerJustAddedGivesTheRemainingPlayerTheirCursorBack)
{
    // The cursor shown last.
    const auto shown = [this] {
        // Goes through all calls and keeps the last match, skipping other services. The 7 is the
        // length of "cursor ", so "cursor CustomCursor3" gives "CustomCursor3". The result is
        // empty both for the system cursor and when no cursor was ever set.
        std::string cursor;
        for (const std::string& call : services.calls)
            if (call.starts_with("cursor "))
                cursor = call.substr(7);
        return cursor;
    };
    AddPlayer(L"Ann", 100);
    ASSERT_TRUE(Manager().SelectProfile(L"Ann", false));
    Manager().GetCurrentProfile().cursorClassName = "CustomCursor3";
    THolder<CChangePlayerScreen> change = OpenChangePlayer();
    ClickOn(change->GetNewButton());
    ASSERT_TRUE(change->GetNewPlayerScreen());
    Type(L"Bea");
    Settle({ Key(sf::Keyboard::Return) });
    ASSERT_EQ(Manager().GetCollection().currentPlayerName, L"Bea");
    // Bea is now current with the default cursor, so the later return to CustomCursor3 can only
    // come from switching back to Ann.
    EXPECT_EQ(shown(), "CustomCursor1");

    ASSERT_EQ(change->GetListBox()->GetSelectedText(), L"Bea");
    ClickOn(change->GetDeleteButton());
    ASSERT_TRUE(change->GetConfirmDialog());
    ClickOn(change->GetConfirmDialog()->GetYesButton());
    ASSERT_EQ(Manager().GetCollection().currentPlayerName, L"Ann");
    EXPECT_EQ(shown(), "CustomCursor3");
    ClickOn(change->GetOkButton());
    EXPECT_EQ(Screens().GetScreens().size(), 1u) << "the dialog closed over its opener";
    EXPECT_EQ(shown(), "CustomCursor3") << "the main menu greets Ann with her cursor";
}

TEST_F(PlayerScreensTest, CursorChoiceGoesToTheNewPlayerOnly)
{
    AddPlayer(L"Ann", 100);
    ASSERT_TRUE(Manager().SelectProfile(L"Ann", false));
    THolder<CChangePlayerScreen> change = OpenChangePlayer();
    ClickOn(change->GetNewButton());
    THolder<CNewPlayerScreen> entry = change->GetNewPlayerScreen();
    ASSERT_TRUE(entry);
    entry->GetCursors()->Select("CustomCursor2");
    entry->GetCursors()->Select("CustomCursor3");
    // The value has one bit per cursor: 1 + 2 + 4 = 7. The first bit is set although the test
    // never selects that cursor, so the one selected on opening counts as tried.
    EXPECT_EQ(entry->GetTriedCursors(), 7);
    // Off and on again: the cursor chosen last is selected again.
    entry->GetCustomCursor()->SetChecked(false);
    EXPECT_FALSE(entry->GetCursors()->IsEnabled());
    entry->GetCustomCursor()->SetChecked(true);
    EXPECT_EQ(entry->GetCursors()->GetSelectedKey(), "CustomCursor3");
    Type(L"Bea");
    Settle({ Key(sf::Keyboard::Return) });

    EXPECT_EQ(Manager().GetCollection().currentPlayerName, L"Bea");
    EXPECT_EQ(Manager().GetProfiles().at(L"Bea").cursorClassName, "CustomCursor3");
    EXPECT_TRUE(Manager().GetProfiles().at(L"Bea").customCursor);
    EXPECT_EQ(Manager().GetProfiles().at(L"Ann").cursorClassName, "CustomCursor1")
        << "the preview was undone";
    // Selecting CustomCursor3 a second time, by switching the option off and on, adds nothing: the
    // count is 3, equal to the number of bits set in 7. The flags below hold the same bits, lowest
    // first, with the fourth cursor untried.
    EXPECT_EQ(Manager().GetProfiles().at(L"Bea").statisticCounters.at(51), 3)
        << "each cursor tried counts once";
    EXPECT_EQ(Manager().GetProfiles().at(L"Bea").secondFlagBits, (std::vector<bool> { true, true, true, false }))
        << "and is kept with the player";
}

TEST_F(PlayerScreensTest, CustomCursorOffAtOkStoresTheOptionOff)
{
    THolder<CChangePlayerScreen> change = OpenChangePlayer();
    THolder<CNewPlayerScreen> entry = change->GetNewPlayerScreen();
    ASSERT_TRUE(entry);
    entry->GetCustomCursor()->SetChecked(false);
    // Fatal, because with the box still checked the rest of the test would be about the wrong
    // case.
    ASSERT_FALSE(entry->GetCustomCursor()->IsChecked());
    Type(L"Ann");
    Settle({ Key(sf::Keyboard::Return) });
    const PlayerProfile& ann = Manager().GetProfiles().at(L"Ann");
    EXPECT_FALSE(ann.customCursor);
    // The class name is stored even with the option off: it is the first entry of the option list,
    // and only the flag says that it is not shown.
    EXPECT_EQ(ann.cursorClassName, entry->GetCursors()->GetOptionList().front().first);
}

} // namespace
