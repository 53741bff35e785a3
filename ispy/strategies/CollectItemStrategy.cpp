/*
 * A press or help click is resolved to one object, and its tags, kind and inactive flag choose the
 * event to send. Ordinary items come back through BE_ItemFound to CollectItem, which queues the
 * fade and ends in OnTakeEffectDone. Gems, coins and tokens are instead announced by their own
 * events and dropped from the scene's object list, while other strategies fly them to the
 * counters. The inactive flag is the shared mark that an object is locked or already taken, so it
 * is set before the event goes out.
 */
#include "ispy/strategies/CollectItemStrategy.h"

#include "app/gamedata/DevAttributes.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "ispy/board/BoardActions.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/strategies/QuestItems.h"

#include "sfgfx/RenderWindow.h"
#include <algorithm>
#include <cctype>
#include <cwctype>
#include <exception>

namespace ISpy {

namespace {

    using ObjectCall = Core::CMethodDelegate1<CCollectItemStrategy, void, Core::THolder<CISpyGameObject>>;

    Core::THolder<Core::CSprite> FirstPicture(const Core::THolder<CISpyGameObject>& object)
    {
        // Every missing link, from the object to its first child, gives an empty holder, which the
        // callers read as "no picture".
        const Core::THolder<Core::CContainer> visual = object ? object->GetObjectChild() : Core::THolder<Core::CContainer>();
        if (!visual || visual->GetChildren().empty())
            return Core::THolder<Core::CSprite>();
        return visual->GetChildren().front().Cast<Core::CSprite>();
    }

    // An item already found that is still drawn while it fades out (a clutter pair's first item): it can
    // no longer be taken, and a press on it reaches what lies under it.
    bool FoundAndFading(const CISpyGameObject& object) { return object.HasAttribute("GameObject") && object.IsInactive(); }

    // The topmost object under the point among those that count.
    template <typename Counts>
    Core::THolder<CISpyGameObject> TopObjectWhere(const CISpyScene& scene, const Core::Vector2& position, Counts counts)
    {
        Core::THolder<CISpyGameObject> best;
        for (const Core::THolder<CISpyGameObject>& object : scene.GetObjects()) {
            // The filter comes before the depth test, so an object that does not count never hides
            // one below it. With hits at depths 5, 7 and 7 the first of the two sevens wins,
            // because an equal depth is skipped.
            if (!counts(*object))
                continue;
            if (best && object->GetDepth() <= best->GetDepth())
                continue;
            if (object->HitTest(position))
                best = object;
        }
        return best;
    }

