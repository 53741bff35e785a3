#include "app/debug/ProfilingTimers.h"

#include "core3/Log.h"

#include <chrono>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

// Taken while the program's globals are constructed, before the entry point runs.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

const CProfilingTimers::Timer* Find(
    const std::unordered_map<std::string, CProfilingTimers::Timer>& table, const std::string& name)
{
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

std::string FloatToString(float value, int precision)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(precision < 0 ? 6 : precision) << value;
    return out.str();
}

int32_t CProfilingTimers::ProcessTicks()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - g_processStart)
                        .count();
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

CProfilingTimers::CProfilingTimers(TickSource ticks)
    : m_ticks(ticks)
{
}

CProfilingTimers& CProfilingTimers::Instance()
{
    static CProfilingTimers instance;
    return instance;
}

float CProfilingTimers::SecondsSince(int32_t startTick) const
{
    // Unsigned subtraction: the difference stays right when the tick count wraps between start and stop.
    const auto ticks
        = static_cast<int32_t>(static_cast<uint32_t>(m_ticks()) - static_cast<uint32_t>(startTick));
    return static_cast<float>(ticks) / 1000.0f;
}

void CProfilingTimers::Start(const std::string& name)
{
    Timer& timer = m_seconds[name];
    timer.startTick = m_ticks();
    timer.elapsed = 0;
}

void CProfilingTimers::Stop(const std::string& name)
{
    Timer& timer = m_seconds[name];
    timer.elapsed = SecondsSince(timer.startTick);
    timer.line = name + " - " + FloatToString(timer.elapsed, -1) + "\n";
    // The line goes to the engine's log sink (the application's log file while it runs), which ends
    // each message with its own line break.
    Core::Log(timer.line);
}

void CProfilingTimers::StartPercent(const std::string& name) { m_percent[name].startTick = m_ticks(); }

void CProfilingTimers::StopPercent(const std::string& name)
{
    Timer& timer = m_percent[name];
    timer.elapsed = SecondsSince(timer.startTick);
    timer.line = name + " - " + FloatToString(timer.elapsed * 100, -1) + " %\n";
}

const CProfilingTimers::Timer* CProfilingTimers::FindTimer(const std::string& name) const
{
    return Find(m_seconds, name);
}

const CProfilingTimers::Timer* CProfilingTimers::FindPercentTimer(const std::string& name) const
{
    return Find(m_percent, name);
}
