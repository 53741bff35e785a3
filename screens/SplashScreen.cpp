#include "screens/SplashScreen.h"

#include "core3/Action.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "platform/ticpp/ticpp.h"
#include "screens/LoadingScreen.h"

#include <exception>

namespace {

const char* const kSplashFolder = "./images/splashes/";
const char* const kSplashList = "splashdata.xml";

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

void CSplashScreen::OnAttached()
{
    CScreenBase::OnAttached();
    SetPosition(840.0f, 525.0f);
    if (!ReadSplashList(std::string(kSplashFolder) + kSplashList, m_entries)) {
        m_entries.clear();
        GoToLoadingScreen();
        return;
    }
    ShowCurrentSplash();
}

void CSplashScreen::ShowCurrentSplash()
{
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
        m_picture->SetPosition(0.0f, 0.0f);
        m_picture->SetScale(1680.0f, 1050.0f);
        m_picture->SetDepth(0);
        AddChild(m_picture);
        m_elapsed = 0.0f;
        m_timerOn = true;
        return;
    }
    GoToLoadingScreen();
}

void CSplashScreen::OnUpdate(const float& dt)
{
    CScreenBase::OnUpdate(dt);
    if (!m_timerOn)
        return;
    m_elapsed += dt;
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
    m_timerOn = false;
    if (m_index + 1 >= m_entries.size()) {
        GoToLoadingScreen();
        return;
    }
    ++m_index;
    ShowCurrentSplash();
}

void CSplashScreen::GoToLoadingScreen()
{
    if (m_leaving)
        return;
    m_leaving = true;
    m_timerOn = false;
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CLoadingScreen>(), CFadeEffect::Create(), true);
}
