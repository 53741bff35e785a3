#pragma once
// What the collecting strategies ask about quests: the item ids the player's active quests ask for
// (through the story's quest data, CQuestsData).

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
