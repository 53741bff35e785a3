/*
 * Runs the park map screen in two set-ups, the full game and a screensaver that shows the map
 * alone. Init builds the cameras, the board and its scene, adds the set-up's strategies and starts
 * them; OnAttached then wires buttons, tips and music once the screen is on the stack. Each frame
 * and each press goes from the screen to the board unless the interface claims it. Popups share
 * one life cycle: a holder marks them open, a block flag stops map input, and OnChildScreenClosed
 * finds the closed one by its holder, tells the board and undoes both.
 */
#include "park/screen/ParkScreen.h"

#include "anims/extras/puzzle_menu/PuzzleTokenToolTip.h"
#include "anims/park/EyeButton.h"
#include "anims/park/FollowTheodoreBtn.h"
#include "anims/park/ISpyScenes.h"
#include "anims/park/MoneyCounterPanel.h"
#include "anims/park/NewDesignButtonButton.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenToolTip.h"
#include "anims/park/ParkScreenToolTipTheo.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/ParkTrophyButton.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/checkBox.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "app/Application.h"
#include "app/MinigameLevels.h"
#include "app/Profile.h"
#include "app/gamedata/MinigameTypes.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/BonusScreen.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/GameSound.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/DialogScreen.h"
#include "core3/UI/InputManager.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/GameProgress.h"
#include "park/ParkUpgradePanel.h"
#include "minigames/framework/MiniGameRecords.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "park/camera/ScrollMapStrategy.h"
#include "park/crests/CastleCrestsPopupWindow.h"
#include "park/crests/CastleCrestsStrategy.h"
#include "park/obstacles/NewAreaUnlockPopupWindow.h"
#include "park/obstacles/ObstaclesStrategy.h"
#include "park/upgrades/ParkCastleUpgradePanel.h"
#include "park/upgrades/ParkUpgradeData.h"
#include "park/upgrades/UpgradeParkMapStrategy.h"
#include "park/decor/DecorationStrategy.h"
#include "park/decor/ParkDecorObject.h"
#include "park/decor/ParkDecorPanel.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "story/quests/QuestScreen.h"
#include "story/quests/QuestsData.h"
#include "park/strategies/ArcadeZoneStrategy.h"
#include "park/strategies/ArcadeZoneWindow.h"
#include "park/strategies/ControlEventsMapStrategy.h"
#include "park/strategies/IconNotifierStrategy.h"
#include "park/strategies/ParkAnimationsStrategy.h"
#include "park/strategies/SecretTrophyButtonStrategy.h"
#include "park/walker/WalkingCharacterStrategy.h"
#include "park/waypoints/RailRoadStrategy.h"
#include "screens/CounterToolTips.h"
#include "screens/MainMenuScreen.h"
#include "screens/MenuMusicFlag.h"
#include "story/map/ContentView.h"
#include "story/map/DialogsStrategy.h"
#include "story/map/ParkPuzzleStrategy.h"
#include "story/map/TutorialsStrategy.h"
#include "core3/Scene.h"
#include "story/map/AfterOutroPopupWindow.h"

#include <cmath>
#include <optional>

namespace {

// Empty: the set-up follows the running program.
std::optional<CParkScreen::SetUp> g_setUpOverride;

// Read by index in OnAttached: 0 for the eye button, 1 for the trophy button, 2 for the follow
// button. Reordering the keys would swap the tips.
const wchar_t* const kToolTipKeys[] = { L"UI.EyeballBtnPopup", L"UI.TrophyBtnPopup", L"UI.TheodoreBtnPopup" };
constexpr float kToolTipDelay = 0.05f;
constexpr float kToolTipFade = 0.2f;
constexpr int kSceneDepthStep = 10;
const Core::Vector2 kScreenCentre(840.0f, 525.0f);
// The negated screen centre. OnAttached places the screen at (840, 525), so a child put here
// starts at 840 - 840 = 0 and 525 - 525 = 0, the corner of the unscrolled screen.
const Core::Vector2 kSceneRootPosition(-840.0f, -525.0f);

using ControlCall = Core::CMethodDelegate1<CParkScreen, void, Core::THolder<Core::UI::CControlBase>>;
using PanelCall = Core::CMethodDelegate0<CParkScreen, void>;

Core::THolder<Core::CActionBase> Fade(Core::THolder<Core::CComponent> target, float duration, float from, float to)
{
    return Core::CFlyAction::CreateFade(
        std::move(target), duration, Core::DoLineStrategy<float>::Create(from, to), false);
}

// Tells whether the closed control is the one held in a popup field. Both holders must be set, so
// a field with no open popup cannot match an empty control. Converting to the base holder lets
// fields of different window types be compared with the sender.
template <class T> bool IsHeld(const Core::THolder<T>& held, const Core::THolder<Core::UI::CControlBase>& closed)
{
    return held && closed && Core::THolder<Core::UI::CControlBase>(held) == closed;
}

// The map tutorial that sends the player to the puzzles.
constexpr int kPuzzlesTutorial = 119;
// The tutorial of an attraction's upgrade panel.
constexpr int kUpgradePanelTutorial = 121;

// Whether every minigame (types 0 to 19 but 1 and 14) is solved to its last level: its stored level is
// 15 and the key of level 15 ("<minigame>_15") is among the player's level results.
bool AreAllPuzzlesSolved(const PlayerProfile& profile)
{
    constexpr int kLastLevel = 15;
    for (int type = 0; type < 20; ++type) {
        if (type == 1 || type == 14)
            continue;
        // The match is exact: a stored level of 14 ends the check with false, and so would 16.
        if (MiniGameRecords::OpenLevelsOf(profile, type) != kLastLevel)
            return false;
        // For a type whose entry is named "abc" this gives "abc_15". The stored level alone is not
        // enough; the result for that key must be present as well.
        const std::wstring key = Core::Format(std::wstring(L"{0}_{1}"), FindMinigameEntry(type).name, kLastLevel);
        if (!profile.puzzleLevelStates.contains(key))
            return false;
    }
    return true;
}

} // namespace

