#pragma once
// One cell of the Key Board: its column and row, the sign it holds (kind -1 when empty) and the
// highlight frame shown over it.

#include "core3/Container.h"

class CKeyBoardSlot : public Core::CContainer {
public:
    static constexpr int kKeyKind = 10;

    static Core::THolder<CKeyBoardSlot> Create(int column, int row);

    CKeyBoardSlot(int column, int row);
    ~CKeyBoardSlot() override;

    // Shows the sign "KBS" + kind; kind 11 is stored as 10, the key's pair.
    void SetSign(int kind);
    // The sign leaves the slot (it stays wherever it was added) and the slot is empty; its holder is returned.
    Core::THolder<Core::CContainer> ClearSign();
    Core::THolder<Core::CContainer> GetSign() const { return m_sign; }
    // 0 gray, 1 green, 2 red.
    void SetFrame(int frame);
    void ClearFrame();
    bool HasFrame() const { return m_frame.IsValid(); }
    int GetFrame() const { return m_frameKind; }

    int GetKind() const { return m_kind; }
    bool HasSign() const { return m_kind >= 0; }
    int GetColumn() const { return m_column; }
    int GetRow() const { return m_row; }

private:
    int m_kind = -1;
    int m_column = 0;
    int m_row = 0;
    Core::THolder<Core::CContainer> m_sign;
    Core::THolder<Core::CContainer> m_frame;
    int m_frameKind = -1;
};
