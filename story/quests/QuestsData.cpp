/*
 * Joins the quest definitions in the game database with the current profile's entries, which point
 * to a definition by its index and hold the quest's state and progress. Definitions have to be
 * loaded before entries are added, because entries are built from them. TryOfferNewQuest moves an
 * entry from NotOffered to Offered, the accept calls make it Active and SetQuestCompleted ends it.
 * The offered and active lists are member buffers rebuilt from the entries on each refresh, and
 * several look-ups refill them too.
 */
#include "story/quests/QuestsData.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/gamedata/StoryDataReaders.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Format.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <exception>

namespace {

// A marker stored in the reminder counter itself: AcceptQuest resets the counter only while it
// holds another value, so accepting a quest does not switch reminders back on.
constexpr int kReminderOff = -666;
constexpr int kLastGroup = 100;
constexpr std::size_t kLevelsPlayedStatistic = 20; // the completed hidden-object scenes
// The chance in percent of a random offer, by the number of quests offered or active.
constexpr std::array<int, 7> kOfferChance = { 100, 90, 85, 70, 50, 30, 7 };

// The remainder keeps the draw within 0 to 32767 on platforms with a larger RAND_MAX, as the
// division in TryOfferNewQuest expects.
int DefaultRandom() { return std::rand() % 32768; }

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    // Equal lengths make it valid to index b with a's positions below. Two empty texts count as
    // equal.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(wint_t(a[i])) != std::towlower(wint_t(b[i])))
            return false;
    return true;
}

bool SameKey(const std::wstring& a, const std::wstring& b) { return ToUpperWString(a) == ToUpperWString(b); }

bool HasState(const QuestEntry& entry, AD::QuestState state) { return entry.state == int32_t(state); }

void SetState(QuestEntry& entry, AD::QuestState state) { entry.state = int32_t(state); }

// The amount of a reward value: a base-10 integer from its start, leading blanks and a sign allowed;
// no digits give 0 and values beyond int are clamped.
int RewardAmount(const std::wstring& value)
{
    // Where long has 32 bits, wcstol itself stops at the limits; where it has 64, the two tests
    // below do. "99999999999" gives INT_MAX either way.
    const long amount = std::wcstol(value.c_str(), nullptr, 10);
    if (amount > INT_MAX)
        return INT_MAX;
    if (amount < INT_MIN)
        return INT_MIN;
    return int(amount);
}

} // namespace

// Only stores the references and touches neither object, so the owner may still be under
// construction when it builds this member.
CQuestsData::CQuestsData(CProfileManager& owner, GameDatabase& database)
    : m_owner(owner)
    , m_database(database)
    , m_random(&DefaultRandom)
{
}

CQuestsData::~CQuestsData() = default;

CQuestsData& CQuestsData::Instance() { return CProfileManager::Instance().GetQuestsData(); }

// Asked for anew in each operation, so a change of player takes effect at the next call. Do not
// keep the reference across such a change.
PlayerProfile& CQuestsData::Profile() { return m_owner.GetCurrentProfile(); }

int CQuestsData::CompletedSceneCount(const PlayerProfile& profile)
{
    return profile.statistics.values[kLevelsPlayedStatistic];
}

// A reference into the profile: the steps OfferNextQuest makes are stored there, and the next
// search resumes at the group where the last one stopped.
int32_t& CQuestsData::QuestGroup(PlayerProfile& profile) { return profile.value24; }

int32_t& CQuestsData::ReminderCounter(PlayerProfile& profile) { return profile.value73; }

// ---- Definitions ----

bool CQuestsData::LoadQuests()
{
    // ReadQuestFile appends, so a second read would double every quest. False here means that
    // nothing was read, not that there are no quests.
    if (!m_database.quests.empty())
        return false;
    try {
        ReadQuestFile("Data/quests.xml");
    } catch (const std::exception& error) {
        Core::Log(std::string("Quests:\t\"Data/quests.xml\" could not be read (") + error.what()
            + "); the game goes on without quests");
        return false;
    }
    return true;
}

void CQuestsData::ReadQuestFile(const std::string& path)
{
    // Parsing goes into a scratch database; an exception leaves before the first quest is moved
    // into the real one.
    GameDatabase read;
    LoadQuestDefinitionsOnce(path, read);
    for (AD::QuestData& quest : read.quests)
        m_database.quests.push_back(std::move(quest));
}

