#pragma once
// For the length of a test: the quest file of the current folder loaded afresh in place of the game
// data's quests, and the current profile given one progress entry for each of them (none offered yet).
// The quests and the whole profile are put back as they were when it goes.

#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "story/quests/QuestsData.h"

#include <vector>

namespace testsupport {

class SampleQuests {
public:
    SampleQuests()
        : m_quests(g_gameDatabase.quests)
        , m_profile(Profile())
    {
        g_gameDatabase.quests.clear();
        m_loaded = CQuestsData::Instance().LoadQuests();
        Profile().questEntries.clear();
        CQuestsData::Instance().AddProgressEntries(Profile());
    }
    ~SampleQuests()
    {
        Profile() = m_profile;
        g_gameDatabase.quests = m_quests;
    }
    SampleQuests(const SampleQuests&) = delete;
    SampleQuests& operator=(const SampleQuests&) = delete;

    // Whether the quest file was read.
    bool Loaded() const { return m_loaded; }

    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

private:
    std::vector<AD::QuestData> m_quests;
    PlayerProfile m_profile;
    bool m_loaded = false;
};

} // namespace testsupport
