/*
 * Runs a tabbed screen of wallpapers, music, screensaver preview, statistics and bonus goals. Show
 * only puts the screen up; one of the OpenOn methods must follow, which runs Setup once to build
 * the pages and connect the handlers. A tab click animates the tabs and queues the page fades in
 * m_tabSteps, which OnUpdate advances. In the scrolling lists firstIndex is the first entry shown:
 * arrows and mouse wheel move it, and the arrow that has nowhere left to go is then hidden.
 * OnClosed drops what still refers to the screen.
 */
#include "bonus/BonusScreen.h"

#include "anims/extras/bonus/BonusMusicRecord.h"
#include "anims/extras/bonus/BonusWallpaperPlace.h"
#include "anims/extras/bonus/MusicFrame.h"
#include "anims/extras/bonus/WallpapersFrame.h"
#include "anims/park/DecorGroupScrollButton.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusDownloadButton.h"
#include "anims/story/BonusGoalFrame.h"
#include "anims/story/BonusSetScreensaver.h"
#include "anims/story/BonusSetWallpaper.h"
#include "anims/story/BonusTopBonusGoals.h"
#include "anims/story/BonusTopMusic.h"
#include "anims/story/BonusTopScreensaver.h"
#include "anims/story/BonusTopStats.h"
#include "anims/story/BonusTopWallpapers.h"
#include "anims/story/BonusWallpaperDown.h"
#include "anims/story/BonusWallpaperUp.h"
#include "anims/story/StatsFrame.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/MoreInfoButton.h"
#include "anims/menus/Place.h"
#include "bonus/ScreenSaverPreview.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenManager.h"
#include "story/TutorialScreen.h"

#include <algorithm>
#include <functional>

namespace {

using ControlHolder = CBonusScreen::ControlHolder;
using ClickDelegate
    = Core::CMethodDelegate3<CBonusScreen, void, ControlHolder, const Core::Vector2&, sf::Mouse::Button>;
using ControlDelegate = Core::CMethodDelegate1<CBonusScreen, void, ControlHolder>;
using WheelDelegate = Core::CMethodDelegate3<CBonusScreen, void, int, int, int>;
using StepDelegate = Core::CMethodDelegate0<CBonusScreen, void>;

// Gives the value a fade starts from, so that an image caught partway through a change goes on
// from there instead of jumping to a fixed start.
float CurrentOpacity(Core::CComponent& component)
{
    return component.GetParent() ? component.GetGlobalOpacity() : component.GetOpacity();
}

Core::THolder<Core::CActionBase> Fade(Core::THolder<Core::CComponent> target, float from, float to, float seconds)
{
    return Core::CFlyAction::CreateFade(target, seconds, Core::DoLineStrategy<float>::Create(from, to), false);
}

// An action that runs a callable on its first update and finishes.
class CCallAction : public Core::CActionBase {
public:
    static Core::THolder<Core::CActionBase> Create(std::function<void()> call)
    {
        return Core::THolder<Core::CActionBase>(new CCallAction(std::move(call)));
    }
    void Update(const float&) override
    {
        if (m_finished)
            return;
        // Set before the call, so that an update arriving while the callable runs cannot run it a
        // second time.
        m_finished = true;
        if (m_call)
            m_call();
    }

private:
    explicit CCallAction(std::function<void()> call)
        : m_call(std::move(call))
    {
    }
    std::function<void()> m_call;
};

// Shows and enables an arrow together, or hides and disables it, so that an invisible arrow takes
// no input. A page without the arrow is accepted.
void SetArrow(const Core::THolder<Core::UI::CControlBase>& arrow, bool enabled)
{
    if (!arrow)
        return;
    arrow->SetEnabled(enabled);
    arrow->SetOpacity(enabled ? 1.0f : 0.0f);
}

int ItemCount(const Core::CLayout1D<Core::LayoutAnimTrait>& layout) { return int(layout.items.size()); }

// Has to follow a change of firstIndex: it starts the layout's animation over, and the layout's
// Update then carries it on.
void RestartLayout(Core::CLayout1D<Core::LayoutAnimTrait>& layout)
{
    layout.elapsed = 0.0f;
    layout.animating = true;
}

} // namespace

