#pragma once
// Mystery Castle (minigame type 11): items stand in the twelve rooms of a castle. Rule cards say where
// items must stand relative to each other (directly left of, somewhere above, next to, not in the same
// row, ...; a rule may chain a third item). The player clicks an item, then another of the same family
// (characters or objects), and the two swap rooms. A card shows a check mark while its rule holds; the
// level is solved when every rule holds. Hovering a card explains it and lights its items. No loss.

#include "anims/minigames/mystery_castle/MtsteryCastleBack.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/mystery_castle/MysteryCastlePieces.h"

#include <utility>
#include <vector>

class CMysteryCastleCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 11;
    static constexpr int kColumns = 3;
    static constexpr int kRows = 5;

    using Cell = std::pair<int, int>;

    // The core for the level, or empty (logged) when the level table has no usable record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CMysteryCastleCore(int level, Core::THolder<Core::CContainer> container);
    ~CMysteryCastleCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2, sf::Mouse::Button) override { }
    void Solve() override { m_inputBlocked = true; }
    int GetType() override { return kType; }

    // Whether the relation kind holds from cell p to cell q (columns grow right, rows down).
    static bool Holds(int kind, Cell p, Cell q);

    // ---- read by tests ----
    Core::THolder<CMysteryCastleSlot> GetSlot(int column, int row) const;
    const std::vector<Core::THolder<CMysteryCastleRule>>& GetRules() const { return m_rules; }
    Core::THolder<CMysteryCastleSlot> GetPickedSlot() const { return m_pickedSlot; }
    Core::THolder<Core::CContainer> GetHoveredPicture() const { return m_hoveredPicture; }
    Core::THolder<CMysteryCastleRule> GetHoveredRule() const { return m_hoveredRule; }
    Core::THolder<Anims::CMtsteryCastleBack> GetBack() const { return m_back; }
    Cell FindItem(int id) const;
    // Where an item stands, in world (design screen) coordinates.
    Core::Vector2 ItemPosition(int id) const;

private:
    void BuildBoard();
    void CreateRules();
    void EvaluateRules();
    bool CheckRule(const Core::THolder<CMysteryCastleRule>& rule);
    void SwapItems(const Core::THolder<CMysteryCastleSlot>& a, const Core::THolder<CMysteryCastleSlot>& b);
    Core::THolder<CMysteryCastleSlot> SlotAt(const Core::Vector2& world) const;
    void HoverItems(const Core::Vector2& world);
    void HoverRules(const Core::Vector2& world);
    void BuildRuleText(const Core::THolder<CMysteryCastleRule>& rule);
    std::vector<Core::THolder<CMysteryCastleItem>> RuleItems(const Core::THolder<CMysteryCastleRule>& rule) const;
    int ContainerDepth() const { return m_container ? m_container->GetDepth() : 0; }

    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::vector<Core::THolder<CMysteryCastleSlot>>> m_grid;
    Core::THolder<Anims::CMtsteryCastleBack> m_back;
    std::vector<Core::THolder<CMysteryCastleRule>> m_rules;
    Core::THolder<CMysteryCastleSlot> m_pickedSlot;
    Core::THolder<CMysteryCastleRule> m_hoveredRule;
    Core::THolder<Core::CContainer> m_hoveredPicture;
    float m_itemScale = 0.7f;
    float m_hoverScale = 0.8f;
    bool m_wasPressed = false;
};
