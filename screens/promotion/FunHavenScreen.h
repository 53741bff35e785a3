#pragma once
// The cross-promotion screen: the generated frame (background, logo, close button) and the items of
// "images/funhaven/screenData.xml": text labels, and picture buttons whose click opens a web page or
// closes the screen. Closing goes back to a new main menu.

#include "anims/menus/FunHavenScreen.h"
#include "minigames/TaggedContainer.h"
#include "screens/promotion/PromoItems.h"

#include <string>
#include <vector>

// The picture button of one item; its tag holds the item's onclick.
class CFunhavenGameBtn : public CTaggedContainer<Core::UI::CButton, std::string> {
public:
    static Core::THolder<CFunhavenGameBtn> New();

    CFunhavenGameBtn();
    ~CFunhavenGameBtn() override;

    void Build() override;
    void PlayStateClip1() override;
    void PlayStateClip2() override;
    void PlayStateClip3() override;
    void PlayStateClip4() override;
    void PlayStateClip5() override;

private:
    void PlayRange(float start, float end);
};

class CFunHavenScreen : public Anims::CFunHavenScreen {
public:
    static Core::THolder<CFunHavenScreen> New();

    CFunHavenScreen();
    ~CFunHavenScreen() override;

    void OnAttached() override;
    void Remove(bool force) override;

    void OnItemClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    void OnCloseClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);

    // For tests: the items read, the buttons built (in item order) and whether the screen asked to leave.
    const std::vector<PromoItem>& GetItems() const { return m_items; }
    const std::vector<Core::THolder<CFunhavenGameBtn>>& GetItemButtons() const { return m_buttons; }
    bool IsReturning() const { return m_returning; }

private:
    void LoadItems();
    void BuildItems();
    void ReturnToMainMenu();

    std::vector<PromoItem> m_items;
    std::vector<Core::THolder<CFunhavenGameBtn>> m_buttons;
    bool m_returning = false;
};
