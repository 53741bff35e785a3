/*
 * Runs the board: deals the deck into columns, lets the player carry the open run at the end of a
 * column to another, and reacts once the cards have landed. A press lifts the run into m_dragged,
 * Update keeps it under the mouse, and DropCards sends it to a target or back. Timed actions then
 * lead to EvaluateColumn, which scores and collects, and to AfterMove, which looks for a win or a
 * dead end. The counts in m_columnData must match the cards in m_columns, because they serve as
 * indices and limits.
 */
#include "minigames/virodaraz/VirodarazCore.h"

#include "anims/minigames/virodaraz/PokitairShape.h"
#include "anims/minigames/virodaraz/VirodarazBack.h"
#include "anims/minigames/virodaraz/VirodarazBackCard.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/TextureResource.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/UI/InputManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Board positions have their origin at the centre of the design area, so board (0, 0) is screen
// (840, 525).
const Core::Vector2 kDesignCentre(840.0f, 525.0f);
// The sizes add up to 52, so the deal uses the whole deck and does not read past it. Keep that sum
// when changing them.
constexpr int kColumnSizes[CVirodarazCore::kColumnCount] = { 6, 6, 6, 7, 8, 9, 10 };
// A level can ask for no more hands than the deck makes.
constexpr int kMostHands = 52 / 5;

const AD::VirodarazLevelData* LevelRecord(int level)
{
    const std::vector<AD::VirodarazLevelData>& table = g_gameDatabase.minigameLevels.virodaraz;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// The goal of each combination kind, in kind order.
std::vector<int> Goals(const AD::VirodarazLevelData& record)
{
    return { record.value5, record.value9, record.value8, record.value3, record.value6, record.value4, record.value7,
        record.value2, record.value1 };
}

} // namespace

Core::THolder<CMiniGameCoreBase> CVirodarazCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::VirodarazLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("Virodaraz:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    // Each goal takes a hand of five cards, so goals adding up to 10 pass and 11 are refused.
    // Negative goals count as zero and cannot offset others.
    int hands = 0;
    for (const int goal : Goals(*record))
        hands += std::max(goal, 0);
    if (hands > kMostHands) {
        Core::Log("Virodaraz:\tlevel " + std::to_string(level) + " refused: " + std::to_string(hands)
            + " hands asked of one deck");
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CVirodarazCore(level, std::move(container)));
}

CVirodarazCore::CVirodarazCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    if (const AD::VirodarazLevelData* record = LevelRecord(level))
        m_levelRecord = record->common;
}

CVirodarazCore::~CVirodarazCore()
{
    // Pending actions hold callbacks into this object, so they go before the card lists they work
    // on.
    ClearActions();
    m_hands.clear();
    m_columns.clear();
    m_dragged.clear();
    m_inFlight.clear();
    m_collected.clear();
    if (const Core::THolder<Core::CSheet> sheet = Core::CDevice::Instance().FindSheet("Images/Minigames/Virodaraz/VirodarazBack.png"))
        sheet->Unload();
}

Core::Vector2 CVirodarazCore::ToScreen(Core::Vector2 position) const
{
    return Core::Vector2(position.x + kDesignCentre.x, position.y + kDesignCentre.y);
}

Core::Vector2 CVirodarazCore::ToBoard(Core::Vector2 screen) const
{
    return Core::Vector2(screen.x - kDesignCentre.x, screen.y - kDesignCentre.y);
}

Core::THolder<Core::CContainer> CVirodarazCore::GetColumnSlot(int column) const { return m_columnSlots[column]; }

void CVirodarazCore::Later(float seconds, Core::THolder<Core::CActionBase> then)
{
    AddAction(Core::CWaitAction::Create(seconds))->Then(std::move(then));
}

void CVirodarazCore::PlayCardSound() { Core::PlaySound("Puzz_card", false, 0.0f); }

