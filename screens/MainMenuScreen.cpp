#include "screens/MainMenuScreen.h"

#include "anims/images/ImageHandles.h"
#include "anims/hidden_object/SprintToolTip.h"
#include "anims/menus/ChangeUserButton.h"
#include "anims/menus/FunhavenBtn.h"
#include "anims/menus/Leona.h"
#include "anims/menus/MainMenuLogo.h"
#include "anims/menus/MenuButtonBonus.h"
#include "anims/menus/MenuButtonCredits.h"
#include "anims/menus/MenuButtonExit.h"
#include "anims/menus/MenuButtonHelp.h"
#include "anims/menus/MenuButtonOptions.h"
#include "anims/menus/MenuButtonPlay.h"
#include "anims/menus/MenuButtonSprint.h"
#include "anims/menus/Place.h"
#include "bonus/BonusScreen.h"
#include "app/Application.h"
#include "app/Profile.h"
#include "app/gamedata/DeformAnimations.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/BitmapFont.h"
#include "core3/Bounds.h"
#include "core3/DeformGrid.h"
#include "core3/Device.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/GameSound.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/WaveAnimation.h"
#include "ispy/GameProgress.h"
#include "ispy/screens/SeekAndSprintScreen.h"
#include "platform/ticpp/ticpp.h"
#include "screens/ChangePlayerScreen.h"
#include "screens/MenuMusicFlag.h"
#include "screens/NewPlayerScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/ParkHandOver.h"
#include "story/map/ContentView.h"
#include "story/TutorialScreen.h"
#include "screens/RippleButton.h"
#include "screens/promotion/FunHavenScreen.h"
#include "screens/story/CreditsScreen.h"
#include "screens/story/IntroScreen.h"

#include <stdexcept>
#include <utility>

namespace {

// The Sprint entry's tool tip while a scene is unopened: shown after 0.3 s, faded in over 0.05 s, placed
// below the custom cursor.
constexpr float kSprintToolTipDelay = 0.3f;
constexpr float kSprintToolTipFade = 0.05f;
constexpr int kSprintToolTipPlacement = 4;

// The path lives in a function static, created on first use. SetupPromotionButton reads it while
// the menu is being attached, so SetPromotionFile affects only menus attached after the call.
std::string& PromotionFile()
{
    static std::string path = std::string("images/funhaven/") + "screenData.xml";
    return path;
}

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The duration comes before the two opacities: Fade(button, 0.7f, 0.0f, 0.5f) takes 0.7 s to go
// from 0 to 0.5.
Core::THolder<Core::CActionBase> Fade(
    Core::THolder<Core::CComponent> target, float duration, float from, float to)
{
    return Core::CFlyAction::CreateFade(
        std::move(target), duration, Core::DoLineStrategy<float>::Create(from, to), false);
}

// The frames a figure grid plays when the game database has no animation of its name: one still frame
// that spans the picture, so the part is drawn in place without swaying.
std::vector<Core::CDeformFrame> StillFrames(float width, float height)
{
    Core::CDeformFrame frame;
    frame.columns = 2;
    frame.rows = 2;
    // The outer index is the column and the inner one the row. A picture of 100 by 40 gives (0,0)
    // and (0,40) for the left edge, then (100,0) and (100,40) for the right.
    frame.grid = { { { 0.0f, 0.0f }, { 0.0f, height } }, { { width, 0.0f }, { width, height } } };
    return { frame };
}

Core::THolder<Core::CTextureResource> Image(const std::string& path)
{
    // The bounds are left empty here; FigureImage fills them in for parts whose size is needed.
    return Core::CTextureResource::Create(path, Core::Bounds {}, 1);
}

// The catalogue's texture of a figure part, which carries the picture's size; without a catalogue (it is
// declared at start-up) the picture's own size.
Core::THolder<Core::CTextureResource> FigureImage(
    const Core::THolder<Core::CTextureResource>& catalogued, const std::string& path)
{
    if (catalogued)
        return catalogued;
    auto image = Image(path);
    // Without a sheet the bounds stay empty, and the image is still returned.
    if (auto sheet = image->GetSheet())
        image->SetRect(0.0f, float(sheet->GetWidth()), 0.0f, float(sheet->GetHeight()));
    return image;
}

} // namespace

