/*
 * Builds a card from a back, a face looked up by rank and suit and a shadow, and switches sides
 * through opacity and scale. Turning a card over only starts timed actions on a queue the caller
 * passes in and has to keep running. A hand is its own queue: Update advances it and starts the
 * fan or its closing, and the end of either calls EndAnimation, which lets the hand fan out again.
 */
#include "minigames/virodaraz/VirodarazCard.h"

#include "anims/menus/Place.h"
#include "anims/minigames/virodaraz/VirodarazBackCard.h"
#include "anims/minigames/virodaraz/VirodarazShadowCard.h"
#include "anims/minigames2/folders/VirodarazCards.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"

#include <string>

namespace {

// Pi over four, or 45 degrees: the tilt at the middle of the turn.
constexpr float kQuarterTurn = 3.14159265f / 4.0f;

Core::THolder<Core::CActionBase> Fly(Core::THolder<Core::CComponent> target, float duration, Core::Vector2 scaleFrom,
    Core::Vector2 scaleTo, float turnFrom, float turnTo, Core::THolder<Core::DoBaseStrategy<float>> opacity, bool ease)
{
    return Core::CFlyAction::Create(std::move(target), duration, Core::DoNothingStrategy<Core::Vector2>::Create(),
        Core::DoLineStrategy<Core::Vector2>::Create(scaleFrom, scaleTo), Core::DoLineStrategy<float>::Create(turnFrom, turnTo),
        std::move(opacity), ease);
}

} // namespace

CVirodarazCard::CVirodarazCard(int rank, int suit)
    : m_rank(rank)
    , m_suit(suit)
{
    // Rank 12 of suit 3 looks up "VirodarazCard12_3". Without such a factory m_face stays empty,
    // so the code below tests it before use.
    if (const Core::THolder<Core::IContainerR> factory
        = Anims::VirodarazCards::Get("VirodarazCard" + std::to_string(rank) + "_" + std::to_string(suit)))
        m_face = factory->Create();
    m_back = Anims::CVirodarazBackCard::New();
    m_shadow = Anims::CVirodarazShadowCard::New();
    m_shadow->SetOpacity(0.0f);
    AddChild(m_back);
    if (m_face) {
        m_face->SetOpacity(0.0f);
        AddChild(m_face);
    }
    AddChild(m_shadow);
}

CVirodarazCard::~CVirodarazCard() = default;

Core::THolder<Core::CContainer> CVirodarazCard::GetBack() const { return m_back; }

void CVirodarazCard::ShowFace()
{
    m_back->SetOpacity(0.0f);
    if (m_face)
        m_face->SetOpacity(1.0f);
    m_closed = false;
}

void CVirodarazCard::PlayOpen(Core::CActionWorker& queue, float duration)
{
    const float half = duration / 2.0f;
    // Stays set once the turn has begun; OpenTopCard refuses a card that is opening, so the turn
    // is not started twice.
    m_opening = true;
    // The back narrows to nothing while turning, then the face grows from nothing.
    Core::THolder<Core::CActionBase> turn = queue.AddAction(Fly(m_back, half, Core::Vector2(1.0f, 1.0f),
        Core::Vector2(0.000001f, 1.0f), 0.0f, kQuarterTurn, Core::DoNothingStrategy<float>::Create(), true));
    // A duration of 0.5 gives each half 0.25 seconds. The constant opacity of 1 makes the face
    // visible, since the constructor left it at 0.
    if (m_face)
        turn->Then(Fly(m_face, half, Core::Vector2(0.0f, 0.0f), Core::Vector2(1.0f, 1.0f), kQuarterTurn, 0.0f,
            Core::DoLineStrategy<float>::Create(1.0f, 1.0f), true));
    // The shadow darkens the turning card beside it.
    queue.AddAction(Fly(m_shadow, half, Core::Vector2(1.0f, 1.0f), Core::Vector2(0.0000001f, 1.0f), 0.0f, kQuarterTurn,
                        Core::DoLineStrategy<float>::Create(0.0f, 1.0f), true))
        ->Then(Fly(m_shadow, half, Core::Vector2(0.0f, -1.0f), Core::Vector2(1.0f, -1.0f), kQuarterTurn, 0.0f,
            Core::DoLineStrategy<float>::Create(1.0f, 0.0f), true))
        ->Then(Core::Execute(Core::CMethodDelegate0<CVirodarazCard, void>::Create(this, &CVirodarazCard::Open)));
    m_closed = false;
}

CHand::CHand()
{
    m_place = Anims::CPlace::New();
    m_place->SetScale(3.46f, 3.25f);
}

CHand::~CHand()
{
    // Queued actions call EndAnimation on this hand, so they are dropped before its members go.
    ClearActions();
}

Core::THolder<Anims::CPlace> CHand::GetPlace() const { return m_place; }

void CHand::AddCard(Core::THolder<CVirodarazCard> card, Core::Vector2 rest)
{
    // Both lists grow together, because Collapse finds the rest place of card i at the same index.
    m_cards.push_back(std::move(card));
    m_restPositions.push_back(rest);
}

bool CHand::Update(Core::Vector2 mouse, float dt, bool taken)
{
    // Runs before any return, so a hand that lost the mouse still finishes closing.
    UpdateActions(dt);
    const bool hit = m_place->HitTest(mouse);
    if (taken) {
        if (m_fanned)
            Collapse();
        return true;
    }
    if (!hit) {
        if (m_fanned)
            Collapse();
        return false;
    }
    // m_animating holds back only the fanning out; closing may interrupt a fan halfway.
    if (!m_animating && !m_fanned)
        Expand();
    return true;
}

void CHand::Expand()
{
    ClearActions();
    m_animating = true;
    m_fanned = true;
    const float pi = 3.14159265f;
    const float angles[] = { -pi / 8.0f, -pi / 12.0f, 0.0f, pi / 12.0f, pi / 8.0f };
    // There are five angles, hence the limit; the outer cards tilt by 22.5 degrees and the middle
    // one stays upright.
    for (std::size_t i = 0; i < m_cards.size() && i < 5; ++i) {
        const Core::THolder<CVirodarazCard>& card = m_cards[i];
        const Core::Vector2 at = card->GetPosition();
        AddAction(Core::CFlyAction::Create(card, 0.2f,
            Core::DoLineStrategy<Core::Vector2>::Create(at, Core::Vector2(at.x, at.y - 50.0f)),
            Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoLineStrategy<float>::Create(0.0f, angles[i]),
            Core::DoLineStrategy<float>::Create(1.0f, 1.0f), false));
    }
    AddAction(Core::CWaitAction::Create(0.2f))
        ->Then(Core::Execute(Core::CMethodDelegate0<CHand, void>::Create(this, &CHand::EndAnimation)));
}

void CHand::Collapse()
{
    ClearActions();
    m_animating = true;
    m_fanned = false;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        const Core::THolder<CVirodarazCard>& card = m_cards[i];
        // Starts from the current position and rotation, so a fan cut short closes without a jump.
        AddAction(Core::CFlyAction::Create(card, 0.1f,
            Core::DoLineStrategy<Core::Vector2>::Create(card->GetPosition(), m_restPositions[i]),
            Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoLineStrategy<float>::Create(card->GetRotation(), 0.0f),
            Core::DoLineStrategy<float>::Create(1.0f, 1.0f), false));
    }
    // The wait outlasts the 0.1 second flight, so the hand cannot fan out again before the cards
    // are back at rest.
    AddAction(Core::CWaitAction::Create(0.201f))
        ->Then(Core::Execute(Core::CMethodDelegate0<CHand, void>::Create(this, &CHand::EndAnimation)));
}
