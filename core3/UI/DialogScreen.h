#pragma once
// A dialog: a screen opened over another one (CScreenBase::CreateOver), drawn above the content of the
// scene it shares, that closes with a result. The dialog's own handlers store the result and then
// remove the dialog; whoever handles its closed event (usually the opener's OnChildScreenClosed)
// reads the result. A dialog removed without an answer reports None.

#include "core3/UI/ScreenBase.h"

#include <cstdint>

namespace Core::UI {

enum class DialogResult : std::int32_t {
    None = 0,
    Ok = 1, // a dialog that accepted an entry
    Yes = 2, // the yes or confirm button
    No = 3, // the no or cancel button
};

template <class TResult> class CDialogScreen : public CScreenBase {
public:
    static constexpr int kDepth = 10000;

    CDialogScreen() = default;
    ~CDialogScreen() override = default;

    // The screen's Init, then above the content of the shared scene, whatever depth was set before.
    void Init() override
    {
        CScreenBase::Init();
        SetDepth(kDepth);
    }

    // An object handed back besides the result; none by default.
    virtual THolder<CRefCount> GetResultObject() { return THolder<CRefCount>(); }

    // Written by the dialog's handlers, read by whoever handles its closed event.
    TResult m_result = TResult {};
};

} // namespace Core::UI
