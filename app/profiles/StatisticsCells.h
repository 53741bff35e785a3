#pragma once
// The cells of a profile's lifetime statistics (PlayerProfile::statistics), by what they count. The
// bonus screen's statistics page shows most of them; the code where each event happens writes its cell.
// Two cells the page shows (6 and 26) have no event in the game that feeds them and stay 0.

#include <cstddef>

namespace StatCell {

constexpr std::size_t PanelGoals = 1; // goals of the bonus-goal panel completed
constexpr std::size_t KudosChain = 3; // Chain bonus goals won
constexpr std::size_t BestChain = 4; // the longest chain of finds
constexpr std::size_t CharactersMet = 5; // characters spoken to
constexpr std::size_t KudosEagleEye = 9; // Eagle Eye bonus goals won
constexpr std::size_t BestLevelTime = 10; // float seconds: the fastest completed scene
constexpr std::size_t KudosGemtastic = 11; // Gemtastic bonus goals won
constexpr std::size_t GemsCollected = 12; // gems of the rewards that count towards the statistics
constexpr std::size_t CoinsEarned = 13; // whole coins ever earned
constexpr std::size_t CoinsSpent = 14; // coins spent
constexpr std::size_t HintsUsed = 15; // hints that flew to an item
constexpr std::size_t ScenesStarted = 16; // hidden-object scene visits started
constexpr std::size_t TokensCollected = 17; // puzzle tokens picked up in hidden-object scenes
constexpr std::size_t KudosAchieved = 19; // bonus goals (kudos) won
constexpr std::size_t ScenesCompleted = 20; // hidden-object scenes won
constexpr std::size_t MostPanelGoals = 21; // the most panel goals completed in one visit
constexpr std::size_t MostKudos = 22; // the most bonus goals (kudos) won in one visit
constexpr std::size_t KudosNervesOfSteel = 23; // Nerves Of Steel bonus goals won
constexpr std::size_t KudosNoHints = 24; // No Hints bonus goals won
constexpr std::size_t KudosNoMistakes = 25; // No Mistakes bonus goals won
constexpr std::size_t EmptyPuzzleEvents = 27; // puzzle pieces taken without an object
constexpr std::size_t CardsCompleted = 28; // shopper cards completed
constexpr std::size_t PuzzlesWon = 29; // minigame levels won for the first time
constexpr std::size_t QuestsCompleted = 30; // quests completed
constexpr std::size_t RainbowFish = 31; // rainbow fish caught (clicked)
constexpr std::size_t ScenesUnlocked = 32; // hidden-object scenes unlocked
constexpr std::size_t SprintRoundsWon = 33; // seek-and-sprint rounds finished in time
constexpr std::size_t KudosSneaky = 34; // Sneaky bonus goals won
constexpr std::size_t KudosSpeedy = 35; // Speedy bonus goals won
constexpr std::size_t BestSpeedyStreak = 36; // the longest speedy streak
constexpr std::size_t PlayTime = 37; // float seconds of play
constexpr std::size_t ElementsCollected = 39; // Four Elements types made, the four base elements left out
constexpr std::size_t TrophiesWon = 42; // trophy pop-ups shown
constexpr std::size_t CastleUpgrades = 43; // castle upgrades bought
constexpr std::size_t KudosZenMaster = 44; // Zen Master bonus goals won

} // namespace StatCell
