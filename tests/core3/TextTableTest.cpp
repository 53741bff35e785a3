/*
 * Exercises the global text table through real files: a case writes a list file and XML documents
 * into a temporary data folder, loads them, and compares lookups and log lines with what the
 * documents hold. The table and the log stream outlive a single case, so the fixture points the
 * log at its own buffer beforehand and empties the table afterwards. Cases therefore write the
 * files, load, then look up, and load again after changing a file. A missing text is recognised by
 * the lookup handing back the id itself.
 */
#include "core3/TextTable.h"

#include "core3/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh data folder under the system's temp folder and captures the engine log.
class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the six trailing X characters in place, so the path has to live in a
        // writable string, which afterwards holds the name of the created folder.
        std::string pattern = (fs::temp_directory_path() / "md3_texts_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The data folder sits one level below the temporary root, which leaves room for a file
        // outside it that the same clean-up still removes.
        folder = root / "game";
        fs::create_directories(folder / "data");
        Core::SetLogStream(&log);
    }

    void TearDown() override
    {
        Core::LoadTextTable((folder / "none/").string()); // leaves the table empty for the next test
        // The engine was handed a pointer to a member that dies with the fixture, so it has to be
        // detached here.
        Core::SetLogStream(nullptr);
        if (HasFailure())
            std::cerr << log.str();
        // The overload with an error code reports file-system errors through it instead of
        // throwing, so a failed clean-up does not fail the case.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Creates missing parent folders, then replaces the file's content. Binary mode keeps line
    // ends and invalid UTF-8 exactly as given, and the temporary stream closes at the end of its
    // statement, so the file is complete before a following Load.
    void Write(const fs::path& relative, const std::string& content)
    {
        const fs::path path = folder / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    // Writes "data/textlist.xml" listing the given documents in order.
    void WriteList(const std::vector<std::string>& documents)
    {
        // The paths go in unescaped, so they must not hold "&" or "<". An empty string gives an
        // empty File element, which one case relies on.
        std::string xml = "<FilesToLoadList><TextList>";
        for (const std::string& document : documents)
            xml += "<File>" + document + "</File>";
        xml += "</TextList></FilesToLoadList>";
        Write("data/textlist.xml", xml);
    }

    // Wraps ready-made elements in the root and "texts" elements. The argument is inserted as raw
    // XML, which lets cases pass entities, comments and deliberately broken markup.
    static std::string Document(const std::string& texts)
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument>\n<texts>\n" + texts
            + "</texts>\n</TextDocument>\n";
    }

    void Load() { Core::LoadTextTable(folder.string() + "/"); }

    fs::path root;
    fs::path folder;
    std::ostringstream log;
};

TEST_F(TextTableTest, LookupsIgnoreCaseAndFallBackToTheId)
{
    WriteList({ "data/texts/ui.xml" });
    Write("data/texts/ui.xml",
        Document("<text ID=\"UI.btnPlay\" Text=\"Play\"/>\n"
                 "<text ID=\" Menu . btnQuit \" Text=\"Quit\"/>\n"
                 "<text ID=\"A.B.C\" Text=\"three pieces\"/>\n"
                 "<text ID=\"\xC3\xA9t\xC3\xA9.cl\xC3\xA9\" Text=\"accented\"/>\n"));
    Load();

    // Each id goes through both the plain lookup and the entry lookup, which must agree on found
    // texts and on fallbacks.
    const struct {
        std::wstring id;
        std::wstring expected;
    } cases[] = {
        { L"UI.btnPlay", L"Play" },
        { L"ui.BTNPLAY", L"Play" },
        { L"Menu.btnQuit", L"Quit" }, // stored trimmed
        { L"menu.BtnQuit", L"Quit" },
        { L" Menu.btnQuit", L" Menu.btnQuit" }, // lookups do not trim
        { L"A.B", L"three pieces" }, // a third piece in the document is ignored
        { L"A.B.C", L"A.B.C" }, // three pieces in a lookup: the id itself
        { L"\u00C9T\u00C9.CL\u00C9", L"accented" }, // upper-casing beyond ASCII
        { L"UI.missing", L"UI.missing" },
        { L"Nowhere.btnPlay", L"Nowhere.btnPlay" },
        { L"Hello", L"Hello" },
        { L"", L"" },
        { L"UI.", L"UI." },
    };
    for (const auto& c : cases) {
        // The trace copies wide characters into chars one by one, so the accented id looks garbled
        // in a failure message; the comparison itself uses the wide string.
        SCOPED_TRACE(std::string(c.id.begin(), c.id.end()));
        EXPECT_EQ(Core::GetText(c.id), c.expected);
        EXPECT_EQ(Core::GetTextEntry(c.id).text, c.expected);
    }

    // The key comes first and the group second here, the reverse of their order in the id
    // "UI.btnPlay".
    EXPECT_EQ(Core::GetTextByKey(L"btnplay", L"ui"), L"Play");
    const Core::TextEntry found = Core::FindTextEntry(L"btnPlay", L"Ui");
    // A found entry reports its key in upper case and without the group, whatever spelling was
    // asked for.
    EXPECT_EQ(found.key, L"BTNPLAY");
    EXPECT_EQ(found.text, L"Play");

    // The fallback keeps the caller's spelling, an empty key and the neutral offset and size.
    const Core::TextEntry missing = Core::FindTextEntry(L"btnNone", L"Ui");
    EXPECT_EQ(missing.text, L"Ui.btnNone");
    EXPECT_EQ(missing.key, L"");
    EXPECT_EQ(missing.offset, Core::Vector2(0, 0));
    EXPECT_EQ(missing.size, 1.0f);
    const Core::TextEntry noDot = Core::GetTextEntry(L"Hello");
    EXPECT_EQ(noDot.text, L"Hello");
    EXPECT_EQ(noDot.size, 1.0f);
}

