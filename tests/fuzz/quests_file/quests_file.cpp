// The quest file "Data/quests.xml": the input is written as that file and read into a quest data object of
// its own, as the profile manager does at start-up; a new player then gets the quests offered, accepted
// and completed. Besides not crashing, the definitions must be numbered in file order and every player
// must hold one entry per quest, in a known state.

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/StringUtils.h"
#include "story/quests/QuestsData.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <set>
#include <string_view>

namespace {

int g_draw = 0;
int NextDraw() { return g_draw = (g_draw + 7919) % 32768; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();

    Fuzz::ScratchFolder folder;
    folder.Write("Data/quests.xml", std::string_view(reinterpret_cast<const char*>(data), data ? size : 0));
    GameDatabase database;
    ProfileCollection collection;
    CProfileManager manager(collection, database);
    manager.SetSaveFolder(Utf8ToWString(folder.Path()));
    CQuestsData quests(manager, database);
    quests.SetRandomSource(&NextDraw);
    quests.LoadQuests();
    const std::vector<AD::QuestData>& all = quests.GetAllQuests();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].index != int(i))
            std::abort();

    manager.CreateProfile(L"Fuzz", false);
    PlayerProfile& player = collection.profiles.at(L"Fuzz");
    collection.currentPlayerName = L"Fuzz";
    for (int round = 0; round < 8; ++round) {
        player.statistics.values[20] = round;
        quests.TryOfferNewQuest();
        quests.AcceptQuest(0);
        for (const AD::QuestData& quest : quests.RefreshActiveQuests()) {
            quests.GetQuestProgressText(quest);
            try {
                quests.FindQuestByUpgrade(Core::WideToUtf8(CQuestsData::GetUpgradeReward(quest)));
            } catch (const std::exception&) {
            }
            if (round % 2)
                quests.SetQuestCompleted(quest.index);
        }
    }
    for (const AD::QuestData& quest : all) {
        CQuestsData::GetRewards(quest);
        quests.AcceptQuestByKey(quest.QuestID);
        quests.IsQuestCompletedByKey(quest.QuestID);
    }
    std::set<int> seen;
    for (const QuestEntry& entry : player.questEntries)
        if (!seen.insert(entry.questNumber).second || entry.state < 0 || entry.state > 3)
            std::abort();
    if (seen.size() != all.size())
        std::abort();
    return 0;
}
