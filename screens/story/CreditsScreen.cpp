/*
 * Runs the credits as two strands: the text roll and the slide show behind it, both started by
 * OnAttached. The slide show goes in a circle: LoadNextWallpaper asks the loader for one picture,
 * ShowNextWallpaper fades it in once it is there, and the wait after the fade leads back to
 * LoadNextWallpaper. The end of the roll and a click only set m_finishRequested; the next OnUpdate
 * then does the hand-over, once. While a picture is loading, m_loaderEvent marks a subscription
 * that has to be removed before the screen goes away.
 */
#include "screens/story/CreditsScreen.h"

#include "anims/extras/wallpapers/CreditsWallpaperAnim.h"
#include "anims/menus/CreditsButton.h"
#include "anims/menus/CreditsText2.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Event.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextureResource.h"
#include "screens/MainMenuHandOver.h"
#include "screens/MenuMusicFlag.h"
#include "screens/ParkHandOver.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using Step = Core::CMethodDelegate0<CCreditsScreen, void>;

constexpr float kRollTime = 21.0f;
// Counted from the start like the roll, so the statistic goes up 3 seconds before the text has
// finished.
constexpr float kWatchedTime = 18.0f;
constexpr short kOutroFinishedFlag = 14;
// The statistic of the credits watched to the end.
constexpr int kStatCreditsWatched = 50;

const char* const kWallpapers[] = { "Images/Wallpapers/Bathysphere.jpg",
    "Images/Wallpapers/BumperCarHouse.jpg", "Images/Wallpapers/CarnivalWagon.jpg",
    "Images/Wallpapers/Carousel.jpg", "Images/Wallpapers/ConcessionStand.jpg",
    "Images/Wallpapers/CraneVending.jpg", "Images/Wallpapers/Facecutouts.jpg",
    "Images/Wallpapers/FerrisWheel.jpg", "Images/Wallpapers/FortuneTeller.jpg",
    "Images/Wallpapers/FunHouse.jpg", "Images/Wallpapers/GypsyWagon.jpg", "Images/Wallpapers/MagicShow.jpg",
    "Images/Wallpapers/MineCartRide.jpg", "Images/Wallpapers/MysteryCastle.jpg",
    "Images/Wallpapers/PirateShipRide.jpg", "Images/Wallpapers/Playground.jpg",
    "Images/Wallpapers/PuppetTheatre.jpg", "Images/Wallpapers/RingTheBell.jpg",
    "Images/Wallpapers/Rollercoaster.jpg", "Images/Wallpapers/ShootingGallery.jpg",
    "Images/Wallpapers/SkeeBall.jpg", "Images/Wallpapers/SuvenirShop.jpg", "Images/Wallpapers/TeaCupRide.jpg",
    "Images/Wallpapers/ThemeParkMap.jpg", "Images/Wallpapers/TicketBooth.jpg",
    "Images/Wallpapers/UpsidedownHouse.jpg" };

// A random index from 0 to bound - 1, from 15-bit rand() values combined until their range covers bound.
std::size_t RandomBelow(std::size_t bound)
{
    // Each round adds 15 random bits. A bound of 26 needs one round, 40000 needs two, and a bound
    // of 1 needs none and gives 0. The bound must not be 0, because the result is a remainder by
    // it.
    std::size_t value = 0;
    for (std::size_t range = 1; range < bound; range <<= 15)
        value = (value << 15) | std::size_t(rand() & 0x7fff);
    return value % bound;
}

} // namespace

Core::THolder<CCreditsScreen> CCreditsScreen::New()
{
    const Core::THolder<CCreditsScreen> screen(new CCreditsScreen());
    screen->Init();
    return screen;
}

CCreditsScreen::CCreditsScreen()
    : m_paths(std::begin(kWallpapers), std::end(kWallpapers))
    , m_aspectMismatch(Core::CDevice::Instance().IsAspectMismatch())
{
    // Shuffles in place: entry k changes places with a random entry from 0 to k, itself included,
    // so every order of the pictures can come up.
    for (std::size_t k = 1; k < m_paths.size(); ++k) {
        const std::size_t j = RandomBelow(k + 1);
        if (j != k)
            std::swap(m_paths[k], m_paths[j]);
    }
}

