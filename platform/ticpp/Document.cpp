#include "platform/ticpp/Document.h"

#include "platform/ticpp/Exception.h"
#include "platform/ticpp/NestingCheck.h"
#include "platform/ticpp/WrapperStore.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <tinyxml.h>

namespace ticpp {

namespace {

    // Reads the whole file as bytes; throws when it is not a readable regular file within the size cap.
    std::string ReadFile(const std::string& filename)
    {
        std::error_code error;
        const std::filesystem::path path(filename);
        if (!std::filesystem::is_regular_file(path, error))
            throw Exception("Cannot open XML file '" + filename + "'");
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error)
            throw Exception("Cannot open XML file '" + filename + "'");
        if (size > Document::kMaxFileBytes)
            throw Exception("XML file '" + filename + "' is too large");
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw Exception("Cannot open XML file '" + filename + "'");
        std::string text(static_cast<std::size_t>(size), '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        return text;
    }

    // Line ends become "\n", as the XML library does for the files it opens itself.
    std::string NormaliseLineEnds(const std::string& text)
    {
        std::string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                out += '\n';
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    }

} // namespace

Document::Document()
    : Document(std::string())
{
}

Document::Document(const std::string& documentName)
    : m_name(documentName)
{
    Reset();
}

Document::~Document() = default;

void Document::Reset()
{
    m_document = std::make_unique<TiXmlDocument>(m_name);
    m_wrappers = std::make_unique<detail::WrapperStore>();
    m_node = m_document.get();
    m_store = m_wrappers.get();
}

void Document::LoadFile() { LoadFile(m_name); }

void Document::LoadFile(const std::string& filename)
{
    m_name = filename;
    Reset();
    ParseText(NormaliseLineEnds(ReadFile(filename)), "XML file '" + filename + "'");
}

void Document::Parse(const std::string& xml)
{
    Reset();
    ParseText(xml, "XML text");
}

void Document::ParseText(std::string text, const std::string& source)
{
    if (detail::NestsDeeperThan(text.c_str(), kMaxNesting))
        throw Exception(source + " nests elements too deeply");
    // The parser steps over a UTF-8 sequence as a whole, even one cut short by the end of the text, and
    // would then read past the terminating zero; the zero bytes added here stop it.
    text.append(4, '\0');
    m_document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (m_document->Error()) {
        const std::string details = source + ": " + m_document->ErrorDesc() + " (line "
            + std::to_string(m_document->ErrorRow()) + ", column " + std::to_string(m_document->ErrorCol())
            + ")";
        Reset();
        throw Exception(details);
    }
}

} // namespace ticpp