void CVirodarazCore::StartLevel()
{
    m_inputBlocked = false;
    m_aspectMismatch = Core::CDevice::Instance().IsAspectMismatch();
    m_board = Anims::CVirodarazBack::New();
    m_board->SetDepth(0);
    m_board->SetPosition(m_aspectMismatch ? 0.0f : -110.0f, 0.0f);
    if (m_container)
        m_container->AddChild(m_board);
    m_inputBlocked = false;
    for (const Core::THolder<Core::CComponent>& digit : m_board->GetDigits())
        if (const Core::THolder<Core::CLabel> label = digit.Cast<Core::CLabel>())
            label->SetText(L"");
    for (const Core::THolder<Core::CComponent>& ok : m_board->GetOks())
        ok->SetOpacity(0.0f);
    m_handHover = true;
    m_tooltip = Anims::CPokitairShape::New();
    m_tooltip->SetDepth(150);
    m_tooltip->SetOpacity(0.0f);
    if (m_container)
        m_container->AddChild(m_tooltip);
    m_sticky = false;
    BuildColumns();
}

void CVirodarazCore::BuildColumns()
{
    for (int i = 0; i < kColumnCount; ++i) {
        const float offset = m_aspectMismatch ? m_board->GetPosition().x : -90.0f;
        // The first column stands at (0 - 3.5) * 150 - 90 = -615 and the last at 285; with an
        // aspect mismatch the board is at 0 and they stand at -525 and 375.
        const Core::Vector2 anchor((static_cast<float>(i) - 3.5f) * 150.0f + offset, -400.0f);
        m_columnAnchors.push_back(anchor);
        m_columnData.push_back(Core::THolder<CCombinationData>(new CCombinationData()));
        // The marker stays invisible; DropCards hit-tests it when its column is empty.
        const Core::THolder<Anims::CVirodarazBackCard> marker = Anims::CVirodarazBackCard::New();
        if (m_container)
            m_container->AddChild(marker);
        marker->SetOpacity(0.0f);
        marker->SetPosition(anchor);
        m_columnSlots.push_back(marker);
    }
    DealCards();
    const AD::VirodarazLevelData* record = LevelRecord(m_level);
    // Without a record all goals are zero; the resize guarantees one entry for each kind.
    m_goals = record ? Goals(*record) : std::vector<int>(kKinds, 0);
    m_goals.resize(kKinds, 0);
    for (int k = 0; k < kKinds; ++k)
        if (m_goals[k] > 0)
            SetGoalText(k);
}

void CVirodarazCore::DealCards()
{
    std::vector<std::pair<int, int>> deck;
    for (int rank = 0; rank <= 12; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            deck.emplace_back(rank, suit);
    // Each swap keeps all 52 cards in the deck, also when a and b are the same.
    for (int i = 0; i < 30; ++i) {
        const int a = std::rand() % 52;
        const int b = std::rand() % 52;
        std::swap(deck[static_cast<std::size_t>(a)], deck[static_cast<std::size_t>(b)]);
    }
    m_columns.assign(kColumnCount, {});
    std::size_t next = 0;
    for (int i = 0; i < kColumnCount; ++i) {
        m_columnData[i]->SetClosedCount(kColumnSizes[i]);
        for (int j = 0; j < kColumnSizes[i]; ++j) {
            const auto [rank, suit] = deck[next++];
            const Core::THolder<CVirodarazCard> card(new CVirodarazCard(rank, suit));
            m_columns[i].push_back(card);
            card->SetPosition(m_columnAnchors[i].x, m_columnAnchors[i].y + static_cast<float>(j) * m_closedSpacing);
            if (m_container)
                m_container->AddChild(card);
        }
        // The last card starts open and is counted so: a column of 6 has 5 closed cards and 1
        // open.
        m_columns[i].back()->ShowFace();
        m_columnData[i]->SetOpenCount(1);
        m_columnData[i]->SetClosedCount(kColumnSizes[i] - 1);
    }
    RelayoutDepths();
}

void CVirodarazCore::RelayoutDepths()
{
    // Cards further down a column get a greater depth. This also undoes the depth of 320 and up
    // that a drag gives.
    for (const CardList& column : m_columns)
        for (std::size_t k = 0; k < column.size(); ++k)
            column[k]->SetDepth(ContainerDepth() + static_cast<int>(k) + 100);
}

void CVirodarazCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (button != sf::Mouse::Left)
        return;
    // With cards stuck to the mouse this press is the one that drops them, so it is handled before
    // the checks for blocked input.
    if (m_sticky) {
        OnClick(position);
        return;
    }
    if (m_inputBlocked || m_busy)
        return;
    m_sticky = false;
    if (!m_dragged.empty())
        return;
    // HitTest works on screen positions, while card positions and the offsets below are board
    // positions.
    const Core::Vector2 screen = ToScreen(position);
    for (int c = 0; c < kColumnCount; ++c) {
        CardList& column = m_columns[c];
        // Goes from the last card to the first, because later cards lie over earlier ones and must
        // catch the press.
        for (int j = static_cast<int>(column.size()) - 1; j >= 0; --j) {
            const Core::THolder<CVirodarazCard>& card = column[j];
            if (!card->HitTest(screen))
                continue;
            // A card still flying after the last move, or a closed one, ends the search instead of
            // passing the press to the card behind.
            if (std::find(m_inFlight.begin(), m_inFlight.end(), card) != m_inFlight.end() || card->IsClosed())
                return;
            // The closed count is the index of the first open card. With 5 closed and 2 open,
            // cards 5 and 6 are lifted together, whichever of them was pressed.
            const int first = m_columnData[c]->GetClosedCount();
            m_returnY = column[first]->GetPosition().y;
            for (std::size_t k = static_cast<std::size_t>(first); k < column.size(); ++k) {
                column[k]->SetDepth(ContainerDepth() + static_cast<int>(k) + 320);
                m_dragged.push_back(column[k]);
                const Core::Vector2 at = column[k]->GetPosition();
                m_dragOffsets.emplace_back(position.x - at.x, position.y - at.y);
            }
            m_columnData[c]->SetOpenCount(m_columnData[c]->GetOpenCount() - static_cast<int>(m_dragged.size()));
            column.resize(static_cast<std::size_t>(first));
            m_sourceColumn = c;
            // For 0.25 seconds a release counts as a click, which makes DropCards keep the cards
            // on the mouse.
            m_pressTimer = true;
            Later(0.25f, Core::Execute(Core::CMethodDelegate0<CVirodarazCore, void>::Create(this, &CVirodarazCore::ClearPressTimer)));
            return;
        }
    }
}

