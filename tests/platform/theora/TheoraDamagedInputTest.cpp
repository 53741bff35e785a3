/*
 * Feeds broken, cut or foreign Ogg data to the video library and checks that it gives no clip or
 * one that plays to an end. The cases start from a clip made by the test encoder and change its
 * pages or raw bytes, and Open hands the result to the manager as a memory source. Where the
 * damage is meant to reach the Theora headers or the decoder, the page checksum is computed anew,
 * since Ogg would otherwise drop the page. Clips that do open go through PlaysToTheEnd, whose step
 * limit turns a stall into a failed test.
 */
#include "platform/theora/TheoraDataSource.h"
#include "platform/theora/TheoraVideoClip.h"
#include "platform/theora/TheoraVideoFrame.h"
#include "platform/theora/TheoraVideoManager.h"
#include "tests/platform/theora/TheoraTestClips.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <random>
#include <unistd.h>

using namespace TheoraTest;

namespace {

const std::vector<Rgb> FourColours = { Red, Green, Blue, White };

class TheoraDamagedInputTest : public ::testing::Test {
protected:
    // Gives null when the data holds nothing playable. The source is handed over with the call and
    // no test deletes it afterwards.
    TheoraVideoClip* Open(const std::vector<unsigned char>& data)
    {
        return manager.createVideoClip(new TheoraMemoryFileDataSource(data, "damaged.ogv"));
    }

    // Plays the clip through without waiting for real time; true when it ends within a bounded number of
    // steps. Counts the frames shown.
    static bool PlaysToTheEnd(TheoraVideoClip& clip, int& framesShown)
    {
        framesShown = 0;
        // Each step moves the clock by 0.1 s, one frame at 10 frames per second. 5000 steps are
        // 500 s of playing time, while the clips played here last about a second.
        for (int step = 0; step < 5000; ++step) {
            if (clip.isDone())
                return true;
            // The workers may not have decoded the next frame yet. The short sleep gives them
            // time; if there is still no frame, the loop simply goes on.
            if (clip.getNumReadyFrames() == 0)
                usleep(100);
            if (TheoraVideoFrame* frame = clip.getNextFrame()) {
                ++framesShown;
                frame->getBuffer()[0] ^= 1; // the frame is the caller's to change until it is released
                clip.popFrame();
            }
            clip.update(0.1f);
        }
        return false;
    }

    // The clip's bytes with a byte of its first page (the identification header) replaced.
    static std::vector<unsigned char> WithIdentField(
        std::vector<unsigned char> data, size_t offset, std::initializer_list<unsigned char> bytes)
    {
        // The data came in by value, so the caller's clip stays as it was and can be used for the
        // next case.
        std::vector<std::vector<unsigned char>> pages = SplitPages(data);
        std::vector<unsigned char>& first = pages.front();
        // An Ogg page header has 27 bytes, the last of which counts the entries of the segment
        // table that follows. With one entry the packet starts at 27 + 1 = 28, so offset 10 is
        // byte 38 of the page.
        const size_t body = 27 + first[26];
        std::copy(bytes.begin(), bytes.end(), first.begin() + body + offset);
        // The checksum covers the whole page. Without this step the page would be thrown away and
        // the changed field never looked at.
        FixChecksum(first);
        return JoinPages(pages);
    }