// The loader's event belongs to the device and would otherwise keep a delegate to a destroyed
// screen.
CCreditsScreen::~CCreditsScreen() { StopWaitingForLoader(); }

void CCreditsScreen::OnAttached()
{
    CScreenBase::OnAttached();
    SetPosition(840.0f, 525.0f);
    const Core::THolder<Core::UI::CScreenBase> parent = GetParentScreen();
    // Placed 11000 above the parent's depth, or at 11000 without a parent.
    SetDepth(11000 + (parent ? parent->GetDepth() : 0));
    m_nextPath = 0;
    LoadNextWallpaper();
    OnShown();

    const Core::THolder<Anims::CCreditsText2> text = GetCreditsText();
    if (!text)
        return;
    if (const Core::THolder<Anims::CCreditsButton> button = text->GetCreditsButton()) {
        // The button is hidden and the second text moves up by a third of the button's height: 90
        // high means 30 up.
        button->SetVisible(false);
        const Core::Bounds bounds = button->GetBounds();
        if (const Core::THolder<Core::CLabel> text2 = text->GetText2())
            text2->SetPosition(
                text2->GetPosition().x, text2->GetPosition().y - (bounds.bottom - bounds.top) / 3.0f);
    }
    const Core::Bounds local = text->GetLocalBounds();
    // Half the screen height plus a little more than half the text height, so that a text centred
    // on its origin starts below the screen and ends above it. A text 1800 high gives 525 + 1000 =
    // 1525: it rolls from y 1525 to -1525, and its top edge starts at 625, 100 below the screen's
    // lower edge.
    const float travel = 525.0f + (local.bottom - local.top) / 1.8f;
    text->SetPosition(0.0f, travel);
    AddAction(
        Core::CFlyAction::Create(text, kRollTime,
            Core::DoLineStrategy<Core::Vector2>::Create(text->GetPosition(), Core::Vector2(0.0f, -travel)),
            Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
            Core::DoNothingStrategy<float>::Create(), false))
        ->Then(Core::Execute(Step::Create(this, &CCreditsScreen::OnRollFinished)));
    // Hangs on a wait of its own and not on the roll's chain, since it is due before the roll
    // ends.
    AddAction(Core::CWaitAction::Create(kWatchedTime))
        ->Then(Core::Execute(Step::Create(this, &CCreditsScreen::CountCreditsWatched)));
}

void CCreditsScreen::LoadNextWallpaper()
{
    if (m_nextPath >= m_paths.size())
        return; // the last wallpaper stays
    // One picture at a time goes to the second background loader, and only when it is due.
    std::list<std::string> names { m_paths[m_nextPath] };
    // Noted before the loader is asked, so that Remove also unloads a picture whose loading was
    // still under way.
    m_loadedSheets.push_back(m_paths[m_nextPath]);
    Core::CEvent0* loaded = QueueWallpaper(names);
    if (!loaded) {
        // No loader runs (no device window): the picture is read when it is first drawn.
        ShowNextWallpaper();
        return;
    }
    // The loader's completion fires on the main thread, in the device's per-frame step.
    m_loaderEvent = loaded;
    loaded->Add(Step::Create(this, &CCreditsScreen::OnWallpaperLoaded));
}

Core::CEvent0* CCreditsScreen::QueueWallpaper(std::list<std::string>& names)
{
    return Core::CDevice::Instance().QueueSheetPreload(names, nullptr);
}

void CCreditsScreen::StopWaitingForLoader()
{
    // The pointer is cleared as it is read, so calling this twice, as Remove and the destructor
    // do, is harmless. The delegate is built anew and has to equal the one added: same object,
    // same method.
    if (Core::CEvent0* loaded = std::exchange(m_loaderEvent, nullptr))
        loaded->Remove(Step::Create(this, &CCreditsScreen::OnWallpaperLoaded));
}