// The override is read afresh at each GetSetUp call, and Init, OnAttached and OnClosed all ask. It
// must therefore stay the same for a screen's whole life, or the screen would, for instance, stop
// the other set-up's music on closing. Passing an empty value removes the override.
void CParkScreen::SetSetUp(std::optional<SetUp> setUp) { g_setUpOverride = setUp; }

CParkScreen::SetUp CParkScreen::GetSetUp()
{
    if (g_setUpOverride)
        return *g_setUpOverride;
    return Application::Instance().GetProgram() == Application::Program::Screensaver ? SetUp::Screensaver
                                                                                      : SetUp::Game;
}

Core::THolder<CParkScreen> CParkScreen::New()
{
    const Core::THolder<CParkScreen> screen(new CParkScreen());
    // Init hands holders made from this to the strategies, so it runs after a holder already owns
    // the object and not inside the constructor.
    screen->Init();
    return screen;
}

// The mode at the start is the value that OnChildScreenClosed compares the player's answer with,
// so that the board hears of netbook mode only when it changes.
CParkScreen::CParkScreen() { m_netbook = CProfileManager::Instance().GetCurrentProfile().netbookMode; }

CParkScreen::~CParkScreen() = default;

// Empty in the screensaver set-up, where Init creates no quest panel; callers must check the
// holder.
Core::THolder<CParkQuestPanelParent> CParkScreen::GetQuestPanel() const { return m_questPanel; }

Core::THolder<CContentView> CParkScreen::GetCamera() const { return m_camera; }

// Empty in the screensaver set-up, like the quest panel.
Core::THolder<Anims::CISpyScenes> CParkScreen::GetScenePanel() const { return m_scenePanel; }

Core::THolder<Core::UI::CScreenBase> CParkScreen::GetArcadeZoneWindow() const { return m_arcadeZoneWindow; }

void CParkScreen::Init()
{
    Core::UI::CScreenBase::Init();
    const bool game = GetSetUp() == SetUp::Game;
    if (game) {
        // The scenes this visit of the map offers as new.
        CGameProgress::Instance().ChooseNewScenes();
        // Settled before the quest panel and the board are built, because SetUpBoard hands the
        // result to the board. Without profile flag 2 no new quest is tried and the value stays
        // false.
        m_profileFlag = false;
        if (CProfileManager::Instance().HasProfileFlag(2))
            m_profileFlag = CQuestsData::Instance().TryOfferNewQuest();
        m_questPanel = CParkQuestPanelParent::Create();
        if (const Core::THolder<Anims::CParkScreenUI> screenUi = GetParkScreenUI())
            if (const auto place = screenUi->GetQuestPanelPlace()) {
                // The panel joins its place both as a component and as a control, the same pair of
                // calls that SetUpBoard makes for the scene root.
                place->AddChild(Core::THolder<Core::CComponent>(m_questPanel));
                place->AddChildControl(Core::THolder<Core::UI::CControlBase>(m_questPanel));
            }
    }
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    if (ui) {
        if (const Core::THolder<Anims::CMinigameResetButton> menu = ui->GetParkMenuBtn())
            if (const Core::THolder<Core::CLabel> label = menu->GetLabel())
                label->SetTextById(L"UI.btnMenu");
    }
    // Has to follow the quest offer above, since the board takes m_profileFlag here, before its
    // strategies are started.
    SetUpBoard();
    // The game's counter tips take the park interface's look, the screensaver's the puzzle-token tip's.
    if (ui)
        SetCounterToolTips(ui->GetPuzzleTipPlace(), ui->GetGoldTipPlace(),
            game ? Core::MakeFactory<Anims::CParkScreenToolTip>() : Core::MakeFactory<Anims::CPuzzleTokenToolTip>());
}

