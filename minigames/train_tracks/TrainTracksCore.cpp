/*
 * Runs a board of track pieces that the player turns while a locomotive and its cart drive over
 * them cell by cell and pick up stones. StartLevel builds the board and the vehicles, which stand
 * still until the start button is clicked; from then on TrainStep adds itself again after each
 * wait, until a crash, a failed move or the end of the level. Between steps Update drops new
 * stones, and clicks reach RotateAt, which turns a piece and traces the path again. Picked up
 * stones count towards a gem and a gold quota, and meeting both queues the win. m_state at 0 means
 * the level is still open, and a negative m_goPulseTimer means the train has been started.
 */
#include "minigames/train_tracks/TrainTracksCore.h"

#include "anims/images/ImageHandles.h"
#include "anims/menus/GemGainAnim.h"
#include "anims/minigames/train_tracks/GoldGainAnim.h"
#include "anims/minigames/train_tracks/TrainSpeedUpAnim.h"
#include "anims/minigames/train_tracks/folders/TrainTracksBacks.h"
#include "anims/story/AcceptQuestButton.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

// Added to a point measured from the middle of the design area to get a world point, as HitTest
// and GlobalToLocal take it here: (0, 0) becomes (840, 525).
const Core::Vector2 kDesignCentre(840.0f, 525.0f);
constexpr float kPulseTime = 0.25f;
constexpr float kGoFadeTime = 0.2f;
constexpr float kGoButtonOffset = 65.0f;
constexpr float kSpeedUpAbove = 30.0f;
constexpr int kSpeedUpDepth = 500;
constexpr int kGainDepthAbove = 50;
constexpr float kStoneFlightTime = 1.0f;
constexpr float kStoneScale = 0.4f;
constexpr float kWinDelay = 1.0f;
constexpr int kInitialStones = 4;
// StartRun and StopRunSound have to name the same sound, or the running noise would outlast the
// run.
constexpr const char* kRunSound = "Puzz_train_ongo";

using ClickDelegate = Core::CMethodDelegate3<CTrainTracksCore, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

// Makes a method a link of an action chain. The delegate gets the bare core pointer, so pending
// chains must be cleared before the core goes, as the destructor does.
Core::THolder<Core::CActionBase> Call(CTrainTracksCore* core, void (CTrainTracksCore::*method)())
{
    return Core::Execute(Core::CMethodDelegate0<CTrainTracksCore, void>::Create(core, method));
}

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CComponent>& target, float from, float to, float time)
{
    return Core::CFlyAction::CreateFade(target, time, Core::DoLineStrategy<float>::Create(from, to), false);
}

// The vehicle's rotation and heading code for its start direction.
void StartHeading(CTrainTracksCore::Cell dir, float& rotation, int& heading)
{
    // The heading counts eighths of a turn from dir.y -1: dir.x 1 gives 2 with pi / 2, dir.y 1
    // gives 4 with pi, and dir.x -1 gives 6, with the rotation written as -pi / 2 instead of 3 pi
    // / 2. The y part is tested first, and whatever matches none of the tests is taken as dir.x
    // -1.
    constexpr float kPi = 3.14159265358979f;
    if (dir.y == -1) {
        rotation = 0.0f;
        heading = 0;
    } else if (dir.y == 1) {
        rotation = kPi;
        heading = 4;
    } else if (dir.x == 1) {
        rotation = kPi / 2;
        heading = 2;
    } else {
        rotation = -kPi / 2;
        heading = 6;
    }
}

} // namespace

