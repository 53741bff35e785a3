#pragma once
// The process-wide video manager: creates and destroys clips and runs the worker threads that decode
// every clip's frames ahead of playback.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

class TheoraDataSource;
class TheoraVideoClip;

// Pixel layout of the decoded frames. The only one offered: 4 bytes per pixel, red, green, blue and a fourth
// byte that carries no alpha (always 255).
enum TheoraOutputMode { TH_RGBX = 3 };

class TheoraVideoManager {
public:
    // Starts numWorkerThreads decoding threads (1 to 16) and becomes the process's manager.
    explicit TheoraVideoManager(int numWorkerThreads = 1);
    // Stops the worker threads and destroys the clips still open.
    ~TheoraVideoManager();
    TheoraVideoManager(const TheoraVideoManager&) = delete;
    TheoraVideoManager& operator=(const TheoraVideoManager&) = delete;

    // The manager that exists now; getSingletonPtr is null when there is none.
    static TheoraVideoManager& getSingleton();
    static TheoraVideoManager* getSingletonPtr();

    // Creates a clip that plays the Theora stream of dataSource, taking ownership of the data source in
    // every case. Decodes the first frame before returning, so it is ready at once. numPrecachedOverride 0
    // takes the default number of frames decoded ahead. Returns null, with one line on the error stream,
    // when the data holds no playable Theora video or the output asked for is not offered (a mode other
    // than TH_RGBX, or power-of-two row strides).
    TheoraVideoClip* createVideoClip(TheoraDataSource* dataSource, TheoraOutputMode outputMode = TH_RGBX,
        int numPrecachedOverride = 0, bool usePower2Stride = false);
    // Destroys the clip and its data source, after waiting for a worker thread still decoding it. Null and
    // clips of another manager are ignored.
    void destroyVideoClip(TheoraVideoClip* clip);

    int getDefaultNumPrecachedFrames() const { return m_defaultPrecached; }
    void setDefaultNumPrecachedFrames(int count);
    int getNumWorkerThreads() const { return static_cast<int>(m_workers.size()); }

private:
    friend class TheoraVideoClip;

    void workerLoop();
    TheoraVideoClip* pickClip();
    // Tells the worker threads that a clip may want decoding.
    void wakeWorkers();
    // Gives the calling thread a clip's decoder to itself, waiting for a worker still using it.
    void acquireDecoder(TheoraVideoClip& clip);
    void releaseDecoder(TheoraVideoClip& clip);

    std::mutex m_lock;
    std::condition_variable m_wake; // worker threads wait here for work
    std::condition_variable m_idle; // waits here for a worker to let go of a clip
    std::vector<TheoraVideoClip*> m_clips;
    std::vector<std::thread> m_workers;
    bool m_stopping = false;
    std::size_t m_nextClip = 0;
    int m_defaultPrecached = 8;
};
