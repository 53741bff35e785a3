/*
 * Drives a random music player against a recording profile and generated sound files, and checks
 * its choice of tracks, its schedule, its cross-fade and the lines it prints. Start chooses
 * between one endless track and the full list from its flag and the profile's won scenes, then
 * names the track it plays to the profile. Later Update calls wait out the delay, fade the last
 * music and begin the next track. The fades advance separately, through UpdateActions on the
 * shared CGameSound, so a test has to step both clocks.
 */
#include "core3/RandomMusicPlayer.h"

#include "core3/GameSound.h"
#include "core3/SoundActions.h"
#include "tests/core3/SoundTestHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Core;

namespace {

// The playlist sizes and cycle lengths expected below (11, 12 and 13) follow from the 13 distinct
// names here, so adding or removing a track changes them. The order matters as well: the shuffle
// is checked by comparing the first cycle with this list.
const std::vector<std::string> kAllTracks = {
    "soundtracks/Secrets of Life",
    "soundtracks/Glowing with Hope",
    "soundtracks/Reflection",
    "soundtracks/Emotional Moment",
    "soundtracks/Waltz of the Sugar Plum Turtles",
    "soundtracks/Bubbles in the Belfry",
    "soundtracks/Lobsters Lament",
    "soundtracks/The Night Before the Jellyfish Revolt",
    "soundtracks/Carol of the Coral",
    "soundtracks/Ode to Sandy Grotto",
    "soundtracks/River Rock Walk",
    "soundtracks/Poseidons Theme",
    "soundtracks/Mermaids Melody",
};

// A profile that records every track the player names as the last music.
class CTestProfile : public IMusicProfile {
public:
    std::string GetLastMusic() override { return lastMusic; }
    void SetLastMusic(const std::string& name) override
    {
        lastMusic = name;
        // Repeats are kept, so tests can check the number and order of starts. Tests that assign
        // lastMusic directly bypass this list, which therefore holds only what was reported
        // through the interface.
        started.push_back(name);
    }
    int GetWonScenes() override { return wonScenes; }

    std::string lastMusic;
    int wonScenes = 0;
    std::vector<std::string> started;
};

class RandomMusicPlayerTest : public SoundTest::SoundFolderTest {
protected:
    void SetUp() override
    {
        SoundFolderTest::SetUp();
        SetMusicProfile(&profile);
        // Seeded again for each test, so the shuffle does not depend on which tests ran before.
        std::srand(1234);
    }

    void TearDown() override
    {
        // Unregistered here because the profile is a member of the fixture and is destroyed with
        // it; the registered pointer must not outlive it.
        SetMusicProfile(nullptr);
        SoundFolderTest::TearDown();
    }

    // Every soundtrack, 1.5 s long, so that a change is scheduled after 2 x 1.5 - 2 = 1 s.
    void MakeAllTracks()
    {
        for (const std::string& track : kAllTracks)
            Make(track, 1.5f);
    }

