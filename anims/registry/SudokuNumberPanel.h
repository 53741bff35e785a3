#pragma once
// Base of the generated Sudoku number panel: a container that runs actions, with the panel's ten
// sprites ("tempComponent0" to "tempComponent9") and one integer of the Sudoku minigame, -1 at first.

#include "core3/Action.h"
#include "core3/Container.h"

#include <vector>

class CSudokuNumberPanel : public Core::CContainer, public Core::CActionWorker {
public:
    CSudokuNumberPanel() = default;
    ~CSudokuNumberPanel() override;

    virtual std::vector<Core::THolder<Core::CComponent>>& GetSprites() = 0;

    // The Sudoku minigame's integer of the panel.
    int GetValue() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    int m_value = -1;
};
