#pragma once
// A background worker with a queue of sheet names. The registering loop (Run) makes sure a sheet exists
// in the device's cache for every queued name and hands the sheets to the main thread in the loaded
// list; the preloading loop (RunPreload) decodes the pictures of queued sheets that are cached already.
// Neither ever creates a graphics texture.
//
// Lock order: a loop holds the queue lock for a whole pass and takes the loaded lock and the device's
// sheet-cache lock briefly inside it; the main thread takes the loaded lock or the queue lock, never both.

#include "core3/RefCount.h"

#include <atomic>
#include <list>
#include <mutex>
#include <string>

namespace Core {

class CDevice;
class CSheet;

class Loader {
public:
    explicit Loader(CDevice& device);
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    ~Loader();

    // Appends copies of the names; waits while a pass is running.
    void AddSheets(const std::list<std::string>& names);
    // Where the fraction of a pass done is written (through std::atomic_ref); null: nowhere. Read it
    // through std::atomic_ref as well while a pass may run.
    void SetProgressOutput(float* progress);

    // Thread bodies; both return once stop is set.
    void Run();
    void RunPreload();

    // Read and written by the owner.
    std::atomic<bool> done { false };
    // Names handed in that no pass has worked through yet.
    std::atomic<bool> queued { false };
    std::atomic<bool> stop { false };
    std::list<THolder<CSheet>> loaded; // under loadedLock
    std::mutex loadedLock;

private:
    template <class Step> void Loop(Step step);
    void WriteProgress(float value);

    CDevice& m_device;
    std::list<std::string> m_queue;
    std::atomic<float*> m_progress { nullptr };
    std::mutex m_queueLock;
};

} // namespace Core
