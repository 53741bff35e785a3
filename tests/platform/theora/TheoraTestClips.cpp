/*
 * Encodes tiny solid-colour clips for the playback tests, checks decoded frames pixel by pixel and
 * cuts Ogg streams into pages that a test can alter and join again. The waits poll a clip from the
 * test's own thread until its frames are decoded or two seconds have passed. A page changed after
 * SplitPages needs FixChecksum before JoinPages, since an Ogg reader drops pages whose checksum
 * does not match.
 */
#include "tests/platform/theora/TheoraTestClips.h"

#include "platform/theora/TheoraVideoClip.h"
#include "platform/theora/TheoraVideoFrame.h"

#include <chrono>
#include <cstdlib>
#include <ogg/ogg.h>
#include <thread>

namespace TheoraTest {

namespace {

    bool Near(int a, int b) { return std::abs(a - b) <= Tolerance; }

    // The condition is tested before the clock, so one that already holds returns at once, and
    // each retry calls it again.
    template <class Condition> bool WaitUntil(Condition condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

} // namespace

std::vector<unsigned char> SolidClip(
    const std::vector<Rgb>& colours, int width, int height, int fps, int keyframeInterval)
{
    TheoraWriter::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.framesPerSecond = fps;
    settings.keyframeInterval = keyframeInterval;
    std::vector<std::vector<unsigned char>> frames;
    for (const Rgb& colour : colours)
        frames.push_back(TheoraWriter::SolidFrame(width, height, colour));
    return TheoraWriter::Encode(settings, frames);
}

::testing::AssertionResult PixelIs(const unsigned char* rgbx, int width, int x, int y, Rgb colour)
{
    // Widened before multiplying, so the offset is not computed in int. With width 64, pixel (3,
    // 2) starts at byte (2 * 64 + 3) * 4 = 524.
    const unsigned char* p = rgbx + (static_cast<size_t>(y) * width + x) * 4;
    if (Near(p[0], colour.r) && Near(p[1], colour.g) && Near(p[2], colour.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << "," << int(p[2])
        << " instead of " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
}

::testing::AssertionResult FrameIs(TheoraVideoFrame* frame, Rgb colour)
{
    // WaitNextFrame gives null on a timeout; that becomes a failed assertion here instead of a
    // crash.
    if (!frame)
        return ::testing::AssertionFailure() << "no frame";
    const unsigned char* buffer = frame->getBuffer();
    for (int y = 0; y < frame->getHeight(); ++y) {
        for (int x = 0; x < frame->getWidth(); ++x) {
            ::testing::AssertionResult result = PixelIs(buffer, frame->getWidth(), x, y, colour);
            if (!result)
                return result << " in frame " << frame->getFrameNumber();
            if (buffer[(static_cast<size_t>(y) * frame->getWidth() + x) * 4 + 3] != 255)
                return ::testing::AssertionFailure() << "fourth byte is not 255";
        }
    }
    return ::testing::AssertionSuccess();
}

bool WaitForReadyFrames(TheoraVideoClip& clip, int count)
{
    return WaitUntil([&] { return clip.getNumReadyFrames() >= count; });
}

TheoraVideoFrame* WaitNextFrame(TheoraVideoClip& clip)
{
    TheoraVideoFrame* frame = nullptr;
    // The condition does the work: each poll moves the clip on and asks for its frame. The result
    // can be ignored because frame is still null after a timeout.
    WaitUntil([&] {
        clip.updateToNextFrame();
        frame = clip.getNextFrame();
        return frame != nullptr;
    });
    return frame;
}

std::vector<std::vector<unsigned char>> SplitPages(const std::vector<unsigned char>& data)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(data.size()));
    std::copy(data.begin(), data.end(), buffer);
    ogg_sync_wrote(&sync, static_cast<long>(data.size()));
    std::vector<std::vector<unsigned char>> pages;
    ogg_page page;
    // The result is 1 only for a whole page with a matching checksum. An incomplete page (0) or
    // skipped bytes (-1) end the loop, and whatever follows is left out.
    while (ogg_sync_pageout(&sync, &page) == 1) {
        // The page only points into the sync state's buffer, so its bytes are copied before
        // ogg_sync_clear frees that.
        std::vector<unsigned char> bytes(page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
        pages.push_back(std::move(bytes));
    }
    ogg_sync_clear(&sync);
    return pages;
}

std::vector<unsigned char> JoinPages(const std::vector<std::vector<unsigned char>>& pages)
{
    std::vector<unsigned char> data;
    for (const std::vector<unsigned char>& page : pages)
        data.insert(data.end(), page.begin(), page.end());
    return data;
}

void FixChecksum(std::vector<unsigned char>& bytes)
{
    ogg_page page;
    page.header = bytes.data();
    // A page header has 27 fixed bytes, the last holding the segment count, then one length byte
    // per segment: 3 segments make 30. All the rest counts as body, so bytes must hold exactly one
    // page.
    page.header_len = 27 + bytes[26];
    page.body = bytes.data() + page.header_len;
    page.body_len = static_cast<long>(bytes.size()) - page.header_len;
    ogg_page_checksum_set(&page);
}

} // namespace TheoraTest
