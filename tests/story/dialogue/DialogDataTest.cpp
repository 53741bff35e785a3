// The dialogue file and the words of its lines: commands, pages and the store.
#include "story/dialogue/DialogData.h"

#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "story/dialogue/DialogLineParsing.h"
#include "tests/app/gamedata/GameDataTestSupport.h"

#include <cwchar>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GameDataTest::DataFolder;

// Follows a dialogue from the text of its file to the store. A line's command string becomes an
// action, an emotion and a side, its text is split into pages, and LoadDialogs joins lines of the
// same id under an upper-case key. Tables of cases test the parsing functions directly, while the
// loader reads files written to the fixture's folder. LoadTexts has to run before LoadDialogs,
// which takes the page texts from the text table. That table and DialogsStore() are global, so the
// tests that change them clean up afterwards.
struct CommandCase {
    const char* commands;
    AD::DialogActionType type;
    const char* value;
    AD::Emotion emotion;
    AD::DialogSide side;
};

TEST(DialogCommands, PiecesSetActionEmotionAndSide)
{
    using T = AD::DialogActionType;
    using E = AD::Emotion;
    using S = AD::DialogSide;
    // Pieces apply from left to right and the last to set the type wins: QUEST-lamp followed by
    // SHOW:LEFT ends as Show, yet the value LAMP stays. Case and surrounding blanks do not matter,
    // CENTER counts as left, an unknown emotion gives Normal, and a quest's value ends at a second
    // dash.
    const CommandCase cases[] = {
        { "ACTION:QUEST-windowshopping; EMOTION:smiling", T::Quest, "WINDOWSHOPPING", E::Smiling, S::None },
        { " show : right ", T::Show, "", E::Normal, S::Right },
        { "SHOW:LEFT", T::Show, "", E::Normal, S::Left },
        { "SHOW:CENTER", T::Show, "", E::Normal, S::Left },
        { "ACTION:SHOW", T::Show, "", E::Normal, S::None },
        { "ACTION:hide;EMOTION:ANGRY", T::Hide, "", E::Angry, S::None },
        { "EMOTION:HAPPY", T::None, "", E::Normal, S::None },
        { "EMOTION:COCKY", T::None, "", E::Cocky, S::None },
        { "ACTION:WISHLIST;SHOW:RIGHT", T::Show, "", E::Normal, S::Right },
        { "SHOW:RIGHT;ACTION:EnterName", T::EnterName, "", E::Normal, S::Right },
        { "ACTION:QUEST-lamp;SHOW:LEFT", T::Show, "LAMP", E::Normal, S::Left },
        { "ACTION:QUEST-bumpintheroad-2", T::Quest, "BUMPINTHEROAD", E::Normal, S::None },
        { "ACTION:QUEST", T::Quest, "", E::Normal, S::None },
        { "ACTION:ShowOffscreenBubble;;EMOTION", T::ShowOffscreenBubble, "", E::Normal, S::None },
        { "FOO:BAR", T::None, "", E::Normal, S::None },
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.commands);
        // Stale values on purpose: a string that is not empty resets all of them, even FOO:BAR, in
        // which no piece is known.
        AD::DialogAction action { "OLD", 5 };
        int32_t emotion = 7;
        int32_t side = 2;
        ParseDialogCommands(c.commands, action, emotion, side);
        EXPECT_EQ(action.type, static_cast<int32_t>(c.type));
        EXPECT_EQ(action.value, c.value);
        EXPECT_EQ(emotion, static_cast<int32_t>(c.emotion));
        EXPECT_EQ(side, static_cast<int32_t>(c.side));
    }

    // An empty string is the exception and leaves the outputs alone, so the caller must have
    // initialised them.
    AD::DialogAction untouched { "OLD", 5 };
    int32_t emotion = 7;
    int32_t side = 2;
    ParseDialogCommands("", untouched, emotion, side);
    EXPECT_EQ(untouched, (AD::DialogAction { "OLD", 5 }));
    EXPECT_EQ(emotion, 7);
    EXPECT_EQ(side, 2);
}

