/*
 * Works on one static collection that lives for the whole run: loading fills it, confirming
 * changes its volume and saving writes all of it. InitOptionsDialog therefore has to run before
 * ConfirmOptionsDialog, or an unloaded collection would be written.
 */
#include "app/screensaver/ScreenSaverOptions.h"

#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SettingsFile.h"

#include <algorithm>

ProfileCollection& ScreenSaverOptions()
{
    static ProfileCollection options;
    return options;
}

void LoadScreenSaverOptions()
{
    ReadSettingsFile(CProfileManager::Instance().GetSettingsPath(), ScreenSaverOptions());
}

bool SaveScreenSaverOptions()
{
    return WriteSettingsFile(CProfileManager::Instance().GetSettingsPath(), ScreenSaverOptions());
}

int InitOptionsDialog()
{
    LoadScreenSaverOptions();
    ProfileCollection& options = ScreenSaverOptions();
    if (options.screensaverVolume == 0)
        options.screensaverVolume = kDefaultScreenSaverVolume;
    // The slider keeps its position inside its range, whatever the file holds.
    return std::clamp(options.screensaverVolume - 1, kVolumeSliderMin, kVolumeSliderMax);
}

int ConfirmOptionsDialog(int sliderPosition, bool* saved)
{
    // The stored volume is the position plus 1, which leaves 0 free for "never set": position 0
    // gives 1, position 100 gives 101, and 256 wraps round to 1.
    ScreenSaverOptions().screensaverVolume = (sliderPosition & 0xFF) + 1;
    const bool written = SaveScreenSaverOptions();
    if (saved)
        *saved = written;
    return kOptionsDialogOk;
}

int CancelOptionsDialog() { return kOptionsDialogCancel; }
