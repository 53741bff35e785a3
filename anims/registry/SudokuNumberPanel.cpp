/*
 * Finds the button under a point and fades buttons by their index in the list. A miss is -1, which
 * HighlightItem and UnhighlightItem ignore, so FindItemAt's result can go straight to them.
 */
#include "anims/registry/SudokuNumberPanel.h"

#include "core3/FlyActions.h"
#include "core3/Strategies.h"

int CSudokuNumberPanel::FindItemAt(const Core::Vector2& point)
{
    const std::vector<Core::THolder<Core::CComponent>>& buttons = GetButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->HitTest(point))
            return static_cast<int>(i);
    return -1;
}

void CSudokuNumberPanel::HighlightItem(int index)
{
    if (index < 0)
        return;
    m_value = index;
    FadeItem(index, kHighlightOpacity);
}

void CSudokuNumberPanel::UnhighlightItem(int index)
{
    if (index < 0)
        return;
    FadeItem(index, 0.0f);
    m_value = -1;
}

void CSudokuNumberPanel::FadeItem(int index, float opacity)
{
    const std::vector<Core::THolder<Core::CComponent>>& buttons = GetButtons();
    if (static_cast<std::size_t>(index) >= buttons.size() || !buttons[static_cast<std::size_t>(index)])
        return;
    // The fade starts from the opacity the button reports now: one left while half lit, at 0.15,
    // darkens from 0.15 and does not jump to 0.3 first.
    const Core::THolder<Core::CComponent> button = buttons[static_cast<std::size_t>(index)];
    AddAction(Core::CFlyAction::CreateFade(
        button, kHighlightTime, Core::DoLineStrategy<float>::Create(button->GetGlobalOpacity(), opacity), false));
}