void CVirodarazCore::FollowMouse(Core::Vector2 mouse)
{
    const Core::Vector2 at = ToBoard(mouse);
    for (std::size_t i = 0; i < m_dragged.size(); ++i)
        m_dragged[i]->SetPosition(at.x - m_dragOffsets[i].x, at.y - m_dragOffsets[i].y);
}

void CVirodarazCore::OnClick(Core::Vector2 position) { DropCards(position); }

void CVirodarazCore::DropCards(Core::Vector2)
{
    if (m_dragged.empty())
        return;
    // A quick release leaves the cards on the mouse and sets m_sticky; the next press then arrives
    // here through OnClick and gets past this test.
    if (!m_sticky && m_pressTimer) {
        m_sticky = true;
        return;
    }
    PlayCardSound();
    m_sticky = false;
    const int carried = static_cast<int>(m_dragged.size());
    // The place of the first carried card decides the target, not the mouse position.
    const Core::Vector2 test = ToScreen(m_dragged.front()->GetPosition());
    int target = -1;
    for (int c = 0; c < kColumnCount && target < 0; ++c) {
        // A column takes at most five open cards: 3 open and 2 carried fit, 3 and 3 do not.
        if (m_columnData[c]->GetOpenCount() + carried > 5)
            continue;
        // An empty column has no card to hit, so its marker stands in. The source column is
        // allowed here too when the lifted run left it empty.
        if (m_columns[c].empty()) {
            if (m_columnSlots[c]->HitTest(test))
                target = c;
        } else if (c != m_sourceColumn && !m_columns[c].back()->IsClosed() && m_columns[c].back()->HitTest(test)) {
            target = c;
        }
    }
    const auto fly = [&](const Core::THolder<CVirodarazCard>& card, Core::Vector2 to, int i) {
        const Core::Vector2 from = card->GetPosition();
        const float distance = std::hypot(to.x - from.x, to.y - from.y);
        // A flight of 600 pixels takes 0.2 seconds, and each further card of the run takes 0.05
        // seconds more for the same distance.
        const float time = distance / 3000.0f + 0.05f * static_cast<float>(i);
        AddAction(Core::CFlyAction::CreateMove(card, time, Core::DoLineStrategy<Core::Vector2>::Create(from, to), false));
        return time;
    };
    float last = 0.0f;
    if (target >= 0) {
        m_columnData[m_sourceColumn]->SetLastType(-1);
        if (!m_columns[m_sourceColumn].empty())
            OpenTopCard(m_sourceColumn, static_cast<int>(m_columns[m_sourceColumn].size()) - 1);
        // The first card lands one open spacing below baseY, so for a column without open cards
        // that spacing is taken off first to put it exactly on the marker.
        const float baseY = m_columnData[target]->GetOpenCount() < 1 ? m_columnSlots[target]->GetPosition().y - m_openSpacing
                                                                    : m_columns[target].back()->GetPosition().y;
        m_inFlight.clear();
        for (int i = 0; i < carried; ++i) {
            const Core::THolder<CVirodarazCard>& card = m_dragged[static_cast<std::size_t>(i)];
            m_columns[target].push_back(card);
            m_inFlight.push_back(card);
            last = fly(card, Core::Vector2(m_columnAnchors[target].x, baseY + m_openSpacing * static_cast<float>(i + 1)), i);
        }
        m_columnData[target]->SetOpenCount(m_columnData[target]->GetOpenCount() + carried);
        Later(last, Core::CExecuteAction1<int>::Create(
                        Core::CMethodDelegate1<CVirodarazCore, void, int>::Create(this, &CVirodarazCore::EvaluateColumn), target));
    } else {
        // The way back blocks new presses until AfterMove and returns the run to m_returnY, where
        // its first card lay.
        m_busy = true;
        for (int i = 0; i < carried; ++i) {
            const Core::THolder<CVirodarazCard>& card = m_dragged[static_cast<std::size_t>(i)];
            m_columns[m_sourceColumn].push_back(card);
            last = fly(card, Core::Vector2(m_columnAnchors[m_sourceColumn].x, m_returnY + m_openSpacing * static_cast<float>(i)), i);
        }
        m_columnData[m_sourceColumn]->SetOpenCount(m_columnData[m_sourceColumn]->GetOpenCount() + carried);
        Later(last, Core::Execute(Core::CMethodDelegate0<CVirodarazCore, void>::Create(this, &CVirodarazCore::AfterMove)));
    }
    m_dragged.clear();
    m_dragOffsets.clear();
}

