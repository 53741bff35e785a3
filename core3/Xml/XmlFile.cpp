/*
 * Loads an XML file into memory and parses it there, then offers small lookups on the nodes. Load
 * reads the bytes, checks the nesting and only then parses. Nodes point into the object's buffer,
 * so they are valid until the next Load or the object's end, whereas the text helpers return
 * copies.
 */
#include "core3/Xml/XmlFile.h"

#include "core3/Xml/XmlDepth.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Core::Xml {

namespace {

    // Upper bound on the size of one data file. Scene files and cut logs are well below a megabyte; the
    // parser's nodes take many times the size of the text, so the cap also bounds its memory.
    constexpr std::uintmax_t kMaxXmlFileSize = 16 * 1024 * 1024;

    // Fills buffer with the file plus a closing zero, which the nesting scan and the parser need
    // to find the end: 10 bytes give 11 chars. An empty file succeeds with the zero alone and
    // later has no root.
    bool ReadWhole(const std::string& path, std::vector<char>& buffer, std::string& error)
    {
        std::error_code code;
        if (!std::filesystem::is_regular_file(path, code)) {
            error = "no such file";
            return false;
        }
        const std::uintmax_t size = std::filesystem::file_size(path, code);
        if (code) {
            error = "cannot read the file";
            return false;
        }
        // Tested before the buffer is allocated, so an oversized file costs no memory.
        if (size > kMaxXmlFileSize) {
            error = "the file is too large";
            return false;
        }
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            error = "cannot open the file";
            return false;
        }
        buffer.assign(static_cast<size_t>(size) + 1, '\0');
        if (size > 0 && !file.read(buffer.data(), static_cast<std::streamsize>(size))) {
            error = "cannot read the file";
            return false;
        }
        return true;
    }

} // namespace

CXmlFile::CXmlFile() = default;

CXmlFile::~CXmlFile() = default;

bool CXmlFile::Load(const std::string& path, std::string& error)
{
    // The old document goes first because its nodes point into the buffer. Pointers from an
    // earlier Root() end here.
    m_document.reset();
    m_buffer.clear();
    try {
        if (!ReadWhole(path, m_buffer, error))
            return false;
        // Must come before the parse, whose recursion it bounds and which alters the text in
        // place.
        if (NestsDeeperThan(m_buffer.data(), kMaxXmlNesting)) {
            error = "elements nest too deeply";
            return false;
        }
        // Held locally until the parse succeeds, so after a failure m_document stays null and
        // Root() returns null.
        auto document = std::make_unique<rapidxml::xml_document<char>>();
        document->parse<rapidxml::parse_default>(m_buffer.data());
        m_document = std::move(document);
        return true;
    } catch (const rapidxml::parse_error& parseError) {
        error = std::string("not well-formed XML: ") + parseError.what();
    } catch (const std::exception& otherError) {
        error = otherError.what();
    }
    m_buffer.clear();
    return false;
}

const XmlNode* CXmlFile::Root() const
{
    if (!m_document)
        return nullptr;
    // Top-level nodes that are not elements are passed over.
    for (const XmlNode* node = m_document->first_node(); node; node = node->next_sibling()) {
        if (node->type() == rapidxml::node_element)
            return node;
    }
    return nullptr;
}

const XmlNode* FindChildElement(const XmlNode& node, const char* name)
{
    for (const XmlNode* child = node.first_node(name); child; child = child->next_sibling(name)) {
        if (child->type() == rapidxml::node_element)
            return child;
    }
    return nullptr;
}

// Leaves out untouched when the attribute is missing; the scene reader relies on this to keep
// defaults.
bool ReadAttribute(const XmlNode& node, const char* name, std::string& out)
{
    const rapidxml::xml_attribute<char>* attribute = node.first_attribute(name);
    if (!attribute)
        return false;
    out.assign(attribute->value(), attribute->value_size());
    return true;
}

std::string ElementText(const XmlNode& node) { return std::string(node.value(), node.value_size()); }

std::string ElementName(const XmlNode& node) { return std::string(node.name(), node.name_size()); }

} // namespace Core::Xml
