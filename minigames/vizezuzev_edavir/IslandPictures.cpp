/*
 * Turns a kind number into a newly made face picture through a table of maker functions, or into
 * an empty handle when the number has no picture.
 */
#include "minigames/vizezuzev_edavir/IslandPictures.h"

#include "anims/minigames/vizezuzev_edavir/IslandCard0.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard1.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard10.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard11.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard2.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard3.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard4.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard5.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard6.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard7.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard8.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard9.h"

// Makes a new picture on each call, so two cards of the same kind don't share one object and can
// be moved and faded separately.
Core::THolder<Core::CContainer> NewIslandPicture(int kind)
{
    using Maker = Core::THolder<Core::CContainer> (*)();
    // The position in the table is the kind, so the entries must stay in number order, unlike the
    // includes above, where 10 and 11 come before 2. Kind 10, for example, picks the eleventh
    // entry. The lambdas capture nothing, which lets them convert to plain function pointers.
    static const Maker makers[] = {
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard0::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard1::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard2::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard3::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard4::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard5::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard6::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard7::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard8::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard9::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard10::New()); },
        [] { return Core::THolder<Core::CContainer>(Anims::CIslandCard11::New()); },
    };
    // The limit must equal the number of makers: an added picture stays out of reach until it is
    // raised.
    if (kind < 0 || kind >= 12)
        return {};
    return makers[kind]();
}
