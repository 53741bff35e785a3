/*
 * Runs worker threads that keep the frame queues of the registered clips filled. A worker asks
 * pickClip for the clip with the fewest frames, marks it m_busy under m_lock, decodes one frame
 * without the lock and then clears the mark. Seeking in a clip or destroying it waits on m_idle
 * until the mark is gone. Workers with nothing to do sleep on m_wake, which is signalled when a
 * clip may want frames again.
 */
#include "platform/theora/TheoraVideoManager.h"

#include "platform/theora/TheoraDataSource.h"
#include "platform/theora/TheoraStreamDecoder.h"
#include "platform/theora/TheoraVideoClip.h"

#include <SFML/System/Err.hpp>
#include <algorithm>
#include <climits>
#include <memory>
#include <string>

namespace {

TheoraVideoManager* s_instance = nullptr;

} // namespace

TheoraVideoManager::TheoraVideoManager(int numWorkerThreads)
{
    s_instance = this;
    const int count = std::clamp(numWorkerThreads, 1, 16);
    for (int i = 0; i < count; ++i)
        m_workers.emplace_back([this] { workerLoop(); });
}

TheoraVideoManager::~TheoraVideoManager()
{
    {
        // Set under the lock so that a worker about to wait cannot miss it. The clips are deleted
        // only after the joins, because a worker may still be decoding one.
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
    for (TheoraVideoClip* clip : m_clips)
        delete clip;
    // A manager created later keeps its registration.
    if (s_instance == this)
        s_instance = nullptr;
}

TheoraVideoManager& TheoraVideoManager::getSingleton() { return *s_instance; }

TheoraVideoManager* TheoraVideoManager::getSingletonPtr() { return s_instance; }

void TheoraVideoManager::setDefaultNumPrecachedFrames(int count) { m_defaultPrecached = std::max(1, count); }

TheoraVideoClip* TheoraVideoManager::createVideoClip(
    TheoraDataSource* dataSource, TheoraOutputMode outputMode, int numPrecachedOverride, bool usePower2Stride)
{
    // Owned from here on, so each early return frees it.
    std::unique_ptr<TheoraDataSource> source(dataSource);
    if (!source)
        return nullptr;
    if (outputMode != TH_RGBX || usePower2Stride) {
        sf::err() << "Cannot play video \"" << source->repr() << "\": output format not offered" << std::endl;
        return nullptr;
    }
    auto decoder = std::make_unique<TheoraStreamDecoder>(*source);
    std::string error;
    if (!decoder->open(error)) {
        sf::err() << "Cannot play video \"" << source->repr() << "\": " << error << std::endl;
        return nullptr;
    }
    const int precached = numPrecachedOverride > 0 ? numPrecachedOverride : m_defaultPrecached;
    auto* clip = new TheoraVideoClip(*this, std::move(source), std::move(decoder), precached);
    // The first frame is decoded here, before any worker sees the clip, so it never waits for a thread.
    if (!clip->decodeIntoQueue()) {
        sf::err() << "Cannot play video \"" << clip->m_source->repr() << "\": no picture" << std::endl;
        delete clip;
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_clips.push_back(clip);
    }
    m_wake.notify_all();
    return clip;
}

void TheoraVideoManager::destroyVideoClip(TheoraVideoClip* clip)
{
    if (!clip)
        return;
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (std::find(m_clips.begin(), m_clips.end(), clip) == m_clips.end())
            return;
        m_idle.wait(lock, [clip] { return !clip->m_busy; });
        // Searched again because waiting releases m_lock and the list may have changed meanwhile.
        // Erasing under the same lock as the busy test leaves no moment for a worker to pick the
        // clip.
        m_clips.erase(std::find(m_clips.begin(), m_clips.end(), clip));
    }
    delete clip;
}

void TheoraVideoManager::wakeWorkers()
{
    {
        // Taking the lock closes the gap between a worker finding no clip and starting to wait; a
        // notification in that gap would be lost.
        std::lock_guard<std::mutex> lock(m_lock);
    }
    m_wake.notify_all();
}

void TheoraVideoManager::acquireDecoder(TheoraVideoClip& clip)
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_idle.wait(lock, [&clip] { return !clip.m_busy; });
    clip.m_busy = true;
}

void TheoraVideoManager::releaseDecoder(TheoraVideoClip& clip)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        clip.m_busy = false;
    }
    m_idle.notify_all();
    // Workers may have gone to sleep because this clip was busy.
    m_wake.notify_all();
}

// The clip with the fewest frames ready among those that want decoding; ties go round the list.
TheoraVideoClip* TheoraVideoManager::pickClip()
{
    TheoraVideoClip* best = nullptr;
    int bestReady = INT_MAX;
    std::size_t bestIndex = 0;
    const std::size_t count = m_clips.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Starts behind the clip chosen last: with 3 clips and m_nextClip at 2 the order is 2, 0,
        // 1. The first of equal counts wins, since a later clip must have strictly fewer frames
        // ready.
        const std::size_t index = (m_nextClip + i) % count;
        TheoraVideoClip* clip = m_clips[index];
        int ready = 0;
        if (clip->m_busy || !clip->wantsDecoding(ready) || ready >= bestReady)
            continue;
        best = clip;
        bestReady = ready;
        bestIndex = index;
    }
    if (best)
        m_nextClip = bestIndex + 1;
    return best;
}

void TheoraVideoManager::workerLoop()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stopping) {
        TheoraVideoClip* clip = pickClip();
        if (!clip) {
            m_wake.wait(lock);
            continue;
        }
        clip->m_busy = true;
        // Decoding runs unlocked so that other workers and the main thread can go on; m_busy alone
        // keeps the decoder to this thread.
        lock.unlock();
        clip->decodeStep();
        lock.lock();
        clip->m_busy = false;
        m_idle.notify_all();
    }
}
