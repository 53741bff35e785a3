#pragma once
// The shopper cards of an ordinary hidden-object scene: chooses the cards of the visit from the scene's
// card entries, shows them in the card row, ticks found items off, and wins the level when no card is
// left. It also lets the hint strategy ask the player to pick a card, counts how often each item has
// been a card so that later visits prefer others, and records the chosen cards and the scene's quest
// items in the scene's progress record.

#include "ispy/board/ISpyBoard.h"
#include "ispy/cards/ShopperCardsPanel.h"

#include <map>
#include <string>
#include <vector>

namespace Anims {
class CISpyScreenUI;
}

struct NamedValue;

namespace ISpy {

class CShopperCardsStrategy : public CBoardStrategyBase {
public:
    using UsageTable = std::map<std::string, NamedValue>;
    using CardDataList = std::vector<Core::THolder<CShopperCardData>>;

    explicit CShopperCardsStrategy(Core::THolder<Anims::CISpyScreenUI> ui);
    ~CShopperCardsStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Update(float dt) override;
    std::string GetName() override { return kShopperCardsStrategyName; }
    // False in a clutter scene; otherwise builds the row and its cards.
    bool Init() override;

    Core::THolder<CShopperCardsPanel> GetPanel() const { return m_panel; }
    const std::vector<std::string>& GetSilhouetteNames() const { return m_silhouetteNames; }
    const std::vector<std::string>& GetWordNames() const { return m_wordNames; }
    int GetTutorialCountdown() const { return m_tutorialCountdown; }
    bool IsHeld() const { return m_held; }

    // The card data of this visit, in showing order.
    CardDataList SelectCards();
    CardDataList BuildCandidatePool();
    bool IsQuestItemEntry(const std::string& name);
    void RecordQuestItem(const Core::Xml::CSceneCard& entry);
    void InitUsageStats(const std::vector<std::string>& names);
    void TakeFirstWithRole(CardDataList& pool, CardDataList& result, int role);
    void TakeLeastUsed(CardDataList& pool, CardDataList& result, int role, UsageTable& table);
    void RecordChosenCards(const CardDataList& cards);
    Core::THolder<Core::CSprite> FindCardPicture(const CShopperCardData& data);
    void SetUpPiecesCard(const std::vector<std::string>& itemNames, CShopperCard& card);
    void RemoveMaskObjects();
    std::vector<Core::THolder<CISpyGameObject>> CollectTaggedObjects(const std::string& tag);
    void OnItemFound(CBoardValueData& data);
    void FlashItem(Core::THolder<CISpyGameObject> item);

private:
    void OnHudClick(CBoardValueData& data);

    Core::THolder<CShopperCardsPanel> m_panel;
    Core::THolder<Anims::CISpyScreenUI> m_ui;
    bool m_cardChoice = false;
    bool m_held = true;
    std::vector<std::string> m_silhouetteNames;
    std::vector<std::string> m_wordNames;
    int m_tutorialCountdown = -1;
};

} // namespace ISpy
