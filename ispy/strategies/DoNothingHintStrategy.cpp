/*
 * A timer grows with each update, returns to zero on a scene press and, on reaching the limit,
 * lets one findable item sparkle. Init decides once whether the timer runs at all.
 */
#include "ispy/strategies/DoNothingHintStrategy.h"

#include "app/Profile.h"
#include "app/gamedata/DevAttributes.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Emitter.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/strategies/StrategyHelpers.h"

namespace ISpy {

std::list<int> CDoNothingHintStrategy::GetEventIds() { return { BE_SceneClick }; }

bool CDoNothingHintStrategy::Init()
{
    m_active = !GetBoard()->IsClutterScene();
    return m_active;
}

void CDoNothingHintStrategy::OnEvent(int eventId, CBoardValueData&)
{
    if (eventId == BE_SceneClick)
        m_idleTime = 0.0f;
}

void CDoNothingHintStrategy::Update(float dt)
{
    if (!m_active)
        return;
    m_idleTime += dt;
    if (m_idleTime < kIdleSeconds)
        return;
    // The timer restarts before the options are checked, so with hints off the next try still
    // comes a full interval later. With updates of 0.5 s the 30th one gets here.
    m_idleTime = 0.0f;
    if (CProfileManager::Instance().GetCurrentProfile().autoHint && !DevAttributeEquals("MaskParticles", "Off"))
        ShowIdleSparkle();
}

void CDoNothingHintStrategy::ShowIdleSparkle()
{
    const Core::THolder<CISpyGameObject> object = GetBoard()->PickFindableObject(true);
    // With nothing suitable to show, this round is skipped without an event.
    if (!object || !object->IsVisible())
        return;
    CBoardValueData payload(object);
    GetBoard()->SendEvent(BE_HintShown, payload);
    const Core::THolder<Core::CEmitter> sparkle = Core::CEmitter::Create("HO_Scene_hint");
    sparkle->SetLoopMode(false);
    sparkle->SetPositionMode(false);
    const Core::THolder<Core::CSprite> picture = ObjectPicture(*object);
    // Without a texture the emitter keeps its own image.
    if (picture && picture->GetTexture())
        sparkle->ChangeImage(picture, 1, 99);
    object->AddChild(sparkle);
}

} // namespace ISpy