// A text the table lacks still shows as its id, and the log names it once, whatever the letter case
// and the lookup that asked; ids that are no key (not two pieces) and texts that are found stay silent.
// A new load reports afresh.
TEST_F(TextTableTest, AMissingTextIsLoggedOncePerId)
{
    WriteList({ "data/texts/ui.xml" });
    Write("data/texts/ui.xml", Document("<text ID=\"UI.btnPlay\" Text=\"Play\"/>\n"));
    Load();
    // Drops whatever the load logged, so that the exact comparison below sees messages from
    // lookups alone.
    log.str("");

    // The first miss decides the spelling in the log; the next two lookups ask for the same id in
    // other letter cases and add nothing.
    EXPECT_EQ(Core::GetText(L"UI.btnNone"), L"UI.btnNone");
    EXPECT_EQ(Core::GetTextEntry(L"ui.BTNNONE").text, L"ui.BTNNONE");
    EXPECT_EQ(Core::GetTextByKey(L"btnNone", L"Ui"), L"Ui.btnNone");
    EXPECT_EQ(Core::FindTextEntry(L"Other", L"Nowhere").text, L"Nowhere.Other");
    EXPECT_EQ(Core::GetText(L"UI.btnPlay"), L"Play");
    EXPECT_EQ(Core::GetText(L"Hello"), L"Hello");
    EXPECT_EQ(Core::GetText(L"A.B.C"), L"A.B.C");
    EXPECT_EQ(Core::GetText(L"Nowhere.other"), L"Nowhere.other");
    // A look-up with a fallback of its own finds what there is and logs nothing of what is missing.
    std::wstring text = L"fallback";
    EXPECT_FALSE(Core::FindText(L"Items.Cup", text));
    EXPECT_FALSE(Core::FindText(L"Hello", text));
    EXPECT_EQ(text, L"fallback");
    EXPECT_TRUE(Core::FindText(L"ui.BTNPLAY", text));
    EXPECT_EQ(text, L"Play");
    // Five failing lookups above (three for "UI.btnNone", two for "Nowhere.Other") concern two
    // distinct ids, hence two lines, in the order of the first miss.
    EXPECT_EQ(
        log.str(), "Text table: no text for \"UI.btnNone\"\nText table: no text for \"Nowhere.Other\"\n");

    Load();
    log.str("");
    Core::GetText(L"UI.btnNone");
    EXPECT_EQ(log.str(), "Text table: no text for \"UI.btnNone\"\n");
}

