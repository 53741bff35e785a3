#pragma once
// The dialogue panel: plays one dialogue of the dialogue store over the current screen. It brings the
// speakers' figures in from the left and right, dims the screen behind them, shows each page of each line
// in a speech bubble hanging on the speaking figure, plays the page's voice-over (and moves on by itself
// when it ends, if the player wants that), offers a line's quest itself, hands the other line actions to
// its owner, offers a skip button with a confirmation, and reports the end through its events. It takes
// every click its screen passes to it.
//
// The look (the two side positions, the fader, the skip button) is the generated MapDialog's. Owners
// create a MapDialog, add their handlers, call StartDialog with an upper-cased id the store holds, then
// add the panel to their screen and set its depth.

#include "app/SceneRecords.h"
#include "core3/Action.h"
#include "core3/Event.h"
#include "core3/UI/ControlBase.h"
#include "story/dialogue/Character.h"
#include "story/dialogue/DialogBubble.h"
#include "story/dialogue/DialogueProgress.h"

#include <map>
#include <string>

class CDialogContainer : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    using FigureShownEvent = Core::CEvent1<bool>;
    using DialogEvent = Core::CEvent1<AD::Dialog>;
    using LineActionEvent = Core::CEvent2<AD::DialogAction, Core::THolder<CCharacter>>;

    CDialogContainer();
    ~CDialogContainer() override;

    // Hits everywhere: the panel takes every click while it is shown.
    bool HitTest(const Core::Vector2& point) override;
    // 20000 while the dialogue has a background, else the given depth.
    void SetDepth(int depth) override;
    void OnUpdate(const float& dt) override;
    // Moves on by one page or line, unless a step is running or the click is on the skip button.
    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;
    // Takes both bubbles off and drops them.
    void OnClosed() override;

    virtual Core::THolder<Core::CComponent> GetLeftSidePosition() = 0;
    virtual Core::THolder<Core::CComponent> GetRightSidePosition() = 0;
    virtual Core::THolder<Core::CComponent> GetFader() = 0;
    virtual Core::THolder<Core::CComponent> GetSkipDialogButton() = 0;
    virtual void OnModalScreenClosed(Core::THolder<Core::UI::CControlBase> screen);

    // Plays the dialogue of that (upper-cased) id; an id the store lacks plays an empty dialogue, which
    // ends at once.
    void StartDialog(const std::string& id);
    // Shows the page at the current position; owners call it to go on after a line action they handled.
    void ShowPage();

    FigureShownEvent& GetFigureShownEvent() { return m_figureShownEvent; }
    DialogEvent& GetDialogClosedEvent() { return m_dialogClosedEvent; }
    DialogEvent& GetLinesFinishedEvent() { return m_linesFinishedEvent; }
    // Raised for the EnterName, WishList and ShowOffscreenBubble actions of a line.
    LineActionEvent lineActionEvent;

    std::string GetDialogId() const { return m_dialog.id; }
    bool IsBusy() const { return m_busy; }
    // The figure of that speaker on that side (0: the shown one of either side), or empty.
    Core::THolder<CCharacter> FindFigure(const std::string& speakerId, int side);
    Core::THolder<CDialogBubble> GetBigBubble() const { return m_bigBubble; }
    Core::THolder<CDialogBubble> GetSmallBubble() const { return m_smallBubble; }
    // The sound name of the page's voice-over ("Voiceovers/<name>"), empty when the page has none.
    const std::string& GetVoiceoverName() const { return m_voiceoverName; }
    Core::THolder<Core::UI::CControlBase> GetConfirmScreen() const { return m_confirmScreen; }
    Core::THolder<Core::UI::CControlBase> GetModalScreen() const { return m_modalScreen; }

private:
    void PlaceFigures(const std::string& id);
    void ArrangeFigures(const std::vector<Core::THolder<CCharacter>>& figures, const Core::Vector2& step);

    void NextReply();
    bool AdvanceLine();
    void ShowLine();
    void BringInFigure(const std::string& speakerId, int side);
    void Proceed();
    void EndDialog();
    void RaiseClosed();
    bool IsBubbleShown() const;
    void FadeOutBubbles();
    bool AtEnd() const { return m_line >= static_cast<int>(m_dialog.lines.size()); }
    // The current line's pages; none for a position before the first line or after the last.
    const std::vector<std::wstring>& CurrentPages() const;
    bool PageAtEnd() const { return m_page >= CurrentPages().size(); }

    void PlayVoiceover(const std::wstring& voice);
    void StopVoiceover();
    void OnVoiceoverFinished();
    bool RunLineAction();
    void OnLineAction(AD::DialogAction action, Core::THolder<CCharacter> figure);
    void HideSkipButton();
    void OnSkipButtonClicked(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    void SkipDialog();

    FigureShownEvent m_figureShownEvent;
    DialogEvent m_dialogClosedEvent;
    DialogEvent m_linesFinishedEvent;
    std::map<int, std::map<std::string, Core::THolder<CCharacter>>> m_figures;
    AD::Dialog m_dialog;
    // The current line (its index; the number of lines once all are done, -1 just before the first) and
    // the next page of it to show; the voice of a page is the entry of the same index.
    int m_line = 0;
    std::size_t m_page = 0;
    Core::THolder<CDialogBubble> m_bigBubble;
    Core::THolder<CDialogBubble> m_smallBubble;
    bool m_busy = true;
    Core::THolder<Core::UI::CControlBase> m_confirmScreen;
    std::string m_voiceoverName;
    Core::CActionWorker m_voiceQueue;
    // How often the dialogue has been moved on (by a click, a voice-over's end, a hidden figure, a skip),
    // and that count when the shown page's voice-over was started: its end moves the dialogue on only
    // from its own page, not once a click has left that page.
    unsigned m_moves = 0;
    unsigned m_voiceMoves = 0;
    bool m_autoAdvance = true;
    // The last page is used up and the dialogue closes: nothing is left to skip, and it closes once.
    bool m_closing = false;
    bool m_ended = false;
    Core::THolder<Core::UI::CControlBase> m_modalScreen;
    bool m_aspectMismatch = true;
};
