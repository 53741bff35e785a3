/*
 * Runs one hidden-object scene from building its views and board to leaving for another screen.
 * CreateViewsAndBoard has to come first, because LoadScene and StartLevel do nothing without a
 * board; after that, Update passes time and mouse moves to the board and the mouse handlers pass
 * it clicks. The board reports a win or a loss through its state event, and a win is closed only
 * when CheckLevelEnd finds the board's actions finished. From there a normal scene is paid and
 * left for the park, while a seek-and-sprint scene goes on to its next stage, result or loss. The
 * flag m_leaving is shared by the ways out so that only one transition is queued.
 */
#include "ispy/screens/GameScreen.h"

#include "anims/hidden_object/HoHintButton.h"
#include "anims/hidden_object/HoMenuLongButton.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/story/QuestList.h"
#include "anims/park/MoneyCounterPanel.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/WinAnim.h"
#include "app/Application.h"
#include "app/GameDatabase.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/debug/CheatScreen.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/StatisticsCells.h"
#include "core3/Animator.h"
#include "core3/BitmapFont.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/GameProgress.h"
#include "ispy/board/BoardActions.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/board/LevelProgresStrategy.h"
#include "ispy/board/LevelStatisticStrategy.h"
#include "ispy/screens/SeekScreens.h"
#include "ispy/strategies/QuestsStrategy.h"
#include "ispy/strategies/SceneAnimationsStrategy.h"
#include "ispy/strategies/TrophyStrategy.h"
#include "ispy/board/PlacementGroupStrategy.h"
#include "ispy/strategies/ClutterStrategy.h"
#include "ispy/strategies/CoinsStrategy.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/GemsStrategy.h"
#include "ispy/strategies/RainbowFishStrategy.h"
#include "ispy/strategies/ShopperCardsStrategy.h"
#include "ispy/strategies/BoardHelpStrategy.h"
#include "ispy/strategies/BonusGoalsPanelStrategy.h"
#include "ispy/strategies/DoNothingHintStrategy.h"
#include "ispy/strategies/HintStrategy.h"
#include "ispy/strategies/InteractiveItemStrategy.h"
#include "ispy/strategies/KudosStrategy.h"
#include "ispy/strategies/StrategyHelpers.h"
#include "screens/CounterToolTips.h"
#include "screens/IngameMenuScreen.h"
#include "screens/MainMenuHandOver.h"
#include "screens/MoneyCounter.h"
#include "screens/ParkHandOver.h"
#include "screens/SceneLoadingScreen.h"
#include "story/quests/QuestsData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <list>

namespace ISpy {

namespace {

    constexpr float kDesignWidth = 1680.0f;
    constexpr float kDesignHeight = 1050.0f;
    // The scene lies below the screen's other children and the interface view far above them,
    // leaving the depths between for what belongs to the scene.
    constexpr int kSceneViewDepth = -10;
    constexpr int kInterfaceViewDepth = 3000;
    // The seek-and-sprint clock: on the lower middle of the bonus goal strip along the top edge (the
    // interface panel's "BonusGoalZizPanel" at depth 4000, its title and reward at 4010, the title a line
    // at the strip's upper half), drawn over the strip and under the Fader.
    constexpr int kSprintTimerDepth = 4100;
    // Measured from the screen's centre, where OnAttached puts the origin: 525 - 458 leaves the
    // clock 67 units below the top edge.
    constexpr float kSprintTimerY = -458.0f;
    constexpr float kSprintTimerWidth = 420.0f;
    const sf::Color kSprintTimerColour(253, 187, 29, 255);
    constexpr float kLevelStartDelay = 0.2f;
    constexpr float kEndDelay = 3.0f;
    constexpr float kFastSprintEndDelay = 0.25f;
    constexpr float kFaderOpacity = 0.5f;
    constexpr float kFaderFadeTime = 0.5f;
    // Added to this screen's own depth, so the in-game menu stays above everything the screen
    // draws.
    constexpr int kMenuDepthAbove = 20000;
    constexpr float kRubberTime = 0.2f;
    constexpr float kMusicFade = 2.0f;
    // Used both as the time the music takes to sink and as the delay of the win sound, so the
    // sound starts when the music is low.
    constexpr float kWinDuckTime = 0.35f;
    constexpr float kWinDuckVolume = 5.0f;
    constexpr float kWinRestoreDelay = 3.0f;
    constexpr float kWinRestoreTime = 1.0f;
    constexpr float kFastWinAnimDuration = 0.9f;
    constexpr short kSceneWonFlag = 0;
    constexpr int kUpgradeList = 1;
    constexpr int16_t kUnlockedUpgrade = -3;
    constexpr int kQuestAvailable = 1;
    constexpr int kQuestActive = 2;

    using ScreenCall = Core::CMethodDelegate0<CGameScreen, void>;
    using ButtonCall = Core::CMethodDelegate3<CGameScreen, void, Core::THolder<Core::UI::CControlBase>,
        const Core::Vector2&, sf::Mouse::Button>;
    using ClosedCall = Core::CMethodDelegate1<Core::UI::CScreenBase, void, Core::THolder<Core::UI::CControlBase>>;
    using StateCall = Core::CMethodDelegate1<CGameScreen, void, int>;
    using PauseCall = Core::CMethodDelegate1<CGameScreen, void, CISpyBoard*>;

