/*
 * Checks ordinary playback: decoding order, clock, pause, looping, seeking, precaching and
 * clean-up. The solid colours of the test clips tell which frame was decoded. A test steps a clip
 * as a player does: getNextFrame gives the frame that is due, popFrame releases it, and update
 * moves the clock. Worker threads decode ahead, so the tests wait for frames they rely on, except
 * after opening a clip or seeking, when the due frame is already there.
 */
#include "platform/theora/TheoraDataSource.h"
#include "platform/theora/TheoraVideoClip.h"
#include "platform/theora/TheoraVideoFrame.h"
#include "platform/theora/TheoraVideoManager.h"
#include "tests/platform/theora/TheoraTestClips.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace TheoraTest;

namespace {

// The index of a colour is the number of its frame in the clips made from this list.
const std::vector<Rgb> SixColours = { Red, Green, Blue, White, Black, Grey };

class TheoraPlaybackTest : public ::testing::Test {
protected:
    // A precached count of 0 leaves the choice to the manager, whose default turns out to be 8 in
    // a test below.
    TheoraVideoClip* Open(const std::vector<unsigned char>& data, int precached = 0)
    {
        return manager.createVideoClip(new TheoraMemoryFileDataSource(data, "test.ogv"), TH_RGBX, precached);
    }

    TheoraVideoManager manager { 2 };
};

TEST_F(TheoraPlaybackTest, DecodesEveryFrameInOrderThenIsDone)
{
    TheoraVideoClip* clip = Open(SolidClip(SixColours));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getWidth(), 64);
    EXPECT_EQ(clip->getHeight(), 48);
    EXPECT_EQ(clip->getNumFrames(), 6);
    EXPECT_FLOAT_EQ(clip->getFPS(), 10.0f);
    EXPECT_FLOAT_EQ(clip->getDuration(), 0.6f);
    EXPECT_FALSE(clip->isPaused()) << "a new clip plays at once";

    // The first frame is decoded while the clip is created: it is there without waiting.
    TheoraVideoFrame* first = clip->getNextFrame();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getFrameNumber(), 0);
    EXPECT_TRUE(FrameIs(first, Red));
    clip->popFrame();

    for (int i = 1; i < 6; ++i) {
        TheoraVideoFrame* frame = WaitNextFrame(*clip);
        ASSERT_NE(frame, nullptr) << "frame " << i;
        EXPECT_EQ(frame->getFrameNumber(), i);
        EXPECT_DOUBLE_EQ(frame->getTimeToDisplay(), i / 10.0);
        EXPECT_TRUE(FrameIs(frame, SixColours[i]));
        EXPECT_FALSE(clip->isDone()) << "the last frame is still to be shown for its time";
        clip->popFrame();
    }
    // The last frame is due at 0.5 s and the clip lasts 0.6 s. After the first 0.05 s it is
    // therefore still running, and after the second it is done.
    clip->update(0.05f);
    EXPECT_FALSE(clip->isDone());
    clip->update(0.05f);
    EXPECT_TRUE(clip->isDone());
    EXPECT_EQ(clip->getNextFrame(), nullptr);
    EXPECT_EQ(clip->getNumReadyFrames(), 0);
}

