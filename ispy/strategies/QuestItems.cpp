/*
 * Answers quest questions for item collecting by asking the profile manager's quest data on every
 * call, with no copy kept here; an object name is first cut down to its item id.
 */
#include "ispy/strategies/QuestItems.h"

#include "app/GameDatabase.h"
#include "app/ParkRecords.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "story/quests/QuestsData.h"

namespace ISpy {

std::vector<std::wstring> GetActiveQuestItemIds() { return CProfileManager::Instance().GetQuestsData().GetActiveQuestItemIds(); }

bool IsActiveQuestItemId(const std::wstring& itemId) { return CProfileManager::Instance().GetQuestsData().HasActiveQuestForItem(itemId); }

bool IsActiveQuestObject(const std::string& objectName) { return IsActiveQuestItemId(ItemIdOf(objectName)); }

} // namespace ISpy