// Takes the scene from the parent, if there is one, before the screen manager gets the new screen;
// Init and OnAttached come after that. No page is built or visible yet when this returns.
Core::THolder<CBonusScreen> CBonusScreen::Show(Core::THolder<Core::UI::CScreenBase> parent)
{
    const Core::THolder<CBonusScreen> screen(new CBonusScreen());
    if (parent)
        screen->SetScene(parent->GetScene());
    screen->SetParentScreen(parent);
    Core::UI::CScreenManager::Instance().AddScreen(screen);
    screen->Init();
    screen->OnAttached();
    return screen;
}

CBonusScreen::CBonusScreen()
{
    Core::CInputManager::Instance().GetMouseWheelDelegates().Add(WheelDelegate::Create(this, &CBonusScreen::OnMouseWheel));
}

CBonusScreen::~CBonusScreen()
{
    // Removes by a newly created delegate, so the list has to match it by object and method. Left
    // in place, the entry would lead the next wheel event to a destroyed screen.
    Core::CInputManager::Instance().GetMouseWheelDelegates().Remove(
        WheelDelegate::Create(this, &CBonusScreen::OnMouseWheel));
}

void CBonusScreen::OnAttached()
{
    Anims::CBonusScreen::OnAttached();
    // The middle of a 1680 x 1050 area.
    SetPosition(840.0f, 525.0f);
}

// Maps a tab to its page. The casts bring the tabs to the holder type they are compared in.
// Whatever matches none of the first four, a null tab included, gets the bonus-goals page.
ControlHolder CBonusScreen::PageOf(const ControlHolder& tab)
{
    if (tab == GetBonusTopWallpapers().Cast<Core::UI::CControlBase>())
        return GetWallpapersFrame();
    if (tab == GetBonusTopMusic().Cast<Core::UI::CControlBase>())
        return GetMusicFrame();
    if (tab == GetBonusTopScreensaver().Cast<Core::UI::CControlBase>())
        return m_screenSaverPage;
    if (tab == GetBonusTopStats().Cast<Core::UI::CControlBase>())
        return GetStatsFrame();
    return GetBonusGoalFrame();
}

