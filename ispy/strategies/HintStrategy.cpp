/*
 * Runs a hint as a cycle kept in the charge, the state and a few guard flags. OnEvent begins it
 * through StartHint, which either waits for a card or, in a clutter scene, spends the hint at
 * once. SpendHint drops the charge to 0, FlyHint sends the particle and schedules OnFlightDone,
 * which starts the refill, and OnRecharged puts the charge back to 100. These later steps are
 * actions on m_worker, so they advance only while Update is called. Init has to come first,
 * because it fetches the button and the list glow from the panel.
 */
#include "ispy/strategies/HintStrategy.h"

#include "anims/hidden_object/GemsToolTip.h"
#include "anims/hidden_object/HintFiller.h"
#include "anims/hidden_object/HintRound.h"
#include "anims/hidden_object/HoHintButton.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/hidden_object/UI_HO_List_Glow.h"
#include "anims/menus/ControlPlace.h"
#include "anims/park/UpgradeArrow.h"
#include "app/Profile.h"
#include "app/gamedata/DevAttributes.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"
#include "ispy/board/BoardActions.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/strategies/StrategyEvents.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/strategies/StrategyHelpers.h"

#include <algorithm>

namespace ISpy {

namespace {

    constexpr float kFlightTime = 1.5f;
    // Shorter than the flight by 0.15 s, so an item starts to glow just before the particle
    // reaches it.
    constexpr float kGlowDelay = 1.35f;
    constexpr float kFadeTime = 0.3f;
    constexpr int kFlyEmitterDepth = 4700;
    // Help step number that BE_HelpStep and TutorialHidden carry as a float value.
    constexpr int kHintTutorial = 26;

