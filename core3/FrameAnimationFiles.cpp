/*
 * Reads framed animations from XML: first a frame list file with the sequences and the names of
 * sheet descriptions, then each description with its frame rectangles. ReadFramedAnimationInfo
 * drives both steps and collects everything in one FramedAnimationInfo. List file elements are
 * recognised by their position, frame values by attribute name. An error in the list file fails
 * the whole read, while one in a sheet description is logged and the next description is tried.
 * The cache functions stand apart: the readers neither look up nor store anything there.
 */
#include "core3/FrameAnimationFiles.h"

#include "core3/Log.h"
#include "core3/Xml/SafePath.h"
#include "core3/Xml/XmlFile.h"

#include <cctype>
#include <climits>

namespace {

using Core::Xml::XmlNode;

CMemoryFramedAnimationCache g_engineCache;
// Not owned, so a cache set here must stay alive while it is in use. Null selects g_engineCache.
IFramedAnimationCache* g_cache = nullptr;

// The first child element of node, or the next sibling element after node; null when there is none.
const XmlNode* FirstChildElement(const XmlNode& node)
{
    // Text and comments can be nodes of the same child list; only elements count for the positions
    // the readers rely on.
    for (const XmlNode* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element)
            return child;
    }
    return nullptr;
}

const XmlNode* NextSiblingElement(const XmlNode& node)
{
    for (const XmlNode* next = node.next_sibling(); next; next = next->next_sibling()) {
        if (next->type() == rapidxml::node_element)
            return next;
    }
    return nullptr;
}

// A decimal integer as a C library reader takes it: leading white space and a sign are allowed and
// reading stops at the first character that is not a digit; no digits give 0. Clamped to the int range.
int LeadingInteger(const std::string& text)
{
    // For example " -12ms" gives -12 and "abc" gives 0.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at every digit keeps a long number from overflowing. The cap is one above
        // INT_MAX so that "-2147483648" survives the negation; a positive value is brought down to
        // INT_MAX afterwards.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

// An unsigned 32-bit decimal value: white space around it and a leading '+' allowed, nothing else.
bool ParseUnsigned(const std::string& text, uint32_t& out)
{
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (i < end && text[i] == '+')
        ++i;
    // Empty text, blanks alone and a lone "+" end here. On every failure out keeps its old value.
    if (i == end)
        return false;
    unsigned long long value = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + unsigned(text[i] - '0');
        // Tested after each digit, so value is at most UINT32_MAX before the next multiplication,
        // which therefore fits in 64 bits. "4294967295" passes, "4294967296" fails.
        if (value > UINT32_MAX)
            return false;
    }
    out = static_cast<uint32_t>(value);
    return true;
}

// The next required child element after previous (or the first when previous is null).
const XmlNode* Required(const XmlNode& parent, const XmlNode* previous, const char* what, std::string& error)
{
    // Calls are chained by passing the previous result, so the order of the calls is the order
    // expected in the file. Tag names are not checked; what only serves the error text.
    const XmlNode* node = previous ? NextSiblingElement(*previous) : FirstChildElement(parent);
    if (!node)
        error = std::string("missing ") + what + " in <" + Core::Xml::ElementName(parent) + ">";
    return node;
}

bool ReadSequence(const XmlNode& element, FrameSequenceInfo& sequence, std::string& error)
{
    // The five children are all located before the sequence is filled, so a missing one leaves it
    // untouched. Elements in another order would be taken for one another.
    const XmlNode* name = Required(element, nullptr, "sequence name", error);
    if (!name)
        return false;
    const XmlNode* frameList = Required(element, name, "frame list", error);
    if (!frameList)
        return false;
    const XmlNode* duration = Required(element, frameList, "frame duration", error);
    if (!duration)
        return false;
    const XmlNode* mirrorX = Required(element, duration, "horizontal mirror flag", error);
    if (!mirrorX)
        return false;
    const XmlNode* mirrorY = Required(element, mirrorX, "vertical mirror flag", error);
    if (!mirrorY)
        return false;

    sequence.name = Core::Xml::ElementText(*name);
    for (const XmlNode* frame = FirstChildElement(*frameList); frame; frame = NextSiblingElement(*frame))
        sequence.frames.push_back(Core::Xml::ElementText(*frame));
    // The text counts thousandths: "40" gives 0.04. Dividing by 1000.0 rather than 1000 avoids
    // integer division, which would give 0 here. Text without leading digits gives 0.
    sequence.frameDuration = float(LeadingInteger(Core::Xml::ElementText(*duration)) / 1000.0);
    // Only the exact text "true" mirrors; "True" or "1" gives 1.0f. The flags are stored as
    // factors, with -1 for mirrored.
    sequence.mirrorX = Core::Xml::ElementText(*mirrorX) == "true" ? -1.0f : 1.0f;
    sequence.mirrorY = Core::Xml::ElementText(*mirrorY) == "true" ? -1.0f : 1.0f;
    return true;
}

