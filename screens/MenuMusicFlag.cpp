/*
 * Hands both calls straight to the profile manager and keeps no state here.
 */
#include "screens/MenuMusicFlag.h"

#include "app/profiles/ProfileManager.h"

void SetMenuMusicFlag(bool on) { CProfileManager::Instance().SetMenuMusicFlag(on); }

bool GetMenuMusicFlag() { return CProfileManager::Instance().GetMenuMusicFlag(); }
