// Rune Matching played: picking runes up, carrying them (held down, or stuck to the pointer after a quick
// click), their turning towards the place they would drop into, dropping and swapping, the feeders'
// refills and their removal once the ring is full, the deal-new-runes button, the blinks and sounds after
// each placement, and the judging of the ring that wins or loses the level.

#include "minigames/rune_matching/RuneMatchingCore.h"

#include "anims/menus/DealNewPopup.h"
#include "anims/menus/Place.h"
#include "anims/minigames/rune_matching/RuneBack.h"
#include "anims/minigames/rune_matching/RuneHalo.h"
#include "anims/minigames/rune_matching/RunePopup.h"
#include "anims/minigames/rune_matching/RunesButton.h"
#include "anims/minigames/rune_matching/ColorLimit.h"
#include "anims/minigames/rune_matching/SymbolLimit.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Core::Vector2 kDesignCentre(840.0f, 525.0f);
constexpr float kReach = 50.0f;

float Distance(Core::Vector2 a, Core::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CComponent>& target, float duration, float from, float to)
{
    return Core::CFlyAction::CreateFade(target, duration, Core::DoLineStrategy<float>::Create(from, to), false);
}

Core::THolder<Core::CActionBase> Scale(const Core::THolder<Core::CComponent>& target, float duration, float from, float to)
{
    return Core::CFlyAction::CreateScale(target, duration,
        Core::DoLineStrategy<Core::Vector2>::Create(Core::Vector2(from, from), Core::Vector2(to, to)), false);
}

} // namespace

// A press either picks a rune up or puts the carried one down. mPressed stays set until Update
// sees the button released, so one press acts once. Picking empties the slot; from then on
// mHeldRune and mHeldSource are what ties the rune to the board.
void CRuneMatchingCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (m_inputBlocked || mPressed || button != sf::Mouse::Left)
        return;
    mPressed = true;
    if (mHeldRune) {
        DropHeldRune();
        return;
    }
    // The click arrives relative to the design centre while HitTest takes scene coordinates, so
    // (0, 0) becomes (840, 525).
    const Core::Vector2 world(position.x + kDesignCentre.x, position.y + kDesignCentre.y);
    const auto pick = [this](const Core::THolder<CRuneMatchingPipe>& rune) {
        mHeldRune = rune;
        RestoreRuneLook(rune);
        mButtonHeldSincePick = true;
        rune->SetDepth(HostDepth() + mBaseDepth + 67);
        // A position far from the pointer makes the next Update see a move, so halo and turning
        // are worked out even if the pointer rests.
        mLastMouse = Core::Vector2(-1000.0f, -1000.0f);
        mTargetAngle = rune->GetRotation();
    };
    const auto startJustPicked = [this]() {
        // For 0.25 s after the pick a release counts as a click, and Update then leaves the rune
        // stuck to the pointer instead of dropping it.
        mJustPicked = true;
        AddAction(Core::CWaitAction::Create(0.25f))
            ->Then(Core::Execute(Core::CMethodDelegate0<CRuneMatchingCore, void>::Create(this, &CRuneMatchingCore::ClearJustPicked)));
    };
    for (int i = 0; i < kRingPlaces; ++i) {
        const Core::THolder<CRuneMatchingSlot>& slot = mRingSlots[static_cast<std::size_t>(i)];
        const Core::THolder<CRuneMatchingPipe> rune = slot->GetRune();
        if (!rune || !rune->HitTest(world))
            continue;
        pick(rune);
        slot->ReleaseRune();
        mHeldSource = i;
        mSnapRing = i;
        EvaluateObjectives();
        UpdateRingState();
        startJustPicked();
        return;
    }
    for (int k = 0; k < static_cast<int>(mFeederSlots.size()); ++k) {
        const Core::THolder<CRuneMatchingSlot>& slot = mFeederSlots[static_cast<std::size_t>(k)];
        const Core::THolder<CRuneMatchingPipe> rune = slot->GetRune();
        if (!rune || !rune->HitTest(world))
            continue;
        pick(rune);
        slot->ReleaseRune();
        // Feeders are stored as negative numbers so that ring places can keep 0 to 7: feeder 0
        // becomes -1 and feeder 3 becomes -4. DropHeldRune decodes with the same formula.
        mHeldSource = -1 - k;
        mSnapRing = -1;
        if (mBoard && mBoard->GetPopup())
            mBoard->GetPopup()->SetOpacity(0.0f);
        startJustPicked();
        return;
    }
}

