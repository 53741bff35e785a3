#include "core3/TextTable.h"

#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "core3/Xml/SafePath.h"
#include "core3/Xml/XmlDepth.h"

#include <climits>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <rapidxml.hpp>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Core {

namespace {

    using TextGroups = std::unordered_map<std::wstring, std::list<TextEntry>>;

    // Upper bound on the size of the list file and of one text document.
    constexpr std::streamoff kMaxTextFileSize = 64 * 1024 * 1024;

    TextGroups& Table()
    {
        static TextGroups table;
        return table;
    }

    // The ids (group and key upper-cased) already reported as missing since the last load.
    std::unordered_set<std::wstring>& ReportedMissing()
    {
        static std::unordered_set<std::wstring> reported;
        return reported;
    }

    // Writes the log line for an id the table lacks, once per id whatever its letter case: a screen
    // that is built again does not repeat it.
    void ReportMissing(const std::wstring& group, const std::wstring& key)
    {
        if (!ReportedMissing().insert(ToUpperWString(group) + L"." + ToUpperWString(key)).second)
            return;
        std::string id;
        try {
            id = WideToUtf8(group + L"." + key);
        } catch (...) {
            id = "(not valid text)";
        }
        Log("Text table: no text for \"" + id + "\"");
    }

    // The whole file followed by a terminating zero byte, or nothing (logged) when it cannot be read.
    std::optional<std::vector<char>> ReadTextFile(const std::string& path)
    {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            Log("Text table: \"" + path + "\" is not a readable file");
            return std::nullopt;
        }
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            Log("Text table: cannot open \"" + path + "\"");
            return std::nullopt;
        }
        file.seekg(0, std::ios::end);
        const std::streamoff size = file.tellg();
        if (size < 0 || !file) {
            Log("Text table: cannot read \"" + path + "\"");
            return std::nullopt;
        }
        if (size > kMaxTextFileSize) {
            Log("Text table: \"" + path + "\" is too large");
            return std::nullopt;
        }
        file.seekg(0, std::ios::beg);
        std::vector<char> buffer(static_cast<size_t>(size) + 1, '\0');
        if (size > 0 && !file.read(buffer.data(), size)) {
            Log("Text table: cannot read \"" + path + "\"");
            return std::nullopt;
        }
        return buffer;
    }

    // Parses the buffer into the document; nesting too deep for the parser counts as malformed XML.
    void ParseXml(rapidxml::xml_document<>& document, std::vector<char>& buffer, const std::string& path)
    {
        if (Xml::NestsDeeperThan(buffer.data(), Xml::kMaxXmlNesting))
            throw std::runtime_error("\"" + path + "\" nests its elements too deeply");
        document.parse<rapidxml::parse_default>(buffer.data());
    }

    std::string WithForwardSlashes(std::string path)
    {
        for (char& c : path) {
            if (c == '\\')
                c = '/';
        }
        return path;
    }

    // The decimal number at the start of the value, as atof reads it; 0 when there is none.
    float ParseTextSize(const char* value)
    {
        if (value[0] == 'A')
            return 1.0f;
        return static_cast<float>(std::strtod(value, nullptr));
    }

    // The integer at the start of the text, as atoi reads it, clamped to the int range.
    int ParseLeadingInt(const std::string& text)
    {
        const long value = std::strtol(text.c_str(), nullptr, 10);
        if (value > INT_MAX)
            return INT_MAX;
        if (value < INT_MIN)
            return INT_MIN;
        return static_cast<int>(value);
    }

    // "x;y"; an empty value is (0, 0). A value without ";" is logged and read as (0, 0).
    Vector2 ParseTextOffset(const std::string& value, const std::string& id)
    {
        if (value.empty())
            return {};
        const std::vector<std::string> pieces = SplitString(value, ";", -1);
        if (pieces.size() < 2) {
            Log("Text table: TextOffset \"" + value + "\" of \"" + id + "\" has no \";\"");
            return {};
        }
        return { static_cast<float>(ParseLeadingInt(pieces[0])),
            static_cast<float>(ParseLeadingInt(pieces[1])) };
    }

    std::wstring NormalizeIdPart(const std::wstring& part)
    {
        return TrimWString(ToUpperWString(part), L" ", 3);
    }

    // Stores one text element. Elements without "ID" or "Text", or whose id has no ".", are logged and
    // skipped. Invalid UTF-8 throws (utfcpp), which ends the load.
    void AddText(const rapidxml::xml_node<>& node, const std::string& documentPath)
    {
        const rapidxml::xml_attribute<>* idAttribute = node.first_attribute("ID");
        const rapidxml::xml_attribute<>* textAttribute = node.first_attribute("Text");
        if (!idAttribute || !textAttribute) {
            Log("Text table: a text in \"" + documentPath + "\" lacks \"ID\" or \"Text\"; skipped");
            return;
        }
        const std::string idUtf8 = idAttribute->value();

        // Without "TextSize" the entry keeps the size factor 1, like the fallback entry: a factor of 0
        // would make a label show nothing.
        TextEntry entry;
        try {
            if (const rapidxml::xml_attribute<>* sizeAttribute = node.first_attribute("TextSize"))
                entry.size = ParseTextSize(sizeAttribute->value());
        } catch (...) {
            entry.size = 1.0f;
        }
        try {
            if (const rapidxml::xml_attribute<>* offsetAttribute = node.first_attribute("TextOffset"))
                entry.offset = ParseTextOffset(offsetAttribute->value(), idUtf8);
        } catch (...) {
            entry.offset = {};
        }

        const std::vector<std::wstring> pieces = SplitWString(Utf8ToWString(idUtf8), L".", 2);
        if (pieces.size() < 2) {
            Log("Text table: id \"" + idUtf8 + "\" in \"" + documentPath + "\" has no \".\"; skipped");
            return;
        }
        const std::wstring group = NormalizeIdPart(pieces[0]);
        entry.key = NormalizeIdPart(pieces[1]);
        entry.text = Utf8ToWString(textAttribute->value());
        Table()[group].push_back(std::move(entry));
    }

    // Reads one listed document into the table. A document that cannot be read or lacks its elements is
    // logged and skipped; one that is not well-formed XML throws, ending the load.
    void LoadDocument(const std::string& folder, const std::string& listedPath)
    {
        if (listedPath.empty()) {
            Log("Text table: empty document path; skipped");
            return;
        }
        if (!Xml::IsSafeDataPath(listedPath)) {
            Log("Text table: document path \"" + listedPath + "\" leaves the data folder; skipped");
            return;
        }
        const std::string path = folder + WithForwardSlashes(listedPath);
        std::optional<std::vector<char>> buffer = ReadTextFile(path);
        if (!buffer)
            return;
        auto document = std::make_unique<rapidxml::xml_document<>>();
        ParseXml(*document, *buffer, path);

        const rapidxml::xml_node<>* root = document->first_node("TextDocument");
        const rapidxml::xml_node<>* texts = root ? root->first_node("texts") : nullptr;
        if (!texts) {
            Log("Text table: \"" + path + "\" has no \"TextDocument\" with \"texts\"; skipped");
            return;
        }
        for (const rapidxml::xml_node<>* node = texts->first_node(); node; node = node->next_sibling()) {
            if (node->type() == rapidxml::node_element)
                AddText(*node, path);
        }
    }

    void LoadAll(const std::string& folder)
    {
        const std::string listPath = folder + "data/textlist.xml";
        std::optional<std::vector<char>> buffer = ReadTextFile(listPath);
        if (!buffer)
            return;
        auto list = std::make_unique<rapidxml::xml_document<>>();
        ParseXml(*list, *buffer, listPath);

        const rapidxml::xml_node<>* root = list->first_node("FilesToLoadList");
        const rapidxml::xml_node<>* files = root ? root->first_node("TextList") : nullptr;
        if (!files) {
            Log("Text table: \"" + listPath + "\" has no \"FilesToLoadList\" with \"TextList\"");
            return;
        }
        for (const rapidxml::xml_node<>* node = files->first_node(); node; node = node->next_sibling()) {
            if (node->type() == rapidxml::node_element)
                LoadDocument(folder, node->value());
        }
    }

} // namespace

