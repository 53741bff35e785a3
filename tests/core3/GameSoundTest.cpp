/*
 * Plays short audio files through the sound manager and checks naming, volumes, pausing, refusal
 * of bad files and the play report. The fixture's Make puts a file of a given length into the
 * audio folder; tests then address it by name. PlaySound answers the key of the effect instance it
 * chose, while streams are looked up by name and kind number, 1 for music and 2 for ambient. Some
 * tests build their own CGameSound(false), on which nothing plays.
 */
#include "core3/GameSound.h"

#include "tests/core3/SoundTestHelpers.h"

#include <SFML/System/Err.hpp>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace Core;
using SoundTest::SoundFolderTest;

namespace {

class GameSoundTest : public SoundFolderTest {
protected:
    CGameSound& sound = CGameSound::Instance();
};

// Captures what the audio module writes to its error stream.
class ErrCapture {
public:
    // Setting the new buffer returns the old one, which is kept so that the destructor can put it
    // back.
    ErrCapture()
        : m_old(sf::err().rdbuf(m_text.rdbuf()))
    {
    }
    // The body runs before the members are destroyed, so the error stream lets go of m_text's
    // buffer while it still exists.
    ~ErrCapture() { sf::err().rdbuf(m_old); }
    std::string Text() const { return m_text.str(); }

private:
    // Has to stay declared above m_old: members are initialised in declaration order, and the
    // initialiser of m_old already uses this stream's buffer.
    std::ostringstream m_text;
    std::streambuf* m_old;
};

} // namespace

// The extension test is case-sensitive: click.ogg is left alone, while click.OGG gets a second
// ending. An empty folder adds no slash, and a subfolder inside the name passes through.
TEST(GameSoundPaths, FilePathGetsTheExtensionOnceAndTheFolderWhenSet)
{
    CGameSound sound(false);
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    for (const Case& c : { Case { "audio", "btnOver", "audio/btnOver.ogg" },
             Case { "audio", "soundtracks/Reflection", "audio/soundtracks/Reflection.ogg" },
             Case { "audio", "click.ogg", "audio/click.ogg" },
             Case { "audio", "click.OGG", "audio/click.OGG.ogg" }, Case { "", "btnOver", "btnOver.ogg" } }) {
        sound.SetFolder(c.folder);
        EXPECT_EQ(sound.MakeFilePath(c.name), c.path) << c.folder << " " << c.name;
    }
}

// The volume of a playing item is scaled by its kind's volume, so the kinds have to be set before
// item volumes have an audible effect.
TEST(GameSoundVolumes, KindVolumeIsZeroUntilSet)
{
    CGameSound sound(false);
    for (int kind = 0; kind <= 3; ++kind)
        EXPECT_EQ(sound.GetCategoryVolume(kind), 0.0f);
}

// The plain name is tried first, then the numbers from 0 up, and the first instance that is not
// busy is taken. That makes the second simultaneous play btnDown0, not btnDown1.
TEST_F(GameSoundTest, BusyEffectGetsNumberedInstancesAndAStoppedOneIsReused)
{
    // Three seconds is long enough that no instance should end by itself while the test counts on
    // it being busy.
    Make("btnDown", 3.0f);
    EXPECT_EQ(sound.PlaySound("btnDown", false), "btnDown");
    EXPECT_EQ(sound.PlaySound("btnDown", false), "btnDown0");
    EXPECT_EQ(sound.PlaySound("btnDown", false), "btnDown1");
    EXPECT_TRUE(sound.IsAnyPlaying("btnDown0"));

    sound.StopSound("btnDown");
    EXPECT_FALSE(sound.IsAnyPlaying("btnDown"));
    EXPECT_EQ(sound.PlaySound("btnDown", false), "btnDown");
    // Every numbered instance is busy but btnDown0 once it is stopped.
    sound.StopSound("btnDown0");
    EXPECT_EQ(sound.PlaySound("btnDown", false), "btnDown0");
    // A looping play while the instance plays restarts that same instance.
    EXPECT_EQ(sound.PlaySound("btnDown", true), "btnDown");
}

// Reusing a paused instance would lose a sound that is still waiting to be resumed, so the next
// play has to open chime0.
TEST_F(GameSoundTest, PausedInstanceCountsAsBusy)
{
    Make("chime", 3.0f);
    sound.PlaySound("chime", false);
    sound.PauseKind(CGameSound::KindSound, true, false);
    EXPECT_TRUE(sound.IsAnyPlaying("chime"));
    EXPECT_EQ(sound.PlaySound("chime", false), "chime0");
}