// The order of the steps matters. The camera and the scene panel come first because the scroll
// strategy receives them in its constructor; the board gets its strategies before its scene; and
// the strategies are started last, when the scene root already hangs in this screen.
void CParkScreen::SetUpBoard()
{
    const bool game = GetSetUp() == SetUp::Game;
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    // The depths below are relative to the interface: at an interface depth of 200 the interface
    // view gets 150 and the scene panel 100. Without an interface they are -50 and -100. The
    // camera's -10 is fixed.
    const int interfaceDepth = ui ? ui->GetDepth() : 0;

    // The scrolled camera over the map, and the view that gives the interface the unscrolled screen back.
    m_camera = CContentView::Create();
    m_camera->SetContentSize(Core::Vector2(kMapWidth, kMapHeight));
    m_camera->SetZoom(1.0f);
    m_camera->UpdateView();
    m_camera->SetDepth(-10);
    m_interfaceView = CContentView::Create();
    m_interfaceView->SetDepth(interfaceDepth - 50);
    AddChild(m_camera);
    AddChild(m_interfaceView);

    if (game) {
        m_scenePanel = Anims::CISpyScenes::New();
        m_scenePanel->SetDepth(interfaceDepth - 100);
        AddChild(m_scenePanel);
        // The panel starts invisible; it is then passed to the scroll strategy in
        // AddGameStrategies.
        m_scenePanel->SetOpacity(0.0f);
        m_scenePanel->SetPosition(kSceneRootPosition);
    }

    m_board = Core::THolder<CParkBoard>(new CParkBoard());
    if (game)
        m_board->SetProfileFlag(m_profileFlag);

    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();
    const Core::Xml::CSceneDescription& description = cache.FindScene("Map");
    // A scene without layers is only logged. Set-up goes on with an empty map, so the strategies
    // still get a scene.
    if (description.layers.empty())
        Core::Log("ParkScreen:\tthe park map \"Map\" has no layers; the map is empty");
    const Core::THolder<CParkMapScene> scene = CParkMapScene::Create(description, kSceneDepthStep);
    if (game) {
        // Shifting the scene by half its size puts the middle of the map at the origin of its
        // parent. The game uses the fixed map size, the same one given to the camera as content
        // size.
        scene->SetPosition(-kMapWidth / 2.0f, -kMapHeight / 2.0f);
    } else {
        // The screensaver centres the scene by its real bounds. With left 100 and right 2100 the
        // width is 2000 and x becomes -1000; fabs keeps the size positive whichever edge holds the
        // larger value.
        const Core::Bounds& bounds = scene->GetSceneBounds();
        scene->SetPosition(
            -std::fabs(bounds.right - bounds.left) / 2.0f, -std::fabs(bounds.bottom - bounds.top) / 2.0f);
    }

    // Stays empty in the game; only the screensaver needs the walker afterwards, to start the
    // camera following him.
    Core::THolder<CWalkingCharacterStrategy> walker;
    if (game)
        AddGameStrategies();
    else
        walker = AddScreensaverStrategies();

    m_board->SetScene(scene);
    const Core::THolder<Core::UI::CControlBase> root = m_board->GetSceneRoot();
    root->SetPosition(kSceneRootPosition);
    AddChild(root);
    AddChildControl(root);

    // A strategy may call back into this screen while it starts, before the screen is on the
    // stack. ShowAfterOutroPopup allows for that by postponing its window until OnAttached.
    m_board->StartStrategies();

    if (!game && ui) {
        // The screensaver's camera follows the walking character, as his follow button would have it
        // without a button; it shows the map alone: no interface, no interface input.
        if (walker)
            walker->OnFollowButtonClick({}, Core::Vector2(), sf::Mouse::Left);
        // The interface leaves both the component tree and the list of child controls. The
        // GetParent checks in IsOverInterface and OnMouseDown keep an interface without a parent
        // from claiming the pointer.
        ui->Remove(false);
        RemoveChildControl(ui);
    }
}

void CParkScreen::AddGameStrategies()
{
    const Core::THolder<CParkScreen> self(this);
    // In board order.
    m_tutorialStrategy = Core::THolder<CParkBoardStrategyBase>(new CTutorialsStrategy(self));
    // This strategy is also kept in a field, because IsOverInterface asks it where the tutorial
    // points. OnClosed lets go of it before the board is shut down.
    m_board->AddStrategy(m_tutorialStrategy);
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CDialogsStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CParkPuzzleStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CUpgradeParkMapStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CDecorationStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CObstaclesStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CArcadeZoneStrategy(self)));
    // Takes the camera and the scene panel as they are now, so SetUpBoard must have created both
    // before it calls this method.
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(
        new CScrollMapStrategy(m_camera, self, Core::THolder<Core::UI::CControlBase>(m_scenePanel))));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CControlEventsMapStrategy()));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CWalkingCharacterStrategy(GetParkScreenUI())));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CRailRoadStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CIconNotifierStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CSecretTrophyButtonStrategy()));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CParkAnimationsStrategy()));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CCastleCrestsStrategy(self)));
}

// Adds the smaller set of strategies, without tutorials, dialogs, puzzles or control events. The
// order is not the game's: here the upgrade strategy follows decorations and obstacles, while in
// the game it precedes them. The walker is returned so that SetUpBoard can start the camera on him
// once the strategies run.
Core::THolder<CWalkingCharacterStrategy> CParkScreen::AddScreensaverStrategies()
{
    const Core::THolder<CParkScreen> self(this);
    // In board order.
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CDecorationStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CObstaclesStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CUpgradeParkMapStrategy(self)));
    // The scene panel argument is an empty holder, since the screensaver builds no such panel.
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(
        new CScrollMapStrategy(m_camera, self, Core::THolder<Core::UI::CControlBase>())));
    const Core::THolder<CWalkingCharacterStrategy> walker(new CWalkingCharacterStrategy(GetParkScreenUI()));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(walker));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CRailRoadStrategy(self)));
    m_board->AddStrategy(Core::THolder<CParkBoardStrategyBase>(new CParkAnimationsStrategy()));
    return walker;
}

