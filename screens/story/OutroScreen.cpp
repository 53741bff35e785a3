/*
 * Steps through photo pages with queued actions, while m_page and m_photoReady hold the state.
 * ShowNextPage raises the page number and queues three chains side by side: the page change, the
 * automatic advance and the click hint. The page change runs ShowPage, which swaps the photo, then
 * OnPageShown, which fades it in and finally sets m_photoReady. OnClick is ignored until then, so
 * it can't cut a page change in half. After the last page, Finish sets the profile flag and queues
 * the transition to the credits.
 */
#include "screens/story/OutroScreen.h"

#include "anims/extras/intro_outro/OutroClickTextAnim.h"
#include "anims/extras/intro_outro/OutroPhotoBack.h"
#include "anims/extras/intro_outro/folders/OutroPhotos.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "screens/OutroPhotoshotBase.h"
#include "screens/story/CreditsScreen.h"

#include <string>

namespace {

using Step = Core::CMethodDelegate0<COutroScreen, void>;
using PageStep = Core::CMethodDelegate1<COutroScreen, void, int>;

constexpr int kPageCount = 4;
constexpr float kFirstPageTime = 17.0f;
constexpr float kPageTime = 16.0f;
constexpr float kPageFadeTime = 0.5f;
constexpr float kHintOutTime = 0.5f;
constexpr float kHintDelay = 5.0f;
constexpr float kHintInTime = 1.0f;
constexpr int kBackdropDepth = 20;
constexpr int kPageDepth = 150;
constexpr short kOutroFinishedFlag = 14;
const char* const kMusic = "soundtracks/Emotional Moment";

// The start value is explicit, so a caller that may interrupt another fade has to pass the
// target's present opacity, or the picture jumps.
Core::THolder<Core::CActionBase> Fade(
    Core::THolder<Core::CComponent> target, float seconds, float from, float to)
{
    return Core::CFlyAction::CreateFade(
        std::move(target), seconds, Core::DoLineStrategy<float>::Create(from, to), false);
}

} // namespace

Core::THolder<COutroScreen> COutroScreen::New()
{
    const Core::THolder<COutroScreen> screen(new COutroScreen());
    screen->Init();
    return screen;
}

// The backdrop must exist before ShowNextPage, which takes the hint from it. That call already
// raises m_page from 0 to 1, but the photo itself comes when the queued chain runs.
COutroScreen::COutroScreen()
    : m_backdrop(Anims::COutroPhotoBack::New())
{
    m_backdrop->SetDepth(kBackdropDepth);
    AddChild(m_backdrop);
    ShowNextPage();
}

COutroScreen::~COutroScreen() = default;

Core::THolder<Anims::COutroClickTextAnim> COutroScreen::GetClickText()
{
    return m_backdrop ? m_backdrop->GetClickText() : Core::THolder<Anims::COutroClickTextAnim>();
}

Core::THolder<Anims::COutroPhotoBack> COutroScreen::GetBackdrop() const { return m_backdrop; }

Core::THolder<COutroPhotoshotBase> COutroScreen::GetCurrentPhoto() const { return m_photo; }

void COutroScreen::OnAttached()
{
    CScreenBase::OnAttached();
    Core::StopAllMusic(2.0f);
    SetPosition(840.0f, 525.0f);
    Core::PlayMusic(kMusic, true, 4.0f);
}

void COutroScreen::OnUpdate(const float& dt) { CScreenBase::OnUpdate(dt); }

void COutroScreen::OnClosed() { CScreenBase::OnClosed(); }

void COutroScreen::OnClick(const Core::Vector2& position, sf::Mouse::Button button)
{
    CScreenBase::OnClick(position, button);
    if (!m_photoReady)
        return;
    // The automatic advance and a pending hint fade-in go with the page.
    ClearActions();
    ShowNextPage();
}

void COutroScreen::ShowNextPage()
{
    // With four pages, the fifth call raises m_page to 5 and ends the outro.
    if (++m_page > kPageCount) {
        // No page left to click on: a later click or a late automatic advance must not finish twice.
        m_photoReady = false;
        Finish();
        return;
    }
    // The first page has no predecessor to fade out; the null action stands in so that the steps
    // chained behind it still run.
    const Core::THolder<Core::CActionBase> leave
        = m_page > 1 ? Fade(m_photo, kPageFadeTime, 1.0f, 0.0f) : Core::CNullAction::Create();
    m_photoReady = false;

    const Core::THolder<Anims::COutroClickTextAnim> hint = GetClickText();
    // Starts at the hint's opacity now, since a click may come during its fade-in: 5.5 s into a
    // page it stands near 0.5.
    AddAction(Fade(hint, kHintOutTime, hint ? hint->GetOpacity() : 0.0f, 0.0f));
    AddAction(leave)
        ->Then(Core::CExecuteAction1<int>::Create(PageStep::Create(this, &COutroScreen::ShowPage), m_page))
        ->Then(Core::Execute(Step::Create(this, &COutroScreen::OnPageShown)));
    AddAction(Core::CWaitAction::Create(m_page == 1 ? kFirstPageTime : kPageTime))
        ->Then(Core::Execute(Step::Create(this, &COutroScreen::ShowNextPage)));
    // The hint is fully visible after about 6 seconds, well before the automatic advance.
    AddAction(Core::CWaitAction::Create(kHintDelay))->Then(Fade(hint, kHintInTime, 0.0f, 1.0f));
}

void COutroScreen::ShowPage(int page)
{
    if (m_photo) {
        m_photo->Remove(false);
        m_photo = Core::THolder<COutroPhotoshotBase>();
    }
    const Core::THolder<Core::IContainerR> factory
        = Anims::OutroPhotos::Get(Core::Format(std::string("PhotoShot{0}"), page));
    // Without a factory m_photo stays empty, yet the advance queued by ShowNextPage still leads on
    // to the next page.
    if (!factory)
        return;
    m_photo = factory->Create().Cast<COutroPhotoshotBase>();
    if (!m_photo)
        return;
    m_photo->SetDepth(kPageDepth);
    // The caption's own text serves as the format pattern, and the profile name is its argument.
    if (const Core::THolder<Core::CLabel> caption = m_photo->GetCaption())
        caption->SetText(
            Core::Format(caption->GetText(), CProfileManager::Instance().GetCurrentProfile().name));
    // Pages after the first start invisible and are faded up by OnPageShown; the first keeps the
    // opacity it was created with.
    AddChild(m_photo);
    if (page > 1)
        m_photo->SetOpacity(0.0f);
}

void COutroScreen::OnPageShown()
{
    // Clicks are accepted when this fade has ended, not when it starts.
    AddAction(Fade(m_photo, kPageFadeTime, m_photo ? m_photo->GetOpacity() : 1.0f, 1.0f))
        ->Then(Core::CSetValueAction<bool>::Create(&m_photoReady, true));
}

void COutroScreen::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    CProfileManager::Instance().SetProfileFlag(kOutroFinishedFlag, true);
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CCreditsScreen>(), CFadeEffect::Create(), true);
}
