#pragma once
// The cheat screen: a dark strip 400 units wide and as tall as the design area that cheat mode slides
// in from beyond the right edge (F3) and out again. It knows no commands of its own: the screens that
// want debug tools hand it a list of texts with their click delegates, and it shows one row per entry,
// one under the other, centred on the strip. Rows take clicks only while the strip is shown.
//
// The application creates the strip on demand over the front screen and removes it with that screen.
// Main thread only.

#include "core3/Delegate.h"
#include "core3/MathTypes.h"
#include "core3/UI/DialogScreen.h"
#include "sfgfx/Mouse.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace Core {
class CTextureResource;
}

class CCheatScreen : public Core::UI::CDialogScreen<Core::UI::DialogResult> {
public:
    using ClickDelegate = Core::IDelegate3<void, Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
        sf::Mouse::Button>;
    // One command: the row's text and what a click on the row calls (may be empty).
    using CheatCommand = std::pair<std::wstring, Core::THolder<ClickDelegate>>;
    using CommandList = std::list<CheatCommand>;

    static constexpr const char* kFontName = "Fonts/Tahoma_16.bin";
    static constexpr float kPanelWidth = 400.0f;
    static constexpr float kPanelHeight = 1050.0f;
    static constexpr float kRowWidth = 360.0f;
    static constexpr float kDesignWidth = 1680.0f;
    static constexpr float kSlideTime = 1.0f;
    static constexpr float kShownOpacity = 0.7f;

    // The row height is taken from the font here: the height of "W", made even.
    CCheatScreen();
    ~CCheatScreen() override;

    // The black texture, the background strip and the empty column of rows.
    void Init() override;
    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    // The strip's shown event is never raised.
    void OnShown() override;
    // Slide in to rest against the right edge (out to a full width beyond it) in one second, from
    // wherever the strip is; rows are enabled while it is shown.
    void ShowAnimated() override;
    void HideAnimated() override;

    bool IsShown() const { return m_shown; }
    // One row per entry, in list order, below the rows of earlier lists; every row is then disabled
    // until the strip is shown again.
    void AddButtons(const CommandList& commands);
    Core::THolder<Core::UI::CControlBase> AddButton(
        Core::THolder<Core::CTextureResource> texture, const CheatCommand& command);
    void SetButtonsEnabled(bool enabled);
    void ClearButtons();

    float GetRowHeight() const { return m_rowHeight; }
    const std::vector<Core::THolder<Core::UI::CControlBase>>& GetRows() const { return m_rows; }
    Core::THolder<Core::CContainer> GetColumn() const { return m_column; }

private:
    // Clears the running slide and starts one to (x, the current y) and to the opacity.
    void Slide(float targetX, float targetOpacity);

    bool m_shown = false;
    Core::THolder<Core::CContainer> m_column;
    float m_rowHeight = 0.0f;
    std::vector<Core::THolder<Core::UI::CControlBase>> m_rows;
    float m_columnBounds[4] = { 0.0f, 0.0f, 0.0f, 0.0f }; // minX, maxX, minY, maxY
    Core::THolder<Core::CTextureResource> m_texture;
    float m_firstRowOffset = 0.0f;
};
