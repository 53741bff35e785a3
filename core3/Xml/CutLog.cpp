#include "core3/Xml/CutLog.h"

#include "core3/Xml/SafePath.h"
#include "core3/Xml/XmlFile.h"
#include "core3/Xml/XmlNumber.h"

namespace Core::Xml {

namespace {

    bool ReadNumber(const XmlNode& node, const char* name, float& out, std::string& error)
    {
        std::string text;
        if (!ReadAttribute(node, name, text)) {
            error = "a piece lacks \"" + std::string(name) + "\"";
            return false;
        }
        if (!ParseFloatValue(text, out)) {
            error = "\"" + std::string(name) + "\" of a piece is not a number: \"" + text + "\"";
            return false;
        }
        return true;
    }

    bool ReadPiece(const XmlNode& node, CLayerPiece& piece, std::string& error)
    {
        if (!ReadNumber(node, "x", piece.x, error) || !ReadNumber(node, "y", piece.y, error)
            || !ReadNumber(node, "w", piece.w, error) || !ReadNumber(node, "h", piece.h, error))
            return false;
        if (!ReadAttribute(node, "name", piece.name)) {
            error = "a piece lacks \"name\"";
            return false;
        }
        if (!IsSafeDataPath(piece.name)) {
            error = "piece image \"" + piece.name + "\" is not a path inside the data folder";
            return false;
        }
        return true;
    }

} // namespace

std::string CutLogName(const std::string& filename)
{
    return filename.substr(0, filename.find('.')) + "_cut_log.xml";
}

bool ReadCutLog(const std::string& path, std::list<CLayerPiece>& pieces, std::string& error)
{
    CXmlFile file;
    if (!file.Load(path, error))
        return false;
    const XmlNode* root = file.Root();
    if (!root) {
        error = "no root element";
        return false;
    }
    std::list<CLayerPiece> read;
    for (const XmlNode* node = root->first_node(); node; node = node->next_sibling()) {
        if (node->type() != rapidxml::node_element)
            continue;
        CLayerPiece piece;
        if (!ReadPiece(*node, piece, error))
            return false;
        read.push_back(std::move(piece));
    }
    pieces.splice(pieces.end(), read);
    return true;
}

} // namespace Core::Xml
