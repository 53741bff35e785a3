/*
 * Applies MD3_RECORD_IO to the database record, which lives outside namespace AD.
 */
#include "app/GameDatabase.h"

#include "app/RecordIO.h"

MD3_RECORD_IO(GameDatabase)
