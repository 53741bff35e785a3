#pragma once
// Brings a hidden-object scene to life when it starts: placeholder objects ("place_<effect>") become
// looping particle effects, light-ray objects ("effect_ray_") pulse, decoration objects
// ("decoration_<n>") stay only for the park's current state, and the scene's text overlay is added. In
// netbook mode the effects are hidden and the rays stand still; a change of that option while the
// scene is open is followed.

#include "ispy/board/BoardStrategyBase.h"

#include "core3/Container.h"
#include "core3/RefCount.h"

#include <string>
#include <vector>

class CISpyGameObject;
namespace Core {
class CContainer;
}

namespace ISpy {

class CSceneAnimationsStrategy : public CBoardStrategyBase {
public:
    static constexpr float kRayPeriod = 3.0f;
    // The entry of the profile's attraction upgrade levels that chooses the decorations.
    static constexpr std::size_t kDecorationUpgrade = 3;

    explicit CSceneAnimationsStrategy(std::string sceneName);
    ~CSceneAnimationsStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Shutdown() override { }
    std::string GetName() override { return "SceneAnimationsStrategy"; }
    bool Init() override;

    Core::THolder<Core::CContainer> GetEffectsLayer() const { return m_effects; }
    const std::vector<Core::THolder<CISpyGameObject>>& GetLightRays() const { return m_lightRays; }
    bool IsNetbookMode() const { return m_netbookMode; }

private:
    void SetUpSceneObjects();
    void StartPlaceEffect(const Core::THolder<CISpyGameObject>& object);
    void StartLightRay(const Core::THolder<CISpyGameObject>& object);
    void FilterDecoration(const Core::THolder<CISpyGameObject>& object);
    void AddSceneText();
    void ApplyNetbookMode();

    std::string m_sceneName;
    Core::THolder<Core::CContainer> m_effects;
    std::vector<Core::THolder<CISpyGameObject>> m_lightRays;
    bool m_netbookMode = false;
};

} // namespace ISpy
