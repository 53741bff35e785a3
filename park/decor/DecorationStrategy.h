#pragma once
// The park board's strategy of the decoration spots. When the board starts it creates one spot for every
// entry of the decoration list "data/decor.xml", gives each the decoration the player's profile records
// for it, and hides the spots the player has not decorated yet, marking them with a looping particle
// effect. It shows the hover glows, opens the decoration panel beside a clicked spot, switches the map's
// design mode (every usable spot shown, blinking and selected) and carries out what the panel reports:
// a decoration bought (50 coins), previewed or removed.

#include "core3/Action.h"
#include "core3/Registry/ContainerR.h"
#include "park/board/ParkBoardStrategyBase.h"

#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class CParkDecorObject;
class CParkScreen;
struct DecorationEntry;

namespace AD {
struct DecorData;
}

namespace ParkDecor {

// The decoration groups.
enum DecorType : int { None = 0, Benches = 1, Lampposts = 2, Bushes = 3, Figures = 4, Flowers = 5, Tables = 6 };
constexpr int kPrice = 50;

using ClassMap = std::unordered_map<std::string, Core::THolder<Core::IContainerR>>;

// The factories of a group's decoration classes by class name ("bench0" ...), from the group's resource
// folder (registered on first use); empty for group 0 and for a number that is no group.
const ClassMap& ClassTable(int type);
// The group's class names in numeric order ("bench2" before "bench10").
std::vector<std::string> SortedClassNames(int type);
// Orders two class names by the number their digits make.
bool CompareDecorNames(const std::string& a, const std::string& b);
// Whether the decoration class waits for a trophy the current player has not earned yet: the class
// name, lower-cased, is in the game database's trophy-locked list and the player's counter of its
// statistic is below the statistic's first trophy step.
bool IsLockedByTrophy(const std::string& className);
// "Trophy.Trophy_<statistic>" for a trophy-locked decoration class; empty for any other.
std::wstring GetTrophyTextKey(const std::string& className);

} // namespace ParkDecor

class CDecorationStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    using SpotHolder = Core::THolder<CParkDecorObject>;

    explicit CDecorationStrategy(Core::THolder<CParkScreen> parkScreen);
    ~CDecorationStrategy() override;

    // Events 28, 15, 14, 13, 24, 42, 43.
    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    // Takes the decorations' pictures out of their spots and lets go of the spots.
    void OnRejected() override;
    void Update(const float& dt) override;
    // Creates the spots; always true.
    bool Init() override;

    // A spot for the list entry (named after the saved state's kind), in the map scene and its object list.
    SpotHolder CreateSpot(const AD::DecorData& entry, const DecorationEntry& state);
    // Puts a new picture of the decoration class (the group's first class when the name is empty) on the
    // spot, mirrored when flipped; with save, records it in the spot's saved state. Nothing (an empty
    // holder) for group 0, for a group the spot does not take and for a class the group lacks.
    Core::THolder<Core::CComponent> ApplyDecoration(
        SpotHolder spot, const std::string& className, int type, bool flipped, bool save);
    // The looping marker effect over an empty spot (none in netbook mode).
    void AddSpotMarker(SpotHolder spot);
    void SetDesignMode(bool on);

    // The decoration panel's events. A purchase and a removal are saved at once.
    void OnDecorChosen(SpotHolder spot, int type, std::string className, bool flipped);
    void OnDecorPreview(SpotHolder spot, int type, std::string className, bool flipped);
    void OnDecorRemoved(SpotHolder spot, int type, std::string className, bool flipped);

    const std::list<SpotHolder>& GetSpots() const { return m_spots; }
    SpotHolder FindSpot(const std::string& name) const;
    bool IsDesignMode() const { return m_designMode; }
    bool IsHoverSuspended() const { return m_hoverSuspended; }

private:
    bool IsUsable(const SpotHolder& spot) const;
    void OnClick(CParkBoardValueData& data);
    void RemoveMarker(const SpotHolder& spot);

    Core::THolder<CParkScreen> m_parkScreen;
    std::list<SpotHolder> m_spots;
    std::list<Core::THolder<Core::CComponent>> m_visuals;
    SpotHolder m_clickedSpot;
    bool m_designMode = false;
    float m_pulseTime = 0.0f;
    bool m_hoverSuspended = false;
};
