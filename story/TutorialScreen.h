#pragma once
// The tutorial pages screen, the help journal: four illustrated pages that the player leafs through with
// the previous-page and next-page buttons, a close button, and a check box that switches the in-game
// tutorials off. It opens over another screen at the page that belongs to a tutorial number; closing it
// writes the check box back into the player's profile.

#include "anims/extras/tutorial/TutorialScreen.h"
#include "sfgfx/Mouse.h"

class CTutorialScreen : public Anims::CTutorialScreen {
public:
    // Creates the screen over the parent (the parent's scene), pushes it on the screen stack and runs its
    // Init and OnAttached.
    static Core::THolder<CTutorialScreen> Show(Core::THolder<Core::UI::CScreenBase> parent);

    CTutorialScreen();
    ~CTutorialScreen() override;

    void Init() override;
    void OnAttached() override;

    // Shows at once the page that the tutorial-page table gives for the tutorial number.
    void ShowPage(int tutorialId);

    virtual void OnCloseClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    virtual void OnPrevClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    virtual void OnNextClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);

    int GetPageNumber() const { return m_pageNumber; }
    Core::THolder<Core::CContainer> GetPage() const { return m_page; }
    bool IsBusy() const { return m_busy; }

private:
    void PutPageUp(bool turn);
    void TurnTo(int pageNumber);
    void UpdateArrows();
    void ClearBusy() { m_busy = false; }

    Core::THolder<Core::CContainer> m_page;
    int m_pageCount = 4;
    int m_pageNumber = 1;
    bool m_busy = false;
};
