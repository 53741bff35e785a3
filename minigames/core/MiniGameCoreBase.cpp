#include "minigames/core/MiniGameCoreBase.h"

#include <utility>

CMiniGameCoreBase::CMiniGameCoreBase(int level, Core::THolder<Core::CContainer> container)
    : m_container(std::move(container))
    , m_level(level)
{
}

// The members go in reverse declaration order: the lose text, the lost event, the second worker, the
// container, the message event, the level record; then the own action worker.
CMiniGameCoreBase::~CMiniGameCoreBase() = default;

void CMiniGameCoreBase::Update(float) { }
void CMiniGameCoreBase::UpdateAlways(float) { }
void CMiniGameCoreBase::OnLeave() { }
void CMiniGameCoreBase::StartLevel() { m_inputBlocked = false; }
void CMiniGameCoreBase::OnMouseUp(Core::Vector2, sf::Mouse::Button) { }
void CMiniGameCoreBase::OnClick(Core::Vector2) { }

bool CMiniGameCoreBase::Finish()
{
    m_inputBlocked = true;
    m_state = 1;
    return true;
}

void CMiniGameCoreBase::Solve() { }
MiniGameRewardData CMiniGameCoreBase::GetLevelRecord() { return m_levelRecord; }
void CMiniGameCoreBase::UpdateActions(float dt) { m_secondWorker.UpdateActions(dt); }
void CMiniGameCoreBase::Skip() { }
void CMiniGameCoreBase::OnExit() { }
void CMiniGameCoreBase::RaiseLost() { m_lostEvent.Invoke(true); }
void CMiniGameCoreBase::SetLoseText(std::wstring text) { m_loseText = std::move(text); }
void CMiniGameCoreBase::ReleaseHolder(Core::THolder<Core::CRefCount>) { }
void CMiniGameCoreBase::OnQuestWindowClosed() { }

int CMiniGameCoreBase::GetBaseReward() const
{
    if (m_solvedBefore)
        return 10;
    // Compared unsigned, so negative levels fall outside too.
    if (static_cast<unsigned>(m_level) <= 14u)
        return 50 + 10 * m_level;
    return 777;
}
