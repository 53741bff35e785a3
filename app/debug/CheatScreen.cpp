/*
 * Builds the cheat strip and moves it in and out. Init has to come first, since it makes the
 * texture shared by the sprites and the column that holds the rows. AddButtons then works out
 * where the first row goes and stacks one control per command, leaving them disabled. Showing and
 * hiding replace the running actions with a new move and fade and switch the rows on or off at
 * once, without waiting for the slide to end.
 */
#include "app/debug/CheatScreen.h"

#include "core3/BitmapFont.h"
#include "core3/Bounds.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/Strategies.h"
#include "core3/TextureResource.h"

#include <SFML/Graphics/Image.hpp>
#include <cmath>

namespace {

constexpr unsigned kTextureSize = 2;
constexpr float kBackgroundOpacity = 0.8f;
constexpr float kSeparatorHeight = 2.0f;
constexpr int kRowSpriteDepth = 1;
constexpr int kRowTextDepth = 100;
const sf::Color kWhite(255, 255, 255, 255);
const sf::Color kBackgroundColour(170, 170, 170, 255);

// The height of one row: the font's height of "W", rounded up to an even whole part.
float RowHeightOf(const Core::THolder<Core::CFontBase>& font)
{
    float height = font ? font->GetTextHeight(L"W") : 0.0f;
    // Must precede the cast below, because converting NaN or an infinity to an integer is
    // undefined. A missing font also ends up as height 0.
    if (!std::isfinite(height) || height < 0.0f)
        height = 0.0f;
    // Only the whole part is tested and the fraction is kept: 19.5 becomes 20.5, while 18.7 stays
    // as it is.
    if (static_cast<long long>(height) % 2 != 0)
        height += 1.0f;
    return height;
}

Core::THolder<Core::CSprite> MakeSprite(const Core::THolder<Core::CTextureResource>& texture)
{
    return Core::CSprite::Create(texture, kWhite, 0);
}

} // namespace

CCheatScreen::CCheatScreen()
    : m_rowHeight(RowHeightOf(Core::GetFont(kFontName)))
{
}

CCheatScreen::~CCheatScreen() = default;

void CCheatScreen::Init()
{
    CControlBase::Init();

    // Four opaque black pixels on a sheet of the strip's own; every sprite of the strip shares them.
    m_texture = Core::CTextureResource::CreateOnBlankSheet(int(kTextureSize), int(kTextureSize),
        Core::Bounds(0.0f, float(kTextureSize), 0.0f, float(kTextureSize)), 1);
    if (m_texture && m_texture->GetSheet()) {
        auto* black = new sf::Image();
        black->create(kTextureSize, kTextureSize, sf::Color(0, 0, 0, 255));
        m_texture->GetSheet()->SetImage(black);
    }

    const Core::THolder<Core::CSprite> background = MakeSprite(m_texture);
    background->SetDepth(0);
    background->SetColor(kBackgroundColour);
    background->SetScale(kPanelWidth, kPanelHeight);
    background->SetOpacity(kBackgroundOpacity);
    AddChild(background);

    m_column = Core::CContainer::Create();
    AddChild(m_column);
    const Core::Bounds bounds = m_column->GetBounds();
    m_columnBounds[0] = bounds.left;
    m_columnBounds[1] = bounds.right;
    m_columnBounds[2] = bounds.top;
    m_columnBounds[3] = bounds.bottom;
}

void CCheatScreen::OnAttached() { SetName(L"CheatScreen"); }

void CCheatScreen::OnUpdate(const float& dt) { CDialogScreen::OnUpdate(dt); }

void CCheatScreen::OnShown() { }

void CCheatScreen::ShowAnimated()
{
    // Slide only adds actions, so an unfinished slide has to go first or two moves would compete
    // for the position.
    ClearActions();
    const Core::Bounds bounds = GetBounds();
    const float width = std::fabs(bounds.right - bounds.left);
    // The position is the strip's centre: at a width of 400 the target is 1680 - 200 = 1480, which
    // puts the right edge at 1680.
    Slide(kDesignWidth - width / 2, kShownOpacity);
    // Set as the slide starts, so IsShown tells the direction of the last request, not whether the
    // strip has arrived.
    m_shown = true;
    SetButtonsEnabled(true);
}