    TheoraVideoManager manager { 2 };
    const std::vector<unsigned char> good = SolidClip(FourColours);
};

TEST_F(TheoraDamagedInputTest, MissingFileGivesNoClip)
{
    EXPECT_EQ(manager.createVideoClip(new TheoraMemoryFileDataSource("/nonexistent/video.ogv")), nullptr);
    EXPECT_EQ(manager.createVideoClip(new TheoraFileDataSource("/nonexistent/video.ogv")), nullptr);
    EXPECT_EQ(manager.createVideoClip(nullptr), nullptr);
}

TEST_F(TheoraDamagedInputTest, OutputsOtherThanPackedRgbxAreRefused)
{
    // The data is good in both calls, so the refusal comes from the output arguments alone.
    EXPECT_EQ(
        manager.createVideoClip(new TheoraMemoryFileDataSource(good, "a.ogv"), TH_RGBX, 0, true), nullptr);
    EXPECT_EQ(
        manager.createVideoClip(new TheoraMemoryFileDataSource(good, "a.ogv"), TheoraOutputMode(1)), nullptr);
}

TEST_F(TheoraDamagedInputTest, DataWithoutAPlayableStreamGivesNoClip)
{
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<unsigned char> noise(20000);
    for (unsigned char& b : noise)
        b = static_cast<unsigned char>(random());
    // Begins as a page does and then turns into noise, so finding the pattern is not enough to
    // accept the data.
    std::vector<unsigned char> oggNoise = { 'O', 'g', 'g', 'S', 0, 2 };
    oggNoise.insert(oggNoise.end(), noise.begin(), noise.begin() + 500);

    // A first page of another kind of stream only.
    ogg_stream_state other;
    ogg_stream_init(&other, 99);
    // The hex escape ends before the v, which is no hex digit. sizeof counts the closing zero as
    // part of the packet.
    unsigned char otherHeader[] = "\x01vorbis but not really";
    ogg_packet packet {};
    packet.packet = otherHeader;
    packet.bytes = sizeof otherHeader;
    packet.b_o_s = 1;
    ogg_stream_packetin(&other, &packet);
    ogg_page page;
    std::vector<unsigned char> otherOnly;
    // Flushing forces the small packet out as a page, which would otherwise wait for more data.
    // The page points into memory of the stream state, so it is copied before the state is
    // cleared.
    while (ogg_stream_flush(&other, &page) > 0) {
        otherOnly.insert(otherOnly.end(), page.header, page.header + page.header_len);
        otherOnly.insert(otherOnly.end(), page.body, page.body + page.body_len);
    }
    ogg_stream_clear(&other);

    // Offsets count from the start of the identification packet: 1 is the first letter of
    // "theora", 10 the frame size, 14 the picture width and 22 the frame rate's numerator. The
    // frame size is stored in blocks of 16 pixels, so 0xffff stands for 65535 * 16 = 1048560.
    const struct {
        const char* name;
        std::vector<unsigned char> data;
    } cases[] = {
        { "empty", {} },
        { "random bytes", noise },
        { "page capture pattern then garbage", oggNoise },
        { "headers without frames", SolidClip({}) },
        { "another stream only", otherOnly },
        { "frame size 8192 x 48",
            WithIdentField(good, 10, { 0x02, 0x00, 0x00, 0x00, 0x03, 0x20, 0x00, 0x00, 0x30 }) },
        { "frame size 1048560 x 1048560",
            WithIdentField(good, 10, { 0xff, 0xff, 0xff, 0xff, 0x0f, 0xff, 0xf0, 0x0f, 0xff, 0xf0 }) },
        { "picture of width 0", WithIdentField(good, 14, { 0, 0, 0 }) },
        { "frame rate 0", WithIdentField(good, 22, { 0, 0, 0, 0 }) },
        { "not a Theora identification header", WithIdentField(good, 1, { 'x' }) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Open(c.data), nullptr) << c.name;
}

TEST_F(TheoraDamagedInputTest, TruncatedCopiesLoadNothingOrPlayToTheEnd)
{
    // Noise pictures make packets large enough to spread the frames over several pages.
    std::mt19937 random(3);
    std::vector<std::vector<unsigned char>> frames(8, std::vector<unsigned char>(64 * 48 * 3));
    for (std::vector<unsigned char>& frame : frames)
        for (unsigned char& b : frame)
            b = static_cast<unsigned char>(random());
    TheoraWriter::Settings settings;
    settings.framesPerSecond = 10;
    // As a keyframe, each picture has to be stored whole instead of as a difference, which keeps
    // the packets large.
    settings.keyframeInterval = 1;
    const std::vector<unsigned char> good = TheoraWriter::Encode(settings, frames);
    ASSERT_GE(SplitPages(good).size(), 4u); // two pages of frames after the headers
    int loaded = 0;
    // Tries about 120 cut lengths from 0 upwards, whatever the size of the file: 60000 bytes would
    // give steps of 500. The maximum keeps the step from becoming 0, which would never end the
    // loop.
    const size_t step = std::max<size_t>(1, good.size() / 120);
    for (size_t length = 0; length < good.size(); length += step) {
        const std::vector<unsigned char> data(good.begin(), good.begin() + length);
        TheoraVideoClip* clip = Open(data);
        // Cuts within the headers, or before a first frame is complete, rightly give no clip.
        if (!clip)
            continue;
        ++loaded;
        int shown = 0;
        EXPECT_TRUE(PlaysToTheEnd(*clip, shown)) << "cut at " << length;
        // Opening a clip decodes its first frame, so a clip that exists has at least one to show;
        // 8 were encoded.
        EXPECT_GE(shown, 1);
        EXPECT_LE(shown, 8);
        manager.destroyVideoClip(clip);
    }
    EXPECT_GT(loaded, 0) << "cuts inside the frames keep the frames before them";
}

// Pages that pass the checksum but carry garbage frame data, and bytes flipped anywhere.
TEST_F(TheoraDamagedInputTest, DamagedFrameDataNeverCrashesPlayback)
{
    const std::vector<unsigned char> data = SolidClip(std::vector<Rgb>(12, Grey), 64, 48, 10, 4);
    const std::vector<std::vector<unsigned char>> pages = SplitPages(data);
    // The headers fill the first pages. With three or more, the last one holds frame data, and
    // that is the page damaged below.
    ASSERT_GE(pages.size(), 3u);
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::vector<unsigned char>> damaged = pages;
        std::vector<unsigned char>& last = damaged.back();
        // Only the bytes after the page header and segment table are hit, so the page still reads
        // as a valid one.
        const size_t body = 27 + last[26];
        for (int i = 0; i < 8; ++i)
            last[body + random() % (last.size() - body)] = static_cast<unsigned char>(random());
        FixChecksum(last);
        TheoraVideoClip* clip = Open(JoinPages(damaged));
        // No clip is an accepted result as well; what counts is that a clip which opens can be
        // played and destroyed.
        if (clip) {
            int shown = 0;
            EXPECT_TRUE(PlaysToTheEnd(*clip, shown)) << "round " << round;
            // Sends the played clip back into the damaged data, into frame 5 at 10 frames per
            // second. What it shows is not checked, only that the call returns.
            clip->seek(0.55f);
            manager.destroyVideoClip(clip);
        }

        // Here the checksum is left alone and headers can be hit too, so whole pages may be lost.
        std::vector<unsigned char> flipped = data;
        // The value lies between 1 and 255, never 0, so each XOR really changes the byte it hits.
        for (int i = 0; i < 4; ++i)
            flipped[random() % flipped.size()] ^= static_cast<unsigned char>(1 + random() % 255);
        clip = Open(flipped);
        if (clip) {
            int shown = 0;
            EXPECT_TRUE(PlaysToTheEnd(*clip, shown)) << "round " << round;
            manager.destroyVideoClip(clip);
        }
    }
}

// A second logical stream beside the video (a sound track) is passed over.
TEST_F(TheoraDamagedInputTest, OtherStreamsBesideTheVideoAreSkipped)
{
    std::vector<std::vector<unsigned char>> pages = SplitPages(good);
    ogg_stream_state other;
    // Ogg tells the pages of different streams apart by this serial number.
    ogg_stream_init(&other, 1234);
    std::vector<std::vector<unsigned char>> otherPages;
    for (int i = 0; i < 4; ++i) {
        unsigned char bytes[300];
        for (int k = 0; k < 300; ++k)
            bytes[k] = static_cast<unsigned char>(i * 31 + k);
        bytes[0] = i == 0 ? 0x01 : 0x00;
        ogg_packet packet {};
        packet.packet = bytes;
        packet.bytes = sizeof bytes;
        // The first packet opens the stream and the last one, number 3, closes it.
        packet.b_o_s = i == 0;
        packet.e_o_s = i == 3;
        packet.packetno = i;
        ogg_stream_packetin(&other, &packet);
        ogg_page page;
        // Flushing after each packet gives every packet a page of its own, so there are four pages
        // to spread among those of the video.
        while (ogg_stream_flush(&other, &page) > 0) {
            std::vector<unsigned char> b(page.header, page.header + page.header_len);
            b.insert(b.end(), page.body, page.body + page.body_len);
            otherPages.push_back(b);
        }
    }
    ogg_stream_clear(&other);
    // The other stream's first page leads, as first pages come before all others; the rest interleave.
    std::vector<std::vector<unsigned char>> mixed = { otherPages[0] };
    // The order becomes other 0, video 0, other 1, video 1 and so on, so foreign pages also fall
    // between the video's header pages.
    for (size_t i = 0; i < pages.size(); ++i) {
        mixed.push_back(pages[i]);
        if (i + 1 < otherPages.size())
            mixed.push_back(otherPages[i + 1]);
    }
    TheoraVideoClip* clip = Open(JoinPages(mixed));
    ASSERT_NE(clip, nullptr);
    // Pages of the other stream must not add to the frame count.
    EXPECT_EQ(clip->getNumFrames(), 4);
    for (Rgb colour : FourColours) {
        TheoraVideoFrame* frame = WaitNextFrame(*clip);
        EXPECT_TRUE(FrameIs(frame, colour));
        clip->popFrame();
    }
}

} // namespace
