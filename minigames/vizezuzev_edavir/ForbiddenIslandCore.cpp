/*
 * Runs the island game from a level record to a win or a loss. Create checks the record,
 * StartLevel builds the board, chip, buttons and flood deck, and Update offers buttons for the
 * card under the mouse. A player action raises m_step, blocks input and ends in a delayed call to
 * OnActionFinished, which tests for a loss, then for a win, and then picks the next phase from
 * m_step. Steps below 2 return control to the player; from 2 on flood cards are drawn until
 * NewTurn sets the step back to 0. Reset drops the pending actions and the board before starting
 * again.
 */
#include "minigames/vizezuzev_edavir/ForbiddenIslandCore.h"

#include "anims/images/ImageHandles.h"
#include "anims/menus/Place.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenArrow.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenArrowSide.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenCardAnim.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenCounter.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandChestOutline.h"
#include "anims/minigames/vizezuzev_edavir/IslandChestEmeralds.h"
#include "anims/minigames/vizezuzev_edavir/IslandChestGold.h"
#include "anims/minigames/vizezuzev_edavir/IslandChestTrophy.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "ispy/board/ISpyServices.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Core::Vector2 kDesignCentre(840.0f, 525.0f);

const AD::ForbiddenIslandLevelData* LevelRecord(int level)
{
    const std::vector<AD::ForbiddenIslandLevelData>& table = g_gameDatabase.minigameLevels.forbiddenIsland;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// Why the record cannot make an island; empty when it can. The repair rule and the win display assume
// a 4 x 4 island and three treasures.
std::string CheckRecord(const AD::ForbiddenIslandLevelData& record)
{
    const int size = CForbiddenIslandCore::kSize;
    if (record.value7 != size || record.value5 != size)
        return "board of " + std::to_string(record.value7) + " x " + std::to_string(record.value5) + ", not 4 x 4";
    if (record.items.empty() || record.items.size() > CForbiddenIslandCore::kMaxCells)
        return std::to_string(record.items.size()) + " cells";
    bool start = false;
    // The total starts from the treasures already taken, so a record with 1 taken needs two chest
    // cells on the board to reach 3.
    int treasures = record.value2;
    for (std::size_t n = 0; n < record.items.size(); ++n) {
        const AD::ForbiddenIslandItemData& cell = record.items[n];
        if (cell.flag1)
            continue;
        if (cell.value2 < 0 || cell.value2 >= size || cell.value3 < 0 || cell.value3 >= size)
            return "a card outside the board";
        // BuildBoard gives the first 12 records shuffled kinds, so value4 is read, and needs
        // checking, only from index 12 on.
        if (n >= 12 && (cell.value4 < 0 || cell.value4 > 11))
            return "an island kind outside 0 to 11";
        // The test matches the one in CheckLoss. If the two counted differently, an accepted level
        // could be lost at the first action.
        if (cell.value1 > 0)
            ++treasures;
        if (cell.value2 == record.value3 && cell.value3 == record.value4)
            start = true;
    }
    // StartLevel uses the card under the chip without a null test, so a record that has none must
    // be refused here.
    if (!start)
        return "the chip's cell has no card";
    if (record.value1 != CForbiddenIslandCore::kTreasures || treasures != record.value1)
        return std::to_string(treasures) + " treasures where " + std::to_string(record.value1) + " are needed";
    return std::string();
}

// Packs a method without arguments as an action, so that it can be chained with Then. ClearActions
// drops such pending calls in Reset and in the destructor.
template <class T> Core::THolder<Core::CActionBase> Call(T* object, void (T::*method)())
{
    return Core::Execute(Core::CMethodDelegate0<T, void>::Create(object, method));
}

Core::THolder<Core::CActionBase> Move(const Core::THolder<Core::CComponent>& target, Core::Vector2 from, Core::Vector2 to, float duration)
{
    return Core::CFlyAction::CreateMove(target, duration, Core::DoLineStrategy<Core::Vector2>::Create(from, to), false);
}

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CComponent>& target, float from, float to, float duration)
{
    return Core::CFlyAction::CreateFade(target, duration, Core::DoLineStrategy<float>::Create(from, to), false);
}

} // namespace