// The pointer leads into the database table itself, so the record is shared and not the core's
// own. Null stands for a level outside the table.
const AD::TrainTracksLevelData* CTrainTracksCore::Level() const
{
    const std::vector<AD::TrainTracksLevelData>& table = g_gameDatabase.minigameLevels.trainTracks;
    if (m_level < 0 || static_cast<std::size_t>(m_level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(m_level)];
}

Core::THolder<CMiniGameCoreBase> CTrainTracksCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const std::vector<AD::TrainTracksLevelData>& table = g_gameDatabase.minigameLevels.trainTracks;
    // The range test has to come before CheckLevel, which is handed the indexed record. A refused
    // level gives an empty holder, so callers must test the result.
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) {
        Core::Log("TrainTracks:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    const std::string fault = CheckLevel(table[static_cast<std::size_t>(level)]);
    if (!fault.empty()) {
        Core::Log("TrainTracks:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CTrainTracksCore(level, std::move(container)));
}

CTrainTracksCore::CTrainTracksCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
}

CTrainTracksCore::~CTrainTracksCore()
{
    // The sound is stopped and the actions are cleared first, so that no queued TrainStep, Win or
    // Lose can run on a board that is being taken apart.
    StopRunSound();
    ClearActions();
    ClearBoard();
    if (m_container)
        m_container->RemoveAllChildren();
    // The back's sheet is unloaded here and not in ClearBoard, because Reset calls ClearBoard too
    // and goes straight on to build the level again.
    if (const Core::THolder<Core::CTextureResource> back = Anims::Images::Img_Minigames_TrainTracks_TrainTracksBack_png())
        if (const Core::THolder<Core::CSheet> sheet = back->GetSheet())
            sheet->Unload();
}

void CTrainTracksCore::ClearBoard()
{
    // Before the start click the handler is still attached, and the button must not keep a
    // delegate to a core that drops it. The delegate is built anew from the same object and
    // method, so removal goes by what it points to and not by a stored copy.
    if (m_startButton)
        m_startButton->GetClickEvent().Remove(ClickDelegate::Create(this, &CTrainTracksCore::OnGoClicked));
    m_grid.clear();
    m_locomotive = {};
    m_cart = {};
    m_crash = {};
    m_hoverLight = {};
    m_background = {};
    m_startButton = {};
    m_locoSpline.reset();
    m_cartSpline.reset();
}

Core::THolder<CTrainTracksSlot> CTrainTracksCore::GetSlot(int column, int row) const
{
    if (column < 0 || column >= static_cast<int>(m_grid.size()))
        return {};
    // The grid is indexed by column first, then by row, although the level lists its cells row by
    // row.
    const Column& cells = m_grid[static_cast<std::size_t>(column)];
    if (row < 0 || row >= static_cast<int>(cells.size()))
        return {};
    return cells[static_cast<std::size_t>(row)];
}

Core::Vector2 CTrainTracksCore::CellPosition(Cell cell) const
{
    return Core::Vector2(static_cast<float>(kCellSize * cell.x) + kBoardLeft, static_cast<float>(kCellSize * cell.y) + kBoardTop);
}

// Gives an empty holder for a cell off the board as well as for one without a piece, so callers
// can ask about any cell without testing the range.
Core::THolder<CTrainTracksPipe> CTrainTracksCore::PipeAt(Cell cell) const
{
    const Core::THolder<CTrainTracksSlot> slot = GetSlot(cell.x, cell.y);
    return slot ? slot->GetPipe() : Core::THolder<CTrainTracksPipe>();
}

// The sizes are 0 from the start of StartLevel until BuildBoard sets them, and during that time no
// cell counts as inside.
bool CTrainTracksCore::Inside(Cell cell) const { return cell.x >= 0 && cell.x < m_columns && cell.y >= 0 && cell.y < m_rows; }

int CTrainTracksCore::CountStones() const
{
    // Counted afresh from the slots on each call, so that placing and taking stones have no second
    // counter to keep right.
    int count = 0;
    for (const Column& column : m_grid)
        for (const Core::THolder<CTrainTracksSlot>& slot : column)
            if (slot && slot->HasStone())
                ++count;
    return count;
}

void CTrainTracksCore::StartLevel()
{
    // Without a record or a container nothing is set up, and the base StartLevel is not reached
    // either.
    const AD::TrainTracksLevelData* record = Level();
    if (!record || !m_container)
        return;
    m_inputBlocked = false;
    m_idleTime = 0.0f;
    m_stoneInterval = 10;
    // Zero or more means the train waits for the start button: Update stops early and clicks do
    // not turn pieces. OnGoClicked sets it to -1.
    m_goPulseTimer = 0.0f;
    m_maxStones = kMaxStones;
    // Seconds per step for each speed level, slowest first. m_speedIndex walks through it, so it
    // must hold kSpeedSteps entries.
    m_speedTable = { 2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f, 0.7f, 0.6f, 0.55f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f };
    m_stepTime = kFirstStepTime;
    m_speedIndex = 0;
    m_targetStepTime = m_speedTable[0];
    // Seconds between speed-ups, shorter on later levels: level 5 gives 15. It stays well under
    // 50, which TrainStep relies on to tell this phase from the last one.
    m_speedUpInterval = 20.0f - static_cast<float>(m_level);
    // Negative keeps the timer stopped; StartRun sets it to 0, so waiting at the start button does
    // not count towards the first speed-up.
    m_speedUpTimer = -1.0f;
    // A large decrement for the run-in: step by step the time drops from kFirstStepTime to the
    // first table entry. The first speed-up replaces it with 0.05.
    m_stepTimeDecrement = 0.7f;
    m_stoneTimer = 0.0f;
    m_columns = m_rows = 0;
    m_locoCell = m_locoDir = m_cartCell = m_cartDir = {};
    m_cartLoad = 0;
    m_crashed = false;
    m_winQueued = false;
    m_locoSpline = std::make_unique<ShaSpline>();
    m_cartSpline = std::make_unique<ShaSpline>();

    // The item amounts of the reward are earned in play, one per gem stone, in the first kind the
    // level rewards.
    m_levelRecord = record->common;
    // The earned amounts go into the core's copy of the record, so a restart begins again from the
    // table's numbers.
    int32_t* const items[] = { &m_levelRecord.value1, &m_levelRecord.value2, &m_levelRecord.value3,
        &m_levelRecord.value4, &m_levelRecord.value5 };
    // Counted from 1, with the fifth kind as the fallback when none of the first four has an
    // amount. Amounts of 0, 0, 6 give kind 3, whose 6 is then set to 0 and grows by one per gem in
    // LoadStone.
    m_bonusKind = 5;
    for (int i = 0; i < 4; ++i) {
        if (*items[i] >= 1) {
            m_bonusKind = i + 1;
            break;
        }
    }
    *items[m_bonusKind - 1] = 0;

    m_hoverLight = Anims::CTrainLight::New();
    // Depths are offsets from kBaseDepth: back -1, cell pictures 2, track pieces 7, this light and
    // both vehicles 8, the crash 20 and the gain pop-ups 50. A new element has to find its place
    // in this order.
    m_hoverLight->SetDepth(kBaseDepth + 8);
    m_container->AddChild(m_hoverLight);
    m_hoverLight->SetOpacity(0.0f);

    // Each program builds its own back around its own quota panel.
    m_background = Anims::TrainTracksBacks::Get("TrainTracksBack")->Create().Cast<CTrainTracksBackAnim>();
    const Core::THolder<CTrainTracksPanelAnim> panel = m_background->GetPanel();
    if (panel && !Core::CDevice::Instance().IsAspectMismatch()) {
        panel->SetScale(0.8f, 0.8f);
        // The shift is relative to where the new back puts its panel. As each start creates the
        // back again, restarts do not add up the shift.
        const Core::Vector2 at = panel->GetPosition();
        panel->SetPosition(at.x - 56.0f, at.y - 100.0f);
    }
    const Core::THolder<Anims::CAcceptQuestButton> go = m_background->GetGoBtn();
    // The button belongs to the back and may be missing, so the code that uses it tests the holder
    // first.
    m_startButton = go;
    if (go)
        if (const Core::THolder<Core::CLabel> label = go->GetLabel())
            label->SetText(Core::GetTextByKey(L"btnStart", L"UI"));
    m_background->SetPosition(0.0f, 0.0f);
    m_background->SetDepth(kBaseDepth - 1);
    m_container->AddChild(m_background);
    if (panel) {
        if (const Core::THolder<Core::CLabel> label = panel->GetGemsLabel())
            label->SetText(ToUpperWString(Core::GetTextByKey(L"gems", L"Minigames")));
        if (const Core::THolder<Core::CLabel> label = panel->GetGoldLabel())
            label->SetText(ToUpperWString(Core::GetTextByKey(L"gold", L"Minigames")));
    }

    // The grid must stand before TracePath is called below, and the back must exist already
    // because BuildBoard writes the quotas into its panel.
    BuildBoard();

    m_crash = Anims::CTrainCrash::New();
    m_crash->SetDepth(kBaseDepth + 20);
    m_crash->SetOpacity(0.0f);
    m_container->AddChild(m_crash);

    float rotation = 0.0f;
    // The record interleaves the two vehicles: the locomotive takes values 1 and 3 as direction
    // and 10 and 12 as cell, the cart 2 and 4, and 11 and 13. Taking neighbouring numbers would
    // mix one vehicle's x with the other's.
    m_locoDir = { record->value1, record->value3 };
    m_locoCell = { record->value10, record->value12 };
    m_locomotive = Anims::CTrain::New();
    m_locomotive->SetDepth(kBaseDepth + 8);
    m_container->AddChild(m_locomotive);
    StartHeading(m_locoDir, rotation, m_locoHeading);
    m_locomotive->SetRotation(rotation);
    m_locomotive->SetPosition(CellPosition(m_locoCell));

    TracePath();

    m_cartDir = { record->value2, record->value4 };
    m_cartCell = { record->value11, record->value13 };
    m_cart = Anims::CCart::New();
    m_cart->SetDepth(kBaseDepth + 8);
    m_container->AddChild(m_cart);
    StartHeading(m_cartDir, rotation, m_cartHeading);
    m_cart->SetRotation(rotation);
    m_cart->SetPosition(CellPosition(m_cartCell));

    if (m_startButton) {
        m_startButton->SetOpacity(1.0f);
        m_startButton->GetClickEvent().Add(ClickDelegate::Create(this, &CTrainTracksCore::OnGoClicked));
        const Core::Vector2 loco = CellPosition(m_locoCell);
        // On levels 1 and 7 the button sits 65 below the locomotive, on the others 65 above it.
        const bool below = m_level == 1 || m_level == 7;
        m_startButton->SetPosition(loco.x, loco.y + (below ? kGoButtonOffset : -kGoButtonOffset));
    }
    CMiniGameCoreBase::StartLevel();
}

void CTrainTracksCore::BuildBoard()
{
    // Dereferenced without a test because StartLevel, the caller, has already returned when there
    // is no record.
    const AD::TrainTracksLevelData& record = *Level();
    m_columns = record.value16;
    m_rows = record.value7;
    m_gemQuota = record.value8;
    m_goldQuota = record.value9;
    m_gemsCollected = m_goldCollected = 0;
    // Must follow the quotas, since the labels print them next to the counts.
    UpdateQuotaLabels(0, 0);
    m_grid.assign(static_cast<std::size_t>(m_columns), Column(static_cast<std::size_t>(m_rows)));
    std::size_t next = 0;
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c, ++next) {
            // The pairs run row by row, so cell (c, r) is entry r * columns + c: with 8 columns,
            // column 3 of row 2 is entry 19. Swapping the two loops would scramble the board.
            const AD::IntPairData& entry = record.pairs[next];
            const Core::Vector2 at = CellPosition({ c, r });
            const Core::THolder<CTrainTracksSlot> slot
                = CTrainTracksSlot::Create(at.x, at.y, static_cast<float>(c), static_cast<float>(r));
            slot->GetPicture()->SetDepth(kBaseDepth + 2);
            m_container->AddChild(slot->GetPicture());
            m_grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = slot;
            const Core::THolder<CTrainTracksPipe> pipe = CTrainTracksPipe::Create(entry.first, entry.second);
            // A piece may come without a picture, and it still goes into its slot. That is why
            // hover and click code tests GetPicture before using it.
            if (const Core::THolder<CTrainPipeAnim> picture = pipe->GetPicture()) {
                picture->SetDepth(kBaseDepth + 7);
                m_container->AddChild(picture);
                picture->SetPosition(at);
            }
            slot->SetPipe(pipe);
        }
    }
    // The first extra stone comes 1 to 15 seconds into the run; the timer does not move before the
    // start click, because Update returns earlier until then.
    m_stoneTimer = static_cast<float>(std::rand() % 15 + 1);
    for (int i = 0; i < kInitialStones; ++i)
        PlaceRandomStone();
}

