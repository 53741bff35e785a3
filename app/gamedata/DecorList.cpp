/*
 * Reads decorations from XML into a local table and moves that table into the database once the
 * last element has been read. ReadDecoration turns one element into a record; an exception from it
 * or from loading ends the whole read. The one-argument overload does the same on the global
 * database.
 */
#include "app/gamedata/DecorList.h"

#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/gamedata/ValueText.h"
#include "core3/Log.h"
#include "platform/ticpp/ticpp.h"

#include <map>
#include <utility>
#include <vector>

namespace {

AD::DecorData ReadDecoration(const ticpp::Element& element)
{
    AD::DecorData decor;
    std::string position;
    std::string available;
    element.GetAttribute("name", &decor.name);
    element.GetAttribute("type", &decor.type);
    element.GetAttribute("value", &decor.value);
    element.GetAttribute("layer", &decor.layer);
    element.GetAttribute("area", &decor.area);
    element.GetAttribute("underLayer", &decor.underLayer);
    element.GetAttribute("position", &position);
    element.GetAttribute("available", &available);

    if (!position.empty()) {
        const std::vector<int> xy = GameData::LeadingIntList(position, ";");
        // Any other number of pieces keeps the record's default position.
        if (xy.size() == 2) {
            decor.position.x = static_cast<float>(xy[0]) * g_parkMapScale.x;
            decor.position.y = static_cast<float>(xy[1]) * g_parkMapScale.y;
        }
    }
    if (!available.empty())
        decor.available = GameData::LeadingIntList(available, ";");
    return decor;
}

} // namespace

bool ReadDecorList(const std::string& path, GameDatabase& db)
{
    std::map<std::string, AD::DecorData> table;
    try {
        ticpp::Document document(path);
        document.LoadFile();
        ticpp::Element* root = document.FirstChildElement("Decorlist");
        ticpp::Iterator<ticpp::Element> child;
        for (child = child.begin(root); child != child.end(); child++) {
            AD::DecorData decor = ReadDecoration(*child);
            // The key is a copy, since the record moved into the table has to keep its own name.
            std::string key = decor.name;
            table.insert_or_assign(std::move(key), std::move(decor));
        }
    } catch (const ticpp::Exception& error) {
        Core::Log(std::string(GameData::kLogPrefix) + "\"" + path
            + "\" not read, the decorations stay as they were: " + error.what());
        return false;
    }
    // Reached only without an exception. Decorations missing from the file disappear here, and a
    // root without children leaves an empty table.
    db.decorations = std::move(table);
    return true;
}

bool ReadDecorList(const std::string& path) { return ReadDecorList(path, g_gameDatabase); }
