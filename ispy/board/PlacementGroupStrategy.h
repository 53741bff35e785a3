#pragma once
// Which of the scene file's objects stay in this visit: plain items by placement group (the third "_"
// part of the name, a variant letter a or b and a slot number 1 to 9, one variant per slot and visit),
// the interactive puzzle, broken item and riddle of the visit by the scene's counters, and the items of
// active quests always. Everything else leaves the scene before play starts. One pass in Init; the
// strategy receives no event.
//
// An item that must stay whatever its group takes the place of the overlapping items of the same slot
// number (its partners): they leave the scene, each with the trace line "Item <name> removed (<reason>)"
// on the standard output stream. In the game program a riddle item removes every partner that is not a
// riddle item itself, and a riddle that an active quest asks for waits for a later visit; a quest or
// interactive item, and in the screensaver a riddle item too, removes only the first partner, sparing
// names that contain "_ii".

#include "ispy/board/ISpyBoard.h"

#include <ostream>
#include <string>
#include <vector>

namespace ISpy {

class CPlacementGroupStrategy : public CBoardStrategyBase {
public:
    // trace receives the trace lines of removed partners (the standard output stream by default).
    explicit CPlacementGroupStrategy(std::ostream* trace = nullptr);
    ~CPlacementGroupStrategy() override;

    // Only BE_None, which is never sent.
    std::list<int> GetEventIds() override;
    std::string GetName() override { return "PlacementGroupStrategy"; }
    // False in a clutter scene (nothing is removed); otherwise the whole pass, true.
    bool Init() override;

    void LoadIds();
    void ChooseVisibleGroups();
    bool IsInVisibleGroup(const std::string& name) const;
    bool CheckInteractive(Core::THolder<CISpyGameObject> object);
    bool CheckBroken(Core::THolder<CISpyGameObject> object);
    bool CheckQuestItem(Core::THolder<CISpyGameObject> object);
    bool CheckRiddleItem(Core::THolder<CISpyGameObject> object);
    // The candidates overlapping the object whose names carry the same slot number, in candidate order.
    std::vector<Core::THolder<CISpyGameObject>> FindPartners(Core::THolder<CISpyGameObject> object);
    // The first partner, unless its name contains "_ii".
    void RemovePartner(Core::THolder<CISpyGameObject> object, const std::string& reason);
    // Every partner that is not a riddle item (the game program's riddle items).
    void RemovePartners(Core::THolder<CISpyGameObject> object, const std::string& reason);

    const std::vector<std::string>& GetVisibleGroups() const { return m_visibleGroups; }
    const std::string& GetInteractiveId() const { return m_interactiveId; }
    const std::string& GetBrokenId() const { return m_brokenId; }
    const std::string& GetRiddleId() const { return m_riddleId; }

private:
    // Objects tagged "FoodItem", then those tagged "GameObject" (an object with both comes twice).
    std::vector<Core::THolder<CISpyGameObject>> Candidates() const;
    void RemoveWithTrace(const Core::THolder<CISpyGameObject>& partner, const std::string& reason);

    std::vector<std::string> m_visibleGroups;
    std::string m_interactiveId = "m_currInteractive";
    std::string m_brokenId;
    std::string m_riddleId;
    std::ostream* m_trace;
};

} // namespace ISpy
