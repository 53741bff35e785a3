/*
 * Moves the map camera and runs the scene selection that appears when the map is zoomed out.
 * Events arrive in OnEvent, which offers mouse events to the scene panel first and otherwise
 * changes the motion state. Update then advances one motion a frame, a tween before a glide before
 * following, and hands the result to the camera and the board. EnterOverview and ExitOverviewCheck
 * swap the normal interface for the overview and back. The list m_playable, filled by
 * InitEntrances, decides which entrances lead into a scene, and m_pendingReveals holds new scenes
 * until the zoom out has ended.
 */
#include "park/camera/ScrollMapStrategy.h"

#include "anims/menus/checkBox.h"
#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/park/EyeButton.h"
#include "anims/park/FollowTheodoreBtn.h"
#include "anims/park/HOscenePopUpUI.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/ParkTrophyButton.h"
#include "anims/park/UnlockWithKey.h"
#include "anims/story/NewQuestAnim.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Animator.h"
#include "core3/Container.h"
#include "core3/Device.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "park/ObstacleQueries.h"
#include "park/ParkScenePopupBase.h"
#include "park/board/ParkBoard.h"
#include "park/camera/EntranceOutlines.h"
#include "park/camera/ParkSceneStates.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "park/screen/ParkScreen.h"
#include "park/strategies/ArcadeZoneStrategy.h"
#include "story/dialogue/DialogueProgress.h"
#include "story/map/ContentView.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

using ControlHolder = CScrollMapStrategy::ControlHolder;
using ControlCall = Core::CMethodDelegate1<CScrollMapStrategy, void, ControlHolder>;
using ClickCall = Core::CMethodDelegate3<CScrollMapStrategy, void, ControlHolder, const Core::Vector2&,
    sf::Mouse::Button>;
using EntranceCall = Core::CMethodDelegate1<CScrollMapStrategy, void, CScrollMapStrategy::EntranceHolder>;
using EnableCall = Core::CMethodDelegate1<Core::UI::CControlBase, void, bool>;
using StrategyCall = Core::CMethodDelegate0<CScrollMapStrategy, void>;

const char* const kArcadeButton = "ArcadeButton";
const wchar_t* const kArcadeButtonWide = L"ArcadeButton";
const char* const kClutterKind = "clutter";
constexpr float kMinimumDragStep = 3.0f;
constexpr float kFollowAchievementSeconds = 60.0f;
constexpr int kFollowStatEvent = 29;
constexpr int kHintTriggerId = 119119;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The starting opacity is read when the action is built, not when it first runs, which matters for
// a fade chained behind a wait. A component with a parent is read by its global opacity, one
// without by its own, and a null target starts from 0.
Core::THolder<Core::CActionBase> FadeTo(Core::THolder<Core::CComponent> target, float to, float duration)
{
    const float from = !target ? 0.0f : target->GetParent() ? target->GetGlobalOpacity() : target->GetOpacity();
    return Core::CFlyAction::CreateFade(
        std::move(target), duration, Core::DoLineStrategy<float>::Create(from, to), false);
}

// Returns the head of the chain, so the caller adds one action and the second follows when the
// first is done.
Core::THolder<Core::CActionBase> Then(Core::THolder<Core::CActionBase> first, Core::THolder<Core::CActionBase> next)
{
    first->Then(std::move(next));
    return first;
}

float Length(const Core::Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The animation name doubles as the key of a scene in the profile's table and as the mark of the
// arcade button. A null control gives an empty name.
std::wstring ClassName(const Core::THolder<Core::UI::CControlBase>& control)
{
    return control ? control->GetAnimationName() : std::wstring();
}

// The result is empty for a null entrance and also when the pop-up is of another class, so callers
// test it before use.
Core::THolder<Anims::CHOscenePopUpUI> PopUpUI(const CScrollMapStrategy::EntranceHolder& entrance)
{
    return entrance ? entrance->GetPopUpUI().Cast<Anims::CHOscenePopUpUI>() : nullptr;
}

Core::THolder<Core::CSprite> Thumbnail(const CScrollMapStrategy::EntranceHolder& entrance)
{
    return entrance ? entrance->GetBack().Cast<Core::CSprite>() : nullptr;
}

void SetOpacity(const Core::THolder<Core::CComponent>& component, float opacity)
{
    if (component)
        component->SetOpacity(opacity);
}

// Reads a decimal integer as atoi does: optional leading blanks and sign, then the digits up to the first
// other character; 0 when there are none.
int ReadLeadingInt(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'
               || text[at] == '\f' || text[at] == '\v'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    long long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at++] - '0');
        // Capping after each digit keeps the next multiplication well inside long long, however
        // many digits follow. The cap is one above the largest int so that -2147483648 still comes
        // out exactly; the positive value is brought down by the clamp at the end.
        if (value > 2147483648LL)
            value = 2147483648LL; // saturates: an out-of-range number names no obstacle
    }
    if (negative)
        value = -value;
    return int(std::clamp<long long>(value, -2147483647LL - 1, 2147483647LL));
}

std::wstring Wide(const std::string& text)
{
    try {
        return Utf8ToWString(text);
    } catch (const std::exception&) {
        // Text that cannot be converted becomes an empty name. The callers take that as no match:
        // the obstacle search fails its prefix test and the SceneOpened event is dropped.
        return std::wstring();
    }
}

} // namespace

float EaseInOutCubic(float t)
{
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * u / 2.0f;
    }
    const float u = 2.0f - 2.0f * t;
    return 1.0f - u * u * u / 2.0f;
}

float EaseInCubic(float t) { return t * t * t; }