void CMainMenuScreen::SetPromotionFile(std::string path) { PromotionFile() = std::move(path); }

Core::THolder<CMainMenuScreen> CMainMenuScreen::New()
{
    // A holder owns the object before Init runs, so a temporary holder to the menu made during
    // Init is not the last one when it goes away.
    const Core::THolder<CMainMenuScreen> object(new CMainMenuScreen());
    object->Init();
    return object;
}

CMainMenuScreen::CMainMenuScreen()
{
    if (auto font = Core::GetFont("Fonts/Tahoma_23.bin").Cast<Core::CBitmapFont>())
        font->SetLineSpacing(-8);
    // Music that is already playing is not restarted. The flag suppresses the start for one menu
    // only, because it is cleared below whether or not it was set.
    if (!Core::CGameSound::Instance().IsAnyPlaying(kMenuMusic) && !GetMenuMusicFlag())
        Core::PlayMusic(kMenuMusic, true, 2.0f);
    SetMenuMusicFlag(false);
}

CMainMenuScreen::~CMainMenuScreen() = default;

// Collects the ripple buttons afresh on each call and skips menu buttons of other types. The order
// of GetMenuButtons is kept, and ShowMenuButtons turns it into the order in which the buttons
// appear.
std::vector<Core::THolder<CRippleButton>> CMainMenuScreen::GetRippleButtons()
{
    std::vector<Core::THolder<CRippleButton>> buttons;
    for (auto& button : GetMenuButtons()) {
        if (auto ripple = button.Cast<CRippleButton>())
            buttons.push_back(ripple);
    }
    return buttons;
}

void CMainMenuScreen::OnAttached()
{
    Core::UI::CControlBase::OnAttached();
    // Input stays blocked until the profile has been checked at the end of this method. Without a
    // player name it remains blocked until the new-player dialog has closed or could not be made.
    m_inputBlocked = true;
    Core::CTransformParent::SetPosition(840.0f, 525.0f);

    UpdateChangePlayerButton();

    // The handlers of Change Player and Sprint are missing from this group on purpose:
    // BindPlayerButtons adds them once a player is known or the first show has brought the buttons
    // in.
    GetButtonExit()->GetClickEvent().Add(ClickDelegate::Create(this, &CMainMenuScreen::OnExitClicked));
    GetButtonCredits()->GetClickEvent().Add(ClickDelegate::Create(this, &CMainMenuScreen::OnCreditsClicked));
    GetButtonOptions()->GetClickEvent().Add(ClickDelegate::Create(this, &CMainMenuScreen::OnOptionsClicked));
    GetButtonPlay()->GetClickEvent().Add(ClickDelegate::Create(this, &CMainMenuScreen::OnPlayClicked));
    GetButtonBonus()->GetClickEvent().Add(ClickDelegate::Create(this, &CMainMenuScreen::OnBonusClicked));
    GetButtonHelp()->GetClickEvent().Add(ClickDelegate::Create(this, &CMainMenuScreen::OnHelpClicked));

    SetupPromotionButton();
    AttachDecorations();
    AddDebugButtons();
    AttachBubbles();
    AttachContentViews();
    // Run once here so the buttons already suit the device's aspect before the first Update.
    UpdateButtonLayout();

    // An empty name means that there is no player yet. A named player skips the intro: the ring is
    // released directly, without StartLights and its four-second wait.
    if (!Profile().name.empty()) {
        m_inputBlocked = false;
        GetMainMenuLogo()->m_lightsBlocked = false;
        BindPlayerButtons();
    } else {
        PlayFirstShow();
    }
}

