#pragma once
// What the collecting strategies ask about quests: the item ids the player's active quests ask for.
//
// Stand-in, to be completed with the quest data of the story (CQuestsData) and the quests strategy: it
// reads the active quests from nowhere yet, so no scene object is a quest item. Only these three
// questions are asked; the collecting strategies already act on a yes.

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
