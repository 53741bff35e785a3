#pragma once
// One video being played: its decoder, its queue of frames decoded ahead by the manager's worker threads,
// and its clock. Created and destroyed only through TheoraVideoManager; all operations below are for one
// thread (the main thread), the worker threads only fill the queue.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class TheoraDataSource;
class TheoraStreamDecoder;
class TheoraVideoFrame;
class TheoraVideoManager;

class TheoraVideoClip {
public:
    TheoraVideoClip(const TheoraVideoClip&) = delete;
    TheoraVideoClip& operator=(const TheoraVideoClip&) = delete;

    // Size in pixels of the decoded frames.
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    float getFPS() const { return static_cast<float>(m_fps); }
    int getNumFrames() const { return m_numFrames; }
    // Length of one pass in seconds.
    float getDuration() const { return static_cast<float>(m_numFrames / m_fps); }

    // The frame at the head of the queue when its time has come, else null. Frames that a later due frame
    // has overtaken are dropped first. The frame stays valid until popFrame.
    TheoraVideoFrame* getNextFrame();
    // Releases the frame at the head of the queue.
    void popFrame();
    // Number of decoded frames waiting in the queue.
    int getNumReadyFrames() const;

    // Advances the clock by timeIncrease seconds times the playback speed; nothing while paused. A clip
    // that does not loop stops its clock at its end.
    void update(float timeIncrease);
    // Advances the clock to the time of the first decoded frame in the queue when that lies ahead; nothing
    // while paused. Returns the step taken.
    float updateToNextFrame();
    // True once a clip that does not loop has shown its last frame and its clock has reached its end.
    bool isDone() const;

    void play() { m_paused = false; }
    void pause() { m_paused = true; }
    bool isPaused() const { return m_paused; }
    // Pauses and goes back to the first frame.
    void stop();
    // Moves the clock to time (clamped to the clip) and decodes the frame due then before returning.
    void seek(float time);

    // A looping clip starts over at its end, without a pause; it never is done. Off by default.
    void setAutoRestart(bool value);
    bool getAutoRestart() const { return m_autoRestart; }
    // How many frames are decoded ahead (at least 1).
    void setNumPrecachedFrames(int count);
    int getNumPrecachedFrames() const;
    void setPlaybackSpeed(float speed) { m_speed = speed; }
    float getPlaybackSpeed() const { return m_speed; }

private:
    friend class TheoraVideoManager;

    TheoraVideoClip(TheoraVideoManager& manager, std::unique_ptr<TheoraDataSource> source,
        std::unique_ptr<TheoraStreamDecoder> decoder, int numPrecachedFrames);
    ~TheoraVideoClip();

    // Worker side, under the manager's lock: whether the queue has room and frames are left to decode.
    bool wantsDecoding(int& readyFrames) const;
    // Decodes one frame into the queue; the caller has the decoder to itself.
    void decodeStep();
    // Decodes frames until one has a picture and queues it; false at the end of the stream.
    bool decodeIntoQueue();
    void clearQueue();
    // The decoder has no frame left in this pass; called under m_queueLock.
    void markEndOfPass();

    TheoraVideoManager& m_manager;
    // Declared before the decoder, which reads it.
    std::unique_ptr<TheoraDataSource> m_source;
    std::unique_ptr<TheoraStreamDecoder> m_decoder;
    const int m_width;
    const int m_height;
    const double m_fps;
    const int m_numFrames;

    // Decoder side: used only by the thread that has the decoder.
    int m_iteration = 0; // pass of a looping clip being decoded
    int m_framesThisPass = 0;

    // Main thread only.
    double m_clock = 0.0;
    bool m_paused = false;
    float m_speed = 1.0f;
    std::atomic<bool> m_autoRestart { false };

    // Shared with the worker threads, under m_queueLock.
    mutable std::mutex m_queueLock;
    std::deque<std::unique_ptr<TheoraVideoFrame>> m_ready;
    std::vector<std::unique_ptr<TheoraVideoFrame>> m_spare;
    int m_capacity;
    bool m_endOfStream = false; // the decoder has reached the end of the current pass
    bool m_stalled = false; // a pass gave no frame: nothing more will come
    double m_endTime = 0.0; // clock time of the end of the pass where the decoder stopped

    // Under the manager's lock: a thread has the decoder.
    bool m_busy = false;
};