// Both refusals end in a log line and an empty holder, so the constructor can read the record
// without testing it again.
Core::THolder<CMiniGameCoreBase> CForbiddenIslandCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::ForbiddenIslandLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("ForbiddenIsland:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckRecord(*record); !fault.empty()) {
        Core::Log("ForbiddenIsland:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CForbiddenIslandCore(level, std::move(container)));
}

// Gives a cell's place in the container, with columns 196 apart and rows 216 apart: column 2, row
// 1 gives (-400 + 392, -410 + 216) = (-8, -194).
Core::Vector2 CForbiddenIslandCore::CellPosition(int column, int row)
{
    return Core::Vector2(-400.0f + 196.0f * static_cast<float>(column), -410.0f + 216.0f * static_cast<float>(row));
}

CForbiddenIslandCore::CForbiddenIslandCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    const AD::ForbiddenIslandLevelData& record = Record();
    m_columns = record.value7;
    m_rows = record.value5;
    m_treasuresNeeded = record.value1;
    m_treasuresTaken = record.value2;
    m_levelRecord = record.common;
    // Kinds 0 to 11 stand here once each, and the shuffles only change their order. BuildBoard and
    // DealFloodDeck index this list up to 11.
    for (int kind = 0; kind < 12; ++kind)
        m_kinds.push_back(kind);
}

CForbiddenIslandCore::~CForbiddenIslandCore()
{
    // The running flights and delayed calls hold cards and this core.
    ClearActions();
    if (const Core::THolder<Core::CTextureResource>& shadow = Anims::Images::Img_Minigames_ForbiddenIsland_ForbiddenIslandShadow_png())
        if (const Core::THolder<Core::CSheet> sheet = shadow->GetSheet())
            sheet->Unload();
}

const AD::ForbiddenIslandLevelData& CForbiddenIslandCore::Record() const
{
    // Create refuses levels past the table.
    return g_gameDatabase.minigameLevels.forbiddenIsland[static_cast<std::size_t>(m_level)];
}

