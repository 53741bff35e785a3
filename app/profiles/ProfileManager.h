#pragma once
// The one object through which the game reaches the player profiles: it selects, creates and deletes
// players in the profile collection, hands out the current player's profile with the small operations
// screens share on it, gives new players their starting values, applies and changes the sound options,
// and reads and writes the settings file "Setting" in the save folder.
//
// Every operation runs on the main thread.

#include "app/profiles/SettingsFile.h"
#include "core3/MathTypes.h"
#include "story/quests/QuestsData.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct GameDatabase;
struct PlayerProfile;
struct ProfileCollection;
class IMusicProfile;
class IProfileServices;

class CProfileManager {
public:
    // The two programs apply the sound options differently (see ApplyOptions).
    enum class Program { Game, Screensaver };
    // Volume kinds of SetVolume.
    enum VolumeKind { VolumeSound = 0, VolumeMusic = 1, VolumeAmbient = 2, VolumeVoiceover = 3 };

    // The program's manager over the global collection of the game database. The random music player
    // reads and writes the current profile through it.
    static CProfileManager& Instance();

    // A manager over collection; database supplies the decorations, quest definitions and
    // seek-and-sprint time limits that new profiles start from, and receives the quest definitions
    // when settings are loaded. Both must outlive the manager.
    CProfileManager(ProfileCollection& collection, GameDatabase& database);
    ~CProfileManager();
    CProfileManager(const CProfileManager&) = delete;
    CProfileManager& operator=(const CProfileManager&) = delete;

    // The quest data over this manager's profiles and database, for the manager's whole life.
    CQuestsData& GetQuestsData() { return m_questsData; }

    // Wiring. services nullptr gives back the built-in one that does nothing; not owned.
    void SetServices(IProfileServices* services);
    void SetProgram(Program program) { m_program = program; }
    Program GetProgram() const { return m_program; }
    // Set by the screens that leave the main-menu music playing for the main menu (splash, credits); the
    // main menu does not restart its music while it is set, and clears it.
    void SetMenuMusicFlag(bool on) { m_menuMusic = on; }
    bool GetMenuMusicFlag() const { return m_menuMusic; }
    // Saves to and loads from folder (ending in "/", or empty for the current directory) instead of
    // the folder in the user's local data folder; nothing goes back to the computed folder.
    void SetSaveFolder(std::wstring folder) { m_saveFolder = std::move(folder); }
    // The current profile as the random music player sees it: its last music and its won scenes.
    IMusicProfile& GetMusicProfileAccess();

    // ---- Save folder and settings file ----

    // The save folder, created on disk when missing: "<local data folder>/Marrowdeep 3/", "./Save/"
    // when the local data folder is reported empty, "" when it is unknown or cannot be created.
    std::wstring GetSaveFolder() const;
    std::wstring GetSettingsPath() const;
    // Writes "Setting" (see WriteSettingsFile); a profile whose music is ducked is saved with the
    // player's own music volume. Returns false when the file was not replaced (which is logged).
    bool SaveSettings();
    // Replaces the collection with the file's content when the file holds a whole format-20 body, then,
    // whatever the file held, applies the options, makes sure the quest definitions are loaded and
    // starts a fresh market. Returns what was found.
    SettingsReadResult LoadSettings();
    // In the game program, what the player is to be told about the save, each at most once a run: that
    // the saved game could not be read and where it was kept, that it could not be written (the folder
    // and why). The next message's text, or empty when none is waiting.
    std::wstring TakeSaveNotice();

    // ---- Profile collection ----

    ProfileCollection& GetCollection() { return m_collection; }
    std::map<std::wstring, PlayerProfile>& GetProfiles();
    // The profile of the current player name; a plain profile of that name is added when none exists.
    PlayerProfile& GetCurrentProfile();
    // True for an existing name, the empty name and a name the settings file cannot store (one that
    // holds a lone surrogate half or a value above U+10FFFF).
    bool IsNameTaken(const std::wstring& name) const;
    // Appends every name but the empty one in the collection's order, or sorted ascending.
    void ListProfiles(std::list<std::wstring>& out, bool sort) const;
    // Adds a profile with new-profile defaults under a new, storable, non-empty name and returns true;
    // neither selects nor saves. Otherwise selects the name when selectIfExists is set and returns false.
    bool CreateProfile(const std::wstring& name, bool selectIfExists);
    // Makes name the current player and saves; the empty name gets a fresh unnamed profile each time.
    // The game shows the new current player's cursor (with applyOptions, every option is applied).
    // False (nothing changes) for a missing non-empty name or the current name.
    bool SelectProfile(const std::wstring& name, bool applyOptions);
    // Removes a named profile and selects the first remaining one (true); the last one leaves the
    // unnamed profile current with its options applied (false).
    bool DeleteProfile(const std::wstring& name);

    // ---- The current profile ----