void CMainMenuScreen::AttachContentViews()
{
    // The scene from depth -1 on is drawn through the first view; what lies above depth 140 (the menu
    // buttons, the Fader) with the default view again.
    const Core::THolder<CContentView> scene = CContentView::Create();
    scene->SetContentSize(Core::Vector2(1680.0f, 1050.0f));
    scene->SetZoom(1.0f);
    // The centre is half the content size, 1680 / 2 = 840 and 1050 / 2 = 525, so at zoom 1 the
    // view shows the scene unshifted.
    scene->SetCenter(Core::Vector2(840.0f, 525.0f));
    scene->SetClamp(false);
    scene->UpdateView();
    scene->SetDepth(-1);
    AddChild(scene);
    const Core::THolder<CContentView> interface = CContentView::Create();
    interface->SetDepth(140);
    AddChild(interface);
}

// Puts a deforming grid in place of one sprite of a figure. The sprite supplies position, scale
// and depth and is hidden at the end; if the sprite or the image is missing, nothing is changed
// and the sprite stays visible.
void CMainMenuScreen::AttachDeformGrid(int index, Core::THolder<Core::CSprite> part,
    Core::THolder<Core::CTextureResource> image, const std::string& animation, float period,
    const Core::Vector2& figureScale, const Core::Vector2& placement)
{
    if (!part || !image)
        return;
    // The frames are kept in a member because the grid receives a pointer to them. The entry must
    // stay in place as long as the grid uses it, so each grid needs an index of its own.
    m_gridFrames[size_t(index)] = FindDeformAnimation(g_gameDatabase, animation);
    if (m_gridFrames[size_t(index)].empty())
        m_gridFrames[size_t(index)] = StillFrames(float(image->GetWidth()), float(image->GetHeight()));
    auto grid = CDeformGrid::Create();
    m_grids[size_t(index)] = grid;
    // The grid becomes a child of the menu, not of the figure, so the figure's offset and scale
    // have to be worked in by hand. A part at x 10 with a placement of 122 ends at 132, and scales
    // of 0.5 and 2 multiply to 1.
    const Core::Vector2 own = part->GetPosition();
    grid->SetPosition(own.x + placement.x, own.y + placement.y);
    grid->Setup(part->GetDepth(), image, &m_gridFrames[size_t(index)], period);
    const Core::Vector2 scale = part->GetScale();
    grid->SetScale(scale.x * figureScale.x, scale.y * figureScale.y);
    grid->SetDepth(part->GetDepth());
    AddChild(grid);
    grid->Update(0.0f);
    part->SetVisible(false);
}