// The engine's player: take the due frame, copy it, release it, advance the clock by at most 1/30 s, and
// pause when the clip is done.
TEST_F(TheoraPlaybackTest, SupportsTheEnginePlayersFrameStep)
{
    TheoraVideoClip* clip = Open(SolidClip(SixColours));
    ASSERT_NE(clip, nullptr);
    std::vector<int> shown;
    int finished = 0;
    // 100 steps of 1/30 s are more than 3 s for a clip of 0.6 s. The surplus shows that a finished
    // and paused clip stays quiet, so finished is counted once.
    for (int step = 0; step < 100; ++step) {
        // Give the workers time to keep up, as a real frame does.
        const int remaining = 6 - (shown.empty() ? 0 : shown.back() + 1);
        // Waits for no more frames than are still to come, as the wait could not succeed
        // otherwise: after frame 2 these are 6 - 3 = 3.
        ASSERT_TRUE(WaitForReadyFrames(*clip, std::min(remaining, clip->getNumPrecachedFrames())));
        if (clip->isPaused())
            continue;
        // Three steps of 1/30 s make up one frame of 0.1 s, so there is often no frame due here
        // and the clock just moves on.
        if (TheoraVideoFrame* frame = clip->getNextFrame()) {
            EXPECT_TRUE(FrameIs(frame, SixColours[frame->getFrameNumber()]));
            shown.push_back(frame->getFrameNumber());
            clip->popFrame();
        }
        clip->update(1.0f / 30.0f);
        if (clip->isDone()) {
            clip->pause();
            ++finished;
        }
    }
    EXPECT_EQ(shown, (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(finished, 1);
}

TEST_F(TheoraPlaybackTest, PauseStopsTheClockAndPlayResumesIt)
{
    TheoraVideoClip* clip = Open(SolidClip(SixColours));
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(WaitForReadyFrames(*clip, 6));
    // Releases frame 0, so the next one to be had is frame 1, due at 0.1 s.
    clip->popFrame();
    clip->pause();
    EXPECT_TRUE(clip->isPaused());
    // A full second would carry the clip past its end if the clock were running.
    clip->update(1.0f);
    EXPECT_EQ(clip->updateToNextFrame(), 0.0f);
    EXPECT_EQ(clip->getNextFrame(), nullptr);

    clip->play();
    // The clock resumes from 0, so 0.1 s makes frame 1 due. Had the paused second counted, the
    // clip would be over.
    clip->update(0.1f);
    TheoraVideoFrame* frame = clip->getNextFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getFrameNumber(), 1);
}

TEST_F(TheoraPlaybackTest, PlaybackSpeedScalesTheClockAndLateFramesAreDropped)
{
    TheoraVideoClip* clip = Open(SolidClip(SixColours));
    ASSERT_NE(clip, nullptr);
    // All frames must be decoded before the clock jumps, so that frame 2 is there to overtake
    // frame 1.
    ASSERT_TRUE(WaitForReadyFrames(*clip, 6));
    clip->popFrame();
    clip->setPlaybackSpeed(2.0f);
    // 0.1 s at double speed moves the clock by 0.2 s, the time of frame 2.
    clip->update(0.1f);
    TheoraVideoFrame* frame = clip->getNextFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getFrameNumber(), 2) << "frame 1 is overtaken by frame 2";
    EXPECT_TRUE(FrameIs(frame, Blue));
    // Of six decoded frames, frame 0 was released and frame 1 dropped. Frame 2 still counts, as it
    // has not been popped.
    EXPECT_EQ(clip->getNumReadyFrames(), 4);
}

TEST_F(TheoraPlaybackTest, LoopingClipStartsOverAndIsNeverDone)
{
    TheoraVideoClip* clip = Open(SolidClip({ Red, Green, Blue }));
    ASSERT_NE(clip, nullptr);
    clip->setAutoRestart(true);
    EXPECT_TRUE(clip->getAutoRestart());
    double lastTime = -1.0;
    for (int i = 0; i < 10; ++i) {
        TheoraVideoFrame* frame = WaitNextFrame(*clip);
        ASSERT_NE(frame, nullptr) << "frame " << i;
        EXPECT_EQ(frame->getFrameNumber(), i % 3);
        EXPECT_TRUE(FrameIs(frame, std::vector<Rgb> { Red, Green, Blue }[i % 3]));
        // Frame numbers start again with each pass, but display times keep growing, so they can be
        // compared across the restart.
        EXPECT_GT(frame->getTimeToDisplay(), lastTime);
        lastTime = frame->getTimeToDisplay();
        clip->popFrame();
        clip->update(0.05f);
        EXPECT_FALSE(clip->isDone());
    }

    // Looping switched off: the pass under way is played to its end.
    clip->setAutoRestart(false);
    bool done = false;
    // The bound of 2000 steps, 100 s of playing time, makes a clip that goes on looping fail the
    // test instead of hanging it.
    for (int step = 0; step < 2000 && !done; ++step) {
        if (clip->getNumReadyFrames() == 0)
            usleep(1000); // the workers may still be on the next frame
        if (clip->getNextFrame())
            clip->popFrame();
        clip->update(0.05f);
        done = clip->isDone();
    }
    EXPECT_TRUE(done);
}