// Does what has to wait until the screen is on the stack: placing it, connecting the buttons and
// the quest panel, opening a postponed message and starting the music.
void CParkScreen::OnAttached()
{
    Core::UI::CControlBase::OnAttached();
    SetPosition(kScreenCentre);
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    if (GetSetUp() == SetUp::Game) {
        // The cheat strip is asked for once the park is on the screen stack, in front: while it is being
        // built the screen in front is the one it replaces, whose strip goes with it.
        AddCheatCommands();
        if (ui) {
            ui->GetParkMenuBtn()->GetClickEvent().Add(ClickDelegate::Create(this, &CParkScreen::OnMenuButtonClick));
            ui->GetParkDesignBtn()->GetClickEvent().Add(
                ClickDelegate::Create(this, &CParkScreen::OnDesignButtonClick));
            ui->GetTrophyButton()->GetClickEvent().Add(
                ClickDelegate::Create(this, &CParkScreen::OnTrophyButtonClick));
            ui->GetEyeButton()->SetToolTip(Core::MakeFactory<Anims::CParkScreenToolTip>(),
                Core::GetText(kToolTipKeys[0]), kToolTipDelay, kToolTipFade, 5);
            ui->GetTrophyButton()->SetToolTip(Core::MakeFactory<Anims::CParkScreenToolTip>(),
                Core::GetText(kToolTipKeys[1]), kToolTipDelay, kToolTipFade, 3);
            ui->GetFollowTheoBtn()->SetToolTip(Core::MakeFactory<Anims::CParkScreenToolTipTheo>(),
                Core::GetText(kToolTipKeys[2]), kToolTipDelay, kToolTipFade, 3);
        }
        // The panel is missing when none was created, so its events are connected only if it
        // exists. The second handler listens to the closing event, not to the panel-closed one.
        if (m_questPanel) {
            m_questPanel->GetQuestSelectedEvent().Add(PanelCall::Create(this, &CParkScreen::OnQuestPanelEvent));
            m_questPanel->GetClosingEvent().Add(PanelCall::Create(this, &CParkScreen::OnQuestPanelClosed));
        }
        // Makes good the request that ShowAfterOutroPopup put off while the screen had no scene.
        // That call clears the mark itself once it goes through.
        if (m_afterOutroPending)
            ShowAfterOutroPopup();
        // Music that is already playing is left alone, so coming to the map from a screen that
        // kept it does not start the track again.
        if (!Core::CGameSound::Instance().IsPlaying(kGameMusic, 1)) {
            Core::StopAllMusic(1.0f);
            Core::PlayMusic(kGameMusic, true, 2.0f);
        }
    } else {
        Core::PlayMusic(kScreensaverMusic, true, 2.0f);
    }
}

// Decides whether the pointer belongs to the interface or to the map. An interface that is
// detached or not at full opacity does not count, so at an opacity of 0.9 the map gets the
// pointer. OnMouseDown makes the same tests but without the tutorial exception, which holds for
// moves alone.
bool CParkScreen::IsOverInterface(const Core::Vector2& position)
{
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    if (!ui || !ui->GetParent() || ui->GetOpacity() != 1.0f || !ui->HitTest(position))
        return false;
    // Where the tutorial points the pointer belongs to the map, even over the interface: the map's
    // tutorial pointer goes on following it there.
    if (const Core::THolder<CTutorialsStrategy> tutorials = m_tutorialStrategy.Cast<CTutorialsStrategy>();
        tutorials && tutorials->IsOverTutorial(position))
        return false;
    return true;
}

void CParkScreen::OnUpdate(const float& dt)
{
    Core::UI::CScreenBase::OnUpdate(dt);
    if (const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI()) {
        if (const Core::THolder<Anims::CMoneyCounterPanel> money = ui->GetMoneyCounterPanel())
            money->Update(dt);
    }
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    if (m_board) {
        // The board hears of a move only when the position differs from the last one sent.
        // m_lastMouseSet forces one report on the first frame, when there is nothing to compare
        // with. A pointer at rest sends nothing, even while the map scrolls beneath it.
        if (!m_lastMouseSet || mouse.x != m_lastMouse.x || mouse.y != m_lastMouse.y) {
            m_lastMouse = mouse;
            m_lastMouseSet = true;
            m_board->SendMouseMove(mouse, IsOverInterface(mouse));
        }
        // Runs after the move is sent, so the strategies work with this frame's pointer position.
        m_board->Update(dt);
    }
}

// Offers a press in a fixed order: first to the check box and its label, then to the interface,
// last to the map. The first taker ends the search, so one press never reaches two of them through
// this method.
void CParkScreen::OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button)
{
    Core::UI::CControlBase::OnMouseDown(position, button);
    if (!m_board)
        return;
    const Core::THolder<Core::CSprite> textBack = GetTextBack();
    const Core::THolder<Anims::CcheckBox> checkBox = GetCheckBox();
    // A disabled check box does not take the press; it goes on to the interface or the map.
    if (textBack && checkBox && textBack->HitTest(position) && checkBox->IsEnabled()) {
        // A press on the label's text toggles the box; the box itself toggles on its own.
        if (!checkBox->HitTest(position))
            checkBox->SetChecked(!checkBox->IsChecked());
        // Returns whether or not the box was toggled here, as a press on the box itself must not
        // reach the map either.
        return;
    }
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    if (ui && ui->GetParent() && ui->GetOpacity() == 1.0f && ui->HitTest(position)) {
        // The board learns of a press on the interface through this event and not through
        // SendMouseDown, so strategies can react to it without taking it for a press on the map.
        CParkBoardValueData data(position);
        m_board->SendEvent(ParkEvents::InterfaceMouseDown, &data);
        return;
    }
    m_board->SendMouseDown(position);
}

void CParkScreen::OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button)
{
    Core::UI::CControlBase::OnMouseUp(position, button);
    if (!m_board)
        return;
    const Core::THolder<Core::CSprite> textBack = GetTextBack();
    // A release over the label is dropped. Any other release reaches the board, even over the
    // interface, so a drag begun on the map can end there.
    if (textBack && textBack->HitTest(position))
        return;
    m_board->SendMouseUp(position);
}