// The mirror image of EaseInCubic: a t of 0.5 gives 0.875 here against 0.125 there.
float EaseOutCubic(float t)
{
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

CScrollMapStrategy::CScrollMapStrategy(
    Core::THolder<CContentView> camera, Core::THolder<CParkScreen> screen, ControlHolder scenePanel)
    : m_camera(std::move(camera))
    , m_screen(std::move(screen))
    , m_scenePanel(std::move(scenePanel))
{
}

CScrollMapStrategy::~CScrollMapStrategy() = default;

std::list<int> CScrollMapStrategy::GetEvents()
{
    return { ParkEvents::MapMouseDown, ParkEvents::MapMouseMove, ParkEvents::MapMouseUp, ParkEvents::ScrollTo,
        ParkEvents::Unused16, ParkEvents::InterfaceMouseMove, ParkEvents::Follow, ParkEvents::DesignMode,
        ParkEvents::NetbookModeChanged, ParkEvents::JumpTo, ParkEvents::SceneOpened };
}

bool CScrollMapStrategy::Init()
{
    // Both ray layers are made even if no emitter ends up in them, because the fades and
    // PlaceMapRayLayer work on the layers without asking whether there are rays.
    m_mapRayLayer = Core::CContainer::Create();
    m_overlayRayLayer = Core::CContainer::Create();
    if (m_screen)
        m_screen->AddChild(m_overlayRayLayer);

    const Core::THolder<Anims::CParkScreenUI> ui = m_screen ? m_screen->GetParkScreenUI() : nullptr;
    const std::string rays = CProfileManager::Instance().GetDeviceVariant("MapRays");
    // An empty variant name or netbook mode leaves both layers without emitters; the rest of the
    // set-up is the same.
    if (!rays.empty() && !Profile().netbookMode) {
        const Core::THolder<Core::CEmitter> first = Core::CEmitter::Create(rays);
        if (first && first->HasEmitter()) {
            first->SetLoopMode(true);
            first->SetVisible(true);
            first->SetPosition(0.0f, 100.0f);
            m_mapRayLayer->SetScale(m_rayLayerScale);
            m_mapRayLayer->SetDepth((ui ? ui->GetDepth() : 0) - 100);
            m_mapRayLayer->AddChild(first);
            m_rayEmitters.push_back(first);
        }
        const Core::THolder<Core::CEmitter> second = Core::CEmitter::Create(rays);
        if (second && second->HasEmitter()) {
            second->SetLoopMode(true);
            second->SetVisible(true);
            second->SetPosition(0.0f, 100.0f);
            m_overlayRayLayer->SetScale(m_rayLayerScale);
            m_overlayRayLayer->AddChild(second);
            m_overlayRayLayer->SetDepth(10000);
            // Starts hidden. EnterOverview fades this layer in when the overview opens without the
            // scene selection, and ExitOverviewCheck fades it out again.
            m_overlayRayLayer->SetOpacity(0.0f);
            m_rayEmitters.push_back(second);
        }
    }
    // This layer hangs in the map's scene and not on the screen like the other one, so it has to
    // be moved along with the view; PlaceMapRayLayer does that.
    if (GetBoard() && GetBoard()->GetScene())
        GetBoard()->GetScene()->AddChild(m_mapRayLayer);

    if (ui) {
        if (const Core::THolder<Anims::CEyeButton> eye = ui->GetEyeButton())
            eye->GetClickEvent().Add(ClickCall::Create(this, &CScrollMapStrategy::OnEyeButtonClick));
        if (const Core::THolder<Anims::CParkPlayButton> play = ui->GetPlayButton())
            play->GetClickEvent().Add(ClickCall::Create(this, &CScrollMapStrategy::OnPlayButtonClicked));
    }
    InitEntrances();
    return true;
}

// Goes through the panel's children and gives each the look and handlers of its kind, tested in
// this order: arcade button, playable open scene, unlocked scene, locked scene. An open scene
// without a file is not in the playable list and so falls through to one of the later kinds. Meant
// to run once, since another run would add the handlers again and shift the check box further.
void CScrollMapStrategy::InitEntrances()
{
    if (!m_screen)
        return;
    PlayerProfile& profile = Profile();
    const Core::THolder<Anims::CcheckBox> box = m_screen->GetCheckBox();
    const Core::THolder<Core::CLabel> boxText = m_screen->GetCheckBoxText();
    const Core::THolder<Core::CSprite> textBack = m_screen->GetTextBack();
    if (!Core::CDevice::Instance().IsAspectMismatch()) {
        for (const Core::THolder<Core::CComponent>& part :
            { Core::THolder<Core::CComponent>(box), Core::THolder<Core::CComponent>(boxText),
                Core::THolder<Core::CComponent>(textBack) }) {
            // The shift is relative to the present position, so each run moves the parts another
            // 150 to the right.
            if (part)
                part->SetPosition(part->GetPosition().x + 150.0f, part->GetPosition().y);
        }
    }
    if (box) {
        box->GetCheckedChangedEvent().Add(ControlCall::Create(this, &CScrollMapStrategy::OnShowLockedScenesChanged));
        box->SetOpacity(0.0f);
        // The check box belongs to the scene selection: it stays transparent and disabled until
        // PrepareSceneSelection fades it in and enables it.
        box->SetEnabled(false);
        box->SetChecked(ParkScenes::GetShowLockedScenes(profile));
    }
    SetOpacity(boxText, 0.0f);
    SetOpacity(textBack, 0.0f);

    const bool showLocked = ParkScenes::GetShowLockedScenes(profile);
    if (!m_scenePanel)
        return;
    // The loop runs over a copy of the list, so work on the entrances cannot disturb the
    // iteration.
    const std::vector<ControlHolder> children(
        m_scenePanel->GetChildControls().begin(), m_scenePanel->GetChildControls().end());
    // Stays disabled until EnterOverview opens the scene selection.
    m_scenePanel->SetEnabled(false);
    // Kept as a member because PrepareSceneSelection and HandleScenePanelInput need the same list
    // later, without looking for the files again. The SceneOpened event extends it.
    m_playable = PlayableOpenScenes();
    Core::Log("ScrollMap:\tscene selection set up: " + std::to_string(m_playable.size()) + " open scenes to play");
    const std::vector<std::wstring>& open = m_playable;
    const std::vector<std::wstring> unlocked = ParkScenes::UnlockedSceneNames(profile);

    for (const ControlHolder& child : children) {
        const EntranceHolder entrance = child.Cast<CParkScenePopupBase>();
        if (!entrance)
            continue;
        const std::wstring name = ClassName(child);
        if (name == kArcadeButtonWide) {
            entrance->SetScale(3.0f, 3.0f);
            // The arcade button gets the same hover handlers as an unlocked scene;
            // FadeEntranceHover tells the two apart by name.
            entrance->GetMouseEnterEvent().Add(ControlCall::Create(this, &CScrollMapStrategy::OnSceneEntranceEnter));
            entrance->GetMouseLeaveEvent().Add(ControlCall::Create(this, &CScrollMapStrategy::OnSceneEntranceLeave));
            const Core::THolder<Core::CEmitter> hint = Core::CEmitter::Create("HO_Scene_hint");
            if (hint) {
                hint->SetStopped(false);
                hint->SetLoopMode(true);
                if (const Core::THolder<Core::CSprite> thumbnail = Thumbnail(entrance))
                    EntranceOutlines::ApplyHintMask(*hint, *thumbnail);
                hint->SetScale(2.0f, 2.0f);
                hint->SetPosition(0.0f, 0.0f);
                // A child's depth is moved by its parent's as it is added: the depth is set once it is in.
                entrance->AddChild(hint);
                hint->SetDepth(entrance->GetDepth() + 1);
                EntranceOutlines::ApplyParticleScale(*hint);
            }
            continue;
        }
        const Core::THolder<Anims::CHOscenePopUpUI> popUp = PopUpUI(entrance);
        if (popUp && popUp->GetSceneName())
            popUp->GetSceneName()->SetTextById(L"SCENES." + name);
        entrance->SetScale(3.0f, 3.0f);
        // Tested before the unlocked list, since a scene can be in both and an open one needs its
        // own handlers and icons.
        if (ParkScenes::Contains(open, name)) {
            SetUpOpenedScene(name, entrance);
            continue;
        }
        // An entrance that cannot be entered shows neither the magnifier, the clutter icon nor the
        // play sign.
        if (popUp) {
            SetOpacity(popUp->GetMagnifier(), 0.0f);
            SetOpacity(popUp->GetClutter(), 0.0f);
            SetOpacity(popUp->GetPlay(), 0.0f);
        }
        if (ParkScenes::Contains(unlocked, name)) {
            if (const Core::THolder<Core::CSprite> thumbnail = Thumbnail(entrance)) {
                // The 100 is the dim end of the colour range that FadeEntranceHover runs through
                // on hover, so the first fade starts from the colour the thumbnail already has.
                thumbnail->SetColor(sf::Color(100, 100, 100, 100));
                thumbnail->SetDepth(entrance->GetDepth() + 2);
            }
            entrance->GetMouseEnterEvent().Add(ControlCall::Create(this, &CScrollMapStrategy::OnSceneEntranceEnter));
            entrance->GetMouseLeaveEvent().Add(ControlCall::Create(this, &CScrollMapStrategy::OnSceneEntranceLeave));
            continue;
        }
        // Locked.
        const Core::THolder<Anims::CUnlockWithKey> lock = Anims::CUnlockWithKey::New();
        lock->SetDepth(7);
        lock->SetScale(0.7f, 0.7f);
        lock->SetPosition(-60.0f, -10.0f);
        // SetUpOpenedScene finds the padlock by this name when the scene opens later, so the two
        // strings must stay the same.
        lock->SetName(L"Lock");
        entrance->AddChild(lock);
        // A locked scene is either shown faintly or hidden altogether. Hiding also clears the
        // visible flag, because HandleScenePanelInput skips invisible children and a merely
        // transparent one would still take clicks.
        if (showLocked) {
            SetOpacity(Thumbnail(entrance), 0.5f);
            SetOpacity(popUp, 0.6f);
            if (popUp && popUp->GetSceneName())
                popUp->GetSceneName()->SetTextById(L"SCENES." + name);
        } else {
            entrance->SetOpacity(0.0f);
            entrance->SetVisible(false);
        }
    }
}

// Keeps the open scenes that have a file, in the order of the profile's list. The second pass over
// the panel's children only logs: a scene without an entrance stays in the result.
std::vector<std::wstring> CScrollMapStrategy::PlayableOpenScenes() const
{
    std::vector<std::wstring> playable;
    for (const std::wstring& name : ParkScenes::OpenSceneNames(Profile())) {
        if (ParkScenes::SceneFileExists(name)) {
            playable.push_back(name);
            continue;
        }
        std::string narrow;
        try {
            narrow = Core::WideToUtf8(name);
        } catch (const std::exception&) {
            // The narrow form is needed for the log line alone, so a name that cannot be converted
            // is replaced by a readable text.
            narrow = "(not a valid name)";
        }
        Core::Log("ScrollMap:\tthe open scene \"" + narrow + "\" has no scene file; its entrance is not offered");
    }
    if (m_scenePanel) {
        for (const std::wstring& name : playable) {
            bool found = false;
            for (const ControlHolder& child : m_scenePanel->GetChildControls())
                found = found || ClassName(child) == name;
            // This conversion needs no guard of its own, as each name here has already been
            // through the same one in SceneFileExists.
            if (!found)
                Core::Log("ScrollMap:\tthe open scene \"" + Core::WideToUtf8(name) + "\" has no entrance on the map");
        }
    }
    return playable;
}

// Turns an entrance into one that can be entered. It runs during set-up for scenes already open
// and again on the SceneOpened event, so it has to cope with an entrance that was dressed as
// locked.
void CScrollMapStrategy::SetUpOpenedScene(const std::wstring& name, EntranceHolder entrance)
{
    if (!entrance)
        return;
    // Indexing inserts a default record when the table has none under this name, so the reference
    // is valid either way.
    AD::HOLocationData& record = Profile().sceneTable[name];
    const bool clutter = record.Type == kClutterKind;
    const Core::THolder<Anims::CHOscenePopUpUI> popUp = PopUpUI(entrance);
    if (popUp) {
        SetOpacity(popUp->GetClutter(), clutter ? 1.0f : 0.0f);
        SetOpacity(popUp->GetMagnifier(), clutter ? 0.0f : 1.0f);
        SetOpacity(popUp->GetSceneName(), 1.0f);
    }
    entrance->GetMouseEnterEvent().Add(ControlCall::Create(this, &CScrollMapStrategy::OnOpenedSceneEnter));
    entrance->GetMouseLeaveEvent().Add(ControlCall::Create(this, &CScrollMapStrategy::OnOpenedSceneLeave));
    // A scene not yet shown to the player is queued and kept transparent. RevealNewScenes fades it
    // in once the zoom out has ended and clears the flag, so the reveal is not repeated at the
    // next set-up.
    if (record.IsNew) {
        m_pendingReveals.push_back(entrance);
        if (popUp && popUp->GetSceneName()) {
            popUp->GetSceneName()->SetOpacity(0.0f);
            popUp->GetSceneName()->SetVisible(false);
        }
        entrance->SetOpacity(0.0f);
        // Visible at zero opacity, because the later reveal changes the opacity and leaves the
        // visible flag alone.
        entrance->SetVisible(true);
    }
    const Core::THolder<Core::CEmitter> pieces = Core::CEmitter::Create("HO_Scene_pieces");
    if (pieces) {
        pieces->SetStopped(false);
        pieces->SetLoopMode(true);
        // The mask is taken from the thumbnail, so without one the emitter runs unmasked.
        if (const Core::THolder<Core::CSprite> thumbnail = Thumbnail(entrance))
            EntranceOutlines::ApplyFrameMask(*pieces, *thumbnail);
        pieces->SetScale(2.0f, 2.0f);
        pieces->SetPosition(0.0f, 0.0f);
        entrance->AddChild(pieces);
        pieces->SetDepth(entrance->GetDepth() + 1); // once added, just above the entrance
        EntranceOutlines::ApplyParticleScale(*pieces);
    }
    // The padlock is there if InitEntrances dressed this entrance as locked; during set-up an open
    // scene has none yet.
    if (const Core::THolder<Core::CComponent> lock = entrance->FindChild(L"Lock"))
        lock->Remove(false);
    entrance->SetEnabled(true);
}

// A null target is ignored, so callers can pass the result of a getter without testing it. The
// fade joins this strategy's own actions, which means a later ClearActions on the strategy drops
// it unfinished.
void CScrollMapStrategy::StartFade(Core::THolder<Core::CComponent> target, float to, float duration)
{
    if (target)
        AddAction(FadeTo(std::move(target), to, duration));
}

void CScrollMapStrategy::OnOpenedSceneEnter(ControlHolder control)
{
    const EntranceHolder entrance = control.Cast<CParkScenePopupBase>();
    const Core::THolder<Anims::CHOscenePopUpUI> popUp = PopUpUI(entrance);
    if (!popUp)
        return;
    // The hover fades live on the entrance and not on the strategy. Clearing them first stops the
    // fade of an earlier leave from pulling against this one, without touching other entrances.
    entrance->ClearActions();
    // An opened scene keeps its name and thumbnail as they are on hover; the highlighter alone
    // changes.
    entrance->AddAction(FadeTo(popUp->GetHighLighter(), 0.2f, 0.5f));
}

void CScrollMapStrategy::OnOpenedSceneLeave(ControlHolder control)
{
    const EntranceHolder entrance = control.Cast<CParkScenePopupBase>();
    const Core::THolder<Anims::CHOscenePopUpUI> popUp = PopUpUI(entrance);
    if (!popUp)
        return;
    // Drops an unfinished highlight, and the new fade continues from the opacity reached so far.
    entrance->ClearActions();
    entrance->AddAction(FadeTo(popUp->GetHighLighter(), 0.0f, 0.5f));
}

namespace {

    // The hover look of a scene entrance, faded in or out: the arcade's wide button shows its pop-up; a
    // scene's entrance fades its name and highlighter and brightens or dims its thumbnail.
    void FadeEntranceHover(const Core::THolder<Core::UI::CControlBase>& control,
        const CScrollMapStrategy::EntranceHolder& entrance, bool hovered)
    {
        entrance->ClearActions();
        // Handled before the cast to the scene pop-up: the arcade button's pop-up is faded as a
        // plain component, whatever its class.
        if (ClassName(control) == kArcadeButtonWide) {
            entrance->AddAction(FadeTo(entrance->GetPopUpUI(), hovered ? 1.0f : 0.0f, 0.5f));
            return;
        }
        const Core::THolder<Anims::CHOscenePopUpUI> popUp = PopUpUI(entrance);
        if (!popUp)
            return;
        entrance->AddAction(FadeTo(popUp->GetSceneName(), hovered ? 0.5f : 0.0f, 0.5f));
        entrance->AddAction(FadeTo(popUp->GetHighLighter(), hovered ? 0.2f : 0.0f, 0.5f));
        if (const Core::THolder<Core::CSprite> thumbnail = Thumbnail(entrance)) {
            // The colour runs between fixed ends and takes 0.3 seconds, while the name and
            // highlighter start from their present opacity and take 0.5.
            const float from = hovered ? 100.0f : 255.0f, to = hovered ? 255.0f : 100.0f;
            entrance->AddAction(Core::CChangeColorAction<Core::THolder<Core::CSprite>>::Create(thumbnail, 0.3f,
                Core::DoNothingStrategy<float>::Create(), Core::DoLineStrategy<float>::Create(from, to),
                Core::DoLineStrategy<float>::Create(from, to), Core::DoLineStrategy<float>::Create(from, to),
                false));
        }
    }

} // namespace

void CScrollMapStrategy::OnSceneEntranceEnter(ControlHolder control)
{
    if (const EntranceHolder entrance = control.Cast<CParkScenePopupBase>())
        FadeEntranceHover(control, entrance, true);
}

void CScrollMapStrategy::OnSceneEntranceLeave(ControlHolder control)
{
    if (const EntranceHolder entrance = control.Cast<CParkScenePopupBase>())
        FadeEntranceHover(control, entrance, false);
}

void CScrollMapStrategy::OnShowLockedScenesChanged(ControlHolder control)
{
    const Core::THolder<Core::UI::CCheckBox> box = control.Cast<Core::UI::CCheckBox>();
    if (!box)
        return;
    PlayerProfile& profile = Profile();
    // The choice is stored before the panel is looked at, so it is kept even when there is no
    // panel to update.
    ParkScenes::SetShowLockedScenes(profile, box->IsChecked());
    if (!m_scenePanel)
        return;
    const std::vector<ControlHolder> children(
        m_scenePanel->GetChildControls().begin(), m_scenePanel->GetChildControls().end());
    // Uses the profile's open list and not m_playable, so an open scene without a file is not
    // treated as locked here.
    const std::vector<std::wstring> open = ParkScenes::OpenSceneNames(profile);
    const std::vector<std::wstring> unlocked = ParkScenes::UnlockedSceneNames(profile);
    for (const ControlHolder& child : children) {
        const std::wstring name = ClassName(child);
        // The option concerns locked scenes alone; everything else keeps its look.
        if (name == kArcadeButtonWide || ParkScenes::Contains(open, name) || ParkScenes::Contains(unlocked, name))
            continue;
        child->SetOpacity(box->IsChecked() ? 0.6f : 0.0f);
        // The visible flag follows the option as well, so that hidden entrances do not take
        // presses in HandleScenePanelInput.
        child->SetVisible(box->IsChecked());
    }
}

void CScrollMapStrategy::OnEyeButtonClick(ControlHolder clicked, const Core::Vector2&, sf::Mouse::Button)
{
    EnterOverview(std::move(clicked));
}

void CScrollMapStrategy::OnPlayButtonClicked(ControlHolder clicked, const Core::Vector2&, sf::Mouse::Button)
{
    OnPlayButtonClick(std::move(clicked));
}

// Decides what a press on the play button leads to: a hint that points at an obstacle, nothing
// while the story holds the player on the map, or the scene selection. The hint is tried first and
// ends the click when it is given.
void CScrollMapStrategy::OnPlayButtonClick(ControlHolder clicked)
{
    // Without a scene panel (the screensaver) there is no scene selection to open.
    if (!m_scenePanel || !GetBoard())
        return;
    PlayerProfile& profile = Profile();
    const int stage = ParkScenes::GetStoryStage(profile);
    // While an obstacle is being cleared the count of wins starts over. A negative count means the
    // hints are over and is left alone.
    if (profile.obstacleBeingCleared >= 0) {
        if (ParkScenes::GetHintWins(profile) >= 0)
            ParkScenes::SetHintWins(profile, 0);
    } else if (ParkScenes::GetHintWins(profile) >= 2 && stage > 3) {
        // From two wins on, and beyond stage 3, the first obstacle in scene order that is not yet
        // cleared but can be is chosen for the hint.
        Core::THolder<CParkObject> target;
        if (const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene()) {
            for (const Core::THolder<CParkObject>& object : scene->GetObjects()) {
                const std::string& name = object->GetObjectName();
                if (Wide(name).rfind(L"Obstacle", 0) != 0)
                    continue;
                // The number is read from the eleventh character on, and obstacles are counted
                // from 0: a 7 there asks about index 6. A name of ten characters or fewer gives 0
                // and so asks about index -1.
                const int number = ReadLeadingInt(name.size() > 10 ? name.substr(10) : std::string());
                if (!IsObstacleCleared(number - 1) && CanClearObstacle(number - 1)) {
                    target = object;
                    break;
                }
            }
        }
        if (target) {
            // Starting again from 0 means the next hint needs two more wins.
            ParkScenes::SetHintWins(profile, 0);
            const Core::Vector2 p = target->GetPosition();
            CParkBoardValueData first;
            first.intValue = kHintTriggerId;
            first.boolValue = true;
            first.position = p;
            GetBoard()->SendEvent(ParkEvents::Trigger, &first);
            CParkBoardValueData second;
            second.intValue = kHintTriggerId;
            second.boolValue = false;
            // The second trigger repeats the id with the flag off and a place 100 further along y
            // than the obstacle itself.
            second.position = Core::Vector2(p.x, p.y + 100.0f);
            GetBoard()->SendEvent(ParkEvents::Trigger, &second);
            CParkBoardValueData third(120);
            GetBoard()->SendEvent(ParkEvents::Trigger, &third);
            // The hint takes the place of the scene selection for this click.
            return;
        }
        // No obstacle is left to point at. With -1 the test for two wins fails from now on, and
        // the restart above passes over a negative count. The number stored is the one the third
        // trigger would have sent.
        ParkScenes::SetHintWins(profile, -1);
        profile.numberSet.insert(120);
    }
    // The story holds the player on the map until its second dialogue was played, and after the first
    // scene won until the third (a click on a quest place of the map starts it).
    bool ok = true;
    if (stage == 0)
        ok = WasDialogueShown("StoryDialogue 2");
    else if (stage == 1)
        ok = WasDialogueShown("StoryDialogue 3");
    // At stage 2 the selection stays shut until an obstacle is being cleared, even though no
    // dialogue is asked for at that stage.
    if (ok && !(stage == 2 && profile.obstacleBeingCleared < 0))
        EnterOverview(clicked);
}

// Starts the one-second zoom out and fades the interface away. A click on the play button opens
// the scene selection; any other control, such as the eye button, gives the plain overview with
// the overlay rays.
void CScrollMapStrategy::EnterOverview(ControlHolder clicked)
{
    if (!m_screen)
        return;
    const Core::THolder<Anims::CParkScreenUI> ui = m_screen->GetParkScreenUI();
    // Has to come before the tween: while an object is followed, Update replaces the tween's
    // target with that object's position in each frame, and the view would not reach the middle of
    // the map.
    StopFollowing();
    m_zoomStart = m_zoom;
    m_zoomTarget = kOverviewZoom;
    m_glideVelocity = Core::Vector2();
    m_tweenDuration = 1.0f;
    m_tweenElapsed = 0.0f;
    // Camera centres are measured from the middle of the map, so the zero vector is the map's
    // centre.
    m_tweenTarget = Core::Vector2();
    m_tweenStart = m_viewCentre;
    m_tweening = true;
    m_overview = true;

    // Without an interface or a clicked control this is false and the plain overview is shown.
    const bool play = ui && clicked && clicked == ControlHolder(ui->GetPlayButton());
    if (play && m_scenePanel) {
        m_scenePanel->SetEnabled(true);
        m_sceneSelection = true;
    } else {
        StartFade(m_overlayRayLayer, 1.0f, 1.0f);
    }
    if (m_designMode) {
        // Design mode is suspended for the time of the overview. The text "ignore" keeps OnEvent
        // from copying this false into m_designMode, so ExitOverviewCheck still knows that the
        // mode has to be switched back on.
        CParkBoardValueData data(false);
        data.text = "ignore";
        GetBoard()->SendEvent(ParkEvents::DesignMode, &data);
    }
    // Besides hiding the interface, this lowers the opacity that ExitOverviewCheck reads to tell
    // whether there is an overview to leave.
    StartFade(ui, 0.0f, 1.0f);
    StartFade(m_mapRayLayer, 0.0f, 1.0f);
    if (m_sceneSelection)
        PrepareSceneSelection();
    if (ui) {
        if (const Core::THolder<Anims::CParkTrophyButton> trophy = ui->GetTrophyButton())
            trophy->SetEnabled(false);
        if (const Core::THolder<Anims::CFollowTheodoreBtn> follow = ui->GetFollowTheoBtn())
            follow->SetEnabled(false);
        // The interface and its two buttons are enabled again by the chain of actions in
        // ExitOverviewCheck.
        ui->SetEnabled(false);
    }
    if (!play && m_scenePanel && m_scenePanel->GetOpacity() > 0.0f) {
        // A scene selection still fading out: it goes, and the check box with it.
        m_sceneSelection = false;
        StartFade(m_scenePanel, 0.0f, 0.5f);
        StartFade(m_screen->GetCheckBox(), 0.0f, 0.5f);
        StartFade(m_screen->GetCheckBoxText(), 0.0f, 0.5f);
        StartFade(m_screen->GetTextBack(), 0.0f, 0.5f);
        if (const Core::THolder<Anims::CcheckBox> box = m_screen->GetCheckBox())
            box->SetEnabled(false);
    }
    // The flag tells the listeners whether the scene selection was opened or just the overview.
    CParkBoardValueData data(play);
    GetBoard()->SendEvent(ParkEvents::EnterOverview, &data);
}

// Sets the entrances' looks before the panel becomes visible; the panel itself is faded in by
// Update in step with the zoom.
void CScrollMapStrategy::PrepareSceneSelection()
{
    if (!m_scenePanel)
        return;
    const std::vector<ControlHolder> children(
        m_scenePanel->GetChildControls().begin(), m_scenePanel->GetChildControls().end());
    const std::vector<std::wstring> open = m_playable;
    const bool arcadeUnlocked = CArcadeZoneStrategy::IsUnlocked();
    const bool revealing = !m_pendingReveals.empty();
    for (const ControlHolder& child : children) {
        const EntranceHolder entrance = child.Cast<CParkScenePopupBase>();
        if (!entrance)
            continue;
        const std::wstring name = ClassName(child);
        if (name == kArcadeButtonWide) {
            // The arcade button follows the state of its zone each time the selection opens, so it
            // needs no event of its own when the zone is unlocked.
            entrance->SetOpacity(arcadeUnlocked ? 1.0f : 0.0f);
            entrance->SetVisible(arcadeUnlocked);
            // The pop-up is shown on hover, so it starts hidden.
            if (arcadeUnlocked)
                SetOpacity(entrance->GetPopUpUI(), 0.0f);
            continue;
        }
        // While new scenes wait for their reveal, the scene entrances keep the look from the
        // set-up. Making the open ones opaque here would show the new ones before their effects
        // have played.
        if (revealing)
            continue;
        const Core::THolder<Anims::CHOscenePopUpUI> popUp = PopUpUI(entrance);
        if (popUp && popUp->GetSceneName())
            popUp->GetSceneName()->SetTextById(L"SCENES." + name);
        if (ParkScenes::Contains(open, name)) {
            if (popUp)
                SetOpacity(popUp->GetSceneName(), 1.0f);
            SetOpacity(popUp, 1.0f);
            entrance->SetOpacity(1.0f);
            entrance->SetVisible(true);
        }
    }
    StartFade(m_screen->GetCheckBox(), 1.0f, 0.5f);
    StartFade(m_screen->GetCheckBoxText(), 1.0f, 0.5f);
    StartFade(m_screen->GetTextBack(), 1.0f, 0.5f);
    if (const Core::THolder<Anims::CcheckBox> box = m_screen->GetCheckBox())
        box->SetEnabled(true);
    m_scenePanel->SetEnabled(true);
}

// Brings the normal interface back. It is called on map presses and scrolls whether or not an
// overview was open, and does nothing as long as the interface is fully opaque.
void CScrollMapStrategy::ExitOverviewCheck()
{
    if (!m_screen)
        return;
    const Core::THolder<Anims::CParkScreenUI> ui = m_screen->GetParkScreenUI();
    if (!ui)
        return;
    const float opacity = ui->GetParent() ? ui->GetGlobalOpacity() : ui->GetOpacity();
    if (!(opacity < 1.0f))
        return;
    if (const Core::THolder<CParkQuestPanelParent> quests = m_screen->GetQuestPanel())
        quests->Restore();
    // Drops the fades and waits still running from EnterOverview and RevealNewScenes, which would
    // otherwise work against the ones below. It has to come before the first StartFade, because
    // the new fades go into the same list.
    ClearActions();
    StartFade(m_mapRayLayer, 1.0f, 0.5f);
    StartFade(m_overlayRayLayer, 0.0f, 0.5f);
    Core::THolder<Core::CActionBase> show = FadeTo(ui, 1.0f, 0.5f);
    const auto enable = [](Core::THolder<Core::UI::CControlBase> control) {
        return Core::CExecuteAction1<bool>::Create(EnableCall::Create(control.Get(), &Core::UI::CControlBase::SetEnabled), true);
    };
    // Enabling is chained behind the fade, the interface itself last, so its controls do not react
    // until it is fully shown.
    show->Then(enable(ControlHolder(ui->GetFollowTheoBtn())))
        ->Then(enable(ControlHolder(ui->GetTrophyButton())))
        ->Then(enable(ControlHolder(ui)));
    AddAction(show);
    m_overview = false;
    StartFade(m_screen->GetCheckBox(), 0.0f, 0.5f);
    StartFade(m_screen->GetCheckBoxText(), 0.0f, 0.5f);
    StartFade(m_screen->GetTextBack(), 0.0f, 0.5f);
    if (m_designMode) {
        CParkBoardValueData data(true);
        // Marked as in EnterOverview: the listeners get the mode back and m_designMode keeps its
        // value.
        data.text = "ignore";
        GetBoard()->SendEvent(ParkEvents::DesignMode, &data);
    }
    // A panel that is visible at all is faded out and the selection ends. Since m_sceneSelection
    // is now false, Update disables the panel when the next tween is done.
    if (m_scenePanel && m_scenePanel->GetOpacity() > 0.0f) {
        m_sceneSelection = false;
        if (const Core::THolder<Anims::CcheckBox> box = m_screen->GetCheckBox())
            box->SetEnabled(false);
        StartFade(m_scenePanel, 0.0f, 0.5f);
    }
}

// Converts the pointer from screen to map coordinates, using the camera's present centre and size,
// so the same pointer gives another result once the view has moved.
Core::Vector2 CScrollMapStrategy::GetMapPointerPosition() const
{
    const Core::Vector2 pointer = Core::CInputManager::Instance().m_mousePosition;
    const sf::View& screenView = Core::CDevice::Instance().GetView();
    const sf::Vector2f screenSize = screenView.getSize();
    // Without a camera, or with a screen view of no size, the pointer is returned unconverted;
    // this also keeps the divisions below from dividing by zero.
    if (!m_camera || screenSize.x == 0.0f || screenSize.y == 0.0f)
        return pointer;
    // The pointer's place on the window is the same in both views: scale its offset from the screen
    // view's centre by the camera's size over the screen view's.
    const sf::View& view = m_camera->GetView();
    const sf::Vector2f centre = screenView.getCenter();
    // With a screen view 1000 wide centred on 500 and a camera view 2000 wide centred on 0, a
    // pointer at 750 is 250 from the centre and lands at 500 on the map.
    return Core::Vector2(view.getCenter().x + (pointer.x - centre.x) * view.getSize().x / screenSize.x,
        view.getCenter().y + (pointer.y - centre.y) * view.getSize().y / screenSize.y);
}

void CScrollMapStrategy::SendMapMouseEvent(int id)
{
    if (!GetBoard())
        return;
    // The listeners get the pointer in map coordinates, not the position that came with the
    // original event.
    CParkBoardValueData data(GetMapPointerPosition());
    GetBoard()->SendEvent(id, &data);
}

void CScrollMapStrategy::SendSimple(int id)
{
    if (!GetBoard())
        return;
    CParkBoardValueData data;
    GetBoard()->SendEvent(id, &data);
}

void CScrollMapStrategy::StopFollowing()
{
    // The target goes even when there is no screen; the button is switched off afterwards so that
    // it agrees with the state.
    m_followed = {};
    if (!m_screen)
        return;
    if (const Core::THolder<Anims::CParkScreenUI> ui = m_screen->GetParkScreenUI())
        if (const Core::THolder<Anims::CFollowTheodoreBtn> follow = ui->GetFollowTheoBtn())
            follow->SetToggled(false);
}

void CScrollMapStrategy::PlaceMapRayLayer(const Core::Vector2& centre)
{
    // Camera centres count from the middle of the map, scene positions from half a map earlier. On
    // a map 2000 wide the centre 0 becomes 1000; ScrollTo does the reverse.
    if (m_mapRayLayer)
        m_mapRayLayer->SetPosition(centre.x + m_mapSize.x / 2.0f, centre.y + m_mapSize.y / 2.0f);
}

// Returns whether the event ends here. The panel takes part in the Game set-up alone, and its
// entrances react to presses while the scene selection is open.
bool CScrollMapStrategy::HandleScenePanelInput(int id)
{
    if (!m_scenePanel || CParkScreen::GetSetUp() != CParkScreen::SetUp::Game)
        return false;
    const Core::Vector2 p = GetMapPointerPosition();
    // Comes before the hit test, so the panel is also told of a pointer that has moved off it.
    m_scenePanel->HandleInput(p);
    if (!m_sceneSelection || !m_scenePanel->HitTest(p))
        return false;
    // Moves and releases over the open selection are used up, so the map beneath does not react to
    // them.
    if (id != ParkEvents::MapMouseDown)
        return true;
    const std::vector<ControlHolder> children(
        m_scenePanel->GetChildControls().begin(), m_scenePanel->GetChildControls().end());
    const std::vector<std::wstring> open = m_playable;
    bool consumed = false;
    for (const ControlHolder& child : children) {
        if (!child->IsVisible() || !child->HitTest(p))
            continue;
        const std::wstring name = ClassName(child);
        if (name == kArcadeButtonWide) {
            m_clickLatch = false;
            SendSimple(ParkEvents::ArcadeButtonClicked);
            // Returning false sends the press on to OnEvent, where the overview branch zooms in on
            // the place clicked. The latch is cleared first because a set latch would stop that
            // branch.
            return false;
        }
        if (ParkScenes::Contains(open, name)) {
            // A disabled panel means a scene is being entered or a reveal is playing; the entrance
            // then does not take the press.
            if (!m_scenePanel->IsEnabled())
                continue;
            consumed = true;
            // Disabled before the scene is entered, so a second press cannot enter it again.
            m_scenePanel->SetEnabled(false);
            GetBoard()->EnterScene(name);
            CParkBoardValueData data(p);
            GetBoard()->SendEvent(ParkEvents::SceneEntered, &data);
            Profile().sceneTable[name].firstFlag = true;
            continue;
        }
        // An unlocked or visibly locked entrance takes the press without doing anything; otherwise
        // the click would zoom the map in.
        consumed = true;
    }
    // A press between the entrances goes on to OnEvent and leaves the overview.
    if (!consumed)
        return false;
    // Until another event reaches the end of OnEvent, the latch makes it drop a further press and
    // keeps a scroll from running ExitOverviewCheck.
    m_clickLatch = true;
    return true;
}

void CScrollMapStrategy::ScrollTo(CParkBoardValueData* data)
{
    // A set flag keeps the followed object; the Follow event uses this to glide to its object
    // before sticking to it.
    if (!data->boolValue)
        StopFollowing();
    m_gliding = false;
    m_glideVelocity = Core::Vector2();
    m_tweening = true;
    m_tweenElapsed = 0.0f;
    m_zoomStart = m_zoom;
    // A scroll also returns to the normal zoom, wherever the zoom stands now.
    m_zoomTarget = 1.0f;
    m_tweenStart = m_viewCentre;
    // An object in the data takes precedence over the position.
    const Core::Vector2 target = data->object ? data->object->GetPosition() : data->position;
    m_tweenTarget = Core::Vector2(target.x - m_mapSize.x / 2.0f, target.y - m_mapSize.y / 2.0f);
    const Core::Vector2 distance(m_tweenTarget.x - m_tweenStart.x, m_tweenTarget.y - m_tweenStart.y);
    // Crossing the full diagonal of the map takes 3 seconds and half of it 1.5, with 0.1 as the
    // shortest time. The distance is taken before the target is clamped below.
    m_tweenDuration = std::max(3.0f * Length(distance) / Length(m_mapSize), 0.1f);
    // A factor of 2 doubles the time and 0 stands for no factor. It is applied after the lower
    // limit, so a small factor can go below 0.1 seconds.
    if (data->realValue != 0.0f)
        m_tweenDuration *= data->realValue;
    // Clamping changes the target itself, so the tween ends at a place the camera may stand.
    if (m_camera)
        m_camera->ClampCenter(m_tweenTarget);
}

void CScrollMapStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    // An event without data is handled as one with default data, which spares the cases below a
    // null test.
    CParkBoardValueData empty;
    if (!data)
        data = &empty;
    // Moves and releases over the scene panel end here, a press taken by an entrance too (it sets the
    // click latch); neither reaches the end, where the latch is cleared.
    if ((id == ParkEvents::MapMouseMove || id == ParkEvents::MapMouseUp || id == ParkEvents::MapMouseDown)
        && HandleScenePanelInput(id))
        return;
    switch (id) {
    case ParkEvents::MapMouseDown:
        if (m_clickLatch)
            break;
        // In the overview a press chooses where to zoom in: the tween runs from the present view
        // to the spot under the pointer at normal zoom.
        if (m_overview) {
            m_tweenElapsed = 0.0f;
            m_overview = false;
            m_tweening = true;
            m_zoomStart = m_zoom;
            m_zoomTarget = 1.0f;
            m_tweenStart = m_viewCentre;
            m_tweenTarget = GetMapPointerPosition();
            SendSimple(ParkEvents::LeaveOverview);
        } else {
            m_buttonDown = true;
            // Catching a gliding map brakes it to a fifth and does not stop it dead: a speed of 50
            // becomes 10.
            if (m_gliding)
                m_glideVelocity = Core::Vector2(m_glideVelocity.x / 5.0f, m_glideVelocity.y / 5.0f);
            if (!m_tweening)
                m_lastPointer = data->position;
            SendMapMouseEvent(ParkEvents::CameraMouseDown);
        }
        // Runs after both branches, since a press can also come while the interface is still faded
        // without m_overview being set.
        ExitOverviewCheck();
        break;
    case ParkEvents::MapMouseUp: {
        // Cleared before the interface is tested, so a drag ends even when the button is released
        // over the interface.
        m_buttonDown = false;
        const Core::THolder<Anims::CParkScreenUI> ui = m_screen ? m_screen->GetParkScreenUI() : nullptr;
        // The interface counts as hit when it is fully opaque; while it is faded for the overview
        // the release goes to the map.
        const bool overInterface = ui && ui->GetParent() && ui->GetOpacity() == 1.0f && ui->HitTest(data->position);
        if (!overInterface)
            SendMapMouseEvent(ParkEvents::CameraMouseUp);
        break;
    }
    case ParkEvents::MapMouseMove: {
        // While a tween runs, dragging has no effect and the tween keeps the view to itself.
        if (!m_tweening && m_buttonDown) {
            // Last position minus present one: the camera moves against the pointer, so the map
            // appears to follow the hand.
            Core::Vector2 d(m_lastPointer.x - data->position.x, m_lastPointer.y - data->position.y);
            if (Length(d) > 0.0f) {
                // Raises a small step to 3 while keeping its direction, so that a slow drag still
                // moves the map: a step of (5, -1) becomes (5, -3).
                const auto step = [](float v) { return v < 0.0f ? -std::max(-v, kMinimumDragStep) : std::max(v, kMinimumDragStep); };
                d = Core::Vector2(step(d.x), step(d.y));
                StopFollowing();
                // A drag does not move the view here. It adds to the speed that Update turns into
                // movement, which is why the map glides on after the release.
                m_glideVelocity = Core::Vector2(m_glideVelocity.x + d.x, m_glideVelocity.y + d.y);
                // Tested before m_gliding is set below, so DragStarted goes out once per glide and
                // DragMoved with each move.
                if (!m_gliding) {
                    CParkBoardValueData started(m_viewCentre);
                    GetBoard()->SendEvent(ParkEvents::DragStarted, &started);
                }
                CParkBoardValueData moved(m_viewCentre);
                GetBoard()->SendEvent(ParkEvents::DragMoved, &moved);
                m_gliding = true;
            }
            m_lastPointer = data->position;
            // A button let go outside the window may not be reported, so a release is made up
            // here; otherwise the drag would go on when the pointer returns.
            if (Core::CInputManager::Instance().IsMouseOutsideWindow()) {
                CParkBoardValueData release;
                OnEvent(ParkEvents::MapMouseUp, &release);
            }
        }
        SendMapMouseEvent(ParkEvents::CameraMouseMove);
        SendMapMouseEvent(ParkEvents::CameraMouseMoveTutorial);
        break;
    }
    case ParkEvents::InterfaceMouseMove:
        if (Core::CInputManager::Instance().IsMouseOutsideWindow()) {
            CParkBoardValueData release;
            OnEvent(ParkEvents::MapMouseUp, &release);
        }
        break;
    case ParkEvents::ScrollTo:
        ScrollTo(data);
        if (!m_clickLatch)
            ExitOverviewCheck();
        break;
    case ParkEvents::JumpTo:
        // Moves the view at once, without a tween, after the same change of coordinates as in
        // ScrollTo.
        m_viewCentre = Core::Vector2(data->position.x - m_mapSize.x / 2.0f, data->position.y - m_mapSize.y / 2.0f);
        if (m_camera) {
            m_camera->ClampCenter(m_viewCentre);
            m_camera->SetCenter(m_viewCentre);
        }
        PlaceMapRayLayer(GetBoard()->GetViewPosition());
        break;
    case ParkEvents::Follow: {
        // The event works as a switch: when something is already followed, it ends the following
        // and ignores its data.
        if (m_followed) {
            m_followed = {};
            break;
        }
        if (data->object) {
            m_followed = data->object->GetVisual();
        } else if (GetBoard() && GetBoard()->GetScene()) {
            // Without an object in the data the object is looked up by name, and the first child
            // of its visual is what the camera follows.
            const Core::THolder<CParkObject> object = GetBoard()->GetScene()->FindObject(data->text);
            const Core::THolder<Core::CContainer> visual = object ? object->GetVisual() : nullptr;
            if (visual && !visual->GetChildren().empty())
                m_followed = visual->GetChildren().front();
            else
                Core::Log("ScrollMap:\tno map object \"" + data->text + "\" to follow");
        }
        if (m_followed) {
            CParkBoardValueData scroll;
            scroll.boolValue = true;
            const Core::Vector2 p = m_followed->GetPosition();
            // Followed positions are already in camera coordinates. Half the map size is added
            // because ScrollTo takes it off again: on a map 2000 wide, 100 becomes 1100 and then
            // 100.
            scroll.position = Core::Vector2(p.x + m_mapSize.x / 2.0f, p.y + m_mapSize.y / 2.0f);
            OnEvent(ParkEvents::ScrollTo, &scroll);
        }
        break;
    }
    case ParkEvents::NetbookModeChanged:
        // Switching the mode on removes the rays for good; switching it off does nothing here,
        // since the emitters are made in Init.
        if (Profile().netbookMode) {
            for (const Core::THolder<Core::CEmitter>& emitter : m_rayEmitters)
                emitter->Remove(false);
            m_rayEmitters.clear();
        }
        break;
    case ParkEvents::DesignMode:
        // Events marked "ignore" are the ones this strategy sends around the overview; they must
        // not change the remembered mode.
        if (data->text != "ignore")
            m_designMode = data->boolValue;
        break;
    case ParkEvents::SceneOpened: {
        const std::wstring name = Wide(data->text);
        if (!m_scenePanel || name.empty())
            break;
        const std::vector<ControlHolder> children(
            m_scenePanel->GetChildControls().begin(), m_scenePanel->GetChildControls().end());
        for (const ControlHolder& child : children) {
            if (ClassName(child) != name)
                continue;
            SetUpOpenedScene(name, child.Cast<CParkScenePopupBase>());
            // The event may come again for the same scene, so the name is added if it is not there
            // yet.
            if (!ParkScenes::Contains(m_playable, name))
                m_playable.push_back(name);
            AD::HOLocationData& record = Profile().sceneTable[name];
            record.IsActive = true;
            record.IsNew = true;
        }
        break;
    }
    default:
        break;
    }
    m_clickLatch = false;
}