// Turns the short way round at 0.1 s per radian. From 6.0 to 0.1 the gap of 5.9 exceeds a half
// turn, so the start becomes 6.0 - 6.283 = -0.283, which looks the same, and only 0.383 remains.
// The action is added to the core, so RestoreRuneLook, which clears the carried rune's own actions
// every frame, does not stop it.
void CRuneMatchingCore::TurnHeldRuneTowards(float target)
{
    float current = mHeldRune->GetRotation();
    if (std::fabs(target - current) > kPi) {
        current += current >= kPi ? -2.0f * kPi : 2.0f * kPi;
        mHeldRune->SetRotation(current);
    }
    AddAction(Core::CFlyAction::CreateRotate(mHeldRune, std::fabs(current - target) * 0.1f,
        Core::DoLineStrategy<float>::Create(current, target), true));
}

// The order matters: the button comes first because its click can block input, and rune blinks
// advance before the block is tested, so they keep running during a refill or deal. Release,
// carrying and popups need input open.
void CRuneMatchingCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    const Core::Vector2 world = Core::CInputManager::Instance().m_mousePosition;
    if (mBoard) {
        if (const Core::THolder<Anims::CRunesButton> button = mBoard->GetRunesButton()) {
            button->HandleInput(world);
            button->Update(dt);
        }
    }
    for (const auto* slots : { &mFeederSlots, &mRingSlots })
        for (const Core::THolder<CRuneMatchingSlot>& slot : *slots)
            if (const Core::THolder<CRuneMatchingPipe> rune = slot->GetRune())
                rune->UpdateActions(dt);
    if (m_inputBlocked)
        return; // the button's click may have started a deal

    // The release is polled here. A rune held longer than the click time drops now; after a quick
    // click mButtonHeldSincePick goes false, so later releases are ignored and the next press
    // drops it.
    if (mPressed && !Core::CInputManager::Instance().GetWindow().IsMouseButtonDown(sf::Mouse::Left)) {
        mPressed = false;
        if (mHeldRune && mButtonHeldSincePick) {
            if (!mJustPicked)
                DropHeldRune();
            else
                mButtonHeldSincePick = false;
        }
    }

    const Core::Vector2 mouse = Mouse();
    if (mHeldRune) {
        RestoreRuneLook(mHeldRune);
        if (mouse.x != mLastMouse.x || mouse.y != mLastMouse.y) {
            mHeldRune->SetPosition(mouse);
            int nearest = -1;
            float best = 9999.0f;
            for (int i = 0; i < kRingPlaces; ++i) {
                const float d = Distance(mRingSlots[static_cast<std::size_t>(i)]->GetPosition(), mouse);
                if (d < best) {
                    best = d;
                    nearest = i;
                }
            }
            if (nearest >= 0) {
                mTargetAngle = mPlaceAngles[static_cast<std::size_t>(nearest)];
                if (best <= kReach) {
                    mSelectionHalo->SetOpacity(1.0f);
                    mSelectionHalo->SetRotation(mTargetAngle);
                    mSelectionHalo->SetPosition(mRingSlots[static_cast<std::size_t>(nearest)]->GetPosition());
                } else {
                    mSelectionHalo->SetOpacity(0.0f);
                }
                // mSnapRing remembers the place, so the turn starts once on entering its reach and
                // not on each pointer move. Leaving the reach clears it, and coming back turns the
                // rune again.
                if (nearest != mSnapRing && best <= kReach) {
                    mSnapRing = nearest;
                    TurnHeldRuneTowards(mTargetAngle);
                } else if (best > kReach) {
                    mSnapRing = -1;
                }
            }
            int feeder = -1;
            best = 9999.0f;
            for (int k = 0; k < static_cast<int>(mFeederSlots.size()); ++k) {
                const Core::THolder<CRuneMatchingSlot>& slot = mFeederSlots[static_cast<std::size_t>(k)];
                // Only empty feeders attract, and only the turning depends on them: a drop away
                // from the ring returns to mHeldSource whichever feeder is near.
                if (slot->GetRune())
                    continue;
                const float d = Distance(slot->GetPosition(), mouse);
                if (d < best) {
                    best = d;
                    feeder = k;
                }
            }
            if (feeder >= 0 && feeder != mSnapFeeder && best <= kReach) {
                mSnapFeeder = feeder;
                TurnHeldRuneTowards(0.0f);
            } else if (feeder < 0 || best > kReach) {
                mSnapFeeder = -1;
            }
            mLastMouse = mouse;
        }
        return;
    }
    if (!mBoard)
        return;
    if (const Core::THolder<Anims::CDealNewPopup> popup = mBoard->GetPopup()) {
        const Core::THolder<Anims::CRunesButton> button = mBoard->GetRunesButton();
        popup->SetOpacity(button && button->HitTest(world) ? 1.0f : 0.0f);
    }
    if (const Core::THolder<Anims::CRunePopup> popup = mBoard->GetRunePopup()) {
        popup->SetOpacity(0.0f);
        std::size_t marker = 0;
        for (const AD::IntTripleData& limit : GetRuneLevel().triples2) {
            // Skipped entries do not advance marker: with the second of three entries skipped, the
            // third uses marker 1.
            if (limit.value1 < 0 || limit.value2 < 0 || limit.value3 < 0)
                continue;
            if (marker >= mLimitMarkers.size())
                break;
            if (mLimitMarkers[marker++]->HitTest(world)) {
                popup->SetOpacity(1.0f);
                if (const Core::THolder<Core::CLabel> text = popup->GetText())
                    text->SetText(Core::GetText(L"Minigames.runeslimit" + std::to_wstring(limit.value2)));
                if (mBoard->GetCircleCentre())
                    popup->SetPosition(mBoard->GetCircleCentre()->GetPosition());
                break;
            }
        }
    }
}