    // Asks the manager on each call instead of keeping a reference, so the code follows a change
    // of the current profile.
    PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    std::string Utf8(const std::wstring& text)
    {
        // Text that cannot be converted gives an empty string, which the callers treat as no name:
        // LoadScene then uses an empty scene and OnClosed unloads no images.
        try {
            return Core::WideToUtf8(text);
        } catch (const std::exception&) {
            return std::string();
        }
    }

    // The won-scene counters of the profile.
    int32_t& ParkScreenCounter() { return Profile().value74; }
    int32_t& MapScrollCounter() { return Profile().value76; }
    int32_t& QuestPanelCounter() { return Profile().value73; }

    // Counts a visit of the scene in its location record (keyed by the scene's name). The board shows the
    // first visit as the scene was drawn and mirrors later ones by the scene's mirror chance.
    void CountSceneVisit(const std::wstring& scene)
    {
        if (scene.empty())
            return;
        // The lookup creates the record on the first visit.
        PuzzleLevelState& location = Profile().puzzleLevelStates[scene];
        location.levelKey = scene;
        // A negative count is lifted to 0 first, so the first visit always gives 1. At the largest
        // value the count stays put instead of overflowing.
        if (location.value3 < 0)
            location.value3 = 0;
        if (location.value3 < std::numeric_limits<int32_t>::max())
            ++location.value3;
    }

    bool HasQuestInState(int state)
    {
        for (const QuestEntry& quest : Profile().questEntries)
            if (quest.state == state)
                return true;
        return false;
    }

    // The record of the seek-and-sprint level in progress; null when none.
    SprintRound* LevelInProgress()
    {
        SprintRounds& sprint = Profile().sprintRounds;
        // The sign is tested first, because a negative index cast to size_t would become a huge
        // number.
        if (sprint.activeRound < 0 || static_cast<std::size_t>(sprint.activeRound) >= sprint.rounds.size())
            return nullptr;
        // Points into the profile's list, so it must not be kept across a change of that list.
        return &sprint.rounds[static_cast<std::size_t>(sprint.activeRound)];
    }

