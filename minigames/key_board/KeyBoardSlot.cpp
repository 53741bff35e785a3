/*
 * Swaps a cell's two child pictures, the sign and the frame, by kind: each setter drops the old
 * picture before adding the next, so at most one of each is shown, and clearing sets the matching
 * kind back to -1.
 */
#include "minigames/key_board/KeyBoardSlot.h"

#include "anims/minigames/key_board/selframeGray.h"
#include "anims/minigames/key_board/selframeGreen.h"
#include "anims/minigames/key_board/selframeRed.h"
#include "anims/minigames1/folders/KeyBoardSigns.h"
#include "core3/Registry/ContainerR.h"

#include <string>

Core::THolder<CKeyBoardSlot> CKeyBoardSlot::Create(int column, int row)
{
    return Core::THolder<CKeyBoardSlot>(new CKeyBoardSlot(column, row));
}

CKeyBoardSlot::CKeyBoardSlot(int column, int row)
    : m_column(column)
    , m_row(row)
{
}

CKeyBoardSlot::~CKeyBoardSlot() = default;

void CKeyBoardSlot::SetSign(int kind)
{
    if (m_sign)
        ClearSign()->Remove(false);
    // The picture is looked up with the number as passed, not as stored: SetSign(11) asks for
    // KBS11 while GetKind then gives 10.
    m_kind = kind == 11 ? kKeyKind : kind;
    if (const Core::THolder<Core::IContainerR> factory = Anims::KeyBoardSigns::Get("KBS" + std::to_string(kind))) {
        m_sign = factory->Create();
        if (m_sign)
            AddChild(m_sign);
    }
}

Core::THolder<Core::CContainer> CKeyBoardSlot::ClearSign()
{
    const Core::THolder<Core::CContainer> sign = m_sign;
    if (sign)
        RemoveChild(sign);
    m_sign = {};
    m_kind = -1;
    return sign;
}

void CKeyBoardSlot::SetFrame(int frame)
{
    // Cleared before the value is examined, so a frame outside 0 to 2 leaves the slot without one
    // and GetFrame at -1.
    ClearFrame();
    switch (frame) {
    case 0:
        m_frame = Anims::CselframeGray::New();
        break;
    case 1:
        m_frame = Anims::CselframeGreen::New();
        break;
    case 2:
        m_frame = Anims::CselframeRed::New();
        break;
    default:
        return;
    }
    m_frameKind = frame;
    m_frame->SetDepth(m_frame->GetDepth() + 3);
    AddChild(m_frame);
}

void CKeyBoardSlot::ClearFrame()
{
    if (m_frame)
        m_frame->Remove(false);
    m_frame = {};
    m_frameKind = -1;
}