// Ends a carry in one of three ways. On a free ring place the rune is stored, on an occupied one
// it swaps with the rune there, which is then carried, and away from the ring it goes back to its
// source. Both callers return earlier while input is blocked, so ClearActions below cannot discard
// a pending ClearInputBlock.
void CRuneMatchingCore::DropHeldRune()
{
    // A displaced rune sticks to the pointer after a swap, so a later release must not drop it;
    // the next press does.
    mButtonHeldSincePick = false;
    if (!mHeldRune)
        return;
    const Core::Vector2 at = mHeldRune->GetPosition();
    for (int i = 0; i < kRingPlaces; ++i) {
        const Core::THolder<CRuneMatchingSlot>& slot = mRingSlots[static_cast<std::size_t>(i)];
        if (Distance(slot->GetPosition(), at) >= kReach)
            continue;
        const Core::THolder<CRuneMatchingPipe> displaced = slot->GetRune();
        mHeldRune->SetRotation(mPlaceAngles[static_cast<std::size_t>(i)]);
        mHeldRune->SetDepth(HostDepth() + mBaseDepth + 5);
        slot->SetRune(mHeldRune);
        int filled = 0;
        for (const Core::THolder<CRuneMatchingSlot>& ring : mRingSlots)
            filled += ring->GetRune() ? 1 : 0;
        // Only a feeder rune that went to a free place leaves its feeder empty for good. After a
        // swap the feeder stays reserved for the displaced rune, and a ring rune came from no
        // feeder.
        if (mHeldSource < 0 && !displaced) {
            const int k = -1 - mHeldSource;
            if (filled < kRingPlaces) {
                RefillFeeder(k);
            } else {
                for (std::size_t f = mFeederSlots.size(); f-- > 0;)
                    if (const Core::THolder<CRuneMatchingPipe> rune = mFeederSlots[f]->GetRune())
                        AddAction(Scale(rune, 0.3f, 1.0f, 0.0f));
                const std::vector<Core::THolder<Core::CComponent>> blocked = mBoard->GetBlocked();
                for (std::size_t b = 0; b < blocked.size(); ++b) {
                    if (blocked[b]->GetOpacity() >= 0.95f)
                        continue;
                    blocked[b]->SetDepth(HostDepth() + mBaseDepth - 18 - static_cast<int>(b));
                    AddAction(Fade(blocked[b], 0.5f, blocked[b]->GetOpacity(), 1.0f));
                }
                // The timer waits 0.51 s, just past the 0.5 s fade. ClearActions can discard it,
                // so the flag lets DropHeldRune and UpdateRingState call RemoveFeeders themselves.
                mFeedersClosing = true;
                AddAction(Core::CWaitAction::Create(0.51f))
                    ->Then(Core::Execute(Core::CMethodDelegate0<CRuneMatchingCore, void>::Create(this, &CRuneMatchingCore::RemoveFeeders)));
                if (mBoard->GetRunesButton())
                    mBoard->GetRunesButton()->SetEnabled(false);
            }
        }
        EvaluateObjectives();
        // mHeldSource is kept, so the displaced rune inherits the way home: when a rune from
        // feeder 2 lands on occupied place 5, the rune from place 5 returns to feeder 2 if it is
        // dropped away from the ring.
        mHeldRune = displaced;
        if (!displaced) {
            mSelectionHalo->SetOpacity(0.0f);
        } else {
            displaced->SetDepth(HostDepth() + mBaseDepth + 67);
            RestoreRuneLook(displaced);
        }
        CheckPlacedRune(i);
        UpdateRingState();
        return;
    }
    mSelectionHalo->SetOpacity(0.0f);
    // Stops a turn still running, which would overwrite the rotation set below.
    ClearActions();
    if (mHeldSource < 0) {
        const std::size_t k = static_cast<std::size_t>(-1 - mHeldSource);
        mHeldRune->SetRotation(0.0f);
        if (k < mFeederSlots.size()) {
            mFeederSlots[k]->SetRune(mHeldRune);
        } else {
            // The feeders went while the rune was away: it goes to the first free ring place, never lost.
            for (const Core::THolder<CRuneMatchingSlot>& slot : mRingSlots)
                if (!slot->GetRune()) {
                    slot->SetRune(mHeldRune);
                    break;
                }
        }
        Core::PlaySound("Puzz_boxdrop", false, 0.0f);
        mHeldRune->SetDepth(HostDepth() + mBaseDepth + 4);
    } else {
        const std::size_t s = static_cast<std::size_t>(mHeldSource);
        mHeldRune->SetRotation(mPlaceAngles[s]);
        mHeldRune->SetDepth(HostDepth() + mBaseDepth + 5);
        mRingSlots[s]->SetRune(mHeldRune);
        CheckPlacedRune(mHeldSource);
    }
    if (mFeedersClosing)
        RemoveFeeders();
    UpdateRingState();
    mHeldRune = {};
    EvaluateObjectives();
}

