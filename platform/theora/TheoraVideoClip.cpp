/*
 * Matches a queue of pictures decoded ahead to a clock that the main thread moves. The thread that
 * has the decoder, a worker in decodeStep or the main thread in seek, fills a spare frame and
 * appends it to m_ready; getNextFrame and popFrame take frames off the front and put them in
 * m_spare for reuse. m_queueLock guards both containers and the end-of-pass state.
 */
#include "platform/theora/TheoraVideoClip.h"

#include "platform/theora/TheoraDataSource.h"
#include "platform/theora/TheoraStreamDecoder.h"
#include "platform/theora/TheoraVideoFrame.h"
#include "platform/theora/TheoraVideoManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack in comparing frame times with the clock, which sums float steps.
constexpr double TimeEpsilon = 1e-6;

} // namespace

TheoraVideoClip::TheoraVideoClip(TheoraVideoManager& manager, std::unique_ptr<TheoraDataSource> source,
    std::unique_ptr<TheoraStreamDecoder> decoder, int numPrecachedFrames)
    : m_manager(manager)
    , m_source(std::move(source))
    , m_decoder(std::move(decoder))
    , m_width(m_decoder->width())
    , m_height(m_decoder->height())
    , m_fps(m_decoder->framesPerSecond())
    , m_numFrames(m_decoder->numFrames())
    , m_capacity(std::max(1, numPrecachedFrames))
{
}

TheoraVideoClip::~TheoraVideoClip() = default;

TheoraVideoFrame* TheoraVideoClip::getNextFrame()
{
    TheoraVideoFrame* frame = nullptr;
    bool dropped = false;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        // The head goes only when the frame behind it is due too, so the latest due frame stays.
        // With frames at 0.00, 0.04, 0.08 and 0.12 and the clock at 0.10, the first two go and
        // 0.08 is returned.
        while (m_ready.size() >= 2 && m_ready[1]->m_timeToDisplay <= m_clock + TimeEpsilon) {
            m_spare.push_back(std::move(m_ready.front()));
            m_ready.pop_front();
            dropped = true;
        }
        if (!m_ready.empty() && m_ready.front()->m_timeToDisplay <= m_clock + TimeEpsilon)
            frame = m_ready.front().get();
    }
    // Done after m_queueLock is released: pickClip takes m_queueLock while holding the manager's
    // lock, which wakeWorkers also takes, so the opposite order here could deadlock.
    if (dropped)
        m_manager.wakeWorkers();
    return frame;
}

void TheoraVideoClip::popFrame()
{
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_ready.empty())
            return;
        m_spare.push_back(std::move(m_ready.front()));
        m_ready.pop_front();
    }
    m_manager.wakeWorkers();
}

int TheoraVideoClip::getNumReadyFrames() const
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    return static_cast<int>(m_ready.size());
}

void TheoraVideoClip::update(float timeIncrease)
{
    if (m_paused)
        return;
    m_clock = std::max(0.0, m_clock + static_cast<double>(timeIncrease) * m_speed);
    std::lock_guard<std::mutex> lock(m_queueLock);
    // m_endTime holds the clock back only when no further pass will follow the one the decoder has
    // finished.
    if ((m_endOfStream && !m_autoRestart) || m_stalled)
        m_clock = std::min(m_clock, m_endTime);
}

float TheoraVideoClip::updateToNextFrame()
{
    if (m_paused)
        return 0.0f;
    double next;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_ready.empty())
            return 0.0f;
        next = m_ready.front()->m_timeToDisplay;
    }
    if (next <= m_clock)
        return 0.0f;
    const double step = next - m_clock;
    m_clock = next;
    return static_cast<float>(step);
}

bool TheoraVideoClip::isDone() const
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    const bool ended = (m_endOfStream && !m_autoRestart) || m_stalled;
    // The end lies one frame time after the last frame: 50 frames at 25 per second put that frame
    // at 1.96 and m_endTime at 2.0. The frame must also have been popped.
    return ended && m_ready.empty() && m_clock + TimeEpsilon >= m_endTime;
}

void TheoraVideoClip::stop()
{
    pause();
    seek(0.0f);
}