void CBonusScreen::Setup()
{
    // Setup may be called again, as OpenOnBonusGoalsFromMenu does through OpenOn; a second pass
    // would connect the handlers twice and build the lists twice.
    if (m_setUp)
        return;
    m_setUp = true;

    // 1. The screensaver page, hidden until its tab is chosen.
    m_screenSaverPage = CreateScreenSaverPreview();
    AddChild(m_screenSaverPage);
    AddChildControl(m_screenSaverPage);
    m_screenSaverPage->SetOpacity(0.0f);
    m_screenSaverPage->SetEnabled(false);
    m_screenSaverPage->GetBonusSetScreensaver()->GetClickEvent().Add(
        ClickDelegate::Create(this, &CBonusScreen::OnInstallScreensaverClicked));

    // 2. Every page hidden, every tab unselected.
    for (const ControlHolder& page : { ControlHolder(GetWallpapersFrame()), ControlHolder(GetMusicFrame()),
             ControlHolder(GetStatsFrame()), ControlHolder(GetBonusGoalFrame()) }) {
        page->SetOpacity(0.0f);
        // Opacity alone does not stop input, so a hidden page is disabled as well.
        page->SetEnabled(false);
    }
    const std::vector<Core::THolder<CBonusTopButton>> tabs = { GetBonusTopWallpapers(), GetBonusTopMusic(),
        GetBonusTopScreensaver(), GetBonusTopStats(), GetBonusTopBonusGoals() };
    for (const Core::THolder<CBonusTopButton>& tab : tabs) {
        // The blue images mark the selected tab, and OnMouseWheel reads their visibility to find
        // out which page is shown.
        tab->GetBlueBack()->SetVisible(false);
        tab->GetBlueOver()->SetVisible(false);
        // 3. The handlers.
        tab->GetClickEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnTabClicked));
    }
    GetBtnClose()->GetClickEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnClose));
    GetClickOutsideEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnClose));
    GetWallpapersFrame()->GetBonusSetWallpaper()->GetClickEvent().Add(
        ClickDelegate::Create(this, &CBonusScreen::OnSetWallpaperClicked));
    GetMusicFrame()->GetBonusDownloadButton()->GetClickEvent().Add(
        ClickDelegate::Create(this, &CBonusScreen::OnDownloadSoundtracksClicked));
    m_tabBusy = false;

    // 5. The pages.
    BuildWallpapersPage();
    BuildMusicPage();
    BuildStatisticsPage();

    // 6, 7. The achievement list's arrows and layout.
    const Core::THolder<Anims::CBonusGoalFrame> goals = GetBonusGoalFrame();
    for (const ControlHolder& arrow :
        { ControlHolder(goals->GetAchivementsScrollUp()), ControlHolder(goals->GetAchivementsScrollDown()) }) {
        arrow->GetMouseDownEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnAchievementArrowDown));
        arrow->GetMouseUpEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnAchievementArrowUp));
        // Leaving the arrow with the button held has to count as a release, or the list would go
        // on scrolling.
        arrow->GetMouseLeaveEvent().Add(ControlDelegate::Create(this, &CBonusScreen::OnAchievementArrowLeave));
    }
    const Core::THolder<Anims::CPlace> place = goals->GetAchivementsPlace();
    // The placeholder's vertical scale encodes the list's length in units of 64: a scale of 5
    // gives 320, and the origin then lies 160 + 100 above the placeholder's position.
    const float length = place->GetScale().y * 64.0f;
    m_achievementLayout.trait.direction = Core::Vector2(0.0f, 1.0f);
    m_achievementLayout.trait.clipLength = length;
    m_achievementLayout.trait.origin
        = Core::Vector2(place->GetPosition().x + 250.0f, place->GetPosition().y - length / 2.0f - 100.0f);
    m_achievementLayout.duration = 1.0f;
    m_achievementLayout.spacing = 1.0f;
    // Reset only after the length has been taken from it; read afterwards, the scale would always
    // give 64.
    place->SetScale(1.0f, 1.0f);

    // 8. The two lists of the bonus-goals page.
    BuildAchievementList();
    BuildTrophyList();
    // 9. The in-screen tutorial overlay.
    CreateTutorial();
}

void CBonusScreen::CreateTutorial()
{
    const Core::THolder<Anims::CControlPlace> place = Anims::CControlPlace::New();
    AddChild(place);
    AddChildControl(place);
    m_tutorialPlace = place;
    m_tutorShow = CTutorShow::Create();
    // Depths are relative to this screen's: at depth 100 the overlay gets 1700, and the tutorial
    // pages opened by OnTutorialOpenAll get 15100.
    m_tutorShow->SetBaseDepth(GetDepth() + 1600);
    m_tutorShow->Init(place, GetSelfScreen(), place, place);
    // The scroll and its button are both optional; without them the overlay works but offers no
    // way to the full tutorial pages.
    if (const auto scroll = m_tutorShow->GetScroll()) {
        if (const auto openAll = scroll->GetOpenAll())
            openAll->GetClickEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnTutorialOpenAll));
    }
}

// Only a press that the overlay claims as blocked hides the current tutorial; other presses have
// no effect here.
void CBonusScreen::OnMouseDown(const Core::Vector2& position, sf::Mouse::Button)
{
    if (m_tutorShow && m_tutorShow->IsClickBlocked(position))
        m_tutorShow->HideCurrentTutorial(true);
}

// Opens the full tutorial at the page now shown in the overlay. Does nothing when no tutorial is
// current (negative id) or when the pages are already open, so there is one such screen at most.
// The dimming, the suspended overlay and the disabled screen last until OnChildScreenClosed undoes
// them.
void CBonusScreen::OnTutorialOpenAll(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    if (!m_tutorShow || m_tutorShow->GetCurrentId() < 0 || m_tutorialScreen)
        return;
    GetFader()->SetOpacity(0.5f);
    m_tutorShow->SetSuspended(true);
    SetEnabled(false);
    const Core::THolder<CTutorialScreen> pages = CTutorialScreen::Show(GetSelfScreen());
    pages->ShowPage(m_tutorShow->GetCurrentId());
    pages->SetDepth(GetDepth() + 15000);
    pages->GetClosedEvent().Add(ControlDelegate::Create(this, &CBonusScreen::OnChildScreenClosed));
    m_tutorialScreen = pages;
}