    using Self = CHintStrategy;
    using Delegate0 = Core::CMethodDelegate0<Self, void>;
    using ObjectDelegate = Core::CMethodDelegate1<Self, void, Core::THolder<CISpyGameObject>>;
    using EmitterDelegate = Core::CMethodDelegate1<Self, void, Core::THolder<Core::CEmitter>>;

} // namespace

// ---- CSetNormAction -------------------------------------------------------------------------------

Core::THolder<Core::CActionBase> CSetNormAction::Create(
    Core::THolder<Core::CContainer> target, float from, float to, float duration)
{
    return Core::THolder<Core::CActionBase>(new CSetNormAction(std::move(target), from, to, duration));
}

CSetNormAction::CSetNormAction(Core::THolder<Core::CContainer> target, float from, float to, float duration)
    : m_target(std::move(target))
    , m_from(from)
    , m_to(to)
    , m_value(from)
    , m_duration(duration)
{
}

CSetNormAction::~CSetNormAction() = default;

void CSetNormAction::Update(const float& dt)
{
    m_elapsed += dt;
    float t = m_duration > 0.0f ? m_elapsed / m_duration : 1.0f;
    if (t >= 1.0f) {
        t = 1.0f;
        m_finished = true;
    }
    m_value = m_from + t * (m_to - m_from);
    if (m_target) {
        if (const Core::THolder<Core::CAnimator> animator = m_target->GetAnimator())
            animator->SetProgress(m_value);
    }
}

// Lets go of the container so that the ended action no longer holds it; Update copes with the
// empty holder.
void CSetNormAction::End() { m_target = Core::THolder<Core::CContainer>(); }

// ---- CHintStrategy --------------------------------------------------------------------------------

CHintStrategy::CHintStrategy(Core::THolder<Anims::CISpyScreenUI> panel)
    : m_panel(std::move(panel))
{
}

// Pending actions hold delegates to this object and the addresses of its flags, so they are
// dropped before the members go away.
CHintStrategy::~CHintStrategy() { m_worker.ClearActions(); }

std::list<int> CHintStrategy::GetEventIds()
{
    return { BE_HintPressed, BE_CardPicked, BE_MissClick, BE_ItemFound, BE_CardMissed, BE_LockedObjectClicked,
        BE_LevelComplete, BE_HelpStep, StrategyEvent::TutorialHidden, StrategyEvent::ItemGlow,
        StrategyEvent::SpecialItemClicked, BE_InteractiveClicked, BE_GemFound };
}

// A missing panel is no failure: the button and the glow stay empty, and the other methods check
// for that.
bool CHintStrategy::Init()
{
    if (!m_panel)
        return true;
    m_hintButton = m_panel->GetHintButton();
    m_listGlow = m_panel->GetUI_HO_List_Glow();
    if (m_listGlow)
        m_listGlow->SetVisible(false);
    m_state = State::Idle;
    if (m_hintButton)
        m_hintButton->SetEnabled(true);
    // The refill tooltip is set up once here but kept disabled while a hint is ready. SpendHint
    // enables its place and OnRecharged disables it again.
    if (const auto place = m_panel->GetHintPopupPlace()) {
        place->SetToolTip(Core::MakeFactory<Anims::CGemsToolTip>(), Core::GetText(L"UI.hintRefil"), 0.05f, 0.2f, 5);
        place->SetEnabled(false);
    }
    return true;
}

void CHintStrategy::Shutdown() { EndChoosing(); }

void CHintStrategy::Update(float dt) { m_worker.UpdateActions(dt); }

void CHintStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    // While choosing, an event is handled here first and then also reaches the switch below,
    // unless the blocked card pick returns.
    if (m_state == State::Choosing) {
        if (eventId == BE_CardPicked) {
            // Right after the hint tutorial appears a pick is ignored. The state stays Choosing,
            // so a later pick still counts.
            if (m_cardChoiceBlocked)
                return;
            GetBoard()->UnsetPause(BP_Hint);
            m_state = State::Idle;
            if (m_hintButton)
                m_hintButton->SetEnabled(true);
            // Comes after the button was enabled above, so the button ends up disabled until
            // OnRecharged.
            SpendHint();
            if (data.object) {
                // FlyHint adds the offset 840, 525 to this place, so a pick without a card part
                // starts the particle at exactly that point.
                const Core::Vector2 cardPlace = data.parts.empty() || !data.parts.front()
                    ? Core::Vector2()
                    : data.parts.front()->position;
                FlyHint(data.object, cardPlace.x, cardPlace.y);
                Core::PlaySound("HO_hint", false, 0.0f);
                // OnFlightDone reads this at least 1.5 s later, so the raised value already holds
                // for this hint: the first refill takes 30 s, the second 60 s.
                m_rechargeTime += m_rechargeStep;
            }
            EndChoosing();
            m_choosingPending = false;
        } else {
            // A click on something in the scene instead of a card counts as giving up the choice.
            const bool sceneClick = eventId == BE_ItemFound || eventId == BE_MissClick || eventId == BE_GemFound
                || eventId == BE_LockedObjectClicked || eventId == StrategyEvent::SpecialItemClicked
                || eventId == BE_InteractiveClicked;
            // A click that missed the cards cancels only when the help step is negative; scene
            // clicks cancel regardless of it.
            if (sceneClick || (eventId == BE_CardMissed && GetBoard()->GetHelpStep() < 0.0f)) {
                UndoHint();
                // The flag is cleared 0.2 s late so that a button press coming right with the
                // cancelling click doesn't start a new hint.
                m_worker.AddAction(Core::CWaitAction::Create(0.2f))
                    ->Then(Core::CSetValueAction<bool>::Create(&m_choosingPending, false));
            }
        }
    }
    switch (eventId) {
    case BE_HintPressed:
        // The exact float comparison works because the charge is only ever set to the literals 0
        // and 100; the gradual refill is shown by the button's animator alone.
        if (m_charge == 100.0f && !m_choosingPending)
            StartHint();
        break;
    case BE_HelpStep:
        if (data.value == float(kHintTutorial)) {
            m_hintTutorialShown = true;
            m_cardChoiceBlocked = true;
            // Card picks are held off for 0.7 s after the tutorial step arrives, so a click made
            // as it appears doesn't spend the hint.
            m_worker.AddAction(Core::CWaitAction::Create(0.7f))
                ->Then(Core::CSetValueAction<bool>::Create(&m_cardChoiceBlocked, false));
        }
        break;
    case StrategyEvent::TutorialHidden:
        if (data.value == float(kHintTutorial))
            m_hintTutorialShown = false;
        break;
    case StrategyEvent::ItemGlow:
        ShowItemGlow(data.object);
        break;
    default:
        break;
    }
}

void CHintStrategy::SendSimple(int eventId, float value)
{
    CBoardValueData payload(value);
    GetBoard()->SendEvent(eventId, payload);
}