void CMainMenuScreen::AttachDecorations()
{
    using namespace Anims::Images;
    // The four parts take grid slots 0 to 3. Their periods differ, from 2.55 to 4.25, so hair,
    // tail and scarves do not sway in step. Each placement is the figure's position plus an offset
    // for that part.
    if (auto figure = GetLeona()) {
        const Core::Vector2 p = figure->GetPosition();
        const Core::Vector2 s = figure->GetScale();
        AttachDeformGrid(0, figure->GetHair(),
            FigureImage(Img_MainMenu_MainMenuHair_png(), "Images/MainMenu/MainMenuHair.png"), "MainMenuHair",
            4.25f, s, { p.x + 22, p.y + 7 });
        AttachDeformGrid(1, figure->GetTail(),
            FigureImage(Img_MainMenu_MainMenuTail_png(), "Images/MainMenu/MainMenuTail.png"), "MainMenuTail",
            2.55f, s, { p.x + 17, p.y - 64 });
        AttachDeformGrid(2, figure->GetScarf1(),
            FigureImage(Img_MainMenu_MainMenuScarf1_png(), "Images/MainMenu/MainMenuScarf1.png"),
            "MainMenuScarf1", 3.15f, s, { p.x + 77, p.y + 5 });
        AttachDeformGrid(3, figure->GetScarf2(),
            FigureImage(Img_MainMenu_MainMenuScarf2_png(), "Images/MainMenu/MainMenuScarf2.png"),
            "MainMenuScarf2", 3.75f, s, { p.x + 77, p.y - 10 });
    }

    auto ripple = CWaveAnim::Create(Image("Images/MainMenu/RippleEffect.png"));
    ripple->SetPosition(-234.0f, 76.0f);
    ripple->SetDepth(1);
    ripple->SetOpacity(0.5f);
    ripple->Update(0.0f);
    ripple->SetScale(1190.0f, 1190.0f);
    AddChild(ripple);
    // Slot 0 belongs to the ripple; the plants use slots 1 to 3, which is why the loop below
    // stores at i + 1.
    m_waves[0] = ripple;

    const std::array<Core::THolder<Core::CSprite>, 3> plants { GetPlant1(), GetPlant2(), GetPlant3() };
    const std::array<const char*, 3> images { "Images/MainMenu/MainMenuPlant1.png",
        "Images/MainMenu/MainMenuPlant2.png", "Images/MainMenu/MainMenuPlant3.png" };
    // The sizes are passed on as scales, in the same order as the plants and the images; the three
    // arrays must be changed together.
    const std::array<Core::Vector2, 3> sizes { Core::Vector2 { 166, 621 }, Core::Vector2 { 419, 414 },
        Core::Vector2 { 132, 285 } };
    for (size_t i = 0; i < plants.size(); ++i) {
        // A missing plant leaves its wave slot empty, and Update checks for that.
        if (!plants[i])
            continue;
        auto wave = CWaveAnim::Create(Image(images[i]));
        wave->SetAmplitude(3.0f);
        wave->SetSpeed(0.5f);
        wave->Update(0.0f);
        wave->SetScale(sizes[i]);
        AddChild(wave);
        // The wave takes over the plant's position and depth before the plant is hidden, so it
        // appears at the same place in the drawing order.
        wave->SetPosition(plants[i]->GetPosition());
        wave->SetDepth(plants[i]->GetDepth());
        plants[i]->SetVisible(false);
        m_waves[i + 1] = wave;
    }
}

void CMainMenuScreen::AttachBubbles()
{
    for (auto& place : GetBubblePlaces()) {
        // A place that cannot hold children, or an emitter that could not be made, is skipped
        // without affecting the other places.
        auto container = place.Cast<Core::CContainer>();
        if (!container)
            continue;
        auto emitter = Core::CEmitter::Create("water_bulbs_1");
        if (!emitter)
            continue;
        emitter->SetLoopMode(true);
        emitter->SetPositionMode(false);
        container->AddChild(emitter);
    }
}

// Starts the timed entrance for a profile without a name: the logo show runs at once, while the
// buttons are hidden and a queue of steps leads to ShowMenuButtons.
void CMainMenuScreen::PlayFirstShow()
{
    m_inputBlocked = true;
    Core::PlaySound("menu_sign", false, 0.0f);
    GetMainMenuLogo()->StartLights();
    // The buttons are made transparent, disabled and invisible together; ShowMenuButtons reverses
    // the three at different moments, visibility first and enabling last.
    for (auto& button : GetRippleButtons()) {
        button->SetOpacity(0.0f);
        button->SetEnabled(false);
        button->SetVisible(false);
    }
    // Queued actions run one after another, so the later steps wait for this one. At 3.7 s the
    // buttons start to come in 0.3 s before the logo's four-second intro releases the ring.
    QueueAction(Core::CWaitAction::Create(3.7f));
    // The zero duration makes this a switch to full opacity and not a visible fade.
    QueueAction(Fade(GetMainMenuLogo(), 0.0f, 0.0f, 1.0f));
    QueueAction(Core::Execute(
        Core::CMethodDelegate0<CMainMenuScreen, void>::Create(this, &CMainMenuScreen::ShowMenuButtons)));
}