    std::vector<std::string> Lines(const std::string& text)
    {
        // Each printed line ends in a newline, and getline yields no empty entry after the last
        // one, so the size equals the number of lines printed: "a\nb\n" gives 2.
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    CTestProfile profile;
    CGameSound& sound = CGameSound::Instance();
};

} // namespace

TEST_F(RandomMusicPlayerTest, BeforeFourWonScenesOneTrackLoopsForever)
{
    MakeAllTracks();
    struct Case {
        int won;
        const char* track;
    };
    for (const Case& c : { Case { 0, "soundtracks/Secrets of Life" }, Case { 2, "soundtracks/Reflection" },
             Case { 3, "soundtracks/Emotional Moment" } }) {
        profile.wonScenes = c.won;
        // A single track plays even when it was the last music.
        profile.lastMusic = c.track;
        CRandomMusicPlayer player;
        testing::internal::CaptureStdout();
        player.Start(false);
        EXPECT_EQ(
            testing::internal::GetCapturedStdout(), "Play music: " + std::string(c.track) + " forever\n");
        EXPECT_TRUE(player.IsSingleTrack());
        EXPECT_EQ(player.GetCurrentTrack(), c.track);
        EXPECT_EQ(profile.lastMusic, c.track);
        EXPECT_TRUE(sound.IsPlaying(c.track, 1));

        // Nothing is scheduled: however long the scene lasts, the track stays.
        player.Update(1000.0f);
        player.Update(1000.0f);
        EXPECT_EQ(profile.started.size(), 1u);
        // The profile outlives this round's player, so the list is emptied to let the next case
        // count from zero again.
        profile.started.clear();
        sound.ReleaseAll();
    }
}

TEST_F(RandomMusicPlayerTest, AllTracksNeverStartWithTheLastMusic)
{
    MakeAllTracks();
    for (int round = 0; round < 2; ++round) {
        for (const std::string& last : kAllTracks) {
            profile.lastMusic = last;
            // Covers both ways to get the full list: four won scenes with the flag off, then the
            // flag on with no won scenes.
            profile.wonScenes = round == 0 ? 4 : 0;
            CRandomMusicPlayer player;
            testing::internal::CaptureStdout();
            player.Start(round == 1);
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_FALSE(player.IsSingleTrack());
            EXPECT_NE(player.GetCurrentTrack(), last);
            // 13 tracks less the last music, less the one now playing.
            EXPECT_EQ(player.GetPlaylist().size(), 11u);
            EXPECT_EQ(std::count(player.GetPlaylist().begin(), player.GetPlaylist().end(), last), 0);
            EXPECT_EQ(out, "Play music: " + player.GetCurrentTrack() + ", next after 1\n");
            sound.ReleaseAll();
        }
    }
}

TEST_F(RandomMusicPlayerTest, CyclesThroughEveryTrackOnceAndNeverRepeatsAcrossARebuild)
{
    MakeAllTracks();
    CRandomMusicPlayer player;
    testing::internal::CaptureStdout();
    player.Start(true);
    // Each change takes three updates: the wait finishes, the fade-out runs, the next track plays.
    for (int i = 0; i < 3 * 30 && profile.started.size() < 30; ++i)
        player.Update(1.0f);
    const std::vector<std::string> lines = Lines(testing::internal::GetCapturedStdout());
    ASSERT_GE(profile.started.size(), 30u);

    // The first cycle plays all 13 tracks, the next one the 12 others, the third 12 again.
    const std::set<std::string> firstCycle(profile.started.begin(), profile.started.begin() + 13);
    // The profile names no last music before Start, so no track is left out of the first cycle.
    EXPECT_EQ(firstCycle.size(), 13u);
    const std::set<std::string> secondCycle(profile.started.begin() + 13, profile.started.begin() + 25);
    // The rebuilt list leaves out the track that was just playing, so this cycle ends at start 13
    // + 12 = 25 and the remaining five of the 30 belong to the third.
    EXPECT_EQ(secondCycle.size(), 12u);
    for (std::size_t i = 1; i < profile.started.size(); ++i)
        EXPECT_NE(profile.started[i], profile.started[i - 1]) << i;
    // The shuffle actually shuffles (the seed is fixed, so this is deterministic).
    EXPECT_NE(std::vector<std::string>(profile.started.begin(), profile.started.begin() + 13), kAllTracks);

    ASSERT_GE(lines.size(), profile.started.size());
    for (std::size_t i = 0; i < profile.started.size(); ++i)
        EXPECT_EQ(lines[i], "Play music: " + profile.started[i] + ", next after 1");
}

TEST_F(RandomMusicPlayerTest, TrackChangeCrossFadesOldAndNew)
{
    MakeAllTracks();
    CRandomMusicPlayer player;
    testing::internal::CaptureStdout();
    player.Start(true);
    const std::string first = player.GetCurrentTrack();
    player.Update(1.0f); // the 1 s wait finishes
    // Zero seconds is enough here: once the wait is over, the remaining steps need an update each
    // but no time.
    player.Update(0.0f); // the fade-out of the last music starts
    player.Update(0.0f); // the next track starts fading in
    testing::internal::GetCapturedStdout();
    const std::string second = player.GetCurrentTrack();
    ASSERT_NE(first, second);
    EXPECT_TRUE(sound.IsPlaying(first, 1));
    EXPECT_TRUE(sound.IsPlaying(second, 1));
    // One second is half of the two-second fade, so the old stream has dropped from 100 to 50
    // while the new one has climbed from 0 to 50. The next second finishes both, and the old
    // stream stops.
    sound.UpdateActions(1.0f);
    EXPECT_FLOAT_EQ(sound.GetMusicStreamVolume(first), 50.0f);
    EXPECT_FLOAT_EQ(sound.GetMusicStreamVolume(second), 50.0f);
    sound.UpdateActions(1.0f);
    EXPECT_FALSE(sound.IsPlaying(first, 1));
    EXPECT_FLOAT_EQ(sound.GetMusicStreamVolume(second), 100.0f);
}

TEST_F(RandomMusicPlayerTest, UnreadableTrackMovesOnAtTheNextUpdate)
{
    // No files at all: every track has a duration of 0 and a delay of -2 s.
    CRandomMusicPlayer player;
    testing::internal::CaptureStdout();
    player.Start(true);
    // A delay of -2 has already run out, so three updates of zero seconds carry the player through
    // the wait, the fade-out and the second start.
    player.Update(0.0f);
    player.Update(0.0f);
    player.Update(0.0f);
    const std::vector<std::string> lines = Lines(testing::internal::GetCapturedStdout());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Play music: " + profile.started[0] + ", next after -2");
    EXPECT_EQ(profile.started.size(), 2u);
    // The track was printed and reported to the profile even though no stream plays for it.
    EXPECT_FALSE(sound.IsPlaying(profile.started[0], 1));
}

TEST_F(RandomMusicPlayerTest, StopCurrentStopsWhateverTheProfileNames)
{
    MakeAllTracks();
    Make("other", 3.0f);
    CRandomMusicPlayer player;
    testing::internal::CaptureStdout();
    player.Start(false);
    testing::internal::GetCapturedStdout();
    sound.PlayMusic("other", true);
    // The profile now names music the player did not start. StopCurrent goes by this name, so the
    // player's own track has to survive the call.
    profile.lastMusic = "other";
    player.StopCurrent(0.5f);
    // Covers the whole 0.5 s fade passed to StopCurrent; the stream stops only once the sound's
    // actions have run that far.
    sound.UpdateActions(0.5f);
    EXPECT_FALSE(sound.IsPlaying("other", 1));
    EXPECT_TRUE(sound.IsPlaying(player.GetCurrentTrack(), 1));
}

TEST_F(RandomMusicPlayerTest, DisabledSoundPlaysAndSchedulesNothing)
{
    MakeAllTracks();
    sound.SetDisabled(true);
    CRandomMusicPlayer player;
    testing::internal::CaptureStdout();
    player.Start(true);
    // Far beyond the usual 1 s delay, so a change scheduled by Start would show up in the checks
    // below.
    player.Update(10.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(profile.started.empty());
    EXPECT_TRUE(sound.GetPlayingStreams().empty());
}

TEST_F(RandomMusicPlayerTest, SecondStartOnTheSameSingleTrackKeepsIt)
{
    MakeAllTracks();
    CRandomMusicPlayer player;
    testing::internal::CaptureStdout();
    player.Start(false);
    player.Start(false);
    const std::vector<std::string> lines = Lines(testing::internal::GetCapturedStdout());
    EXPECT_EQ(player.GetCurrentTrack(), "soundtracks/Secrets of Life");
    // The second Start prints its line again although the track stays the same.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(RandomMusicPlayerTest, DestroyingThePlayerDropsThePendingChange)
{
    MakeAllTracks();
    {
        CRandomMusicPlayer player;
        testing::internal::CaptureStdout();
        player.Start(true);
        // Finishes the 1 s wait, so the player is destroyed with the fade-out and the next start
        // still to come.
        player.Update(1.0f);
        testing::internal::GetCapturedStdout();
    }
    // Only the track from Start was reported; leaving the scope did not trigger the next one.
    EXPECT_EQ(profile.started.size(), 1u);
    // The music plays on until someone stops it.
    EXPECT_TRUE(sound.IsPlaying(profile.started[0], 1));
}
