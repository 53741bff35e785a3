#pragma once
// The park-upgrade definitions of the game database as the upgrade objects, controls and panels read them,
// the price of a level, and the current player's upgrade fields.
//
// Fields of AD::ParkUpgradeData in the record's order: pair1 the focus offset (first x, second y, added to
// the upgrade's anchor to get the point the map scrolls to), flag the castle flag, name the upgrade name
// (also the text key of its display name), id the index into the profile's upgrade states and the price
// tables, objectName the name of the upgrade that becomes available once every level of a castle part
// is applied, pair2 the panel position, value the base price, extra the name prefix of the per-level
// objects, pair3 the sign offset.

#include "app/ParkRecords.h"

#include <string>
#include <vector>

struct PlayerProfile;

namespace ParkUpgrades {

// Copies of the first definition with that id or exactly that name, in database order; an empty
// definition (id 0, no castle flag, empty strings) when none matches.
AD::ParkUpgradeData FindById(int id);
AD::ParkUpgradeData FindByName(const std::wstring& name);

// The coins applying the level costs now: a castle part takes its price from the castle price list (three
// per part from id 30, level 1 first; 0 outside the list); an ordinary upgrade costs nothing at the bought
// level, 50 to change a bought upgrade, else its base price (truncated).
int GetPrice(int id, int level);

// The current player's profile and its upgrade fields.
PlayerProfile& Profile();
// The state of the upgrade id (short list 1): the bought level, or a negative code (-1 offered at its base
// price, -2 and -3 locked); 0 for an id outside the list.
int GetState(int id);
// Writes the state, growing the list when needed (a negative id changes nothing).
void SetState(int id, int state);
// The applied upgrade levels (string list 5), keys "<upgrade name>_<level>".
std::vector<std::wstring>& AppliedLevels();
bool IsApplied(const std::wstring& key);
std::wstring LevelKey(const std::wstring& upgradeName, int level);
// The castle parts applied so far (the story steps follow it); it never counts upgrade 35.
int& CastleUpgradeCount();
// The crest chosen for the castle, -1 while none.
int& ChosenCrest();

} // namespace ParkUpgrades
