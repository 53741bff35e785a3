#pragma once
// Base of the generated Sudoku number panel: a container that runs actions, with the panel's ten
// buttons ("tempComponent0" to "tempComponent9", digits 1 to 9 and clear, in that order) and the button
// under the pointer (-1 for none). A hovered button lights up (fades to 0.3 in 0.2 s) and goes dark
// again when the pointer leaves it; the fades run on the panel's own worker, which the Sudoku minigame
// advances while the panel is open.

#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/MathTypes.h"

#include <vector>

class CSudokuNumberPanel : public Core::CContainer, public Core::CActionWorker {
public:
    static constexpr float kHighlightOpacity = 0.3f;
    static constexpr float kHighlightTime = 0.2f;

    CSudokuNumberPanel() = default;
    ~CSudokuNumberPanel() override;

    virtual std::vector<Core::THolder<Core::CComponent>>& GetButtons() = 0;

    // The first button, in list order, whose picture holds the world point; -1 for none.
    int FindItemAt(const Core::Vector2& point);
    // A negative index does nothing; the hovered button becomes that one and lights up.
    void HighlightItem(int index);
    // A negative index does nothing; the button goes dark and nothing is hovered any more.
    void UnhighlightItem(int index);

    // The hovered button, -1 for none.
    int GetValue() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    void FadeItem(int index, float opacity);

    int m_value = -1;
};