// An empty holder stands both for a cell outside the grid and for a cell without a card, so
// callers may ask for neighbours past the edge.
Core::THolder<CForbiddenIslandCard> CForbiddenIslandCore::GetCard(int column, int row) const
{
    if (column < 0 || column >= static_cast<int>(m_grid.size()) || row < 0
        || row >= static_cast<int>(m_grid[static_cast<std::size_t>(column)].size()))
        return {};
    return m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void CForbiddenIslandCore::ShuffleKinds() { ISpy::ShuffleWithRand(m_kinds); }

// Reset runs this again, so it makes new pieces instead of reusing old ones. BuildBoard has to
// come before the chip, whose position is taken from its card.
void CForbiddenIslandCore::StartLevel()
{
    const AD::ForbiddenIslandLevelData& record = Record();
    m_levelRecord = record.common;
    m_back = Anims::CForbiddenIslandBack::New();
    // A level can begin partway through a turn: a starting step of 1 leaves one action, since that
    // action raises it to 2 and the flood begins.
    m_step = record.value6;
    const Core::Vector2 chests = m_back->GetChestsPos()->GetPosition();
    for (int i = 0; i < kTreasures; ++i) {
        const Core::THolder<Core::CContainer> outline = Anims::CForbiddenIslandChestOutline::New();
        outline->SetDepth(1);
        // The outlines stand 134 apart, the same spacing GrabTreasure uses to fly the chests into
        // them.
        outline->SetPosition(chests.x, chests.y + 134.0f * static_cast<float>(i));
        m_back->AddChild(outline);
    }
    m_container->AddChild(m_back);
    BuildBoard();
    m_chip = Anims::CIslandChip::New();
    m_playerColumn = record.value3;
    m_playerRow = record.value4;
    // The chip is a child of m_back while the cards belong to m_container, so copying the card's
    // position relies on the two sharing an origin.
    m_chip->SetPosition(GetCard(m_playerColumn, m_playerRow)->GetPosition());
    m_chip->SetDepth(100);
    m_back->AddChild(m_chip);
    SetChipArrows();
    const Core::Vector2 chip = m_chip->GetPosition();
    AddAction(Core::CWaitAction::Create(0.5f))
        ->Then(Core::CExecuteAction1<Core::Vector2>::Create(
            Core::CMethodDelegate1<CForbiddenIslandCore, void, Core::Vector2>::Create(this, &CForbiddenIslandCore::ShowStartArrow),
            Core::Vector2(chip.x, chip.y - 80.0f)));
    // Labels and buttons are paired by index, so both arrays must keep the same order.
    const wchar_t* const labels[] = { L"Minigames.repair", L"Minigames.move", L"Minigames.grab" };
    Core::THolder<Anims::CForbiddenIslandBtn>* const buttons[] = { &m_repairButton, &m_moveButton, &m_grabButton };
    for (int i = 0; i < 3; ++i) {
        *buttons[i] = Anims::CForbiddenIslandBtn::New();
        if (const Core::THolder<Core::CLabel> label = (*buttons[i])->GetLabel())
            label->SetText(Core::GetText(labels[i]));
        (*buttons[i])->SetDepth(200);
        (*buttons[i])->SetOpacity(0.0f);
        m_container->AddChild(*buttons[i]);
    }
    CMiniGameCoreBase::StartLevel();
}

void CForbiddenIslandCore::BuildBoard()
{
    const AD::ForbiddenIslandLevelData& record = Record();
    m_takenChests.clear();
    m_grid.assign(static_cast<std::size_t>(m_columns), std::vector<Core::THolder<CForbiddenIslandCard>>(static_cast<std::size_t>(m_rows)));
    ShuffleKinds();
    for (std::size_t n = 0; n < record.items.size(); ++n) {
        const AD::ForbiddenIslandItemData& cell = record.items[n];
        if (cell.flag1)
            continue;
        const Core::THolder<Anims::CForbiddenCardAnim> card = Anims::CForbiddenCardAnim::New();
        // The index counts skipped records too, so a skipped one among the first 12 uses up its
        // shuffled kind. From 12 on the record names the kind itself, which lets one kind stand on
        // several cells.
        const int kind = n < 12 ? m_kinds[n] : cell.value4;
        card->Setup(cell.value2, cell.value3, kind, cell.flag2, cell.value1);
        card->SetPosition(CellPosition(cell.value2, cell.value3));
        m_container->AddChild(card);
        m_grid[static_cast<std::size_t>(cell.value2)][static_cast<std::size_t>(cell.value3)] = card;
    }
    // The second shuffle separates the flood order from the layout. Without it the deck would
    // follow the order of the records, and the draws could be read off the board.
    ShuffleKinds();
    DealFloodDeck(false);
}

bool CForbiddenIslandCore::IsKindAlive(int kind) const
{
    for (const auto& column : m_grid) {
        for (const Core::THolder<CForbiddenIslandCard>& card : column) {
            if (card && card->GetType() == kind) {
                if (!card->IsBroken())
                    return true;
                break;
            }
        }
    }
    return false;
}

// Gives one flood card to each kind that IsKindAlive accepts. It appends to m_floodDeck, so the
// deck must be empty beforehand. Later cards get greater depths and DrawFloodCard takes from the
// back, so the last card dealt is drawn first.
void CForbiddenIslandCore::DealFloodDeck(bool scattered)
{
    for (int i = 0; i < 12; ++i) {
        const int kind = m_kinds[static_cast<std::size_t>(i)];
        if (!IsKindAlive(kind))
            continue;
        const Core::THolder<CForbiddenIslandTurn> turn(new CForbiddenIslandTurn(kind));
        turn->SetDepth(50 + 2 * i);
        if (scattered) {
            // A remainder of 0 gives -pi/5 and a remainder of 9 gives 9pi/10 - pi/5 = 7pi/10.
            turn->SetRotation(static_cast<float>(ISpy::Rand15() % 10) * kPi / 10.0f - kPi / 5.0f);
            const float x = 1000.0f + static_cast<float>(ISpy::Rand15() % 100);
            turn->SetPosition(x, static_cast<float>(ISpy::Rand15() % 400 - 200));
        } else {
            turn->SetRotation(-kPi / 20.0f);
            // Each index shifts the card by (-2, 2), which gives the pile its stepped edge: index
            // 5 lies at (540, -190).
            turn->SetPosition(550.0f - 2.0f * static_cast<float>(i), 2.0f * static_cast<float>(i) - 200.0f);
        }
        m_container->AddChild(turn);
        m_floodDeck.push_back(turn);
    }
}

// The buttons are used without a null test, so StartLevel must have run first. They get the mouse
// and the time even while input is blocked; only the choice and scaling of buttons stop.
void CForbiddenIslandCore::Update(float dt)
{
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    for (const Core::THolder<Anims::CForbiddenIslandBtn>& button : { m_repairButton, m_moveButton, m_grabButton }) {
        button->HandleInput(mouse);
        button->Update(dt);
    }
    if (m_inputBlocked)
        return;
    const Core::THolder<CForbiddenIslandCard> card = FindCardAt(mouse);
    // While the same card stays under the mouse, its buttons are left as they stand. HideActions
    // clears m_targetCard, so after an action the same card counts as new and gets the buttons
    // that now apply.
    if (card != m_targetCard || !card) {
        if (m_targetCard)
            HideActions();
        if (card) {
            m_targetCard = card;
            std::tie(m_hoveredColumn, m_hoveredRow) = card->GetCell();
            // Counts steps along rows and columns: 0 is the chip's own card and 1 a side
            // neighbour. A diagonal neighbour gives 2 and gets no button.
            const int d = std::abs(m_hoveredColumn - m_playerColumn) + std::abs(m_hoveredRow - m_playerRow);
            std::vector<Core::THolder<Anims::CForbiddenIslandBtn>> offered;
            if (d == 0) {
                if (card->GetChestIndex() > 0)
                    offered.push_back(m_grabButton);
                if (!CollectRepairableCards(m_playerColumn, m_playerRow).empty())
                    offered.push_back(m_repairButton);
            } else if (d == 1) {
                offered.push_back(m_moveButton);
            }
            const Core::Vector2 at = card->GetPosition();
            const float n = static_cast<float>(offered.size());
            for (std::size_t i = 0; i < offered.size(); ++i) {
                // A single button sits level with the card's position. Two sit at -45 and -45 + 80
                // = 35 from it.
                offered[i]->SetPosition(at.x, at.y - 45.0f * (n - 1.0f) + 80.0f * static_cast<float>(i));
                offered[i]->SetOpacity(1.0f);
            }
        }
    }
    for (const Core::THolder<Anims::CForbiddenIslandBtn>& button : { m_repairButton, m_moveButton, m_grabButton }) {
        const float scale = button->HitTest(mouse) ? 1.1f : 1.0f;
        button->SetScale(scale, scale);
    }
}

void CForbiddenIslandCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (m_inputBlocked || button != sf::Mouse::Left)
        return;
    // Update tests the buttons against the input manager's mouse position, so the local point is
    // converted to global before the same HitTest.
    const Core::Vector2 world = m_container->LocalToGlobal(position);
    const auto pressed = [&](const Core::THolder<Anims::CForbiddenIslandBtn>& b) {
        // Hidden buttons keep their last position and could still be hit, so the opacity decides
        // whether a press counts.
        return b->GetOpacity() > 0.95f && b->HitTest(world);
    };
    if (pressed(m_moveButton))
        MovePlayer();
    else if (pressed(m_repairButton))
        RepairCards();
    else if (pressed(m_grabButton))
        GrabTreasure();
}

