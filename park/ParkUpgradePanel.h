#pragma once
// Minimal stand-in of the upgrade panel of an attraction, to be completed with the park upgrades: only the
// lock that the tour train puts on it while it drives to its depot (a locked panel shows its cover and
// takes no upgrade). The park screen opens no upgrade panel yet.

#include "core3/RefCount.h"

class CParkUpgradePanel : public Core::CRefCount {
public:
    void SetLocked(bool locked) { m_locked = locked; }
    bool IsLocked() const { return m_locked; }

private:
    bool m_locked = false;
};