// Brings the buttons in one by one through chains that run side by side, while the action queue
// separately times the new-player dialog.
void CMainMenuScreen::ShowMenuButtons()
{
    const auto buttons = GetRippleButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& button = buttons[i];
        button->SetVisible(true);
        // Each button starts 0.1 s after the one before: the third, with i = 2, waits 0.21 s,
        // fades for 0.7 s and is enabled at about 0.91 s. The hover effect is triggered just
        // before the fade.
        auto chain = Core::CWaitAction::Create(0.1f * float(i) + 0.01f);
        chain
            ->Then(Core::Execute(Core::CMethodDelegate0<CRippleButton, void>::Create(
                button.Get(), &CRippleButton::OnMouseEnter)))
            ->Then(Fade(button, 0.7f, 0.0f, 0.5f))
            ->Then(Core::CExecuteAction1<bool>::Create(
                Core::CMethodDelegate1<Core::UI::CControlBase, void, bool>::Create(
                    button.Get(), &Core::UI::CControlBase::SetEnabled),
                true));
        AddAction(chain);
    }
    using Delegate = Core::CMethodDelegate0<CMainMenuScreen, void>;
    // This wait runs alongside the chains above. With seven buttons the last starts at 0.61 s and
    // is done at about 1.31 s, so the dialog opens after the entrance has ended.
    QueueAction(Core::CWaitAction::Create(1.5f));
    QueueAction(Core::Execute(Delegate::Create(this, &CMainMenuScreen::OpenNewPlayerScreen)));
    // Runs straight after the dialog has been queued, without waiting for it to close. Play,
    // Options and Exit still ignore clicks then, because m_inputBlocked is cleared only when the
    // dialog closes.
    QueueAction(Core::Execute(Delegate::Create(this, &CMainMenuScreen::EnableMenuButtons)));
}

void CMainMenuScreen::OpenNewPlayerScreen()
{
    // The handle is kept in a member so that OnChildScreenClosed can recognise the dialog and free
    // the input.
    m_newPlayerScreen = CNewPlayerScreen::Create(GetSelfScreen());
    if (!m_newPlayerScreen) {
        // No dialog could be made: the menu goes on as if it had been closed at once.
        m_inputBlocked = false;
        SetEnabled(true);
        UpdateChangePlayerButton();
        return;
    }
    m_newPlayerScreen->GetClosedEvent().Add(
        Core::CMethodDelegate1<CMainMenuScreen, void, ControlHolder>::Create(
            this, &CMainMenuScreen::OnChildScreenClosed));
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), m_newPlayerScreen, CRubberEffect::Create(false, true, 0.2f, true), false, false);
}

void CMainMenuScreen::EnableMenuButtons()
{
    for (auto& button : GetRippleButtons())
        button->SetEnabled(true);
    BindPlayerButtons();
}

// Reached by one of two paths, from OnAttached for a named player or from EnableMenuButtons after
// the first show. A second call on the same menu would add the click handlers again.
void CMainMenuScreen::BindPlayerButtons()
{
    GetChangeUserButton()->GetClickEvent().Add(
        ClickDelegate::Create(this, &CMainMenuScreen::OnChangePlayerClicked));
    if (!GetFirstUnopenedScene().empty()) {
        // Sprint stays without a click handler while a scene is unopened; its tool tip says why.
        GetButtonSprint()->SetToolTip(Core::MakeFactory<Anims::CSprintToolTip>(),
            Core::GetText(L"UI.SeekAndSprintPopup"), kSprintToolTipDelay, kSprintToolTipFade,
            kSprintToolTipPlacement);
        return;
    }
    GetButtonSprint()->GetClickEvent().Add(ClickDelegate::Create(this, &CMainMenuScreen::OnSprintClicked));
}