void CForbiddenIslandCore::MovePlayer()
{
    if (m_inputBlocked || !m_targetCard)
        return;
    // HideActions clears m_targetCard, so the card has to be held here first.
    const Core::THolder<CForbiddenIslandCard> target = m_targetCard;
    HideActions();
    HideChipArrows();
    std::tie(m_playerColumn, m_playerRow) = target->GetCell();
    // The step rises as the action starts, and OnActionFinished reads the raised value when the
    // flight is over. Input stays blocked in between, so a second action cannot start.
    ++m_step;
    m_inputBlocked = true;
    Core::PlaySound("Puzz_fisland", false, 0.0f);
    AddAction(Move(m_chip, m_chip->GetPosition(), target->GetPosition(), 0.5f))->Then(Call(this, &CForbiddenIslandCore::OnActionFinished));
}

void CForbiddenIslandCore::RepairCards()
{
    if (m_inputBlocked)
        return;
    HideActions();
    ++m_step;
    m_inputBlocked = true;
    // One action repairs the chip's card and its cracked side neighbours together, however many
    // there are.
    for (const Core::THolder<CForbiddenIslandCard>& card : CollectRepairableCards(m_playerColumn, m_playerRow))
        card->Repair();
    AddAction(Core::CWaitAction::Create(0.5f))->Then(Call(this, &CForbiddenIslandCore::OnActionFinished));
}

