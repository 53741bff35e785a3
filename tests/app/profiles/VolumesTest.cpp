/*
 * Checks that a player's four volumes agree in three places: the profile in memory, the game's
 * sound manager and the settings file. The tests change volumes through the profile manager, by
 * applying options, setting one kind, ducking the music or switching players, then read the sound
 * manager or load the file into a separate collection. The sound manager is one shared instance
 * that keeps its volumes between tests, so a test that reads it applies the options first. Ducking
 * changes the music volume in the profile, while a save has to write the player's own value.
 */
#include "ProfileTestSupport.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SettingsFile.h"
#include "core3/GameSound.h"

using namespace ProfileTest;

namespace {

// The defaulted comparison is exact, which suits the whole numbers used here; a computed volume
// might need a tolerance.
struct Volumes4 {
    float sound, music, ambient, voice;
    bool operator==(const Volumes4&) const = default;
};

Volumes4 SoundManagerVolumes()
{
    // Categories 0 to 3 are sound, music, ambient and voice, the same numbering SetVolume takes.
    Core::CGameSound& sound = Core::CGameSound::Instance();
    return { sound.GetCategoryVolume(0), sound.GetCategoryVolume(1), sound.GetCategoryVolume(2),
        sound.GetCategoryVolume(3) };
}

class VolumeHandling : public ManagerFixture {
protected:
    PlayerProfile& Current() { return manager.GetCurrentProfile(); }
    float SavedMusicVolume()
    {
        // A separate collection makes the result come from the file rather than from the manager's
        // memory. The lookup by name throws if the current player was not saved.
        ProfileCollection saved;
        EXPECT_EQ(ReadSettingsFile(SettingPath().wstring(), saved).result, SettingsReadResult::Read);
        return saved.profiles.at(collection.currentPlayerName).musicVolume;
    }
};

} // namespace

TEST_F(VolumeHandling, TheGameAppliesTheCurrentPlayersOptions)
{
    // No profile at all: the unnamed profile is made with the new-player values.
    manager.ApplyOptions(1);
    ASSERT_TRUE(collection.profiles.contains(L""));
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(SoundManagerVolumes(), (Volumes4 { 70, 40, 50, 65 }));

    // Four different values, so that two swapped channels would show.
    Current().musicVolume = 12;
    Current().soundVolume = 34;
    Current().ambientVolume = 56;
    Current().voiceVolume = 78;
    Current().fullScreen = false;
    // Drops the calls of the first ApplyOptions; the comparison below covers both the content and
    // the order of what the second one does.
    services.calls.clear();
    manager.ApplyOptions(0);
    EXPECT_EQ(SoundManagerVolumes(), (Volumes4 { 34, 12, 56, 78 }));
    EXPECT_EQ(services.calls,
        (std::vector<std::string> { "fullscreen off", "aspect off", "cursor CustomCursor1" }));
}

TEST_F(VolumeHandling, TheScreensaverAppliesItsOwnVolumeToEveryChannel)
{
    // The program has to be set before the options are applied, since it decides between the
    // single screensaver volume and the player's four.
    manager.SetProgram(CProfileManager::Program::Screensaver);
    manager.ApplyOptions(1);
    EXPECT_EQ(collection.screensaverVolume, 30);
    // The stored screensaver volume is one above the volume heard: the default 30 plays as 29, and
    // 40 as 39.
    EXPECT_EQ(SoundManagerVolumes(), (Volumes4 { 29, 29, 29, 29 }));
    EXPECT_TRUE(services.calls.empty());

    collection.screensaverVolume = 40;
    manager.ApplyOptions(1);
    EXPECT_EQ(SoundManagerVolumes(), (Volumes4 { 39, 39, 39, 39 }));
}

TEST_F(VolumeHandling, SetVolumeStoresAndAppliesOneKind)
{
    manager.ApplyOptions(1);
    manager.SetVolume(0, 11);
    manager.SetVolume(1, 22);
    manager.SetVolume(2, 33);
    manager.SetVolume(3, 44);
    EXPECT_EQ(SoundManagerVolumes(), (Volumes4 { 11, 22, 33, 44 }));
    EXPECT_EQ(Current().soundVolume, 11);
    EXPECT_EQ(Current().musicVolume, 22);
    EXPECT_EQ(Current().ambientVolume, 33);
    EXPECT_EQ(Current().voiceVolume, 44);

    // A copy, not a reference, which would only compare the profile with itself. Kinds outside 0
    // to 3 must change neither the profile nor the sound manager.
    const PlayerProfile before = Current();
    manager.SetVolume(4, 99);
    manager.SetVolume(-1, 99);
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(SoundManagerVolumes(), (Volumes4 { 11, 22, 33, 44 }));
}