// Enabling or disabling the whole screen has no effect. Input is held back in other ways: the
// BlockMapInput flag for the map, and HideInterface for the interface.
void CParkScreen::SetEnabled(bool /*enabled*/) {}

void CParkScreen::OnClosed()
{
    m_tutorialStrategy = {};
    if (m_board)
        m_board->Shutdown();
    // m_keepMusic is set in OnChildScreenClosed when the arcade window leads to the puzzles; the
    // track then plays on into the next screen.
    if (!m_keepMusic)
        Core::StopMusic(GetSetUp() == SetUp::Game ? kGameMusic : kScreensaverMusic, 0.5f);
    Core::UI::CControlBase::OnClosed();
}

// The popup holders double as open marks, so a field must be emptied when its window closes. The
// arcade window, the after-outro message and the bonus screen are not counted here.
bool CParkScreen::IsPopupOpen() const
{
    return m_questScreen || m_newAreaPopup || m_crestsPopup || m_castleUpgradePanel || m_upgradePanel || m_decorationPanel;
}

void CParkScreen::HideInterface()
{
    // Darkens the map by half: the fader goes from 0 to 0.5 in half a second. ShowInterface
    // reverses this.
    if (const Core::THolder<Core::CSprite> fader = GetFader())
        AddAction(Fade(fader, 0.5f, 0.0f, 0.5f));
    if (const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI())
        ui->SetEnabled(false);
}

void CParkScreen::ShowInterface()
{
    if (const Core::THolder<Core::CSprite> fader = GetFader())
        AddAction(Fade(fader, 0.5f, fader->GetOpacity(), 0.0f));
    if (const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI())
        ui->SetEnabled(true);
}

// For events that carry no value. The data lives on the stack, so a handler may use the pointer
// only during the call.
void CParkScreen::SendSimpleEvent(int id)
{
    if (!m_board)
        return;
    CParkBoardValueData data;
    m_board->SendEvent(id, &data);
}

// Last step for most popups. The close handler is attached before the transition is queued, so no
// closing goes unheard. The caller must already have stored the window in its field, because
// OnChildScreenClosed recognises it by that holder alone.
void CParkScreen::OpenPopup(Core::THolder<Core::UI::CScreenBase> window)
{
    window->GetClosedEvent().Add(ControlCall::Create(this, &CParkScreen::OnChildScreenClosed));
    GetTransitionWorker().QueueTransition(GetSelfScreen(), window, CNothingEffect::Create(), false, false);
}

// Shows the pattern of the other opening methods: refuse a second window, block map input, create
// the window, undo the block if that fails, store the holder, place and open. Each flag added is
// matched by one removal, either on the failure path here or in OnChildScreenClosed.
void CParkScreen::ShowArcadeZoneWindow()
{
    if (m_arcadeZoneWindow || !m_board)
        return;
    m_board->AddBlockFlag(ParkEvents::BlockMapInput);
    const Core::THolder<Core::UI::CScreenBase> window
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CArcadeZoneWindow>(), GetSelfScreen());
    if (!window) {
        m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        return;
    }
    m_arcadeZoneWindow = window;
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    window->SetDepth(ui ? ui->GetDepth() : 0);
    // Moves the window 100 up from its own place, for example from y 525 to 425.
    window->SetPosition(window->GetPosition().x, window->GetPosition().y - 100.0f);
    OpenPopup(window);
}

void CParkScreen::ShowAfterOutroPopup()
{
    if (m_afterOutroPopup || !m_board)
        return;
    // The story asks while the board starts, before this screen is on the screen stack: the message
    // opens once it is.
    if (!GetScene()) {
        // Only the wish is remembered; neither the block flag nor the holder is touched, so the
        // repeated call from OnAttached passes the checks above.
        m_afterOutroPending = true;
        return;
    }
    m_afterOutroPending = false;
    m_board->AddBlockFlag(ParkEvents::BlockMapInput);
    const Core::THolder<Core::UI::CScreenBase> popup
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CAfterOutroPopupWindow>(), GetSelfScreen());
    if (!popup) {
        m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        return;
    }
    m_afterOutroPopup = popup;
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    popup->SetDepth(ui ? ui->GetDepth() : 0);
    popup->SetPosition(840.0f, 525.0f);
    OpenPopup(popup);
}

Core::THolder<CParkUpgradePanel> CParkScreen::GetUpgradePanel() const { return m_upgradePanel; }

Core::THolder<CParkCastleUpgradePanel> CParkScreen::GetCastleUpgradePanel() const { return m_castleUpgradePanel; }

Core::THolder<CNewAreaUnlockPopupWindow> CParkScreen::GetNewAreaPopup() const { return m_newAreaPopup; }

Core::THolder<CCastleCrestsPopupWindow> CParkScreen::GetCastleCrestsPopup() const { return m_crestsPopup; }

// Sets the depth only, level with the interface, or 0 without one. Position is left to the caller.
void CParkScreen::PlacePopup(const Core::THolder<Core::UI::CScreenBase>& window)
{
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    window->SetDepth(ui ? ui->GetDepth() : 0);
}

