/*
 * Applies MD3_RECORD_IO to ProfileCollection, whose Fields pairs the profile map with
 * PlayerProfile::name.
 */
#include "app/ProfileCollection.h"

#include "app/RecordIO.h"

MD3_RECORD_IO(ProfileCollection)
