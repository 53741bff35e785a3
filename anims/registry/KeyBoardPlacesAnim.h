#pragma once
// Base of the generated Key Board board: the moves number, the option text and the two result marks.
// Minimal stand-in, to be completed with the Key Board minigame: the two lists of point lists that the
// minigame keeps on the board stay empty until it fills them.

#include "core3/Container.h"

#include <vector>

namespace Core {
class CLabel;
}

class CKeyBoardPlacesAnim : public Core::CContainer {
public:
    CKeyBoardPlacesAnim() = default;
    ~CKeyBoardPlacesAnim() override;

    virtual Core::THolder<Core::CLabel> GetMovesText() = 0;
    virtual Core::THolder<Core::CContainer> GetKeyBoardOk() = 0;
    virtual Core::THolder<Core::CContainer> GetKeyBoardNo() = 0;
    virtual Core::THolder<Core::CLabel> GetOptionsText() = 0;

protected:
    std::vector<std::vector<int>> m_first;
    std::vector<std::vector<int>> m_second;
};