// Reverses OnTutorialOpenAll, and only for the tutorial screen it opened; a call for another
// screen is ignored. The fader starts from its present opacity, so the brightening has no jump.
void CBonusScreen::OnChildScreenClosed(ControlHolder child)
{
    if (!m_tutorialScreen || child != m_tutorialScreen)
        return;
    const Core::THolder<Core::CSprite> fader = GetFader();
    AddAction(Core::CFlyAction::CreateFade(
        fader, 0.5f, Core::DoLineStrategy<float>::Create(fader->GetOpacity(), 0.0f), false));
    m_tutorialScreen->GetClosedEvent().Remove(ControlDelegate::Create(this, &CBonusScreen::OnChildScreenClosed));
    // Emptying the holder is what allows OnTutorialOpenAll to open the pages again.
    m_tutorialScreen = {};
    SetEnabled(true);
    if (m_tutorShow)
        m_tutorShow->SetSuspended(false);
}

// Moves a tab to its selected or unselected height and swaps its green and blue images. Without
// animation the result is there at once, as needed when the screen opens. A null holder, or a
// control that is not a tab, is ignored, so the caller may pass an empty current tab.
void CBonusScreen::SelectTab(const ControlHolder& tabControl, bool selected, bool animated)
{
    const Core::THolder<CBonusTopButton> tab = tabControl.Cast<CBonusTopButton>();
    if (!tab)
        return;
    const Core::Vector2 target(tab->GetPosition().x, selected ? kSelectedTabY : kUnselectedTabY);
    const Core::THolder<Core::CSprite> greenBack = tab->GetGreenBack();
    const Core::THolder<Core::CSprite> greenOver = tab->GetGreenOver();
    const Core::THolder<Core::CSprite> blueBack = tab->GetBlueBack();
    const Core::THolder<Core::CSprite> blueOver = tab->GetBlueOver();
    const Core::THolder<Core::CSprite>& showBack = selected ? blueBack : greenBack;
    const Core::THolder<Core::CSprite>& showOver = selected ? blueOver : greenOver;
    const Core::THolder<Core::CSprite>& hideBack = selected ? greenBack : blueBack;
    const Core::THolder<Core::CSprite>& hideOver = selected ? greenOver : blueOver;
    // The incoming images must be visible before their fades start, since a fade changes only the
    // opacity.
    showBack->SetVisible(true);
    showOver->SetVisible(true);
    if (!animated) {
        hideBack->SetVisible(false);
        hideOver->SetVisible(false);
        tab->SetPosition(target);
        return;
    }
    AddAction(Core::CFlyAction::CreateMove(
        tab, kTabSeconds, Core::DoLineStrategy<Core::Vector2>::Create(tab->GetPosition(), target), false));
    AddAction(Fade(showBack, CurrentOpacity(*showBack), 1.0f, kTabSeconds));
    // The over image ends visible but fully transparent, which leaves just the back image to be
    // seen.
    AddAction(Fade(showOver, CurrentOpacity(*showOver), 0.0f, kTabSeconds));
    for (const Core::THolder<Core::CSprite>& image : { hideBack, hideOver }) {
        Core::THolder<Core::CActionBase> fade = Fade(image, CurrentOpacity(*image), 0.0f, kTabSeconds);
        // The image is switched off only after it has faded out. The lambda holds it by value, so
        // it exists until then, and OnTabClicked refuses clicks in the meantime, which keeps this
        // late step from hiding a tab chosen again.
        fade->Then(CCallAction::Create([image] { image->SetVisible(false); }));
        AddAction(fade);
    }
}

// Shows the first page without animation and records it for the later tab switches. It hides no
// page opened earlier, so it is meant for a screen that has none open. The arguments are evaluated
// before Setup runs, so the screensaver page, which Setup creates, cannot be passed on a first
// call.
void CBonusScreen::OpenOn(ControlHolder tab, ControlHolder page)
{
    Setup();
    page->SetOpacity(1.0f);
    page->SetEnabled(true);
    SelectTab(tab, true, false);
    m_currentTab = tab;
    m_currentPage = page;
}