// Input stays blocked until the queued ClearInputBlock runs, so the growing rune cannot be picked
// up.
void CRuneMatchingCore::RefillFeeder(int k)
{
    m_inputBlocked = true;
    const Core::THolder<CRuneMatchingSlot>& slot = mFeederSlots[static_cast<std::size_t>(k)];
    if (const Core::THolder<CRuneMatchingPipe> old = slot->GetRune())
        TakeOutOfHost(old);
    slot->ReleaseRune();
    const Core::THolder<CRuneMatchingPipe> rune = CreateRandomRune();
    slot->SetRune(rune);
    AddAction(Scale(rune, 0.3f, 0.0f, 1.0f));
    QueueAction(Core::Execute(Core::CMethodDelegate0<CRuneMatchingCore, void>::Create(this, &CRuneMatchingCore::ClearInputBlock)));
}

// Acts only on a full ring. If the player has lifted a rune when the timer fires, it returns with
// mFeedersClosing still set, so a later call can finish the job. Once the list is empty, the
// feeder loops in OnMouseDown and Update do nothing.
void CRuneMatchingCore::RemoveFeeders()
{
    for (const Core::THolder<CRuneMatchingSlot>& slot : mRingSlots)
        if (!slot->GetRune())
            return;
    mFeedersClosing = false;
    for (const Core::THolder<CRuneMatchingSlot>& slot : mFeederSlots) {
        TakeOutOfHost(slot->GetRune());
        slot->ReleaseRune();
    }
    mFeederSlots.clear();
}

