/*
 * Runs play, stop and volume actions on the global sound manager and reads back what they did to
 * streams and volumes. The shortcuts and AddAction both put actions on the manager's worker; a
 * test then steps that worker with Frame, so fades move in exact half-second steps while the audio
 * itself plays in real time. An action that has finished stays in GetActions until a later frame
 * takes it off, which is why many tests run one more frame before they expect an empty list. The
 * manager is a singleton, so its state passes from test to test unless the base fixture resets it.
 */
#include "core3/SoundActions.h"

#include "core3/GameSound.h"
#include "core3/StandardActions.h"
#include "tests/core3/SoundTestHelpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Core;
using SoundTest::SoundFolderTest;

namespace {

class SoundActionsTest : public SoundFolderTest {
protected:
    // One frame of the sound manager's worker.
    void Frame(float dt = 0.5f) { sound.UpdateActions(dt); }

    // Bound when the fixture is constructed, which gtest does after SetUpTestSuite, so the OpenAL
    // driver is already chosen when the manager is first reached.
    CGameSound& sound = CGameSound::Instance();
};

} // namespace

TEST_F(SoundActionsTest, MusicFadesInLinearlyFromItsOwnVolume)
{
    Make("theme", 5.0f);
    PlayMusic("theme", true, 2.0f);
    EXPECT_TRUE(sound.IsPlaying("theme", 1)); // started at once
    EXPECT_EQ(sound.GetMusicStreamVolume("theme"), 0.0f);
    std::vector<float> volumes;
    // Each frame adds 100 * 0.5 / 2 = 25, so the fourth ends the fade and the fifth shows that the
    // volume stays there. These values are exact in binary, so plain equality works.
    for (int i = 0; i < 5; ++i) {
        Frame();
        volumes.push_back(sound.GetMusicStreamVolume("theme"));
    }
    EXPECT_EQ(volumes, (std::vector<float> { 25.0f, 50.0f, 75.0f, 100.0f, 100.0f }));
    // The kind's volume is separate from the stream's own: the stream stays at 100, and 50 for
    // music makes the playback volume 50.
    sound.SetMusicVolume(50.0f);
    EXPECT_FLOAT_EQ(sound.GetPlaybackVolume("theme", 1), 50.0f);
}

TEST_F(SoundActionsTest, MusicFadesOutAndStops)
{
    Make("theme", 5.0f);
    // A fade of 0 puts the stream at full volume without a frame.
    PlayMusic("theme", true, 0.0f);
    EXPECT_EQ(sound.GetMusicStreamVolume("theme"), 100.0f);
    // Over 1 s each frame takes off 50. The stream stops in the same frame in which its volume
    // reaches 0.
    StopMusic("theme", 1.0f);
    Frame();
    EXPECT_EQ(sound.GetMusicStreamVolume("theme"), 50.0f);
    EXPECT_TRUE(sound.IsPlaying("theme", 1));
    Frame();
    EXPECT_EQ(sound.GetMusicStreamVolume("theme"), 0.0f);
    EXPECT_FALSE(sound.IsPlaying("theme", 1));
    // The play action sees its stream stopped, and both are gone two frames later.
    Frame();
    Frame();
    EXPECT_TRUE(sound.GetActions().empty());
}

TEST_F(SoundActionsTest, StoppingWhatDoesNotPlayFinishesAtOnce)
{
    // With nothing to fade, the 3 s are not waited for: the action is finished when AddAction
    // returns, before an update.
    THolder<CActionBase> stop = sound.AddAction(CActionsStopAmbient::Create("nothing", 3.0f));
    EXPECT_TRUE(stop->IsFinished());
    THolder<CActionBase> stopSound = sound.AddAction(CActionsStopSound::Create("nothing", 3.0f));
    EXPECT_TRUE(stopSound->IsFinished());
}

