// The profile side of seek-and-sprint: setting up and resuming a round, and the queries of its screens.

#include "app/profiles/ProfileManager.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <vector>

namespace {

// One 15-bit draw of the program's random generator.
uint64_t Draw15() { return uint64_t(std::rand()) & 0x7FFFu; }

// Shuffles [first, last) as the standard library of the original platform does: position i swaps with
// a draw modulo i + 1, the draw widened by further 15-bit draws while the range exceeds 32767.
void Shuffle(std::vector<std::wstring>::iterator first, std::vector<std::wstring>::iterator last)
{
    const auto count = uint64_t(last - first);
    for (uint64_t i = 1; i < count; ++i) {
        uint64_t r = Draw15();
        for (uint64_t range = 0x7FFF; range < i && range < (uint64_t(1) << 48); range = (range << 15) | 0x7FFF)
            r = (r << 15) | Draw15();
        std::swap(first[std::ptrdiff_t(i)], first[std::ptrdiff_t(r % (i + 1))]);
    }
}

bool IsActive(const SprintRounds& rounds)
{
    return rounds.activeRound >= 0 && std::size_t(rounds.activeRound) < rounds.rounds.size();
}

// The block length at the front of each further permutation that must not repeat the end of the one
// before. Sequences shorter than that take every name into the front part.
constexpr std::size_t kSeparatedNames = 10;

} // namespace

void CProfileManager::StartSprintRound(int round, bool resume)
{
    PlayerProfile& profile = GetCurrentProfile();
    SprintRounds& rounds = profile.sprintRounds;
    if (round < 0 || std::size_t(round) >= rounds.rounds.size()
        || std::size_t(round) >= m_database.sprintTimeLimits.size())
        return;
    m_seekAndSprint = true;
    SprintRound& chosen = rounds.rounds[std::size_t(round)];
    if (!resume) {
        if (IsActive(rounds)) {
            SprintRound& active = rounds.rounds[std::size_t(rounds.activeRound)];
            active.value3 = 0;
            active.scenes.clear();
        }
        chosen.value3 = m_database.sprintTimeLimits[std::size_t(round)];
        chosen.scenes.clear();
        for (const auto& [name, location] : profile.sceneTable) {
            if (m_program == Program::Game && location.SceneName.empty())
                continue;
            chosen.scenes.push_back(location.SceneName);
            HOSceneProgress& progress = profile.sceneProgress[location.SceneName];
            progress.sceneName = location.SceneName;
            progress.value2 = 0;
        }
        std::vector<std::wstring>& sequence = chosen.scenes;
        Shuffle(sequence.begin(), sequence.end());
        const std::size_t n = sequence.size();
        const std::size_t front = std::min(kSeparatedNames, n);
        std::vector<std::wstring> copy = sequence;
        for (int block = 0; block < 2; ++block) {
            Shuffle(copy.begin(), copy.begin() + std::ptrdiff_t(n - front));
            sequence.insert(sequence.end(), copy.begin(), copy.begin() + std::ptrdiff_t(front));
            Shuffle(copy.begin() + std::ptrdiff_t(front), copy.end());
            sequence.insert(sequence.end(), copy.begin() + std::ptrdiff_t(front), copy.end());
        }
        rounds.value3 = 0;
    } else if (m_program == Program::Game) {
        std::erase(chosen.scenes, std::wstring());
    }
    rounds.activeRound = round;
    for (auto& [name, progress] : profile.sceneProgress)
        progress.secondValues.clear();
}

int CProfileManager::GetActiveRoundSceneCount()
{
    const SprintRounds& rounds = GetCurrentProfile().sprintRounds;
    if (!IsActive(rounds))
        return 0;
    return int(rounds.rounds[std::size_t(rounds.activeRound)].scenes.size());
}

int CProfileManager::GetBestRoundTime()
{
    int best = 0;
    for (const SprintRound& round : GetCurrentProfile().sprintRounds.rounds) {
        if (round.storedTime > 0 && (best == 0 || round.storedTime < best))
            best = round.storedTime;
    }
    return best;
}

const std::vector<int32_t>& CProfileManager::GetSprintTimeLimits() const { return m_database.sprintTimeLimits; }
