#include "ispy/strategies/QuestItems.h"

#include "ispy/strategies/CollectItemStrategy.h"

namespace ISpy {

std::vector<std::wstring> GetActiveQuestItemIds() { return {}; }

bool IsActiveQuestItemId(const std::wstring& itemId)
{
    for (const std::wstring& id : GetActiveQuestItemIds())
        if (EqualsIgnoreCase(id, itemId))
            return true;
    return false;
}

bool IsActiveQuestObject(const std::string& objectName) { return IsActiveQuestItemId(ItemIdOf(objectName)); }

} // namespace ISpy
