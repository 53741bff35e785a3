#pragma once
// Base of the generated Key Board board: the moves number, the option text and the two result marks.
// The board also carries two lists of point lists, empty after construction; neither the board's build
// nor the Key Board minigame (which keeps its paths itself) fills them.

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
