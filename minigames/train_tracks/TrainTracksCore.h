#pragma once
// Train Tracks (minigame type 2): a locomotive pulls a cart over a board of track pieces. Once the
// player presses the start button the train runs by itself, one cell after another and faster and
// faster; the player keeps it on the rails by clicking pieces, each click turning one a quarter turn
// clockwise (not the pieces under the locomotive and the cart). The track ahead of the locomotive is
// lit. Now and then a stone appears on a free track piece; the train loads it when it passes (about
// half are gold, the others gems of the kind the level rewards). Both quotas, gems and gold, win the
// level; a track that ends in front of the locomotive crashes the train and loses it.
//
// A level is refused at load when it does not fit its board (cell count, piece kinds, rotations,
// vehicles off the board or off the track) or cannot be played without a crash: some turning of the
// free pieces must close the track ahead of the locomotive into a loop through its cell, with the cart
// right behind it.

#include "anims/minigames/train_tracks/Cart.h"
#include "anims/minigames/train_tracks/Train.h"
#include "anims/minigames/train_tracks/TrainCrash.h"
#include "anims/minigames/train_tracks/TrainLight.h"
#include "anims/registry/TrainTracksBoard.h"
#include "core3/ShaSpline.h"
#include "core3/UI/ControlBase.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/train_tracks/TrainTracksSlot.h"

#include <memory>
#include <string>
#include <vector>

class CTrainTracksCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 2;
    static constexpr int kBaseDepth = 200;
    static constexpr int kCellSize = 96;
    // Container position of cell (0, 0).
    static constexpr float kBoardLeft = -438.0f;
    static constexpr float kBoardTop = -450.0f;
    static constexpr float kMaxStones = 7.0f;
    static constexpr float kFirstStepTime = 4.1f;
    static constexpr float kGoPulseInterval = 4.0f;
    static constexpr float kIdleLimit = 10.0f;
    static constexpr int kSpeedSteps = 15;
    // The states the load-time check may visit before it gives up on a level.
    static constexpr long kCheckBudget = 2000000;

    using Column = std::vector<Core::THolder<CTrainTracksSlot>>;
    // A cell (column, row) or a direction (dx, dy), y downwards.
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
        Cell operator+(const Cell& o) const { return { x + o.x, y + o.y }; }
    };

    // The core for the level, or empty (logged) when the level table has no playable level for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);
    // Why the level cannot be played; empty when it can.
    static std::string CheckLevel(const AD::TrainTracksLevelData& level);
    // Where a vehicle leaves the to piece when it moves from the from piece by the step: (0, 0) when the
    // from piece has no track on that side, the to piece none on the side it is entered by, or the
    // entered track has no other end. entryTrack gets the entered track's number when not null.
    static Cell ExitThrough(const TrainTrackIds& from, const TrainTrackIds& to, Cell step, int* entryTrack = nullptr);

    CTrainTracksCore(int level, Core::THolder<Core::CContainer> container);
    ~CTrainTracksCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    int GetType() override { return kType; }

    // Track following and movement.
    // The exit direction from the to cell when coming from the from cell (lights the entered track);
    // (0, 0) outside the board, for cells that do not touch, or where the track does not go on.
    Cell GetExitDirection(Cell from, Cell to);
    // Lights the track ahead of the locomotive; the cells it goes on beyond it (on a loop through the
    // locomotive's cell, the loop's cells less one).
    int TracePath();
    // Moves the vehicle into the target cell along the track in a step of stepTime; false (nothing
    // changes) when the track does not lead there.
    bool MoveAlong(const Core::THolder<Core::CContainer>& vehicle, Cell& cell, Cell target, Cell& direction,
        int& heading, ShaSpline& spline);

    // ---- read by tests ----
    Core::THolder<CTrainTracksSlot> GetSlot(int column, int row) const;
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    Core::Vector2 CellPosition(Cell cell) const;
    Cell GetLocoCell() const { return m_locoCell; }
    Cell GetLocoDir() const { return m_locoDir; }
    Cell GetCartCell() const { return m_cartCell; }
    int GetLocoHeading() const { return m_locoHeading; }
    Core::THolder<Anims::CTrain> GetLocomotive() const { return m_locomotive; }
    Core::THolder<Anims::CCart> GetCart() const { return m_cart; }
    Core::THolder<Anims::CTrainCrash> GetCrash() const { return m_crash; }
    Core::THolder<Anims::CTrainLight> GetHoverLight() const { return m_hoverLight; }
    Core::THolder<CTrainTracksBackAnim> GetBackground() const { return m_background; }
    Core::THolder<Core::UI::CControlBase> GetStartButton() const { return m_startButton; }
    bool IsRunning() const { return m_goPulseTimer < 0.0f; }
    int GetGemQuota() const { return m_gemQuota; }
    int GetGoldQuota() const { return m_goldQuota; }
    int GetGemsCollected() const { return m_gemsCollected; }
    int GetGoldCollected() const { return m_goldCollected; }
    int GetBonusKind() const { return m_bonusKind; }
    float GetStepTime() const { return m_stepTime; }
    float GetIdleTime() const { return m_idleTime; }
    int CountStones() const;

private:
    const AD::TrainTracksLevelData* Level() const;
    void BuildBoard();
    void PlaceRandomStone();
    void RotateAt(const Core::Vector2& world);
    void PulseGoButton();
    void OnGoClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button);
    void StartRun();
    void StopRunSound();
    void TrainStep();
    void Crash();
    void BlinkTrain();
    void ShowSpeedUp();
    void LoadStone(Cell cell);
    void OnStoneLoaded(Core::THolder<Core::CComponent> stone);
    void CheckQuota();
    void Win();
    void Lose();
    void UpdateQuotaLabels(int gems, int gold);
    void ClearBoard();
    Core::THolder<CTrainTracksPipe> PipeAt(Cell cell) const;
    bool Inside(Cell cell) const;

    std::vector<Column> m_grid;
    int m_columns = 0;
    int m_rows = 0;
    Cell m_locoCell;
    Cell m_locoDir;
    Cell m_cartCell;
    Cell m_cartDir;
    int m_locoHeading = 0;
    int m_cartHeading = 0;
    Core::THolder<Anims::CTrain> m_locomotive;
    Core::THolder<Anims::CCart> m_cart;
    Core::THolder<Anims::CTrainCrash> m_crash;
    Core::THolder<Anims::CTrainLight> m_hoverLight;
    Core::THolder<CTrainTracksBackAnim> m_background; // the program's own back (TrainTracksBacks)
    Core::THolder<Core::UI::CControlBase> m_startButton;
    std::unique_ptr<ShaSpline> m_locoSpline;
    std::unique_ptr<ShaSpline> m_cartSpline;
    int m_gemQuota = 0;
    int m_goldQuota = 0;
    int m_gemsCollected = 0;
    int m_goldCollected = 0;
    int m_cartLoad = 0;
    int m_bonusKind = 5;
    float m_stepTime = kFirstStepTime;
    float m_targetStepTime = 2.0f;
    float m_stepTimeDecrement = 0.7f;
    std::vector<float> m_speedTable;
    int m_speedIndex = 0;
    float m_speedUpTimer = -1.0f;
    float m_speedUpInterval = 20.0f;
    float m_stoneTimer = 0.0f;
    int m_stoneInterval = 10;
    float m_maxStones = kMaxStones;
    float m_idleTime = 0.0f;
    float m_goPulseTimer = 0.0f;
    bool m_crashed = false;
    bool m_winQueued = false;
};
