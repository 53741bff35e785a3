#pragma once
// The speech bubble of the character who walks the park's paths: it says the lines of a speech script
// (an action of the points table "data/pointsData.xml") one after the other, each for a reading time
// from its length (characters / 7 seconds, at least 2), tells its owner each line's animation name so
// that the figure acts it, and reports when the last line has had its time. The walking character keeps
// one for its whole life and updates it every frame. The look is the generated TheoDialogBubble's.

#include "anims/park/TheoDialogBubble.h"
#include "app/ParkRecords.h"
#include "core3/Event.h"
#include "core3/Label.h"

#include <string>

class CTheoDialogViewer : public Anims::CTheoDialogBubble {
public:
    static Core::THolder<CTheoDialogViewer> New();

    CTheoDialogViewer() = default;
    ~CTheoDialogViewer() override = default;

    Core::CEvent0& GetFinishedEvent() { return m_finishedEvent; }
    // Raised with a line's animation name as the line shows (not for an empty name).
    Core::CEvent1<std::string>& GetLineEvent() { return m_lineEvent; }
    Core::THolder<Core::CLabel> GetTextLabel() { return GetText(); }

    // Starts the script. With autoAdvance its first line comes a second later and the lines follow by
    // time; otherwise the first line shows at once and later ones only through ShowNextLine.
    void SetScript(const AD::PointAction& script, bool autoAdvance);
    // Shows the next line ("{0}" is the player's name); false when there is none.
    bool ShowNextLine();
    void Update(const float& dt);
    // Ends the present line's time, so that the next update moves on (with autoAdvance).
    void SkipLine();
    // Ends the script at once, without the finished event.
    void Stop();
    bool IsShowing() const { return m_lineIndex >= 0; }
    float GetLineTime() const { return m_lineTime; }

private:
    Core::CEvent0 m_finishedEvent;
    Core::CEvent1<std::string> m_lineEvent;
    AD::PointAction m_script;
    int m_lineIndex = -1;
    float m_lineTimer = 0.0f;
    float m_lineTime = 10.0f;
    bool m_autoAdvance = true;
};