void CScrollMapStrategy::Update(const float& dt)
{
    // A tween outranks gliding and following, so those wait until it is done.
    if (m_tweening) {
        m_tweenElapsed += dt;
        if (m_tweenElapsed >= m_tweenDuration) {
            // Holding the time at the duration makes the last step land exactly on the target.
            m_tweenElapsed = m_tweenDuration;
            m_viewCentre = m_tweenTarget;
            // Cleared before CameraAtRest goes out: a listener that answers with a new scroll sets
            // it again, and that must not be overwritten.
            m_tweening = false;
            SendSimple(ParkEvents::CameraAtRest);
            if (m_sceneSelection) {
                // New scenes are revealed after a tween that raised the zoom value, which is the
                // way out to the overview, and not after a scroll at unchanged zoom.
                if (m_zoomTarget > m_zoomStart)
                    RevealNewScenes();
            } else if (m_scenePanel) {
                m_scenePanel->SetEnabled(false);
            }
        }
        // A duration of 0 counts as finished and is not divided by.
        const float k = EaseInOutCubic(m_tweenDuration > 0.0f ? m_tweenElapsed / m_tweenDuration : 1.0f);
        // The object may move while the view is on its way, so the target is taken afresh in each
        // frame and the tween arrives where the object is.
        if (m_followed) {
            m_tweenTarget = m_followed->GetPosition();
            if (m_camera)
                m_camera->ClampCenter(m_tweenTarget);
        }
        m_zoom = m_zoomStart + (m_zoomTarget - m_zoomStart) * k;
        m_viewCentre = Core::Vector2(m_tweenStart.x + (m_tweenTarget.x - m_tweenStart.x) * k,
            m_tweenStart.y + (m_tweenTarget.y - m_tweenStart.y) * k);
        if (m_camera) {
            m_camera->SetZoom(m_zoom);
            m_camera->SetCenter(m_viewCentre);
        }
        PlaceMapRayLayer(m_viewCentre);
        if (m_sceneSelection && m_scenePanel)
            m_scenePanel->SetOpacity(k);
    } else if (m_gliding) {
        // Friction takes twice the frame time as a share of the speed. With a dt of 0.1 the factor
        // is 0.8: a speed of 100 becomes 80 and the view moves by 16. The clamp keeps a frame
        // longer than half a second from reversing the direction.
        const float f = std::clamp(1.0f - 2.0f * dt, 0.0f, 1.0f);
        m_glideVelocity = Core::Vector2(m_glideVelocity.x * f, m_glideVelocity.y * f);
        m_viewCentre = Core::Vector2(m_viewCentre.x + 2.0f * dt * m_glideVelocity.x,
            m_viewCentre.y + 2.0f * dt * m_glideVelocity.y);
        if (m_camera) {
            m_camera->ClampCenter(m_viewCentre);
            m_camera->SetCenter(m_viewCentre);
        }
        PlaceMapRayLayer(m_viewCentre);
        // Friction alone would not bring the speed to exactly 0, so the glide ends once both axes
        // are below 2.
        if (std::fabs(m_glideVelocity.x) < 2.0f && std::fabs(m_glideVelocity.y) < 2.0f) {
            m_glideVelocity = Core::Vector2();
            m_gliding = false;
            SendSimple(ParkEvents::CameraAtRest);
        }
    } else if (m_followed) {
        m_viewCentre = m_followed->GetPosition();
        if (m_camera) {
            m_camera->ClampCenter(m_viewCentre);
            m_camera->SetCenter(m_viewCentre);
        }
        PlaceMapRayLayer(GetBoard()->GetViewPosition());
        // The time adds up over separate follows, as StopFollowing leaves it alone. Once the event
        // has been sent, -1 shuts the counter off so that it is not sent again.
        if (m_followTimer >= 0.0f) {
            m_followTimer += dt;
            if (m_followTimer >= kFollowAchievementSeconds) {
                m_followTimer = -1.0f;
                CStatTrophyManager::Instance().OnStatEvent(kFollowStatEvent);
            }
        }
    }

    if (m_camera) {
        m_camera->UpdateView();
        // Read back from the camera, so the next frame, the board and the drag events work with
        // the values the camera really has.
        m_zoom = m_camera->GetZoom();
        m_viewCentre = m_camera->GetCenter();
    }
    UpdateActions(dt);
    // The panel is updated from here, after this strategy's own actions.
    if (m_scenePanel)
        m_scenePanel->Update(dt);
    if (GetBoard())
        GetBoard()->SetViewPosition(m_viewCentre);
    if (m_screen) {
        if (const Core::THolder<CParkQuestPanelParent> quests = m_screen->GetQuestPanel())
            if (!quests->IsEnabled())
                quests->UpdateActions(dt);
    }
}