// Spends the hint at once in a clutter scene. Elsewhere it only opens the choice, and the charge
// stays at 100 until a card is picked, which is why UndoHint can cancel for free.
void CHintStrategy::StartHint()
{
    StrategyLog() << "- StartHint\n";
    CISpyBoard& board = *GetBoard();
    if (board.IsClutterScene()) {
        SpendHint();
        const Core::THolder<CISpyGameObject> target = board.PickFindableObject(false);
        if (target) {
            // The particle leaves from the button here, as there is no card to start from.
            const Core::Vector2 from = m_hintButton ? m_hintButton->GetPosition() : Core::Vector2();
            FlyHint(target, from.x, from.y);
            Core::PlaySound("HO_hint", false, 0.0f);
            m_rechargeTime += m_rechargeStep;
        }
        return;
    }
    m_state = State::Choosing;
    EnterHintCursor();
    // Must be matched by UnsetPause with the same reason, which happens on a card pick or in
    // UndoHint.
    board.SetPause(BP_Hint);
    if (m_listGlow) {
        m_listGlow->SetOpacity(0.01f);
        m_worker.AddAction(Core::CFlyAction::CreateFade(
            m_listGlow, 0.3f, Core::DoLineStrategy<float>::Create(0.01f, 1.0f), false));
        m_listGlow->SetVisible(true);
    }
    SendSimple(BE_HintChoice, 0.0f);
    // The arrow is a late nudge for a player who hasn't picked within 2 s; ShowHintArrow checks
    // again whether the choice is still open.
    m_worker.AddAction(Core::CWaitAction::Create(2.0f))->Then(Core::Execute(Delegate0::Create(this, &Self::ShowHintArrow)));
    // Keeps a second press of the button from starting another hint while the charge is still
    // full.
    m_choosingPending = true;
}

// Empties the charge and shows it on the button. The refill isn't started here: that is left to
// OnFlightDone, after the particle has arrived.
void CHintStrategy::SpendHint()
{
    m_charge = 0.0f;
    if (m_hintButton)
        m_hintButton->SetEnabled(false);
    if (m_panel) {
        if (const auto place = m_panel->GetHintPopupPlace())
            place->SetEnabled(true);
    }
    if (!m_hintButton)
        return;
    // Progress 1 is the empty fill and 0 the full one, so OnFlightDone later runs it from 1 down
    // to 0.
    if (const auto filler = m_hintButton->GetFiller()) {
        if (const Core::THolder<Core::CAnimator> animator = filler->GetAnimator())
            animator->SetProgress(1.0f);
    }
    m_worker.AddAction(Fade(m_hintButton->GetText(), 0.3f, kFadeTime));
    if (const auto round = m_hintButton->GetRound())
        m_worker.AddAction(Fade(round->GetLight(), 0.0f, kFadeTime));
}

// Cancels an open choice without cost. It does nothing while the hint tutorial is shown, so the
// choice stays open then, nor once the charge has been spent.
void CHintStrategy::UndoHint()
{
    StrategyLog() << "- UndoHint()\n";
    if (m_hintTutorialShown || m_charge < 100.0f)
        return;
    GetBoard()->UnsetPause(BP_Hint);
    EndChoosing();
    m_state = State::Idle;
    if (m_hintButton)
        m_hintButton->SetEnabled(true);
}

// Swaps the pointer only for a profile that uses a custom cursor. The profile setting is switched
// off for the time of the choice, and m_cursorSwapped remembers that EndChoosing has to switch it
// on again.
void CHintStrategy::EnterHintCursor()
{
    CProfileManager& profiles = CProfileManager::Instance();
    PlayerProfile& profile = profiles.GetCurrentProfile();
    if (!profile.customCursor)
        return;
    m_cursorSwapped = true;
    profiles.SetCustomCursor(false);
    Core::CInputManager& input = Core::CInputManager::Instance();
    input.SetCursor(CreateHintCursor(profile.cursorClassName));
    input.GetWindow().SetSystemPointerVisible(false);
    SendSimple(StrategyEvent::HintCursor, 1.0f);
}

