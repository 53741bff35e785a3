/*
 * Applies MD3_RECORD_IO to each record the header declares, inside their namespace; the order of a
 * record's fields comes from its Fields template, not from this list.
 */
#include "app/GameDataRecords.h"

#include "app/RecordIO.h"

namespace AD {

MD3_RECORD_IO(FlaggedPair)
MD3_RECORD_IO(AchievementRequirement)
MD3_RECORD_IO(AchievementData)
MD3_RECORD_IO(TreeNodeData)
MD3_RECORD_IO(NodeTreeData)
MD3_RECORD_IO(RippleMeshFrameData)
MD3_RECORD_IO(RippleMeshData)
MD3_RECORD_IO(FoodData)
MD3_RECORD_IO(ExtendedNodeData)
MD3_RECORD_IO(NodeGroupData)
MD3_RECORD_IO(MotionPathData)
MD3_RECORD_IO(WaypointLinkData)
MD3_RECORD_IO(WaypointAttribute)
MD3_RECORD_IO(WaypointData)
MD3_RECORD_IO(WaypointGraphData)

} // namespace AD