void CForbiddenIslandCore::GrabTreasure()
{
    if (m_inputBlocked)
        return;
    const Core::THolder<CForbiddenIslandCard> card = GetCard(m_playerColumn, m_playerRow);
    // The chest comes from the chip's own cell, not from the hovered card. Without a chest the
    // method returns before a step is spent.
    const Core::THolder<Core::CContainer> chest = card ? card->GetChest() : Core::THolder<Core::CContainer>();
    if (!chest)
        return;
    HideActions();
    ++m_step;
    ++m_treasuresTaken;
    m_inputBlocked = true;
    m_takenChests.push_back(chest);
    // The global position is read while the chest still hangs under the card, so that it does not
    // jump when its parent changes. Subtracting (840, 525) gives container coordinates as long as
    // the container's origin lies there: (636, 331) becomes (-204, -194).
    const Core::Vector2 global = chest->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
    const Core::Vector2 at(global.x - kDesignCentre.x, global.y - kDesignCentre.y);
    card->TakeChest();
    chest->SetPosition(at);
    m_container->AddChild(chest);
    Core::PlaySound("Puzz_fislandtreas", false, 0.0f);
    const Core::Vector2 slot = m_back->GetChestsPos()->GetPosition();
    // The count is already raised, so 1 is taken off: the second treasure flies to 134 * 1 past
    // the first slot. In a level that starts with one taken, the first grab also goes to the
    // second slot.
    AddAction(Move(chest, at, Core::Vector2(slot.x, slot.y + 134.0f * static_cast<float>(m_treasuresTaken - 1)), 0.5f));
    AddAction(Core::CWaitAction::Create(0.5f))->Then(Call(this, &CForbiddenIslandCore::OnActionFinished));
}