void CBonusScreen::OpenOnBonusGoals() { OpenOn(GetBonusTopBonusGoals(), GetBonusGoalFrame()); }

void CBonusScreen::OpenOnBonusGoalsFromMenu()
{
    // Done first so that Setup's own changes to the tabs do not come after the next line; the call
    // inside OpenOn then returns at once.
    Setup();
    SelectTab(GetBonusTopWallpapers(), false, false);
    OpenOn(GetBonusTopBonusGoals(), GetBonusGoalFrame());
}

void CBonusScreen::OpenOnWallpapers() { OpenOn(GetBonusTopWallpapers(), GetWallpapersFrame()); }

// Switches tabs. A click is ignored while an earlier switch is running, and on the tab already
// open, so the fades of two switches never overlap.
void CBonusScreen::OnTabClicked(ControlHolder tab, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_tabBusy || !tab || tab == m_currentTab)
        return;
    if (m_tutorShow)
        m_tutorShow->HideCurrentTutorial(false);
    m_tabBusy = true;
    // Uses m_currentTab while it still names the old tab; it is replaced further down.
    SelectTab(m_currentTab, false, true);
    SelectTab(tab, true, true);
    if (tab == GetBonusTopScreensaver().Cast<Core::UI::CControlBase>())
        m_screenSaverPage->StartPreview();
    if (tab == GetBonusTopBonusGoals().Cast<Core::UI::CControlBase>()) {
        // The list is built anew at each visit to this page; without clearing it first the entries
        // would appear twice.
        ClearAchievementList();
        BuildAchievementList();
    }
    SwitchPage(PageOf(tab));
    m_currentTab = tab;
    Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kTabSeconds);
    // The callback refers to this screen without holding it, which is why OnClosed clears the
    // queue.
    wait->Then(CCallAction::Create([this] { m_tabBusy = false; }));
    m_tabSteps.QueueAction(wait);
}

// Fades the old page out, then the new one in, and enables the new one only at the end. The old
// page is disabled at once, so at no time during the change do both take input.
void CBonusScreen::SwitchPage(ControlHolder page)
{
    const ControlHolder old = m_currentPage;
    if (old)
        old->SetEnabled(false);
    // With no old page, a wait of zero seconds gives the chain its first link.
    Core::THolder<Core::CActionBase> first = old ? Fade(old, 1.0f, 0.0f, kPageFadeSeconds) : Core::CWaitAction::Create(0.0f);
    first->Then(Fade(page, 0.0f, 1.0f, kPageFadeSeconds))->Then(CCallAction::Create([page] { page->SetEnabled(true); }));
    m_tabSteps.QueueAction(first);
    // Recorded right away, although the fades have only been queued.
    m_currentPage = page;
}

// Moves a list by one entry and tells whether there was an entry to move to. With 10 entries and a
// window of 4 the last start is 6: from 5 a forward step gives 6 and true, the next one stays at 6
// and gives false. A list shorter than its window stays at 0.
bool CBonusScreen::StepList(Core::CLayout1D<Core::LayoutAnimTrait>& layout, int window, bool forward)
{
    const int last = std::max(0, ItemCount(layout) - window);
    const int next = layout.firstIndex + (forward ? 1 : -1);
    layout.firstIndex = std::clamp(next, 0, last);
    RestartLayout(layout);
    return next >= 0 && next <= last;
}

void CBonusScreen::UpdateTrophyArrows()
{
    const Core::THolder<Anims::CBonusGoalFrame> goals = GetBonusGoalFrame();
    SetArrow(goals->GetTrophyScrollUp(), m_trophyLayout.firstIndex > 0);
    // The same limit as in StepList: with 10 entries and a window of 4 the arrow goes once
    // firstIndex reaches 6.
    SetArrow(goals->GetTrophyScrollDown(), m_trophyLayout.firstIndex < ItemCount(m_trophyLayout) - kTrophyWindow);
}