    // Wraps a method without parameters as an action, so it can follow a wait or be queued like
    // other actions.
    Core::THolder<Core::CActionBase> Call(CGameScreen* screen, void (CGameScreen::*method)())
    {
        return Core::Execute(ScreenCall::Create(screen, method));
    }

} // namespace

// The requested name is copied here because OnLevelStarted clears the request later. The netbook
// mode is remembered so that a change made in a dialog can be noticed.
CGameScreen::CGameScreen()
    : m_netbookModeSeen(Profile().netbookMode)
    , m_sceneName(GetRequestedScene())
{
}

CGameScreen::~CGameScreen()
{
    if (m_board)
        m_board->ShutdownStrategies();
}

Core::THolder<CIngameMenuScreen> CGameScreen::GetIngameMenu() const { return m_ingameMenu; }

void CGameScreen::CreateViewsAndBoard()
{
    // The camera over the scene, which is shown 1:1 and unclamped around the design area's centre, and
    // a second view left in its default mode: everything drawn above it (the interface) is seen through
    // the device's own view again.
    m_sceneView = CContentView::Create();
    m_sceneView->SetContentSize(Core::Vector2(kDesignWidth, kDesignHeight));
    m_sceneView->SetZoom(1.0f);
    // The centre is (840, 525), half of the 1680 x 1050 design area.
    m_sceneView->SetCenter(Core::Vector2(kDesignWidth * 0.5f, kDesignHeight * 0.5f));
    m_sceneView->SetClamp(false);
    m_sceneView->UpdateView();
    m_sceneView->SetDepth(kSceneViewDepth);
    m_interfaceView = CContentView::Create();
    m_interfaceView->SetDepth(kInterfaceViewDepth);
    AddChild(m_sceneView);
    AddChild(m_interfaceView);

    if (m_sceneName == L"MagicShow")
        Profile().numberSet.insert(13);
    else if (m_sceneName == L"PirateShipRide" || m_sceneName == L"ThemeParkMap")
        Profile().numberSet.insert(19);
    else if (m_sceneName == L"CraneVending")
        Profile().numberSet.insert(17);

    // Counted before the board is created, so the board already finds this visit in the record: 1
    // on the first visit.
    CountSceneVisit(m_sceneName);
    m_board = Core::THolder<CISpyBoard>(new CISpyBoard(m_sceneName));
}

void CGameScreen::LoadScene()
{
    if (!m_board)
        return;
    const std::string name = Utf8(m_sceneName);
    Core::Log("Ispy start:\t'" + name + "'");
    // True for names that begin with "Clutter"; the word further inside a name does not count.
    const bool clutter = m_sceneName.rfind(L"Clutter", 0) == 0;
    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();
    // A name that is not valid UTF-8, or that could lead outside the data folder, is refused by the
    // cache; the scene then plays without objects.
    if (!name.empty())
        cache.LoadSceneByName(name);
    // The board receives a scene object in either case, so the code below needs no null check for
    // a scene without a name.
    const Core::THolder<CISpyScene> scene = name.empty()
        ? Core::THolder<CISpyScene>(new CISpyScene())
        : CISpyScene::Create(cache.FindScene(name), 1);
    if (scene->GetObjects().empty())
        Core::Log("Ispy:\t scene '" + name + "' has no objects");
    // The clutter mark and the strategies are in place before the scene is set, so that both are
    // there when the board takes the scene over.
    m_board->SetClutterScene(clutter);
    AddStrategies(clutter);
    m_board->SetScene(scene);
}

// The flag is not used here; the board has already been told about a clutter scene. The interface
// panel must exist by now, because its parts are read without a check.
void CGameScreen::AddStrategies(bool)
{
    const Core::THolder<Anims::CISpyScreenUI> ui = GetUI();
    // Each new strategy goes straight into a holder, which the board takes over.
    const auto add = [this](CBoardStrategyBase* strategy) { m_board->AddStrategy(Core::THolder<CBoardStrategyBase>(strategy)); };
    // The strategies in their fixed order, one line each (the order is also that of their set-up and of
    // the delivery of one event id). Strategies that do not apply to the scene decline in their Init.
    //  1 quests (the panel's QuestList)
    add(new CQuestsStrategy(ui->GetQuestList()));
    //  2 clutter (the panel)
    add(new CClutterStrategy(ui));
    //  3 level progress
    add(new CLevelProgresStrategy());
    //  4 placement group
    add(new CPlacementGroupStrategy());
    //  5 idle hint
    add(new CDoNothingHintStrategy());
    //  6 hint (the panel)
    add(new CHintStrategy(ui));
    //  7 gems (the panel)
    add(new CGemsStrategy(ui));
    //  8 shopper cards (the panel)
    add(new CShopperCardsStrategy(ui));
    //  9 collect item
    add(new CCollectItemStrategy());
    // 10 rainbow fish (the scene name, the panel)
    add(new CRainbowFishStrategy(m_sceneName, ui));
    // 11 coins (the panel)
    add(new CCoinsStrategy(ui));
    // 12 interactive item (the panel)
    add(new CInteractiveItemStrategy(ui));
    // 13 board help (this screen, twice)
    add(new CBoardHelpStrategy(Core::THolder<CGameScreen>(this), Core::THolder<Core::UI::CScreenBase>(this)));
    // 14 level statistic (the panel)
    add(new CLevelStatisticStrategy(ui));
    // 15 scene animations (the scene name as UTF-8)
    add(new CSceneAnimationsStrategy(Utf8(m_sceneName)));
    // 16 trophy
    add(new CTrophyStrategy());
    // 17 kudos (the panel)
    add(new CKudosStrategy(ui));
    // 18 bonus goals panel (the panel's BonusGoalZizPanel, the position of its GoldTipPlace)
    add(new CBonusGoalsPanelStrategy(ui->GetBonusGoalZizPanel(), ui->GetGoldTipPlace()->GetPosition()));
    static_cast<void>(ui);
}

void CGameScreen::ShowSprintTimer()
{
    // Does nothing outside seek-and-sprint mode, and a second call keeps the existing clock.
    if (!CProfileManager::Instance().IsSeekAndSprintMode() || m_sprintTimer)
        return;
    m_sprintTimer = Core::CLabel::Create(Core::GetFont("Fonts/Tahoma_25.bin"), L"", 0, kSprintTimerColour,
        Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, kSprintTimerWidth, false, false);
    m_sprintTimer->SetName(L"SprintTimer");
    m_sprintTimer->SetPosition(0.0f, kSprintTimerY);
    m_sprintTimer->SetDepth(kSprintTimerDepth);
    AddChild(m_sprintTimer);
    // The label was created with empty text, so it is filled at once and not only in the next
    // update.
    UpdateSprintTimer();
}

Core::THolder<Core::CLabel> CGameScreen::GetSprintTimer() const { return m_sprintTimer; }

void CGameScreen::UpdateSprintTimer()
{
    if (!m_sprintTimer || !m_board)
        return;
    // Whole seconds, rounded up: the clock reads 0 only once the time has run out.
    const float left = std::clamp(m_board->GetSprintTimeLeft(), 0.0f, 1.0e8f);
    // 59.2 seconds left are shown as 60. An infinite value was clamped to 1.0e8, which fits an
    // int, and a not-a-number value passes the clamp and becomes 0 here.
    const int seconds = std::isfinite(left) ? static_cast<int>(std::ceil(left)) : 0;
    // This runs in every update, but the text is rebuilt only when the whole second changes.
    if (seconds == m_sprintTimerSeconds)
        return;
    m_sprintTimerSeconds = seconds;
    const std::wstring time = FormatHoursMinutesSeconds(static_cast<float>(seconds));
    const std::wstring text = Core::GetTextByKey(L"SprintTimer", L"UI");
    // A translation with {0} decides where the time stands; one without it gets the time appended
    // after a space.
    m_sprintTimer->SetText(text.find(L"{0}") != std::wstring::npos ? Core::Format(text, time) : text + L" " + time);
}

void CGameScreen::StartLevel()
{
    if (!m_board)
        return;
    // The root joins both the child list and the control list of the screen.
    if (const Core::THolder<Core::UI::CControlBase> root = m_board->GetRootControl()) {
        AddChild(root);
        AddChildControl(root);
    }
    // The state handler is attached further down, so this first change does not reach
    // OnBoardStateChanged.
    m_board->SetBoardState(BS_Play);
    ++Profile().statistics.values[StatCell::ScenesStarted]; // a scene played, on the bonus statistics page
    m_board->GetPauseChangedEvent().Add(PauseCall::Create(this, &CGameScreen::OnBoardPauseChanged));
    m_board->GetStateChangedEvent().Add(StateCall::Create(this, &CGameScreen::OnBoardStateChanged));
    m_board->SetHudFilter(GetUI());
    m_board->SetGameField(m_sceneView);
    // The level start is announced 0.2 seconds later through OnLevelStarted, not within this call.
    const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kLevelStartDelay);
    wait->Then(Call(this, &CGameScreen::OnLevelStarted));
    AddAction(wait);
}