void TheoraVideoClip::seek(float time)
{
    // Taken before clearQueue, or a worker still decoding could queue a frame from the old
    // position afterwards. A frame held from getNextFrame becomes a spare here and may be
    // overwritten at once.
    m_manager.acquireDecoder(*this);
    clearQueue();
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_endOfStream = false;
        m_stalled = false;
    }
    m_iteration = 0;
    m_framesThisPass = 0;
    const double duration = m_numFrames / m_fps;
    m_clock = std::clamp(static_cast<double>(time), 0.0, duration);
    // TimeEpsilon keeps a float just below a frame's start from falling back one frame: 0.12f at
    // 25 per second gives 2.9999999 without it, but frame 3 with it. A time equal to the duration
    // gives m_numFrames, hence the clamp below.
    const int target = static_cast<int>(std::floor((m_clock + TimeEpsilon) * m_fps));
    m_decoder->skipTo(std::clamp(target, 0, m_numFrames - 1));
    decodeIntoQueue();
    m_manager.releaseDecoder(*this);
}

void TheoraVideoClip::setAutoRestart(bool value)
{
    m_autoRestart = value;
    m_manager.wakeWorkers();
}

void TheoraVideoClip::setNumPrecachedFrames(int count)
{
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_capacity = std::max(1, count);
    }
    m_manager.wakeWorkers();
}

int TheoraVideoClip::getNumPrecachedFrames() const
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    return m_capacity;
}

bool TheoraVideoClip::wantsDecoding(int& readyFrames) const
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    readyFrames = static_cast<int>(m_ready.size());
    if (m_stalled || readyFrames >= m_capacity)
        return false;
    return !m_endOfStream || m_autoRestart;
}

void TheoraVideoClip::decodeStep()
{
    bool restart = false;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        // Checked again because the main thread may have changed the limit or looping since
        // pickClip chose this clip.
        if (m_stalled || static_cast<int>(m_ready.size()) >= m_capacity)
            return;
        if (m_endOfStream) {
            if (!m_autoRestart)
                return;
            m_endOfStream = false;
            restart = true;
        }
    }
    if (restart) {
        m_decoder->rewind();
        // Counting passes keeps display times growing: with 50 frames at 25 per second, frame 0 of
        // the second pass is due at 2.0, exactly where the first pass ends.
        ++m_iteration;
        m_framesThisPass = 0;
    }
    decodeIntoQueue();
}

bool TheoraVideoClip::decodeIntoQueue()
{
    std::unique_ptr<TheoraVideoFrame> frame;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (!m_spare.empty()) {
            frame = std::move(m_spare.back());
            m_spare.pop_back();
        }
    }
    if (!frame)
        frame.reset(new TheoraVideoFrame(m_width, m_height));
    for (;;) {
        const int index = m_decoder->nextFrameIndex();
        const TheoraStreamDecoder::Result result = m_decoder->decodeNext(frame->getBuffer());
        if (result == TheoraStreamDecoder::Result::Picture) {
            ++m_framesThisPass;
            frame->m_frameNumber = index;
            frame->m_timeToDisplay = (static_cast<double>(m_iteration) * m_numFrames + index) / m_fps;
            std::lock_guard<std::mutex> lock(m_queueLock);
            m_ready.push_back(std::move(frame));
            // Marks the end together with the last picture, so update and isDone know it without
            // another decode call, which a full queue would put off.
            if (m_decoder->nextFrameIndex() >= m_numFrames)
                markEndOfPass();
            return true;
        }
        if (result == TheoraStreamDecoder::Result::End) {
            std::lock_guard<std::mutex> lock(m_queueLock);
            m_spare.push_back(std::move(frame));
            markEndOfPass();
            return false;
        }
    }
}

void TheoraVideoClip::markEndOfPass()
{
    m_endOfStream = true;
    m_stalled = m_framesThisPass == 0; // a looping clip would go round without a picture
    m_endTime = (static_cast<double>(m_iteration) + 1.0) * m_numFrames / m_fps;
}

void TheoraVideoClip::clearQueue()
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    while (!m_ready.empty()) {
        m_spare.push_back(std::move(m_ready.front()));
        m_ready.pop_front();
    }
}