// Undoes what choosing changed on screen: cursor, list glow and arrow. It also runs from Shutdown
// when no choice may be open, so each part checks its own condition. State, charge and pause are
// left to the caller.
void CHintStrategy::EndChoosing()
{
    // Sent even when EnterHintCursor swapped nothing and so sent no value of 1; listeners can get
    // -1 without a 1 before it.
    if (GetBoard())
        SendSimple(StrategyEvent::HintCursor, -1.0f);
    if (m_cursorSwapped) {
        Core::CInputManager& input = Core::CInputManager::Instance();
        // The cursor is fetched before the input manager's slot is emptied, since it is still
        // needed to remove the component itself.
        const Core::THolder<Core::CComponent> cursor = input.GetCursor();
        input.SetCursor(Core::THolder<Core::CComponent>());
        if (cursor)
            cursor->Remove(false);
        CProfileManager::Instance().SetCustomCursor(true);
        m_cursorSwapped = false;
    }
    if (m_listGlow) {
        m_listGlow->SetOpacity(0.0f);
        m_listGlow->SetVisible(false);
    }
    if (GetBoard())
        SendSimple(BE_HintChoiceEnd, 0.0f);
    if (m_panel) {
        if (const auto arrow = m_panel->GetHintArrow()) {
            if (const Core::THolder<Core::CAnimator> animator = arrow->GetAnimator())
                animator->Stop();
            // An arrow that isn't visible needs no fade, as when the pick came before the 2 s were
            // over.
            if (arrow->GetOpacity() > 0.0f)
                m_worker.AddAction(Fade(arrow, 0.0f, 0.5f));
        }
    }
}

