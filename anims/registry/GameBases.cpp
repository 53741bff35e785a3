// The destructors of the game-side bases: each runs only its bases' destructors (an action worker part
// before the container or control part).

#include "anims/registry/BoxStacking.h"
#include "anims/registry/KeyBoardPlacesAnim.h"
#include "anims/registry/LockCoreAnim.h"
#include "anims/registry/NetMeter.h"
#include "anims/registry/SudokuNumberPanel.h"
#include "anims/registry/TrainTracksBoard.h"
#include "anims/registry/TwoMatchWallpaper.h"
#include "anims/registry/WireCard.h"
#include "anims/registry/WireLevel.h"
#include "anims/registry/WireMachine.h"

CBoxStacking::~CBoxStacking() = default;
CNetMeter::~CNetMeter() = default;
CWireCard::~CWireCard() = default;
CWireMachine::~CWireMachine() = default;
CWireLevel::~CWireLevel() = default;
CTwoMatchWallpaper::~CTwoMatchWallpaper() = default;
CLockCoreAnim::~CLockCoreAnim() = default;
CSudokuNumberPanel::~CSudokuNumberPanel() = default;
CKeyBoardPlacesAnim::~CKeyBoardPlacesAnim() = default;
CTrainTracksPanelAnim::~CTrainTracksPanelAnim() = default;
CTrainTracksBackAnim::~CTrainTracksBackAnim() = default;