void CGameScreen::OnLevelStarted()
{
    if (m_board)
        QueueAction(CActionOnBoardValue::Create(m_board.Get(), BE_LevelStarted, CBoardValueData()));
    ShowDebugButtons();
    // The request has served its purpose, since m_sceneName holds the name. RestartScene has to
    // set it again.
    SetRequestedScene(std::wstring());
    if (const Core::THolder<Anims::CISpyScreenUI> ui = GetUI())
        SetCounterToolTips(ui->GetPuzzleTipPlace(), ui->GetGoldTipPlace());
}

void CGameScreen::OnAttached()
{
    CISpyScreen::OnAttached();
    // The base class is told of every attachment, but the set-up below runs once; otherwise the
    // buttons would call their handlers twice.
    if (m_attached)
        return;
    m_attached = true;
    // WinLevel pays and counts only while this flag is off, so it is cleared for each new visit.
    CProfileManager::Instance().SetProfileFlag(kSceneWonFlag, false);
    // With the origin at (840, 525), children placed at x = 0 are centred. The hit area below
    // reaches one full design size from there in each direction, which covers the screen with half
    // a screen to spare on every side.
    SetPosition(kDesignWidth * 0.5f, kDesignHeight * 0.5f);
    // A hit area over the whole screen: every press on the scene reaches the board.
    SetHitRect(-kDesignWidth, kDesignWidth, -kDesignHeight, kDesignHeight);
    const Core::THolder<Anims::CISpyScreenUI> ui = GetUI();
    if (ui) {
        if (const auto menu = ui->GetMenuButton())
            menu->GetClickEvent().Add(ButtonCall::Create(this, &CGameScreen::OnMenuButtonClick));
        if (const auto hint = ui->GetHintButton())
            hint->GetClickEvent().Add(ButtonCall::Create(this, &CGameScreen::OnHintButtonClick));
    }
    // The menu music fades out over two seconds while the scene's own music starts.
    Core::StopMusic(g_menuMusic, kMusicFade);
    m_musicPlayer.Start(false);
}

void CGameScreen::Update(const float& dt)
{
    // Keeps the screen alive until this method returns, even if something run by the update lets
    // go of it.
    const Core::THolder<Core::UI::CControlBase> self(this);
    CISpyScreen::Update(dt);
    if (m_board && !m_levelEnded) {
        m_currentMouse = m_board->GetMousePosition();
        // The board hears of the mouse only when its position differs from the one seen last.
        if (m_currentMouse.x != m_lastMouse.x || m_currentMouse.y != m_lastMouse.y) {
            m_lastMouse = m_currentMouse;
            m_board->OnMouseMove(m_currentMouse);
        }
        // Asked in each update until the level end has been handled; after that m_levelEnded skips
        // the whole block.
        CheckLevelEnd();
    }
    // The board keeps running after the level end, so its effects go on during the closing delay.
    if (m_board)
        m_board->Update(dt);
    UpdateSprintTimer();
    m_musicPlayer.Update(dt);
}

void CGameScreen::OnUpdate(const float& dt)
{
    CISpyScreen::OnUpdate(dt);
    if (const Core::THolder<Anims::CISpyScreenUI> ui = GetUI())
        if (const auto counter = ui->GetMoneyCounter())
            counter->Update(dt);
}

void CGameScreen::OnMouseDown(const Core::Vector2&, sf::Mouse::Button button)
{
    if (!m_board) {
        CISpyScreen::OnMouseDown(Core::Vector2(), button);
        return;
    }
    // The position passed in is ignored in favour of the board's own mouse position, which the
    // base class also receives at the end.
    const Core::Vector2 position = m_board->GetMousePosition();
    // While input is paused a press does not act on the board. It is sent as a help click together
    // with the current help step.
    if (m_board->IsPaused(BP_Input)) {
        CBoardValueData data(position);
        data.value = m_board->GetHelpStep();
        // Tokens and gold are copied before the event, so that the comparison afterwards shows
        // whether this click earned something.
        const int32_t tokens = Profile().puzzleTokens;
        const int32_t gold = m_board->GetSceneProgress().GoldOfScene();
        m_board->SendEvent(BE_HelpClick, data);
        // The scene saved the player before it began to leave; a token or a coin taken while it fades out
        // is counted at once, and saved with it.
        if (m_leaving && (Profile().puzzleTokens != tokens || m_board->GetSceneProgress().GoldOfScene() != gold))
            CProfileManager::Instance().SaveSettings();
    } else {
        m_board->OnMouseDown(position);
    }
    CISpyScreen::OnMouseDown(position, button);
}

void CGameScreen::OnMouseUp(const Core::Vector2&, sf::Mouse::Button button)
{
    if (!m_board) {
        CISpyScreen::OnMouseUp(Core::Vector2(), button);
        return;
    }
    const Core::Vector2 position = m_board->GetMousePosition();
    // Releases are withheld while input is paused; unlike presses, they have no help event in
    // their place.
    if (!m_board->IsPaused(BP_Input))
        m_board->OnMouseUp(position);
    CISpyScreen::OnMouseUp(position, button);
}

// The argument is ignored: the screen is enabled exactly while no in-game menu is held. Callers
// must therefore set or clear m_ingameMenu before they call this.
void CGameScreen::SetEnabled(bool) { CISpyScreen::SetEnabled(!m_ingameMenu); }

