#pragma once
// The quests as the hidden-object game sees them: the quest definitions of the game data and the
// current player's quest entries (collected count, quest index, state, required count).
//
// Minimal stand-in, to be completed with the story's quest data: only the look-ups and the completion
// that the hidden-object quests need; nothing offers, accepts or pays quests here.

#include "app/ParkRecords.h"

#include <string>
#include <vector>

class CQuestsData {
public:
    static constexpr int kAvailable = 1;
    static constexpr int kActive = 2;
    static constexpr int kDone = 3;

    // One reward of a quest's reward text ("Gold:100;Item:lamp", entries "kind:value").
    struct Reward {
        int kind = 0; // 1 Gold, 2 Item, 3 Upgrade, 4 Diamonds, 5 Rubies, 6 Emeralds, 7 Pearls, 8 Sapphires,
                      // 9 Scene, 10 Areas, 11 PuzToken
        int amount = 0;
        std::wstring value;
    };

    static CQuestsData& Instance();

    // The item id of every active quest of the current player, in the order of the player's entries.
    std::vector<std::wstring> GetActiveQuestItemIds();
    // The first active quest whose item id equals itemId ignoring case; one with an empty title when none.
    AD::QuestData FindActiveQuestByItem(const std::wstring& itemId);
    // The first quest of the current player whose rewards include the upgrade of that name (an "Upgrade"
    // reward); one with an empty title when none.
    AD::QuestData FindQuestRewardingUpgrade(const std::wstring& upgradeName);
    // Whether an active quest asks for that item.
    bool IsActiveQuestItem(const std::wstring& itemId);
    // "{0} ({1}/{2})": the required item's text, the collected and the required count.
    std::wstring GetQuestProgressText(const AD::QuestData& quest);
    // The rewards of the quest's reward text, in order; pieces of unknown kinds are skipped.
    static std::vector<Reward> GetRewards(const AD::QuestData& quest);
    // Every entry of the current player with that quest index becomes done.
    void CompleteQuest(int questIndex);

private:
    std::vector<AD::QuestData> ActiveQuests();
};