void CMainMenuScreen::UpdateChangePlayerButton()
{
    const std::wstring& name = Profile().name;
    std::wstring text = Core::GetTextByKey(L"ChangePlayerButtonText", L"UI");
    // Replaces every {0}. The search resumes behind the inserted name, so a player called "{0}"
    // does not cause an endless loop: in "Hi {0}" the match is at 3 and the next search starts at
    // 6.
    for (size_t at = text.find(L"{0}"); at != std::wstring::npos; at = text.find(L"{0}", at + name.size()))
        text.replace(at, 3, name);
    auto button = GetChangeUserButton();
    if (auto label = button->GetLabel())
        label->SetText(text);
    // Without a player there is nobody to change, so the button is hidden until a name exists.
    button->SetVisible(!name.empty());
}

// Decides from the promotion file whether the More Games button is offered. A file that cannot be
// loaded or has no root element throws and turns the button off, whereas a root without children
// leaves it on.
void CMainMenuScreen::SetupPromotionButton()
{
    bool enabled = true;
    try {
        ticpp::Document document(PromotionFile());
        document.LoadFile();
        ticpp::Element* root = document.FirstChildElement();
        // Passing false asks for a null pointer instead of an exception when the root has no
        // child.
        ticpp::Element* first = root->FirstChildElement(false);
        // "0" or "1"; an absent switch leaves the button on, a value that does not convert throws.
        if (first)
            first->GetAttribute("enable", &enabled, false);
    } catch (const std::exception&) {
        enabled = false;
    }
    auto button = GetMoreGames();
    button->SetVisible(enabled);
    button->SetEnabled(enabled);
    if (enabled)
        button->GetClickEvent().Add(ClickDelegate::Create(this, &CMainMenuScreen::OnMoreGamesClicked));
}

void CMainMenuScreen::UpdateButtonLayout()
{
    const bool mismatch = Core::CDevice::Instance().IsAspectMismatch();
    // The shift is relative to the present position, so it may be applied only when the state
    // changes. Without this check the call from Update would push the buttons further every frame.
    if (mismatch == m_appliedMismatch)
        return;
    // Entering the mismatch layout moves the buttons left by kLayoutShift and leaving it moves
    // them right by the same amount, which restores the starting positions.
    const float dx = mismatch ? -kLayoutShift : kLayoutShift;
    const std::array<Core::THolder<CRippleButton>, 7> buttons { GetButtonExit(), GetButtonCredits(),
        GetButtonOptions(), GetButtonPlay(), GetButtonBonus(), GetButtonSprint(), GetButtonHelp() };
    for (const auto& button : buttons) {
        const Core::Vector2 p = button->GetPosition();
        button->SetPosition(Core::Vector2 { p.x + dx, p.y });
    }
    m_appliedMismatch = mismatch;
}

void CMainMenuScreen::Update(const float& dt)
{
    Core::UI::CControlBase::Update(dt);
    // Bonus also works during the first show. Its steps (the buttons coming in, the new-player dialog) then
    // wait under the bonus screen, as they do under the help pages, so that the new-player dialog never
    // opens beneath it: they go on once it has closed.
    const bool firstShowWaits = m_inputBlocked && m_bonusScreen;
    if ((m_optionsScreen || m_bonusScreen || m_changePlayerScreen || m_sprintScreen) && !firstShowWaits)
        OnUpdate(dt);
    // While the menu is disabled, as it is under a dialog, its ripple buttons are updated from
    // here.
    if (!IsEnabled()) {
        for (auto& button : GetRippleButtons())
            button->Update(dt);
    }
    // Waves and grids are optional, since a missing plant, part or image leaves its slot empty.
    for (auto& wave : m_waves) {
        if (wave)
            wave->Update(dt);
    }
    GetMainMenuLogo()->Update(dt);
    for (size_t index : { 0u, 2u, 3u, 1u }) {
        if (m_grids[index])
            m_grids[index]->Update(dt);
    }
    UpdateButtonLayout();
}