TEST(DialogPages, SentencesFillPagesUpToTheLimit)
{
    struct Case {
        const wchar_t* text;
        int limit;
        std::vector<std::wstring> pages;
    };
    // The limit decides where to break between sentences but is no maximum: "Hello there." has 12
    // characters under a limit of 10, and the 3.5 row stays one page of 27. A closing quote stays
    // with its sentence, blanks at a page's edges are dropped, and an empty text gives no page at
    // all.
    const Case cases[] = {
        { L"Hello there. How are you?", 10, { L"Hello there.", L"How are you?" } },
        { L"Hello there. How are you?", 1000, { L"Hello there. How are you?" } },
        { L"It costs 3.5 coins! Really?", 10, { L"It costs 3.5 coins! Really?" } },
        { L"He said \"Stop.\" Then left.", 15, { L"He said \"Stop.\"", L"Then left." } },
        { L"Wait... What? No!", 5, { L"Wait...", L"What?", L"No!" } },
        { L"Wait...what? No!", 5, { L"Wait...what? No!" } },
        { L"  Leading blanks.", 1000, { L"Leading blanks." } },
        { L"A\u3002B\u3002", 1, { L"A\u3002", L"B\u3002" } },
        { L"", 10, {} },
    };
    for (const Case& c : cases) {
        // Only for the trace: each wide character is narrowed to a char, so U+3002 does not print
        // as itself.
        SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)));
        EXPECT_EQ(SplitTextIntoPages(c.text, c.limit), c.pages);
    }

    // 25 sentences of 100 characters: pages of 1000, 1000 and 500 characters.
    std::wstring sentence(99, L'a');
    // The mark is the 100th character and no blank follows, so ten sentences make exactly 1000: a
    // page may reach the limit.
    sentence += L'!';
    std::wstring text;
    for (int i = 0; i < 25; ++i)
        text += sentence;
    const std::vector<std::wstring> pages = SplitTextIntoPages(text, 1000);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].size(), 1000u);
    EXPECT_EQ(pages[1].size(), 1000u);
    EXPECT_EQ(pages[2].size(), 500u);
}

class DialogFile : public DataFolder {
protected:
    // A text table with the given "<text .../>" elements, loaded from this folder.
    void LoadTexts(const std::string& texts)
    {
        // The list names its files relative to the folder given to LoadTextTable. The texts go in
        // unescaped, so callers pass valid XML.
        Write("data/textlist.xml", "<FilesToLoadList><TextList><File>data/t.xml</File></TextList></FilesToLoadList>");
        Write("data/t.xml", "<TextDocument><texts>" + texts + "</texts></TextDocument>");
        Core::LoadTextTable(m_dir.string() + "/");
    }
    void TearDown() override
    {
        // The table outlives the test, so it is loaded again from a subfolder that no test here
        // fills, to leave none of these texts behind.
        Core::LoadTextTable(m_dir.string() + "/none/");
        DataFolder::TearDown();
    }

    static std::string Line(const std::string& id, const std::string& speaker, const std::string& key,
        const std::string& commands = "", const std::string& background = "")
    {
        // The commands attribute is written even when empty, because a line without it is an error
        // to the loader. The background appears only when given.
        return "<l id=\"" + id + "\" speaker=\"" + speaker + "\" LocalizedTextId=\"" + key + "\" commands=\""
            + commands + "\"" + (background.empty() ? "" : " background=\"" + background + "\"") + "/>";
    }
};

TEST_F(DialogFile, LinesJoinTheirDialogueWithResolvedPagesAndVoices)
{
    LoadTexts("<text ID=\"Story.Leona_01\" Text=\"Hello {0}. Welcome!\"/><text ID=\"Story.Nana_01\" Text=\"\"/>");
    DialogStore store;
    // Intro, INTRO and intro are one dialogue, though another dialogue's line and a comment stand
    // between them. The first background given, bg1, is kept over the later bg2, while the id
    // takes the last spelling.
    ASSERT_TRUE(LoadDialogs(Write("d.xml",
                                "<DIALOGSDataList>" + Line("Intro", "leona", "Story.Leona_01", "SHOW:LEFT;EMOTION:SAD")
                                    + Line("Other", "nana", "Story.Nana_01") + "<!-- a comment -->"
                                    + Line("INTRO", "nana", "Story.Nana_01", "", "bg1")
                                    + Line("intro", "paps", "Story.Nana_01", "", "bg2") + "</DIALOGSDataList>"),
        store));
    ASSERT_EQ(store.size(), 2u);
    const AD::Dialog& intro = store.at("INTRO");
    EXPECT_EQ(intro.id, "intro"); // as written in its last line
    EXPECT_EQ(intro.background, "bg1");
    ASSERT_EQ(intro.lines.size(), 3u);
    const AD::DialogLine& first = intro.lines[0];
    EXPECT_EQ(first.speaker, "LEONA");
    // The loader leaves {0} in place; the player's name is put in when the page is shown.
    EXPECT_EQ(first.pages, (std::vector<std::wstring> { L"Hello {0}. Welcome!" }));
    EXPECT_EQ(first.voices, (std::vector<std::wstring> { L"Leona_01" }));
    EXPECT_EQ(first.action.type, static_cast<int32_t>(AD::DialogActionType::Show));
    EXPECT_EQ(first.side, 1);
    EXPECT_EQ(first.emotion, static_cast<int32_t>(AD::Emotion::Sad));
    // An empty text: one empty page with its voice.
    EXPECT_EQ(intro.lines[1].pages, (std::vector<std::wstring> { L"" }));
    EXPECT_EQ(intro.lines[1].voices, (std::vector<std::wstring> { L"Nana_01" }));
    EXPECT_EQ(intro.lines[1].action, AD::DialogAction {});
}

