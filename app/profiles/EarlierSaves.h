#pragma once
// Values that earlier saves kept in the profile's named numbers before they had members of their own.

struct PlayerProfile;

// The wins since the last obstacle hint ("HintWins", value76: scenes won since, -1 once the hints are
// over), the show-locked-scenes option ("ShowLockedScenes", flag82) and the final-dialogue flag
// ("FinalDialogueStarted", flag38): each one found among the named numbers is moved into its member and
// leaves the named numbers. So do the hidden-object counters that the bonus screen's statistics page
// shows: the hints used ("HintsUsed"), the scene visits started ("ScenesStarted") and the bonus goals'
// counters ("KudosChain" ... "KudosNoHints", "KudosBestChain", "KudosBestSpeedy"), into their cells of the
// lifetime statistics.
void AdoptEarlierNamedNumbers(PlayerProfile& profile);
