#pragma once
// Minimal stand-in of the story's quest screen, to be completed with the story: it remembers the id of
// the quest it was asked to show and shows nothing yet.

#include "core3/UI/ControlBase.h"

#include <string>
#include <utility>

class CQuestScreen : public Core::UI::CControlBase {
public:
    // A new quest screen, constructed only.
    static Core::THolder<CQuestScreen> Create() { return Core::THolder<CQuestScreen>(new CQuestScreen()); }

    CQuestScreen() = default;
    ~CQuestScreen() override = default;

    // Shows the information of the quest with that id (UTF-8); an id the quest data does not know is
    // taken all the same.
    void ShowQuest(std::string questId) { m_questId = std::move(questId); }
    const std::string& GetQuestId() const { return m_questId; }

private:
    std::string m_questId;
};
