/*
 * Runs a board game in which the player removes two neighbouring cards whose kinds match the two
 * targets. Update turns presses and drags into a selection and then StartMatch; from there queued
 * actions carry control on: ResolveMatch scores and clears, ChangeTargets and ReplaceTargets swap
 * the targets, and CheckProgress decides whether play goes on, is lost or is won. These steps
 * share the grid, the two selections, the targets and the deck of kinds, while m_inputBlocked
 * holds the mouse off during a match. StartLevel ends with the same change of targets, so a fresh
 * board passes the same check.
 */
#include "minigames/two_match/TwoMatchCore.h"

#include "anims/images/ImageHandles.h"
#include "anims/minigames/two_match/TwoMatchButton.h"
#include "anims/minigames/two_match/TwoMatchSelection.h"
#include "anims/minigames/two_match/WiredCard.h"
#include "anims/minigames3/folders/TwoMatchItems.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The counters show two digits of goal and three of score.
constexpr int kMaxGoal = 99;
constexpr int kMaxScore = 999;
constexpr int kCardDepth = 60;
constexpr int kSelectionDepth = 61;
constexpr int kBackDepth = 100;
constexpr int kFlipHalfHeight = 28;

// Null when the level is outside the table. The pointer leads straight into the table's vector and
// holds only as long as that vector is not resized.
const AD::TwoMatchLevelData* LevelRecord(int level)
{
    const std::vector<AD::TwoMatchLevelData>& table = g_gameDatabase.minigameLevels.twoMatch;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Entries 0 to 2 serve as target pictures and 3 to 5 as board cards, so kind 1 is entry 1 in a
// target frame and entry 4 on the board. Empty for an index outside the list.
Core::THolder<Core::CContainer> CreateItem(int factory)
{
    const auto& factories = Anims::TwoMatchItems::GetList();
    if (factory < 0 || static_cast<std::size_t>(factory) >= factories.size())
        return {};
    return factories[static_cast<std::size_t>(factory)]->Create();
}

Core::THolder<Core::CActionBase> Call(CTwoMatchCore* core, void (CTwoMatchCore::*method)())
{
    return Core::Execute(Core::CMethodDelegate0<CTwoMatchCore, void>::Create(core, method));
}

Core::THolder<Core::CActionBase> Pulse(const Core::THolder<Core::CContainer>& card, Core::Vector2 from, Core::Vector2 to, float time)
{
    return Core::CFlyAction::CreateScale(card, time, Core::DoLineStrategy<Core::Vector2>::Create(from, to), false);
}

Core::THolder<Core::CActionBase> Turn(const Core::THolder<Core::CComponent>& target, float from, float to, float time)
{
    return Core::CFlyAction::CreateRotate(target, time, Core::DoLineStrategy<float>::Create(from, to), false);
}

} // namespace

Core::THolder<CMiniGameCoreBase> CTwoMatchCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::TwoMatchLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("TwoMatch:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    // value1 is the goal and value2 the starting score. Both must fit the digits of their
    // counters, and a goal of 0 would be reached before the first move.
    if (record->value1 < 1 || record->value1 > kMaxGoal || record->value2 < 0 || record->value2 > kMaxScore) {
        Core::Log("TwoMatch:\tlevel " + std::to_string(level) + " refused: a goal of " + std::to_string(record->value1)
            + " from a score of " + std::to_string(record->value2));
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CTwoMatchCore(level, std::move(container)));
}

CTwoMatchCore::CTwoMatchCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
}

CTwoMatchCore::~CTwoMatchCore()
{
    // Queued steps call back into this object, so they go before the lists and pictures they work
    // on.
    ClearActions();
    m_kindDeck.clear();
    m_scoreCards.clear();
    m_goalCards.clear();
    m_targetFrames.clear();
    m_lamps.clear();
    m_cogwheelSteps.clear();
    if (m_container)
        m_container->RemoveAllChildren();
    if (const Core::THolder<Core::CTextureResource> back = Anims::Images::Img_Minigames_TwoMatch_TwoMatchBack_png())
        if (const Core::THolder<Core::CSheet> sheet = back->GetSheet())
            sheet->Unload();
}

int CTwoMatchCore::BestScore()
{
    // Looked up with find, because the [] operator would add an entry to the profile just by
    // asking.
    const auto found = Profile().namedNumbers.find(kBestScoreName);
    return found == Profile().namedNumbers.end() ? 0 : found->second.value;
}

