/*
 * Works through queued sheet names in passes on a background thread. AddSheets fills the queue,
 * and Loop, shared by both thread bodies, hands each name to their step, then empties the queue
 * and raises done. It polls rather than waits for a signal, so new names may sit for about one
 * idle sleep.
 */
#include "core3/Loader.h"

#include "core3/Device.h"
#include "core3/TextureResource.h"

#include <chrono>
#include <thread>

namespace Core {

namespace {
    constexpr auto kIdleSleep = std::chrono::milliseconds(50);
}

Loader::Loader(CDevice& device)
    : m_device(device)
{
}

Loader::~Loader() = default;

void Loader::AddSheets(const std::list<std::string>& names)
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_queue.insert(m_queue.end(), names.begin(), names.end());
    if (!names.empty())
        queued.store(true);
}

void Loader::SetProgressOutput(float* progress) { m_progress.store(progress); }

void Loader::WriteProgress(float value)
{
    // The pointer is read once, so the null check and the write use the same target.
    if (float* progress = m_progress.load())
        std::atomic_ref<float>(*progress).store(value);
}

// The pass: the queue lock is held throughout; stop is honoured before every name. step(name, i, n)
// handles one name.
template <class Step> void Loader::Loop(Step step)
{
    while (!stop.load()) {
        std::unique_lock<std::mutex> lock(m_queueLock);
        if (m_queue.empty()) {
            // Released before sleeping, so that AddSheets need not wait out the idle time.
            lock.unlock();
            std::this_thread::sleep_for(kIdleSleep);
            continue;
        }
        const std::size_t n = m_queue.size();
        std::size_t i = 0;
        for (const std::string& name : m_queue) {
            // Stopping in mid-pass leaves the queue filled, queued set and done untouched.
            if (stop.load())
                return;
            step(name, i, n);
            ++i;
        }
        m_queue.clear();
        // Still under the queue lock, so this cannot wipe out the flag of a later AddSheets.
        queued.store(false);
        done.store(true);
    }
}

void Loader::Run()
{
    Loop([this](const std::string& name, std::size_t i, std::size_t n) {
        THolder<CSheet> sheet = m_device.FindSheet(name);
        if (!sheet)
            sheet = m_device.GetSheet(name);
        {
            std::lock_guard<std::mutex> lock(loadedLock);
            loaded.push_back(sheet);
        }
        WriteProgress(float(i + 1) / float(n));
    });
}

void Loader::RunPreload()
{
    Loop([this](const std::string& name, std::size_t i, std::size_t n) {
        if (THolder<CSheet> sheet = m_device.FindSheet(name))
            sheet->Load();
        WriteProgress(float(i) / float(n));
    });
}

} // namespace Core
