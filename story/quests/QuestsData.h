#pragma once
// Everything the game knows about quests: the definitions read once from "Data/quests.xml" (kept in the
// game database's quest table), the current player's progress (the profile's quest entries), the rules
// by which new quests are offered, the reward text of a quest and the lists of offered and active quests
// that the quest board, the hidden-object scenes and the dialogues ask for.
//
// Each profile manager holds one as its first member (CProfileManager::GetQuestsData); Instance() is the
// one of the program's profile manager, over the program's game database. Main thread only. Key matches compare both texts upper-cased; item matches ignore case.

#include "app/ParkRecords.h"
#include "app/ProfileRecords.h"

#include <string>
#include <vector>

class CProfileManager;
struct GameDatabase;
struct PlayerProfile;

namespace AD {

// A quest's state in the profile (QuestEntry::state).
enum class QuestState : int32_t { NotOffered = 0, Offered = 1, Active = 2, Completed = 3 };

enum class QuestRewardType : int32_t {
    None = 0,
    Gold = 1,
    Item = 2,
    Upgrade = 3,
    Diamonds = 4,
    Rubies = 5,
    Emeralds = 6,
    Pearls = 7,
    Sapphires = 8,
    Scene = 9,
    Areas = 10,
    PuzToken = 11,
};

// One entry of a quest's reward text: amount for the counted kinds, name for Item, Upgrade, Scene and
// Areas (the value exactly as written).
struct QuestReward {
    QuestRewardType type = QuestRewardType::None;
    int amount = 0;
    std::wstring name;
};

} // namespace AD

// One quest of the current profile: value1 is the completed-scene count when the quest was offered,
// progress the items collected, questNumber the definition's index, state an AD::QuestState and
// target the items required (copied from ItemsCount when the entry was made).
using QuestProgress = QuestEntry;

class CQuestsData {
public:
    // Both must outlive the object; the profile is always owner's current one.
    CQuestsData(CProfileManager& owner, GameDatabase& database);
    CQuestsData(const CQuestsData&) = delete;
    CQuestsData& operator=(const CQuestsData&) = delete;
    virtual ~CQuestsData();

    // The program's profile manager's quest data (CProfileManager::Instance().GetQuestsData()).
    static CQuestsData& Instance();

    // ---- Definitions ----

    // Reads "Data/quests.xml" while there are no definitions yet. A file that is missing or cannot be
    // parsed is logged and leaves the game without quests; true when definitions were read.
    bool LoadQuests();
    // Appends every quest of the file to the definitions (index = position among them); throws
    // ticpp::Exception when the file cannot be read or parsed, leaving the definitions as they were.
    void ReadQuestFile(const std::string& path);
    const std::vector<AD::QuestData>& GetAllQuests() const;

    // ---- Progress entries ----

    void AddProgressEntries(PlayerProfile& profile);
    // Appends a NotOffered entry for that quest unless the profile has one; an index without a
    // definition adds nothing.
    void AddProgressEntry(int questIndex, PlayerProfile& profile);

    // ---- Lists and look-ups (an empty record when nothing is found) ----

    const std::vector<AD::QuestData>& RefreshAvailableQuests();
    const std::vector<AD::QuestData>& RefreshActiveQuests();
    AD::QuestData FindQuestById(int questIndex) const;
    AD::QuestData FindQuestByKey(const std::wstring& key) const;
    AD::QuestData FindActiveQuestByItem(const std::wstring& itemId);
    bool HasActiveQuestForItem(const std::wstring& itemId);
    std::vector<std::wstring> GetActiveQuestItemIds();
    // The first quest of the profile whose Upgrade reward names that upgrade (UTF-8, case included).
    AD::QuestData FindQuestByUpgrade(const std::string& upgradeName);

    // ---- State changes ----

    // The quest at that place of the Offered list becomes Active; the reminder counter goes to 0 unless
    // it is switched off (-666); plays "congrat_1". A place outside the list changes nothing.
    void AcceptQuest(int offeredPlace);
    // The quest of that key becomes Active, also straight from NotOffered; plays "congrat_1" even when
    // no quest has the key.
    void AcceptQuestByKey(const std::wstring& key);
    void SetQuestCompleted(int questIndex);
    bool IsQuestCompletedByKey(const std::wstring& key);
    // Level-bound quests due at the completed-scene count are offered (true); otherwise, by chance, the
    // next quest of the current group (false even when one was offered).
    bool TryOfferNewQuest();

    // ---- Texts ----

    // The required item's text, followed by " (collected/required)" when more than one is needed.
    std::wstring GetQuestProgressText(const AD::QuestData& quest);
    // The entries of the reward text "Kind:value;Kind:value", in order; unreadable entries are skipped.
    static std::vector<AD::QuestReward> GetRewards(const AD::QuestData& quest);
    // The name of the first Upgrade reward, or empty.
    static std::wstring GetUpgradeReward(const AD::QuestData& quest);

    // The profile values the rules use.
    static int CompletedSceneCount(const PlayerProfile& profile);
    static int32_t& QuestGroup(PlayerProfile& profile);
    static int32_t& ReminderCounter(PlayerProfile& profile);

    // The random draw of TryOfferNewQuest, 0 to 32767; tests replace it.
    using RandomSource = int (*)();
    void SetRandomSource(RandomSource source) { m_random = source; }

private:
    PlayerProfile& Profile();
    const AD::QuestData* Definition(int questIndex) const;
    void OfferNextQuest();
    void Refresh(AD::QuestState state, std::vector<AD::QuestData>& list);

    CProfileManager& m_owner;
    GameDatabase& m_database;
    std::vector<AD::QuestData> m_offered;
    std::vector<AD::QuestData> m_active;
    RandomSource m_random;
};
