/*
 * Defines the shared constants and the global game database that other modules reach by extern
 * declarations. The string objects and the database are constructed during program start, so
 * constructors of globals in other source files must not rely on them.
 */
#include "app/gamedata/StaticDefaults.h"

#include "app/GameDatabase.h"

const std::string g_walkingClip = "run/run";
const std::string g_startingClip = "run/start";
const std::string g_stoppingClip = "run/stop";

std::string g_devAttributesFile = "devattributes.xml";

const std::string g_interactiveItemVideoFolder = "Images/Videos/IItems/";
const std::string g_upgradeSignPrefix = "UpgradeSign_";
const std::string g_menuMusic = "soundtracks/Emotional Moment - main menu";
const std::string g_parkMusic = "soundtracks/Poseidons Theme";
const std::string g_thirdSoundtrack = "soundtracks/Lobsters Lament";
const std::string g_cheatScreenFont = "Fonts/Tahoma_16.bin";
const std::string g_crossPromotionFolder = "images/funhaven/";
const std::string g_splashFolder = "./images/splashes/";

std::string g_particleTempPrefix = "mp";

// The quotient is 1 on both axes, so multiplying by it leaves coordinates unchanged.
const Core::Vector2 g_parkMapScale(2520.0f / 2520.0f, 2520.0f / 2520.0f);
const float g_hexRowFactor = 0.8660254f;

GameDatabase g_gameDatabase;
