/*
 * Reads the quest definitions from XML into the database, provided it holds none yet. The quests
 * are collected in a local list and moved into the database after the last element, so an
 * exception half-way leaves the database untouched.
 */
#include "app/gamedata/StoryDataReaders.h"

#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/gamedata/ValueText.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "platform/ticpp/ticpp.h"

#include <utility>
#include <vector>

namespace {

std::wstring OptionalText(const ticpp::Element& element, const char* name)
{
    return GameData::DecodeUtf8Attribute(element.GetAttribute(name), name);
}

} // namespace

bool LoadQuestDefinitionsOnce(const std::string& path, GameDatabase& db)
{
    // Quests that are already there win over the file, which is then not even opened.
    if (!db.quests.empty())
        return false;
    ticpp::Document document(path);
    document.LoadFile();
    std::vector<AD::QuestData> quests;
    ticpp::Iterator<ticpp::Element> child;
    for (child = child.begin(document.FirstChildElement()); child != child.end(); child++) {
        AD::QuestData quest;
        // Taken before the push, so the index equals the quest's position in the finished list.
        quest.index = static_cast<int32_t>(quests.size());
        quest.QuestID = OptionalText(*child, "QuestID");
        quest.LocalizedQuestTitleTextId = OptionalText(*child, "LocalizedQuestTitleTextId");
        quest.LocalizedQuestGiverTextId = OptionalText(*child, "LocalizedQuestGiverTextId");
        quest.LocalizedRequiredItemTextId = OptionalText(*child, "LocalizedRequiredItemTextId");
        quest.LocalizedDescriptionTextId = OptionalText(*child, "LocalizedDescriptionTextId");
        quest.ItemID = OptionalText(*child, "ItemID");
        quest.ItemsCount = GameData::LeadingInt(child->GetAttribute("ItemsCount"));
        const std::string group = child->GetAttribute("GroupId");
        // The match is exact: "DIALOG" gives 1000, "12" gives 12, and "dialog" falls through to
        // the number reader and gives 0.
        quest.GroupId = group == "DIALOG" ? 1000 : GameData::LeadingInt(group);
        quest.LevelId = GameData::LeadingInt(child->GetAttribute("LevelId"));
        quest.Reward = OptionalText(*child, "Reward");
        quests.push_back(std::move(quest));
    }
    db.quests = std::move(quests);
    return true;
}
