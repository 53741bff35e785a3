#pragma once
// Base of the generated Sudoku number panel: a container that runs actions, with the panel's ten
// buttons ("tempComponent0" to "tempComponent9", digits 1 to 9 and clear) and one integer of the Sudoku minigame, -1 at first.

#include "core3/Action.h"
#include "core3/Container.h"

#include <vector>

class CSudokuNumberPanel : public Core::CContainer, public Core::CActionWorker {
public:
    CSudokuNumberPanel() = default;
    ~CSudokuNumberPanel() override;

    virtual std::vector<Core::THolder<Core::CComponent>>& GetButtons() = 0;

    // The Sudoku minigame's integer of the panel.
    int GetValue() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    int m_value = -1;
};