void CBonusScreen::UpdateAchievementArrows()
{
    const Core::THolder<Anims::CBonusGoalFrame> goals = GetBonusGoalFrame();
    SetArrow(goals->GetAchivementsScrollUp(), m_achievementLayout.firstIndex > 0);
    SetArrow(goals->GetAchivementsScrollDown(),
        m_achievementLayout.firstIndex < ItemCount(m_achievementLayout) - kAchievementWindow);
}

// The names run the other way from the goal lists: here the "Down" arrow leads back towards the
// first entry and the "Up" arrow leads on.
void CBonusScreen::UpdateWallpaperArrows()
{
    const Core::THolder<Anims::CWallpapersFrame> page = GetWallpapersFrame();
    SetArrow(page->GetBonusWallpaperDown(), m_wallpaperLayout.firstIndex > 0);
    SetArrow(page->GetBonusWallpaperUp(), m_wallpaperLayout.firstIndex < ItemCount(m_wallpaperLayout) - kWallpaperWindow);
}

// Steps once at the press itself; the held arrow is remembered so that OnUpdate can repeat the
// step. An arrow other than the scroll-down one steps back.
void CBonusScreen::OnTrophyArrowDown(ControlHolder arrow, const Core::Vector2&, sf::Mouse::Button)
{
    m_heldTrophyArrow = arrow;
    StepList(m_trophyLayout, kTrophyWindow, arrow == GetBonusGoalFrame()->GetTrophyScrollDown().Cast<Core::UI::CControlBase>());
    UpdateTrophyArrows();
}

void CBonusScreen::OnTrophyArrowUp(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    m_heldTrophyArrow = {};
    m_holdTime = 0.0f;
    UpdateTrophyArrows();
}

// The release handler uses none of its arguments, so empty ones do.
void CBonusScreen::OnTrophyArrowLeave(ControlHolder) { OnTrophyArrowUp({}, {}, sf::Mouse::Left); }

void CBonusScreen::OnAchievementArrowDown(ControlHolder arrow, const Core::Vector2&, sf::Mouse::Button)
{
    m_heldAchievementArrow = arrow;
    StepList(m_achievementLayout, kAchievementWindow,
        arrow == GetBonusGoalFrame()->GetAchivementsScrollDown().Cast<Core::UI::CControlBase>());
    UpdateAchievementArrows();
}

void CBonusScreen::OnAchievementArrowUp(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // Ends the repeats; the cleared time makes the next press wait the full first delay again.
    m_heldAchievementArrow = {};
    m_holdTime = 0.0f;
    UpdateAchievementArrows();
}

void CBonusScreen::OnAchievementArrowLeave(ControlHolder) { OnAchievementArrowUp({}, {}, sf::Mouse::Left); }

// Repeats the step while an arrow is held. Supposing a first delay of 0.5 s and a repeat of 0.1 s,
// the step comes just after 0.5, the time falls back to about 0.4, and the next step follows 0.1 s
// later. Subtracting instead of zeroing keeps the remainder, so the pace does not depend on the
// frame length.
void CBonusScreen::HoldList(Core::CLayout1D<Core::LayoutAnimTrait>& layout, int window, ControlHolder& held,
    const ControlHolder& forwardArrow, float dt)
{
    m_holdTime += dt;
    if (m_holdTime <= kHoldFirstRepeat)
        return;
    if (StepList(layout, window, held == forwardArrow)) {
        m_holdTime -= kHoldRepeat;
    } else {
        // At the end of the list the arrow is let go. The negative time matters only while the
        // other list's arrow is held, since OnUpdate otherwise zeroes it in the same frame.
        held = {};
        m_holdTime = -kHoldRepeat;
    }
}