TEST_F(SoundActionsTest, KindVolumeMovesOverTime)
{
    sound.SetMusicVolume(70.0f);
    // From 70 to 40 in 1 s, the first half second gives 70 - 30 * 0.5 = 55.
    ChangeMusicVolume(40.0f, 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(sound.GetCategoryVolume(1), 55.0f);
    Frame();
    EXPECT_FLOAT_EQ(sound.GetCategoryVolume(1), 40.0f);
    Frame();
    EXPECT_TRUE(sound.GetActions().empty());

    // Each volume action writes its own kind.
    sound.SetSoundVolume(0.0f);
    sound.SetAmbientVolume(0.0f);
    sound.SetVoiceoverVolume(0.0f);
    // Different targets show which index each action writes: 0 is sound, 2 ambient and 3
    // voiceover. Music, index 1, must keep the 40 from above.
    ChangeSoundVolume(10.0f, 0.0f);
    ChangeAmbientVolume(20.0f, 0.0f);
    ChangeVoiceoverVolume(30.0f, 0.0f);
    Frame();
    EXPECT_EQ(sound.GetCategoryVolume(0), 10.0f);
    EXPECT_EQ(sound.GetCategoryVolume(2), 20.0f);
    EXPECT_EQ(sound.GetCategoryVolume(3), 30.0f);
    EXPECT_EQ(sound.GetCategoryVolume(1), 40.0f);
}

TEST_F(SoundActionsTest, EffectWithoutFadePlaysAtFullVolumeAndFinishesAfterItStopped)
{
    Make("blip", 0.2f);
    THolder<CActionBase> play = sound.AddAction(CActionsPlaySound::Create("blip", false, 0.0f));
    EXPECT_TRUE(sound.IsAnyPlaying("blip"));
    EXPECT_EQ(sound.GetNamedSoundVolume("blip"), 100.0f);
    // A frame of no length lets the action look at its sound without using up time.
    Frame(0.0f);
    EXPECT_FALSE(play->IsFinished());
    ASSERT_TRUE(SoundTest::WaitFor([&] { return !sound.IsAnyPlaying("blip"); }));
    Frame(0.0f);
    EXPECT_TRUE(play->IsFinished());
    // Finished, but taken off the worker by the next frame.
    EXPECT_EQ(sound.GetActions().size(), 1u);
    Frame(0.0f);
    EXPECT_TRUE(sound.GetActions().empty());
}

TEST_F(SoundActionsTest, SecondPlayOfABusyEffectFollowsItsOwnInstance)
{
    Make("blip", 3.0f);
    THolder<CActionBase> first = sound.AddAction(CActionsPlaySound::Create("blip", false, 0.0f));
    // A volume other than 100 shows where the second play takes its starting value from.
    sound.SetNamedSoundVolume("blip", 30.0f);
    THolder<CActionBase> second = sound.AddAction(CActionsPlaySound::Create("blip", false, 1.0f));
    auto* secondPlay = dynamic_cast<CActionsPlaySound*>(second.Get());
    ASSERT_NE(secondPlay, nullptr);
    EXPECT_EQ(secondPlay->GetInstanceKey(), "blip0");
    // Its fade starts from the plain instance's own volume at creation and moves only its instance.
    EXPECT_FLOAT_EQ(sound.GetNamedSoundVolume("blip0"), 30.0f);
    // 30 + (100 - 30) * 0.5 = 65 for the new instance, while the first stays at 30.
    Frame();
    EXPECT_FLOAT_EQ(sound.GetNamedSoundVolume("blip0"), 65.0f);
    EXPECT_FLOAT_EQ(sound.GetNamedSoundVolume("blip"), 30.0f);

    // The instance key stops just that instance. The plain one has 3 s of audio, so its action
    // goes on.
    sound.StopSound("blip0");
    Frame();
    EXPECT_TRUE(second->IsFinished());
    EXPECT_FALSE(first->IsFinished());
}

TEST_F(SoundActionsTest, PauseHoldsFadesAndTheEndOfAnEffect)
{
    Make("theme", 5.0f);
    Make("blip", 0.2f);
    PlayMusic("theme", false, 1.0f);
    THolder<CActionBase> blip = sound.AddAction(CActionsPlaySound::Create("blip", false, 0.0f));
    // The effect has to run out before the pause, so that the pause alone keeps its action from
    // finishing.
    ASSERT_TRUE(SoundTest::WaitFor([&] { return !sound.IsAnyPlaying("blip"); }));
    sound.SetPaused(true);
    // Two paused frames add up to the whole 1 s fade, yet the volume may not move.
    Frame();
    Frame();
    EXPECT_EQ(sound.GetMusicStreamVolume("theme"), 0.0f);
    EXPECT_FALSE(blip->IsFinished());

    sound.SetPaused(false);
    // Paused time is not caught up: one frame gives 100 * 0.5 / 1 = 50.
    Frame();
    EXPECT_EQ(sound.GetMusicStreamVolume("theme"), 50.0f);
    EXPECT_TRUE(blip->IsFinished());
}

TEST_F(SoundActionsTest, ClearingTheWorkerStopsWhatThePlayActionsStarted)
{
    Make("loop", 1.0f);
    Make("theme", 1.0f);
    Make("wind", 1.0f);
    PlaySound("loop", true, 0.0f);
    PlayMusic("theme", true, 2.0f);
    PlayAmbient("wind", true, 0.0f);
    Frame();
    EXPECT_TRUE(sound.IsAnyPlaying("loop"));
    // This reaches running actions too, and the music stops at once although just 0.5 s of its 2 s
    // fade has passed.
    sound.ClearQueuedActions();
    EXPECT_FALSE(sound.IsAnyPlaying("loop"));
    EXPECT_FALSE(sound.IsPlaying("theme", 1));
    EXPECT_FALSE(sound.IsPlaying("wind", 2));
}

TEST_F(SoundActionsTest, MissingSoundFinishesInTheFirstUpdate)
{
    for (int kind = 0; kind <= 3; ++kind) {
        THolder<CActionBase> play = kind == 0 ? CActionsPlaySound::Create("missing", false, 1.0f)
            : kind == 1                       ? CActionsPlayMusic::Create("missing", false, 1.0f)
            : kind == 2                       ? CActionsPlayAmbient::Create("missing", false, 1.0f)
                                              : CActionsPlayVoiceover::Create("missing", false, 1.0f);
        // The 1 s fade does not delay the end when there is no sound to play.
        sound.AddAction(play);
        Frame();
        EXPECT_TRUE(play->IsFinished()) << kind;
    }
}

TEST_F(SoundActionsTest, DelayedPlayAndStopAllMusic)
{
    Make("blip", 3.0f);
    Make("theme", 3.0f);
    Make("wind", 3.0f);
    // Two frames of 0.5 s are needed to use up 0.7 s.
    PlaySoundDelayed(0.7f, "blip", false, 0.0f);
    PlayMusic("theme", true, 0.0f);
    PlayAmbient("wind", true, 0.0f);
    Frame();
    EXPECT_FALSE(sound.IsAnyPlaying("blip"));
    Frame(); // the wait finishes
    Frame(); // ended: the play action starts
    EXPECT_TRUE(sound.IsAnyPlaying("blip"));

    // The stop is carried out by actions on the worker, hence the frame before the check.
    StopAllMusic(0.0f);
    Frame();
    EXPECT_FALSE(sound.IsPlaying("theme", 1));
    // The ambient stream's name gets a music stop too, which finds no music and does nothing.
    EXPECT_TRUE(sound.IsPlaying("wind", 2));
}

TEST_F(SoundActionsTest, PlayFromAnotherWorkerWithAndWithoutWaiting)
{
    Make("blip", 0.2f);
    CActionWorker worker;
    THolder<CActionBase> noWait = worker.AddAction(CDoPlaySoundAction::Create(0, "blip", false, 0.0f, false));
    EXPECT_TRUE(noWait->IsFinished());
    EXPECT_TRUE(sound.IsAnyPlaying("blip"));
    EXPECT_EQ(sound.GetActions().size(), 1u); // the play action lives on the sound manager's worker

    // Looping, so the sound cannot run out by itself before the first check.
    THolder<CActionBase> wait = worker.AddAction(CDoPlaySoundAction::Create(0, "blip", true, 0.0f, true));
    worker.UpdateActions(0.1f);
    EXPECT_FALSE(wait->IsFinished());
    sound.StopSound("blip");
    // No Frame comes between the stop and this update, so the wait does not depend on the play
    // action being updated first.
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(wait->IsFinished());

    // Kind 7 is outside 0 to 3: the action finishes at once instead of holding its worker.
    THolder<CActionBase> unknownKind
        = worker.AddAction(CDoPlaySoundAction::Create(7, "blip", false, 0.0f, false));
    EXPECT_TRUE(unknownKind->IsFinished());
}

TEST_F(SoundActionsTest, ShortcutsDoNothingWhileTheManagerIsDisabled)
{
    Make("theme", 1.0f);
    sound.SetDisabled(true);
    PlayMusic("theme", true, 0.0f);
    // Even the wait in front of a delayed play may not reach the worker. TearDown enables the
    // manager again.
    PlaySoundDelayed(0.1f, "theme", false, 0.0f);
    ChangeMusicVolume(10.0f, 1.0f);
    EXPECT_FALSE(sound.IsPlaying("theme", 1));
    EXPECT_TRUE(sound.GetActions().empty());
}
