// Loading documents from files and texts, finding nodes and walking children.
#include "platform/ticpp/ticpp.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Gives each test a directory of its own, named after the process id so that test processes
// running side by side do not share files, and deletes it with its contents afterwards.
class TicppFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("ticpp_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Binary mode keeps line ends and byte order marks exactly as given. The temporary stream is
    // closed at the end of its statement, so the file is complete before its path is returned.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path m_dir;
};

// Collects the names of the direct children that are elements, in order. An empty filter lets
// every name through.
std::vector<std::string> ChildElementNames(const ticpp::Node* parent, const std::string& filter = {})
{
    std::vector<std::string> names;
    ticpp::Iterator<ticpp::Element> child(filter);
    for (child = child.begin(parent); child != child.end(); child++)
        names.push_back(child->Value());
    return names;
}

TEST_F(TicppFiles, LoadsAFileAndWalksChildElementsInDocumentOrder)
{
    // Text and a comment stand between the elements, <inner/> lies one level deeper and <Other/>
    // follows the root, so a walk that went too deep, too far or stopped at a non-element would
    // give another list.
    const std::string path = Write("list.xml",
        "<?xml version=\"1.0\"?>\n<!-- head -->\n<List>\n  <b n=\"1\"/>\n  text\n  <!-- skip -->\n"
        "  <a n=\"2\"><inner/></a>\n  <b n=\"3\"/>\n</List>\n<Other/>\n");
    ticpp::Document doc(path);
    doc.LoadFile();

    ticpp::Element* root = doc.FirstChildElement("List");
    EXPECT_EQ(ChildElementNames(root), (std::vector<std::string> { "b", "a", "b" }));
    EXPECT_EQ(ChildElementNames(root, "b"), (std::vector<std::string> { "b", "b" }));
    EXPECT_EQ(doc.FirstChildElement()->Value(), "List");
    EXPECT_EQ(doc.FirstChildElement("Other")->Value(), "Other");

    // The node walk sees the text and the comment as well.
    std::vector<std::string> nodes;
    // Surrounding white space is trimmed from the text node, giving "text", while the comment
    // keeps its blanks as " skip ".
    ticpp::Iterator<ticpp::Node> node;
    for (node = node.begin(root); node != node.end(); ++node)
        nodes.push_back(node->Value());
    EXPECT_EQ(nodes, (std::vector<std::string> { "b", "text", " skip ", "a", "b" }));

    // The same library node always yields the same view.
    EXPECT_EQ(root->FirstChildElement("a"), doc.FirstChildElement("List")->FirstChildElement("a"));
}

TEST_F(TicppFiles, ByteOrderMarkAndWindowsLineEndsAreAccepted)
{
    // The first three bytes are the UTF-8 byte order mark, and C3 A9 is an accented e that must
    // come back unchanged.
    const std::string path = Write("bom.xml", "\xEF\xBB\xBF<Root>\r\n<e v=\"caf\xC3\xA9\"/>\r\n</Root>\r\n");
    ticpp::Document doc;
    doc.LoadFile(path);
    EXPECT_EQ(doc.FirstChildElement("Root")->FirstChildElement()->GetAttribute("v"), "caf\xC3\xA9");
}

