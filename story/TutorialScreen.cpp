/*
 * Shows the tutorial pages one at a time over a parent screen, with arrows to turn them and a box
 * that switches tutorials off. Show builds and attaches the screen, and ShowPage then picks the
 * page for a tutorial number. A turn runs through TurnTo, which fades the old page out, and
 * PutPageUp, which swaps it and fades the new one in. m_pageNumber is the page both work from, and
 * m_busy drops clicks during a turn.
 */
#include "story/TutorialScreen.h"

#include "anims/extras/tutorial/folders/TutorialPages.h"
#include "anims/extras/tutorial/NextPageButton.h"
#include "anims/extras/tutorial/PrevPageButton.h"
#include "anims/menus/CloseHelpButton.h"
#include "anims/menus/Place.h"
#include "app/GameDatabase.h"
#include "anims/menus/checkBox.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/UI/ScreenManager.h"

#include <string>

namespace {

using Core::THolder;
using Self = CTutorialScreen;
using ClickDelegate = Core::CMethodDelegate3<Self, void, THolder<Core::UI::CControlBase>, const Core::Vector2&,
    sf::Mouse::Button>;
using Call0 = Core::CMethodDelegate0<Self, void>;
using TurnDelegate = Core::CMethodDelegate1<Self, void, int>;

constexpr float kPageFade = 0.3f;
constexpr int kDepthOverParent = 10000;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The page of a tutorial number: the table's entry at that number; numbers outside the table, and
// entries outside 1 to 4, show the first page.
int PageOfTutorial(int tutorialId, int pageCount)
{
    const std::vector<int32_t>& table = g_gameDatabase.minigameLevels.tutorialPages;
    if (tutorialId < 0 || static_cast<std::size_t>(tutorialId) >= table.size())
        return 1;
    const int page = table[static_cast<std::size_t>(tutorialId)];
    // pageCount comes from m_pageCount, which Init sets to 4, so ShowPage relies on Init having
    // run. With 4 pages an entry of 5 gives page 1, not the nearest page.
    return page >= 1 && page <= pageCount ? page : 1;
}

THolder<Core::CActionBase> FadePage(THolder<Core::CComponent> page, float from, float to)
{
    return Core::CFlyAction::CreateFade(std::move(page), kPageFade, Core::DoLineStrategy<float>::Create(from, to), false);
}

} // namespace

THolder<CTutorialScreen> CTutorialScreen::Show(THolder<Core::UI::CScreenBase> parent)
{
    const THolder<CTutorialScreen> screen(new CTutorialScreen());
    if (parent)
        screen->SetScene(parent->GetScene());
    screen->SetParentScreen(parent);
    Core::UI::CScreenManager::Instance().AddScreen(screen);
    screen->Init();
    screen->OnAttached();
    return screen;
}

CTutorialScreen::CTutorialScreen() = default;

CTutorialScreen::~CTutorialScreen()
{
    // The box means the opposite of the profile's switch, hence the negation. The choice is
    // written only here, so the profile keeps its old value while the screen lives.
    if (const THolder<Anims::CcheckBox> box = GetCheckBox())
        Profile().showTutorials = !box->IsChecked();
    if (m_page)
        m_page->Remove(false);
    m_page = {};
}

void CTutorialScreen::Init()
{
    Anims::CTutorialScreen::Init();
    m_pageCount = 4;
    m_pageNumber = 1;
    m_busy = false;
}

