/*
 * Steps through the lines of one action, on a timer or by outside calls to NextLine. ShowAction
 * resets the line index, NextLine shows a line and sets its time, and Update counts that time down
 * before asking for the next.
 */
#include "story/TheoDialogViewer.h"

#include "core3/Label.h"
#include "core3/TextTable.h"

#include <algorithm>

namespace {

constexpr float kFirstLineDelay = 1.0f;

} // namespace

Core::THolder<CTheoDialogViewer> CTheoDialogViewer::New()
{
    const Core::THolder<CTheoDialogViewer> viewer(new CTheoDialogViewer());
    viewer->Init();
    return viewer;
}

float CTheoDialogViewer::LineTime(const std::wstring& text)
{
    // 21 characters give 3 s; up to 14 characters stay at 2 s.
    return std::max(2.0f, static_cast<float>(text.size()) / 7.0f);
}

void CTheoDialogViewer::ShowAction(const AD::PointAction& action, bool autoAdvance)
{
    m_action = action;
    m_hasAction = true;
    m_autoAdvance = autoAdvance;
    m_nextLine = 0;
    if (autoAdvance) {
        // The first line comes through the update, a second from now.
        m_lineLeft = kFirstLineDelay;
        m_lineTime = kFirstLineDelay;
    } else {
        NextLine();
    }
}

bool CTheoDialogViewer::NextLine()
{
    if (!m_hasAction || m_nextLine >= static_cast<int>(m_action.Lines.size()))
        return false;
    // Copied, with the index already advanced, so a handler of the animation event may replace
    // m_action without touching the line in use.
    const AD::PointActionLine line = m_action.Lines[static_cast<std::size_t>(m_nextLine++)];
    m_shownText = Core::GetText(line.LocalizedTextId);
    if (const Core::THolder<Core::CLabel> label = GetText())
        label->SetText(m_shownText);
    if (!m_showing) {
        m_showing = true;
        PlayShowClip();
    }
    m_lineTime = LineTime(m_shownText);
    m_lineLeft = m_lineTime;
    if (!line.animationName.empty())
        m_animation.Invoke(line.animationName);
    return true;
}

void CTheoDialogViewer::FinishLine() { m_lineLeft = 0; }

void CTheoDialogViewer::Hide()
{
    if (m_showing) {
        m_showing = false;
        PlayHideClip();
    }
}

void CTheoDialogViewer::Stop()
{
    Hide();
    m_hasAction = false;
    m_nextLine = 0;
}

void CTheoDialogViewer::Update(float dt)
{
    if (!m_hasAction || !m_autoAdvance)
        return;
    m_lineLeft -= dt;
    if (m_lineLeft > 0)
        return;
    if (NextLine())
        return;
    // Cleared before the event, so an action that a handler starts with ShowAction is not wiped
    // afterwards.
    m_hasAction = false;
    Hide();
    m_finished.Invoke();
}
