#pragma once
// Bases of the generated Train Tracks board back and its quota panel. Each program builds its own panel
// (the game names the quota caption by its text key, the screensaver spells it out) and so its own back;
// the minigame, which both programs share, creates the back by name (`Anims::TrainTracksBacks`) and
// works through these bases.

#include "core3/Container.h"

namespace Core {
class CLabel;
}
namespace Anims {
class CAcceptQuestButton;
}

class CTrainTracksPanelAnim : public Core::CContainer {
public:
    CTrainTracksPanelAnim() = default;
    ~CTrainTracksPanelAnim() override;

    virtual Core::THolder<Core::CLabel> GetGemsLabel() = 0;
    virtual Core::THolder<Core::CLabel> GetGoldLabel() = 0;
    virtual Core::THolder<Core::CLabel> GetGems() = 0;
    virtual Core::THolder<Core::CLabel> GetGold() = 0;
    virtual Core::THolder<Core::CLabel> GetQuotaText() = 0;
};

class CTrainTracksBackAnim : public Core::CContainer {
public:
    CTrainTracksBackAnim() = default;
    ~CTrainTracksBackAnim() override;

    virtual Core::THolder<Anims::CAcceptQuestButton> GetGoBtn() = 0;
    virtual Core::THolder<CTrainTracksPanelAnim> GetPanel() = 0;
};