void CMainMenuScreen::OnChildScreenClosed(ControlHolder closed)
{
    // Both sides are compared as control handles. The test for an empty member matters: without
    // it, an empty argument would match the first member that holds no screen.
    const auto is = [&](const Core::THolder<Core::UI::CScreenBase>& held) {
        return held && Core::THolder<Core::UI::CControlBase>(held) == closed;
    };
    if (is(m_optionsScreen)) {
        m_optionsScreen = {};
    } else if (is(m_changePlayerScreen)) {
        m_changePlayerScreen = {};
        SetEnabled(true);
        UpdateChangePlayerButton();
    } else if (is(m_bonusScreen)) {
        // The bonus screen's closing transition enables the menu again.
        m_bonusScreen = {};
    } else if (is(m_sprintScreen)) {
        SetEnabled(true);
        m_sprintScreen = {};
    } else if (is(m_tutorialScreen)) {
        // Undoes the dimming that OnHelpClicked applied when the pages were opened.
        FadeOutFader();
        m_tutorialScreen = {};
        SetEnabled(true);
    } else if (closed && closed->GetName() == L"NotebookConfirm") {
        SetEnabled(true);
    } else if (is(m_newPlayerScreen)) {
        // Closing this dialog is what ends the first show: input is freed, the menu enabled and
        // the player button redrawn with the profile's present name.
        m_inputBlocked = false;
        // The handler is removed while the member still holds the dialog; the member is cleared
        // last.
        m_newPlayerScreen->GetClosedEvent().Remove(
            Core::CMethodDelegate1<CMainMenuScreen, void, ControlHolder>::Create(
                this, &CMainMenuScreen::OnChildScreenClosed));
        SetEnabled(true);
        UpdateChangePlayerButton();
        m_newPlayerScreen = {};
    }
}

void CMainMenuScreen::OnShown()
{
    auto& profiles = CProfileManager::Instance();
    if (!profiles.IsSeekAndSprintMode())
        return;
    // The mode is cleared before the round is looked at, so one return from a round opens the
    // selection at most once. A negative activeRound means that there is no result to show.
    profiles.ClearSeekAndSprintMode();
    // Back from a round that has no scenes left: the selection shows its result.
    if (Profile().sprintRounds.activeRound >= 0 && profiles.GetActiveRoundSceneCount() == 0)
        StartSeekAndSprint(true);
}

void CMainMenuScreen::FadeOutFader()
{
    auto fader = GetFader();
    // The fade starts from the opacity the Fader has now, so it does not jump: after the help
    // pages it goes from about 0.5 to 0 in half a second.
    AddAction(Fade(fader, 0.5f, fader->GetGlobalOpacity(), 0.0f));
}

// Opens the round selection over the menu. With resume set, the screen is told to show the last
// result before its transition is queued; if the screen cannot be created, the menu is left as it
// was.
void CMainMenuScreen::StartSeekAndSprint(bool resume)
{
    const Core::THolder<CSeekAndSprintScreen> sprint
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CSeekAndSprintScreen>(), GetSelfScreen())
              .Cast<CSeekAndSprintScreen>();
    if (!sprint)
        return;
    // Holding the screen also makes Update call OnUpdate while the selection is open, until
    // OnChildScreenClosed clears the member.
    m_sprintScreen = sprint;
    sprint->GetClosedEvent().Add(Core::CMethodDelegate1<CMainMenuScreen, void, ControlHolder>::Create(
        this, &CMainMenuScreen::OnChildScreenClosed));
    if (resume)
        sprint->ShowLastResult();
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), m_sprintScreen, CRubberEffect::Create(false, true, 0.2f, true), false, false);
}

// The leading :: is required: inside the class the plain name finds this member, which takes no
// argument, and the call would not compile.
void CMainMenuScreen::GoToPark() { ::GoToPark(GetSelfScreen()); }

void CMainMenuScreen::GoToIntro()
{
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CIntroScreen>(), CFadeEffect::Create(), true);
}

void CMainMenuScreen::OnPlayClicked(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_inputBlocked)
        return;
    // Disabling the clicked button keeps a second click from queueing another transition while the
    // first one is under way.
    if (sender)
        sender->SetEnabled(false);
    // A player who has not seen the intro is sent there first; everyone else goes directly to the
    // park.
    if (Profile().introShown)
        GoToPark();
    else
        GoToIntro();
}

