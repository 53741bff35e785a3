#pragma once
// Interactive items: an object of the scene picture (a revolver, a knife block, a piggy bank) that the
// player completes by carrying small movables onto it one at a time. Each placed movable is a step that
// reveals a hidden part of the picture, plays the next clip of the item's scene animation or plays the
// item's video; after the last one the item counts as found and a puzzle token pops out of the scene.
//
// Scene objects take part by their additional data: "InteractiveItem" (the first one is the item),
// "InteractiveMovable" and "InteractiveTarget", all three also "Interactive". Names follow prefix_word_
// key: the word of the item selects its definition in the game database, the key of a movable or target
// is its step. The strategy's timed steps run on the board's action worker; main thread only.

#include "app/SceneRecords.h"
#include "core3/Bounds.h"
#include "core3/FrameAnimations.h"
#include "core3/MathTypes.h"
#include "core3/TextureResource.h"
#include "core3/Video.h"
#include "ispy/board/BoardStrategyBase.h"
#include "ispy/board/ISpyGameObject.h"

#include <vector>

class CISpyGameObject;

namespace Anims {
class CISpyScreenUI;
}

namespace ISpy {

enum eInteractiveState { IS_Idle = 0, IS_Carrying = 1, IS_Returning = 2, IS_Done = 3, IS_Waiting = 4 };

class CInteractiveItemStrategy : public CBoardStrategyBase {
public:
    static constexpr const char* kVideoFolder = "Images/Videos/IItems/";
    static constexpr const char* kGearAnimation = "images/FramedAnimations/CursorGear/Gears.xml";
    static constexpr int kDragDepth = 5199;
    static constexpr int kGearDepth = 5200;

    explicit CInteractiveItemStrategy(Core::THolder<Anims::CISpyScreenUI> panel);
    ~CInteractiveItemStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Shutdown() override;
    void Update(float dt) override;
    std::string GetName() override { return "InteractiveItemStrategy"; }
    bool Init() override;

    eInteractiveState GetState() const { return m_state; }
    int GetPlacedCount() const { return m_placedCount; }
    float GetClipDuration() const { return m_clipDuration; }
    const AD::InteractiveItemData& GetDefinition() const { return m_definition; }
    Core::THolder<CISpyGameObject> GetCarried() const { return m_carried; }
    Core::THolder<Core::CContainer> GetDragVisual() const { return m_dragVisual; }
    Core::THolder<CFramedAnimation> GetGear() const { return m_gear; }
    Core::THolder<Core::CContainer> GetTargetAnim() const { return m_targetAnim; }
    Core::THolder<Core::CVideo> GetVideo() const { return m_video; }
    bool IsOwnCursorSet() const { return m_ownCursorSet; }

    // Carrying and the pointer.
    void Activate();
    void PickUp(Core::THolder<CISpyGameObject> object);
    void Drop();
    void ReturnCarried();
    void PutBack();
    void ClearCarried();
    void UpdateCursor(const Core::Vector2& point);
    void SetHandCursor();
    void ShowGear();
    void RestoreCursor();
    void ClearCursors();
    void CreateDragVisual();
    void HideShadow(const Core::THolder<CISpyGameObject>& object);
    void ShowShadow(const Core::THolder<CISpyGameObject>& object);
    bool IsMovableAt(const Core::Vector2& point);
    bool IsItemAt(const Core::Vector2& point);
    Core::THolder<CISpyGameObject> TopMovableAt(const Core::Vector2& point);

    // Placing, reactions and completion.
    void Place();
    void RemoveCarried();
    bool Step();
    std::string StepKey();
    bool RevealTargets(const std::string& key);
    Core::THolder<CISpyGameObject> FindTarget(const std::string& key);
    bool PlayVideoStep(const std::string& key);
    bool PlayAnimStep(const std::string& key);
    void LoadVideo();
    void AttachTargetAnim(Core::THolder<CISpyGameObject> target);
    void PrepareTargetAnim();
    Core::THolder<Core::CContainer> CreateSceneAnimation(const std::string& name);
    void CheckDone();
    void CollectToken();
    void RemovePuzzleObject(Core::THolder<CISpyGameObject> object);

    // Whether two rectangles overlap with an area (touching edges do not).
    static bool RectsIntersect(const Core::Bounds& a, const Core::Bounds& b);

private:
    void SendPlain(int eventId);
    void DropGear();
    void ApplyHidingRule();
    Core::THolder<CISpyGameObject> FirstItem() const;
    bool CoveredAt(const Core::THolder<CISpyGameObject>& object, const Core::Vector2& point);

    AD::InteractiveItemData m_definition;
    Core::THolder<Anims::CISpyScreenUI> m_panel;
    std::vector<Core::THolder<CISpyGameObject>> m_movables;
    std::vector<Core::THolder<CISpyGameObject>> m_items;
    std::vector<Core::THolder<CISpyGameObject>> m_targets;
    bool m_savedCustomCursor = false;
    bool m_hintCursorOn = false;
    bool m_ownCursorSet = false;
    bool m_levelFinished = false;
    Core::THolder<Core::CContainer> m_dragVisual;
    eInteractiveState m_state = IS_Waiting;
    Core::THolder<CISpyGameObject> m_carried;
    int m_placedCount = 0;
    Core::THolder<Core::CVideo> m_video;
    float m_clipDuration = 0.0f;
    Core::THolder<CFramedAnimation> m_gear;
    Core::Vector2 m_gearOffset;
    Core::THolder<Core::CContainer> m_targetAnim;
};

} // namespace ISpy
