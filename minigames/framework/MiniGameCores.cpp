#include "minigames/framework/MiniGameCores.h"

#include "core3/Log.h"
#include "minigames/key_board/KeyBoardCore.h"
#include "minigames/sudoku/SudokuCore.h"
#include "minigames/two_match/TwoMatchCore.h"
#include "minigames/wire/WireCore.h"

#include <string>

Core::THolder<CMiniGameCoreBase> CreateMiniGameCore(int type, int level, Core::THolder<Core::CContainer> container)
{
    switch (type) {
    case CKeyBoardCore::kType:
        return CKeyBoardCore::Create(level, container);
    case CSudokuCore::kType:
        return CSudokuCore::Create(level, container);
    case CWireCore::kType:
        return CWireCore::Create(level, container);
    case CTwoMatchCore::kType:
        return CTwoMatchCore::Create(level, container);
    default:
        break;
    }
    // Minimal stand-in, to be completed with the minigames themselves: every type without a core yet
    // is refused here, and the puzzle selection stays open.
    Core::Log("MiniGameScreen:\tno minigame of type " + std::to_string(type) + " yet");
    return {};
}
