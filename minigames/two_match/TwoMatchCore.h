#pragma once
// Two Match (minigame type 4): a board of 5 columns by 7 lines of cards of three kinds, and two target
// cards naming two kinds. The player joins two touching cards (side by side or one above the other)
// that show the two target kinds, by clicking one and then the other or by dragging from one onto the
// other. The pair scores and leaves two holes; a line left without cards is cleared, the lines above
// fall and a new line comes in from the top; new targets are drawn after every pair. The level is won
// when the score reaches the goal, and lost as soon as no two touching cards show the target kinds.
// The score and the goal show on split-flap counters; cogwheels turn when lines clear and lamps light
// up one after the other all the time.

#include "anims/minigames/two_match/TwoMatchWallpaperAnim.h"
#include "core3/UI/ControlBase.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/two_match/BlinkStrategy.h"
#include "minigames/two_match/FlipCard.h"
#include "minigames/two_match/TwoMatchSlot.h"

#include <array>
#include <string>
#include <vector>

class CTwoMatchCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 4;
    static constexpr int kColumns = 5;
    static constexpr int kLines = 7;
    static constexpr float kCellStep = CTwoMatchSlot::kCellStep;
    // The profile's named number that keeps the best score of a won level.
    static constexpr const char* kBestScoreName = "TwoMatchBestScore";
    // Deals the kind (0 to 2) of each new card, in the order the cards are made.
    using Dealer = int (*)();

    // The core for the level, or empty (logged) when the level table has no usable entry for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CTwoMatchCore(int level, Core::THolder<Core::CContainer> container);
    ~CTwoMatchCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2, sf::Mouse::Button) override { }
    int GetType() override { return kType; }

    // ---- read by tests and the screen ----
    Core::THolder<CTwoMatchSlot> GetSlot(int column, int line) const;
    Core::THolder<CTwoMatchSlot> GetTarget(int index) const { return m_targets[static_cast<std::size_t>(index & 1)]; }
    Core::THolder<CTwoMatchSlot> GetFirstSelection() const { return m_firstSelection; }
    int GetScore() const { return m_score; }
    int GetGoal() const { return m_goal; }
    const std::vector<int>& GetKindDeck() const { return m_kindDeck; }
    const std::vector<Core::THolder<CFlipCard>>& GetScoreCards() const { return m_scoreCards; }
    const std::vector<Core::THolder<CFlipCard>>& GetGoalCards() const { return m_goalCards; }
    Core::THolder<CBlinkStrategyBase> GetLampChase() const { return m_lampChase; }
    Core::THolder<Anims::CTwoMatchWallpaperAnim> GetScene() const { return m_scene; }
    Core::Vector2 GetBoardOrigin() const { return m_boardOrigin; }
    // Whether two touching cards show the two target kinds.
    bool HasPairOnBoard() const;
    // The best score of a won level in the current profile (0 when none).
    static int BestScore();
    // New cards take their kinds from the dealer; none (the default) draws them from the standard
    // random generator.
    static void SetDealer(Dealer dealer) { s_dealer = dealer; }

private:
    void FillLines(int lines);
    Core::THolder<CTwoMatchSlot> HitSlot(const Core::Vector2& point) const;
    bool IsValidPair(const Core::THolder<CTwoMatchSlot>& candidate) const;
    void SelectSlot(const Core::THolder<CTwoMatchSlot>& slot);
    void DeselectSlot(const Core::THolder<CTwoMatchSlot>& slot);
    // The pair is found: input blocked, the cards pulse, then ResolveMatch.
    void StartMatch(const Core::THolder<CTwoMatchSlot>& second, bool dragged);
    void ResolveMatch();
    void ClearFullLines();
    void DropLine(int line);
    void LetCardsFall(int lastLine, int count);
    void TurnCogwheels(int factor);
    void ShowScore(bool immediate);
    void ShowGoal();
    void ChangeTargets();
    void ReplaceTargets();
    void CheckProgress();
    void BeginWin();
    void RecordBestScore();
    void CompleteWin();
    void LoseLevel() { RaiseLost(); }
    Core::THolder<CTwoMatchSlot> MakeTarget(int frame);
    Core::THolder<CTwoMatchSlot>& At(int column, int line) { return m_grid[static_cast<std::size_t>(7 * column + line)]; }

    Core::Vector2 m_boardOrigin;
    Core::THolder<Anims::CTwoMatchWallpaperAnim> m_scene;
    int m_score = 0;
    int m_goal = 0;
    Core::THolder<CTwoMatchSlot> m_firstSelection;
    Core::THolder<CTwoMatchSlot> m_secondSelection;
    std::array<Core::THolder<CTwoMatchSlot>, 2> m_targets;
    std::array<Core::THolder<CTwoMatchSlot>, kColumns * kLines> m_grid;
    std::vector<int> m_kindDeck;
    bool m_buttonWasDown = false;
    std::vector<Core::THolder<CFlipCard>> m_scoreCards;
    std::vector<Core::THolder<CFlipCard>> m_goalCards;
    std::vector<Core::THolder<Core::CContainer>> m_targetFrames;
    std::vector<Core::THolder<Core::CComponent>> m_lamps;
    Core::THolder<CBlinkStrategyBase> m_lampChase;
    std::vector<float> m_cogwheelSteps;
    Core::THolder<Core::UI::CControlBase> m_finishButton;
    inline static Dealer s_dealer = nullptr;
};
