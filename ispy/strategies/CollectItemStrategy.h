#pragma once
// The strategy that turns a mouse press on the scene into a find: it picks the clickable object under
// the mouse, decides from its tags and state what was clicked and sends the matching board event, and
// it answers every BE_ItemFound with the take effect (particles, fade-out, removal of the object and
// its shadow). Also the scene queries and small helpers the other collecting strategies share.

#include "ispy/board/ISpyBoard.h"
#include "ispy/strategies/StrategyHelpers.h"

#include <string>

namespace ISpy {

// Among the scene's objects tagged with tag whose hit test contains position, the one with the greatest
// depth; on equal depths the earlier one in the object list; empty when none.
Core::THolder<CISpyGameObject> FindTopObjectAt(const CISpyScene& scene, const Core::Vector2& position, const std::string& tag);

// Upper-cased copies compared (so the lengths must match).
bool EqualsIgnoreCase(const std::wstring& a, const std::wstring& b);

// The item id of an object name (its second "_" piece, the whole name without "_"), as a wide string;
// empty when the name is not UTF-8.
std::wstring ItemIdOf(const std::string& objectName);

// The particles of a taken item, made of the item's own picture, added to the object.
void PlayItemTakenEffect(Core::THolder<CISpyGameObject> object);

// Whether the scene shows mirrored: the profile's mirror option or the board's own choice.
bool IsSceneMirrored(const CISpyBoard& board);

class CCollectItemStrategy : public CBoardStrategyBase {
public:
    // A quest item was taken; object = the item. (The quests strategy receives it.)
    static constexpr int BE_QuestItemFound = 25;

    CCollectItemStrategy() = default;
    ~CCollectItemStrategy() override = default;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    std::string GetName() override { return "CollectItemStrategy"; }
    // Clickable items react only to their visible pixels.
    bool Init() override;

    void CollectItem(Core::THolder<CISpyGameObject> object);
    void CollectGem(Core::THolder<CISpyGameObject> object);
    void CollectGold(Core::THolder<CISpyGameObject> object);
    void CollectPuzzle(Core::THolder<CISpyGameObject> object);
    void FadeOutShadow(Core::THolder<CISpyGameObject> object);
    void OnTakeEffectDone(Core::THolder<CISpyGameObject> object);
    bool IsQuestItem(Core::THolder<CISpyGameObject> object);
    void SetPictureHitTestMode(const std::string& tag, int mode);

private:
    void OnSceneClick(CBoardValueData& data);
    void OnHelpClick(CBoardValueData& data);
    void EraseFromObjectList(const Core::THolder<CISpyGameObject>& object);
};

} // namespace ISpy
