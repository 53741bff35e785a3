#pragma once
// How a control puts up its tool tip: the tool-tip control (CToolTip) makes the tool tip from the
// control's factory, places it and carries its text. Its maker is used unless another one is installed
// (tests install recording makers).

#include "core3/RefCount.h"

#include <string>

namespace Core {
class IContainerR;
}

namespace Core::UI {

class CControlBase;
class CScreenBase;

class IToolTipMaker {
public:
    virtual ~IToolTipMaker() = default;
    // A new tool tip from the factory, added to the screen as a scene child and a child control. It
    // waits showDelay seconds, then fades in over fadeTime seconds.
    virtual THolder<CControlBase> Create(THolder<IContainerR> factory, THolder<CScreenBase> screen,
        const std::wstring& text, float showDelay, float fadeTime)
        = 0;
    // Where the tool tip places itself relative to the pointer.
    virtual void SetPlacement(CControlBase& toolTip, int placement) = 0;
    virtual std::wstring GetText(CControlBase& toolTip) = 0;
    virtual void SetText(CControlBase& toolTip, const std::wstring& text) = 0;
};

// The maker is not owned; null restores the tool-tip control's own maker.
void SetToolTipMaker(IToolTipMaker* maker);
// Never null.
IToolTipMaker* GetToolTipMaker();

} // namespace Core::UI