void CForbiddenIslandCore::OnActionFinished()
{
    const int loss = CheckLoss();
    if (loss >= 0) {
        SetLoseText(Core::GetText(loss == 0 ? L"Minigames.lostatreasure" : L"Minigames.fellintotheabyss"));
        RaiseLost();
        return;
    }
    if (AllTreasuresTaken()) {
        m_inputBlocked = true;
        const Core::THolder<Core::CContainer> rewards[] = { Anims::CIslandChestGold::New(), Anims::CIslandChestEmeralds::New(),
            Anims::CIslandChestTrophy::New() };
        // A level that starts with treasures taken has fewer chests to cover.
        for (std::size_t i = 0; i < m_takenChests.size() && i < 3; ++i) {
            const Core::THolder<Core::CContainer>& taken = m_takenChests[i];
            // Each reward starts invisible on top of a taken chest and fades in while the chest
            // fades out, so the two swap in place.
            rewards[i]->SetOpacity(0.0f);
            rewards[i]->SetPosition(taken->GetPosition());
            m_container->AddChild(rewards[i]);
            rewards[i]->SetDepth(taken->GetDepth() + 1);
            AddAction(Fade(rewards[i], 0.0f, 1.0f, 0.5f));
            AddAction(Fade(taken, 1.0f, 0.0f, 0.5f));
        }
        // A chest's parts hold it until the scene tree takes it apart: one left off the board must be
        // taken apart here, or it is never freed.
        for (std::size_t i = m_takenChests.size(); i < 3; ++i)
            rewards[i]->Remove(false);
        Finish();
        return;
    }
    // A turn from step 0: two actions bring it to 2, the first flood card sets 3, and the next two
    // set 4 and 5, after which a new turn starts. That makes three flood cards, or fewer when the
    // deck runs out at step 3 or 4, as NewTurn then follows at once.
    const int s = m_step;
    if (s >= 5) {
        NewTurn();
    } else if (s >= 3) {
        if (m_floodDeck.empty()) {
            NewTurn();
        } else {
            m_step = s + 1;
            DrawFloodCard();
        }
    } else if (s == 2) {
        // An empty deck keeps step 2, which lets DrawFloodCard start a reshuffle. RebuildFloodDeck
        // then sets step 3 itself, so the flood of this turn still takes place.
        if (m_floodDeck.empty()) {
            DrawFloodCard();
        } else {
            m_step = 3;
            DrawFloodCard();
            PlayCounterClip(0);
        }
    } else {
        ShowChipArrows();
        PlayCounterClip(2 - s);
        m_inputBlocked = false;
    }
}

void CForbiddenIslandCore::NewTurn()
{
    ShowChipArrows();
    // Step 0 gives two actions, whatever step the level itself began with.
    m_step = 0;
    PlayCounterClip(2);
    m_inputBlocked = false;
}

// The number is the count of actions left: OnActionFinished passes 2 - s, so step 1 shows one.
// Values outside 0 to 2 leave the counter as it is.
void CForbiddenIslandCore::PlayCounterClip(int remaining)
{
    const Core::THolder<Anims::CForbiddenCounter> counter = m_back->GetForbiddenCounter();
    if (!counter)
        return;
    if (remaining == 1)
        counter->ShowOne();
    else if (remaining == 0)
        counter->ShowZero();
    else if (remaining == 2)
        counter->ShowTwo();
}

void CForbiddenIslandCore::DrawFloodCard()
{
    HideChipArrows();
    // Below step 4 an empty deck is refilled first. The method returns without drawing, because
    // the cards are still in flight; RebuildFloodDeck schedules the draw again once they have
    // landed.
    if (m_floodDeck.empty() && m_step < 4) {
        PlayCounterClip(0);
        ReshuffleFloodDeck();
        return;
    }
    if (m_floodDeck.empty())
        return;
    const Core::THolder<CForbiddenIslandTurn> top = m_floodDeck.back();
    m_floodDeck.pop_back();
    // The depth grows as the deck shrinks, so each drawn card lies over the one before: with 11
    // cards left it is 2 * 51 = 102 above the container's, with 10 left 104.
    top->SetDepth(m_container->GetDepth() + 2 * (62 - static_cast<int>(m_floodDeck.size())));
    m_floodDiscard.push_back(top);
    const std::vector<Core::THolder<Core::CActionBase>> flip = top->Flip(1.0f);
    AddAction(flip[0])->Then(flip[1]);
    // Only this second chain calls OnActionFinished, so the turn moves on once per card. The
    // cracks started below must land before that call, because CheckLoss reads the broken flags.
    AddAction(flip[2])->Then(flip[3])->Then(Core::CWaitAction::Create(1.0f))->Then(Call(this, &CForbiddenIslandCore::OnActionFinished));
    for (const auto& column : m_grid) {
        for (const Core::THolder<CForbiddenIslandCard>& card : column) {
            if (!card || card->IsBroken() || card->GetType() != top->GetKind())
                continue;
            PulseCard(card);
            // The crack waits the same 1 second as the pulse, so the two begin together.
            AddAction(Core::CWaitAction::Create(1.0f))
                ->Then(Core::Execute(Core::CMethodDelegate0<CForbiddenIslandCard, void>::Create(card.Get(), &CForbiddenIslandCard::Crack)));
        }
    }
}

