#pragma once
// The game-progress object: the hidden-object item catalogue, the scene to open next, and the rules on
// the current player's progress that several parts of the game share (gold, mirror mode, scenes new,
// unlocked and completed, the obstacles' progress, play-time text). Every progress operation works on
// the current profile; the object keeps only the scene name and reaches the catalogue. Main thread only.

#include "core3/RefCount.h"

#include <string>
#include <vector>

class CMarketCore;

// The first by name of the current player's hidden-object scenes that are not opened yet, "GypsyWagon"
// (never opened by play) excepted; empty when every scene is open.
std::wstring GetFirstUnopenedScene();

class CGameProgress {
public:
    static CGameProgress& Instance();

    // The name of the hidden-object scene to open next (a scene folder under "Scenes/"); the screen that
    // opens a scene sets it before it queues the scene loading screen.
    std::wstring& CurrentScene() { return m_currentScene; }

    // Reads "Data/HOItemsData.xml" of the data folder into the item catalogue. A broken file is logged
    // and leaves the items read before it; the result tells whether the whole file was read.
    bool LoadItems(const std::string& path);
    // 0 for a name the catalogue lacks; the name is then added with price and size 0.
    int GetItemPrice(const std::string& name);
    int GetItemSize(const std::string& name);

    // The park's market: a new one for the current player (after the settings are read and after a
    // change of player), its frame step (nothing in seek-and-sprint mode), and the one held.
    void CreateMarket();
    void UpdateMarket(float dt);
    Core::THolder<CMarketCore> GetMarket() const;

    // Adds the amount to the gold balance; a positive amount counts for statistic 49 (and, with
    // countAchievement, the achievement check of event 27); the truncated amount joins the lifetime total.
    void AddGold(float amount, bool countAchievement);
    int GetScenesCompleted();
    bool IsMirrorMode();
    bool IsSeekAndSprintMode();
    // percent / 100 > rand() / 32767.
    bool RollChance(int percent);

    // Scene table order.
    std::vector<std::wstring> GetNewSceneNames();
    std::vector<std::wstring> GetUnlockedSceneNames();
    // The first, sorted, of the scenes not unlocked other than "GypsyWagon"; empty when none.
    std::wstring GetFirstLockedScene();
    // Chooses the scenes the park map offers as new.
    void ChooseNewScenes();
    // Counts a finished scene: completed count, recently completed list, last played scene, new flag,
    // play count (statistics and trophy events), then one step of obstacle progress.
    void OnSceneCompleted(const std::wstring& sceneName);
    // One step of progress on the obstacle being cleared; when that clears it, its rewards (the unlock
    // summaries emptied first), then ClearFreeObstacles.
    void AdvanceObstacle();
    // Clears the first obstacle, in order, other than "O5" that is not cleared and all of whose unlock
    // entries are granted: trophy events 20 (and 24 for obstacle 10), its rewards with the summaries kept,
    // progress 1000. Returns its number, -1 when there is none.
    int ClearFreeObstacles();
    // The trophy text key "Trophy.Trophy_{0}" of a statistic by name; empty when unknown.
    std::wstring GetTrophyTextKey(const std::string& statName);
    // "H:MM:SS".
    static std::wstring FormatTime(float seconds);

    // The last scene the player completed; empty when none.
    std::wstring GetLastPlayedScene();

private:
    CGameProgress() = default;

    std::wstring m_currentScene;
    Core::THolder<CMarketCore> m_market;
};