    void SetFullScreen(bool on);
    void SetKeepAspect(bool on);
    void SetCustomCursor(bool on);
    bool CanAfford(int amount);
    // Subtracts amount from the coins and counts it as spent; does nothing when it is not affordable.
    void SpendCoins(int amount);
    bool HasProfileFlag(short id);
    void SetProfileFlag(short id, bool set);
    // Value index of the option list (list 3); 0 for an index outside the list.
    int GetProfileSetting(int index);
    // Looks item up in word list listId; when found and remove is set, erases it and saves.
    bool FindInProfileList(int listId, const std::wstring& item, bool remove);
    // The netbook variant of a name while netbook mode is on and one is known; otherwise the name.
    std::string GetDeviceVariant(const std::string& name);
    // Positions the park's upgrade controls remember, by key.
    std::map<int, Core::Vector2>& GetPositionCache() { return m_positionCache; }
    bool IsSeekAndSprintMode() const { return m_seekAndSprint; }
    void ClearSeekAndSprintMode() { m_seekAndSprint = false; }
    void SetSeekAndSprintMode(bool on) { m_seekAndSprint = on; }

    // ---- Seek-and-sprint rounds (SprintRounds.cpp) ----

    // Sets the seek-and-sprint flag and makes round the active round of the current profile. Without
    // resume the round gets its full time and a fresh scene sequence (every scene of the profile's scene
    // table three times over, shuffled block by block) and the round active before is abandoned. An index
    // outside the rounds or the time limits changes nothing.
    void StartSprintRound(int round, bool resume);
    // The scene names left in the active round's sequence; 0 when no round is active.
    int GetActiveRoundSceneCount();
    // The smallest positive stored time over all rounds, 0 when none has one.
    int GetBestRoundTime();
    // The full time of each round, in seconds, from the game database.
    const std::vector<int32_t>& GetSprintTimeLimits() const;

    // ---- New profiles ----

    // Gives the profile of that name (added when missing) the values a new player starts with.
    void ApplyNewProfileDefaults(const std::wstring& name);

    // ---- Volumes ----

    // Applies the current player's options (game) or the screensaver volume (screensaver); first
    // creates the unnamed profile with defaults when the collection holds no profile. The argument is
    // not used.
    void ApplyOptions(int reason);
    // Hands the current player's four volumes to the sound manager.
    void ApplyVolumes();
    // Stores percent as the current profile's volume of that kind and applies it; other kinds do nothing.
    void SetVolume(int kind, float percent);
    // Lowers the music to volume (reduce) or restores the volume remembered by the last reduce, over
    // duration seconds. While the music is lowered, saves keep the player's own music volume.
    void DuckMusic(bool reduce, float duration, float volume);

    // ---- Desktop integration (DesktopIntegration.cpp) ----
    // A file name from the game data must be a plain name (no "/", "\", "." or ".."); any other is
    // refused with a log line and an empty result. Copies replace an existing file of the same name.

    // Copies sourceFolder + fileName into the user's picture folder, or into "Wallpaper/" below the
    // current directory when that folder is unknown or the copy fails. The path of the copy, or "".
    std::wstring CopyWallpaperToPictures(const std::wstring& fileName, const std::wstring& sourceFolder);
    // Makes the image at path the stretched desktop wallpaper through the desktop's own settings tool;
    // false when the desktop has none that is known here, or the tool refused.
    bool SetDesktopWallpaper(const std::wstring& path);
    // Copies sourceFolder + fileName into "Marrowdeep 3 OST/" of the user's music folder (created when
    // missing), or into "audio/" below the current directory when that fails. The path of the copy, or "".
    std::wstring CopySoundtrackToMusic(const std::wstring& fileName, const std::wstring& sourceFolder);
    // Opens the soundtrack folder in the desktop's file manager (xdg-open) and minimises the game window.
    void OpenSoundtrackFolder();
    // Adds the screensaver program "marrowdeep3-screensaver" beside the running program to the programs
    // list of xscreensaver's settings, "~/.xscreensaver" (a list that holds it already is left as it is).
    // The file keeps its permissions; a symbolic link to it is written through to the file it names. Only
    // Added changes the file, and only when the program was not listed yet.
    enum class ScreensaverInstall {
        Added, // in the list now
        NoHost, // no settings file: the program is to be added by hand
        NoList, // a settings file without a programs list: the program is to be added by hand
        SwitchedOff, // in the list already, but switched off there ("-" in front): the player's choice
        ReadOnly, // the file is read-only and is left as it is: the program is to be added by hand
        Failed, // the program's path cannot be written there, or the file could not be replaced
    };
    ScreensaverInstall RegisterScreensaver();

private:
    class CMusicAccess;

    IProfileServices& Services();

    CQuestsData m_questsData;
    ProfileCollection& m_collection;
    GameDatabase& m_database;
    std::map<int, Core::Vector2> m_positionCache;
    // Netbook-mode replacement names; nothing fills the table, so names come back unchanged.
    std::unordered_map<std::string, std::string> m_deviceVariants;
    bool m_seekAndSprint = false;
    bool m_menuMusic = false;
    float m_rememberedMusicVolume = 0;
    // The players' own music volumes of the profiles whose music is lowered now, by profile name.
    std::map<std::wstring, float> m_ownMusicVolumes;
    // The save messages waiting for the player (see TakeSaveNotice), and which were told already.
    std::vector<std::wstring> m_saveNotices;
    bool m_toldUnreadableSave = false;
    // The named players read from a damaged save (the rest of it was lost), for the message about it;
    // with none, the save is told as not read.
    std::vector<std::wstring> m_salvagedPlayers;
    bool m_toldFailedSave = false;
    Program m_program = Program::Game;
    std::optional<std::wstring> m_saveFolder;
    IProfileServices* m_services = nullptr;
    std::unique_ptr<IProfileServices> m_noServices;
    std::unique_ptr<CMusicAccess> m_musicAccess;
};