// The scale is read once, at the call, so the pulse ends at the size the card had before it.
void CForbiddenIslandCore::PulseCard(const Core::THolder<CForbiddenIslandCard>& card)
{
    const Core::Vector2 scale = card->GetScale();
    AddAction(Core::CWaitAction::Create(1.0f))
        ->Then(Core::CFlyAction::CreateScale(card, 0.25f, Core::DoLineStrategy<Core::Vector2>::Create(scale, Core::Vector2(1.2f, 1.2f)), false))
        ->Then(Core::CFlyAction::CreateScale(card, 0.25f, Core::DoLineStrategy<Core::Vector2>::Create(Core::Vector2(1.1f, 1.1f), scale), false));
}

// The discarded cards join the deck only to fly aside; RebuildFloodDeck then replaces them with
// new ones.
void CForbiddenIslandCore::ReshuffleFloodDeck()
{
    for (const Core::THolder<CForbiddenIslandTurn>& turn : m_floodDiscard)
        m_floodDeck.push_back(turn);
    m_floodDiscard.clear();
    ISpy::ShuffleWithRand(m_floodDeck);
    ScatterFloodDeck();
}

void CForbiddenIslandCore::ScatterFloodDeck()
{
    for (const Core::THolder<CForbiddenIslandTurn>& turn : m_floodDeck) {
        const float angle = turn->GetRotation();
        const float turnTo = angle + static_cast<float>(ISpy::Rand15() % 10) * kPi / 10.0f - kPi / 5.0f;
        const float x = 1300.0f + static_cast<float>(ISpy::Rand15() % 100);
        const Core::Vector2 to(x, static_cast<float>(ISpy::Rand15() % 400 - 200));
        AddAction(Core::CFlyAction::Create(turn, 1.2f, Core::DoLineStrategy<Core::Vector2>::Create(turn->GetPosition(), to),
            Core::DoLineStrategy<Core::Vector2>::Create(Core::Vector2(1, 1), Core::Vector2(1, 1)),
            Core::DoLineStrategy<float>::Create(angle, turnTo), Core::DoNothingStrategy<float>::Create(), false));
    }
    // The wait outlasts the 1.2 second flights by 0.01, so the cards are not removed while still
    // moving.
    AddAction(Core::CWaitAction::Create(1.21f))->Then(Call(this, &CForbiddenIslandCore::RebuildFloodDeck));
}

// Deals new cards instead of turning the old ones back, so that kinds broken since the last deal
// can drop out. The old deck must be cleared before DealFloodDeck, which only appends.
void CForbiddenIslandCore::RebuildFloodDeck()
{
    // Remove takes each card's own pieces apart too.
    for (const Core::THolder<CForbiddenIslandTurn>& turn : m_floodDeck)
        turn->Remove(false);
    m_floodDeck.clear();
    ShuffleKinds();
    DealFloodDeck(true);
    // The target uses the place in the new deck, not the index in m_kinds, so dropped kinds leave
    // no gaps in the pile.
    for (std::size_t j = 0; j < m_floodDeck.size(); ++j) {
        const Core::THolder<CForbiddenIslandTurn>& turn = m_floodDeck[j];
        const float f = static_cast<float>(j);
        AddAction(Core::CFlyAction::Create(turn, 1.2f,
            Core::DoLineStrategy<Core::Vector2>::Create(turn->GetPosition(), Core::Vector2(550.0f - 2.0f * f, 2.0f * f - 200.0f)),
            Core::DoLineStrategy<Core::Vector2>::Create(turn->GetScale(), Core::Vector2(1, 1)),
            Core::DoLineStrategy<float>::Create(turn->GetRotation(), -kPi / 20.0f), Core::DoNothingStrategy<float>::Create(), false));
    }
    // Step 3 marks the first flood draw of a turn, the same value OnActionFinished sets when the
    // deck has cards. The wait lets the pile land before its top card flips.
    m_step = 3;
    AddAction(Core::CWaitAction::Create(1.21f))->Then(Call(this, &CForbiddenIslandCore::DrawFloodCard));
}

