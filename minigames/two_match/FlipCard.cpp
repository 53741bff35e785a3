/*
 * Draws one digit from half cards that are children of the back, so their positions count from the
 * back's centre line. SetDigit puts the first halves in place and creates the two shadows; FlipTo
 * then replaces the halves at each change and queues the two folds on the card's own worker.
 * FlipTo reuses those shadows and compares with the stored digit, so SetDigit has to come first.
 */
#include "minigames/two_match/FlipCard.h"

#include "anims/menus/FleepBack.h"
#include "anims/minigames/two_match/FlipTileShadow.h"
#include "anims/minigames1/folders/FleepCards.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Strategies.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

Core::THolder<Core::CActionBase> Fly(const Core::THolder<Core::CContainer>& target, float time, Core::Vector2 from,
    Core::Vector2 to, Core::Vector2 scaleFrom, Core::Vector2 scaleTo, Core::CFlyAction::FloatStrategy alpha)
{
    return Core::CFlyAction::Create(target, time, Core::DoLineStrategy<Core::Vector2>::Create(from, to),
        Core::DoLineStrategy<Core::Vector2>::Create(scaleFrom, scaleTo), Core::DoNothingStrategy<float>::Create(),
        std::move(alpha), true);
}

} // namespace

Core::THolder<CFlipCard> CFlipCard::Create(float x, float y, int halfHeight)
{
    return Core::THolder<CFlipCard>(new CFlipCard(x, y, halfHeight));
}

CFlipCard::CFlipCard(float x, float y, int halfHeight)
    : m_x(x)
    , m_y(y)
    , m_halfHeight(halfHeight)
{
    m_back = Core::THolder<Core::CContainer>(Anims::CFleepBack::New());
    m_back->SetPosition(x, y);
}

CFlipCard::~CFlipCard()
{
    // The folds hold the halves.
    ClearActions();
}

// The factory's name is the prefix with the digit appended, such as FleepTopCard7. An unknown name
// gives an empty holder, which Place and FlipTo allow for.
Core::THolder<Core::CContainer> CFlipCard::CreateHalf(const char* name, int digit)
{
    const Core::THolder<Core::IContainerR> factory = Anims::FleepCards::Get(name + IntToString(digit, -1));
    if (!factory)
        return {};
    const Core::THolder<Core::CContainer> half = factory->Create();
    m_back->AddChild(half);
    return half;
}

Core::THolder<Core::CContainer> CFlipCard::CreateTopHalf(int digit) { return CreateHalf("FleepTopCard", digit); }
Core::THolder<Core::CContainer> CFlipCard::CreateBottomHalf(int digit) { return CreateHalf("FleepBottomCard", digit); }

void CFlipCard::Place(const Core::THolder<Core::CContainer>& half, int depth, float y)
{
    if (!half)
        return;
    half->SetDepth(depth);
    half->SetPosition(0.0f, y);
}

void CFlipCard::SetDigit(int digit, int baseDepth)
{
    const float h = static_cast<float>(m_halfHeight);
    m_digit = digit;
    m_topHalf = CreateTopHalf(digit);
    Place(m_topHalf, baseDepth + 80, -h / 2.0f);
    m_topShadow = Core::THolder<Core::CContainer>(Anims::CFlipTileShadow::New());
    m_topShadow->SetDepth(baseDepth + 90);
    m_topShadow->SetPosition(0.0f, -h / 2.0f);
    // Both shadows start out unseen: the top one fully transparent, the bottom one squeezed to no
    // height on the middle line.
    m_topShadow->SetOpacity(0.0f);
    m_back->AddChild(m_topShadow);
    m_bottomHalf = CreateBottomHalf(digit);
    Place(m_bottomHalf, baseDepth + 80, h / 2.0f);
    m_bottomShadow = Core::THolder<Core::CContainer>(Anims::CFlipTileShadow::New());
    m_bottomShadow->SetDepth(baseDepth + 90);
    m_bottomShadow->SetPosition(0.0f, 0.0f);
    m_bottomShadow->SetScale(1.0f, 0.0f);
    m_back->AddChild(m_bottomShadow);
}

void CFlipCard::FlipTo(int digit, int baseDepth)
{
    if (digit == m_digit)
        return;
    // Halves of the previous flip leave the back, even if that flip is still running. After
    // SetDigit alone, two of the four are still empty and are skipped.
    for (Core::THolder<Core::CContainer>* half : { &m_topHalf, &m_nextTopHalf, &m_hiddenBottomHalf, &m_bottomHalf }) {
        if (!*half)
            continue;
        m_back->RemoveChild(*half);
        (*half)->Remove(false);
        *half = {};
    }
    const float h = static_cast<float>(m_halfHeight);
    const int old = m_digit;
    // The new top half and the old bottom half lie still at depth +99. The old top and the new
    // bottom move at +100, covering or uncovering them.
    m_nextTopHalf = CreateTopHalf(digit);
    Place(m_nextTopHalf, baseDepth + 99, -h / 2.0f);
    m_topHalf = CreateTopHalf(old);
    Place(m_topHalf, baseDepth + 100, -h / 2.0f);
    m_hiddenBottomHalf = CreateBottomHalf(old);
    Place(m_hiddenBottomHalf, baseDepth + 99, h / 2.0f);
    m_bottomHalf = CreateBottomHalf(digit);
    Place(m_bottomHalf, baseDepth + 100, 0.0f);
    if (m_bottomHalf)
        m_bottomHalf->SetScale(1.0f, 0.0f);
    // Stored before the animation ends, so asking for the same digit again during the flip does
    // nothing.
    m_digit = digit;
    // With a remainder of 3 each fold takes 0.4 - 0.15 = 0.25 s, and the whole flip 0.5 s.
    const float t = m_flipTime - 0.05f * static_cast<float>(std::rand() % 5);

    // Position and height change together so that the hinge stays on the middle line. With h = 28,
    // a top half drawn about its centre is at -7 and 14 high midway, still reaching down to 0.
    const Core::Vector2 top(0.0f, -h / 2.0f), middle(0.0f, 0.0f), bottom(0.0f, h / 2.0f);
    const Core::Vector2 flat(1.0f, 0.0f), full(1.0f, 1.0f);
    if (m_topHalf && m_bottomHalf)
        AddAction(Fly(m_topHalf, t, top, middle, full, flat, Core::DoNothingStrategy<float>::Create()))
            ->Then(Fly(m_bottomHalf, t, middle, bottom, flat, full, Core::DoNothingStrategy<float>::Create()));
    // The last flip left the shadows in their end state, so both return to the start before they
    // run again.
    if (m_topShadow && m_bottomShadow) {
        m_topShadow->SetScale(full);
        m_topShadow->SetPosition(top);
        m_topShadow->SetOpacity(0.0f);
        m_bottomShadow->SetScale(flat);
        m_bottomShadow->SetPosition(middle);
        m_bottomShadow->SetOpacity(1.0f);
        AddAction(Fly(m_topShadow, t, top, middle, full, flat, Core::DoLineStrategy<float>::Create(0.0f, 1.0f)))
            ->Then(Fly(m_bottomShadow, t, middle, bottom, flat, full, Core::DoLineStrategy<float>::Create(1.0f, 0.0f)));
    }
}