TEST_F(VolumeHandling, DuckingLowersAndRestoresTheMusic)
{
    struct Step {
        bool reduce;
        float volume;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        float music;
        int reduceLines;
        int restoreLines;
    };
    // Each reduce remembers the volume it finds but only ever lowers it, and a restore returns to
    // the remembered value. With two reduces, 40 goes to 10 and then to 5; the second one
    // remembers 10, so the restore ends at 10 and not at 40. A restore without a reduce leaves 40
    // and is still logged.
    const Case cases[] = {
        { "reduce", { { true, 10 } }, 10, 1, 0 },
        { "reduce and restore", { { true, 10 }, { false, 0 } }, 40, 1, 1 },
        { "reduce upwards", { { true, 50 } }, 40, 0, 0 },
        { "reduce upwards remembers 40", { { true, 50 }, { false, 0 } }, 40, 0, 1 },
        { "two reduces", { { true, 10 }, { true, 5 }, { false, 0 } }, 10, 2, 1 },
        { "restore alone", { { false, 0 } }, 40, 0, 1 },
    };
    for (const Case& c : cases) {
        // A new manager for each case, so that no remembered volume carries over; the log is
        // emptied for the same reason.
        GameDatabase db;
        ProfileCollection col;
        CProfileManager fresh(col, db);
        fresh.GetCurrentProfile().musicVolume = 40;
        log.str("");
        for (const Step& s : c.steps)
            fresh.DuckMusic(s.reduce, 1.0f, s.volume);
        EXPECT_EQ(fresh.GetCurrentProfile().musicVolume, c.music) << c.what;
        // Only the first reduce of a case finds the music at 40. The second of two logs another
        // lastVolume, so this count stays 1 while the next one is 2.
        EXPECT_EQ(
            LogLinesWith("Reduce music volume, lastVolume = 40, freduceVolume = "), c.reduceLines > 0 ? 1 : 0)
            << c.what;
        EXPECT_EQ(LogLinesWith("Reduce music volume"), c.reduceLines) << c.what;
        EXPECT_EQ(LogLinesWith("Rstore music volume, currVolume = "), c.restoreLines) << c.what;
    }
}

TEST_F(VolumeHandling, ASaveWhileTheMusicIsLoweredKeepsThePlayersOwnVolume)
{
    manager.CreateProfile(L"Ann", false);
    manager.SelectProfile(L"Ann", false);
    manager.DuckMusic(true, 1.0f, 10);
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(SavedMusicVolume(), 40.0f);
    EXPECT_EQ(Current().musicVolume, 10.0f); // the music itself stays lowered

    // Brings the music back to 40 before it is lowered again, so the 25 in the next save can only
    // come from SetVolume.
    manager.DuckMusic(false, 1.0f, 0);
    manager.DuckMusic(true, 1.0f, 5);
    manager.SetVolume(1, 25); // the player's choice while lowered becomes the own volume
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(SavedMusicVolume(), 25.0f);

    manager.DuckMusic(true, 1.0f, 10);
    manager.DuckMusic(false, 1.0f, 0);
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(SavedMusicVolume(), 25.0f);
}

TEST_F(VolumeHandling, EachPlayerHearsTheirOwnVolumes)
{
    manager.ApplyOptions(1);
    manager.CreateProfile(L"Ann", false);
    manager.SelectProfile(L"Ann", false);
    manager.SetVolume(0, 90);
    manager.SetVolume(1, 80);
    // A new player, chosen as the new-player dialog does it: the new player's values are heard, and the
    // options dialog shows the same ones.
    manager.CreateProfile(L"Bob", true);
    manager.SelectProfile(L"Bob", false);
    EXPECT_EQ(SoundManagerVolumes(), (Volumes4 { 70, 40, 50, 65 }));
    // Back to the first player, as the player-selection screen does it.
    manager.SelectProfile(L"Ann", false);
    // Only sound and music were changed for this player; ambient and voice keep the new-player
    // values 50 and 65.
    EXPECT_EQ(SoundManagerVolumes(), (Volumes4 { 90, 80, 50, 65 }));
    ProfileCollection saved;
    // SaveSettings is not called in this test: the manager calls above have to write both players
    // by themselves.
    ASSERT_EQ(ReadSettingsFile(SettingPath().wstring(), saved).result, SettingsReadResult::Read);
    EXPECT_EQ(saved.profiles.at(L"Ann").musicVolume, 80.0f);
    EXPECT_EQ(saved.profiles.at(L"Bob").musicVolume, 40.0f);
}
