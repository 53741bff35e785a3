#pragma once
// Values the program's globals hold before the entry point runs: the shared text constants (file,
// folder, music and clip names), the numeric factors that several modules share, and the one game
// database. Nothing here depends on another global, so their construction order is free.

#include "core3/MathTypes.h"

#include <string>

struct GameDatabase;

// Clips of the park's walking characters, folder and file joined by "/".
extern const std::string g_walkingClip; // "run/run", played while walking
extern const std::string g_startingClip; // "run/start", asked for by nothing
extern const std::string g_stoppingClip; // "run/stop", played when a character stops

// The developer attribute file read by CDevAttributes::Load, relative to the program folder. Tests
// point it at a file of their own.
extern std::string g_devAttributesFile;

extern const std::string g_interactiveItemVideoFolder; // "Images/Videos/IItems/"
extern const std::string g_upgradeSignPrefix; // "UpgradeSign_"
extern const std::string g_menuMusic; // "soundtracks/Emotional Moment - main menu"
extern const std::string g_parkMusic; // "soundtracks/Poseidons Theme"
extern const std::string g_thirdSoundtrack; // "soundtracks/Lobsters Lament", played by nothing
extern const std::string g_cheatScreenFont; // "Fonts/Tahoma_16.bin"
extern const std::string g_crossPromotionFolder; // "images/funhaven/"
extern const std::string g_splashFolder; // "./images/splashes/"

// Prefix of the particle library's temporary path names; its platform layer may lengthen it when a
// name cannot be used.
extern std::string g_particleTempPrefix; // "mp"

// Park-map coordinates read from data are multiplied by this (a map width of 2520 over 2520: 1, 1).
extern const Core::Vector2 g_parkMapScale;
// Row spacing of the Hex Connect grid: sqrt(3) / 2.
extern const float g_hexRowFactor;

// The game database: every table empty until start-up reads "gamedata.bin" and the definition files;
// its last member is the live profile collection.
extern GameDatabase g_gameDatabase;
