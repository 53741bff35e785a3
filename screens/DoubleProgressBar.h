#pragma once
// A progress bar with a second fill that trails the first: it follows a rising value at 0.1 progress
// units per second and drops at once with a falling one. The two fills' animators are found lazily in
// the first updates after the fills exist.

#include "core3/Action.h"
#include "core3/UI/ProgressBar.h"

namespace Core {
class CAnimator;
}

class CDoubleProgressBar : public Core::UI::CProgressBar {
public:
    CDoubleProgressBar();
    ~CDoubleProgressBar() override;

    void Update(const float& dt) override;
    // The trailing fill, a component with a key-frame animator; none in the plain bar.
    virtual Core::THolder<Core::CContainer> GetSecondFill();

    Core::CActionWorker& GetActionWorker() { return m_worker; }

private:
    Core::CActionWorker m_worker;
    Core::THolder<Core::CAnimator> m_mainAnimator;
    Core::THolder<Core::CAnimator> m_trailingAnimator;
};
