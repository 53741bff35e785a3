#pragma once
// Rune Matching (minigame type 17): a ring of eight places and four feeder places with random runes. The
// player carries runes from the feeders into the ring and swaps runes on it; neighbouring runes must
// share the colour or the sign where they touch, limits ask for one of the two only, and up to five
// objectives ask for more. A full, good ring with every objective met wins; a full ring that no order of
// its runes could make good loses. Board and rules: RuneMatchingCore.cpp; objectives and the search for a
// good order: RuneMatchingObjectives.cpp; the player's moves: RuneMatchingPlay.cpp.

#include "anims/minigames/rune_matching/RuneBack.h"
#include "anims/minigames/rune_matching/RuneHalo.h"
#include "app/MinigameLevels.h"
#include "core3/MathTypes.h"
#include "core3/UI/ControlBase.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/rune_matching/RuneMatchingPieces.h"

#include <bitset>
#include <vector>


class CRuneMatchingCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 17;
    static constexpr int kRingPlaces = 8;
    static constexpr int kFeederPlaces = 4;
    static constexpr int kMaxObjectives = 5;

    // The core for the level, or empty (logged) when the level table has no usable record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CRuneMatchingCore(int level, Core::THolder<Core::CContainer> container);
    ~CRuneMatchingCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    void Solve() override { }
    int GetType() override { return kType; }
    virtual void RuneReservedHook() { }

    const AD::RuneMatchingLevelData& GetRuneLevel() const;
    void BuildSlots();
    void FillBoard();
    Core::THolder<CRuneMatchingPipe> CreateRandomRune();
    void RefillFeeder(int k);
    void DropHeldRune();
    void RemoveFeeders();
    void ClearJustPicked() { mJustPicked = false; }
    void OnDealNewRunes(Core::THolder<Core::UI::CControlBase> button, const Core::Vector2& position, sf::Mouse::Button mouse);
    static bool RunesMatch(const Core::THolder<CRuneMatchingPipe>& left, const Core::THolder<CRuneMatchingPipe>& right);
    bool CheckLimit(int leftPlace, int rightPlace, int kind) const;
    void CheckPlacedRune(int index);
    void UpdateRingState();
    Core::THolder<Anims::CRuneHalo> FindRingHalo(const Core::THolder<CRuneMatchingPipe>& rune) const;
    void RestoreRuneLook(const Core::THolder<CRuneMatchingPipe>& rune);
    void BlinkPart(const Core::THolder<Core::CContainer>& part, const Core::THolder<CRuneMatchingPipe>& rune);
    void BlinkMarkerGlow(const Core::THolder<Core::CContainer>& marker);
    void BuildObjectivesPanel();
    void EvaluateObjectives();
    bool IsRingDeadEnd();
    // True when no order of the eight runes (r0 staying first) makes a good ring.
    bool SearchArrangement(const std::vector<Core::THolder<CRuneMatchingPipe>>& runes);

    // ---- read by tests ----
    const std::vector<Core::THolder<CRuneMatchingSlot>>& GetRingSlots() const { return mRingSlots; }
    const std::vector<Core::THolder<CRuneMatchingSlot>>& GetFeederSlots() const { return mFeederSlots; }
    Core::THolder<CRuneMatchingPipe> GetHeldRune() const { return mHeldRune; }
    Core::THolder<Anims::CRuneBack> GetBoard() const { return mBoard; }
    const std::vector<Core::THolder<Core::CContainer>>& GetLimitMarkers() const { return mLimitMarkers; }
    const std::bitset<kMaxObjectives>& GetObjectiveMet() const { return mObjectiveMet; }
    bool AreAllObjectivesMet() const { return mAllObjectivesMet; }
    int GetOpenFeeders() const { return mOpenFeeders; }
    bool IsNoDealUsed() const { return mNoDealUsed; }
    // Where ring place i lies in the container.
    Core::Vector2 RingPlacePosition(int i) const;

private:
    void ClearInputBlock() { m_inputBlocked = false; }
    void TurnHeldRuneTowards(float target);
    // The limit entries that count: every value 0 or more, places 0 to 7.
    bool IsLimitUsed(const AD::IntTripleData& limit) const;
    Core::THolder<Core::CComponent> LimitGlow(std::size_t i) const;
    std::vector<Core::THolder<Core::CComponent>> BlockedSprites() const;
    Core::Vector2 Mouse() const;
    int HostDepth() const;
    void AddToHost(const Core::THolder<Core::CComponent>& component, int depth);
    void TakeOutOfHost(const Core::THolder<Core::CComponent>& component);

    std::vector<Core::THolder<CRuneMatchingSlot>> mFeederSlots;
    std::vector<Core::THolder<CRuneMatchingSlot>> mRingSlots;
    std::vector<Core::THolder<CRuneMatchingPipe>> mDiscardedRunes;
    Core::THolder<CRuneMatchingPipe> mHeldRune;
    int mHeldSource = 0;
    Core::Vector2 mLastMouse;
    int mBaseDepth = 300;
    float mTargetAngle = 0.0f;
    int mRingRadius = 256;
    std::vector<float> mPlaceAngles;
    Core::THolder<Anims::CRuneBack> mBoard;
    bool mPressed = false;
    std::bitset<kMaxObjectives> mObjectiveMet;
    int mOpenFeeders = 0;
    int mSnapRing = -1;
    int mSnapFeeder = -1;
    Core::THolder<Anims::CRuneHalo> mSelectionHalo;
    std::vector<Core::THolder<Anims::CRuneHalo>> mMismatchHalos;
    std::vector<Core::THolder<Core::CContainer>> mLimitMarkers;
    Core::THolder<CFindingCard> mSearchNode;
    int mColourGoalCount = 0;
    int mSignGoalCount = 0;
    int mColourGoal = 0;
    int mSignGoal = 0;
    bool mNoDealUsed = true;
    bool mButtonHeldSincePick = true;
    bool mJustPicked = false;
    bool mAllObjectivesMet = false;
    // Set while the ring, completed from the feeders, waits for them to go.
    bool mFeedersClosing = false;
    // Set while the ring is being judged good: an objective of type 11 counts the win being decided.
    bool mJudgingGoodRing = false;
};
