#pragma once
// The rainbow fish: from time to time a fish swims through a hidden-object scene along one of the
// scene's rainbow places. Clicked, it picks one of the items still to be found, swims to it, brings it
// to the player as a find and swims away. A player who takes that item first earns the Sneaky bonus
// goal (BE_FishTargetTaken). The first fish of a player may come with a tutorial step. Inactive in
// clutter scenes and until the player has completed a first scene. Every fish motion runs on the
// board's fish queue, which the fish pause holds.

#include "core3/Action.h"
#include "ispy/board/ISpyBoard.h"

#include <string>

class CFramedAnimation;

namespace Anims {
class CISpyScreenUI;
}

namespace AD {
struct RainbowFishData;
}

namespace ISpy {

class CRainbowFishStrategy : public CBoardStrategyBase {
public:
    // Board events of the rainbow fish that the board does not name.
    static constexpr int BE_FishTutorialEnded = 37; // the fish tutorial step has ended
    static constexpr int BE_FishClicked = 38; // object = the item the fish fetches, value = 4
    static constexpr int BE_FishSpawned = 39; // object = the fish
    static constexpr int BE_FishTutorial = 42; // name "start", the fish's position from the design centre
    static constexpr int BE_FishFoundKind3Item = 44; // the fish brought an interactive item

    static constexpr const char* kAnimationFile = "Images/FramedAnimations/RainbowFish/RainbowFish.xml";

    CRainbowFishStrategy(const std::wstring& sceneName, Core::THolder<Anims::CISpyScreenUI> ui);
    ~CRainbowFishStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    // Stops the delayed tutorial calls and the strategy.
    void Shutdown() override;
    void Update(float dt) override;
    std::string GetName() override { return kRainbowFishStrategyName; }
    // False in a clutter scene and until the player has completed a scene.
    bool Init() override;

    Core::THolder<CISpyGameObject> PickTarget();
    int GetPlaceDepth(const std::string& placeName);
    void SpawnFish();
    Core::THolder<Core::CActionBase> MoveFishTo(float x, float y, float minimum, float secondsPerPixel);
    void OnFishClicked();
    void DeliverItem(Core::THolder<CISpyGameObject> item);
    void SwimAway(Core::Vector2 exit);
    void RemoveFish(bool force);
    void TryStartTutorial();

    Core::THolder<CISpyGameObject> GetFish() const { return m_fish; }
    Core::THolder<CISpyGameObject> GetTarget() const { return m_target; }
    int GetFishCount() const { return m_fishCount; }
    bool IsClickable() const { return m_clickable != 0; }
    bool IsStopped() const { return m_stopped; }
    float GetSpawnInterval() const { return m_spawnInterval; }

private:
    void FaceTowards(float x);

    std::string m_sceneName;
    int m_fishCount = 0;
    Core::CActionWorker m_worker;
    Core::THolder<CFramedAnimation> m_animation;
    Core::THolder<CISpyGameObject> m_fish;
    Core::THolder<CISpyGameObject> m_target;
    Core::THolder<Core::CActionBase> m_swim;
    int m_clickable = 1;
    float m_spawnTimer = 5.0f;
    float m_spawnInterval;
    bool m_stopped = false;
    Core::Vector2 m_end;
    Core::THolder<Anims::CISpyScreenUI> m_ui;
};

// What the strategy reads of a rainbow place of the game database: the frame-animation file, the start
// and end of the path, the vertical spread, the default depth and the scale.
struct RainbowPlace {
    std::string animationFile;
    Core::Vector2 start;
    Core::Vector2 end;
    int spread = 0;
    int depth = 0;
    float scale = 1.0f;
    std::string name;
};
RainbowPlace ReadRainbowPlace(const AD::RainbowFishData& record);

} // namespace ISpy
