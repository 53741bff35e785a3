/*
 * Answers questions about the current player's quests by joining two sources: the player's
 * entries, which hold state and counts, and the definitions in g_gameDatabase, matched by quest
 * index. The object keeps no data of its own, so each call reads the profile that is current at
 * that moment. Look-ups return copies, and a definition with an empty title stands for "not
 * found".
 */
#include "story/QuestsData.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Format.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"

#include <cwctype>

namespace {

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Compares character by character after towlower, which follows the C locale; strings of different
// length never match.
bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(wint_t(a[i])) != std::towlower(wint_t(b[i])))
            return false;
    return true;
}

const AD::QuestData* Definition(int index)
{
    for (const AD::QuestData& quest : g_gameDatabase.quests)
        if (quest.index == index)
            return &quest;
    return nullptr;
}

} // namespace

CQuestsData& CQuestsData::Instance()
{
    static CQuestsData data;
    return data;
}

// Entries whose quest number has no definition are left out, so the result can be shorter than the
// number of active entries.
std::vector<AD::QuestData> CQuestsData::ActiveQuests()
{
    std::vector<AD::QuestData> active;
    for (const QuestEntry& entry : Profile().questEntries)
        if (entry.state == kActive)
            if (const AD::QuestData* quest = Definition(entry.questNumber))
                active.push_back(*quest);
    return active;
}

std::vector<std::wstring> CQuestsData::GetActiveQuestItemIds()
{
    std::vector<std::wstring> ids;
    for (const AD::QuestData& quest : ActiveQuests())
        ids.push_back(quest.ItemID);
    return ids;
}

AD::QuestData CQuestsData::FindActiveQuestByItem(const std::wstring& itemId)
{
    for (const AD::QuestData& quest : ActiveQuests())
        if (SameIgnoringCase(quest.ItemID, itemId))
            return quest;
    AD::QuestData none;
    // Cleared explicitly because the empty title is the sign of no match that IsActiveQuestItem
    // tests.
    none.LocalizedQuestTitleTextId.clear();
    return none;
}

// Looks at entries in any state, finished ones included, and compares the name with case, unlike
// the item look-up.
AD::QuestData CQuestsData::FindQuestRewardingUpgrade(const std::wstring& upgradeName)
{
    constexpr int kUpgradeReward = 3;
    for (const QuestEntry& entry : Profile().questEntries) {
        const AD::QuestData* quest = Definition(entry.questNumber);
        if (!quest)
            continue;
        for (const Reward& reward : GetRewards(*quest))
            if (reward.kind == kUpgradeReward && reward.value == upgradeName)
                return *quest;
    }
    AD::QuestData none;
    none.LocalizedQuestTitleTextId.clear();
    return none;
}

bool CQuestsData::IsActiveQuestItem(const std::wstring& itemId)
{
    return !FindActiveQuestByItem(itemId).LocalizedQuestTitleTextId.empty();
}

// An entry with progress 2 and target 5 ends in "(2/5)"; without an entry the count is 0 of the
// definition's ItemsCount.
std::wstring CQuestsData::GetQuestProgressText(const AD::QuestData& quest)
{
    int collected = 0;
    int required = quest.ItemsCount;
    for (const QuestEntry& entry : Profile().questEntries)
        if (entry.questNumber == quest.index) {
            collected = entry.progress;
            required = entry.target;
            break;
        }
    return Core::Format(std::wstring(L"{0} ({1}/{2})"), Core::GetText(quest.LocalizedRequiredItemTextId), collected,
        required);
}

// A kind's number is its place in the table plus one, so the order must not change;
// FindQuestRewardingUpgrade relies on Upgrade being 3. "Gold:100" gives kind 1 and amount 100,
// while "Item:lamp" gives kind 2, value "lamp" and amount 0, as wcstol finds no digits. A piece
// that does not split into exactly two parts is skipped.
std::vector<CQuestsData::Reward> CQuestsData::GetRewards(const AD::QuestData& quest)
{
    static const wchar_t* const kinds[] = { L"Gold", L"Item", L"Upgrade", L"Diamonds", L"Rubies", L"Emeralds",
        L"Pearls", L"Sapphires", L"Scene", L"Areas", L"PuzToken" };
    std::vector<Reward> rewards;
    for (const std::wstring& piece : SplitWString(quest.Reward, L";", -1)) {
        const std::vector<std::wstring> parts = SplitWString(piece, L":", -1);
        if (parts.size() != 2)
            continue;
        for (int kind = 1; kind <= 11; ++kind) {
            if (parts[0] != kinds[kind - 1])
                continue;
            Reward reward;
            reward.kind = kind;
            reward.value = parts[1];
            reward.amount = int(std::wcstol(parts[1].c_str(), nullptr, 10));
            rewards.push_back(reward);
        }
    }
    return rewards;
}

void CQuestsData::CompleteQuest(int questIndex)
{
    for (QuestEntry& entry : Profile().questEntries)
        if (entry.questNumber == questIndex)
            entry.state = kDone;
}