void CBonusScreen::OnUpdate(const float& dt)
{
    Anims::CBonusScreen::OnUpdate(dt);
    // Advances the page fades and the wait that frees the tabs; without it a tab click would leave
    // m_tabBusy set.
    m_tabSteps.UpdateActions(dt);
    if (!m_setUp)
        return;
    RefreshPlayTime();
    if (m_tutorShow) {
        m_tutorShow->UpdateActions(dt);
        m_tutorShow->Update(dt);
    }
    // The layouts are advanced before the held arrows are handled, so a repeated step starts to
    // move in the next frame.
    m_wallpaperLayout.Update(dt);
    m_trophyLayout.Update(dt);
    const Core::THolder<Anims::CBonusGoalFrame> goals = GetBonusGoalFrame();
    if (m_heldTrophyArrow) {
        HoldList(m_trophyLayout, kTrophyWindow, m_heldTrophyArrow, goals->GetTrophyScrollDown(), dt);
        UpdateTrophyArrows();
    }
    m_achievementLayout.Update(dt);
    if (m_heldAchievementArrow) {
        HoldList(m_achievementLayout, kAchievementWindow, m_heldAchievementArrow, goals->GetAchivementsScrollDown(), dt);
        UpdateAchievementArrows();
    }
    // Both lists share m_holdTime, so it is cleared only when neither has a held arrow.
    if (!m_heldTrophyArrow && !m_heldAchievementArrow)
        m_holdTime = 0.0f;
}

// Scrolls the list that belongs to the shown page by one entry per event, however large delta is;
// a positive delta goes back towards the first entry. The goal lists need the pointer over their
// place, edges included, while the wallpapers scroll wherever it is.
void CBonusScreen::OnMouseWheel(int delta, int x, int y)
{
    if (!m_setUp || delta == 0)
        return;
    // During a tab switch the old tab's blue image is still visible while it fades, so both flags
    // can be true; the goal lists are then asked first.
    const bool goalsShown = GetBonusTopBonusGoals()->GetBlueBack()->IsVisible();
    const bool wallpapersShown = GetBonusTopWallpapers()->GetBlueBack()->IsVisible();
    const Core::THolder<Anims::CBonusGoalFrame> goals = GetBonusGoalFrame();
    const auto inside = [x, y](const Core::THolder<Anims::CPlace>& place) {
        const Core::Bounds bounds = place->GetBounds();
        return bounds.left <= float(x) && float(x) <= bounds.right && bounds.top <= float(y) && float(y) <= bounds.bottom;
    };
    const auto scroll = [delta](Core::CLayout1D<Core::LayoutAnimTrait>& layout, int window) {
        // Unlike StepList, a list already at its end is left alone and its animation is not
        // restarted.
        if (delta > 0 && layout.firstIndex > 0) {
            --layout.firstIndex;
            RestartLayout(layout);
        } else if (delta < 0 && layout.firstIndex < ItemCount(layout) - window) {
            ++layout.firstIndex;
            RestartLayout(layout);
        }
    };
    if (goalsShown && inside(goals->GetAchivementsPlace())) {
        scroll(m_achievementLayout, kAchievementWindow);
        UpdateAchievementArrows();
    } else if (goalsShown && inside(goals->GetTrophyPlace())) {
        scroll(m_trophyLayout, kTrophyWindow);
        UpdateTrophyArrows();
    } else if (wallpapersShown) {
        scroll(m_wallpaperLayout, kWallpaperWindow);
        UpdateWallpaperArrows();
    }
}

void CBonusScreen::EnableControl(ControlHolder control)
{
    if (control)
        control->SetEnabled(true);
}

// Serves the close button and a click outside the screen alike. It only queues the change back to
// the parent screen; the cleaning up is done in OnClosed.
void CBonusScreen::OnClose(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    GetTransitionWorker().QueueTransition(GetSelfScreen(), GetParentScreen(), CAlphaEffect::Create(true, false), true, false);
}

void CBonusScreen::OnClosed()
{
    Anims::CBonusScreen::OnClosed();
    // Queued steps may still hold callbacks that use this screen, so they are dropped before the
    // rest is taken apart.
    m_tabSteps.ClearActions();
    // The tutorial overlay holds this screen.
    m_tutorShow = {};
    // Frees the textures of the full-size pictures; entries without a picture or a sheet are
    // skipped.
    for (const WallpaperEntry& entry : m_wallpapers) {
        if (entry.fullSize && entry.fullSize->GetSheet())
            entry.fullSize->GetSheet()->UnloadTexture();
    }
    // The page exists only if Setup has run.
    if (m_screenSaverPage)
        m_screenSaverPage->Remove(true);
}
