#include "app/Profile.h"

#include "app/RecordIO.h"

MD3_RECORD_IO(PlayerProfile)
