#include "ispy/strategies/QuestItems.h"

#include "app/GameDatabase.h"
#include "app/ParkRecords.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "ispy/strategies/CollectItemStrategy.h"

namespace ISpy {

namespace {

    constexpr int kQuestActive = 2;

} // namespace

std::vector<std::wstring> GetActiveQuestItemIds()
{
    std::vector<std::wstring> ids;
    const PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    for (const QuestEntry& entry : profile.questEntries) {
        if (entry.state != kQuestActive)
            continue;
        for (const AD::QuestData& quest : g_gameDatabase.quests) {
            if (quest.index == entry.questNumber) {
                ids.push_back(quest.ItemID);
                break;
            }
        }
    }
    return ids;
}

bool IsActiveQuestItemId(const std::wstring& itemId)
{
    for (const std::wstring& id : GetActiveQuestItemIds())
        if (EqualsIgnoreCase(id, itemId))
            return true;
    return false;
}

bool IsActiveQuestObject(const std::string& objectName) { return IsActiveQuestItemId(ItemIdOf(objectName)); }

} // namespace ISpy
