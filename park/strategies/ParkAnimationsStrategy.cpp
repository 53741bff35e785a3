/*
 * Swaps placeholder objects of the map scene for animations looked up by the middle part of the
 * object's name. Init does the work once: it fills the matching objects and then takes them off
 * the scene's object list. Handles are kept only for the optional decoration, so that OnEvent can
 * remove it when netbook mode comes on.
 */
#include "park/strategies/ParkAnimationsStrategy.h"

#include "anims/park/folders/MapAnimations.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/StringUtils.h"
#include "core3/UI/ControlBase.h"
#include "park/board/ParkBoard.h"

namespace {

const std::string kOptional = "MapBubbles1";

bool IsNetbookMode() { return CProfileManager::Instance().GetCurrentProfile().netbookMode; }

} // namespace

CParkAnimationsStrategy::~CParkAnimationsStrategy() { m_ambient.clear(); }

std::list<int> CParkAnimationsStrategy::GetEvents() { return { ParkEvents::NetbookModeChanged }; }

bool CParkAnimationsStrategy::Init()
{
    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    if (!scene)
        return true;
    // Collected here and removed after the loop, so the object list does not change while it is
    // being walked.
    std::list<Core::THolder<CParkObject>> places;
    for (const Core::THolder<CParkObject>& object : scene->GetObjects()) {
        // The name must split into "place", the animation's name and "nsoftanim"; further parts
        // are ignored. An animation name with an underscore of its own would push "nsoftanim" out
        // of third place and not match.
        const std::vector<std::string> parts = SplitString(object->GetObjectName(), "_", -1);
        if (parts.size() < 3 || parts[0] != "place" || parts[2] != "nsoftanim")
            continue;
        const std::string& name = parts[1];
        // Noted before the lookup, so a placeholder with no registered animation is also emptied
        // and taken off the list.
        places.push_back(object);
        object->RemoveAllChildren();
        const Core::THolder<Core::IContainerR> factory = Anims::MapAnimations::Get(name);
        if (!factory)
            continue;
        const Core::THolder<Core::CContainer> animation = factory->Create();
        if (!animation)
            continue;
        animation->SetScale(1.0f, 1.0f);
        if (name == kOptional) {
            if (IsNetbookMode()) {
                animation->Remove(false);
                continue;
            }
            m_ambient.push_back(animation);
        }
        object->AddChild(animation);
    }
    for (const Core::THolder<CParkObject>& place : places)
        scene->RemoveObject(place);
    return true;
}

void CParkAnimationsStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    // Only switching the mode on has an effect; after switching it off, the removed decoration
    // does not come back until Init runs again.
    if (id != ParkEvents::NetbookModeChanged || !IsNetbookMode())
        return;
    for (const Core::THolder<Core::CContainer>& animation : m_ambient)
        animation->Remove(false);
    m_ambient.clear();
}

void CParkAnimationsStrategy::OnRejected() { m_ambient.clear(); }
