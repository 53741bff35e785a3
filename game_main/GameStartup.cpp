/*
 * Prepares what the game program needs around the application's start: the device settings, the
 * log and the stored program folder. The main program opens the log before it initialises the
 * application, and stores the folder afterwards.
 */
#include "game_main/GameStartup.h"

#include "app/Application.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Device.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"

#include <iterator>
#include <utf8.h>

namespace {
constexpr int32_t kScreensaverVolume = 40;
} // namespace

Core::CDeviceSettings GameDeviceSettings()
{
    Core::CDeviceSettings settings;
    settings.parentWindow = 0;
    settings.title = "Marrowdeep 3";
    settings.designSize = { 1680, 1050 };
    settings.narrowWindowSize = { 1024, 768 };
    settings.wideLogicalSize = { 1680, 1050 };
    settings.narrowLogicalSize = { 1400, 1050 };
    settings.contentViewsUseWideSize = true;
    return settings;
}

std::filesystem::path OpenGameLog(const std::filesystem::path& dataFolder, const std::string& saveFolder)
{
    return Application::Instance().OpenLogIn(dataFolder, saveFolder);
}

void StoreProgramFolder(const std::string& programFolder)
{
    std::string valid;
    // The repair comes before the conversion to wide characters, so Utf8ToWString receives
    // well-formed UTF-8 whatever bytes the path holds.
    utf8::replace_invalid(programFolder.begin(), programFolder.end(), std::back_inserter(valid));
    CProfileManager& profiles = CProfileManager::Instance();
    ProfileCollection& collection = profiles.GetCollection();
    collection.gameFolder = Utf8ToWString(valid);
    collection.screensaverVolume = kScreensaverVolume;
    // Saving comes last, so that both fields set above are part of it.
    profiles.SaveSettings();
}
