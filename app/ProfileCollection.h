#pragma once
// Every player profile of the installation with the current player's name and two installation
// settings: the body of the settings file "Setting" after its format number, and the last section
// of the game database "gamedata.bin".

#include "app/Profile.h"
#include "app/Record.h"

#include <cstdint>
#include <map>
#include <string>

struct ProfileCollection {
    std::wstring gameFolder;
    std::map<std::wstring, PlayerProfile> profiles; // keyed by each profile's name
    std::wstring currentPlayerName;
    int32_t screensaverVolume = 0; // the options dialog's slider position plus 1; 0 means not set

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.gameFolder);
        f(s.profiles, &PlayerProfile::name);
        f(s.currentPlayerName);
        f(s.screensaverVolume);
    }
    MD3_RECORD_OPERATIONS(ProfileCollection);
};