void CHintStrategy::ShowHintArrow()
{
    // Runs 2 s after StartHint, when the card may already be picked or the choice cancelled.
    if (m_state != State::Choosing || !m_panel)
        return;
    const auto arrow = m_panel->GetHintArrow();
    if (!arrow)
        return;
    arrow->SetOpacity(0.0f);
    m_worker.AddAction(Core::CFlyAction::CreateFade(arrow, 0.5f, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
    if (const Core::THolder<Core::CAnimator> animator = arrow->GetAnimator())
        animator->Play();
}

Core::THolder<Core::CActionBase> CHintStrategy::Fade(Core::THolder<Core::CComponent> target, float to, float duration)
{
    // The start opacity is read when the action is built, not when it runs, and before the target
    // is moved away. In a chain such as the one in ShowReadyGlow, a later change of opacity isn't
    // taken into account.
    const float from = target ? target->GetOpacity() : 0.0f;
    return Core::CFlyAction::CreateFade(std::move(target), duration, Core::DoLineStrategy<float>::Create(from, to), false);
}

// Builds one leg of the flight along a named path. It takes the emitter from m_flyEmitter at the
// time of the call, so that has to be set first; two legs built together move the same emitter.
Core::THolder<Core::CActionBase> CHintStrategy::Flight(
    const Core::Vector2& from, const Core::Vector2& to, const char* path)
{
    return Core::CFlyAction::Create(m_flyEmitter, kFlightTime,
        Core::DoLineSplineStrategy::Create(from, to, NamedPathPoints(path)), Core::DoNothingStrategy<Core::Vector2>::Create(),
        Core::DoNothingStrategy<float>::Create(), Core::DoNothingStrategy<float>::Create(), false);
}

// Returns the wait at the head of the chain, so callers can add it to the worker or hang more
// steps behind it.
Core::THolder<Core::CActionBase> CHintStrategy::GlowAfter(float wait, Core::THolder<CISpyGameObject> object)
{
    Core::THolder<Core::CActionBase> first = Core::CWaitAction::Create(wait);
    first->Then(Core::CExecuteAction1<Core::THolder<CISpyGameObject>>::Create(
        ObjectDelegate::Create(this, &Self::ShowItemGlow), std::move(object)));
    return first;
}

// A riddle item has an "r" in the part after its last "_": a name ending in "_r2" passes this
// test, while "car_2" fails because its "r" stands earlier. The name must then also contain the
// current riddle.
bool CHintStrategy::IsCurrentVariantItem(const CISpyGameObject& object)
{
    const std::string& name = object.GetObjectName();
    const std::size_t last = name.rfind('_');
    if (last == std::string::npos || name.find('r', last + 1) == std::string::npos)
        return false;
    // A visit whose riddle list is used up has no riddle of its own: every riddle item left in the scene
    // counts, as the card panel then shows each one as a riddle card.
    return name.find(GetBoard()->GetCurrentRiddle()) != std::string::npos;
}

// Counts the hint in the profile, reports it with BE_HintUsed and sends the particle. There are
// three routes: a clutter item and its twin, an interactive item after its movable, or a plain
// item. All of them end in OnFlightDone, without which the hint would not refill.
void CHintStrategy::FlyHint(Core::THolder<CISpyGameObject> target, float x, float y)
{
    if (!target)
        return;
    CISpyBoard& board = *GetBoard();
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    HintCounter(profile) += 1;
    m_worker.QueueAction(CActionOnBoardValue::Create(&board, BE_HintUsed, CBoardValueData(target)));

    // Callers pass places relative to the point 840, 525: a button at 700, 400 gives a start at
    // 1540, 925.
    const Core::Vector2 start(x + 840.0f, y + 525.0f);
    m_flyEmitter = Core::CEmitter::Create("HO_Scene_hint_fly_new");
    m_flyEmitter->SetPosition(start);
    m_flyEmitter->SetDepth(kFlyEmitterDepth);
    m_flyEmitter->SetPositionMode(true);
    if (const Core::THolder<Core::CContainer> effects = board.GetEffectsLayer())
        effects->AddChild(m_flyEmitter);

    // The emitter is a child of the effects layer, so item positions have to be converted to that
    // layer's space before it can fly to them.
    const Core::Vector2 targetPoint = ToEffectsSpace(board, target->GetPosition());
    // Time until OnFlightDone: 1.5 s for one leg of the flight, raised to 3 s where a second leg
    // follows.
    float finalWait = 1.5f;
    if (board.IsClutterScene()) {
        Core::THolder<CISpyGameObject> partner;
        // The twin is the first other object with exactly the same name.
        for (const Core::THolder<CISpyGameObject>& object : ObjectsWithTag(board, "GameObject")) {
            if (object != target && object->GetObjectName() == target->GetObjectName()) {
                partner = object;
                break;
            }
        }
        if (partner) {
            StrategyLog() << "hint clutter item\n";
            const Core::Vector2 partnerPoint = ToEffectsSpace(board, partner->GetPosition());
            m_worker.AddAction(Flight(start, targetPoint, "HintMove"))->Then(Flight(targetPoint, partnerPoint, "HintMove2"));
            // The second glow starts about 2.7 s after the beginning, again a little ahead of the
            // particle, which lands at 3 s.
            m_worker.AddAction(GlowAfter(kGlowDelay, target))->Then(GlowAfter(kGlowDelay, partner));
            finalWait = 3.0f;
        } else {
            // No twin: nothing flies and nothing glows.
            m_flyEmitter->Remove(false);
            // Cleared so that OnFlightDone, which still runs to start the refill, finds no emitter
            // to fade.
            m_flyEmitter = Core::THolder<Core::CEmitter>();
        }
    } else if (target->GetObjectName().find("_ii") != std::string::npos) {
        // The second name part links the item with its movables: "a_key_ii" looks for names that
        // start with "im_key". The last match in the scene wins, and without one the target stands
        // in for it, so both legs end there.
        const std::vector<std::string> parts = SplitName(target->GetObjectName());
        Core::THolder<CISpyGameObject> partner = target;
        if (parts.size() >= 2) {
            const std::string prefix = "im_" + parts[1];
            for (const Core::THolder<CISpyGameObject>& object : SceneObjects(board)) {
                if (object && object->GetObjectName().rfind(prefix, 0) == 0)
                    partner = object;
            }
        }
        StrategyLog() << "hint interactive item\n";
        const Core::Vector2 partnerPoint = ToEffectsSpace(board, partner->GetPosition());
        // The movable comes first and the item second, in the order the player has to use them.
        m_worker.AddAction(Flight(start, partnerPoint, "HintMove"))->Then(Flight(partnerPoint, targetPoint, "HintMove2"));
        m_worker.AddAction(GlowAfter(kGlowDelay, partner))->Then(GlowAfter(kGlowDelay, target));
        finalWait = 3.0f;
    } else {
        StrategyLog() << "hint item\n";
        m_worker.AddAction(Flight(start, targetPoint, "HintMove"));
        m_worker.AddAction(GlowAfter(kGlowDelay, target));
        // Only a plain item in an ordinary scene gets here, so hints for clutter and interactive
        // items leave the stored riddle hint scene as it was.
        if (IsCurrentVariantItem(*target))
            RiddleHintScene(profile) = GetCompletedSceneCount();
    }
    m_worker.AddAction(Core::CWaitAction::Create(finalWait))->Then(Core::Execute(Delegate0::Create(this, &Self::OnFlightDone)));
}

void CHintStrategy::OnFlightDone()
{
    if (m_flyEmitter) {
        // The fade and the removal run later, after the member has been cleared, so the actions
        // get their own holder of the emitter.
        const Core::THolder<Core::CEmitter> emitter = m_flyEmitter;
        m_worker.AddAction(Fade(emitter, 0.0f, kFadeTime))
            ->Then(Core::CExecuteAction1<Core::THolder<Core::CEmitter>>::Create(
                EmitterDelegate::Create(this, &Self::RemoveEmitter), emitter));
        m_flyEmitter = Core::THolder<Core::CEmitter>();
    }
    // May be empty. CSetNormAction then just lets the time pass, and OnRecharged still follows.
    const Core::THolder<Core::CContainer> filler = m_hintButton ? Core::THolder<Core::CContainer>(m_hintButton->GetFiller())
                                                                : Core::THolder<Core::CContainer>();
    m_worker.AddAction(CSetNormAction::Create(filler, 1.0f, 0.0f, m_rechargeTime))
        ->Then(Core::Execute(Delegate0::Create(this, &Self::OnRecharged)));
}

// Reverses SpendHint: full charge, enabled button, no refill tooltip, and text and light back at
// full opacity.
void CHintStrategy::OnRecharged()
{
    m_charge = 100.0f;
    if (GetBoard())
        SendSimple(StrategyEvent::HintRecharged, 0.0f);
    if (m_hintButton)
        m_hintButton->SetEnabled(true);
    if (m_panel) {
        if (const auto place = m_panel->GetHintPopupPlace())
            place->SetEnabled(false);
    }
    ShowReadyGlow();
    if (m_hintButton) {
        m_worker.AddAction(Fade(m_hintButton->GetText(), 1.0f, kFadeTime));
        if (const auto round = m_hintButton->GetRound())
            m_worker.AddAction(Fade(round->GetLight(), 1.0f, kFadeTime));
    }
}

void CHintStrategy::ShowReadyGlow()
{
    if (!m_hintButton)
        return;
    const Core::THolder<Core::CEmitter> glow = Core::CEmitter::Create("HO_Scene_hint_button_glow");
    // With the attribute set to "Off" the emitter keeps its own picture instead of taking the
    // button's.
    if (!DevAttributeEquals("MaskParticles", "Off")) {
        if (const Core::THolder<Core::CSprite> back = m_hintButton->GetRoundBack())
            glow->ChangeImage(back, 3, 50);
    }
    glow->SetDepth(50);
    glow->SetRandomMode(false);
    glow->SetPosition(-13.0f, 7.0f);
    if (const auto round = m_hintButton->GetRound())
        round->AddChild(glow);
    // The glow stays for 0.7 s, fades for 0.3 s and is then removed, about a second in all.
    m_worker.AddAction(Core::CWaitAction::Create(0.7f))
        ->Then(Fade(glow, 0.0f, kFadeTime))
        ->Then(Core::CExecuteAction1<Core::THolder<Core::CEmitter>>::Create(
            EmitterDelegate::Create(this, &Self::RemoveEmitter), glow));
}

// Reached from the flight's delayed glows and from the ItemGlow event. The glow becomes a child of
// the object, so it follows the object's position.
void CHintStrategy::ShowItemGlow(Core::THolder<CISpyGameObject> object)
{
    if (!object)
        return;
    const Core::THolder<Core::CEmitter> glow = Core::CEmitter::Create("HO_Scene_hint_item_glow");
    glow->SetLoopMode(false);
    glow->SetPositionMode(false);
    if (!DevAttributeEquals("MaskParticles", "Off")) {
        // An object without a textured picture keeps the emitter's own image.
        const Core::THolder<Core::CSprite> picture = ObjectPicture(*object);
        if (picture && picture->GetTexture())
            glow->ChangeImage(picture, 1, 99);
    }
    object->AddChild(glow);
}

// Last step of the fade chains, which pass the emitter along because no member refers to it by
// then.
void CHintStrategy::RemoveEmitter(Core::THolder<Core::CEmitter> emitter)
{
    if (emitter)
        emitter->Remove(false);
}

} // namespace ISpy
