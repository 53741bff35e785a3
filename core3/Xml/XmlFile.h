#pragma once
// A whole XML data file read into memory and parsed in place. For the engine's readers only: it
// exposes the XML library, which the engine's users do not see.

#include <memory>
#include <rapidxml.hpp>
#include <string>
#include <vector>

namespace Core::Xml {

using XmlNode = rapidxml::xml_node<char>;

class CXmlFile {
public:
    CXmlFile();
    ~CXmlFile();
    CXmlFile(const CXmlFile&) = delete;
    CXmlFile& operator=(const CXmlFile&) = delete;

    // Reads and parses the file; a UTF-8 byte-order mark is skipped. False, with the reason in error,
    // when the file cannot be read, is too large, nests too deeply or is not well-formed XML. Never
    // throws for anything in the file.
    bool Load(const std::string& path, std::string& error);

    // The document's first element; null when it has none.
    const XmlNode* Root() const;

private:
    std::vector<char> m_buffer; // the parsed strings point into it
    std::unique_ptr<rapidxml::xml_document<char>> m_document;
};

// The first child element named name (case-sensitive); null when there is none.
const XmlNode* FindChildElement(const XmlNode& node, const char* name);

// The value of the attribute named name (case-sensitive) into out; false when the element lacks it.
bool ReadAttribute(const XmlNode& node, const char* name, std::string& out);

// The element's first text content; empty when it has none.
std::string ElementText(const XmlNode& node);

// The name of the element, for messages.
std::string ElementName(const XmlNode& node);

} // namespace Core::Xml
