#pragma once
// The screensaver's one option, the music volume, as its options dialog reads and writes it. The dialog
// keeps a profile collection of its own, separate from the application's: it is read from "Setting"
// every time the dialog opens, only its screensaver volume changes, and confirming writes the whole
// collection back, so every player profile passes through unchanged.
//
// The dialog's window (OptionsWindow.h) only shows the slider and calls these operations; the
// non-interactive "-set-volume" command calls them the same way.

struct ProfileCollection;

// The slider's range.
inline constexpr int kVolumeSliderMin = 0;
inline constexpr int kVolumeSliderMax = 100;
// The volume shown when the stored one is 0 (never set).
inline constexpr int kDefaultScreenSaverVolume = 30;

// The dialog's results.
inline constexpr int kOptionsDialogOk = 1;
inline constexpr int kOptionsDialogCancel = 2;

// The dialog's collection; empty (volume 0) until the first load.
ProfileCollection& ScreenSaverOptions();

// Reads "Setting" from the save folder into the dialog's collection. A missing or unreadable file, or
// one of another format, leaves the collection as it was.
void LoadScreenSaverOptions();
// Writes format 20 and the dialog's whole collection to "Setting"; false when the file was not
// replaced (which is logged; the dialog carries on silently).
bool SaveScreenSaverOptions();

// Opening the dialog: loads the options and returns the slider position to show (the stored volume
// minus 1, kept inside the slider's range; the default volume minus 1 when none is stored).
int InitOptionsDialog();
// Ok with the slider at sliderPosition: stores the low 8 bits of the position plus 1 as the
// screensaver volume, saves, and returns kOptionsDialogOk. saved (may be null) tells whether the file
// was written.
int ConfirmOptionsDialog(int sliderPosition, bool* saved = nullptr);
// Cancel: nothing is stored or saved; returns kOptionsDialogCancel.
int CancelOptionsDialog();