void CTutorialScreen::OnAttached()
{
    Anims::CTutorialScreen::OnAttached();
    SetPosition(840.0f, 525.0f);
    const THolder<Core::UI::CScreenBase> parent = GetParentScreen();
    // Keeps the screen above its parent: a parent at depth 200 puts it at 10200, no parent at
    // 10000.
    SetDepth((parent ? parent->GetDepth() : 0) + kDepthOverParent);
    if (const auto close = GetCloseButton())
        close->GetClickEvent().Add(ClickDelegate::Create(this, &Self::OnCloseClick));
    if (const auto previous = GetPrevButton())
        previous->GetClickEvent().Add(ClickDelegate::Create(this, &Self::OnPrevClick));
    if (const auto next = GetNextButton())
        next->GetClickEvent().Add(ClickDelegate::Create(this, &Self::OnNextClick));
    if (const THolder<Anims::CcheckBox> box = GetCheckBox())
        box->SetChecked(!Profile().showTutorials);
    // The page-turn arrows stay where their buttons put them, beside their captions (each caption starts
    // at its arrow and grows away from it); their animation keeps them there. Moved by half the
    // caption's width towards it, an arrow would lie over its own caption.
}

void CTutorialScreen::ShowPage(int tutorialId)
{
    // Set directly, not through TurnTo, so the first page stands at full opacity without a fade.
    m_pageNumber = PageOfTutorial(tutorialId, m_pageCount);
    PutPageUp(false);
}

void CTutorialScreen::PutPageUp(bool turn)
{
    if (m_page) {
        RemoveChild(THolder<Core::CComponent>(m_page));
        m_page->Remove(false);
        m_page = {};
    }
    // Drops the fades and queued steps still left for the page just removed.
    ClearActions();
    // Page 2 is looked up as TutorialPage_2; a name without a factory leaves m_page empty.
    const THolder<Core::IContainerR> factory = Anims::TutorialPages::Get("TutorialPage_" + std::to_string(m_pageNumber));
    m_page = factory ? factory->Create() : THolder<Core::CContainer>();
    if (m_page) {
        if (const auto place = GetPagePlace())
            m_page->SetPosition(place->GetPosition());
        AddChild(THolder<Core::CComponent>(m_page));
        if (turn) {
            // Starts invisible because the old page has just faded to 0, and the fade-in goes on
            // from there. The arrows are not updated on this path, as TurnTo has already done it.
            m_page->SetOpacity(0.0f);
            m_busy = true;
            QueueAction(Core::Execute(Call0::Create(this, &Self::ClearBusy)));
            AddAction(FadePage(THolder<Core::CComponent>(m_page), 0.0f, 1.0f));
        } else {
            m_page->SetOpacity(1.0f);
            UpdateArrows();
        }
    }
    if (const auto number = GetNumber())
        number->SetText(std::to_wstring(m_pageNumber));
}

void CTutorialScreen::UpdateArrows()
{
    if (const auto previous = GetPrevButton())
        previous->SetVisible(m_pageNumber != 1);
    if (const auto next = GetNextButton())
        next->SetVisible(m_pageNumber < m_pageCount);
}

void CTutorialScreen::TurnTo(int pageNumber)
{
    if (m_busy)
        return;
    // Guards the ends even if an arrow is still clickable: back from page 1 asks for 0 and forward
    // from page 4 asks for 5, and neither does anything.
    if (pageNumber < 1 || pageNumber > m_pageCount)
        return;
    // Set before the fade, because PutPageUp reads it afterwards to choose the page and the number
    // shown.
    m_pageNumber = pageNumber;
    m_busy = true;
    const THolder<Core::CComponent> old(m_page);
    // Begins at the page's present opacity, so a turn made before its fade-in has finished does
    // not make it flash to full.
    const float from = old ? old->GetOpacity() : 0.0f;
    QueueAction(FadePage(old, from, 0.0f))
        ->Then(Core::CExecuteAction1<bool>::Create(
            Core::CMethodDelegate1<Self, void, bool>::Create(this, &Self::PutPageUp), true));
    // The arrows already follow the new page while the old one fades; the page number changes only
    // with the swap.
    UpdateArrows();
}

void CTutorialScreen::OnPrevClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    TurnTo(m_pageNumber - 1);
}

void CTutorialScreen::OnNextClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    TurnTo(m_pageNumber + 1);
}

void CTutorialScreen::OnCloseClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    Core::PlaySound("55_Journal pages turned", false, 0.0f);
    // The box is not read here; its state reaches the profile when the screen is destroyed.
    Remove(false);
}
