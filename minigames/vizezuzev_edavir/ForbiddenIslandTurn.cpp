/*
 * Builds one turn card from a back, a face picture and a shadow, and makes the actions that turn
 * it over. The constructor leaves the back showing, with face and shadow at opacity 0. Flip then
 * returns four flights for the caller to run, as nothing here starts them.
 */
#include "minigames/vizezuzev_edavir/ForbiddenIslandTurn.h"

#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandBackCard.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandShadow.h"
#include "core3/FlyActions.h"
#include "core3/Strategies.h"
#include "ispy/board/ISpyServices.h"
#include "minigames/vizezuzev_edavir/IslandPictures.h"

#include <numbers>

namespace {

Core::THolder<Core::CActionBase> Fly(const Core::THolder<Core::CContainer>& target, float duration, Core::Vector2 from,
    Core::Vector2 to, Core::Vector2 scaleFrom, Core::Vector2 scaleTo, float turnFrom, float turnTo,
    Core::THolder<Core::DoBaseStrategy<float>> opacity)
{
    return Core::CFlyAction::Create(target, duration, Core::DoLineStrategy<Core::Vector2>::Create(from, to),
        Core::DoLineStrategy<Core::Vector2>::Create(scaleFrom, scaleTo), Core::DoLineStrategy<float>::Create(turnFrom, turnTo),
        std::move(opacity), true);
}

} // namespace

CForbiddenIslandTurn::CForbiddenIslandTurn(int kind)
    : m_kind(kind)
{
    // Empty for a kind outside 0 to 11, so later uses of the face have to allow for a card without
    // one.
    m_face = NewIslandPicture(kind);
    if (m_face)
        m_face->SetOpacity(0.0f);
    m_back = Anims::CForbiddenIslandBackCard::New();
    m_shadow = Anims::CForbiddenIslandShadow::New();
    m_shadow->SetOpacity(0.0f);
    AddChild(m_back);
    if (m_face)
        AddChild(m_face);
    AddChild(m_shadow);
}

CForbiddenIslandTurn::~CForbiddenIslandTurn()
{
    m_shadow = {};
    m_back = {};
    m_face = {};
}

std::vector<Core::THolder<Core::CActionBase>> CForbiddenIslandTurn::Flip(float duration)
{
    // Set when the actions are made, so IsFlipped is already true before the card has visibly
    // moved.
    m_flipped = true;
    const float h = duration * 0.5f;
    const Core::Vector2 p = m_back->GetPosition();
    Core::Vector2 p1 = p;
    // Both offsets count from the start p. With non-negative draws, p1 lies 51 to 100 above and
    // 201 to 250 left of it, p2 250 to 329 below and 71 to 150 left.
    p1.y += static_cast<float>(ISpy::Rand15() % 50 - 100);
    p1.x += static_cast<float>(ISpy::Rand15() % 50 - 250);
    Core::Vector2 p2 = p;
    p2.y += static_cast<float>(ISpy::Rand15() % 80 + 250);
    p2.x += static_cast<float>(ISpy::Rand15() % 80 - 150);
    // The tilt runs from pi/16 (11.25 degrees, draw 0) to 19/160 pi (about 21.4 degrees, draw 9).
    const float delta = static_cast<float>(ISpy::Rand15() % 10 + 10) * (std::numbers::pi_v<float> / 4.0f) / 10.0f * 0.25f;
    const float r = m_back->GetRotation();
    // A blank container stands in for a missing face, so the list keeps its four entries in the
    // same order.
    const Core::THolder<Core::CContainer> face = m_face ? m_face : Core::CContainer::Create();
    std::vector<Core::THolder<Core::CActionBase>> actions;
    actions.push_back(Fly(m_back, h, p, p1, { 1, 1 }, { 0, 1 }, r, r + delta, Core::DoNothingStrategy<float>::Create()));
    actions.push_back(Fly(face, h, p1, p2, { 0, 1 }, { 1, 1 }, r + delta, r - delta, Core::DoLineStrategy<float>::Create(1.0f, 1.0f)));
    actions.push_back(Fly(m_shadow, h, m_shadow->GetPosition(), p1, { 1, 1 }, { 0, 1 }, r, r + delta,
        Core::DoLineStrategy<float>::Create(0.0f, 1.0f)));
    // The negative y scale mirrors the shadow for the second half while it fades out.
    actions.push_back(Fly(m_shadow, h, p1, p2, { 0, -1 }, { 1, -1 }, r + delta, r - delta, Core::DoLineStrategy<float>::Create(1.0f, 0.0f)));
    return actions;
}
