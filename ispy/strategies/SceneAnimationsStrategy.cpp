/*
 * Turns specially named scene objects into running effects once, in Init, and afterwards only
 * follows the netbook option. SetUpSceneObjects sorts the objects by name prefix and hands each to
 * one helper, which collects emitters under m_effects and rays in m_lightRays. ApplyNetbookMode
 * then switches exactly these two collections, so it has to run after they are filled, and again
 * whenever BE_NetbookModeChanged arrives.
 */
#include "ispy/strategies/SceneAnimationsStrategy.h"

#include "anims/hidden_object/folders/SceneTexts.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Emitter.h"
#include "core3/Format.h"
#include "core3/Registry/ContainerR.h"
#include "ispy/board/ISpyBoard.h"

#include <cstdlib>

namespace ISpy {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

} // namespace

CSceneAnimationsStrategy::CSceneAnimationsStrategy(std::string sceneName)
    : m_sceneName(std::move(sceneName))
{
}

CSceneAnimationsStrategy::~CSceneAnimationsStrategy()
{
    m_lightRays.clear();
    m_effects = {};
}

std::list<int> CSceneAnimationsStrategy::GetEventIds() { return { BE_NetbookModeChanged }; }

void CSceneAnimationsStrategy::OnEvent(int eventId, CBoardValueData&)
{
    if (eventId == BE_NetbookModeChanged)
        ApplyNetbookMode();
}

bool CSceneAnimationsStrategy::Init()
{
    SetUpSceneObjects();
    AddSceneText();
    ApplyNetbookMode();
    return true;
}

void CSceneAnimationsStrategy::SetUpSceneObjects()
{
    const Core::THolder<CISpyScene> scene = GetBoard()->GetScene();
    m_effects = Core::CContainer::Create();
    if (!scene)
        return;
    scene->AddChild(m_effects);
    // A copy, because the helpers take objects out of the scene's own list while this loop runs.
    const CISpyScene::ObjectList objects = scene->GetObjects();
    for (const Core::THolder<CISpyGameObject>& object : objects) {
        const std::string& name = object->GetObjectName();
        if (StartsWith(name, "place_")) {
            // Rainbow markers stay in the object list, where the fish strategy looks them up by
            // name to get a depth.
            if (!StartsWith(name, "place_rainbow_"))
                StartPlaceEffect(object);
        } else if (StartsWith(name, "effect_ray_")) {
            StartLightRay(object);
        } else if (StartsWith(name, "decoration_")) {
            FilterDecoration(object);
        }
    }
}

void CSceneAnimationsStrategy::StartPlaceEffect(const Core::THolder<CISpyGameObject>& object)
{
    // Drops the six characters of "place_" and everything from a backtick on, so "place_smoke`2"
    // starts the effect "smoke". Several placeholders can thus share one effect under different
    // names.
    std::string effect = object->GetObjectName().substr(6);
    effect = effect.substr(0, effect.find('`'));
    const Core::THolder<Core::CEmitter> emitter = Core::CEmitter::Create(effect);
    emitter->SetLoopMode(true);
    emitter->SetPositionMode(false);
    emitter->SetPosition(object->GetPosition());
    emitter->SetDepth(object->GetDepth());
    // All emitters hang under one container, so a single visibility switch hides them together.
    m_effects->AddChild(emitter);
    // A placeholder: its own picture stays, but it can no longer be found or clicked.
    GetBoard()->GetScene()->GetObjects().remove(object);
}

void CSceneAnimationsStrategy::StartLightRay(const Core::THolder<CISpyGameObject>& object)
{
    const Core::THolder<Core::CContainer> visual = object->GetVisual();
    if (!visual)
        return;
    const auto& children = visual->GetChildren();
    if (!children.empty())
        children.front()->SetName(L"tempComponent0");
    visual->SetAnimator(Core::CAnimator::Create(L"LightEffect"));
    if (const Core::THolder<Core::CAnimator> animator = visual->GetAnimator()) {
        animator->SetDuration(kRayPeriod);
        animator->SetSpeed(1.0f);
        animator->SetStartTime(0.0f);
        animator->SetEndTime(kRayPeriod);
        animator->SetLoopCount(-1);
    }
    // Nothing is played here: ApplyNetbookMode starts or stops the animator of each ray in this
    // list. A ray without a visual never gets this far.
    m_lightRays.push_back(object);
}

void CSceneAnimationsStrategy::FilterDecoration(const Core::THolder<CISpyGameObject>& object)
{
    const std::vector<int16_t>& upgrades = Profile().shortLists[1];
    // A profile whose list is too short counts as level 0, and so does a negative entry.
    int level = upgrades.size() > kDecorationUpgrade ? upgrades[kDecorationUpgrade] : 0;
    if (level < 0)
        level = 0;
    const std::string& name = object->GetObjectName();
    const std::size_t first = name.find('_');
    if (first == std::string::npos)
        return;
    // Cuts out the text between the first two underscores: "decoration_2_tree" gives "2". Without
    // a second underscore the length becomes very large and substr stops at the end of the name,
    // so "decoration_2" also gives "2". Text that is not a number reads as 0 and stays only at
    // level 0.
    const std::string part = name.substr(first + 1, name.find('_', first + 1) - first - 1);
    if (std::atoi(part.c_str()) != level)
        GetBoard()->RemoveGameObject(object, false);
}

void CSceneAnimationsStrategy::AddSceneText()
{
    const Core::THolder<Core::IContainerR> factory = Anims::SceneTexts::Get(Core::Format(std::string("{0}_text"), m_sceneName));
    const Core::THolder<CISpyScene> scene = GetBoard()->GetScene();
    // A scene without a registered "<scene>_text" simply gets no overlay.
    if (!factory || !scene)
        return;
    const Core::THolder<Core::CContainer> text = factory->Create();
    text->SetPosition(840.0f, 525.0f);
    scene->AddChild(text);
}

// Reads the option from the profile rather than from the event, so Init and OnEvent can share it
// and repeated calls give the same result. Rays that have lost their visual or animator are
// skipped.
void CSceneAnimationsStrategy::ApplyNetbookMode()
{
    m_netbookMode = Profile().netbookMode;
    if (m_effects)
        m_effects->SetVisible(!m_netbookMode);
    for (const Core::THolder<CISpyGameObject>& ray : m_lightRays) {
        const Core::THolder<Core::CAnimator> animator = ray->GetVisual() ? ray->GetVisual()->GetAnimator() : Core::THolder<Core::CAnimator>();
        if (!animator)
            continue;
        if (m_netbookMode)
            animator->Stop();
        else
            animator->Play();
    }
}

} // namespace ISpy
