#pragma once
// One turn card of Vizezuzev Edavir: face down (its back showing) until it flips over to show the island
// picture of its kind.

#include "core3/Action.h"
#include "core3/Container.h"

#include <vector>

class CForbiddenIslandTurn : public Core::CContainer {
public:
    explicit CForbiddenIslandTurn(int kind);
    ~CForbiddenIslandTurn() override;

    // The turn-over, not started: the back turning edge-on, the face opening out (the back's
    // follow-up), and the shadow's two halves (the second the first's follow-up); each half lasts half
    // the duration.
    std::vector<Core::THolder<Core::CActionBase>> Flip(float duration);

    int GetKind() const { return m_kind; }
    bool IsFlipped() const { return m_flipped; }
    Core::THolder<Core::CContainer> GetFace() const { return m_face; }
    Core::THolder<Core::CContainer> GetBack() const { return m_back; }
    Core::THolder<Core::CContainer> GetShadow() const { return m_shadow; }

private:
    int m_kind;
    Core::THolder<Core::CContainer> m_face;
    Core::THolder<Core::CContainer> m_back;
    Core::THolder<Core::CContainer> m_shadow;
    bool m_flipped = false;
};