const std::vector<AD::QuestData>& CQuestsData::GetAllQuests() const { return m_database.quests; }

// ---- Progress entries ----

void CQuestsData::AddProgressEntries(PlayerProfile& profile)
{
    // The definitions' places are their indexes (the file is read in order).
    for (std::size_t i = 0; i < m_database.quests.size(); ++i) {
        const int questIndex = int(i);
        // Entries already present keep their state and progress, so an older profile gains only
        // what it lacks: with entries 0 to 4 and seven definitions, 5 and 6 are added.
        if (std::any_of(profile.questEntries.begin(), profile.questEntries.end(),
                [questIndex](const QuestEntry& entry) { return entry.questNumber == questIndex; }))
            continue;
        QuestEntry entry;
        entry.questNumber = questIndex;
        SetState(entry, AD::QuestState::NotOffered);
        entry.target = m_database.quests[i].ItemsCount;
        profile.questEntries.push_back(entry);
    }
}

// Unlike AddProgressEntries, this finds the definition by its index field and not by its place in
// the table.
void CQuestsData::AddProgressEntry(int questIndex, PlayerProfile& profile)
{
    for (const QuestEntry& entry : profile.questEntries)
        if (entry.questNumber == questIndex)
            return;
    for (const AD::QuestData& quest : m_database.quests) {
        if (quest.index != questIndex)
            continue;
        QuestEntry entry;
        entry.questNumber = questIndex;
        SetState(entry, AD::QuestState::NotOffered);
        entry.target = quest.ItemsCount;
        profile.questEntries.push_back(entry);
        return;
    }
}

// ---- Lists and look-ups ----

void CQuestsData::Refresh(AD::QuestState state, std::vector<AD::QuestData>& list)
{
    // The list follows the order of the profile's entries, not that of the definitions.
    // AcceptQuest relies on this order for its place argument.
    list.clear();
    for (const QuestEntry& entry : Profile().questEntries) {
        if (!HasState(entry, state))
            continue;
        // An entry of a quest the file no longer has (a shortened file) is left out of every list.
        if (const AD::QuestData* quest = Definition(entry.questNumber))
            list.push_back(*quest);
    }
}

const std::vector<AD::QuestData>& CQuestsData::RefreshAvailableQuests()
{
    Refresh(AD::QuestState::Offered, m_offered);
    return m_offered;
}

// The result is the shared buffer m_active. The item look-ups below and OfferNextQuest clear and
// refill it, so copy the list before calling them from a loop over it.
const std::vector<AD::QuestData>& CQuestsData::RefreshActiveQuests()
{
    Refresh(AD::QuestState::Active, m_active);
    return m_active;
}

// The pointer leads into the database's vector and holds only until quests are added to or removed
// from it.
const AD::QuestData* CQuestsData::Definition(int questIndex) const
{
    for (const AD::QuestData& quest : m_database.quests)
        if (quest.index == questIndex)
            return &quest;
    return nullptr;
}

AD::QuestData CQuestsData::FindQuestById(int questIndex) const
{
    const AD::QuestData* quest = Definition(questIndex);
    return quest ? *quest : AD::QuestData();
}

AD::QuestData CQuestsData::FindQuestByKey(const std::wstring& key) const
{
    for (const AD::QuestData& quest : m_database.quests)
        if (SameKey(quest.QuestID, key))
            return quest;
    return {};
}

// The first match in profile order wins, and the record is returned as a copy that later refreshes
// cannot change.
AD::QuestData CQuestsData::FindActiveQuestByItem(const std::wstring& itemId)
{
    for (const AD::QuestData& quest : RefreshActiveQuests())
        if (SameIgnoringCase(quest.ItemID, itemId))
            return quest;
    return {};
}

bool CQuestsData::HasActiveQuestForItem(const std::wstring& itemId)
{
    for (const AD::QuestData& quest : RefreshActiveQuests())
        if (SameIgnoringCase(quest.ItemID, itemId))
            return true;
    return false;
}

