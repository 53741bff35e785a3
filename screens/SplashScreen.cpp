/*
 * Reads an XML list of pictures and plays it as a small state machine driven by fade callbacks and
 * the frame update. ShowCurrentSplash starts a fade in, whose end turns the timer on; OnUpdate or
 * OnClick then calls EndCurrentSplash, whose fade out ends in OnSplashHidden, which advances
 * m_index and shows the next entry. While m_timerOn is true, m_index refers to a valid entry, so
 * the handlers index m_entries without a check of their own. Every way out goes through
 * GoToLoadingScreen.
 */
#include "screens/SplashScreen.h"

#include "app/gamedata/StaticDefaults.h"
#include "core3/Action.h"
#include "core3/BitmapFont.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "platform/ticpp/ticpp.h"
#include "screens/LoadingScreen.h"
#include "screens/MenuMusicFlag.h"

#include <exception>

namespace {

const char* const kSplashFolder = "./images/splashes/";
const char* const kSplashList = "splashdata.xml";
const char* const kTextFont = "Fonts/Dora.bin";
constexpr float kFadeTime = 0.5f;
const sf::Color kWhite(255, 255, 255, 255);
const sf::Color kShadow(64, 64, 64, 255);

using SplashStep = Core::CMethodDelegate0<CSplashScreen, void>;

Core::THolder<Core::CActionBase> Fade(Core::THolder<Core::CComponent> target, float from, float to)
{
    return Core::CFlyAction::CreateFade(
        std::move(target), kFadeTime, Core::DoLineStrategy<float>::Create(from, to), false);
}

// Accepts only 0 and 1: a missing attribute succeeds and leaves out at its default, while a value
// such as 2 returns false and makes ReadSplashList reject the list.
bool ReadFlag(const ticpp::Element& element, const char* name, bool& out)
{
    if (!element.HasAttribute(name))
        return true;
    int value = 0;
    element.GetAttribute(name, &value);
    if (value != 0 && value != 1)
        return false;
    out = value == 1;
    return true;
}

} // namespace