void CVirodarazCore::OpenTopCard(int column, int index)
{
    CardList& cards = m_columns[column];
    // Turns only a closed card at the end of its column. Both callers have taken the open cards
    // off by then, so the open count is set to 1 rather than raised.
    if (index < 0 || index != static_cast<int>(cards.size()) - 1)
        return;
    const Core::THolder<CVirodarazCard> card = cards[static_cast<std::size_t>(index)];
    if (!card->IsClosed() || card->IsOpening())
        return;
    m_columnData[column]->SetOpenCount(1);
    m_columnData[column]->SetClosedCount(m_columnData[column]->GetClosedCount() - 1);
    card->PlayOpen(*this, 0.5f);
    // The sound falls in the middle of the turn, when the face begins to appear.
    Later(0.25f, Core::Execute(Core::CMethodDelegate0<CVirodarazCore, void>::Create(this, &CVirodarazCore::PlayCardSound)));
    Later(0.5f, Core::CExecuteAction1<bool>::Create(
                    Core::CMethodDelegate1<CVirodarazCore, void, bool>::Create(this, &CVirodarazCore::SetBusy), false));
}

void CVirodarazCore::Update(float dt)
{
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    UpdateHover(mouse);
    if (m_handHover) {
        bool taken = false;
        // Newest hand first: where places overlap, the one that takes the mouse makes the older
        // ones close.
        for (auto hand = m_hands.rbegin(); hand != m_hands.rend(); ++hand)
            taken = (*hand)->Update(mouse, dt, taken);
    }
    if (mouse != m_lastMouse) {
        m_lastMouse = mouse;
        if (!m_dragged.empty() && !m_busy)
            FollowMouse(mouse);
    }
}

void CVirodarazCore::AfterMove()
{
    m_inputBlocked = false;
    m_busy = false;
    RelayoutDepths();
    // The win is tested first, because a board that meets its goals can also have no moves left.
    // Goals of zero or below count as met.
    if (std::all_of(m_goals.begin(), m_goals.end(), [](int goal) { return goal <= 0; })) {
        m_tooltip->SetOpacity(0.0f);
        Finish();
        return;
    }
    CheckDeadEnd();
}