void CCreditsScreen::OnWallpaperLoaded()
{
    // Unsubscribes first: a later firing of this event must not show a picture that was not asked
    // for here.
    StopWaitingForLoader();
    ShowNextWallpaper();
}

void CCreditsScreen::ShowNextWallpaper()
{
    // The index moves on only here, so until then it names the picture being loaded.
    const std::string path = m_paths[m_nextPath++];
    const Core::THolder<Core::CTextureResource> texture
        = Core::CTextureResource::CreateFromIntRect(path, 0, 0, 1680, 1050, 1);
    const Core::THolder<Core::CSprite> sprite = Core::CSprite::Create(texture, sf::Color::White, 0);
    sprite->SetScale(1680.0f, 1050.0f);
    const Core::THolder<Core::CContainer> wallpaper = Anims::CCreditsWallpaperAnim::New();
    wallpaper->SetOpacity(0.0f);
    wallpaper->AddChild(sprite);
    AddChild(wallpaper);
    if (!m_aspectMismatch)
        wallpaper->SetPosition(-140.0f, 0.0f);
    // Remembered so that OnUpdate can move the pictures already shown when the aspect changes.
    m_wallpapers.push_back(wallpaper);
    // One second of fade and five of waiting make 6 seconds a picture. Without loading time they
    // start at 0, 6, 12 and 18 seconds, so about four of the 26 appear during the roll.
    QueueAction(
        Core::CFlyAction::CreateFade(wallpaper, 1.0f, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false))
        ->Then(Core::CWaitAction::Create(5.0f))
        ->Then(Core::Execute(Step::Create(this, &CCreditsScreen::LoadNextWallpaper)));
}

void CCreditsScreen::OnRollFinished() { RequestFinish(); }

void CCreditsScreen::CountCreditsWatched()
{
    CStatTrophyManager::Instance().IncrementStat(kStatCreditsWatched);
}

void CCreditsScreen::RequestFinish()
{
    // Only a request: it can be made several times, by clicks and by the roll, and OnUpdate acts
    // on it once.
    m_finishRequested = true;
    SetMenuMusicFlag(true);
}

void CCreditsScreen::OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button)
{
    CScreenBase::OnMouseDown(position, button);
    const Core::THolder<Anims::CCreditsText2> text = GetCreditsText();
    const Core::THolder<Anims::CCreditsButton> credits = text ? text->GetCreditsButton() : nullptr;
    // A click on the credits button does not end the credits, but only while that button is
    // visible; OnAttached hides it.
    if (credits && credits->IsVisible() && credits->HitTest(position))
        return;
    RequestFinish();
}

void CCreditsScreen::OnChildScreenClosed(Core::THolder<Core::UI::CControlBase>) { }

void CCreditsScreen::OnUpdate(const float& dt)
{
    CScreenBase::OnUpdate(dt);
    const bool mismatch = Core::CDevice::Instance().IsAspectMismatch();
    // Acts on a change only. The offsets are the ones ShowNextWallpaper gives new pictures, 0 or
    // -140, and have to stay equal to them.
    if (mismatch != m_aspectMismatch) {
        m_aspectMismatch = mismatch;
        for (const Core::THolder<Core::CContainer>& wallpaper : m_wallpapers)
            wallpaper->SetPosition(mismatch ? 0.0f : -140.0f, 0.0f);
    }
    if (!m_finishRequested || m_handedOver)
        return;
    // Set before the hand-over, so that later frames do not start another one.
    m_handedOver = true;
    if (CProfileManager::Instance().HasProfileFlag(kOutroFinishedFlag))
        GoToPark(GetSelfScreen());
    else
        GoToMainMenu(GetSelfScreen());
}

void CCreditsScreen::Remove(bool)
{
    // First of all, so that a picture finishing late cannot add a wallpaper to a screen that is
    // being taken down.
    StopWaitingForLoader();
    Core::CDevice::Instance().UnloadSheets(m_loadedSheets, true);
    m_wallpapers.clear();
    CScreenBase::Remove(false);
}