void CGameScreen::OnHintButtonClick(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (!m_board)
        return;
    // The hint pause blocks the button, except at help step 5, where the press is let through.
    if (!m_board->IsPaused(BP_Hint) || m_board->GetHelpStep() == 5.0f)
        m_board->SendEvent(BE_HintPressed);
}

void CGameScreen::OnBoardPauseChanged(CISpyBoard* board)
{
    if (!board)
        return;
    if (const Core::THolder<Anims::CISpyScreenUI> ui = GetUI())
        if (const auto menu = ui->GetMenuButton())
            menu->SetEnabled(!board->IsPaused(BP_Hint));
}

void CGameScreen::DarkenScene()
{
    if (const Core::THolder<Core::CSprite> fader = GetFader())
        fader->SetOpacity(kFaderOpacity);
}

void CGameScreen::ClearFader()
{
    const Core::THolder<Core::CSprite> fader = GetFader();
    if (!fader)
        return;
    // Starts from the fader's present opacity, so a scene that was not darkened shows no flash.
    AddAction(Core::CFlyAction::CreateFade(fader, kFaderFadeTime,
        Core::DoLineStrategy<float>::Create(fader->GetGlobalOpacity(), 0.0f), false));
}

void CGameScreen::OnClosed()
{
    if (m_board) {
        // The board is shut down and its events are cleared, so it does not call back into a
        // closed screen.
        m_board->Shutdown();
        m_board->GetPauseChangedEvent().Clear();
        m_board->GetStateChangedEvent().Clear();
    }
    std::list<std::string> images;
    // The images are looked up by the same converted name that LoadScene used; without a name
    // there is nothing to unload.
    const std::string name = Utf8(m_sceneName);
    if (!name.empty())
        Core::Xml::CSceneCache::Instance().CollectSceneImages(name, images);
    if (!images.empty())
        Core::CDevice::Instance().UnloadSheets(images, true);
    // Only views without a parent are removed here; one that has a parent is left to it.
    for (const Core::THolder<CContentView>& view : { m_sceneView, m_interfaceView })
        if (view && !view->GetParent())
            view->Remove(false);
    CISpyScreen::OnClosed();
}

// --- the end of a scene ---

void CGameScreen::OnBoardStateChanged(int state)
{
    if (!m_board)
        return;
    if (state == BS_Win) {
        Core::Log("Ispy:\t BS_Win");
        // The strategies hear of the finished level before the level-end pause is set. The screen
        // is not left here: CheckLevelEnd waits until the board's actions have run out.
        m_board->SendEvent(BE_LevelFinished);
        m_board->SetPause(BP_LevelEnd);
        PlayWinEffects();
        OnSceneCompleted(m_sceneName);
    } else if (state == BS_Lost) {
        // A loss goes straight to the lost screen. CheckLevelEnd reacts only to BS_Win and so does
        // not interfere.
        Core::Log("Ispy:\t BS_Lost");
        m_board->SendEvent(BE_LevelFinished);
        m_board->SetPause(BP_LevelEnd);
        ShowSprintLost();
    }
}

void CGameScreen::PlayWinEffects()
{
    const Core::THolder<Anims::CWinAnim> win = Anims::CWinAnim::New();
    // Only seek-and-sprint with the fast mode on shortens the win animation, to 0.9 seconds.
    if (CProfileManager::Instance().IsSeekAndSprintMode() && CCheatClass::Instance().FastModeFlag())
        if (const Core::THolder<Core::CAnimator> animator = win->GetAnimator())
            animator->SetDuration(kFastWinAnimDuration);
    AddChild(win);
    // The music sinks within 0.35 seconds, stays low until three seconds have passed and then
    // takes one second to return.
    CProfileManager::Instance().DuckMusic(true, kWinDuckTime, kWinDuckVolume);
    Core::PlaySoundDelayed(kWinDuckTime, "items found", false, 0.0f);
    const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kWinRestoreDelay);
    wait->Then(Call(this, &CGameScreen::RestoreMusicVolume));
    AddAction(wait);
}

void CGameScreen::RestoreMusicVolume() { CProfileManager::Instance().DuckMusic(false, kWinRestoreTime, 0.0f); }

void CGameScreen::CheckLevelEnd()
{
    // A win is acted on only when no board action is left, so effects still under way can finish
    // first.
    if (!m_board || !m_board->GetActions().empty() || m_board->GetBoardState() != BS_Win)
        return;
    // Stops Update from calling this again, which would schedule the ending a second time.
    m_levelEnded = true;
    m_board->SetPause(BP_Input);
    // Seek-and-sprint takes its own way out and touches neither the quest reminder nor the
    // tutorial.
    if (CProfileManager::Instance().IsSeekAndSprintMode()) {
        const float delay = CCheatClass::Instance().FastModeFlag() ? kFastSprintEndDelay : kEndDelay;
        const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(delay);
        wait->Then(Call(this, &CGameScreen::EndSprintRound));
        AddAction(wait);
        return;
    }
    // A reference into the profile. It counts won scenes in a row with an active quest: 2 becomes
    // 3 while one is active and 0 when there is none.
    int& reminder = QuestReminderCounter(Profile());
    reminder = HasQuestInState(kQuestActive) ? reminder + 1 : 0;
    CBoardValueData closeAll(std::string("CloseAll"));
    m_board->SendEvent(BE_Tutorial, closeAll);
    const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kEndDelay);
    wait->Then(Call(this, &CGameScreen::WinLevel));
    AddAction(wait);
}