void CTrainTracksCore::PlaceRandomStone()
{
    // Half of the stones are kind 0, which LoadStone counts as gold. The other half spreads evenly
    // over kinds 1 to 4, an eighth of all stones each, and these count as gems.
    const int kind = std::rand() % 2 == 0 ? 0 : std::rand() % 4 + 1;
    // Draws cells until one takes the stone; a board without a free track piece off the vehicles'
    // cells takes none.
    bool anyFree = false;
    for (const Column& column : m_grid)
        for (const Core::THolder<CTrainTracksSlot>& slot : column) {
            const Cell cell { slot->GetColumn(), slot->GetRow() };
            if (!slot->HasStone() && slot->GetPipe() && slot->GetPipe()->IsRotatable() && !(cell == m_locoCell)
                && !(cell == m_cartCell))
                anyFree = true;
        }
    // This test must stay ahead of the draw, which has no limit on its tries: with no cell left to
    // take a stone it would loop for ever.
    if (!anyFree || m_columns <= 0)
        return;
    for (;;) {
        const int column = std::rand() % m_columns;
        const int rows = static_cast<int>(m_grid[static_cast<std::size_t>(column)].size());
        if (rows <= 0)
            continue;
        const int row = std::rand() % rows;
        const Cell cell { column, row };
        if (cell == m_locoCell || cell == m_cartCell)
            continue;
        // The slot itself decides whether it takes the stone; a refusal just leads to another
        // draw.
        if (m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]->PlaceStone(kind))
            return;
    }
}

void CTrainTracksCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    for (const Column& column : m_grid)
        for (const Core::THolder<CTrainTracksSlot>& slot : column)
            if (const Core::THolder<CTrainTracksPipe> pipe = slot->GetPipe())
                pipe->UpdateActions(dt);
    for (const Column& column : m_grid)
        for (const Core::THolder<CTrainTracksSlot>& slot : column)
            slot->UpdateActions(dt);

    Core::CInputManager& input = Core::CInputManager::Instance();
    if (m_startButton) {
        m_startButton->HandleInput(input.m_mousePosition);
        m_startButton->Update(dt);
        // Until the start click this branch ends the update, which holds back the hover light, the
        // speed-up timer and new stones. A missed pulse is not made up for: the timer restarts at
        // 0 and not at the remainder.
        if (m_goPulseTimer >= 0.0f) {
            m_goPulseTimer += dt;
            if (m_goPulseTimer >= kGoPulseInterval) {
                m_goPulseTimer = 0.0f;
                PulseGoButton();
            }
            return;
        }
    }
    // Counts here, but is read in TrainStep, so a speed-up that falls due between two steps waits
    // for the next one.
    if (m_speedUpTimer >= 0.0f)
        m_speedUpTimer += dt;

    if (m_hoverLight) {
        // Put out first on each update and lit again under the pointer, so the light goes away as
        // soon as the pointer leaves the turnable pieces.
        m_hoverLight->SetOpacity(0.0f);
        for (const Column& column : m_grid)
            for (const Core::THolder<CTrainTracksSlot>& slot : column) {
                const Core::THolder<CTrainTracksPipe> pipe = slot->GetPipe();
                if (pipe && pipe->IsRotatable() && pipe->GetPicture() && pipe->GetPicture()->HitTest(input.m_mousePosition)) {
                    m_hoverLight->SetOpacity(1.0f);
                    m_hoverLight->SetPosition(pipe->GetPicture()->GetPosition());
                }
            }
    }

    if (m_idleTime < kIdleLimit)
        m_idleTime += dt;
    m_stoneTimer -= dt;
    if (m_stoneTimer > 0.0f)
        return;
    // A player who has turned nothing for kIdleLimit seconds gets no new stones. The next look
    // comes after 5 to 9 seconds while m_stoneInterval is 10, and after 5 or 6 once it is down to
    // 5; a turn sets the idle time back to 0.
    if (m_idleTime >= kIdleLimit) {
        m_stoneTimer = static_cast<float>(std::rand() % (m_stoneInterval / 2) + 5);
        return;
    }
    // Starts at 5 to 14 seconds and narrows to 5 to 9 as the interval falls by one per round down
    // to 5. That floor also keeps the halved interval above from reaching 0, which would break the
    // remainder.
    m_stoneTimer = static_cast<float>(std::rand() % m_stoneInterval + 5);
    if (m_stoneInterval > 5)
        --m_stoneInterval;
    // The timer is already set again at this point, so a full board skips this stone and is looked
    // at again later.
    if (static_cast<float>(CountStones()) >= m_maxStones)
        return;
    PlaceRandomStone();
}

void CTrainTracksCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (m_inputBlocked || button != sf::Mouse::Left || m_goPulseTimer >= 0.0f)
        return;
    // The click arrives measured from the middle of the design area, while the pieces are tested
    // in world coordinates.
    RotateAt(Core::Vector2(position.x + kDesignCentre.x, position.y + kDesignCentre.y));
}

void CTrainTracksCore::RotateAt(const Core::Vector2& world)
{
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            const Core::THolder<CTrainTracksPipe> pipe = PipeAt({ c, r });
            if (!pipe || !pipe->IsRotatable() || !pipe->GetPicture() || !pipe->GetPicture()->HitTest(world))
                continue;
            const Cell cell { c, r };
            // A piece under either vehicle stays as it is. The click ends here without a sound and
            // does not count as activity for the idle time.
            if (cell == m_cartCell || cell == m_locoCell)
                return;
            Core::PlaySound("Puzz_train", false, 0.0f);
            m_idleTime = 0.0f;
            pipe->Rotate();
            // The turn has changed the track, so the path is traced again at once instead of at
            // the next step.
            TracePath();
            return;
        }
    }
}

void CTrainTracksCore::PulseGoButton()
{
    if (!m_startButton)
        return;
    // Six fades of 0.25 seconds, three dips to 0.6 in 1.5 seconds. The first starts from the
    // current opacity so that the button does not jump, and the last ends at full opacity.
    const float values[] = { m_startButton->GetOpacity(), 0.6f, 1.0f, 0.6f, 1.0f, 0.6f, 1.0f };
    Core::THolder<Core::CActionBase> last = AddAction(Fade(m_startButton, values[0], values[1], kPulseTime));
    for (int i = 1; i < 6; ++i)
        last = last->Then(Fade(m_startButton, values[i], values[i + 1], kPulseTime));
}