Core::THolder<CTwoMatchSlot> CTwoMatchCore::GetSlot(int column, int line) const
{
    if (column < 0 || column >= kColumns || line < 0 || line >= kLines)
        return {};
    return m_grid[static_cast<std::size_t>(7 * column + line)];
}

// Builds everything from the level record and appends to the lists, so they must be empty on
// entry; Reset sees to that. The board's origin has to be read before FillLines, and goal and
// score set before their counters are shown.
void CTwoMatchCore::StartLevel()
{
    Profile().numberSet.insert(23);
    const AD::TwoMatchLevelData* record = LevelRecord(m_level);
    if (!record || !m_container)
        return;
    m_levelRecord = record->common;
    m_scene = Anims::CTwoMatchWallpaperAnim::New();
    m_container->AddChild(m_scene);

    m_finishButton = m_scene->GetFinishButton().Cast<Core::UI::CControlBase>();
    if (const Core::THolder<Anims::CTwoMatchButton> button = m_finishButton.Cast<Anims::CTwoMatchButton>())
        if (const Core::THolder<Core::CLabel> caption = button->GetLabel())
            caption->SetText(ToUpperWString(caption->GetText()));
    if (m_finishButton) {
        m_finishButton->SetEnabled(false);
        m_finishButton->SetOpacity(0.0f);
    }

    const Core::Vector2 wired = m_scene->GetWiredCardsPos()->GetPosition();
    for (int i = 0; i < 2; ++i) {
        const Core::THolder<Core::CContainer> frame(Anims::CWiredCard::New());
        frame->SetPosition(wired.x, wired.y + (i == 0 ? -68.0f : 68.0f));
        // The second frame is the first one mirrored top to bottom, so a picture placed in it must
        // be mirrored as well to look upright.
        if (i == 1)
            frame->SetScale(1.0f, -1.0f);
        m_container->AddChild(frame);
        m_targetFrames.push_back(frame);
    }
    m_boardOrigin = m_scene->GetBoardPos()->GetPosition();
    m_score = record->value2;
    m_goal = record->value1;

    // Cards stand 32 apart: three starting at x = 100 are at 100, 132 and 164. They are blank
    // until ShowGoal or ShowScore gives them a digit.
    const auto makeCards = [&](std::vector<Core::THolder<CFlipCard>>& cards, const Core::Vector2& at, int count) {
        for (int i = 0; i < count; ++i) {
            const Core::THolder<CFlipCard> card = CFlipCard::Create(at.x + 32.0f * static_cast<float>(i), at.y, kFlipHalfHeight);
            card->GetBack()->SetDepth(kBackDepth);
            m_container->AddChild(card->GetBack());
            cards.push_back(card);
        }
    };
    makeCards(m_goalCards, m_scene->GetNeedQuotaPos()->GetPosition(), 2);
    ShowGoal();
    makeCards(m_scoreCards, m_scene->GetQuotaPos()->GetPosition(), 3);
    ShowScore(true);

    FillLines(kLines);

    const Core::THolder<CBlinkStrategyChain> chase = CBlinkStrategyChain::Create();
    m_lampChase = chase;
    m_lamps = m_scene->GetLights();
    m_lampChase->SetTargets(m_lamps);
    m_lampChase->Next();

    // Radians for each unit of the factor in TurnCogwheels, matched to the wheels by index.
    // Negative entries turn the other way, and a wheel beyond the fourteenth stays still.
    m_cogwheelSteps = { kPi / 6, -kPi / 2, kPi / 4, kPi / 2, -kPi / 2, kPi / 4, kPi / 5, -kPi / 2, kPi / 8, kPi / 2,
        -kPi / 2, kPi / 8, kPi / 2, -kPi / 2 };
    ChangeTargets();
    CMiniGameCoreBase::StartLevel();
}

