#pragma once
// Minimal stand-in of the park's quest board panel, to be completed with the story's quests: a control
// with the two events the park screen listens to and the restore the map camera calls when it leaves the
// overview. The park screen does not create it yet, so GetQuestPanel is empty.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

class CParkQuestPanelParent : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    CParkQuestPanelParent() = default;
    ~CParkQuestPanelParent() override = default;

    // Brings the panel back to its resting look after the overview.
    void Restore() {}
    // Opens the board on the quest of that running number; nothing yet.
    void OpenQuest(int /*questNumber*/) {}
};