TEST_F(TicppFiles, UnreadableInputThrowsAndLeavesTheDocumentEmpty)
{
    const std::string good = Write("good.xml", "<Root><e/></Root>");
    struct Case {
        const char* label;
        std::string path;
    };
    const std::vector<Case> cases = {
        { "missing file", (m_dir / "absent.xml").string() },
        { "directory", m_dir.string() },
        { "empty file", Write("empty.xml", "") },
        { "unclosed element", Write("bad.xml", "<Root><e></Root>") },
        { "not XML", Write("text.xml", "just words") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ticpp::Document doc;
        // A good file is loaded first, so the checks below prove that a failed load also discards
        // the earlier content, not merely that a new document is empty.
        doc.LoadFile(good);
        EXPECT_THROW(doc.LoadFile(c.path), ticpp::Exception);
        EXPECT_EQ(doc.FirstChildElement(false), nullptr);
        EXPECT_TRUE(doc.NoChildren());
    }
}

TEST(TicppDocument, NestingBeyondTheLimitIsRefusedBeforeParsing)
{
    // Each level carries a quoted "<>" in an attribute. A depth check that took every '<' for a
    // tag would see two per level and refuse the text that is exactly at the limit.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<a x=\"<>\">";
        for (int i = 0; i < depth; ++i)
            text += "</a>";
        return text;
    };
    ticpp::Document doc;
    EXPECT_NO_THROW(doc.Parse(nested(ticpp::Document::kMaxNesting)));
    EXPECT_THROW(doc.Parse(nested(ticpp::Document::kMaxNesting + 1)), ticpp::Exception);
    // A deep hostile text far beyond the parser's stack must fail cleanly too.
    EXPECT_THROW(doc.Parse(std::string(3000000, '<').replace(0, 0, "<a>")), ticpp::Exception);
    // A million elements opened and none closed: well-formed tags this time, so it is their depth
    // that has to be caught.
    std::string deep;
    for (int i = 0; i < 1000000; ++i)
        deep += "<a>";
    EXPECT_THROW(doc.Parse(deep), ticpp::Exception);
}

TEST(TicppDocument, ReloadingReplacesTheContent)
{
    ticpp::Document doc;
    doc.Parse("<First/>");
    doc.Parse("<Second><c/></Second>");
    // Passing false asks for null instead of an exception when nothing matches.
    EXPECT_EQ(doc.FirstChildElement("First", false), nullptr);
    EXPECT_EQ(ChildElementNames(doc.FirstChildElement("Second")), (std::vector<std::string> { "c" }));
}

TEST(TicppDocument, FindersThrowOrReturnNullWhenNothingMatches)
{
    ticpp::Document doc;
    doc.Parse("<Root><Item/><!-- note --></Root>");
    ticpp::Element* root = doc.FirstChildElement("Root");

    EXPECT_THROW(doc.FirstChildElement("root"), ticpp::Exception); // names are case-sensitive
    EXPECT_THROW(root->FirstChildElement("Missing"), ticpp::Exception);
    EXPECT_EQ(root->FirstChildElement("Missing", false), nullptr);
    ticpp::Element* item = root->FirstChildElement();
    EXPECT_THROW(item->FirstChildElement(), ticpp::Exception);
    EXPECT_THROW(item->NextSiblingElement(), ticpp::Exception); // only a comment follows
    EXPECT_EQ(item->NextSiblingElement(false), nullptr);
    // NextSibling stops at any kind of node, so it finds the comment that NextSiblingElement
    // passes over.
    ticpp::Node* comment = item->NextSibling();
    EXPECT_EQ(comment->Value(), " note ");
    EXPECT_THROW(comment->ToElement(), ticpp::Exception);
    EXPECT_EQ(item->ToElement(), item);
    // FirstChild returns a plain node, yet it is the same object as the element found by name.
    EXPECT_EQ(doc.FirstChild("Root"), root);
}

// Comments and text count as children here although the element finders skip them: withComment is
// not childless, but its first child element is null.
TEST(TicppDocument, NoChildrenCountsEveryKindOfNode)
{
    ticpp::Document doc;
    doc.Parse("<Root><empty/><withComment><!-- c --></withComment><withText>t</withText></Root>");
    ticpp::Element* root = doc.FirstChildElement();
    EXPECT_TRUE(root->FirstChildElement("empty")->NoChildren());
    EXPECT_FALSE(root->FirstChildElement("withComment")->NoChildren());
    EXPECT_FALSE(root->FirstChildElement("withText")->NoChildren());
    EXPECT_EQ(root->FirstChildElement("withComment")->FirstChildElement(false), nullptr);
}

TEST(TicppIterator, DereferencingAtTheEndThrows)
{
    ticpp::Document doc;
    doc.Parse("<Root/>");
    ticpp::Iterator<ticpp::Element> child;
    // The root has no children, so begin already equals end. Both reading through the iterator and
    // advancing it must then throw rather than follow a null pointer.
    child = child.begin(doc.FirstChildElement());
    EXPECT_TRUE(child == child.end());
    EXPECT_THROW(child->Value(), ticpp::Exception);
    EXPECT_THROW(++child, ticpp::Exception);
}

} // namespace