void CParkScreen::OpenUpgradePanel(Core::THolder<CParkUpgradeObjectControl> control, Core::THolder<CParkObject> sign)
{
    if (m_upgradePanel || !m_board || !control)
        return;
    // Tutorials 20 and 110 are closed before the panel is built, so they do not point at the map
    // behind it.
    CParkBoardValueData first(20);
    m_board->SendEvent(ParkEvents::CloseTutorial, &first);
    CParkBoardValueData second(110);
    m_board->SendEvent(ParkEvents::CloseTutorial, &second);
    m_board->AddBlockFlag(ParkEvents::BlockMapInput);
    const Core::THolder<CParkUpgradePanel> panel
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CParkUpgradePanel>(), GetSelfScreen())
              .Cast<CParkUpgradePanel>();
    // The holder is empty if creation failed or the window is not of the expected type; in both
    // cases the block must come off again, or the map would stay without input.
    if (!panel) {
        m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        return;
    }
    m_upgradePanel = panel;
    PlacePopup(panel);
    // The control's position is used as an offset from the panel's own place. A panel at (840,
    // 525) with a control at (100, -50) ends up at (940, 475).
    const Core::Vector2 offset = control->GetPosition();
    panel->SetPosition(panel->GetPosition().x + offset.x, panel->GetPosition().y + offset.y);
    panel->Fill(control);
    panel->SetSignObject(sign);
    OpenPopup(panel);
    // The panel's own tutorial, pointing at the panel (its place from the screen's centre, 80 higher),
    // until the player has seen it.
    if (!CProfileManager::Instance().GetCurrentProfile().shownTutorials.contains(kUpgradePanelTutorial)) {
        CParkBoardValueData tutorial(kUpgradePanelTutorial);
        // Turns the panel's place into one measured from the screen's centre. For a panel at (940,
        // 475) this gives 940 - 840 = 100 and 475 - 605 = -130.
        tutorial.position = Core::Vector2(panel->GetPosition().x - kScreenCentre.x,
            panel->GetPosition().y - (kScreenCentre.y + 80.0f));
        m_board->SendEvent(ParkEvents::Trigger, &tutorial);
    }
}

void CParkScreen::OpenCastleUpgradePanel(
    const std::map<int, Core::THolder<CParkUpgradeObjectControl>>& controls, Core::THolder<CParkObject> sign)
{
    if (m_castleUpgradePanel || !m_board)
        return;
    CParkBoardValueData opening(118);
    m_board->SendEvent(ParkEvents::CloseTutorial, &opening);
    m_board->AddBlockFlag(ParkEvents::BlockMapInput);
    const Core::THolder<CParkCastleUpgradePanel> panel
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CParkCastleUpgradePanel>(), GetSelfScreen())
              .Cast<CParkCastleUpgradePanel>();
    if (!panel) {
        m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        return;
    }
    m_castleUpgradePanel = panel;
    // The panel is placed by the control under key 30. If that entry is missing or empty, the
    // panel keeps its own position.
    if (const auto first = controls.find(30); first != controls.end() && first->second) {
        const Core::Vector2 offset = first->second->GetPosition();
        panel->SetPosition(panel->GetPosition().x + offset.x, panel->GetPosition().y + offset.y);
    }
    panel->Fill(controls);
    panel->SetSignObject(sign);
    PlacePopup(panel);
    OpenPopup(panel);
}

// Only asks the panel to close. The field, the block flag and the rewards are dealt with in
// OnChildScreenClosed when the closed event arrives.
void CParkScreen::CloseCastleUpgradePanel()
{
    if (m_castleUpgradePanel)
        m_castleUpgradePanel->ClosePanel();
}

void CParkScreen::ShowNewAreaPopup(int mode)
{
    if (m_newAreaPopup || !m_board)
        return;
    m_board->AddBlockFlag(ParkEvents::BlockMapInput);
    const Core::THolder<CNewAreaUnlockPopupWindow> popup
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CNewAreaUnlockPopupWindow>(), GetSelfScreen())
              .Cast<CNewAreaUnlockPopupWindow>();
    if (!popup) {
        m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        return;
    }
    m_newAreaPopup = popup;
    // The popup keeps the mode, and OnChildScreenClosed reads it back to tell the board which kind
    // of popup was closed.
    popup->SetMode(mode);
    PlacePopup(popup);
    OpenPopup(popup);
}

void CParkScreen::ShowQuestScreen(const std::string& questId)
{
    if (m_questScreen || !m_board)
        return;
    m_board->AddBlockFlag(ParkEvents::BlockMapInput);
    const Core::THolder<CQuestScreen> screen
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CQuestScreen>(), GetSelfScreen()).Cast<CQuestScreen>();
    if (!screen) {
        m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        return;
    }
    m_questScreen = screen;
    PlacePopup(screen);
    // PlacePopup does not set a position, so it is given here: 840 - 300 = 540 and 525 - 70 = 455.
    screen->SetPosition(kScreenCentre.x - 300.0f, kScreenCentre.y - 70.0f);
    screen->SetCloseOnOutsideClick(true);
    screen->ShowQuest(questId);
    OpenPopup(screen);
}

Core::THolder<CQuestScreen> CParkScreen::GetQuestScreen() const { return m_questScreen; }

void CParkScreen::EnableQuestPanel()
{
    if (m_questPanel)
        m_questPanel->SetEnabled(true);
}

void CParkScreen::OnQuestPanelEvent() { SendSimpleEvent(ParkEvents::QuestPanelEvent); }

void CParkScreen::OnQuestPanelClosed()
{
    if (!m_board)
        return;
    CParkBoardValueData data(27);
    m_board->SendEvent(ParkEvents::CloseTutorial, &data);
}

