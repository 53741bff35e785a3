// The settings file "Setting" (a player's save): the format number, then the profile collection body,
// read through the game's own file reader.

#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/FuzzTempFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    static const Fuzz::TempFile file("Setting");
    if (!file.Write(data, size))
        std::abort();
    ProfileCollection collection;
    collection.currentPlayerName = L"unchanged";
    const SettingsFileStatus status
        = ReadSettingsFile(std::filesystem::path(file.Path()).wstring(), collection);
    // A damaged body gives the profiles before the damage, with a current name among them or the empty
    // one; anything else but a clean read leaves the target as it was.
    if (status.salvaged) {
        if (status.result != SettingsReadResult::Damaged || collection.profiles.empty()
            || int(collection.profiles.size()) != status.profilesRead
            || !(collection.currentPlayerName.empty()
                || collection.profiles.contains(collection.currentPlayerName)))
            std::abort();
    } else if (status.result != SettingsReadResult::Read && collection.currentPlayerName != L"unchanged") {
        std::abort();
    }
    return 0;
}
