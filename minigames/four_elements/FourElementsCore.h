#pragma once
// Four Elements (minigame type 15): mixing elements. The board starts with Fire, Water, Earth and Air,
// one at the head of each row. The player selects two elements; their copies show at the top right.
// When a recipe of the game data mixes the two, the copies fly together, a light flashes and the
// result grows at the result place and then takes its place at the end of its group's row (or, when
// it is on the board already, shows and fades away). When none does, both blink and "no result"
// shows. The level is won as soon as its goal element stands on the board; it cannot be lost.

#include "app/MinigameLevels.h"
#include "app/Profile.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/four_elements/FourElementsElementControl.h"

#include <map>
#include <vector>

namespace Anims {
class CCombineLightEffect;
class CFourElementsGameBoard;
class ClabelNew;
} // namespace Anims

// Where a profile keeps the elements the player has made: one flag per element type (the profile's
// first flag bits) and their count less the four base elements (its 25th member).
namespace FourElementsRecords {
inline std::vector<bool>& DiscoveredElements(PlayerProfile& profile) { return profile.firstFlagBits; }
inline const std::vector<bool>& DiscoveredElements(const PlayerProfile& profile) { return profile.firstFlagBits; }
inline int32_t& ElementsDiscovered(PlayerProfile& profile) { return profile.value25; }
inline int32_t ElementsDiscovered(const PlayerProfile& profile) { return profile.value25; }
// The elements made, counted from their flags (the four base elements left out): the statistics page's
// "Elements collected", also for a save whose flags predate the count kept beside them.
int32_t CountElementsMade(const PlayerProfile& profile);
} // namespace FourElementsRecords

class CFourElementsCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 15;
    // The base elements by group (fire, water, earth, air).
    static constexpr int kBaseTypes[4] = { 0, 9, 17, 26 };

    using Element = Core::THolder<CFourElementsElementControl>;

    // The core for the level, or empty (logged) when the Four Elements data cannot play it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CFourElementsCore(int level, Core::THolder<Core::CContainer> container);
    ~CFourElementsCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2, sf::Mouse::Button) override { }
    int GetType() override { return kType; }

    // 0 a base element, 1 a product that is mixed further, 2 a product that is not (a final element).
    int GetElementKind(const AD::FourElementsElementData& element) const;
    bool IsFinalElement(const AD::FourElementsElementData& element) const;
    bool IsProduct(int type) const;
    Core::THolder<Core::CComponent> GetStartPlace(int group) const;
    // The n-th selection place (1 or 2); empty when the board has none.
    Core::THolder<Core::CComponent> GetSelectionPlace(int n) const;

    void OnElementClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    void CreateResult(int type);
    void PlayGroupSound(int group);
    void AddBoardElement(Element element);
    void ClearMix();
    void CheckWin();

    // ---- read by tests ----
    const std::vector<Element>& GetBoardElements() const { return m_boardElements; }
    const std::vector<Element>& GetSelection() const { return m_selection; }
    const std::vector<Element>& GetCopies() const { return m_copies; }
    Element GetHovered() const { return m_hovered; }
    Core::THolder<Anims::CFourElementsGameBoard> GetBoard() const;
    Core::THolder<Anims::ClabelNew> GetNewLabel() const;
    // The first board element of that type; empty when none.
    Element FindBoardElement(int type) const;

private:
    const AD::FourElementsData& Data() const;
    Element MakeElement(const AD::FourElementsElementData& element, int kind, bool showCaption) const;
    void RestoreLook();
    void MixFailed();
    void MixSucceeded(int result);
    void FadeCopiesAndClear();
    void HighlightIngredients(const Element& hovered);
    void RecordDiscovery(int type);

    Core::THolder<Anims::CFourElementsGameBoard> m_board;
    std::vector<Element> m_boardElements;
    std::vector<Element> m_selection;
    std::vector<Element> m_copies;
    // For each type, the board elements that were mixed with an element of that type, one per type.
    std::map<int, std::vector<Element>> m_triedPartners;
    Core::THolder<Anims::CCombineLightEffect> m_lightEffect;
    Core::THolder<Anims::ClabelNew> m_newLabel;
    // By group: where, to the right of the group's start place, the next element of the row begins.
    std::vector<int> m_rowNext;
    Element m_hovered;
};