// Seeking decodes the frame due at the new time before it returns, whatever the keyframe spacing.
TEST_F(TheoraPlaybackTest, SeekShowsTheFrameDueThen)
{
    // With interval 1 each frame can be decoded by itself. 64 is longer than the clip, so a seek
    // may have to start from frame 0 and decode up to the target.
    for (int keyframeInterval : { 1, 2, 64 }) {
        TheoraVideoClip* clip = Open(SolidClip(SixColours, 64, 48, 10, keyframeInterval));
        ASSERT_NE(clip, nullptr);
        // The order mixes jumps forwards and backwards, including one back to the very start.
        for (int target : { 4, 1, 5, 0, 3, 2 }) {
            SCOPED_TRACE(
                ::testing::Message() << "keyframe interval " << keyframeInterval << ", frame " << target);
            clip->seek(target * 0.1f);
            TheoraVideoFrame* frame = clip->getNextFrame();
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->getFrameNumber(), target);
            EXPECT_TRUE(FrameIs(frame, SixColours[target]));
            clip->popFrame();
            // Playback has to go on from the new position with the following frame. Frame 5 is the
            // last and has none.
            if (target < 5) {
                frame = WaitNextFrame(*clip);
                ASSERT_NE(frame, nullptr);
                EXPECT_EQ(frame->getFrameNumber(), target + 1);
                EXPECT_TRUE(FrameIs(frame, SixColours[target + 1]));
            }
        }
        manager.destroyVideoClip(clip);
    }
}

TEST_F(TheoraPlaybackTest, SeekOutsideTheClipIsClamped)
{
    TheoraVideoClip* clip = Open(SolidClip(SixColours));
    ASSERT_NE(clip, nullptr);
    clip->seek(-3.0f);
    ASSERT_NE(clip->getNextFrame(), nullptr);
    // Until popFrame is called, getNextFrame gives the same frame again.
    EXPECT_EQ(clip->getNextFrame()->getFrameNumber(), 0);

    // Far beyond the 0.6 s of the clip, which leads to its last frame.
    clip->seek(100.0f);
    TheoraVideoFrame* frame = clip->getNextFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getFrameNumber(), 5);
    clip->popFrame();
    // 0.01 s is enough to finish, so the seek put the clock close to the clip's end and not at 0.5
    // s, where frame 5 begins.
    clip->update(0.01f);
    EXPECT_TRUE(clip->isDone());

    // A done clip plays again from a seek.
    clip->seek(0.0f);
    EXPECT_FALSE(clip->isDone());
    ASSERT_NE(clip->getNextFrame(), nullptr);
    EXPECT_TRUE(FrameIs(clip->getNextFrame(), Red));
}

TEST_F(TheoraPlaybackTest, StopPausesOnTheFirstFrame)
{
    TheoraVideoClip* clip = Open(SolidClip(SixColours));
    ASSERT_NE(clip, nullptr);
    // Two frames are released first, so stop really has to go back to the beginning.
    clip->popFrame();
    ASSERT_NE(WaitNextFrame(*clip), nullptr);
    clip->popFrame();
    ASSERT_NE(WaitNextFrame(*clip), nullptr);
    clip->stop();
    EXPECT_TRUE(clip->isPaused());
    // The first frame can be had without a wait and although the clip is paused.
    TheoraVideoFrame* frame = clip->getNextFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getFrameNumber(), 0);
    EXPECT_TRUE(FrameIs(frame, Red));
}

