#include "story/TutorShow.h"

#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Container.h"
#include "core3/UI/ScreenBase.h"

namespace {

std::set<int32_t>& ShownIds() { return CProfileManager::Instance().GetCurrentProfile().shownTutorials; }

} // namespace

Core::THolder<CTutorShow> CTutorShow::Create() { return Core::THolder<CTutorShow>(new CTutorShow()); }

CTutorShow::CTutorShow()
    : m_scroll(Anims::CtutorialScrollAnim::New())
{
}

CTutorShow::~CTutorShow()
{
    ClearActions();
    // Children link to their parent: the scroll's tree is taken apart before it goes.
    if (m_scroll)
        m_scroll->Remove(false);
}

void CTutorShow::Init(Core::THolder<Core::CContainer>, Core::THolder<Core::UI::CScreenBase>,
    Core::THolder<Core::CContainer>, Core::THolder<Core::CContainer>)
{
}

bool CTutorShow::ShowTutorial(int id, Core::Vector2 position, int flags, float delay)
{
    if (m_suspended || IsTutorialShown(id))
        return false;
    const Request request { id, position, flags, delay };
    if (m_current < 0 && m_queue.empty() && delay <= 0.0f)
        Display(request);
    else
        m_queue.push_back(request);
    if (m_current < 0 && !m_queue.empty())
        m_delay = m_queue.front().delay;
    return true;
}

void CTutorShow::Display(const Request& request)
{
    m_current = request.id;
    MarkShown(request.id);
    m_shown.Invoke(request.id);
}

void CTutorShow::ShowNext()
{
    while (m_current < 0 && !m_queue.empty() && !m_suspended) {
        const Request next = m_queue.front();
        m_queue.pop_front();
        if (!IsTutorialShown(next.id))
            Display(next);
    }
}

bool CTutorShow::HideTutorial(int id, int)
{
    if (m_current < 0 || m_current != id)
        return false;
    m_current = -1;
    m_delay = m_queue.empty() ? 0.0f : m_queue.front().delay;
    if (m_delay <= 0.0f)
        ShowNext();
    return true;
}

bool CTutorShow::HideCurrentTutorial(int result) { return HideTutorial(m_current, result); }

bool CTutorShow::IsTutorialShown(int id) const { return ShownIds().count(id) != 0; }

void CTutorShow::MarkShown(int id)
{
    if (id == 35 || id == 119 || id == 120)
        return;
    ShownIds().insert(id);
}

void CTutorShow::CloseAll()
{
    m_suspended = true;
    m_queue.clear();
}

void CTutorShow::SetPlace(int index, float x, float y) { m_places[index] = Core::Vector2(x, y); }

Core::Vector2 CTutorShow::GetPlace(int index) const
{
    const auto found = m_places.find(index);
    return found == m_places.end() ? Core::Vector2() : found->second;
}

bool CTutorShow::IsClickBlocked(const Core::Vector2&) const { return m_current >= 0; }

void CTutorShow::Update(float dt)
{
    if (m_current >= 0 || m_queue.empty() || m_suspended)
        return;
    m_delay -= dt;
    if (m_delay <= 0.0f)
        ShowNext();
}