namespace {
    // Pays the gold the scene's visits have collected and not yet paid: the record keeps it until a won
    // visit pays it, and a paid amount is not paid again. The scene's counter has shown this visit's
    // gold as it was found; it now shows the balance, without counting the payment a second time.
    void PaySceneGold(CISpyBoard& board, const Core::THolder<Anims::CISpyScreenUI>& ui)
    {
        int32_t& gold = board.GetSceneProgress().GoldOfScene();
        AddCoinsToProfile(static_cast<float>(gold), false);
        gold = 0;
        if (ui)
            if (const Core::THolder<Anims::CMoneyCounterPanel> counter = ui->GetMoneyCounter())
                counter->ShowBalance();
    }
} // namespace

void CGameScreen::WinLevel()
{
    Core::Log("Ispy:\t\t WinLevel()");
    CProfileManager& profiles = CProfileManager::Instance();
    // Payment and counters run once per visit. A repeated call finds the flag set and only saves
    // and leaves.
    if (!profiles.HasProfileFlag(kSceneWonFlag)) {
        Core::Log("Ispy:\t\t WinLevel()");
        profiles.SetProfileFlag(kSceneWonFlag, true);
        if (m_board)
            PaySceneGold(*m_board, GetUI());
        // A counter below zero is left alone, here and in the two checks that follow.
        if (ParkScreenCounter() >= 0)
            ++ParkScreenCounter();
        if (MapScrollCounter() >= 0)
            ++MapScrollCounter();
        // Counts wins while a quest is available and starts again at 0 when none is.
        if (QuestPanelCounter() >= 0)
            QuestPanelCounter() = HasQuestInState(kQuestAvailable) ? QuestPanelCounter() + 1 : 0;
    }
    // Saved after the payment, so the gold and the emptied scene record are stored together.
    profiles.SaveSettings();
    GoToPark();
}

void CGameScreen::LeaveTo(Core::THolder<Core::IContainerR> factory)
{
    // The first caller wins: once a transition is queued, later requests to leave are dropped.
    if (m_leaving)
        return;
    m_leaving = true;
    GetTransitionWorker().QueueTransitionToNew(GetSelfScreen(), std::move(factory), CFadeEffect::Create(), true);
}

void CGameScreen::GoToPark()
{
    if (m_leaving)
        return;
    Core::Log("To parkScreen from ISPY");
    // The leading colons below call the free function of the same name; without them the name
    // would refer to this method.
    m_leaving = true;
    ::GoToPark(GetSelfScreen());
}

void CGameScreen::GoToMainMenu()
{
    if (m_leaving)
        return;
    m_musicPlayer.StopCurrent(kMusicFade);
    // The strategies stop before the transition starts, so they do not work on while the scene
    // fades out.
    if (m_board)
        m_board->ShutdownStrategies();
    m_leaving = true;
    ::GoToMainMenu(GetSelfScreen());
}

void CGameScreen::EndSprintRound()
{
    // The gold is paid only when the running program is the game itself.
    if (Application::Instance().GetProgram() == Application::Program::Game && m_board)
        PaySceneGold(*m_board, GetUI());
    m_musicPlayer.StopCurrent(kMusicFade);
    CProfileManager::Instance().SaveSettings();
    SprintRounds& sprint = Profile().sprintRounds;
    // The smallest positive time of all rounds, or 0 when none was completed: 0, 95 and 80 give
    // 80. It is taken before this round's time is stored, so the result screen gets the earlier
    // best.
    int best = 0;
    for (const SprintRound& round : sprint.rounds)
        if (round.storedTime > 0 && (best == 0 || round.storedTime < best))
            best = round.storedTime;
    SprintRound* level = LevelInProgress();
    const float timeLeft = m_board ? m_board->GetSprintTimeLeft() : 0.0f;
    // Without a round in progress there is nothing to record, and the player goes back to the main
    // menu.
    if (!level) {
        GoToMainMenu();
        return;
    }
    // Kept in whole seconds with the fraction dropped: 42.7 becomes 42.
    level->value3 = static_cast<int32_t>(timeLeft);
    if (m_board)
        sprint.value3 += m_board->GetSceneProgress().CardsCompletedThisVisit();
    // The scenes of a round are used up from the back of the list, and this one is now done.
    if (!level->scenes.empty())
        level->scenes.pop_back();
    // Written as a negation so that zero, negative and not-a-number values all count as time run
    // out.
    if (!(timeLeft > 0.0f)) {
        ShowSprintLost();
        return;
    }
    // The round is finished only when its last scene is done; until then the progress screen comes
    // next.
    if (!level->scenes.empty()) {
        ShowSprintProgress();
        return;
    }
    const std::size_t index = static_cast<std::size_t>(sprint.activeRound);
    // The index is not negative, since a level was found above. A round without an entry in the
    // table gets a limit of 0.
    const int limit = index < g_gameDatabase.sprintTimeLimits.size() ? g_gameDatabase.sprintTimeLimits[index] : 0;
    // The record keeps the level's best time (0: never completed); a slower round leaves it as it is.
    const int32_t used = limit - static_cast<int32_t>(timeLeft);
    // With a limit of 300 and 42.7 seconds left, 258 were used. That replaces a stored 270 or an
    // empty 0, but not a stored 240.
    if (level->storedTime <= 0 || used < level->storedTime)
        level->storedTime = used;
    ++Profile().statistics.values[StatCell::SprintRoundsWon];
    const Core::THolder<CSeekStatisticScreen> result = CSeekStatisticScreen::Create(GetSelfScreen());
    result->SetResult(used, best, sprint.activeRound);
    result->GetClosedEvent().Add(ClosedCall::Create(this, &Core::UI::CScreenBase::OnChildScreenClosed));
    GetTransitionWorker().QueueTransition(GetSelfScreen(), result, CRubberEffect::Create(false, true, 0.2f, true), false, false);
    SetEnabled(true);
    // Keeps the menu button off behind the result screen.
    if (m_board)
        m_board->SetPause(BP_Hint);
}

