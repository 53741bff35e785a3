#pragma once
// The card that describes one quest: title, giver, description, the item to collect with the progress so
// far, one row per reward (icon and short text) and, when the quest can still be taken, an accept button.
// The quest screen, the quest board and the hidden-object quest panel show it; the card only displays,
// accepting is the owner's click handler.

#include "anims/menus/Place.h"
#include "anims/story/AcceptQuestButton.h"
#include "anims/story/QuestListInfoAnim.h"
#include "anims/story/QuestRewardText.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/UI/ControlBase.h"

#include "app/ParkRecords.h"

class CQuestListInfo : public Anims::CQuestListInfoAnim {
public:
    using AcceptHandler
        = Core::IDelegate3<void, Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button>;

    static Core::THolder<CQuestListInfo> Create();
    CQuestListInfo();
    ~CQuestListInfo() override;

    // Fills the card once, before it is shown. With withAccept the button's click runs onAccept (may be
    // empty) and owner takes the button as a child control so that it gets the mouse; without it the
    // button is hidden and disabled and owner and onAccept are not used. longRewardText gives every
    // reward label the box and place of the long reward text.
    void SetQuest(AD::QuestData quest, bool withAccept, Core::THolder<AcceptHandler> onAccept,
        Core::THolder<Core::UI::CControlBase> owner, bool longRewardText);

    auto GetTitleLabel() { return GetQuestTitleText(); }
    auto GetQuestFromLabel() { return GetQuestFromText(); }
    auto GetDescriptionLabel() { return GetQuestDescriptionText(); }
    auto GetRequiredItemLabel() { return GetRequiredItemText(); }
    auto GetAcceptButton() { return GetAcceptBtn(); }
    // The text of the last reward row, empty before SetQuest or without rewards.
    Core::THolder<Anims::CQuestRewardText> GetLastRewardText() const { return m_rewardText; }

    // The text of a Scene reward: the scenes' names joined by ", "; a "newpath" part stands for a new
    // path and replaces everything before it.
    static std::wstring SceneListText(const std::wstring& scenes);

private:
    Core::THolder<Anims::CQuestRewardText> m_rewardText;
};
