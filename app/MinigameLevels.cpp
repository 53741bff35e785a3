/*
 * Applies the record macro to the record types of the minigame tables, component types ahead of
 * the records that hold them, and finds a minigame entry by its id.
 */
#include "app/MinigameLevels.h"

#include "app/RecordIO.h"

namespace AD {

MD3_RECORD_IO(MinigameLevelCommonData)
MD3_RECORD_IO(IntPairData)
MD3_RECORD_IO(IntTripleData)
MD3_RECORD_IO(IntListPairData)
MD3_RECORD_IO(BoxStackingLevelData)
MD3_RECORD_IO(CardsLevelData)
MD3_RECORD_IO(CornerBlockLevelData)
MD3_RECORD_IO(ForbiddenIslandItemData)
MD3_RECORD_IO(ForbiddenIslandLevelData)
MD3_RECORD_IO(FourElementsGroupData)
MD3_RECORD_IO(FourElementsElementData)
MD3_RECORD_IO(FourElementsData)
MD3_RECORD_IO(HexConnectLineData)
MD3_RECORD_IO(HexConnectLevelData)
MD3_RECORD_IO(KeyBoardLevelData)
MD3_RECORD_IO(LockLevelData)
MD3_RECORD_IO(MagicPaintingLevelData)
MD3_RECORD_IO(MiniGameEntryLevelData)
MD3_RECORD_IO(MiniGameEntry)
MD3_RECORD_IO(MysteryCastleSlotData)
MD3_RECORD_IO(MysteryCastleLevelData)
MD3_RECORD_IO(ByteListItemData)
MD3_RECORD_IO(ByteListLevelData)
MD3_RECORD_IO(VirodarazItemData)
MD3_RECORD_IO(VirodarazLevelData)
MD3_RECORD_IO(PowerItemData)
MD3_RECORD_IO(PowerLevelData)
MD3_RECORD_IO(RuneMatchingLevelData)
MD3_RECORD_IO(SpaceSaverItemData)
MD3_RECORD_IO(SpaceSaverLevelData)
MD3_RECORD_IO(SudokuLevelData)
MD3_RECORD_IO(FloatPairData)
MD3_RECORD_IO(FloatPairShapeData)
MD3_RECORD_IO(FloatPairLevelData)
MD3_RECORD_IO(TrainTracksLevelData)
MD3_RECORD_IO(IntQuadLevelData)
MD3_RECORD_IO(TwoMatchLevelData)
MD3_RECORD_IO(WireItemData)
MD3_RECORD_IO(WireLevelData)
MD3_RECORD_IO(MinigameLevelTables)

MiniGameEntry MinigameLevelTables::FindMiniGameEntry(int32_t id) const
{
    // A plain scan in list order, because an entry's id is its own field and need not match its
    // position.
    for (const MiniGameEntry& entry : miniGameEntries) {
        if (entry.id == id)
            return entry;
    }
    // With ids 3 and 7 in the list, asking for 5 gives an empty name, id 0 and no levels. Asking
    // for a missing id 0 gives the same, so check the name or levels rather than the id.
    return MiniGameEntry {};
}

} // namespace AD
