#pragma once
// The shape every game-data record shares. The game database "gamedata.bin" and the settings file
// "Setting" are built from plain value records; each record lists its fields once, in wire order, in a
// static member template
//
//     template <class Self, class F> static void Fields(Self& self, F& f);
//
// and both its writer and its reader walk that one list (app/RecordIO.h), so the two can never
// disagree on the layout. Serialize writes the record; Deserialize reads it and reports whether the
// bytes were a complete, well-formed record. A failed Deserialize leaves the record as it was.

#include "core3/RefCount.h"

namespace Core {
class IDataInputStream;
class IDataOutputStream;
} // namespace Core

// Declares the operations of a record type: Serialize, Deserialize and member-wise equality.
// Their definitions come from MD3_RECORD_IO (app/RecordIO.h) in the record's source file.
#define MD3_RECORD_OPERATIONS(Type)                                                                          \
    void Serialize(Core::THolder<Core::IDataOutputStream> stream) const;                                     \
    bool Deserialize(Core::THolder<Core::IDataInputStream> stream);                                          \
    bool operator==(const Type&) const = default