// Returns the popup already open if there is one, so a second call gives the same window. The
// result is empty when there is no board or creation fails.
Core::THolder<CCastleCrestsPopupWindow> CParkScreen::OpenCastleCrestsPopup()
{
    if (m_crestsPopup || !m_board)
        return m_crestsPopup;
    m_board->AddBlockFlag(ParkEvents::BlockMapInput);
    const Core::THolder<CCastleCrestsPopupWindow> popup
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CCastleCrestsPopupWindow>(), GetSelfScreen())
              .Cast<CCastleCrestsPopupWindow>();
    if (!popup) {
        m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        return {};
    }
    m_crestsPopup = popup;
    PlacePopup(popup);
    OpenPopup(popup);
    return popup;
}

Core::THolder<CParkDecorPanel> CParkScreen::GetDecorationPanel() const { return m_decorationPanel; }

void CParkScreen::ShowDecorPanel(Core::THolder<CParkDecorObject> spot)
{
    if (m_decorationPanel || !m_board)
        return;
    // Announces the panel before input is blocked and the window built; its closing is answered
    // with PopupClosed.
    SendSimpleEvent(ParkEvents::PanelOpens);
    m_board->AddBlockFlag(ParkEvents::BlockMapInput);
    const Core::THolder<CParkDecorPanel> panel
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CParkDecorPanel>(), GetSelfScreen())
              .Cast<CParkDecorPanel>();
    if (!panel) {
        m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        return;
    }
    m_decorationPanel = panel;
    panel->SetSpot(spot);
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    panel->SetDepth(ui ? ui->GetDepth() : 0);
    OpenPopup(panel);
}

// The one close handler for the child windows. It compares the sender with each holder and, for
// the match, sends the closing events, takes off the block flag and empties the holder so the
// window can be opened again. Anything still needed from a window has to be read before its holder
// is emptied, which is why the order differs between branches.
void CParkScreen::OnChildScreenClosed(ControlHolder closed)
{
    if (m_decorationPanel && closed == ControlHolder(m_decorationPanel)) {
        // Sent while the panel is still held, so during this event GetDecorationPanel still
        // returns it and IsPopupOpen is still true.
        SendSimpleEvent(ParkEvents::PopupClosed);
        if (m_board)
            m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        m_decorationPanel = {};
    } else if (IsHeld(m_questScreen, closed)) {
        // Emptied before the event is sent, so a handler that asks IsPopupOpen no longer counts
        // this screen.
        m_questScreen = {};
        SendSimpleEvent(ParkEvents::PopupClosed);
        if (m_board)
            m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
    } else if (IsHeld(m_crestsPopup, closed)) {
        m_crestsPopup = {};
        SendSimpleEvent(ParkEvents::PopupClosed);
        if (m_board)
            m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
    } else if (IsHeld(m_newAreaPopup, closed)) {
        // This closing carries a name and the mode, unlike the plain PopupClosed of the other
        // windows, so a listener can tell it apart. The mode is read before the holder is emptied.
        CParkBoardValueData data(std::string("newAreaPopup"));
        data.intValue = m_newAreaPopup->GetMode();
        if (m_board) {
            m_board->SendEvent(ParkEvents::PopupClosed, &data);
            m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
        }
        m_newAreaPopup = {};
    } else if (IsHeld(m_castleUpgradePanel, closed)) {
        SendSimpleEvent(ParkEvents::PopupClosed);
        if (m_board) {
            m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
            // The castle panel reports its closing with a bool, the attraction panel below with
            // the upgrade's name; listeners to the same event can tell the two by the kind of
            // value.
            CParkBoardValueData data(true);
            m_board->SendEvent(ParkEvents::UpgradePanelClosed, &data);
        }
        // Once more than five castle levels stand: with every puzzle solved to its last level the
        // puzzles' tutorial is done with for good; otherwise, unless the panel has just given the
        // castle's first part, it points the player at them. Value 74 is the pending-reward marker.
        PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
        // With five castle levels nothing happens here; the sixth is the first that counts.
        if (ParkUpgrades::CastleUpgradeCount() > 5) {
            if (AreAllPuzzlesSolved(profile)) {
                profile.value74 = -1;
                // Marks the tutorial as shown although it was never triggered, so it will not be
                // offered to a player with no puzzles left.
                profile.shownTutorials.insert(kPuzzlesTutorial);
            } else if (!m_castleUpgradePanel->IsFirstCastleUpgradeBought()) {
                profile.value74 = 0;
                if (m_board) {
                    CParkBoardValueData tutorial(kPuzzlesTutorial);
                    m_board->SendEvent(ParkEvents::Trigger, &tutorial);
                }
            }
        }
        // Emptied only now, because the branch above still asks the panel whether the first part
        // was bought.
        m_castleUpgradePanel = {};
        // What the panel bought is kept at once.
        CProfileManager::Instance().SaveSettings();
    } else if (IsHeld(m_upgradePanel, closed)) {
        if (m_board) {
            // Closes the tutorial that OpenUpgradePanel may have started for this panel; it would
            // otherwise point at a window that is gone.
            CParkBoardValueData tutorial(kUpgradePanelTutorial);
            m_board->SendEvent(ParkEvents::CloseTutorial, &tutorial);
        }
        SendSimpleEvent(ParkEvents::PopupClosed);
        if (m_board) {
            m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
            // The name comes from the panel's control, so it is fetched while the panel is still
            // held. A panel without a control reports an empty name.
            const Core::THolder<CParkUpgradeObjectControl> control = m_upgradePanel->GetControl();
            CParkBoardValueData data(control ? control->GetUpgradeName() : std::string());
            m_board->SendEvent(ParkEvents::UpgradePanelClosed, &data);
        }
        m_upgradePanel = {};
        CProfileManager::Instance().SaveSettings();
    }
    if (IsHeld(m_afterOutroPopup, closed)) {
        m_afterOutroPopup = {};
        SendSimpleEvent(ParkEvents::PopupClosed);
        if (m_board)
            m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
    }
    if (IsHeld(m_arcadeZoneWindow, closed)) {
        const Core::THolder<CArcadeZoneWindow> window = m_arcadeZoneWindow.Cast<CArcadeZoneWindow>();
        // Closing the window without dropping a coin merely gives the map back. With a coin the
        // puzzles screen is queued, and the clean-up below still runs, so the block flag does not
        // outlive the window.
        if (window && window->IsCoinDropped()) {
            // The token is taken and held (flag 12); the selection keeps the park's music, which this
            // screen then leaves playing when it closes.
            m_keepMusic = true;
            CPuzzlesScreen::s_openedFromMainMenu = false;
            SetMenuMusicFlag(true);
            GetTransitionWorker().QueueTransitionToNew(
                GetSelfScreen(), Core::MakeFactory<CPuzzlesScreen>(), CFadeEffect::Create(), true);
        }
        m_arcadeZoneWindow = {};
        SendSimpleEvent(ParkEvents::PopupClosed);
        if (m_board)
            m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
    } else if (IsHeld(m_bonusScreen, closed)) {
        EndBonusScreen();
    }
    // The question has no field of its own and is recognised by its name, apart from the holder
    // checks above.
    if (closed && closed->GetName() == L"NotebookConfirm") {
        // A click on the question (yes) switches to netbook mode; any other way of closing it does not.
        const auto question = closed.Cast<Core::UI::CDialogScreen<Core::UI::DialogResult>>();
        const bool netbook = question && question->m_result == Core::UI::DialogResult::Yes;
        // The event goes out only on a change. From normal mode, Yes switches and sends it while
        // No sends nothing; from netbook mode, any answer but Yes switches back and sends it.
        if (netbook != m_netbook) {
            m_netbook = netbook;
            SendSimpleEvent(ParkEvents::NetbookModeChanged);
        }
    }
}