TEST_F(TheoraPlaybackTest, DecodesNoMoreThanThePrecachedFrames)
{
    // Twenty frames are more than either limit, so it is the limit and not the end of the clip
    // that stops the decoding.
    const std::vector<Rgb> colours(20, Green);
    TheoraVideoClip* byDefault = Open(SolidClip(colours));
    ASSERT_NE(byDefault, nullptr);
    EXPECT_EQ(byDefault->getNumPrecachedFrames(), 8);
    TheoraVideoClip* clip = Open(SolidClip(colours), 3);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getNumPrecachedFrames(), 3);
    ASSERT_TRUE(WaitForReadyFrames(*byDefault, 8));
    ASSERT_TRUE(WaitForReadyFrames(*clip, 3));
    // The waits above show that the limit is reached; this pause gives the workers time to overrun
    // it if they were going to.
    usleep(20000);
    EXPECT_EQ(byDefault->getNumReadyFrames(), 8);
    EXPECT_EQ(clip->getNumReadyFrames(), 3);

    // Raising the limit sets the workers going again without a frame being released or the clock
    // moved.
    clip->setNumPrecachedFrames(5);
    EXPECT_TRUE(WaitForReadyFrames(*clip, 5));
    usleep(20000);
    EXPECT_EQ(clip->getNumReadyFrames(), 5);
}

TEST_F(TheoraPlaybackTest, ManyClipsDecodeSideBySide)
{
    std::vector<TheoraVideoClip*> clips;
    std::vector<std::vector<Rgb>> sequences;
    for (int i = 0; i < 6; ++i) {
        std::vector<Rgb> colours;
        // Each clip starts one colour later than the one before, so a frame delivered to the wrong
        // clip shows the wrong colour.
        for (int f = 0; f < 12; ++f)
            colours.push_back(SixColours[(i + f) % 6]);
        sequences.push_back(colours);
        clips.push_back(Open(SolidClip(colours), 2));
        ASSERT_NE(clips.back(), nullptr);
    }
    // Takes one frame from each clip in turn. With two workers for six clips and two frames
    // precached, no clip may be left behind.
    for (int f = 0; f < 12; ++f) {
        for (size_t i = 0; i < clips.size(); ++i) {
            TheoraVideoFrame* frame = WaitNextFrame(*clips[i]);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->getFrameNumber(), f);
            EXPECT_TRUE(FrameIs(frame, sequences[i][f]));
            clips[i]->popFrame();
        }
    }
}

// Clips destroyed while the workers decode them, and clips left open when the manager goes.
TEST_F(TheoraPlaybackTest, ClipsCanBeDestroyedWhileDecoding)
{
    // More and larger frames than elsewhere in these tests keep the workers busy when the clips
    // are destroyed.
    const std::vector<unsigned char> data = SolidClip(std::vector<Rgb>(30, Blue), 160, 120);
    for (int round = 0; round < 12; ++round) {
        std::vector<TheoraVideoClip*> clips;
        for (int i = 0; i < 4; ++i) {
            clips.push_back(Open(data, 4));
            ASSERT_NE(clips.back(), nullptr);
            // Looping clips do not run out of frames to decode.
            clips.back()->setAutoRestart(true);
        }
        // The number of steps grows from 0 to 11 with the rounds, so the clips are destroyed at
        // different points of their playback.
        for (int step = 0; step < round; ++step) {
            for (TheoraVideoClip* clip : clips) {
                clip->update(0.1f);
                if (clip->getNextFrame())
                    clip->popFrame();
            }
        }
        // Clips 1 and 3 of each round stay open, which leaves 24 for the manager to clean up when
        // the fixture goes.
        manager.destroyVideoClip(clips[0]);
        manager.destroyVideoClip(clips[2]);
    }
    // Destroying a null clip has to be harmless.
    manager.destroyVideoClip(nullptr);
}

TEST(TheoraVideoManagerTest, IsTheProcesssManagerWhileItExists)
{
    // This test does without the fixture, whose own manager would already be registered here.
    EXPECT_EQ(TheoraVideoManager::getSingletonPtr(), nullptr);
    {
        TheoraVideoManager manager(2);
        EXPECT_EQ(TheoraVideoManager::getSingletonPtr(), &manager);
        EXPECT_EQ(&TheoraVideoManager::getSingleton(), &manager);
        EXPECT_EQ(manager.getNumWorkerThreads(), 2);
        // The default applies to clips created after it is set; this one names no count of its
        // own.
        manager.setDefaultNumPrecachedFrames(4);
        TheoraVideoClip* clip
            = manager.createVideoClip(new TheoraMemoryFileDataSource(SolidClip({ Red, Green }), "a.ogv"));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->getNumPrecachedFrames(), 4);
    }
    EXPECT_EQ(TheoraVideoManager::getSingletonPtr(), nullptr);
}