TEST_F(TextTableTest, AttributesAreReadAsSizeOffsetAndUnchangedText)
{
    WriteList({ "data/texts/attributes.xml" });
    // The elements are named "t" here and "text" or "line" in other cases, and load alike: the
    // attributes count, not the element's name.
    Write("data/texts/attributes.xml",
        "\xEF\xBB\xBF" // byte-order mark
            + Document("<t ID=\"S.A\" Text=\"x\" TextSize=\"A\"/>\n"
                       "<t ID=\"S.Auto\" Text=\"x\" TextSize=\"Auto\"/>\n"
                       "<t ID=\"S.Num\" Text=\"x\" TextSize=\"1.5\"/>\n"
                       "<t ID=\"S.Trail\" Text=\"x\" TextSize=\" 0.8x\"/>\n"
                       "<t ID=\"S.Lower\" Text=\"x\" TextSize=\"auto\"/>\n"
                       "<t ID=\"S.Junk\" Text=\"x\" TextSize=\"abc\"/>\n"
                       "<t ID=\"S.Exp\" Text=\"x\" TextSize=\"-2e-1\"/>\n"
                       "<t ID=\"S.None\" Text=\"x\"/>\n"
                       "<t ID=\"O.Plain\" Text=\"x\" TextOffset=\"5;-3\"/>\n"
                       "<t ID=\"O.Spaces\" Text=\"x\" TextOffset=\" 12 ; 4\"/>\n"
                       "<t ID=\"O.Fraction\" Text=\"x\" TextOffset=\"2.7;1\"/>\n"
                       "<t ID=\"O.Empty\" Text=\"x\" TextOffset=\"\"/>\n"
                       "<t ID=\"O.NoSeparator\" Text=\"x\" TextOffset=\"7\"/>\n"
                       "<t ID=\"O.Junk\" Text=\"x\" TextOffset=\"a;b;c\"/>\n"
                       "<t ID=\"O.Huge\" Text=\"x\" TextOffset=\"99999999999;-99999999999\"/>\n"
                       "<t ID=\"T.Placeholder\" Text=\"{0} coins\"/>\n"
                       "<t ID=\"T.Spaces\" Text=\"  padded  \"/>\n"
                       "<t ID=\"T.Entities\" Text=\"a &amp; b &lt;c&gt; &quot;d&quot; &#x4E2D;&#65;\"/>\n"
                       "<t ID=\"T.Utf8\" Text=\"gr\xC3\xBC\xC3\x9F \xF0\x9F\x98\x80\"/>\n"));
    Load();

    // A number is read as far as it parses: " 0.8x" gives 0.8 and "-2e-1" gives -0.2, while a
    // value with no number at its start gives 0. "A" and "Auto" stand for the neutral 1, but
    // "auto" is treated as junk and gives 0.
    const struct {
        const wchar_t* id;
        float size;
    } sizes[] = {
        { L"S.A", 1.0f }, { L"S.Auto", 1.0f }, { L"S.Num", 1.5f }, { L"S.Trail", 0.8f }, { L"S.Lower", 0.0f },
        { L"S.Junk", 0.0f }, { L"S.Exp", -0.2f },
        { L"S.None", 1.0f }, // no attribute: the neutral factor, so a label still shows the text
    };
    for (const auto& c : sizes) {
        SCOPED_TRACE(std::wstring(c.id).size());
        EXPECT_FLOAT_EQ(Core::GetTextEntry(c.id).size, c.size);
    }

    // Offsets are whole numbers, so "2.7;1" gives (2, 1). Numbers beyond the int range clamp to
    // its ends: 99999999999 becomes 2147483647, which as a float rounds to 2147483648.
    const struct {
        const wchar_t* id;
        Core::Vector2 offset;
    } offsets[] = {
        { L"O.Plain", { 5, -3 } },
        { L"O.Spaces", { 12, 4 } },
        { L"O.Fraction", { 2, 1 } },
        { L"O.Empty", { 0, 0 } },
        { L"O.NoSeparator", { 0, 0 } },
        { L"O.Junk", { 0, 0 } },
        { L"O.Huge", { 2147483647.0f, -2147483648.0f } },
        { L"S.A", { 0, 0 } },
    };
    for (const auto& c : offsets) {
        SCOPED_TRACE(std::wstring(c.id).size());
        EXPECT_EQ(Core::GetTextEntry(c.id).offset, c.offset);
    }

    EXPECT_EQ(Core::GetText(L"T.Placeholder"), L"{0} coins");
    EXPECT_EQ(Core::GetText(L"T.Spaces"), L"  padded  ");
    // One reference is hexadecimal and one decimal: &#x4E2D; is U+4E2D and &#65; is "A".
    EXPECT_EQ(Core::GetText(L"T.Entities"), L"a & b <c> \"d\" \u4E2DA");
    // F0 9F 98 80 is one four-byte sequence for U+1F600, a code point that does not fit in 16
    // bits.
    EXPECT_EQ(Core::GetText(L"T.Utf8"), L"gr\u00FC\u00DF \U0001F600");
    // An offset without a semicolon not only falls back to (0, 0) but is also logged with the id
    // of its element.
    EXPECT_NE(log.str().find("O.NoSeparator"), std::string::npos) << log.str();
}

