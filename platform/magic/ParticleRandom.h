#pragma once
// The library's random numbers: a small PCG32 generator, so that a seed gives the same particles on
// every machine and standard library.

#include <cstdint>

namespace Magic {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(std::uint64_t seed)
    {
        m_state = 0;
        Next();
        m_state += seed;
        Next();
    }

    std::uint32_t Next()
    {
        const std::uint64_t old = m_state;
        m_state = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    std::uint64_t m_state = 0;
};

}
