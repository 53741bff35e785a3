/*
 * Turns a minigame type id into a core object by matching it against the kType constant of each
 * core class and calling that class's Create with the level and the container. The result goes
 * back as the common base class, so the minigame screen can drive every game in the same way. An
 * empty holder means that the game cannot be played, and the caller must test for it.
 */
#include "minigames/framework/MiniGameCores.h"

#include "core3/Log.h"
#include "minigames/box_stacking/BoxStackingCore.h"
#include "minigames/cards/CardsCore.h"
#include "minigames/corner_block/CornerBlockCore.h"
#include "minigames/four_elements/FourElementsCore.h"
#include "minigames/hex_connect/HexConnectCore.h"
#include "minigames/key_board/KeyBoardCore.h"
#include "minigames/lock/LockCore.h"
#include "minigames/magic_painting/MagicPaintingCore.h"
#include "minigames/mystery_castle/MysteryCastleCore.h"
#include "minigames/power/PowerCore.h"
#include "minigames/rune_matching/RuneMatchingCore.h"
#include "minigames/space_saver/SpaceSaverCore.h"
#include "minigames/sudoku/SudokuCore.h"
#include "minigames/train_tracks/TrainTracksCore.h"
#include "minigames/two_match/TwoMatchCore.h"
#include "minigames/virodaraz/VirodarazCore.h"
#include "minigames/vizezuzev_edavir/ForbiddenIslandCore.h"
#include "minigames/wire/WireCore.h"

#include <string>

Core::THolder<CMiniGameCoreBase> CreateMiniGameCore(
    int type, int level, Core::THolder<Core::CContainer> container)
{
    // The labels are the cores' own constants, so two cores with the same kType would not compile
    // here. A new minigame needs its header above and a case of its own.
    switch (type) {
    case CKeyBoardCore::kType:
        // The result of Create is passed on untested, here and in the other cases: an empty holder
        // from it reaches the caller without passing the log line at the end.
        return CKeyBoardCore::Create(level, container);
    case CPowerCore::kType:
        return CPowerCore::Create(level, container);
    case CRuneMatchingCore::kType:
        return CRuneMatchingCore::Create(level, container);
    case CFourElementsCore::kType:
        return CFourElementsCore::Create(level, container);
    case CHexConnectCore::kType:
        return CHexConnectCore::Create(level, container);
    case CLockCore::kType:
        return CLockCore::Create(level, container);
    case CMagicPaintingCore::kType:
        return CMagicPaintingCore::Create(level, container);
    case CMysteryCastleCore::kType:
        return CMysteryCastleCore::Create(level, container);
    case CVirodarazCore::kType:
        return CVirodarazCore::Create(level, container);
    case CCornerBlockCore::kType:
        return CCornerBlockCore::Create(level, container);
    case CForbiddenIslandCore::kType:
        return CForbiddenIslandCore::Create(level, container);
    case CBoxStackingCore::kType:
        return CBoxStackingCore::Create(level, container);
    case CCardsCore::kType:
        return CCardsCore::Create(level, container);
    case CSudokuCore::kType:
        return CSudokuCore::Create(level, container);
    case CWireCore::kType:
        return CWireCore::Create(level, container);
    case CTwoMatchCore::kType:
        return CTwoMatchCore::Create(level, container);
    case CSpaceSaverNewCore::kType:
        return CSpaceSaverNewCore::Create(level, container);
    case CTrainTracksCore::kType:
        return CTrainTracksCore::Create(level, container);
    default:
        break;
    }
    // The type ids this game has no minigame for (Trivia, Tangram and the others of the list) are
    // refused here, and the puzzle selection stays open.
    Core::Log("MiniGameScreen:\tno minigame of type " + std::to_string(type));
    // StartGame takes the empty holder as a refusal, removes the container again and returns
    // false.
    return {};
}