TEST_F(TextTableTest, DocumentsLoadInListOrderAndDuplicatesKeepTheFirst)
{
    // Only the children of the first "TextList" are paths, whatever they are called here (A and
    // B); the comment and the stray text between them must be passed over.
    Write("data/textlist.xml",
        "<FilesToLoadList><Other>data/ignored.xml</Other><TextList>"
        "<!-- comment --><A>data/one.xml</A>stray text<B>data\\sub\\two.xml</B>"
        "</TextList><TextList><C>data/ignored.xml</C></TextList></FilesToLoadList>");
    Write("data/one.xml",
        Document("<text ID=\"G.Same\" Text=\"first\" TextSize=\"2\"/>\n"
                 "<line ID=\"G.Other\" Text=\"other\"/>\n"
                 "<!-- not a text -->\n"));
    // "g.same" differs from "G.Same" only in letter case, so it competes for the same lookup from
    // a document listed later.
    Write("data/sub/two.xml",
        Document("<text ID=\"g.same\" Text=\"second\"/>\n<text ID=\"H.x\" Text=\"h\"/>\n"));
    Write("data/ignored.xml", Document("<text ID=\"G.Ignored\" Text=\"no\"/>\n"));
    Load();

    EXPECT_EQ(Core::GetText(L"G.Same"), L"first");
    EXPECT_EQ(Core::GetText(L"H.x"), L"h"); // backslashes in a listed path are folder separators
    EXPECT_EQ(Core::GetText(L"G.Ignored"), L"G.Ignored"); // only the first "TextList" counts

    std::list<Core::TextEntry> group;
    ASSERT_TRUE(Core::GetTextGroup(L"g", group));
    // The group keeps the duplicate: "G.Same" and "G.Other" from the first document and "g.same"
    // from the second make three entries, though a lookup by id stops at the first match.
    ASSERT_EQ(group.size(), 3u);
    auto it = group.begin();
    EXPECT_EQ(it->key, L"SAME");
    EXPECT_EQ(it->text, L"first");
    EXPECT_EQ(it->size, 2.0f);
    EXPECT_EQ((++it)->text, L"other");
    EXPECT_EQ((++it)->text, L"second");

    // A missing group leaves the list as it was.
    EXPECT_FALSE(Core::GetTextGroup(L"Missing", group));
    EXPECT_EQ(group.size(), 3u);

    // A second load replaces every text.
    WriteList({ "data/sub/two.xml" });
    Load();
    // With the first document no longer listed, the duplicate it used to hide is the one found.
    EXPECT_EQ(Core::GetText(L"G.Same"), L"second");
    EXPECT_EQ(Core::GetText(L"G.Other"), L"G.Other");
}

TEST_F(TextTableTest, MalformedDocumentEndsTheLoadKeepingEarlierTexts)
{
    WriteList({ "data/first.xml", "data/broken.xml", "data/later.xml" });
    Write("data/first.xml", Document("<text ID=\"F.one\" Text=\"one\"/>\n"));
    // The missing quote comes after a well-formed element, so the case can tell a document refused
    // whole from one kept up to its error.
    Write("data/broken.xml",
        Document("<text ID=\"B.before\" Text=\"before\"/>\n"
                 "<text ID=\"B.bad\" Text=\"unterminated/>\n"
                 "<text ID=\"B.after\" Text=\"after\"/>\n"));
    Write("data/later.xml", Document("<text ID=\"L.one\" Text=\"later\"/>\n"));
    Load();

    EXPECT_EQ(Core::GetText(L"F.one"), L"one");
    // A document is parsed whole before its texts are stored, so none of the broken one's texts count.
    EXPECT_EQ(Core::GetText(L"B.before"), L"B.before");
    EXPECT_EQ(Core::GetText(L"B.after"), L"B.after");
    // The error ends the whole load, so even a well-formed document listed after the broken one
    // contributes nothing.
    EXPECT_EQ(Core::GetText(L"L.one"), L"L.one");
    EXPECT_NE(log.str().find("XML error"), std::string::npos) << log.str();
}