void CTrainTracksCore::OnGoClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // Stops a second click from starting a second chain of steps, which would drive the train
    // twice.
    if (m_goPulseTimer < 0.0f || !m_startButton)
        return;
    m_goPulseTimer = -1.0f;
    m_startButton->GetClickEvent().Remove(ClickDelegate::Create(this, &CTrainTracksCore::OnGoClicked));
    AddAction(Fade(m_startButton, m_startButton->GetOpacity(), 0.0f, kGoFadeTime));
    // The first step runs before StartRun, while the speed-up timer is still off, and StartRun can
    // then see whether that step has already crashed.
    AddAction(Core::CWaitAction::Create(kGoFadeTime))
        ->Then(Call(this, &CTrainTracksCore::TrainStep))
        ->Then(Call(this, &CTrainTracksCore::StartRun));
}

void CTrainTracksCore::StartRun()
{
    // Update still hands the mouse to the faded button, so it is moved far off the board, where it
    // cannot cover a piece.
    if (m_startButton)
        m_startButton->SetPosition(-3000.0f, -3000.0f);
    if (m_crashed)
        return;
    m_speedUpTimer = 0.0f;
    Core::PlaySound(kRunSound, true, 0.0f);
}

void CTrainTracksCore::StopRunSound() { Core::StopSound(kRunSound, 0.0f); }

void CTrainTracksCore::TrainStep()
{
    // A step that was queued before the crash or the end of the level stops here and adds no
    // further one.
    if (m_crashed || m_state != 0)
        return;
    // The result decides the step: 0 crashes the train on the spot, and 1 or 2 makes it blink as a
    // warning.
    const int ahead = TracePath();
    if (ahead == 0) {
        Crash();
        return;
    }
    if (ahead <= 2)
        BlinkTrain();
    if (m_speedUpTimer >= 0.0f) {
        const int last = kSpeedSteps - 1;
        if (m_speedIndex < last) {
            if (m_speedUpTimer >= m_speedUpInterval) {
                Core::PlaySound("steamtrain", false, 0.0f);
                ++m_speedIndex;
                ShowSpeedUp();
                // Set before the step time is lowered, so the first speed-up already uses the
                // small decrement. From 2.0 this step waits 1.95 seconds, the next ones 1.90 and
                // 1.85, and then the train keeps to the new target of 1.8.
                if (m_speedIndex == 1)
                    m_stepTimeDecrement = 0.05f;
                m_targetStepTime = m_speedTable[static_cast<std::size_t>(m_speedIndex)];
                m_stepTime -= m_stepTimeDecrement;
                m_speedUpTimer = 0.0f;
                if (m_speedIndex == last) {
                    // An interval above 50 marks the last phase, in which the table is used up and
                    // the target itself falls by 0.05 a minute.
                    m_speedUpInterval = 60.0f;
                    m_stepTimeDecrement = 0.05f;
                }
            }
        } else if (m_speedUpInterval > 50.0f && m_speedUpTimer >= m_speedUpInterval) {
            Core::PlaySound("steamtrain", false, 0.0f);
            ShowSpeedUp();
            m_speedUpTimer = 0.0f;
            m_targetStepTime -= 0.05f;
            m_stepTime -= m_stepTimeDecrement;
            // From 0.3 the step time falls through 0.25, 0.2, 0.15 and 0.1 to 0.05, so the fifth
            // round ends the speed-ups. The negative interval and timer keep both this branch and
            // the count in Update from running again.
            if (m_stepTime <= 0.06f) {
                m_stepTimeDecrement = 0.0f;
                m_speedUpInterval = -1.0f;
                m_speedUpTimer = -1.0f;
            }
        }
    }
    // Kept because MoveAlong is handed m_locoCell itself, and the stone of the cell just left is
    // loaded as well as that of the cell entered.
    const Cell left = m_locoCell;
    if (!MoveAlong(m_locomotive, m_locoCell, m_locoCell + m_locoDir, m_locoDir, m_locoHeading, *m_locoSpline))
        return;
    LoadStone(m_locoCell);
    LoadStone(left);
    CheckQuota();
    if (!MoveAlong(m_cart, m_cartCell, m_cartCell + m_cartDir, m_cartDir, m_cartHeading, *m_cartSpline))
        return;
    if (m_state != 0)
        return;
    // The next step is added last, so each return above ends the run for good. The wait uses the
    // present step time; the reduction below shows from the following step on and stops at the
    // target.
    AddAction(Core::CWaitAction::Create(m_stepTime))->Then(Call(this, &CTrainTracksCore::TrainStep));
    if (m_stepTime > m_targetStepTime) {
        m_stepTime -= m_stepTimeDecrement;
        if (m_stepTime < m_targetStepTime)
            m_stepTime = m_targetStepTime;
    }
}

