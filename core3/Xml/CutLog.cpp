/*
 * Reads the list of image pieces from a layer's cut log. ReadCutLog loads the XML, passes each
 * child element of the root to ReadPiece and collects the named ones. One rejected path fails the
 * whole read.
 */
#include "core3/Xml/CutLog.h"

#include "core3/Xml/SafePath.h"
#include "core3/Xml/XmlFile.h"
#include "core3/Xml/XmlNumber.h"

namespace Core::Xml {

namespace {

    // Leaves out as it was when the attribute is absent, so a missing number keeps the value the
    // piece was created with.
    void ReadNumber(const XmlNode& node, const char* name, float& out)
    {
        std::string text;
        if (ReadAttribute(node, name, text))
            out = ReadLeadingFloat(text);
    }

    // A piece without an image name names no picture and is left out; numbers read as atof does, a
    // missing one as 0.
    bool ReadPiece(const XmlNode& node, CLayerPiece& piece, bool& named, std::string& error)
    {
        ReadNumber(node, "x", piece.x);
        ReadNumber(node, "y", piece.y);
        ReadNumber(node, "w", piece.w);
        ReadNumber(node, "h", piece.h);
        named = ReadAttribute(node, "name", piece.name) && !piece.name.empty();
        if (named && !IsSafeDataPath(piece.name)) {
            error = "piece image \"" + piece.name + "\" is not a path inside the data folder";
            return false;
        }
        return true;
    }

} // namespace

std::string CutLogName(const std::string& filename)
{
    // For example, "map.cut.png" gives "map_cut_log.xml".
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
    // Pieces gather here and are moved to the caller's list only after the last element passes, so
    // a failure halfway adds nothing.
    std::list<CLayerPiece> read;
    for (const XmlNode* node = root->first_node(); node; node = node->next_sibling()) {
        // Text and comment nodes are siblings of the elements too and carry no piece.
        if (node->type() != rapidxml::node_element)
            continue;
        CLayerPiece piece;
        bool named = false;
        if (!ReadPiece(*node, piece, named, error))
            return false;
        if (named)
            read.push_back(std::move(piece));
    }
    pieces.splice(pieces.end(), read);
    return true;
}

} // namespace Core::Xml