TEST_F(TextTableTest, InvalidUtf8EndsTheLoadKeepingEarlierTexts)
{
    WriteList({ "data/a.xml", "data/b.xml" });
    // C3 opens a two-byte sequence, but 28 is no continuation byte. Unlike a syntax error this
    // surfaces only when a text is converted, so the element before it in the same document is
    // already stored.
    Write("data/a.xml",
        Document("<text ID=\"U.good\" Text=\"good\"/>\n"
                 "<text ID=\"U.bad\" Text=\"bad \xC3\x28\"/>\n"
                 "<text ID=\"U.after\" Text=\"after\"/>\n"));
    Write("data/b.xml", Document("<text ID=\"V.x\" Text=\"x\"/>\n"));
    Load();

    EXPECT_EQ(Core::GetText(L"U.good"), L"good");
    EXPECT_EQ(Core::GetText(L"U.bad"), L"U.bad");
    EXPECT_EQ(Core::GetText(L"U.after"), L"U.after");
    EXPECT_EQ(Core::GetText(L"V.x"), L"V.x");
    EXPECT_NE(log.str().find("loading stopped"), std::string::npos) << log.str();

    // The same for an id, which is converted before anything of its element is stored.
    Write("data/a.xml", Document("<text ID=\"U.\xFF\" Text=\"x\"/>\n"));
    Load();
    std::list<Core::TextEntry> group;
    // Not even the group may exist: the id fails as a whole, before its valid "U" part could
    // create one.
    EXPECT_FALSE(Core::GetTextGroup(L"U", group));
    EXPECT_EQ(Core::GetText(L"V.x"), L"V.x");
}