// Both volumes are percentages and multiply: an item at 80 under a kind at 50 plays at 80 * 50 /
// 100 = 40, and at 20 once the kind drops to 25.
TEST_F(GameSoundTest, LoudnessIsItemVolumeTimesKindVolume)
{
    Make("chime", 3.0f);
    Make("theme", 3.0f);
    sound.SetSoundVolume(50.0f);
    const std::string key = sound.PlaySound("chime", false);
    // A new instance plays at full volume until its item volume is set.
    EXPECT_FLOAT_EQ(sound.GetPlaybackVolume(key, 0), 100.0f);
    // The item volume reads 100 too: the kind's 50 is not mixed into it, and it has not yet been
    // applied to the playback either.
    EXPECT_FLOAT_EQ(sound.GetNamedSoundVolume(key), 100.0f);
    sound.SetNamedSoundVolume(key, 80.0f);
    EXPECT_FLOAT_EQ(sound.GetPlaybackVolume(key, 0), 40.0f);
    sound.SetSoundVolume(25.0f); // a kind change keeps the item volume
    EXPECT_FLOAT_EQ(sound.GetNamedSoundVolume(key), 80.0f);
    EXPECT_FLOAT_EQ(sound.GetPlaybackVolume(key, 0), 20.0f);

    sound.SetMusicVolume(80.0f);
    sound.PlayMusic("theme", true);
    // A new stream is silent until its item volume is set.
    EXPECT_FLOAT_EQ(sound.GetStreamVolume("theme", 1), 0.0f);
    EXPECT_FLOAT_EQ(sound.GetPlaybackVolume("theme", 1), 0.0f);
    sound.SetMusicStreamVolume("theme", 50.0f);
    EXPECT_FLOAT_EQ(sound.GetPlaybackVolume("theme", 1), 40.0f);
    // A kind change reaches a stream that is already playing: 50 * 50 / 100 = 25.
    sound.SetMusicVolume(50.0f);
    EXPECT_FLOAT_EQ(sound.GetPlaybackVolume("theme", 1), 25.0f);
    EXPECT_FLOAT_EQ(sound.GetCategoryVolume(1), 50.0f);

    // Names that no entry holds are ignored.
    sound.SetNamedSoundVolume("nothing", 10.0f);
    sound.SetStreamVolume("nothing", 10.0f, 2);
    EXPECT_EQ(sound.GetNamedSoundVolume("nothing"), 0.0f);
    EXPECT_EQ(sound.GetStreamVolume("nothing", 2), 0.0f);
}

// Music keeps its stream and volume after a stop, so 60 can still be read. The ambient stream is
// closed, and its volume reads 0 like that of an unknown name.
TEST_F(GameSoundTest, StoppedMusicStaysOpenWhileOtherStreamsAreClosed)
{
    Make("theme", 3.0f);
    Make("wind", 3.0f);
    sound.PlayMusic("theme", true);
    sound.SetMusicStreamVolume("theme", 60.0f);
    sound.PlayAmbient("wind", true);
    sound.SetAmbientStreamVolume("wind", 60.0f);
    EXPECT_TRUE(sound.IsPlaying("theme", 1));
    // Streams are looked up within one kind, so a music name is not found among the ambient ones.
    EXPECT_FALSE(sound.IsPlaying("theme", 2));
    EXPECT_EQ(sound.GetPlayingStreams(), (std::vector<std::string> { "theme", "wind" }));

    sound.StopMusic("theme");
    sound.StopAmbient("wind");
    EXPECT_FALSE(sound.IsPlaying("theme", 1));
    EXPECT_FLOAT_EQ(sound.GetMusicStreamVolume("theme"), 60.0f);
    EXPECT_FLOAT_EQ(sound.GetAmbientStreamVolume("wind"), 0.0f);
    EXPECT_TRUE(sound.GetPlayingStreams().empty());

    // A replay reuses the open stream, volume included.
    sound.PlayMusic("theme", false);
    EXPECT_TRUE(sound.IsPlaying("theme", 1));
    EXPECT_FLOAT_EQ(sound.GetMusicStreamVolume("theme"), 60.0f);
    EXPECT_NEAR(sound.GetMusicDuration("theme"), 3.0f, 0.01f);
    // A name without an open music stream has a duration of 0.
    EXPECT_EQ(sound.GetMusicDuration("wind"), 0.0f);
}

