// The XML definition files of the game data. The first input byte chooses the reader (its value modulo
// the number of readers, in the order of kReaders), the rest is written as "data/in.xml" and read.

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/DecorList.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/gamedata/DevAttributes.h"
#include "app/gamedata/GameParameters.h"
#include "app/gamedata/ItemCatalogue.h"
#include "app/gamedata/StoryDataReaders.h"
#include "platform/ticpp/Exception.h"
#include "story/dialogue/DialogData.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

const std::string kPath = "data/in.xml";

using Reader = void (*)();

// Readers documented to throw ticpp::Exception on a bad file are called inside a catch of exactly
// that; anything else escaping a reader is a finding.
const Reader kReaders[] = {
    [] {
        PlayerProfile profile;
        LoadMiniGames(kPath, profile);
    },
    [] {
        PlayerProfile profile;
        LoadHOLocations(kPath, profile);
    },
    [] {
        GameDatabase db;
        LoadPointsData(kPath, db);
    },
    [] { LoadParticleList(kPath); },
    [] {
        GameDatabase db;
        LoadFoodList(kPath, db);
    },
    [] {
        GameDatabase db;
        ReadDecorList(kPath, db);
    },
    [] {
        GameDatabase db;
        ReadGameParameters(kPath, db);
    },
    [] {
        DialogStore store;
        LoadDialogs(kPath, store);
    },
    [] {
        GameDatabase db;
        try {
            LoadQuestDefinitionsOnce(kPath, db);
        } catch (const ticpp::Exception&) {
        }
    },
    [] {
        CItemCatalogue& catalogue = CItemCatalogue::Instance();
        catalogue.Clear();
        try {
            catalogue.Load(kPath);
        } catch (const ticpp::Exception&) {
        }
        catalogue.Find("lamp");
        catalogue.Clear();
    },
    [] {
        CDevAttributes table;
        table.LoadFile(kPath);
        table.Get("MaskParticles");
    },
    [] {
        CDevAttributes table;
        LoadNameValueTable(table, "data.in.Table", "name", "value");
        table.Get("MaskParticles");
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    if (size < 1)
        return 0;
    Fuzz::ScratchFolder folder;
    folder.Write(kPath, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    kReaders[data[0] % std::size(kReaders)]();
    return 0;
}