void CParkScreen::OnMenuButtonClick(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    // Leaving is allowed once. Reload tests the same flag, so whichever comes first wins and no
    // second screen is queued during the transition.
    if (m_leaving)
        return;
    m_leaving = true;
    if (sender)
        sender->SetEnabled(false);
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CMainMenuScreen>(), CFadeEffect::Create(), true);
}

void CParkScreen::OnDesignButtonClick(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    const Core::THolder<CToggleButton> design = sender.Cast<CToggleButton>();
    if (!design || !m_board)
        return;
    CParkBoardValueData data(design->IsToggled());
    m_board->SendEvent(ParkEvents::DesignMode, &data);
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    const Core::THolder<Anims::CFollowTheodoreBtn> follow = ui ? ui->GetFollowTheoBtn() : nullptr;
    // Turning design mode on also ends following, as the camera must not be pulled along while the
    // player designs. Turning it off leaves the follow button as it is.
    if (design->IsToggled() && follow && follow->IsToggled()) {
        follow->SetToggled(false);
        // An empty object in the Follow event means that nothing is followed any more.
        CParkBoardValueData stop(Core::THolder<CParkObject> {});
        m_board->SendEvent(ParkEvents::Follow, &stop);
    }
}

void CParkScreen::OnTrophyButtonClick(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_bonusScreen || !m_board)
        return;
    // The map darkens and its interface and input stop until the bonus screen closes (event 47 then,
    // in OnChildScreenClosed).
    HideInterface();
    SendSimpleEvent(ParkEvents::PanelOpens);
    m_board->AddBlockFlag(ParkEvents::BlockMapInput);
    const Core::THolder<CBonusScreen> bonus = CBonusScreen::Show(GetSelfScreen());
    if (!bonus) {
        // Undoes the darkening, the block flag and the announcement made above, exactly as a
        // normal closing would.
        EndBonusScreen();
        return;
    }
    m_bonusScreen = bonus;
    // Above the interface and its tutorial pointer; set before the pages are built, which place the
    // screen's own tutorial overlay above it.
    const Core::THolder<Anims::CParkScreenUI> ui = GetParkScreenUI();
    // With the interface at depth 200 the bonus screen gets 10200.
    bonus->SetDepth((ui ? ui->GetDepth() : 0) + 10000);
    bonus->OpenOnBonusGoals();
    // Does not go through OpenPopup because it wants an alpha transition, so the close handler is
    // attached here by hand.
    bonus->GetClosedEvent().Add(ControlCall::Create(this, &CParkScreen::OnChildScreenClosed));
    GetTransitionWorker().QueueTransition(GetSelfScreen(), bonus, CAlphaEffect::Create(false, true), false, false);
}

// The counterpart of OnTrophyButtonClick, used both when the bonus screen closes and when it could
// not be created. It must therefore cope with an m_bonusScreen that was never set.
void CParkScreen::EndBonusScreen()
{
    SendSimpleEvent(ParkEvents::PopupClosed);
    if (m_board)
        m_board->RemoveBlockFlag(ParkEvents::BlockMapInput);
    m_bonusScreen = {};
    ShowInterface();
}

// Replaces this screen with a newly built park, so that the set-up runs again from the start. It
// does nothing if the screen is already being left.
void CParkScreen::Reload()
{
    if (m_leaving)
        return;
    m_leaving = true;
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CParkScreen>(), CFadeEffect::Create(), true);
}