// Pairs each arrow of the chip with whether a card lies in that direction. GetCard answers with an
// empty holder past the edge, so border cells need no test of their own.
std::vector<std::pair<Core::THolder<Core::CContainer>, bool>> CForbiddenIslandCore::ChipArrows() const
{
    const auto hasCard = [&](int column, int row) { return static_cast<bool>(GetCard(column, row)); };
    return { { m_chip->GetLeft(), hasCard(m_playerColumn - 1, m_playerRow) },
        { m_chip->GetRight(), hasCard(m_playerColumn + 1, m_playerRow) },
        { m_chip->GetUp(), hasCard(m_playerColumn, m_playerRow - 1) },
        { m_chip->GetDown(), hasCard(m_playerColumn, m_playerRow + 1) } };
}

// Sets the opacity at once, for a chip that has just been made; later changes fade.
void CForbiddenIslandCore::SetChipArrows()
{
    for (const auto& [arrow, counts] : ChipArrows())
        if (arrow)
            arrow->SetOpacity(counts ? 1.0f : 0.0f);
}

// The fade starts from the present opacity, so arrows already hidden stay hidden when each flood
// card calls this again.
void CForbiddenIslandCore::HideChipArrows()
{
    for (const auto& [arrow, counts] : ChipArrows())
        if (arrow)
            AddAction(Fade(arrow, arrow->GetOpacity(), 0.0f, 0.2f));
}

// The arrows follow the chip's present cell, so after a move they match its new neighbours. The
// 0.5 second move outlasts the 0.2 second fade-out, so the two fades do not overlap.
void CForbiddenIslandCore::ShowChipArrows()
{
    for (const auto& [arrow, counts] : ChipArrows())
        if (arrow && counts)
            FadeChipArrowIn(arrow);
}

void CForbiddenIslandCore::FadeChipArrowIn(const Core::THolder<Core::CContainer>& arrow)
{
    AddAction(Fade(arrow, arrow->GetOpacity(), 1.0f, 0.2f));
}

// The caller passes a point 80 above the chip and 30 is added on both axes here, so the arrow
// lands at (30, -50) from the chip.
void CForbiddenIslandCore::ShowStartArrow(Core::Vector2 point)
{
    const Core::THolder<Anims::CForbiddenArrow> arrow = Anims::CForbiddenArrow::New();
    arrow->SetPosition(point.x + 30.0f, point.y + 30.0f);
    arrow->SetDepth(500);
    if (const Core::THolder<Core::CAnimator> animator = arrow->GetAnimator()) {
        animator->SetAutoRemove(true);
        animator->Play();
    }
    m_container->AddChild(arrow);
}

void CForbiddenIslandCore::Reset()
{
    // Pending actions go first, as a delayed Crack or OnActionFinished would otherwise act on the
    // discarded board.
    ClearActions();
    m_container->RemoveAllChildren();
    m_grid.clear();
    m_floodDiscard.clear();
    m_floodDeck.clear();
    m_takenChests.clear();
    m_targetCard = {};
    m_hoveredColumn = -1;
    m_hoveredRow = -1;
    // A level may start with treasures already taken; a retry starts from the same count, or the
    // treasures on the board could never make up the number needed.
    m_treasuresTaken = Record().value2;
    m_state = 0;
    StartLevel();
}
