#include "tools/sampledata/writers/SampleMusic.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <cmath>
#include <numbers>
#include <system_error>
#include <vector>

namespace SampleData {

bool WriteSampleMenuMusic(const std::filesystem::path& output)
{
    constexpr unsigned kRate = 22050;
    constexpr std::size_t kSamples = kRate * 2;
    const std::filesystem::path target = output / kMenuMusicPath;
    std::error_code code;
    std::filesystem::create_directories(target.parent_path(), code);
    if (code)
        return false;

    std::vector<sf::Int16> samples(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i) {
        const double t = double(i) / kRate;
        const double note = t < 1.0 ? 523.25 : 659.25; // C5, then E5
        const double phase = t < 1.0 ? t : t - 1.0;
        const double envelope = std::exp(-3.0 * phase) * std::min(1.0, phase * 50.0);
        samples[i] = sf::Int16(6000.0 * envelope * std::sin(2.0 * std::numbers::pi * note * t));
    }
    sf::OutputSoundFile file;
    if (!file.openFromFile(target.string(), kRate, 1))
        return false;
    file.write(samples.data(), samples.size());
    return true;
}

} // namespace SampleData
