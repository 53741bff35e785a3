#pragma once
// The hidden trophy button: a small button put into the map object "place_TrophyButton" until the player
// finds it. Hovering plays its clips; a click counts the trophy statistic 43 once, marks the profile
// (flag 3) and takes the button off the map for good. While the map's overview shows, it does not react.

#include "core3/Action.h"
#include "park/ParkObject.h"
#include "park/board/ParkBoardStrategyBase.h"

namespace Anims {
class CSecretTrophyButton;
}

class CSecretTrophyButtonStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    CSecretTrophyButtonStrategy();
    ~CSecretTrophyButtonStrategy() override;

    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    std::string GetName() override { return "SecretTrophyButton"; }
    bool Init() override;

    void OnButtonClicked(Core::THolder<CParkObject> place);
    Core::THolder<Anims::CSecretTrophyButton> GetButton() const;

private:
    Core::THolder<Anims::CSecretTrophyButton> m_button;
    bool m_blocked = false;
};
