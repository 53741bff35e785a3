#pragma once
// What the collecting strategies ask about quests: the item ids the player's active quests ask for.
//
// Stand-in for the quest data of the story (CQuestsData::GetActiveQuestItemIds, IsActiveQuestItem) and the
// quests strategy's IsActiveQuestItem, which complete it: the profile's quest entries in the active state
// (2) name quest definitions of the game database by index, and each definition names its item.

#include <string>
#include <vector>

namespace ISpy {

// The item ids of the active quests, in quest order.
std::vector<std::wstring> GetActiveQuestItemIds();
// Whether an active quest asks for the item id (compared ignoring case).
bool IsActiveQuestItemId(const std::wstring& itemId);
// Whether the item id of the object name (its second "_" piece) is asked for by an active quest.
bool IsActiveQuestObject(const std::string& objectName);

} // namespace ISpy