TEST_F(TextTableTest, IncompleteElementsAndUnreadableDocumentsAreSkipped)
{
    // A path without a file, a document with another root, an empty path and a folder must each be
    // passed over without ending the load; the last document proves that reading goes on.
    WriteList({ "data/missing.xml", "data/wrongroot.xml", "", "data/texts", "data/partial.xml" });
    fs::create_directories(folder / "data/texts");
    Write("data/wrongroot.xml", "<Document><texts><t ID=\"W.x\" Text=\"w\"/></texts></Document>");
    Write("data/partial.xml",
        Document("<t Text=\"no id\"/>\n"
                 "<t ID=\"P.noText\"/>\n"
                 "<t id=\"P.lower\" text=\"attribute names are exact\"/>\n"
                 "<t ID=\"nodot\" Text=\"no group\"/>\n"
                 "<t ID=\"P.ok\" Text=\"ok\"/>\n"));
    Load();

    EXPECT_EQ(Core::GetText(L"W.x"), L"W.x");
    EXPECT_EQ(Core::GetText(L"P.noText"), L"P.noText");
    EXPECT_EQ(Core::GetText(L"P.lower"), L"P.lower");
    EXPECT_EQ(Core::GetText(L"P.ok"), L"ok");
    std::list<Core::TextEntry> group;
    ASSERT_TRUE(Core::GetTextGroup(L"P", group));
    // A size of 1 shows that "P.noText" left no entry with an empty text behind, which a lookup
    // alone could not tell.
    EXPECT_EQ(group.size(), 1u);
    EXPECT_NE(log.str().find("data/missing.xml"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("nodot"), std::string::npos) << log.str();

    // No list file, or one without its elements: an empty table.
    fs::remove(folder / "data/textlist.xml");
    Load();
    // The texts of the previous load are gone as well, so a load that finds no list does not keep
    // the old table.
    EXPECT_EQ(Core::GetText(L"P.ok"), L"P.ok");
    Write("data/textlist.xml", "<FilesToLoadList><Files><F>data/partial.xml</F></Files></FilesToLoadList>");
    Load();
    EXPECT_EQ(Core::GetText(L"P.ok"), L"P.ok");
}

TEST_F(TextTableTest, ListedPathsMustStayInsideTheDataFolder)
{
    // A document beside the data folder that unsafe paths would reach.
    {
        std::ofstream(root / "outside.xml") << Document("<t ID=\"X.leak\" Text=\"leaked\"/>\n");
    }
    const std::string absolute = (root / "outside.xml").string();
    // The paths climb directly, climb after entering a folder (data, up to game, up to root),
    // climb with backslashes, and name the file absolutely. The ordinary path comes last to show
    // that a refusal skips one document and does not end the load.
    WriteList({ "../outside.xml", "data/../../outside.xml", "..\\outside.xml", absolute, "data/ok.xml" });
    Write("data/ok.xml", Document("<t ID=\"X.ok\" Text=\"ok\"/>\n"));
    Load();

    EXPECT_EQ(Core::GetText(L"X.leak"), L"X.leak");
    EXPECT_EQ(Core::GetText(L"X.ok"), L"ok");
    EXPECT_NE(log.str().find("leaves the data folder"), std::string::npos) << log.str();
}

// The parser descends one level per nested element: hostile nesting ends the load instead of overflowing
// the stack, while long documents of siblings whose values, comments and sections hold "<" and ">" load.
TEST_F(TextTableTest, DeepNestingEndsTheLoadButSiblingsDoNot)
{
    std::string siblings;
    // Single quotes delimit the value, so it may hold a double quote and "/>". A depth counter
    // that is not lowered at the end of each element would grow across these 400 siblings.
    for (int i = 0; i < 400; ++i) {
        const std::string n = std::to_string(i);
        siblings += "<t ID=\"S." + n + "\" Text='a > b &lt;c&gt; \"/>\" " + n
            + "'/><!-- <x> --><![CDATA[<y>]]><?p <z>?>\n";
    }
    WriteList({ "data/siblings.xml", "data/deep.xml", "data/after.xml" });
    Write("data/siblings.xml", Document(siblings));
    std::string deep;
    // The tags are never closed, so the document is malformed as well; the check for "too deeply"
    // below makes sure that the nesting is what ended the load.
    for (int i = 0; i < 100000; ++i)
        deep += "<n>";
    Write("data/deep.xml", Document(deep));
    Write("data/after.xml", Document("<t ID=\"A.x\" Text=\"x\"/>\n"));
    Load();

    EXPECT_EQ(Core::GetText(L"S.399"), L"a > b <c> \"/>\" 399");
    EXPECT_EQ(Core::GetText(L"A.x"), L"A.x");
    EXPECT_NE(log.str().find("too deeply"), std::string::npos) << log.str();

    Write("data/textlist.xml", "<FilesToLoadList><TextList>" + deep);
    Load();
    // The list file is subject to the same nesting check, and the earlier texts are gone: "S.0"
    // was in the table before this load.
    EXPECT_EQ(Core::GetText(L"S.0"), L"S.0");
}

// Every cut-off prefix of a valid document must load without touching memory outside its buffer; the
// sanitizers catch a parser that reads past the terminating zero.
TEST_F(TextTableTest, TruncatedDocumentsNeverCrash)
{
    // Entities, a section, a document type and a processing instruction are all present, so the
    // cuts fall inside each of these kinds of markup.
    const std::string full
        = Document("<t ID=\"T.a\" Text=\"a &amp; &#x41; b\" TextSize=\"1.5\" TextOffset=\"1;2\"/>\n"
                   "<![CDATA[x]]><!DOCTYPE x [ <!ENTITY y \"z\"> ]><?pi x?>\n"
                   "<t ID=\"T.b\" Text=\"b\"/>\n");
    WriteList({ "data/cut.xml" });
    // The loop includes the full length, so its last round loads the uncut document and "T.b" is
    // there afterwards.
    for (size_t length = 0; length <= full.size(); ++length) {
        Write("data/cut.xml", full.substr(0, length));
        Load();
    }
    EXPECT_EQ(Core::GetText(L"T.b"), L"b");

    const std::string list = "<FilesToLoadList><TextList><F>data/cut.xml</F></TextList></FilesToLoadList>";
    // The full length is left out here: without even the final ">" the list must yield an empty
    // table, although data/cut.xml still holds the complete document.
    for (size_t length = 0; length < list.size(); ++length) {
        Write("data/textlist.xml", list.substr(0, length));
        Load();
        EXPECT_EQ(Core::GetText(L"T.b"), L"T.b");
    }
}

TEST_F(TextTableTest, VersionTextComesFromVersionId)
{
    // Nothing has been loaded in this case yet, so the version text falls back to its id like any
    // missing text.
    EXPECT_EQ(Core::CVersion::Instance().GetVersionText(), L"Version.ID");
    WriteList({ "data/v.xml" });
    Write("data/v.xml", Document("<t ID=\"Version.ID\" Text=\"1.0.3\"/>\n"));
    Load();
    EXPECT_EQ(&Core::CVersion::Instance(), &Core::CVersion::Instance());
    // The same object gave the id before the load, so the text has to be looked up on each call
    // and not kept from the first one.
    EXPECT_EQ(Core::CVersion::Instance().GetVersionText(), L"1.0.3");
}

} // namespace
