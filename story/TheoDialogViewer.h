#pragma once
// Minimal stand-in of the walking character's speech bubble, to be completed with the story: it shows
// the lines of one action of the points table one after the other (text from the text table by the
// line's id, each for the greater of 2 s and its length / 7 s), raises the animation event with a line's
// clip name as it shows, and, after the last line of an action that advances by itself, hides and raises
// the finished event. The bubble's look is its generated scene's; voice-overs are not played.

#include "anims/park/TheoDialogBubble.h"
#include "app/ParkRecords.h"
#include "core3/Event.h"

#include <string>

class CTheoDialogViewer : public Anims::CTheoDialogBubble {
public:
    static Core::THolder<CTheoDialogViewer> New();

    CTheoDialogViewer() = default;
    ~CTheoDialogViewer() override = default;

    // Takes the action. Advancing by itself, its first line follows about one second later; otherwise the
    // first line shows at once and later ones only through NextLine.
    void ShowAction(const AD::PointAction& action, bool autoAdvance);
    // Shows the next line; false when none is left.
    bool NextLine();
    // The current line's time is over; an action advancing by itself moves on at the next update.
    void FinishLine();
    // Hides the bubble when a line shows and forgets the action.
    void Stop();
    void Update(float dt);
    bool IsShowing() const { return m_showing; }
    const std::wstring& GetShownText() const { return m_shownText; }

    Core::CEvent0& GetFinishedEvent() { return m_finished; }
    Core::CEvent1<std::string>& GetAnimationEvent() { return m_animation; }

    // How long a line of that text shows.
    static float LineTime(const std::wstring& text);

private:
    void Hide();

    Core::CEvent0 m_finished;
    Core::CEvent1<std::string> m_animation;
    AD::PointAction m_action;
    bool m_hasAction = false;
    bool m_autoAdvance = false;
    int m_nextLine = 0;
    float m_lineTime = 0;
    float m_lineLeft = 0;
    bool m_showing = false;
    std::wstring m_shownText;
};