void LoadTextTable(std::string folder)
{
    try {
        Table().clear();
        ReportedMissing().clear();
        LoadAll(folder);
    } catch (const rapidxml::parse_error& error) {
        Log(std::string("Text table: loading stopped, XML error: ") + error.what());
    } catch (const std::exception& error) {
        Log(std::string("Text table: loading stopped: ") + error.what());
    } catch (...) {
        Log("Text table: loading stopped");
    }
}

namespace {

    const TextEntry* Lookup(const std::wstring& key, const std::wstring& group)
    {
        const TextGroups& table = Table();
        const auto found = table.find(ToUpperWString(group));
        if (found != table.end()) {
            const std::wstring upperKey = ToUpperWString(key);
            for (const TextEntry& entry : found->second) {
                if (entry.key == upperKey)
                    return &entry;
            }
        }
        return nullptr;
    }

} // namespace

TextEntry FindTextEntry(const std::wstring& key, const std::wstring& group)
{
    if (const TextEntry* entry = Lookup(key, group))
        return *entry;
    ReportMissing(group, key);
    TextEntry missing;
    missing.text = group + L"." + key;
    return missing;
}

std::wstring GetTextByKey(const std::wstring& key, const std::wstring& group)
{
    return FindTextEntry(key, group).text;
}

std::wstring GetText(const std::wstring& id)
{
    const std::vector<std::wstring> pieces = SplitWString(id, L".", -1);
    if (pieces.size() == 2)
        return GetTextByKey(pieces[1], pieces[0]);
    return id;
}

TextEntry GetTextEntry(const std::wstring& id)
{
    const std::vector<std::wstring> pieces = SplitWString(id, L".", -1);
    if (pieces.size() == 2)
        return FindTextEntry(pieces[1], pieces[0]);
    TextEntry missing;
    missing.text = id;
    return missing;
}

bool FindText(const std::wstring& id, std::wstring& text)
{
    const std::vector<std::wstring> pieces = SplitWString(id, L".", -1);
    const TextEntry* entry = pieces.size() == 2 ? Lookup(pieces[1], pieces[0]) : nullptr;
    if (!entry)
        return false;
    text = entry->text;
    return true;
}

bool GetTextGroup(const std::wstring& group, std::list<TextEntry>& out)
{
    const TextGroups& table = Table();
    const auto found = table.find(ToUpperWString(group));
    if (found == table.end())
        return false;
    if (&out != &found->second)
        out = found->second;
    return true;
}

CVersion& CVersion::Instance()
{
    static CVersion version;
    return version;
}

std::wstring CVersion::GetVersionText() const { return GetText(L"Version.ID"); }

} // namespace Core