void CTwoMatchCore::FillLines(int lines)
{
    const float x0 = m_boardOrigin.x;
    float y = m_boardOrigin.y;
    if (lines < 0) {
        lines = -lines;
        y = m_boardOrigin.y - kCellStep * static_cast<float>(lines);
    }
    for (int i = 0; i < lines; ++i) {
        float x = x0;
        for (int j = 0; j < kColumns; ++j) {
            // A 15-bit random value (0 to 32767), whatever the platform's range, scaled to 0..2.
            int kind = s_dealer ? s_dealer() : (std::rand() & 0x7FFF) * 3 / 32767;
            // The draw 32767 gives exactly 3 and is brought back to 2 here; a kind from s_dealer
            // outside 0 to 2 is clamped too.
            kind = kind < 0 ? 0 : (kind > 2 ? 2 : kind);
            const Core::THolder<Core::CContainer> selection(Anims::CTwoMatchSelection::New());
            selection->SetOpacity(0.0f);
            selection->SetDepth(kSelectionDepth);
            m_container->AddChild(selection);
            const Core::THolder<Core::CContainer> card = CreateItem(kind + 3);
            At(j, i) = CTwoMatchSlot::Create(card, selection, Core::Vector2(x, y), j, i, kind);
            if (card) {
                card->SetDepth(kCardDepth);
                m_container->AddChild(card);
            }
            // Each dealt card also puts its kind into the deck from which the targets are drawn,
            // so targets come up in the proportions of the cards dealt.
            m_kindDeck.push_back(kind);
            x += kCellStep;
        }
        y += kCellStep;
    }
    // Shuffled as a whole: for i from 1, element i swaps with one of the first i + 1.
    for (std::size_t i = 1; i < m_kindDeck.size(); ++i) {
        unsigned long r = static_cast<unsigned long>(std::rand() & 0x7FFF);
        // One draw has 15 bits, too few to reach every place in a deck of more than 32768 kinds.
        // For 40000 a second draw is joined on, giving 30 bits.
        for (std::size_t range = 32768; range < i + 1; range <<= 15)
            r = (r << 15) | static_cast<unsigned long>(std::rand() & 0x7FFF);
        std::swap(m_kindDeck[i], m_kindDeck[r % (i + 1)]);
    }
}

// The first card under the point, searched line by line. Cells without a card are passed over, so
// a press on a gap counts as a press beside the cards.
Core::THolder<CTwoMatchSlot> CTwoMatchCore::HitSlot(const Core::Vector2& point) const
{
    for (int line = 0; line < kLines; ++line) {
        for (int column = 0; column < kColumns; ++column) {
            const Core::THolder<CTwoMatchSlot>& slot = m_grid[static_cast<std::size_t>(7 * column + line)];
            if (slot && slot->GetItem() && slot->GetItem()->HitTest(point))
                return slot;
        }
    }
    return {};
}

// The candidate must be a neighbour of the first selection, and the order of the kinds does not
// matter: targets 2 and 0 accept 0 picked first and 2 second. Targets 1 and 1 need two cards of
// kind 1.
bool CTwoMatchCore::IsValidPair(const Core::THolder<CTwoMatchSlot>& candidate) const
{
    if (!candidate || !m_firstSelection || !m_targets[0] || !m_targets[1])
        return false;
    const auto [column, line] = m_firstSelection->GetCell();
    if (!candidate->IsNeighbour(column, line))
        return false;
    const int t0 = m_targets[0]->GetKind();
    const int t1 = m_targets[1]->GetKind();
    const int a = candidate->GetKind();
    const int b = m_firstSelection->GetKind();
    return (a == t0 && b == t1) || (a == t1 && b == t0);
}

bool CTwoMatchCore::HasPairOnBoard() const
{
    if (!m_targets[0] || !m_targets[1])
        return false;
    const int t0 = m_targets[0]->GetKind();
    const int t1 = m_targets[1]->GetKind();
    const auto matches = [&](const Core::THolder<CTwoMatchSlot>& a, const Core::THolder<CTwoMatchSlot>& b) {
        if (!a || !b)
            return false;
        const int p = a->GetKind(), q = b->GetKind();
        return (p == t0 && q == t1) || (p == t1 && q == t0);
    };
    // Looking only at the next line and the next column tests each neighbouring pair once, as the
    // comparison accepts both orders. The limits keep the last line and column from looking past
    // the edge.
    for (int line = 0; line < kLines; ++line) {
        for (int column = 0; column < kColumns; ++column) {
            const Core::THolder<CTwoMatchSlot>& slot = GetSlot(column, line);
            if ((line < kLines - 1 && matches(slot, GetSlot(column, line + 1)))
                || (column < kColumns - 1 && matches(slot, GetSlot(column + 1, line))))
                return true;
        }
    }
    return false;
}

void CTwoMatchCore::SelectSlot(const Core::THolder<CTwoMatchSlot>& slot)
{
    if (slot && !slot->IsSelected())
        slot->Select();
}

void CTwoMatchCore::DeselectSlot(const Core::THolder<CTwoMatchSlot>& slot)
{
    if (slot && slot->IsSelected())
        slot->Deselect();
}

void CTwoMatchCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    Core::CInputManager& input = Core::CInputManager::Instance();
    if (m_finishButton) {
        m_finishButton->HandleInput(input.m_mousePosition);
        m_finishButton->Update(dt);
    }
    if (m_lampChase)
        m_lampChase->Update(dt);
    // Only the score flips. The goal's digits are set once by SetDigit, which queues no action, so
    // those cards need no advancing.
    for (const Core::THolder<CFlipCard>& card : m_scoreCards)
        card->UpdateActions(dt);
    // The button, lamps and counters above keep moving while input is blocked. m_buttonWasDown
    // also keeps its value from the frame the match began, so a button held through the match is
    // not taken for a new press afterwards.
    if (m_inputBlocked)
        return;
    const Core::Vector2 mouse = input.m_mousePosition;
    const bool down = input.IsMouseButtonDown(sf::Mouse::Left);
    if (m_secondSelection)
        return;
    // Acts only in the frame the button goes down. A valid partner starts the match, the selected
    // card pressed again is released, any other card takes over the selection, and a press beside
    // the cards clears it.
    if (down && !m_buttonWasDown) {
        const Core::THolder<CTwoMatchSlot> cell = HitSlot(mouse);
        if (cell && m_firstSelection) {
            if (IsValidPair(cell)) {
                StartMatch(cell, false);
            } else if (cell == m_firstSelection) {
                DeselectSlot(m_firstSelection);
                m_firstSelection = {};
            } else {
                DeselectSlot(m_firstSelection);
                m_firstSelection = cell;
                SelectSlot(cell);
            }
        } else if (cell) {
            m_firstSelection = cell;
            SelectSlot(cell);
        } else if (m_firstSelection) {
            DeselectSlot(m_firstSelection);
            m_firstSelection = {};
        }
    }
    // Holding the button and moving onto a valid partner also makes the match. A press that has
    // just started one has set m_secondSelection, so the match is not started twice.
    if (down && m_firstSelection && !m_secondSelection) {
        const Core::THolder<CTwoMatchSlot> cell = HitSlot(mouse);
        if (cell && IsValidPair(cell))
            StartMatch(cell, true);
    }
    m_buttonWasDown = down;
}

// Needs a first selection, which IsValidPair has already checked. ResolveMatch hangs on the second
// card's chain alone, so it runs once: after 0.2 s for a click, or after 0.6 s for a drag, where
// both cards pulse twice.
void CTwoMatchCore::StartMatch(const Core::THolder<CTwoMatchSlot>& second, bool dragged)
{
    m_inputBlocked = true;
    m_secondSelection = second;
    m_firstSelection->Deselect();
    const Core::THolder<Core::CContainer> first = m_firstSelection->GetItem();
    const Core::THolder<Core::CContainer> other = second->GetItem();
    const Core::Vector2 big(1.2f, 1.2f), normal(1.0f, 1.0f);
    if (!dragged) {
        AddAction(Pulse(first, first->GetScale(), big, 0.15f))->Then(Pulse(first, big, normal, 0.15f));
        AddAction(Pulse(other, other->GetScale(), big, 0.1f))
            ->Then(Pulse(other, big, normal, 0.1f))
            ->Then(Call(this, &CTwoMatchCore::ResolveMatch));
        return;
    }
    AddAction(Pulse(first, first->GetScale(), big, 0.15f))
        ->Then(Pulse(first, big, normal, 0.15f))
        ->Then(Pulse(first, normal, big, 0.15f))
        ->Then(Pulse(first, big, normal, 0.15f));
    AddAction(Pulse(other, other->GetScale(), big, 0.15f))
        ->Then(Pulse(other, big, normal, 0.15f))
        ->Then(Pulse(other, normal, big, 0.15f))
        ->Then(Pulse(other, big, normal, 0.15f))
        ->Then(Call(this, &CTwoMatchCore::ResolveMatch));
}

void CTwoMatchCore::ResolveMatch()
{
    if (!m_firstSelection || !m_secondSelection)
        return;
    Core::PlaySound("Puzz_tangramcor", false, 0.0f);
    ++m_score;
    // The cards leave the picture, but their slots stay in the grid marked as removed. Gaps
    // therefore remain open until a whole line is empty.
    for (const Core::THolder<CTwoMatchSlot>& slot : { m_firstSelection, m_secondSelection }) {
        if (const Core::THolder<Core::CContainer> card = slot->GetItem())
            m_container->RemoveChild(card);
        slot->MarkRemoved();
    }
    // Lines are refilled before the targets change, so the new kinds are in the deck when the
    // targets are drawn and the later search for a pair sees the new cards.
    ClearFullLines();
    ShowScore(false);
    ChangeTargets();
    if (m_state != 1)
        m_inputBlocked = false;
    m_firstSelection = {};
    m_secondSelection = {};
}