// Everything is checked before info is changed, so a rejected frame leaves no trace in it.
bool ReadFrame(
    const XmlNode& element, const std::string& folder, FramedAnimationInfo& info, std::string& error)
{
    std::string fileName;
    std::string sheetName;
    if (!Core::Xml::ReadAttribute(element, "FileName", fileName)) {
        error = "a frame lacks FileName";
        return false;
    }
    if (!Core::Xml::ReadAttribute(element, "SheetName", sheetName)) {
        error = "frame \"" + fileName + "\" lacks SheetName";
        return false;
    }
    // The order of the names fixes the indexes used below: 1 is Height, 2 Width, 3 X and 4 Y.
    // Group must be a valid number as well.
    static const char* const kNumbers[] = { "Group", "Height", "Width", "X", "Y" };
    uint32_t values[5] = {};
    for (int k = 0; k < 5; ++k) {
        std::string text;
        if (!Core::Xml::ReadAttribute(element, kNumbers[k], text) || !ParseUnsigned(text, values[k])) {
            error = "frame \"" + fileName + "\" has no unsigned " + kNumbers[k];
            return false;
        }
    }
    // The sheet name leads to a file to open: it must stay inside the data folder.
    if (!sheetName.empty() && !Core::Xml::IsSafeDataPath(sheetName)) {
        error = "frame \"" + fileName + "\" names an unusable sheet \"" + sheetName + "\"";
        return false;
    }
    const uint32_t height = values[1], width = values[2], x = values[3], y = values[4];
    // The rectangle is kept as edges: X 5, Y 10, Width 30 and Height 20 are stored as 30, 35, 5,
    // 10 after the name. A later frame with the same FileName replaces the earlier one.
    info.frames[fileName] = FrameRectInfo { fileName, y + height, x + width, x, y };
    info.sheetPath = folder + sheetName;
    return true;
}

} // namespace

bool CMemoryFramedAnimationCache::Find(const std::string& path, FramedAnimationInfo& out)
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end())
        return false;
    // Copies the entry, so changes the caller makes to out do not reach the cache. On a miss out
    // is left alone.
    out = it->second;
    return true;
}

void CMemoryFramedAnimationCache::Store(const std::string& path, const FramedAnimationInfo& info)
{
    m_entries[path] = info;
}

void SetFramedAnimationCache(IFramedAnimationCache* cache) { g_cache = cache; }

IFramedAnimationCache& GetFramedAnimationCache() { return g_cache ? *g_cache : g_engineCache; }

std::string FolderOf(const std::string& path)
{
    // The slash is kept so that a file name can be appended directly: "anim/run.xml" gives
    // "anim/", and "run.xml" gives an empty folder.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ReadFrameListFile(const std::string& path, FramedAnimationInfo& info,
    std::vector<std::string>& sheetFiles, std::string& error)
{
    // The node pointers below are used only while this object exists.
    Core::Xml::CXmlFile file;
    if (!file.Load(path, error))
        return false;
    const XmlNode* root = file.Root();
    if (!root) {
        error = "no root element";
        return false;
    }
    const XmlNode* sequenceList = Required(*root, nullptr, "sequence list", error);
    if (!sequenceList)
        return false;
    for (const XmlNode* element = FirstChildElement(*sequenceList); element;
         element = NextSiblingElement(*element)) {
        FrameSequenceInfo sequence;
        if (!ReadSequence(*element, sequence, error))
            return false;
        // std::move is only a cast, so the name is still intact when it is used as the key; the
        // contents move in the assignment that follows. A repeated name replaces the earlier
        // sequence.
        info.sequences[sequence.name] = std::move(sequence);
    }
    // The element must be present but may be empty, which yields no sheet files.
    const XmlNode* sheetList = Required(*root, sequenceList, "sheet list", error);
    if (!sheetList)
        return false;
    for (const XmlNode* element = FirstChildElement(*sheetList); element;
         element = NextSiblingElement(*element))
        sheetFiles.push_back(Core::Xml::ElementText(*element));
    return true;
}

bool ReadSheetDescriptionFile(
    const std::string& path, const std::string& folder, FramedAnimationInfo& info, std::string& error)
{
    Core::Xml::CXmlFile file;
    if (!file.Load(path, error))
        return false;
    const XmlNode* root = file.Root();
    if (!root) {
        error = "no root element";
        return false;
    }
    // Frames are stored one at a time, so those before a faulty one remain in info when this
    // returns false.
    for (const XmlNode* element = FirstChildElement(*root); element; element = NextSiblingElement(*element)) {
        if (!ReadFrame(*element, folder, info, error))
            return false;
    }
    return true;
}

bool ReadFramedAnimationInfo(const std::string& path, FramedAnimationInfo& info, std::string& error)
{
    // Set before reading, so it holds the path even when the read fails. The info is not cleared
    // here; entries already in it stay unless replaced by name.
    info.filePath = path;
    std::vector<std::string> sheetFiles;
    if (!ReadFrameListFile(path, info, sheetFiles, error))
        return false;
    const std::string folder = FolderOf(path);
    // A description that reads completely goes on to the next name; both kinds of failure fall
    // through to the log call. Their text goes to sheetError, so the caller's error is not touched
    // by them.
    for (const std::string& name : sheetFiles) {
        const std::string sheetFile = folder + name;
        std::string sheetError;
        // Sheet-description names lead to files to open: they must stay inside the data folder.
        if (!Core::Xml::IsSafeDataPath(name))
            sheetError = "unusable file name \"" + name + "\"";
        else if (ReadSheetDescriptionFile(sheetFile, folder, info, sheetError))
            continue;
        Core::Log("Framed animation \"" + path + "\": sheet description \"" + sheetFile
            + "\" skipped the rest: " + sheetError);
    }
    // Reached even when every description failed, so a true result does not promise that info
    // holds any frames.
    return true;
}