// The level goes on while a closed card remains. After that, two columns must be able to join
// within five cards: 2 and 3 can, 3 and 4 cannot. Empty columns are left out, as moving a run
// there joins nothing. With one column or none left the level is lost.
void CVirodarazCore::CheckDeadEnd()
{
    std::vector<int> counts;
    for (const CardList& column : m_columns) {
        for (const Core::THolder<CVirodarazCard>& card : column)
            if (card->IsClosed())
                return;
        if (!column.empty())
            counts.push_back(static_cast<int>(column.size()));
    }
    for (std::size_t a = 0; a < counts.size(); ++a)
        for (std::size_t b = a + 1; b < counts.size(); ++b)
            if (counts[a] + counts[b] <= 5)
                return;
    RaiseLost();
}

void CVirodarazCore::Reset()
{
    // Deferred steps of the old deal would act on the new one.
    ClearActions();
    m_inFlight.clear();
    if (m_container)
        m_container->RemoveAllChildren();
    // BuildColumns appends to the slots, anchors and column data and reads them by column number,
    // so leftovers would stand in for the new columns.
    m_columnSlots.clear();
    m_hands.clear();
    m_columns.clear();
    m_dragged.clear();
    m_dragOffsets.clear();
    m_columnAnchors.clear();
    m_collected.clear();
    m_goals.clear();
    m_columnData.clear();
    if (m_board)
        m_board->Remove(false);
    if (m_tooltip)
        m_tooltip->Remove(false);
    if (m_hoveredEntry)
        m_hoveredEntry = {};
    m_busy = false;
    m_pressTimer = false;
    m_state = 0;
    StartLevel();
}

void CVirodarazCore::CollectHand(CardList cards, int column)
{
    // m_collected grows by five for each hand, so n is the number of earlier hands: 0, 5 and 10
    // cards give 0, 1 and 2. Each hand starts 140 further right than the one before.
    const int n = (static_cast<int>(m_collected.size()) + 1) / 5;
    const float x0 = 140.0f * static_cast<float>(n) - 750.0f + (m_aspectMismatch ? 0.0f : 130.0f);
    const Core::THolder<CHand> hand(new CHand());
    for (int m = 0; m < static_cast<int>(cards.size()); ++m) {
        const Core::THolder<CVirodarazCard>& card = cards[static_cast<std::size_t>(m)];
        m_collected.push_back(card);
        card->SetDepth(ContainerDepth() + static_cast<int>(m_collected.size()) + 150);
        const Core::Vector2 rest(x0 + 20.0f * static_cast<float>(m), 300.0f);
        hand->AddCard(card, rest);
        AddAction(Core::CFlyAction::CreateMove(card, 0.2f, Core::DoLineStrategy<Core::Vector2>::Create(card->GetPosition(), rest), false));
    }
    hand->GetPlace()->SetPosition(x0 + 40.0f, 300.0f);
    hand->GetPlace()->SetDepth(200);
    if (m_container)
        m_container->AddChild(hand->GetPlace());
    m_hands.push_back(hand);
    // Hover stays off for 0.2 seconds, the length of the flight, so a hand cannot fan out cards
    // that are still on their way.
    m_handHover = false;
    Later(0.2f, Core::Execute(Core::CMethodDelegate0<CVirodarazCore, void>::Create(this, &CVirodarazCore::EnableHandHover)));
    Later(0.3f, Core::Execute(Core::CMethodDelegate0<CVirodarazCore, void>::Create(this, &CVirodarazCore::PlayCardSound)));
    CardList& source = m_columns[column];
    // Only closed cards may remain before OpenTopCard is called. The collected cards live on in
    // the hand.
    while (!source.empty() && !source.back()->IsClosed())
        source.pop_back();
    if (source.empty()) {
        m_columnData[column]->SetClosedCount(0);
        m_columnData[column]->SetOpenCount(0);
    } else {
        m_columnData[column]->SetLastType(-1);
        OpenTopCard(column, static_cast<int>(source.size()) - 1);
    }
}
