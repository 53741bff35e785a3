#pragma once
// The outro: four photo pages, one after another, over the backdrop, each with a caption that names the
// player and a hint that a click moves on. A click on a fully shown page moves on at once; otherwise a
// page moves on by itself after 16 seconds (17 for the first). After the fourth page the profile marks
// the outro as just seen and a fade leads over to the credits.

#include "anims/extras/intro_outro/OutroScreen.h"

class COutroPhotoshotBase;

namespace Anims {
class COutroClickTextAnim;
class COutroPhotoBack;
} // namespace Anims

class COutroScreen : public Anims::COutroScreen {
public:
    // A new outro, initialised (the screen factories make it through this).
    static Core::THolder<COutroScreen> New();

    // Builds the backdrop and starts the first page; the page's actions run once the screen is updated.
    COutroScreen();
    ~COutroScreen() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnClosed() override;

    // The hint "click to continue" of the backdrop.
    Core::THolder<Anims::COutroClickTextAnim> GetClickText();
    Core::THolder<Anims::COutroPhotoBack> GetBackdrop() const;
    Core::THolder<COutroPhotoshotBase> GetCurrentPhoto() const;
    // The number of the page on screen, 1 to 4 (0 before the first update; above 4 once finished).
    int GetPageNumber() const { return m_page; }
    // True once the current page is fully shown: a click then moves on.
    bool IsPhotoReady() const { return m_photoReady; }

private:
    void ShowNextPage();
    void ShowPage(int page);
    void OnPageShown();
    void Finish();

    bool m_photoReady = false;
    Core::THolder<Anims::COutroPhotoBack> m_backdrop;
    Core::THolder<COutroPhotoshotBase> m_photo;
    int m_page = 0;
    bool m_finished = false;
};
