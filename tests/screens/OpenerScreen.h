#pragma once
// A plain screen for dialogs to open over; it records the results and names of the dialogs that close
// over it (a screen that is no dialog counts as Ok).

#include "core3/UI/DialogScreen.h"
#include "core3/UI/ScreenBase.h"

#include <string>
#include <vector>

namespace ScreenTest {

class OpenerScreen : public Core::UI::CScreenBase {
public:
    void OnChildScreenClosed(Core::THolder<Core::UI::CControlBase> closed) override
    {
        const auto dialog = closed.Cast<Core::UI::CDialogScreen<Core::UI::DialogResult>>();
        results.push_back(dialog ? dialog->m_result : Core::UI::DialogResult::Ok);
        names.push_back(closed->GetName());
    }
    std::vector<Core::UI::DialogResult> results;
    std::vector<std::wstring> names;
};

} // namespace ScreenTest
