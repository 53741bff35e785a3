/*
 * Gives each scene record its Serialize and Deserialize bodies, which walk the record's own Fields
 * list through the shared writer and reader.
 */
#include "app/SceneRecords.h"

#include "app/RecordIO.h"

namespace AD {

MD3_RECORD_IO(BonusGoalData)
MD3_RECORD_IO(BonusStepData)
MD3_RECORD_IO(ScoreBandData)
MD3_RECORD_IO(BonusGoalsData)
MD3_RECORD_IO(DecorData)
MD3_RECORD_IO(TrophyData)
MD3_RECORD_IO(DialogAction)
MD3_RECORD_IO(DialogLine)
MD3_RECORD_IO(Dialog)
MD3_RECORD_IO(RainbowFishData)
MD3_RECORD_IO(PlacementGroupData)
MD3_RECORD_IO(InteractiveItemData)
MD3_RECORD_IO(MarketGoodData)

} // namespace AD
