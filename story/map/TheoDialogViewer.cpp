/*
 * Shows a speech script line by line in a bubble, timed by the length of each text. SetScript
 * stores the script and sets the timer, Update adds the elapsed time, and ShowNextLine moves the
 * index on and works out the next reading time. An index of -1 means that no line is showing.
 */
#include "story/map/TheoDialogViewer.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Format.h"
#include "core3/TextTable.h"

#include <algorithm>

namespace {

constexpr float kFirstLineDelay = 1.0f;
constexpr float kShortestLine = 2.0f;
constexpr float kCharactersPerSecond = 7.0f;

} // namespace

Core::THolder<CTheoDialogViewer> CTheoDialogViewer::New()
{
    const Core::THolder<CTheoDialogViewer> viewer(new CTheoDialogViewer());
    viewer->Init();
    return viewer;
}

void CTheoDialogViewer::SetScript(const AD::PointAction& script, bool autoAdvance)
{
    m_script = script;
    m_autoAdvance = autoAdvance;
    // A new script starts at its first line, whatever the last one reached.
    m_lineIndex = -1;
    // Starts the timer one second short of the current line time: with the initial 10 it begins at
    // 9.
    m_lineTimer = m_lineTime - kFirstLineDelay;
    if (!autoAdvance) {
        ShowNextLine();
        PlayShowClip();
    }
}

bool CTheoDialogViewer::ShowNextLine()
{
    m_lineTimer = 0.0f;
    ++m_lineIndex;
    if (m_lineIndex >= static_cast<int>(m_script.Lines.size()))
        return false;
    if (m_lineIndex == 0)
        PlayShowClip();
    const AD::PointActionLine& line = m_script.Lines[static_cast<std::size_t>(m_lineIndex)];
    const std::wstring text
        = Core::Format(Core::GetText(line.LocalizedTextId), CProfileManager::Instance().GetCurrentProfile().name);
    if (const Core::THolder<Core::CLabel> label = GetText())
        label->SetText(text);
    // A text of 70 characters stays for 10 seconds; one of 7 would get 1 and is raised to 2.
    m_lineTime = std::max(kShortestLine, static_cast<float>(text.size()) / kCharactersPerSecond);
    if (!line.animationName.empty())
        m_lineEvent.Invoke(line.animationName);
    return true;
}

void CTheoDialogViewer::Update(const float& dt)
{
    if (m_script.Lines.empty())
        return;
    m_lineTimer += dt;
    if (m_lineTimer >= m_lineTime && m_autoAdvance && !ShowNextLine()) {
        // The state is cleared before the event, so a listener can set a new script without having
        // it wiped.
        m_script = AD::PointAction();
        m_lineIndex = -1;
        PlayHideClip();
        m_finishedEvent.Invoke();
    }
}

void CTheoDialogViewer::SkipLine() { m_lineTimer = m_lineTime; }

void CTheoDialogViewer::Stop()
{
    if (m_lineIndex != -1)
        PlayHideClip();
    m_script = AD::PointAction();
    m_lineIndex = -1;
}