void CTwoMatchCore::ClearFullLines()
{
    int last = -1;
    int count = 0;
    // Goes from the top down because DropLine changes nothing below the line it is given, so the
    // lines still to be tested keep their numbers. last ends as the lowest emptied line.
    for (int line = 0; line < kLines; ++line) {
        bool empty = true;
        for (int column = 0; column < kColumns && empty; ++column)
            empty = At(column, line) && At(column, line)->IsRemoved();
        if (!empty)
            continue;
        DropLine(line);
        last = line;
        ++count;
    }
    if (count == 0)
        return;
    FillLines(-count);
    LetCardsFall(last, count);
    TurnCogwheels(last + 1);
}

void CTwoMatchCore::DropLine(int line)
{
    for (int r = line; r >= 0; --r) {
        if (r < line && At(0, r)) {
            for (int column = 0; column < kColumns; ++column) {
                if (At(column, r))
                    At(column, r)->MoveDown(1);
                At(column, r + 1) = At(column, r);
            }
        }
        if (r == line || r == 0)
            for (int column = 0; column < kColumns; ++column)
                At(column, r) = {};
    }
}

// Moves the pictures to where the slots already are. Every card from lastLine upwards falls the
// same distance, which is right only when the emptied lines adjoin. The selection mark jumps to
// the end position at once, without an animation.
void CTwoMatchCore::LetCardsFall(int lastLine, int count)
{
    const float drop = kCellStep * static_cast<float>(count);
    for (int line = lastLine; line >= 0; --line) {
        for (int column = 0; column < kColumns; ++column) {
            const Core::THolder<CTwoMatchSlot>& slot = At(column, line);
            const Core::THolder<Core::CContainer> card = slot ? slot->GetItem() : Core::THolder<Core::CContainer>();
            if (!card)
                continue;
            const Core::Vector2 from = card->GetPosition();
            const Core::Vector2 to(from.x, from.y + drop);
            if (const Core::THolder<Core::CContainer> selection = slot->GetSelection())
                selection->SetPosition(to);
            AddAction(Core::CFlyAction::Create(card, 0.5f, Core::DoLineStrategy<Core::Vector2>::Create(from, to),
                Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
                Core::DoNothingStrategy<float>::Create(), true));
        }
    }
}

void CTwoMatchCore::TurnCogwheels(int factor)
{
    Core::PlaySound("Puzz_2match", false, 0.0f);
    const std::vector<Core::THolder<Core::CComponent>>& wheels = m_scene->GetCogwheels();
    for (std::size_t i = 0; i < wheels.size() && i < m_cogwheelSteps.size(); ++i) {
        // One full turn is taken off a rotation beyond a turn in either direction; the wheel looks
        // the same, and the number does not simply grow with every cleared line.
        float rotation = wheels[i]->GetRotation();
        if (rotation > 2 * kPi)
            rotation -= 2 * kPi;
        else if (rotation < -2 * kPi)
            rotation += 2 * kPi;
        AddAction(Turn(wheels[i], rotation, rotation + static_cast<float>(factor) * m_cogwheelSteps[i], 0.5f));
    }
}

void CTwoMatchCore::ShowScore(bool immediate)
{
    // A score of 47 becomes 0, 4, 7, with leading zeros shown. immediate is for cards that have no
    // digit yet; later changes flip.
    const int digits[] = { m_score / 100, (m_score % 100) / 10, m_score % 10 };
    const int base = m_container->GetDepth();
    for (std::size_t i = 0; i < m_scoreCards.size() && i < 3; ++i) {
        if (immediate)
            m_scoreCards[i]->SetDigit(digits[i], base);
        else
            m_scoreCards[i]->FlipTo(digits[i], base);
    }
}

void CTwoMatchCore::ShowGoal()
{
    const int digits[] = { m_goal / 10, m_goal % 10 };
    for (std::size_t i = 0; i < m_goalCards.size() && i < 2; ++i)
        m_goalCards[i]->SetDigit(digits[i], m_container->GetDepth());
}