void CTrainTracksCore::ShowSpeedUp()
{
    const Core::THolder<Anims::CTrainSpeedUpAnim> hint = Anims::CTrainSpeedUpAnim::New();
    hint->SetDepth(kSpeedUpDepth);
    const Core::Vector2 at = m_locomotive->GetPosition();
    hint->SetPosition(at.x, at.y - kSpeedUpAbove);
    m_container->AddChild(hint);
    // No handle to the hint is kept, so it relies on the animator to take it out of the container
    // when it has played.
    if (const Core::THolder<Core::CAnimator> animator = hint->GetAnimator())
        animator->SetAutoRemove(true)->Play();
}

void CTrainTracksCore::Crash()
{
    m_crashed = true;
    StopRunSound();
    Core::PlaySound("Puzz_train_crash", false, 0.0f);
    m_crash->SetPosition(m_locomotive->GetPosition());
    AddAction(Fade(m_crash, m_crash->GetOpacity(), 1.0f, 0.2f))
        ->Then(Core::CWaitAction::Create(1.2f))
        ->Then(Fade(m_crash, 1.0f, 0.0f, 0.2f));
    // The crash picture takes 0.2 + 1.2 + 0.2 = 1.6 seconds, so the loss can be raised just before
    // it has faded out completely.
    QueueAction(Core::CWaitAction::Create(1.5f))->Then(Call(this, &CTrainTracksCore::Lose));
}

// A crash in the last second before a win does not take the win away.
void CTrainTracksCore::Lose()
{
    // With the quotas met at second 0 and a crash at 0.8, Win is due at 1.0 and Lose not before
    // 2.3; by then m_state decides that nothing is raised.
    if (m_state == 0)
        RaiseLost();
}

void CTrainTracksCore::BlinkTrain()
{
    for (const Core::THolder<Core::CContainer>& vehicle :
        { Core::THolder<Core::CContainer>(m_locomotive), Core::THolder<Core::CContainer>(m_cart) }) {
        if (!vehicle)
            continue;
        const float values[] = { vehicle->GetOpacity(), 0.6f, 1.0f, 0.6f, 1.0f };
        Core::THolder<Core::CActionBase> last = AddAction(Fade(vehicle, values[0], values[1], kPulseTime));
        for (int i = 1; i < 4; ++i)
            last = last->Then(Fade(vehicle, values[i], values[i + 1], kPulseTime));
    }
}

