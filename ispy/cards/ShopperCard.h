#pragma once
// The shopper cards of a hidden-object scene: the card data chosen from the scene's card entries
// (CShopperCardData) and the card shown in the card row (CShopperCard) with its generated view, the
// findable items still missing and its caption. Main thread only.

#include "core3/RefCount.h"
#include "ispy/ShopperCardBaseAnim.h"
#include "ispy/board/ISpyGameObject.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Core {
class CComponent;
class CSprite;
namespace Xml {
    class CSceneCard;
}
} // namespace Core

// What a card asks the player for. While an item belongs to a card, the item's kind equals the card's
// role; SCR_NoCard reports a find that is on no card.
enum ShopperCardRole {
    SCR_Word = 0, // the caption names the item
    SCR_Silhouette = 1, // a black silhouette of the item
    SCR_Riddle = 2, // a riddle text
    SCR_Group = 3, // one caption for a group of items
    SCR_Pieces = 4, // the pieces of a broken item
    SCR_NoCard = 6,
};

class CShopperCardData : public Core::CRefCount {
public:
    // The entry's captions and item names, in file order.
    explicit CShopperCardData(const Core::Xml::CSceneCard& entry);
    CShopperCardData(std::vector<std::wstring> captions, std::vector<std::string> itemNames);
    ~CShopperCardData() override = default;

    // Decides the roles the card can take from its first item name (see the .cpp); riddle is the
    // riddle of this visit (empty: every riddle item qualifies).
    void ComputeRoles(const std::string& riddle);
    bool HasRole(int role) const;
    void SetRole(int role) { this->role = role; }

    std::vector<std::wstring> captions;
    std::vector<std::string> itemNames;
    int role = SCR_Word;
    std::vector<int> possibleRoles;
};

class CShopperCard : public Core::CRefCount {
public:
    explicit CShopperCard(Core::THolder<CShopperCardData> data);
    ~CShopperCard() override;

    // Creates the card's view for its role; picture is the silhouette of a silhouette card (may be
    // empty). The view starts transparent at depth 4.
    virtual void BuildVisual(Core::THolder<Core::CSprite> picture);

    // The item's kind becomes the card's role.
    void AddItem(Core::THolder<CISpyGameObject> item);
    // Makes the card's items findable and gives the view its tool tip.
    void Activate();
    void SetToolTip();
    // Ticks off the item of the object's name: true when the card held it.
    bool TickOff(Core::THolder<CISpyGameObject> object);
    // Lights the piece of a pieces card and plays the find sound.
    void LightPiece(const std::string& itemName);
    void UpdateCaption();
    // The text key of a riddle caption: its third "_" part when it names "hoitems", spaces as "_".
    static std::wstring GetRiddleKey(const std::wstring& caption);
    std::wstring GetCaption() const;
    std::string GetFirstItemName() const;
    void Update(float dt);

    Core::THolder<CShopperCardBaseAnim> GetVisual() const { return m_visual; }
    Core::THolder<CShopperCardData> GetData() const { return m_data; }
    const std::vector<Core::THolder<CISpyGameObject>>& GetItems() const { return m_items; }
    std::unordered_map<std::string, Core::THolder<Core::CComponent>>& GetPieces() { return m_pieces; }
    bool IsCompleted() const { return m_completed; }
    int GetRole() const { return m_role; }
    float GetAge() const { return m_age; }

    bool mirrored = false;
    int lower = 0; // 1: the lower card of a slot of two word cards
    int order = 0; // the row's filling number when the card was placed

private:
    Core::THolder<CShopperCardBaseAnim> m_visual;
    std::vector<Core::THolder<CISpyGameObject>> m_items;
    Core::THolder<CShopperCardData> m_data;
    bool m_completed = false;
    float m_age = 0.0f;
    int m_role = SCR_Word;
    std::unordered_map<std::string, Core::THolder<Core::CComponent>> m_pieces;
};

// The scale that fits a picture of size (w, h) into a box of W x H: shrunk to fit, never enlarged.
float FitPictureFactor(float w, float h, float boxWidth, float boxHeight);