void CCheatScreen::HideAnimated()
{
    ClearActions();
    const Core::Bounds bounds = GetBounds();
    const float width = std::fabs(bounds.right - bounds.left);
    // At a width of 400 the centre goes to 2080, so the left edge stops at 1880, well outside the
    // design area.
    Slide(kDesignWidth + width, 0.0f);
    m_shown = false;
    SetButtonsEnabled(false);
}

void CCheatScreen::Slide(float targetX, float targetOpacity)
{
    const Core::THolder<Core::CComponent> self(this);
    // Starting from the present position and opacity lets a slide reversed halfway turn round
    // without a jump; y stays the same throughout.
    const Core::Vector2 from = GetPosition();
    AddAction(Core::CFlyAction::CreateMove(self, kSlideTime,
        Core::DoLineStrategy<Core::Vector2>::Create(from, Core::Vector2(targetX, from.y)), false));
    AddAction(Core::CFlyAction::CreateFade(
        self, kSlideTime, Core::DoLineStrategy<float>::Create(GetGlobalOpacity(), targetOpacity), false));
}

void CCheatScreen::AddButtons(const CommandList& commands)
{
    // Set before any row is added, because AddButton reads it. Five rows of height 20 give -50, so
    // on an empty strip their centres fall at -40, -20, 0, 20 and 40, evenly about the middle.
    m_firstRowOffset = -(m_rowHeight * float(commands.size()) / 2);
    for (const CheatCommand& command : commands)
        AddButton(m_texture, command);
    SetButtonsEnabled(false);
}

Core::THolder<Core::UI::CControlBase> CCheatScreen::AddButton(
    Core::THolder<Core::CTextureResource> texture, const CheatCommand& command)
{
    const Core::THolder<Core::UI::CControlBase> row(new Core::UI::CControlBase());
    row->Init();

    const Core::THolder<Core::CSprite> back = MakeSprite(texture);
    back->SetDepth(kRowSpriteDepth);
    back->SetScale(kRowWidth, m_rowHeight);
    back->SetOpacity(kBackgroundOpacity);
    row->AddChild(back);

    const Core::THolder<Core::CLabel> text
        = Core::CLabel::Create(Core::GetFont(kFontName), command.first, 0, kWhite, 0, 0, 0.0f, false, false);
    text->SetDepth(kRowTextDepth);
    text->SetHorizontalAlignment(Core::CLabel::AlignCenter);
    // A command without a delegate still gets its row, but a click on it calls nothing.
    if (command.second)
        row->GetClickEvent().Add(command.second);
    row->AddChild(text);
    text->SetVerticalAlignment(Core::CLabel::AlignMiddle);

    if (m_column)
        m_column->AddChild(row);
    AddChildControl(row);

    // The row is not in the list yet, so the list's size is this row's index; adding it earlier
    // would push each row one place too low.
    row->SetPosition(0.0f, m_firstRowOffset + m_rowHeight / 2 + float(m_rows.size()) * m_rowHeight);
    m_rows.push_back(row);

    const Core::THolder<Core::CSprite> separator = MakeSprite(texture);
    separator->SetScale(kRowWidth, kSeparatorHeight);
    // Centred one unit short of the row's lower edge, the line of height 2 ends exactly on it: for
    // a row of 20 it covers 8 to 10.
    separator->SetPosition(0.0f, m_rowHeight / 2 - 1);
    separator->SetDepth(kRowSpriteDepth);
    row->AddChild(separator);
    return row;
}

void CCheatScreen::SetButtonsEnabled(bool enabled)
{
    for (const auto& row : m_rows)
        row->SetEnabled(enabled);
}

void CCheatScreen::ClearButtons()
{
    // Each row leaves the column and the panel's controls, and lets go of its own children.
    const std::vector<Core::THolder<Core::UI::CControlBase>> rows = std::move(m_rows);
    // The list is already empty while the rows are being removed, and the local holders keep each
    // row alive until the loop is done. The next row added counts from index 0 again.
    m_rows.clear();
    for (const auto& row : rows)
        row->Remove(false);
}