void CTrainTracksCore::LoadStone(Cell cell)
{
    const Core::THolder<CTrainTracksSlot> slot = GetSlot(cell.x, cell.y);
    if (!slot)
        return;
    // A negative kind means there was no stone. Taking it first also means that the same stone
    // cannot be counted again when the next step loads the cell left behind.
    const int kind = slot->TakeStone();
    if (kind < 0)
        return;
    Core::PlaySound("Puzz_tangramcor", false, 0.0f);
    const Core::THolder<Core::CContainer> stone = slot->GetStone();
    if (stone && m_cart) {
        const Core::Vector2 cellAt = slot->GetPosition();
        // The cell's place is turned into the cart's own coordinates before the stone changes
        // parent, so the flight starts where the stone lay and then follows the moving cart.
        const Core::Vector2 local = m_cart->GlobalToLocal(Core::Vector2(cellAt.x + kDesignCentre.x, cellAt.y + kDesignCentre.y));
        m_cart->AddChild(stone);
        stone->SetPosition(local);
        ++m_cartLoad;
        // Stones are stacked in pairs, odd ones at x 5 and even ones at x -5: stones 1 and 2 go to
        // y -10, 3 and 4 to y 0. Stone 9 has m 1 again and takes the place of stone 1.
        const int m = m_cartLoad % 8;
        const Core::Vector2 target = m_cartLoad % 2 == 1 ? Core::Vector2(5.0f, 5.0f * m - 15.0f)
                                                         : Core::Vector2(-5.0f, 5.0f * (m - 1) - 15.0f);
        AddAction(Core::CFlyAction::Create(stone, kStoneFlightTime, Core::DoLineStrategy<Core::Vector2>::Create(local, target),
            Core::DoLineStrategy<Core::Vector2>::Create(stone->GetScale(), Core::Vector2(kStoneScale, kStoneScale)),
            Core::DoNothingStrategy<float>::Create(), Core::DoLineStrategy<float>::Create(stone->GetOpacity(), 1.0f), false))
            ->Then(Core::CExecuteAction1<Core::THolder<Core::CComponent>>::Create(
                Core::CMethodDelegate1<CTrainTracksCore, void, Core::THolder<Core::CComponent>>::Create(
                    this, &CTrainTracksCore::OnStoneLoaded),
                Core::THolder<Core::CComponent>(stone)));
    }
    Core::THolder<Core::CContainer> popup;
    // The gain counts at once, without waiting for the flight. Gold adds 10 to value8 and one to
    // its quota count; a gem of whatever kind adds one to the reward kind chosen in StartLevel.
    if (kind == 0) {
        m_levelRecord.value8 += 10;
        ++m_goldCollected;
        popup = Anims::CGoldGainAnim::New();
    } else {
        int32_t* const items[] = { &m_levelRecord.value1, &m_levelRecord.value2, &m_levelRecord.value3,
            &m_levelRecord.value4, &m_levelRecord.value5 };
        ++*items[m_bonusKind - 1];
        ++m_gemsCollected;
        popup = Anims::CGemGainAnim::New();
    }
    popup->SetDepth(kBaseDepth + kGainDepthAbove);
    popup->SetPosition(slot->GetPosition());
    m_container->AddChild(popup);
    if (const Core::THolder<Core::CAnimator> animator = popup->GetAnimator())
        animator->SetAutoRemove(true)->Play();
    UpdateQuotaLabels(m_gemsCollected, m_goldCollected);
}

void CTrainTracksCore::OnStoneLoaded(Core::THolder<Core::CComponent> stone)
{
    // Raised above the cart after landing, so that the load shows on top of it.
    if (stone && m_cart)
        stone->SetDepth(m_cart->GetDepth() + 1);
}

void CTrainTracksCore::CheckQuota()
{
    // Both quotas must be met, and going over one does not make up for the other. The train drives
    // on during the delay, so the flag keeps later steps from queueing a second win.
    if (m_winQueued || m_gemsCollected < m_gemQuota || m_goldCollected < m_goldQuota)
        return;
    m_winQueued = true;
    QueueAction(Core::CWaitAction::Create(kWinDelay))->Then(Call(this, &CTrainTracksCore::Win));
}

void CTrainTracksCore::Win()
{
    // The level may have ended during the delay, and an ended level is not finished again.
    if (m_state != 0)
        return;
    StopRunSound();
    // Update, which moves the light over the piece under the pointer, is not called once the level is
    // won: the light goes out with the board's last turn, so that no piece stays lit under the win.
    if (m_hoverLight)
        m_hoverLight->SetOpacity(0.0f);
    Finish();
}

void CTrainTracksCore::UpdateQuotaLabels(int gems, int gold)
{
    const Core::THolder<CTrainTracksPanelAnim> panel = m_background ? m_background->GetPanel() : Core::THolder<CTrainTracksPanelAnim>();
    if (!panel)
        return;
    // Negative counts show as 0, but there is no upper limit: 12 gems for a quota of 10 read
    // 12/10.
    if (const Core::THolder<Core::CLabel> label = panel->GetGems())
        label->SetText(std::to_wstring(gems < 0 ? 0 : gems) + L"/" + std::to_wstring(m_gemQuota));
    if (const Core::THolder<Core::CLabel> label = panel->GetGold())
        label->SetText(std::to_wstring(gold < 0 ? 0 : gold) + L"/" + std::to_wstring(m_goldQuota));
}

void CTrainTracksCore::Reset()
{
    StopRunSound();
    if (m_container)
        m_container->RemoveAllChildren();
    // A step left over from the old run would drive the new train beside its own chain, so the
    // actions go before the level is built.
    ClearActions();
    ClearBoard();
    // Must be 0 before the new run, as TrainStep, Win and Lose do nothing in another state.
    m_state = 0;
    StartLevel();
}