    // The clickable object under the point that a help click can take: FindTopObjectAt's choice, past the
    // items found and fading.
    Core::THolder<CISpyGameObject> TopTakeableAt(const CISpyScene& scene, const Core::Vector2& position)
    {
        return TopObjectWhere(scene, position, [](const CISpyGameObject& object) {
            return object.HasAttribute("ClickableObject") && !FoundAndFading(object);
        });
    }

} // namespace

Core::THolder<CISpyGameObject> FindTopObjectAt(const CISpyScene& scene, const Core::Vector2& position, const std::string& tag)
{
    // Found items that are still in the list count here, unlike in TopTakeableAt, so they can
    // cover what lies below them.
    return TopObjectWhere(scene, position, [&tag](const CISpyGameObject& object) { return object.HasAttribute(tag); });
}

bool EqualsIgnoreCase(const std::wstring& a, const std::wstring& b)
{
    // The strings are compared in place, character by character. How letters beyond ASCII are
    // matched depends on the current C locale.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i]))
            return false;
    return true;
}

std::wstring ItemIdOf(const std::string& objectName)
{
    // For "obj_lamp_2" the underscores are at 3 and 8, so the id is the 4 characters from index 4,
    // "lamp". "obj_lamp" gives "lamp" as well, since a missing second underscore takes the rest of
    // the name.
    const auto first = objectName.find('_');
    std::string id = objectName;
    if (first != std::string::npos) {
        const auto second = objectName.find('_', first + 1);
        id = objectName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    // A failed conversion must not escape into click handling; the empty id it gives can match
    // only an empty quest id.
    try {
        return Utf8ToWString(id);
    } catch (const std::exception&) {
        return std::wstring();
    }
}

void PlayItemTakenEffect(Core::THolder<CISpyGameObject> object)
{
    if (!object)
        return;
    const Core::THolder<Core::CEmitter> emitter = Core::CEmitter::Create("HO_Scene_item_taked");
    emitter->SetDepth(5);
    // Without a picture the emitter keeps its own image, and the particles still play.
    if (const Core::THolder<Core::CSprite> picture = FirstPicture(object))
        emitter->ChangeImage(picture, 3, 100);
    object->AddChild(emitter);
}

// Either setting is enough, and the two do not cancel each other when both are on.
bool IsSceneMirrored(const CISpyBoard& board) { return ::IsMirrorOptionOn() || board.IsMirrored(); }

std::list<int> CCollectItemStrategy::GetEventIds()
{
    return { BE_SceneClick, BE_ItemFound, BE_CollectAnyItem, BE_HelpClick, BE_CollectGem };
}

bool CCollectItemStrategy::Init()
{
    SetPictureHitTestMode("ClickableObject", 2);
    return true;
}

void CCollectItemStrategy::SetPictureHitTestMode(const std::string& tag, int mode)
{
    const Core::THolder<CISpyScene> scene = GetBoard()->GetScene();
    if (!scene)
        return;
    // The mode belongs to the texture, so every sprite sharing that texture gets it. Objects
    // without a picture or texture are passed over, and objects added to the scene after this call
    // are not visited.
    for (const Core::THolder<CISpyGameObject>& object : scene->GetObjectsWithData(tag))
        if (const Core::THolder<Core::CSprite> picture = FirstPicture(object))
            if (const Core::THolder<Core::CTextureResource> texture = picture->GetTexture())
                texture->SetHitMode(mode);
}

void CCollectItemStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    switch (eventId) {
    case BE_SceneClick:
        OnSceneClick(data);
        break;
    case BE_ItemFound:
        if (data.object)
            CollectItem(data.object);
        break;
    case BE_CollectAnyItem:
        // The picked item is announced like a clicked one, so this strategy collects it through
        // its own BE_ItemFound case and other listeners, such as the coins, react too.
        if (const Core::THolder<CISpyGameObject> object = GetBoard()->PickFindableObject(false)) {
            CBoardValueData found(object);
            GetBoard()->SendEvent(BE_ItemFound, found);
        }
        break;
    case BE_HelpClick:
        OnHelpClick(data);
        break;
    case BE_CollectGem:
        if (const Core::THolder<CISpyScene> scene = GetBoard()->GetScene()) {
            // CollectGem changes the scene's object list, so the gem is taken from a local list.
            const CISpyScene::ObjectList gems = scene->GetObjectsWithData("GemObject");
            if (!gems.empty())
                CollectGem(gems.front());
        }
        break;
    default:
        break;
    }
}

void CCollectItemStrategy::OnSceneClick(CBoardValueData& data)
{
    CISpyBoard& board = *GetBoard();
    const Core::THolder<CISpyScene> scene = board.GetScene();
    const Core::THolder<CISpyGameObject> object
        = scene ? FindTopObjectAt(*scene, data.position, "ClickableObject") : Core::THolder<CISpyGameObject>();
    // The order of the tests matters, since an object can carry several tags: the tutorial tag
    // wins over all others and forwards the click data unchanged.
    if (object && object->HasAttribute("Tutorial")) {
        board.SendEvent(BE_TutorialObjectClicked, data);
        return;
    }
    if (object && object->HasAttribute("GameObject")) {
        CBoardValueData payload(object);
        // An inactive item only reports that it is locked, which also stops an item already taken
        // from being found twice.
        if (object->IsInactive()) {
            board.SendEvent(BE_LockedObjectClicked, payload);
        } else if (object->GetKind() == OK_Quest) {
            // Quest items do not pass through CollectItem on this path, so their particles and
            // shadow are handled here.
            PlayItemTakenEffect(object);
            board.SendEvent(BE_QuestItemFound, payload);
            FadeOutShadow(object);
        } else if (object->HasAttribute("Interactive")) {
            board.SendEvent(BE_InteractiveClicked, payload);
        } else {
            board.SendEvent(BE_ItemFound, payload);
        }
        return;
    }
    // An active object with none of these tags ends here quietly and does not count as a miss.
    if (object && !object->IsInactive()) {
        if (object->HasAttribute("GemObject"))
            CollectGem(object);
        else if (object->HasAttribute("GoldObject"))
            CollectGold(object);
        else if (object->HasAttribute("PuzzleObject"))
            CollectPuzzle(object);
        return;
    }
    // What remains is an inactive object that is not an item. It is a miss that names the object,
    // except for "EffectItem" objects, which swallow the press.
    if (object) {
        if (!object->HasAttribute("EffectItem")) {
            CBoardValueData payload(object);
            board.SendEvent(BE_MissClick, payload);
        }
        return;
    }
    CBoardValueData miss;
    board.SendEvent(BE_MissClick, miss);
}

void CCollectItemStrategy::OnHelpClick(CBoardValueData& data)
{
    CISpyBoard& board = *GetBoard();
    const Core::THolder<CISpyScene> scene = board.GetScene();
    const Core::THolder<CISpyGameObject> object
        = scene ? TopTakeableAt(*scene, data.position) : Core::THolder<CISpyGameObject>();
    const int step = static_cast<int>(data.value);
    // At step 11 an item is taken only if it is an active quest item, and any other item ends the
    // click without effect. The test goes by the active quest ids, whereas a scene click goes by
    // the object's kind.
    if (step == 11 && object && object->HasAttribute("GameObject")) {
        if (!object->IsInactive() && IsQuestItem(object)) {
            CBoardValueData payload(object);
            board.SendEvent(BE_QuestItemFound, payload);
            FadeOutShadow(object);
        }
        return;
    }
    if (!object)
        return;
    // Gems can be taken only at step 9, coins and tokens at any step.
    if (step == 9 && object->HasAttribute("GemObject"))
        CollectGem(object);
    else if (object->HasAttribute("GoldObject"))
        CollectGold(object);
    else if (object->HasAttribute("PuzzleObject"))
        CollectPuzzle(object);
}

void CCollectItemStrategy::CollectItem(Core::THolder<CISpyGameObject> object)
{
    CISpyBoard& board = *GetBoard();
    // Set first, so that another click during the fade finds a locked item and does not collect it
    // again.
    object->SetInactive(true);
    board.SendEvent(BE_CloseTutorial, CBoardValueData(3.0f));
    board.SendEvent(BE_CloseTutorial, CBoardValueData(4.0f));
    // An interactive object gets no particles, fade or removal here, but listeners still receive
    // BE_ObjectRemoved, and at once.
    if (object->GetKind() == OK_Interactive) {
        CBoardValueData removed(object);
        board.SendEvent(BE_ObjectRemoved, removed);
        return;
    }
    if (!DevAttributeEquals("MaskParticles", "Off"))
        PlayItemTakenEffect(object);
    // BE_ObjectRemoved is sent only after the 1 s fade, from OnTakeEffectDone. The starting
    // opacity is read now, while the chain is being built, so a half-transparent item fades from
    // 0.5 and does not jump to 1.
    board.GetBoardActions()
        .AddAction(CRemoveGameObjectAction::Create(&board, object))
        ->Then(Core::CFlyAction::CreateFade(
            object, 1.0f, Core::DoLineStrategy<float>::Create(object->GetOpacity(), 0.0f), true))
        ->Then(Core::CExecuteAction1<Core::THolder<CISpyGameObject>>::Create(
            ObjectCall::Create(this, &CCollectItemStrategy::OnTakeEffectDone), object));
    FadeOutShadow(object);
}

void CCollectItemStrategy::OnTakeEffectDone(Core::THolder<CISpyGameObject> object)
{
    // Listeners are told before the removal, so they receive the object while it is still in
    // place.
    CBoardValueData removed(object);
    GetBoard()->SendEvent(BE_ObjectRemoved, removed);
    object->Remove(false);
}

void CCollectItemStrategy::CollectGem(Core::THolder<CISpyGameObject> object)
{
    object->SetInactive(true);
    FadeOutShadow(object);
    CBoardValueData payload(object);
    // The event goes out while the gem is still in the scene's list; erasing it afterwards keeps
    // later clicks from finding it during its flight.
    GetBoard()->SendEvent(BE_GemFound, payload);
    EraseFromObjectList(object);
}

void CCollectItemStrategy::CollectGold(Core::THolder<CISpyGameObject> object)
{
    // Coins and tokens follow the order used for gems, but no shadow is faded for them.
    object->SetInactive(true);
    CBoardValueData payload(object);
    GetBoard()->SendEvent(BE_GoldFound, payload);
    EraseFromObjectList(object);
}

void CCollectItemStrategy::CollectPuzzle(Core::THolder<CISpyGameObject> object)
{
    object->SetInactive(true);
    CBoardValueData payload(object);
    GetBoard()->SendEvent(BE_PuzzleFound, payload);
    EraseFromObjectList(object);
}

void CCollectItemStrategy::FadeOutShadow(Core::THolder<CISpyGameObject> object)
{
    CISpyBoard& board = *GetBoard();
    // The shadow is found through the object's name, and an object without one needs nothing more.
    const Core::THolder<CISpyGameObject> shadow = board.GetShadowObject(object->GetObjectName());
    if (!shadow)
        return;
    board.GetBoardActions()
        .AddAction(CRemoveGameObjectAction::Create(&board, shadow))
        ->Then(Core::CFlyAction::CreateFade(
            shadow, 0.5f, Core::DoLineStrategy<float>::Create(shadow->GetOpacity(), 0.0f), false));
}

bool CCollectItemStrategy::IsQuestItem(Core::THolder<CISpyGameObject> object)
{
    // Letter case is ignored, so an object "q_lamp_1" matches a quest id "Lamp".
    const std::wstring id = ItemIdOf(object->GetObjectName());
    for (const std::wstring& questItem : GetActiveQuestItemIds())
        if (EqualsIgnoreCase(questItem, id))
            return true;
    return false;
}

void CCollectItemStrategy::EraseFromObjectList(const Core::THolder<CISpyGameObject>& object)
{
    // This only takes the object out of the list that clicks search. The object itself goes on
    // flying, and the strategy that flies it removes it at the end.
    if (const Core::THolder<CISpyScene> scene = GetBoard()->GetScene())
        scene->GetObjects().remove(object);
}

} // namespace ISpy