std::vector<std::wstring> CQuestsData::GetActiveQuestItemIds()
{
    std::vector<std::wstring> ids;
    for (const AD::QuestData& quest : RefreshActiveQuests())
        ids.push_back(quest.ItemID);
    return ids;
}

AD::QuestData CQuestsData::FindQuestByUpgrade(const std::string& upgradeName)
{
    std::wstring name;
    try {
        // A name that the conversion rejects with an exception is treated as not found.
        name = Utf8ToWString(upgradeName);
    } catch (const std::exception&) {
        return {};
    }
    // The entry's state is not tested, so quests not yet offered and completed ones are found as
    // well.
    for (const QuestEntry& entry : Profile().questEntries) {
        const AD::QuestData* quest = Definition(entry.questNumber);
        // GetUpgradeReward gives an empty text for a quest without an upgrade; without the last
        // test an empty name would match the first such quest.
        if (quest && GetUpgradeReward(*quest) == name && !name.empty())
            return *quest;
    }
    return {};
}

// ---- State changes ----

void CQuestsData::AcceptQuest(int offeredPlace)
{
    // The place counts within a list rebuilt at this moment. If quests 3 and 8 are offered, place
    // 1 accepts quest 8. The negative test comes first because the cast would turn -1 into a huge
    // number.
    const std::vector<AD::QuestData>& offered = RefreshAvailableQuests();
    if (offeredPlace < 0 || std::size_t(offeredPlace) >= offered.size())
        return;
    const int questIndex = offered[std::size_t(offeredPlace)].index;
    PlayerProfile& profile = Profile();
    for (QuestEntry& entry : profile.questEntries) {
        if (entry.questNumber != questIndex)
            continue;
        SetState(entry, AD::QuestState::Active);
        if (ReminderCounter(profile) != kReminderOff)
            ReminderCounter(profile) = 0;
    }
    Core::PlaySound("congrat_1", false, 0.0f);
}

// Works on definitions rather than the offered list and, unlike AcceptQuest, leaves the reminder
// counter alone.
void CQuestsData::AcceptQuestByKey(const std::wstring& key)
{
    for (const AD::QuestData& quest : m_database.quests) {
        if (!SameKey(quest.QuestID, key))
            continue;
        // A quest done and paid stays done: taking it again would bring back its place's blocker and
        // pay it a second time.
        for (QuestEntry& entry : Profile().questEntries)
            if (entry.questNumber == quest.index && !HasState(entry, AD::QuestState::Completed))
                SetState(entry, AD::QuestState::Active);
        break;
    }
    Core::PlaySound("congrat_1", false, 0.0f);
}

// Sets the state whatever it was before and pays no reward; an index without an entry changes
// nothing.
void CQuestsData::SetQuestCompleted(int questIndex)
{
    for (QuestEntry& entry : Profile().questEntries)
        if (entry.questNumber == questIndex)
            SetState(entry, AD::QuestState::Completed);
}

bool CQuestsData::IsQuestCompletedByKey(const std::wstring& key)
{
    for (const AD::QuestData& quest : m_database.quests) {
        if (!SameKey(quest.QuestID, key))
            continue;
        for (const QuestEntry& entry : Profile().questEntries)
            if (entry.questNumber == quest.index)
                return HasState(entry, AD::QuestState::Completed);
        return false;
    }
    return false;
}

bool CQuestsData::TryOfferNewQuest()
{
    // Counted before the loop, so quests offered by this call do not influence it.
    const std::size_t busy = RefreshAvailableQuests().size() + RefreshActiveQuests().size();
    PlayerProfile& profile = Profile();
    const int scenes = CompletedSceneCount(profile);
    bool offered = false;
    for (QuestEntry& entry : profile.questEntries) {
        if (!HasState(entry, AD::QuestState::NotOffered))
            continue;
        const AD::QuestData* quest = Definition(entry.questNumber);
        // The counts must be equal: LevelId 12 is due in a call made at 12 completed scenes, not
        // at 11 or 13. All quests due are offered together, however many are already open.
        if (!quest || quest->LevelId <= 0 || quest->LevelId != scenes)
            continue;
        SetState(entry, AD::QuestState::Offered);
        entry.value1 = scenes;
        offered = true;
    }
    if (offered)
        return true;
    // With two quests open the chance is 85: a draw of 27000 gives about 0.824 and offers a quest,
    // 28000 gives about 0.855 and does not. From seven open quests on the chance is 0, which no
    // draw can fall below.
    const int percent = busy < kOfferChance.size() ? kOfferChance[busy] : 0;
    const double draw = double(m_random()) / 32767.0;
    if (percent / 100.0 > draw)
        OfferNextQuest();
    return false;
}

