#pragma once
// Named stopwatches for loading steps. A stop writes the step's name, " - " and the seconds since its
// start (six decimals) to the log; the start-up steps and the loading screen use them, so the log shows
// how long each step took. Not thread-safe: one thread at a time.

#include <cstdint>
#include <string>
#include <unordered_map>

// The value in fixed notation with precision digits after the point; a negative precision means six.
std::string FloatToString(float value, int precision);

class CProfilingTimers {
public:
    struct Timer {
        int32_t startTick = 0; // tick of the last start
        float elapsed = 0; // seconds measured by the last stop
        std::string line; // text built by the last stop
    };

    // A millisecond tick count; wraps around like a 32-bit counter.
    using TickSource = int32_t (*)();
    // Milliseconds of wall time since the program started (taken when its globals were constructed).
    static int32_t ProcessTicks();

    explicit CProfilingTimers(TickSource ticks = &ProcessTicks);

    // The program's timers, measured with ProcessTicks.
    static CProfilingTimers& Instance();

    // Seconds timers. A timer is created at tick 0 on first use of its name, so a Stop without a Start
    // measures from program start. Stop keeps the start, so a second Stop measures again from it.
    void Start(const std::string& name);
    void Stop(const std::string& name);

    // Percent timers, a separate set of names: the stop keeps the share of one second as text
    // ("<name> - 50.000000 %\n" for half a second) and writes nothing to the log.
    void StartPercent(const std::string& name);
    void StopPercent(const std::string& name);

    // Read-only look at a timer; null when its name was never used.
    const Timer* FindTimer(const std::string& name) const;
    const Timer* FindPercentTimer(const std::string& name) const;

private:
    float SecondsSince(int32_t startTick) const;

    TickSource m_ticks;
    std::unordered_map<std::string, Timer> m_seconds;
    std::unordered_map<std::string, Timer> m_percent;
};