void CGameScreen::ShowSprintProgress()
{
    LeaveTo(Core::MakeFactory<CSeekProgressScreen>());
}

void CGameScreen::ShowSprintLost()
{
    // Has to come before the step back below, because the level is found through activeRound.
    if (SprintRound* level = LevelInProgress())
        level->value3 = 0;
    SprintRounds& sprint = Profile().sprintRounds;
    // Steps back one round. From 0 this gives -1, which means no round in progress, and it never
    // goes lower.
    if (sprint.activeRound >= 0)
        --sprint.activeRound;
    const Core::THolder<CSeekLostScreen> lost = CSeekLostScreen::Create(GetSelfScreen());
    lost->GetClosedEvent().Add(ClosedCall::Create(this, &Core::UI::CScreenBase::OnChildScreenClosed));
    GetTransitionWorker().QueueTransition(GetSelfScreen(), lost, CRubberEffect::Create(false, true, 0.2f, true), false, false);
}

void CGameScreen::RestartScene()
{
    if (m_leaving)
        return;
    m_musicPlayer.StopCurrent(kMusicFade);
    if (m_board) {
        // Sent while the strategies still run, so they can react to the end before they are shut
        // down.
        m_board->SendEvent(BE_LevelFinished);
        m_board->ShutdownStrategies();
    }
    // The new game screen takes its scene from the request, which was cleared when this level
    // started.
    SetRequestedScene(m_sceneName);
    LeaveTo(Core::MakeFactory<CSceneLoadingScreen>());
}

// --- menu and dialogs ---

void CGameScreen::OnMenuButtonClick(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // A click is ignored during the hint pause, while a menu is already held and once the screen
    // is leaving.
    if (!m_board || m_board->IsPaused(BP_Hint) || m_ingameMenu || m_leaving)
        return;
    DarkenScene();
    m_board->SendEvent(BE_MenuOpened);
    // The scene darkens at once, but the menu opens through a queued action. OpenIngameMenu
    // therefore checks again whether a menu exists or the screen is leaving.
    QueueAction(Call(this, &CGameScreen::OpenIngameMenu));
}

void CGameScreen::OpenIngameMenu()
{
    if (m_ingameMenu || m_leaving)
        return;
    if (m_board)
        m_board->SetPause(BP_Input);
    const Core::THolder<CIngameMenuScreen> menu
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CIngameMenuScreen>(), GetSelfScreen())
              .Cast<CIngameMenuScreen>();
    if (!menu)
        return;
    // Stored before SetEnabled is called, because SetEnabled looks at this member and not at its
    // argument.
    m_ingameMenu = menu;
    menu->SetDepth(GetDepth() + kMenuDepthAbove);
    menu->GetClosedEvent().Add(ClosedCall::Create(this, &Core::UI::CScreenBase::OnChildScreenClosed));
    SetEnabled(false);
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), menu, CRubberEffect::Create(false, true, kRubberTime, true), false, false);
}

void CGameScreen::OnChildScreenClosed(Core::THolder<Core::UI::CControlBase> closedScreen)
{
    CISpyScreen::OnChildScreenClosed(closedScreen);
    if (!closedScreen)
        return;
    // Done for whichever child has closed, so the individual cases below need not care about the
    // darkening.
    ClearFader();
    const std::wstring& name = closedScreen->GetName();
    const auto sendIfBoard = [this](int id) {
        if (m_board)
            m_board->SendEvent(id);
    };
    if (name == L"ConfirmExitLevelScreen") {
        sendIfBoard(BE_MenuClosed);
        // A screen that is not such a dialog, or any answer other than Yes, counts as No.
        const auto confirm = closedScreen.Cast<Core::UI::CDialogScreen<Core::UI::DialogResult>>();
        const bool yes = confirm && confirm->m_result == Core::UI::DialogResult::Yes;
        // The menu is still held when it handed over to this dialog. Only then was input paused by
        // opening it, so only then is the pause lifted after a No.
        const bool leaving = m_ingameMenu.IsValid();
        m_ingameMenu = Core::THolder<CIngameMenuScreen>();
        // After a Yes the board stays paused while the screen leaves; the progress is saved before
        // either way out.
        if (yes) {
            const bool sprint = CProfileManager::Instance().IsSeekAndSprintMode();
            CProfileManager::Instance().SaveSettings();
            if (sprint)
                GoToMainMenu();
            else
                GoToPark();
            return;
        }
        // No: back to the scene.
        if (leaving && m_board)
            m_board->UnsetPause(BP_Input);
        SetEnabled(true);
        return;
    }
    if (m_ingameMenu && closedScreen.Get() == static_cast<Core::UI::CControlBase*>(m_ingameMenu.Get())) {
        // A menu that asked to exit stays in m_ingameMenu, which keeps the screen disabled and the
        // input paused until the confirm dialog has been answered.
        const bool handedOver = m_ingameMenu->IsExitRequested();
        if (!handedOver)
            sendIfBoard(BE_MenuClosed);
        if (!handedOver)
            m_ingameMenu = Core::THolder<CIngameMenuScreen>();
        const bool netbook = Profile().netbookMode;
        // The board is told only when the mode differs from the one seen last, not after each
        // closing of the menu.
        if (netbook != m_netbookModeSeen) {
            m_netbookModeSeen = netbook;
            sendIfBoard(BE_NetbookModeChanged);
        }
        if (!handedOver) {
            if (m_board)
                m_board->UnsetPause(BP_Input);
            SetEnabled(true);
        }
        return;
    }
    if (name == L"NotebookConfirm") {
        const auto dialog = closedScreen.Cast<Core::UI::CDialogScreen<Core::UI::DialogResult>>();
        const bool yes = dialog && dialog->m_result == Core::UI::DialogResult::Yes;
        // Here the dialog's answer itself is taken as the new mode and compared with the one seen
        // last.
        if (yes != m_netbookModeSeen) {
            m_netbookModeSeen = yes;
            sendIfBoard(BE_NetbookModeChanged);
        }
        return;
    }
    // Once the result or the lost screen has been closed, the round's scene is left for the main
    // menu.
    if (name == L"SeekComplete" || name == L"SeekLost")
        GoToMainMenu();
}