// Each deal costs one feeder. With 4 open the count drops to 3, feeders 0 to 2 get new runes and
// blocked[3] fades in. It is refused while a rune is carried, since that rune may still have to
// return to its feeder.
void CRuneMatchingCore::OnDealNewRunes(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_inputBlocked || mHeldRune)
        return;
    // These runes were shrunk by the previous deal and kept in the scene until now; removing them
    // right then would have cut the shrinking short.
    for (const Core::THolder<CRuneMatchingPipe>& rune : mDiscardedRunes)
        TakeOutOfHost(rune);
    mDiscardedRunes.clear();
    --mOpenFeeders;
    if (mOpenFeeders <= 0)
        return;
    m_inputBlocked = true;
    mNoDealUsed = false;
    for (std::size_t k = mFeederSlots.size(); k-- > 0;) {
        const Core::THolder<CRuneMatchingPipe> rune = mFeederSlots[k]->GetRune();
        if (!rune)
            continue;
        mDiscardedRunes.push_back(rune);
        mFeederSlots[k]->ReleaseRune();
        AddAction(Scale(rune, 0.3f, 1.0f, 0.0f));
    }
    Core::THolder<Core::CActionBase> last;
    for (int k = 0; k < mOpenFeeders && k < static_cast<int>(mFeederSlots.size()); ++k) {
        const Core::THolder<CRuneMatchingPipe> rune = CreateRandomRune();
        rune->SetDepth(HostDepth() + mBaseDepth + 4);
        rune->SetScale(0.0f, 0.0f);
        mFeederSlots[static_cast<std::size_t>(k)]->SetRune(rune);
        // The 0.3 s wait lets the old runes shrink first. All new ones then grow together, so the
        // last chain ends about 0.6 s after the click and unblocks input.
        last = AddAction(Core::CWaitAction::Create(0.3f));
        last = last->Then(Scale(rune, 0.3f, 0.0f, 1.0f));
    }
    // With no feeder slot no chain was started, so nothing else would lift the block.
    if (last)
        last->Then(Core::Execute(Core::CMethodDelegate0<CRuneMatchingCore, void>::Create(this, &CRuneMatchingCore::ClearInputBlock)));
    else
        m_inputBlocked = false;
    Core::PlaySound("Puzz_boxdrop", false, 0.0f);
    const std::vector<Core::THolder<Core::CComponent>> blocked = mBoard->GetBlocked();
    for (std::size_t k = static_cast<std::size_t>(mOpenFeeders); k < blocked.size(); ++k) {
        if (blocked[k]->GetOpacity() >= 0.95f)
            continue;
        blocked[k]->SetDepth(HostDepth() + mBaseDepth + 11 - static_cast<int>(k));
        AddAction(Fade(blocked[k], 0.5f, blocked[k]->GetOpacity(), 1.0f));
    }
    if (mOpenFeeders == 1 && mBoard->GetRunesButton())
        mBoard->GetRunesButton()->SetEnabled(false);
    // Refreshes the marks too, since clearing mNoDealUsed has just failed any objective of type
    // 11.
    IsRingDeadEnd();
}

