#pragma once
// The upgrade sign beside an attraction on the park map: it lights up under the pointer, carries a padlock
// while its upgrade is locked and, when a quest unlocks the upgrade, shows a pop-up naming that quest after
// the pointer has rested on it for half a second; a click while that pop-up shows raises the clicked
// event. It is not a control: the upgrade strategy forwards the map's pointer events of its map object to
// it, and the upgrade control that owns the sign updates it every frame.

#include "anims/park/LockedUpgradePopUp.h"
#include "anims/park/UpgradeSignButton.h"
#include "app/ParkRecords.h"
#include "core3/Action.h"
#include "core3/Event.h"

class CParkUpgradeSignButton : public Anims::CUpgradeSignButton, public Core::CActionWorker {
public:
    using Holder = Core::THolder<CParkUpgradeSignButton>;

    static Holder New();
    CParkUpgradeSignButton();
    ~CParkUpgradeSignButton() override;

    void SetQuest(AD::QuestData quest) { m_quest = std::move(quest); }
    const AD::QuestData& GetQuest() const { return m_quest; }
    Core::CEvent1<Holder>& GetClickedEvent() { return m_clicked; }

    void OnMouseEnter();
    void OnMouseLeave();
    void OnClick();
    void Update(const float& dt);

    Core::THolder<Anims::CLockedUpgradePopUp> GetLockedPopup() const;

private:
    Core::CEvent1<Holder> m_clicked;
    float m_hoverTime = -1.0f;
    Core::THolder<Anims::CLockedUpgradePopUp> m_popup;
    AD::QuestData m_quest;
};