// Turns both frames half a turn in opposite directions. The turns take equally long, so one
// continuation on the second is enough to replace both pictures.
void CTwoMatchCore::ChangeTargets()
{
    Core::PlaySound("Puzz_fisland", false, 0.0f);
    AddAction(Turn(m_targetFrames[0], 0.0f, -kPi, 0.2f));
    AddAction(Turn(m_targetFrames[1], 0.0f, kPi, 0.2f))->Then(Call(this, &CTwoMatchCore::ReplaceTargets));
}

Core::THolder<CTwoMatchSlot> CTwoMatchCore::MakeTarget(int frame)
{
    Core::THolder<CTwoMatchSlot>& target = m_targets[static_cast<std::size_t>(frame)];
    if (target && target->GetItem())
        target->GetItem()->Remove(false);
    // Takes the last kind of the shuffled deck; an empty deck gives kind 0. The old picture has
    // already left the frame, so the frame holds one target at a time.
    int kind = 0;
    if (!m_kindDeck.empty()) {
        kind = m_kindDeck.back();
        m_kindDeck.pop_back();
    }
    const Core::THolder<Core::CContainer> selection(Anims::CTwoMatchSelection::New());
    selection->SetOpacity(0.0f);
    selection->SetDepth(kSelectionDepth);
    m_container->AddChild(selection);
    const Core::THolder<Core::CContainer> picture = CreateItem(kind);
    target = CTwoMatchSlot::Create(picture, selection, Core::Vector2(76.0f, 22.0f), 0, 0, kind);
    if (picture)
        m_targetFrames[static_cast<std::size_t>(frame)]->AddChild(picture);
    return target;
}

void CTwoMatchCore::ReplaceTargets()
{
    // Each frame is set upright while its new picture is added and then put back at the half turn
    // where the last animation left it, so the turn back starts without a jump.
    m_targetFrames[0]->SetRotation(0.0f);
    MakeTarget(0);
    m_targetFrames[0]->SetRotation(-kPi);
    m_targetFrames[1]->SetRotation(0.0f);
    // Drawn upright in the mirrored frame.
    if (const Core::THolder<CTwoMatchSlot> second = MakeTarget(1); second && second->GetItem())
        second->GetItem()->SetScale(1.0f, -1.0f);
    m_targetFrames[1]->SetRotation(kPi);
    AddAction(Turn(m_targetFrames[0], -kPi, 0.0f, 0.2f));
    AddAction(Turn(m_targetFrames[1], kPi, 0.0f, 0.2f))->Then(Call(this, &CTwoMatchCore::CheckProgress));
}

// Runs when the new targets have turned into view. Each match scores one point, so a goal of 10
// from a score of 4 takes six matches. Below the goal, play goes on while the board holds a
// matching pair; otherwise the level is lost after 0.5 s.
void CTwoMatchCore::CheckProgress()
{
    if (m_score < m_goal) {
        if (!HasPairOnBoard())
            AddAction(Core::CWaitAction::Create(0.5f))->Then(Call(this, &CTwoMatchCore::LoseLevel));
        return;
    }
    AddAction(Core::CWaitAction::Create(0.5f))->Then(Call(this, &CTwoMatchCore::BeginWin));
}

void CTwoMatchCore::BeginWin()
{
    m_inputBlocked = true;
    RecordBestScore();
}

void CTwoMatchCore::RecordBestScore()
{
    // Only a higher score is written; an equal one leaves the entry alone. The [] operator creates
    // the entry the first time, which is why its name is filled in too.
    if (m_score > BestScore()) {
        NamedNumber& best = Profile().namedNumbers[kBestScoreName];
        best.name = kBestScoreName;
        best.value = m_score;
    }
    // With the wait in CheckProgress this makes one second between reaching the goal and Finish.
    AddAction(Core::CWaitAction::Create(0.5f))->Then(Call(this, &CTwoMatchCore::CompleteWin));
}

void CTwoMatchCore::CompleteWin()
{
    Finish();
    if (m_finishButton)
        m_finishButton->SetOpacity(0.0f);
}

// Pending steps are dropped first, or a delayed loss or win from the old board would strike the
// new one. The lists must be emptied because StartLevel appends to them: leftover score cards, for
// example, would come first and take the digits.
void CTwoMatchCore::Reset()
{
    ClearActions();
    if (m_container)
        m_container->RemoveAllChildren();
    m_kindDeck.clear();
    m_scoreCards.clear();
    m_goalCards.clear();
    m_targetFrames.clear();
    m_lamps.clear();
    m_cogwheelSteps.clear();
    m_firstSelection = {};
    m_secondSelection = {};
    m_buttonWasDown = false;
    m_state = 0;
    StartLevel();
}
