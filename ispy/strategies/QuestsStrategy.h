#pragma once
// The player's active quests in the quest panel of a hidden-object scene (or of a minigame, where the
// panel only lists them). A quest asks for copies of one item; every found scene object whose item id
// is that item counts one copy: a particle trail flies from the object to its row, the row shows the
// new count or, when the quest is complete, greys out with a done mark, and a reward pop-up follows,
// 3.5 s apart from the one before. A won scene keeps the counts and grants the deferred rewards; a scene
// left unwon takes back what the visit added. Quests are off in seek-and-sprint mode.

#include "anims/story/QuestList.h"
#include "app/ParkRecords.h"
#include "app/profiles/ProfileRewards.h"
#include "core3/Action.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "ispy/board/BoardStrategyBase.h"

#include <cstdint>
#include <string>
#include <vector>

class CISpyGameObject;
namespace Anims {
class CQuestList;
class CQuestsList;
class CQuestItemAnim;
}
namespace Core {
class CContainer;
class CEmitter;
namespace UI {
    class CControlBase;
}
}

namespace ISpy {

// Ids that only the quests strategy and its partners share.
constexpr int BE_QuestItemFound = 25;
constexpr int BE_GemsChanged = 47;

// Whether the item id of the object's name is asked for by an active quest (as of the last Init).
bool IsActiveQuestItem(const std::string& objectName);

class CQuestsStrategy : public CBoardStrategyBase {
public:
    using RowHolder = Core::THolder<Anims::CQuestItemAnim>;
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;

    static constexpr float kFlightTime = 1.7f;
    static constexpr float kRowUpdateDelay = 1.275f;
    static constexpr float kPopupSpacing = 3.5f;
    static constexpr float kLongestPopupWait = 30.0f;

    explicit CQuestsStrategy(Core::THolder<Anims::CQuestList> panel);
    ~CQuestsStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    // Unless the scene was won, the visit's progress is taken back.
    void Shutdown() override;
    std::string GetName() override { return "QuestsStategy"; }
    // Fills the panel; false in seek-and-sprint mode or without active quests.
    bool Init() override;

    bool SetupQuestPanel();
    void ShowNoQuests(const std::wstring& toolTipKey);
    void OnRowMouseEnter(ControlHolder row);
    void OnRowToolTip(ControlHolder row, ControlHolder toolTip, std::wstring& text);
    void RefreshRows(ControlHolder list);
    void UpdateRow(const RowHolder& row);
    void UpdateRowOfItem(std::wstring itemId);
    RowHolder FindItemRow(const std::wstring& itemId);
    Core::Vector2 GetFlightTarget(const std::wstring& itemId);
    // Counts one found copy; true when this find completed its quest.
    bool CountQuestItem(const std::wstring& itemId);
    void ShowItemProgress(std::wstring itemId);
    void CrossQuest(std::wstring itemId);
    // mode 1: the scene was won; -1: it was left unwon.
    void FinishScene(int mode);
    // A completion pop-up counts its quest as completed.
    void CountCompletion();
    void SetListEnabled(bool enabled);
    void RemoveFoundObject(Core::THolder<CISpyGameObject> object);

    // The reward pop-up.
    void ShowRewardPopup(AD::QuestData quest);
    // immediate: the rewards granted at the pop-up; otherwise those only a won scene earns.
    void GrantRewards(const AD::QuestData& quest, bool immediate);
    void OnRewardPopupClosed();

    int GetRewardPopupsCount() const { return m_iRewardPopupsCount; }
    float GetTickLimit() const { return m_tickLimit; }
    const std::vector<std::wstring>& GetFoundItems() const { return m_foundItems; }
    Core::THolder<Anims::CQuestList> GetPanel() const { return m_panel; }

    // The clock of the pop-up spacing (calendar seconds); tests replace it.
    using Clock = int64_t (*)();
    static void SetClock(Clock clock);

private:
    Core::THolder<Anims::CQuestsList> List() const;
    Core::CActionWorker& BoardActions();

    Core::THolder<Anims::CQuestList> m_panel;
    int64_t m_lastCompletion = 0;
    int m_iRewardPopupsCount = 0;
    bool m_sceneWon = false;
    std::vector<std::wstring> m_foundItems;
    float m_tickLimit = 79.0f;
    int m_countedCompletions = 0; // completions this visit's pop-ups counted
    ProfileReward m_paidGems; // gems this visit's pop-ups paid, taken back with an unwon visit
};

// The reward line of the pop-up: the icon and text of the quest's first reward.
Core::THolder<Core::CContainer> BuildRewardLine(const AD::QuestData& quest);

} // namespace ISpy