TEST_F(DialogFile, VoiceoverNamesThatAreNoPlainFileNameAreRefused)
{
    LoadTexts("");
    DialogStore store;
    // The voice name is the part of the key between the first and second dot, so
    // Story.Fine_1.extra gives Fine_1 and NoDot gives none. A refused name only empties the voice:
    // all four lines stay.
    ASSERT_TRUE(LoadDialogs(Write("d.xml",
                                "<DIALOGSDataList>" + Line("A", "x", "Story./etc/passwd")
                                    + Line("A", "x", "Story.a\\b") + Line("A", "x", "NoDot")
                                    + Line("A", "x", "Story.Fine_1.extra") + "</DIALOGSDataList>"),
        store));
    const AD::Dialog& dialog = store.at("A");
    ASSERT_EQ(dialog.lines.size(), 4u);
    EXPECT_EQ(dialog.lines[0].voices, (std::vector<std::wstring> { L"" }));
    EXPECT_EQ(dialog.lines[1].voices, (std::vector<std::wstring> { L"" }));
    EXPECT_EQ(dialog.lines[2].voices, (std::vector<std::wstring> { L"" }));
    EXPECT_EQ(dialog.lines[3].voices, (std::vector<std::wstring> { L"Fine_1" }));
    EXPECT_NE(LogText().find("Story./etc/passwd"), std::string::npos);
    EXPECT_NE(LogText().find("Story.a\\b"), std::string::npos);

    for (const wchar_t* name : { L"ok_1", L"Leona 02", L"\u00e9t\u00e9" })
        EXPECT_TRUE(IsSafeVoiceoverName(name)) << Core::WideToUtf8(name);
    // The name becomes part of a path such as Voiceovers/Talk_1, so separators, a colon, two dots
    // and a line break are refused, as is an empty name.
    for (const wchar_t* name : { L"", L"..", L"a/b", L"a\\b", L"c:x", L"a\nb" })
        EXPECT_FALSE(IsSafeVoiceoverName(name)) << Core::WideToUtf8(name);
}

TEST_F(DialogFile, TheFirstErrorEndsTheReadingAndKeepsWhatWasRead)
{
    LoadTexts("");
    DialogStore store;
    std::string lines;
    for (const char* id : { "A", "B", "A", "C" })
        lines += Line(id, "x", "S.x");
    // Line D has no commands attribute, and that is the error. E is well formed but comes after
    // it, so it is not read.
    EXPECT_FALSE(LoadDialogs(
        Write("d.xml",
            "<DIALOGSDataList>" + lines + "<l id=\"D\" speaker=\"y\" LocalizedTextId=\"S.y\"/>" + Line("E", "z", "S.z")
                + "</DIALOGSDataList>"),
        store));
    // Four lines make three dialogues, as A occurs twice; D left nothing behind.
    EXPECT_EQ(store.size(), 3u);
    EXPECT_EQ(store.at("A").lines.size(), 2u);
    EXPECT_FALSE(store.contains("E"));

    DialogStore none;
    EXPECT_FALSE(LoadDialogs(PathOf("missing.xml"), none));
    EXPECT_FALSE(LoadDialogs(Write("bad.xml", "<DIALOGSDataList><l id=\"\xFF\" speaker=\"x\" LocalizedTextId=\"S.\xFF\" commands=\"\"/></DIALOGSDataList>"), none));
    EXPECT_FALSE(LoadDialogs(Write("noroot.xml", "<Other/>"), none));
    // Only bad.xml holds a line at all, so at most one dialogue can have come in before the
    // failure.
    EXPECT_LE(none.size(), 1u);
}

TEST(DialogStoreLookups, FindDoesNotInsertButGetDoes)
{
    DialogStore& store = DialogsStore();
    // The store is the global one, so its contents are copied here and put back at the end.
    const DialogStore saved = store;
    store.erase("NOT THERE");
    EXPECT_EQ(FindDialog("NOT THERE"), nullptr);
    EXPECT_FALSE(store.contains("NOT THERE"));
    AD::Dialog& made = GetDialog("NOT THERE");
    EXPECT_TRUE(made.lines.empty());
    // The same address, not an equal copy: both functions hand out the dialogue inside the store,
    // so made must not be used once the store is replaced below.
    EXPECT_EQ(FindDialog("NOT THERE"), &made);
    store = saved;
}

} // namespace