bool ReadSplashList(const std::string& path, std::vector<SplashEntry>& out)
{
    try {
        ticpp::Document document(path);
        document.LoadFile();
        ticpp::Element* root = document.FirstChildElement();
        // Passing false makes the lookup return null instead of throwing when there is no further
        // element, so the end of the list ends the loop and is not taken for a read error.
        for (ticpp::Element* item = root->FirstChildElement(false); item;
             item = item->NextSiblingElement(false)) {
            SplashEntry entry;
            entry.filename = item->GetAttribute("filename");
            item->GetAttribute("timeToShow", &entry.timeToShow, false);
            if (!ReadFlag(*item, "skip", entry.skip) || !ReadFlag(*item, "showText", entry.showText))
                return false;
            out.push_back(entry);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

CSplashScreen::CSplashScreen() = default;

CSplashScreen::~CSplashScreen() = default;

Core::THolder<Core::CSprite> CSplashScreen::GetPicture() const { return m_picture; }

Core::THolder<Core::CLabel> CSplashScreen::GetText1() const { return m_text1; }

void CSplashScreen::OnAttached()
{
    SetMenuMusicFlag(true);
    Core::PlayMusic(g_menuMusic, true, 2.0f);
    CScreenBase::OnAttached();
    SetPosition(840.0f, 525.0f);
    if (!ReadSplashList(std::string(kSplashFolder) + kSplashList, m_entries)) {
        // Drops the entries read before the error, so a list that is broken halfway shows no
        // pictures at all.
        m_entries.clear();
        GoToLoadingScreen();
        return;
    }
    ShowCurrentSplash();
}

void CSplashScreen::ShowCurrentSplash()
{
    // Loops only past pictures that fail to load. If none of the remaining ones loads, m_index
    // reaches the size of the list and the screen moves on.
    while (m_index < m_entries.size()) {
        if (m_picture) {
            m_picture->Remove(false);
            m_picture = Core::THolder<Core::CSprite>();
        }
        const Core::THolder<Core::CTextureResource> texture = Core::CTextureResource::CreateFromIntRect(
            kSplashFolder + m_entries[m_index].filename, 0, 0, 1680, 1050, 1);
        const Core::THolder<Core::CSheet> sheet
            = texture ? texture->GetSheet() : Core::THolder<Core::CSheet>();
        if (!sheet || !sheet->GetTexture()) {
            ++m_index; // a picture that does not load is skipped
            continue;
        }
        m_picture = Core::CSprite::Create(texture, sf::Color(255, 255, 255, 255), 0);
        m_picture->SetTransform(0.0f, 0.0f, 1680.0f, 1050.0f, 0.0f, 0.0f);
        m_picture->SetDepth(0);
        AddChild(m_picture);
        QueueAction(Fade(m_picture, 0.0f, 1.0f))
            ->Then(Core::Execute(SplashStep::Create(this, &CSplashScreen::OnSplashShown)));
        if (m_entries[m_index].showText) {
            // The previous texts are still children here, faded to zero opacity, and are removed
            // only once another entry needs texts.
            for (Core::THolder<Core::CLabel>* held : { &m_text1, &m_shadow1, &m_text2, &m_shadow2 }) {
                if (*held)
                    (*held)->Remove(false);
            }
            // Each shadow repeats its text 2 units right and down (-450 becomes -448, -350 becomes
            // -348), at depth 1 between the picture at 0 and the white text at 2.
            m_text1 = MakeText(L"UI.splashtext1", kWhite, 2, -450.0f, -350.0f);
            m_shadow1 = MakeText(L"UI.splashtext1", kShadow, 1, -448.0f, -348.0f);
            m_text2 = MakeText(L"UI.splashtext2", kWhite, 2, -50.0f, 107.0f);
            m_shadow2 = MakeText(L"UI.splashtext2", kShadow, 1, -48.0f, 109.0f);
        }
        return;
    }
    GoToLoadingScreen();
}

Core::THolder<Core::CLabel> CSplashScreen::MakeText(
    const wchar_t* id, sf::Color colour, int depth, float x, float y)
{
    const Core::THolder<Core::CLabel> label = Core::CLabel::CreateFromEntry(
        Core::GetFont(kTextFont), Core::GetTextEntry(id), 0, kWhite, 2, 2, 600.0f, false, false);
    AddChild(label);
    label->SetColor(colour);
    label->SetDepth(depth);
    label->SetHorizontalAlignment(2);
    label->SetVerticalAlignment(2);
    label->SetPosition(x, y);
    label->SetOpacity(0.0f);
    AddAction(Fade(label, 0.0f, 1.0f));
    return label;
}

void CSplashScreen::OnSplashShown()
{
    m_timerOn = true;
    m_elapsed = 0.0f;
}

void CSplashScreen::OnSplashHidden()
{
    ++m_index;
    ShowCurrentSplash();
}

void CSplashScreen::OnUpdate(const float& dt)
{
    CScreenBase::OnUpdate(dt);
    if (!m_timerOn)
        return;
    m_elapsed += dt;
    // Counts from the end of the fade in: an entry of 3 seconds takes about 4 with both
    // half-second fades, and one of 0 ends on the first update after it is fully shown.
    if (m_elapsed >= float(m_entries[m_index].timeToShow))
        EndCurrentSplash();
}

void CSplashScreen::OnClick(const Core::Vector2& position, sf::Mouse::Button button)
{
    CScreenBase::OnClick(position, button);
    if (m_timerOn && m_entries[m_index].skip)
        EndCurrentSplash();
}

void CSplashScreen::EndCurrentSplash()
{
    // With three entries, index 2 gives 3 >= 3, so the last picture gets no fade out of its own.
    if (m_index + 1 >= m_entries.size()) {
        // The transition's effect covers the last picture and its texts.
        GoToLoadingScreen();
        return;
    }
    // Must be off during the fade out; otherwise the next update or a click would end the same
    // picture again and m_index would advance twice.
    m_timerOn = false;
    QueueAction(Fade(m_picture, 1.0f, 0.0f))
        ->Then(Core::Execute(SplashStep::Create(this, &CSplashScreen::OnSplashHidden)));
    if (m_entries[m_index].showText) {
        for (const Core::THolder<Core::CLabel>& label : { m_text1, m_text2, m_shadow1, m_shadow2 })
            if (label)
                AddAction(Fade(label, 1.0f, 0.0f));
    }
}

void CSplashScreen::GoToLoadingScreen()
{
    // Lets the transition be queued only once, however often this is called.
    if (m_leaving)
        return;
    m_leaving = true;
    m_timerOn = false;
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CLoadingScreen>(), CFadeEffect::Create(), true);
}