// A duration above 0 can be read only from an open stream, so it shows that the preload opened the
// file although nothing plays.
TEST_F(GameSoundTest, PreloadOpensSilentlyWithoutPlaying)
{
    Make("theme", 1.0f);
    sound.PreloadMusic("theme");
    EXPECT_FALSE(sound.IsPlaying("theme", 1));
    EXPECT_NEAR(sound.GetMusicDuration("theme"), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(sound.GetPlaybackVolume("theme", 1), 0.0f);
}

// IsAnyPlaying asks the effect of that name first and falls back to streams only when there is
// none. Once the effect exists, its stopped state is the answer, even though the music of the same
// name plays on.
TEST_F(GameSoundTest, EffectAnswersBeforeAStreamOfTheSameName)
{
    Make("both", 3.0f);
    sound.PlayMusic("both", true);
    EXPECT_TRUE(sound.IsAnyPlaying("both"));
    sound.PlaySound("both", false);
    sound.StopSound("both");
    EXPECT_TRUE(sound.IsPlaying("both", 1));
    EXPECT_FALSE(sound.IsAnyPlaying("both"));
}

// Resuming brings back only what the general pause stopped. The wind was paused through its kind
// beforehand and has to wait for its own resume.
TEST_F(GameSoundTest, ResumeKeepsAKindPausedOnItsOwnAndDoesNotRestartEndedItems)
{
    Make("theme", 3.0f);
    Make("wind", 3.0f);
    Make("voice", 3.0f);
    Make("blip", 0.1f);
    sound.PlayMusic("theme", true);
    sound.PlayAmbient("wind", true);
    sound.PlayVoiceover("voice", false);
    sound.PlaySound("blip", false);
    // Playback runs in real time, so the test waits for the short effect to end; it must be over
    // before the pause, or the later check would mean nothing.
    ASSERT_TRUE(SoundTest::WaitFor([&] { return !sound.IsAnyPlaying("blip"); }));

    sound.PauseKind(CGameSound::KindAmbient, true, false);
    sound.SetPaused(true);
    EXPECT_TRUE(sound.IsPaused());
    EXPECT_TRUE(sound.GetPlayingStreams().empty()); // paused streams are left out
    EXPECT_TRUE(sound.IsPlaying("theme", 1)); // but still count as playing

    sound.SetPaused(false);
    EXPECT_FALSE(sound.IsPaused());
    EXPECT_EQ(sound.GetPlayingStreams(), (std::vector<std::string> { "theme", "voice" }));
    // Still paused and so missing from the list above, yet it counts as playing.
    EXPECT_TRUE(sound.IsPlaying("wind", 2));
    EXPECT_FALSE(sound.IsAnyPlaying("blip")); // ended before the pause: stays stopped

    sound.PauseKind(CGameSound::KindAmbient, false, false);
    // The resumed wind appears between the other two again, not at the end of the list.
    EXPECT_EQ(sound.GetPlayingStreams(), (std::vector<std::string> { "theme", "wind", "voice" }));
}

// The returned key says nothing about success: PlaySound answers the name even when the file could
// not be opened. IsAnyPlaying tells the difference, and the volume of 0 shows that no entry was
// left behind.
TEST_F(GameSoundTest, MissingFileIsReportedAndPlaysNothing)
{
    ErrCapture err;
    EXPECT_EQ(sound.PlaySound("missing", false), "missing");
    EXPECT_FALSE(sound.IsAnyPlaying("missing"));
    EXPECT_EQ(sound.GetNamedSoundVolume("missing"), 0.0f);
    sound.PlayMusic("missing", true);
    EXPECT_FALSE(sound.IsPlaying("missing", 1));
    // Only the file name is looked for, so the test does not depend on the wording of the message.
    EXPECT_NE(err.Text().find("missing.ogg"), std::string::npos) << err.Text();

    // A later call tries again and finds the file that has appeared meanwhile.
    Make("missing", 1.0f);
    EXPECT_EQ(sound.PlaySound("missing", false), "missing");
    EXPECT_TRUE(sound.IsAnyPlaying("missing"));
}

TEST_F(GameSoundTest, CorruptFileIsRefused)
{
    // The text begins with the Ogg page marker, so the file passes for Ogg by its first bytes and
    // has to be refused by what follows.
    std::ofstream(audio / "broken.ogg") << "OggS this is not a real stream";
    // Keeps the expected error messages out of the test output.
    ErrCapture err;
    EXPECT_EQ(sound.PlaySound("broken", false), "broken");
    sound.PlayAmbient("broken", false);
    EXPECT_FALSE(sound.IsAnyPlaying("broken"));
}

// The audio module opens this file (a FLAC frame header, no stream information) with no channels and no
// sample rate; a stream on it would divide by zero when it is closed.
TEST_F(GameSoundTest, FileWithoutChannelsIsRefused)
{
    std::ofstream(audio / "nochannels.ogg", std::ios::binary) << "\xFF" << std::string(86, '\xF9') << "O";
    ErrCapture err;
    // Preloading, playing as a stream and playing as an effect each have to refuse the file.
    sound.PreloadMusic("nochannels");
    sound.PlayVoiceover("nochannels", false);
    EXPECT_EQ(sound.PlaySound("nochannels", false), "nochannels");
    EXPECT_FALSE(sound.IsAnyPlaying("nochannels"));
    EXPECT_EQ(sound.GetMusicDuration("nochannels"), 0.0f);
    // Would close any stream that had been kept on the file, so getting through it is part of the
    // test.
    sound.ReleaseAll();
}

// Without a device the play calls do nothing, not even for a stream that is already open.
// LoadStream still opens the file, so its length can be read.
TEST_F(GameSoundTest, WithoutDeviceNothingPlaysButLoadStreamStillOpens)
{
    Make("theme", 1.0f);
    Make("chime", 1.0f);
    CGameSound silent(false);
    // The folder belongs to each object, so this one has to be pointed at the fixture's files
    // itself.
    silent.SetFolder(audio.string());
    EXPECT_EQ(silent.PlaySound("chime", false), "chime");
    EXPECT_FALSE(silent.IsAnyPlaying("chime"));
    silent.PlayMusic("theme", true);
    EXPECT_FALSE(silent.IsPlaying("theme", 1));
    silent.LoadStream("theme", 1);
    EXPECT_NEAR(silent.GetMusicDuration("theme"), 1.0f, 0.01f);
    silent.PlayMusic("theme", true);
    EXPECT_FALSE(silent.IsPlaying("theme", 1));
    silent.ReleaseAll();
}

TEST_F(GameSoundTest, GameProgramReportsEveryPlayCallOnStandardOutput)
{
    Make("chime", 1.0f);
    // Capturing begins before the unreported play, so a line written by it would break the
    // comparison.
    testing::internal::CaptureStdout();
    sound.PlaySound("chime", false); // not reported: reporting is off by default
    sound.SetReportPlays(true);
    sound.PlaySound("chime", false);
    // No such file exists, yet the call is reported: the line stands for the request, not for a
    // successful play.
    sound.PlayMusic("absent", false);
    sound.PlayAmbient("absent", false);
    sound.PlayVoiceover("absent", false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "CGameSound::PlaySound chime\nCGameSound::PlayMusic absent\nCGameSound::PlayAmbient absent\n"
        "CGameSound::PlayVoiceover absent\n");
}

// Items and their volumes go, settings stay. The looping chime would have been busy, making the
// next play chime0; getting the plain name shows that it was forgotten, and hearing it play shows
// that the folder is still set.
TEST_F(GameSoundTest, ReleaseAllForgetsEverythingButKeepsVolumesAndFolder)
{
    Make("chime", 3.0f);
    Make("theme", 3.0f);
    sound.SetMusicVolume(70.0f);
    sound.PlaySound("chime", true);
    sound.PlayMusic("theme", true);
    sound.SetMusicStreamVolume("theme", 50.0f);
    sound.ReleaseAll();
    EXPECT_FALSE(sound.IsAnyPlaying("chime"));
    EXPECT_FALSE(sound.IsPlaying("theme", 1));
    EXPECT_EQ(sound.GetMusicStreamVolume("theme"), 0.0f);
    EXPECT_FLOAT_EQ(sound.GetCategoryVolume(1), 70.0f);
    EXPECT_EQ(sound.PlaySound("chime", false), "chime");
    EXPECT_TRUE(sound.IsAnyPlaying("chime"));
}