// --- debug tools ---

namespace {
    // Followed by the item id of an active quest: the button that counts one find of that item.
    const std::wstring kFinishQuestCaption = L"FinishQuest|";

    const std::vector<std::pair<std::wstring, int>>& DebugEvents()
    {
        // The caption doubles as the key: ShowDebugButtons makes one button per entry and
        // OnDebugButton finds the event again by its text.
        static const std::vector<std::pair<std::wstring, int>> events {
            { L"Collect item", BE_CollectAnyItem },
            { L"Collect gem", BE_CollectGem },
            { L"Hint", BE_HintPressed },
            { L"Fish Hint", BE_FishHint },
            { L"Complete Bonus", BE_CompleteBonus },
            { L"Reset Bonus", BE_ResetBonus },
        };
        return events;
    }

    std::wstring RowText(const Core::THolder<Core::UI::CControlBase>& row)
    {
        if (!row)
            return std::wstring();
        // The first label among the children supplies the text. A missing row or one without a
        // label gives an empty text, which matches no command.
        for (const Core::THolder<Core::CComponent>& child : row->GetChildren())
            if (const Core::THolder<Core::CLabel> label = child.Cast<Core::CLabel>())
                return label->GetText();
        return std::wstring();
    }
} // namespace

void CGameScreen::ShowDebugButtons()
{
    const Core::THolder<CCheatScreen> cheat = Application::Instance().ShowCheatScreen().Cast<CCheatScreen>();
    // Without a cheat screen no debug buttons are made.
    if (!cheat)
        return;
    CCheatScreen::CommandList commands;
    const auto add = [&](const std::wstring& text) {
        commands.emplace_back(text, ButtonCall::Create(this, &CGameScreen::OnDebugButton));
    };
    for (const auto& [text, id] : DebugEvents())
        add(text);
    add(L"Restart");
    add(L"Complete level");
    add(L"Unlock Upgrade");
    add(L"Main menu");
    if (CProfileManager::Instance().IsSeekAndSprintMode())
        add(L"S&S Time forward");
    // The quests are read once, at level start; a quest that becomes active later gets no button
    // in this scene.
    for (const std::wstring& itemId : CProfileManager::Instance().GetQuestsData().GetActiveQuestItemIds())
        add(kFinishQuestCaption + itemId);
    cheat->AddButtons(commands);
}

void CGameScreen::OnDebugButton(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&, sf::Mouse::Button)
{
    const std::wstring text = RowText(sender);
    if (!m_board || m_leaving)
        return;
    for (const auto& [caption, id] : DebugEvents())
        if (caption == text) {
            m_board->SendEvent(id);
            return;
        }
    if (text == L"Restart")
        RestartScene();
    else if (text == L"Complete level") {
        // The event goes out before the state changes, and the win then takes the same path as a
        // played one.
        m_board->SendEvent(BE_LevelComplete);
        m_board->SetBoardState(BS_Win);
    } else if (text == L"Unlock Upgrade") {
        // Only the first entry is changed, and an empty list is left as it is.
        std::vector<int16_t>& upgrades = Profile().shortLists[kUpgradeList];
        if (!upgrades.empty())
            upgrades[0] = kUnlockedUpgrade;
    } else if (text == L"Main menu")
        GoToMainMenu();
    else if (text == L"S&S Time forward")
        m_board->SendEvent(BE_SprintTimeForward);
    else if (text.starts_with(kFinishQuestCaption))
        FinishQuest(Utf8(text));
}

void CGameScreen::FinishQuest(const std::string& caption)
{
    // The item id is everything after the first bar, so an id holding a bar of its own stays whole.
    const std::size_t bar = caption.find('|');
    // "FinishQuest|a|b" sends "a|b". A caption without a bar or with nothing after it is ignored,
    // which also covers text that could not be converted.
    if (bar == std::string::npos || bar + 1 == caption.size())
        return;
    // The board is used without a check here, because OnDebugButton has already returned if there
    // is none.
    m_board->SendEvent(BE_FinishQuest, CBoardValueData(caption.substr(bar + 1)));
}

} // namespace ISpy