// Scans all entries for the current group and moves to the next group only when none qualifies, so
// at most one quest is offered per call.
void CQuestsData::OfferNextQuest()
{
    PlayerProfile& profile = Profile();
    int32_t& group = QuestGroup(profile);
    for (;;) {
        for (std::size_t i = 0; i < profile.questEntries.size(); ++i) {
            QuestEntry& entry = profile.questEntries[i];
            if (!HasState(entry, AD::QuestState::NotOffered))
                continue;
            // An entry whose quest is missing from the file is never offered.
            const AD::QuestData* quest = Definition(entry.questNumber);
            // Level-bound quests are left to TryOfferNewQuest, and a quest is passed over while an
            // active one collects the same item.
            if (!quest || quest->LevelId != 0 || quest->GroupId != group || HasActiveQuestForItem(quest->ItemID))
                continue;
            SetState(profile.questEntries[i], AD::QuestState::Offered);
            profile.questEntries[i].value1 = CompletedSceneCount(profile);
            return;
        }
        // Group 0 is the final stage: it is scanned once per call, and without this return the
        // search would climb through groups 1 to 100 again.
        if (group == 0)
            return;
        ++group;
        // Group 0 is not scanned in the call that reaches it, but in the next one.
        if (group > kLastGroup) {
            group = 0;
            return;
        }
    }
}

// ---- Texts ----

std::wstring CQuestsData::GetQuestProgressText(const AD::QuestData& quest)
{
    std::wstring text = Core::GetText(quest.LocalizedRequiredItemTextId);
    // With progress 2 and target 5 the text gains " (2/5)". A quest without an entry keeps the
    // bare item text.
    for (const QuestEntry& entry : Profile().questEntries)
        if (entry.questNumber == quest.index && entry.target > 1)
            text = Core::Format(std::wstring(L"{0} ({1}/{2})"), text, entry.progress, entry.target);
    return text;
}

std::vector<AD::QuestReward> CQuestsData::GetRewards(const AD::QuestData& quest)
{
    // The order has to match QuestRewardType, since the word at place kind - 1 stands for the enum
    // value kind. A new kind needs changes in both and in the loop's limit of 11.
    static const wchar_t* const kWords[] = { L"Gold", L"Item", L"Upgrade", L"Diamonds", L"Rubies", L"Emeralds",
        L"Pearls", L"Sapphires", L"Scene", L"Areas", L"PuzToken" };
    std::vector<AD::QuestReward> rewards;
    if (quest.Reward.empty())
        return rewards;
    for (const std::wstring& piece : SplitWString(quest.Reward, L";", -1)) {
        const std::vector<std::wstring> parts = SplitWString(piece, L":", -1);
        // "Gold:500;Item;Item:lamp" gives two rewards, as the middle piece has no value. A value
        // that contains a colon is dropped too.
        if (parts.size() != 2)
            continue;
        for (int kind = 1; kind <= 11; ++kind) {
            // The comparison is case-sensitive, so "gold:500" matches no kind and is skipped.
            if (parts[0] != kWords[kind - 1])
                continue;
            AD::QuestReward reward;
            reward.type = AD::QuestRewardType(kind);
            switch (reward.type) {
            case AD::QuestRewardType::Item:
            case AD::QuestRewardType::Upgrade:
            case AD::QuestRewardType::Scene:
            case AD::QuestRewardType::Areas:
                reward.name = parts[1];
                break;
            default:
                // A value without digits still yields a reward, with amount 0.
                reward.amount = RewardAmount(parts[1]);
                break;
            }
            rewards.push_back(std::move(reward));
            break;
        }
    }
    return rewards;
}

std::wstring CQuestsData::GetUpgradeReward(const AD::QuestData& quest)
{
    for (const AD::QuestReward& reward : GetRewards(quest))
        if (reward.type == AD::QuestRewardType::Upgrade)
            return reward.name;
    return {};
}