TEST_F(TheoraPlaybackTest, PlaysFromFileAndMemoryFileDataSources)
{
    // The process number in the name keeps test runs at the same time from using the same file.
    const std::string path
        = (std::filesystem::temp_directory_path() / ("md3_theora_" + std::to_string(getpid()) + ".ogv"))
              .string();
    TheoraWriter::Settings settings;
    settings.framesPerSecond = 10;
    ASSERT_TRUE(TheoraWriter::WriteSolidColourFile(path, settings, { Green, Blue, White }));

    TheoraMemoryFileDataSource* memory = new TheoraMemoryFileDataSource(path);
    EXPECT_EQ(memory->repr(), path);
    EXPECT_GT(memory->size(), 0u);
    TheoraFileDataSource* file = new TheoraFileDataSource(path);
    EXPECT_EQ(file->repr(), path);
    EXPECT_EQ(file->size(), memory->size());
    // The casts give both pointers one type, without which the braced list could not be used in
    // the loop.
    for (TheoraDataSource* source :
        { static_cast<TheoraDataSource*>(memory), static_cast<TheoraDataSource*>(file) }) {
        TheoraVideoClip* clip = manager.createVideoClip(source);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->getNumFrames(), 3);
        for (Rgb colour : { Green, Blue, White }) {
            TheoraVideoFrame* frame = WaitNextFrame(*clip);
            EXPECT_TRUE(FrameIs(frame, colour));
            clip->popFrame();
        }
        manager.destroyVideoClip(clip);
    }
    // Removed only after both clips are gone, as a source may read from the file while its clip
    // plays.
    std::remove(path.c_str());
}

// Sizes that are no multiple of 16 are cropped from the padded frame the codec stores.
TEST_F(TheoraPlaybackTest, PictureOfAnOddSizeKeepsItsQuadrants)
{
    // Neither side is a multiple of 16: the codec stores 208 x 112 pixels, of which 200 x 100 are
    // the picture.
    const int width = 200, height = 100;
    const Rgb quadrant[4] = { Red, Green, Blue, White };
    std::vector<unsigned char> rgb(width * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lower half adds 2 and the right half 1: pixel (150, 20) gets index 1, green, and
            // pixel (20, 80) index 2, blue.
            const Rgb c = quadrant[(y >= height / 2) * 2 + (x >= width / 2)];
            unsigned char* p = &rgb[(y * width + x) * 3];
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
    }
    TheoraWriter::Settings settings;
    settings.width = width;
    settings.height = height;
    TheoraVideoClip* clip = Open(TheoraWriter::Encode(settings, { rgb }));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getWidth(), width);
    EXPECT_EQ(clip->getHeight(), height);
    TheoraVideoFrame* frame = clip->getNextFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->getWidth(), width);
    for (int q = 0; q < 4; ++q) {
        // The same numbering backwards: bit 0 of q picks the column and bit 1 the row, so q = 3
        // starts at (100, 50).
        const int x0 = (q & 1) * width / 2, y0 = (q >> 1) * height / 2;
        // Samples near both edges and in the middle, for the first quadrant rows 4, 25 and 45. The
        // small margin avoids the blurred borders, yet a crop shifted by more than a few pixels
        // would meet a neighbouring colour.
        for (int y : { y0 + 4, y0 + height / 4, y0 + height / 2 - 5 })
            for (int x : { x0 + 4, x0 + width / 4, x0 + width / 2 - 5 })
                EXPECT_TRUE(PixelIs(frame->getBuffer(), width, x, y, quadrant[q]));
    }
}

} // namespace