// Only gives signals for the rune just placed; winning and losing are decided in UpdateRingState.
// A rune's right half touches the left half of the next place, so those are the parts that blink.
// An empty neighbour counts as no mismatch.
void CRuneMatchingCore::CheckPlacedRune(int index)
{
    const auto rune = [this](int i) { return mRingSlots[static_cast<std::size_t>((i + kRingPlaces) % kRingPlaces)]->GetRune(); };
    const Core::THolder<CRuneMatchingPipe> placed = rune(index);
    if (!placed)
        return;
    bool good = true;
    if (const Core::THolder<CRuneMatchingPipe> next = rune(index + 1); next && !RunesMatch(placed, next)) {
        BlinkPart(placed->mRightColourPart, placed);
        BlinkPart(placed->mRightSignPart, placed);
        BlinkPart(next->mLeftColourPart, next);
        BlinkPart(next->mLeftSignPart, next);
        Core::PlaySound("Puzz_hexwrong", false, 0.0f);
        good = false;
    }
    if (const Core::THolder<CRuneMatchingPipe> previous = rune(index - 1); previous && !RunesMatch(previous, placed)) {
        BlinkPart(previous->mRightColourPart, previous);
        BlinkPart(previous->mRightSignPart, previous);
        BlinkPart(placed->mLeftColourPart, placed);
        BlinkPart(placed->mLeftSignPart, placed);
        Core::PlaySound("Puzz_hexwrong", false, 0.0f);
        good = false;
    }
    std::size_t marker = 0;
    for (const AD::IntTripleData& limit : GetRuneLevel().triples2) {
        if (!IsLimitUsed(limit))
            continue;
        const std::size_t m = marker++;
        if (CheckLimit(limit.value1, limit.value3, limit.value2))
            continue;
        const bool filled = rune(limit.value1) && rune(limit.value3);
        if (filled && (index == limit.value1 || index == limit.value3)) {
            if (const Core::THolder<Core::CComponent> glow = LimitGlow(m)) {
                glow->SetOpacity(1.0f);
                if (m < mLimitMarkers.size())
                    BlinkMarkerGlow(mLimitMarkers[m]);
            }
        }
        Core::PlaySound("Puzz_hexwrong", false, 0.0f);
        good = false;
    }
    if (good)
        Core::PlaySound("Puzz_hexcorr", false, 0.0f);
}

// Rebuilds halos and glows from nothing and judges the ring. On a good full ring each of the eight
// places scores both its joins, giving 16. An empty place or bad join sets -666, and later matches
// add at most 7, so the score cannot climb back above zero; a broken limit sets -1. A positive
// score therefore means full, matching and within the limits.
void CRuneMatchingCore::UpdateRingState()
{
    for (const Core::THolder<Anims::CRuneHalo>& halo : mMismatchHalos)
        halo->SetOpacity(0.0f);
    for (std::size_t m = 0; m < mLimitMarkers.size(); ++m)
        if (const Core::THolder<Core::CComponent> glow = LimitGlow(m))
            glow->SetOpacity(0.0f);
    const auto rune = [this](int i) { return mRingSlots[static_cast<std::size_t>((i + kRingPlaces) % kRingPlaces)]->GetRune(); };
    const auto light = [this](const Core::THolder<CRuneMatchingPipe>& a, const Core::THolder<CRuneMatchingPipe>& b) {
        for (const auto& r : { a, b })
            if (const Core::THolder<Anims::CRuneHalo> halo = FindRingHalo(r))
                halo->SetOpacity(1.0f);
    };
    int score = 0;
    for (int i = 0; i < kRingPlaces; ++i) {
        const Core::THolder<CRuneMatchingPipe> self = rune(i);
        if (!self) {
            score = -666;
            continue;
        }
        if (const Core::THolder<CRuneMatchingPipe> previous = rune(i - 1)) {
            if (!RunesMatch(previous, self)) {
                light(previous, self);
                score = -666;
            } else {
                score += 1;
            }
        }
        // Skipping this once the score is negative hides no mismatch, because the same join is
        // tested again when the next place looks at its previous one.
        if (score >= 0) {
            if (const Core::THolder<CRuneMatchingPipe> next = rune(i + 1)) {
                if (RunesMatch(self, next)) {
                    score += 1;
                } else {
                    light(self, next);
                    score = -666;
                }
            }
        }
    }
    std::size_t marker = 0;
    for (const AD::IntTripleData& limit : GetRuneLevel().triples2) {
        if (!IsLimitUsed(limit))
            continue;
        const std::size_t m = marker++;
        if (CheckLimit(limit.value1, limit.value3, limit.value2))
            continue;
        if (rune(limit.value1) && rune(limit.value3))
            if (const Core::THolder<Core::CComponent> glow = LimitGlow(m))
                glow->SetOpacity(1.0f);
        score = -1;
    }
    // ClearActions also discards a pending RemoveFeeders, so that is called directly. If
    // objectives are still unmet, control falls through to IsRingDeadEnd, where the present order
    // already counts as a good one, so the level goes on.
    if (score > 0) {
        ClearActions();
        if (mFeedersClosing)
            RemoveFeeders();
        mJudgingGoodRing = true;
        EvaluateObjectives();
        mJudgingGoodRing = false;
        if (mAllObjectivesMet) {
            Finish();
            return;
        }
    }
    IsRingDeadEnd();
}

