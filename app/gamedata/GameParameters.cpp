/*
 * Walks the parameter elements of one XML file and copies the values it recognises straight into
 * the game database as it meets them, which is why an error further down does not undo them.
 */
#include "app/gamedata/GameParameters.h"

#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/gamedata/ValueText.h"
#include "core3/Log.h"
#include "platform/ticpp/ticpp.h"

bool ReadGameParameters(const std::string& path, GameDatabase& db)
{
    try {
        ticpp::Document document(path);
        document.LoadFile();
        ticpp::Element* root = document.FirstChildElement("parameters");
        ticpp::Iterator<ticpp::Element> child;
        for (child = child.begin(root); child != child.end(); child++) {
            std::string name;
            std::string value;
            child->GetAttribute("name", &name);
            child->GetAttribute("value", &value);
            if (name == "CastlePrices") {
                // "100, 250x" gives 100 and 250, since blanks before a number and text after it
                // are skipped. A second entry of this name replaces the first one's list.
                const std::vector<int> prices = GameData::LeadingIntList(value, ",");
                db.castlePrices.assign(prices.begin(), prices.end());
            }
        }
    } catch (const ticpp::Exception& error) {
        Core::Log(
            std::string(GameData::kLogPrefix) + "\"" + path + "\" not read to its end: " + error.what());
        return false;
    }
    return true;
}

bool ReadGameParameters(const std::string& path) { return ReadGameParameters(path, g_gameDatabase); }