// Opens a dialog of class T over the menu with the rubber effect, keeping the menu; its closing comes
// back through OnChildScreenClosed.
template <class T> Core::THolder<Core::UI::CScreenBase> CMainMenuScreen::OpenDialog()
{
    const Core::THolder<Core::UI::CScreenBase> dialog
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<T>(), GetSelfScreen());
    // The caller receives the empty handle and stores it, which leaves its member as if no dialog
    // were open.
    if (!dialog)
        return dialog;
    dialog->GetClosedEvent().Add(Core::CMethodDelegate1<CMainMenuScreen, void, ControlHolder>::Create(
        this, &CMainMenuScreen::OnChildScreenClosed));
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), dialog, CRubberEffect::Create(false, true, 0.2f, true), false, false);
    return dialog;
}

void CMainMenuScreen::OnOptionsClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // Ignored during the first show, so that no options dialog gets in the way of the new-player
    // dialog.
    if (m_inputBlocked)
        return;
    m_optionsScreen = OpenDialog<COptionsScreen<Anims::COptionsScreen>>();
}

void CMainMenuScreen::OnBonusClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // The held screen marks bonus as open and stops a second click from stacking another. There is
    // no check of m_inputBlocked, since Update makes the first show wait for this screen.
    if (m_bonusScreen)
        return;
    const Core::THolder<CBonusScreen> bonus = CBonusScreen::Show(GetSelfScreen());
    if (!bonus)
        return;
    bonus->OpenOnWallpapers();
    bonus->GetClosedEvent().Add(Core::CMethodDelegate1<CMainMenuScreen, void, ControlHolder>::Create(
        this, &CMainMenuScreen::OnChildScreenClosed));
    m_bonusScreen = bonus;
    // The transition disables the menu under the bonus screen (its closing transition enables it again),
    // so that no click on the bonus screen reaches the menu's buttons.
    GetTransitionWorker().QueueTransition(GetSelfScreen(), bonus, CAlphaEffect::Create(false, true), false, false);
}

void CMainMenuScreen::OnHelpClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // Guards against opening the pages twice; the member is cleared when they close.
    if (m_tutorialScreen)
        return;
    // The Fader dims the menu behind the help pages until they close.
    GetFader()->SetOpacity(0.5f);
    const Core::THolder<CTutorialScreen> pages = CTutorialScreen::Show(GetSelfScreen());
    pages->ShowPage(1);
    pages->GetClosedEvent().Add(Core::CMethodDelegate1<CMainMenuScreen, void, ControlHolder>::Create(
        this, &CMainMenuScreen::OnChildScreenClosed));
    m_tutorialScreen = pages;
    GetTransitionWorker().QueueTransition(GetSelfScreen(), pages, CAlphaEffect::Create(false, true), false, false);
}

void CMainMenuScreen::OnSprintClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // A click starts with the selection itself; passing true, as OnShown does, would show the last
    // result.
    StartSeekAndSprint(false);
}

void CMainMenuScreen::OnCreditsClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // The credits replace the menu at once.
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CCreditsScreen>(), CNothingEffect::Create(), true);
}

void CMainMenuScreen::OnExitClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // During the first show the exit button does nothing, until the new-player dialog has closed.
    if (m_inputBlocked)
        return;
    Application::Instance().RequestExit();
}

void CMainMenuScreen::OnChangePlayerClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // When this dialog closes, OnChildScreenClosed enables the menu and refreshes the button text,
    // as the current player may be a different one.
    m_changePlayerScreen = OpenDialog<CChangePlayerScreen>();
}

void CMainMenuScreen::OnMoreGamesClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // This screen takes the place of the menu, so unlike the dialogs it needs no member and no
    // closed handler.
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CFunHavenScreen>(), CFadeEffect::Create(), true);
}