void CScrollMapStrategy::OnRejected()
{
    // Takes back what Init added to the screen. With the holder emptied as well, a later StartFade
    // on the layer is ignored.
    if (m_overlayRayLayer)
        m_overlayRayLayer->Remove(false);
    m_overlayRayLayer = {};
}

// A method of its own so that RevealNewScenes can also run it as the delayed end of an action
// chain.
void CScrollMapStrategy::EnableScenePanel()
{
    if (m_scenePanel)
        m_scenePanel->SetEnabled(true);
}

// Called when the zoom out has ended. With nothing new the panel is enabled at once and again half
// a second later; with new scenes it stays disabled for the two seconds their effects take.
void CScrollMapStrategy::RevealNewScenes()
{
    if (!m_scenePanel)
        return;
    if (m_pendingReveals.empty()) {
        EnableScenePanel();
        AddAction(Then(Core::CWaitAction::Create(0.5f),
            Core::Execute(StrategyCall::Create(this, &CScrollMapStrategy::EnableScenePanel))));
    } else {
        // Keeps the player from entering a scene while its entrance is still being revealed.
        m_scenePanel->SetEnabled(false);
        for (const EntranceHolder& entrance : m_pendingReveals) {
            CStatTrophyManager::Instance().IncrementStat(8);
            AddAction(Core::CFlyAction::CreateFade(
                entrance, 1.0f, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
            PlayNewSceneEffects(entrance);
            // From now on the scene counts as an ordinary open one, and the next set-up shows it
            // without a reveal.
            Profile().sceneTable[ClassName(ControlHolder(entrance))].IsNew = false;
            const Core::THolder<Anims::CNewQuestAnim> mark = Anims::CNewQuestAnim::New();
            mark->SetOpacity(0.0f);
            mark->SetDepth(10);
            mark->SetName(L"NewMark");
            mark->SetPosition(55.0f, -55.0f);
            entrance->AddChild(mark);
            // The mark is added transparent now and fades in after two seconds, when the other
            // effects have begun.
            AddAction(Then(Core::CWaitAction::Create(2.0f),
                Core::CFlyAction::CreateFade(mark, 0.5f, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false)));
        }
        // Emptied so that the next zoom out does not repeat the reveal and PrepareSceneSelection
        // handles these entrances again.
        m_pendingReveals.clear();
        AddAction(Then(Core::CWaitAction::Create(2.0f),
            Core::Execute(StrategyCall::Create(this, &CScrollMapStrategy::EnableScenePanel))));
    }
    if (CProfileManager::Instance().HasProfileFlag(13)) {
        // The flag is cleared as soon as it is seen, so the splash on the arcade button plays once
        // for each time it is set.
        CProfileManager::Instance().SetProfileFlag(13, false);
        const std::vector<ControlHolder> children(
            m_scenePanel->GetChildControls().begin(), m_scenePanel->GetChildControls().end());
        for (const ControlHolder& child : children) {
            if (ClassName(child) != kArcadeButtonWide)
                continue;
            const Core::THolder<Core::CEmitter> splash = Core::CEmitter::Create("unlock_splash");
            splash->SetDepth(10);
            splash->SetLoopMode(false);
            splash->SetPosition(0.0f, -15.0f);
            child->AddChild(splash);
        }
    }
}

// The effects are staggered from one moment: a single glow, the message and the sound at once, the
// lasting glow after 1 second, and the caption fading in from 1.5 to 2 seconds.
void CScrollMapStrategy::PlayNewSceneEffects(EntranceHolder entrance)
{
    if (!entrance)
        return;
    const Core::THolder<Core::CEmitter> glow = Core::CEmitter::Create("level_selected_glow_new");
    glow->SetDepth(10);
    glow->SetLoopMode(false);
    entrance->AddChild(glow);

    const Core::THolder<Anims::CKeyBoardMessage> message = Anims::CKeyBoardMessage::New();
    if (const Core::THolder<Core::CLabel> text = message->GetText()) {
        text->SetColor(sf::Color(255, 255, 255, 255));
        text->SetText(Core::GetText(L"UI.newlevelunlocked2"));
    }
    message->SetPosition(0.0f, 0.0f);
    entrance->AddChild(message);
    message->SetDepth(entrance->GetDepth() + 15); // once added, above the entrance's own pictures
    if (const Core::THolder<Core::CAnimator> animator = message->GetAnimator()) {
        animator->SetSpeed(0.5f);
        // The message takes itself away when its animation ends, so nothing else has to remove it.
        animator->SetAutoRemove(true);
        animator->Play();
    }
    Core::PlaySound("level_unlocked", false, 0.0f);

    if (const Core::THolder<Anims::CHOscenePopUpUI> popUp = PopUpUI(entrance)) {
        if (const Core::THolder<Core::CLabel> caption = popUp->GetSceneName()) {
            // SetUpOpenedScene made the caption invisible as well as transparent, and an opacity
            // fade alone would not bring it back.
            caption->SetVisible(true);
            caption->SetOpacity(0.0f);
            AddAction(Then(Core::CWaitAction::Create(1.5f),
                Core::CFlyAction::CreateFade(caption, 0.5f, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false)));
        }
    }
    // The wait belongs to this strategy, so leaving the overview within the second drops it
    // through ClearActions and the lasting glow is not added.
    AddAction(Then(Core::CWaitAction::Create(1.0f),
        Core::CExecuteAction1<EntranceHolder>::Create(
            EntranceCall::Create(this, &CScrollMapStrategy::AddOpenedGlow), entrance)));
}

void CScrollMapStrategy::AddOpenedGlow(EntranceHolder entrance)
{
    if (!entrance)
        return;
    const Core::THolder<Core::CEmitter> glow = Core::CEmitter::Create("level_selected_glow_new_opened");
    // One above the single glow added in PlayNewSceneEffects; unlike that one, this glow loops and
    // stays on the entrance.
    glow->SetDepth(11);
    glow->SetLoopMode(true);
    entrance->AddChild(glow);
}