// Halo i belongs to ring place i, so the rune is looked up by its place. A carried or empty rune
// lies on none and gives an empty holder.
Core::THolder<Anims::CRuneHalo> CRuneMatchingCore::FindRingHalo(const Core::THolder<CRuneMatchingPipe>& rune) const
{
    for (std::size_t i = 0; i < mRingSlots.size() && i < mMismatchHalos.size(); ++i)
        if (rune && mRingSlots[i]->GetRune() == rune)
            return mMismatchHalos[i];
    return {};
}

// The actions go first: a blink still running would change the opacity again, and one cut off
// midway leaves the part partly faded.
void CRuneMatchingCore::RestoreRuneLook(const Core::THolder<CRuneMatchingPipe>& rune)
{
    rune->ClearActions();
    for (const Core::THolder<Core::CContainer>& part : { rune->mRightColourPart, rune->mLeftColourPart, rune->mRightSignPart, rune->mLeftSignPart })
        if (part)
            part->SetOpacity(1.0f);
}

namespace {

// Chains six fades of 0.1 s, so a blink lasts 0.6 s and ends at full opacity. The first starts
// from the present opacity, which avoids a jump when the part is already faded.
void Blink(Core::CActionWorker& worker, const Core::THolder<Core::CComponent>& part)
{
    const float steps[] = { 0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f };
    Core::THolder<Core::CActionBase> last = worker.AddAction(Fade(part, 0.1f, part->GetOpacity(), steps[0]));
    for (int i = 1; i < 6; ++i)
        last = last->Then(Fade(part, 0.1f, steps[i - 1], steps[i]));
}

} // namespace

// The rune itself runs the blink, so RestoreRuneLook can stop it on pickup and Update advances it
// while the rune lies in a slot.
void CRuneMatchingCore::BlinkPart(const Core::THolder<Core::CContainer>& part, const Core::THolder<CRuneMatchingPipe>& rune)
{
    if (part && rune)
        Blink(*rune, part);
}

// A container that is neither of the two limit types gives no glow and no blink. The core runs
// this blink, so its own ClearActions ends it.
void CRuneMatchingCore::BlinkMarkerGlow(const Core::THolder<Core::CContainer>& marker)
{
    Core::THolder<Core::CComponent> glow;
    if (const Core::THolder<Anims::CColorLimit> colour = marker.Cast<Anims::CColorLimit>())
        glow = colour->GetGlow();
    else if (const Core::THolder<Anims::CSymbolLimit> symbol = marker.Cast<Anims::CSymbolLimit>())
        glow = symbol->GetGlow();
    if (glow)
        Blink(*this, glow);
}
