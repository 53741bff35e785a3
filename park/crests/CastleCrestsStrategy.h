#pragma once
// The park board strategy "CastleCrests" (game program only): once the castle's first upgrade has its
// first level, a crest hangs on the castle. It lights under the pointer; a click opens the crest chooser,
// and the crest chosen there replaces the one shown and is kept in the profile. Until the player has
// chosen, crest 1 hangs at half opacity.

#include "core3/Action.h"
#include "park/ParkObject.h"
#include "park/board/ParkBoardStrategyBase.h"

class CParkScreen;

class CCastleCrestsStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    explicit CCastleCrestsStrategy(Core::THolder<CParkScreen> screen);
    ~CCastleCrestsStrategy() override;

    void OnAllStarted() override;
    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void Update(const float& dt) override;
    std::string GetName() override { return "CastleCrests"; }
    bool Init() override { return true; }

    void OnCrestChosen(int crest);
    // "CastleCrest<n>" from the generated crests; empty when there is no such class.
    static Core::THolder<Core::CContainer> CreateCrest(int crest);

    bool IsShown() const { return m_shown; }
    Core::THolder<CParkObject> GetCrestObject() const { return m_object; }
    Core::THolder<Core::CContainer> GetCrest() const { return m_crest; }
    Core::THolder<Core::CContainer> GetGlow() const { return m_glow; }

private:
    static bool IsFirstCastleLevelApplied();
    void ShowCastleCrest();

    bool m_shown = false;
    Core::THolder<CParkScreen> m_screen;
    Core::THolder<CParkObject> m_object;
    Core::THolder<Core::CContainer> m_crest;
    Core::THolder<Core::CContainer> m_glow;
};
