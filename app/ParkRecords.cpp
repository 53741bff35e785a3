/*
 * Applies MD3_RECORD_IO to every record type of the header, inside namespace AD because the types
 * are declared there.
 */
#include "app/ParkRecords.h"

#include "app/RecordIO.h"

namespace AD {

MD3_RECORD_IO(PointActionLine)
MD3_RECORD_IO(PointAction)
MD3_RECORD_IO(PointData)
MD3_RECORD_IO(SceneUnlockData)
MD3_RECORD_IO(ObstacleData)
MD3_RECORD_IO(ParkMapData)
MD3_RECORD_IO(ParkUpgradeData)
MD3_RECORD_IO(QuestData)
MD3_RECORD_IO(NumberedTextData)
MD3_RECORD_IO(NumberedTextsData)
MD3_RECORD_IO(MarketValueData)
MD3_RECORD_IO(IntQuadData)
MD3_RECORD_IO(TrophyStepData)

} // namespace AD
