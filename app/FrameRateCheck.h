#pragma once
// The frame-rate check that offers netbook mode: frames are counted over periods of 1 second, in pairs;
// when the average of a pair is below 33 frames per second the check stops and asks for the netbook
// question, otherwise it goes on with 3-second periods. Its lines go to the standard output (or the
// stream given), not to the log.

#include <iosfwd>

class CFrameRateCheck {
public:
    static constexpr int kSlowAverage = 33;

    // out null: std::cout. The stream must outlive the check.
    explicit CFrameRateCheck(std::ostream* out = nullptr);

    // Starts or stops the check; nothing when on equals the current state. A start needs allowed (the
    // current profile permits the check): without it the check stays off.
    void SetChecking(bool on, bool allowed);
    bool IsChecking() const { return m_checking; }

    // One frame of dt seconds while checking (nothing otherwise). True when a pair of checks averaged
    // below 33: the check has stopped and the caller asks the netbook question.
    bool Step(float dt);

    float GetTimeLeft() const { return m_timeLeft; }
    float GetSum() const { return m_sum; }
    int GetChecksDone() const { return m_checksDone; }
    int GetFramesCounted() const { return m_framesCounted; }
    bool HasLongPeriods() const { return m_longPeriods; }

    // Where the check's lines (and the netbook answer's) go.
    std::ostream& Out() const;

private:
    std::ostream* m_out;
    bool m_checking = false;
    float m_timeLeft = 0;
    float m_sum = 0;
    int m_checksDone = 0;
    int m_framesCounted = 0;
    bool m_longPeriods = false;
    float m_periodLength = 1; // seconds of the period running now
};
