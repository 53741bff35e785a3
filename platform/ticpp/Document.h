#pragma once
// An XML document read from a file or a text, UTF-8 encoded. Loading replaces the previous content and
// invalidates every node pointer taken from it. Every failure throws ticpp::Exception and leaves the
// document empty.
//
// The text is checked before parsing: files above kMaxFileBytes and element nesting deeper than
// kMaxNesting are refused, as the parser would otherwise allocate or recurse without bound.

#include "platform/ticpp/Node.h"

#include <cstddef>
#include <memory>
#include <string>

class TiXmlDocument;

namespace ticpp {

class Document : public Node {
public:
    static constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;
    static constexpr int kMaxNesting = 256;

    Document();
    // Remembers the file name for LoadFile(); reads nothing yet.
    explicit Document(const std::string& documentName);
    ~Document() override;

    // Reads the file named at construction, or the given file (then remembered).
    void LoadFile();
    void LoadFile(const std::string& filename);
    // Parses the text itself.
    void Parse(const std::string& xml);

private:
    void Reset();
    void ParseText(std::string text, const std::string& source);

    std::string m_name;
    std::unique_ptr<TiXmlDocument> m_document;
    std::unique_ptr<detail::WrapperStore> m_wrappers;
};

} // namespace ticpp
