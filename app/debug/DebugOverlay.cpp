/*
 * Builds a set of text labels once and rewrites three of them from live data. Init creates the
 * labels and the id list; until then, or while the overlay has no opacity, Update returns at once.
 * The frame-rate text comes from two file-level counters shared by all overlays, while the
 * progress and statistics texts are rebuilt from the current profile, reached through Manager on
 * each call. Update leaves the cheat mode and version labels as Init set them.
 */
#include "app/debug/DebugOverlay.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/BitmapFont.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/TextTable.h"

namespace {

const char* const kFontName = "Fonts/Tahoma_25.bin";
const char* const kSmallFontName = "Fonts/Tahoma_16.bin";
constexpr float kLabelOpacity = 0.8f;
// The word list of the characters the player has met.
constexpr int kCharactersMetList = 3;
// The first group of ids is set apart from the rest by one more space.
constexpr std::size_t kFirstCharacterGroup = 8;

// Lifetime statistics and statistic counters the overlay shows.
constexpr std::size_t kStatCharactersMet = 5;
constexpr std::size_t kStatLevelsPlayed = 20;
constexpr std::size_t kStatUpgradesMade = 43;
constexpr std::size_t kCounterLocationsOpened = 8;
constexpr std::size_t kCounterMinigamesWon = 28;

// One frame-rate interval for the whole program, however many overlays there are.
int g_frameCount = 0;
float g_intervalTime = 0;

// A profile may hold fewer counters than the overlay asks for; an index past the end reads as 0.
int Counter(const PlayerProfile& profile, std::size_t index)
{
    return index < profile.statisticCounters.size() ? profile.statisticCounters[index] : 0;
}

// The label comes back placed and dimmed but without a parent, so the caller still has to add it.
Core::THolder<Core::CLabel> MakeLabel(const Core::THolder<Core::CFontBase>& font, const std::wstring& text,
    sf::Color colour, int alignment, float x, float y)
{
    Core::THolder<Core::CLabel> label
        = Core::CLabel::Create(font, text, 0, colour, alignment, 0, 0, false, false);
    label->SetPosition(x, y);
    label->SetOpacity(kLabelOpacity);
    return label;
}

} // namespace

Core::THolder<CDebugInfo> CDebugInfo::Create() { return Core::THolder<CDebugInfo>(new CDebugInfo()); }

CDebugInfo::CDebugInfo() = default;

CDebugInfo::~CDebugInfo() = default;

Core::THolder<Core::CLabel> CDebugInfo::GetFpsLabel() const { return m_fpsLabel; }

Core::THolder<Core::CLabel> CDebugInfo::GetVersionLabel() const { return m_versionLabel; }

Core::THolder<Core::CLabel> CDebugInfo::GetCheatModeLabel() const { return m_cheatModeLabel; }

Core::THolder<Core::CLabel> CDebugInfo::GetProgressLabel() const { return m_progressLabel; }

Core::THolder<Core::CLabel> CDebugInfo::GetStatsLabel() const { return m_statsLabel; }

// Looked up anew on each call, so a manager set after Init is used from the next refresh on.
CProfileManager& CDebugInfo::Manager() { return m_manager ? *m_manager : CProfileManager::Instance(); }

void CDebugInfo::Init()
{
    const sf::Color red(255, 0, 0, 255);
    const sf::Color white(255, 255, 255, 255);
    // The width is read only here; a later SetScreenWidth moves nothing. With 1920 the frame-rate
    // label lands at x 1520 and the version label at 1710.
    const float w = m_screenWidth;
    m_font = Core::GetFont(kFontName);

    m_fpsLabel = MakeLabel(m_font, L"FPS: ", red, Core::CLabel::AlignLeft, w - 400, -120);
    AddChild(m_fpsLabel);
    m_cheatModeLabel = MakeLabel(m_font, L"CHEATMODE", white, Core::CLabel::AlignCenter, 840, -120);
    AddChild(m_cheatModeLabel);
    m_versionLabel = MakeLabel(m_font, L"Version: ", white, Core::CLabel::AlignLeft, w - 210, 1130);
    // Replaces the whole text given at creation, including the "Version: " part.
    m_versionLabel->SetText(Core::CVersion::Instance().GetVersionText());
    m_versionLabel->SetHorizontalAlignment(Core::CLabel::AlignRight);
    AddChild(m_versionLabel);
    m_progressLabel = MakeLabel(m_font, std::wstring(), white, Core::CLabel::AlignLeft, -190, 1080);
    AddChild(m_progressLabel);
    m_statsLabel
        = MakeLabel(Core::GetFont(kSmallFontName), std::wstring(), white, Core::CLabel::AlignLeft, 200, 1030);
    AddChild(m_statsLabel);

    // The order matters: the first eight ids, up to PAPS, form the group that StatisticsText sets
    // apart.
    m_characterIds = { L"LEONA", L"VINNY", L"ABRAHAM", L"THEODORE", L"DARBY", L"DEBRA", L"NANA", L"PAPS",
        L"WILLY", L"CHESTER", L"MYRA", L"SAMPSON", L"ELIZA", L"HIGGS", L"HUGH" };
}

void CDebugInfo::Update(float& dt)
{
    // Hidden frames add neither count nor time, so a partly filled interval continues when the
    // overlay shows again.
    if (!(GetGlobalOpacity() > 0) || !m_fpsLabel)
        return;
    g_frameCount += 1;
    g_intervalTime += dt;
    // With dt at 0.25 the fourth frame reaches 1.0 and shows "FPS: 4". Time beyond the second is
    // dropped, not carried over: a single frame of 2.5 seconds shows "FPS: 1".
    if (g_intervalTime >= 1.0f) {
        m_fpsLabel->SetText(Core::Format(std::wstring(L"FPS: {0}"), g_frameCount));
        g_intervalTime = 0;
        g_frameCount = 0;
    }
    // Unlike the frame rate, these two texts are rebuilt on every visible frame.
    m_progressLabel->SetText(ProgressText());
    m_statsLabel->SetText(StatisticsText());
}

void CDebugInfo::Detach() { Remove(false); }

void CDebugInfo::ResetFrameCounter()
{
    g_frameCount = 0;
    g_intervalTime = 0;
}

std::wstring CDebugInfo::ProgressText()
{
    const PlayerProfile& profile = Manager().GetCurrentProfile();
    return Core::Format(std::wstring(L"Played levels {0}\n Last wrong click {1}"),
        int(profile.statistics.values[kStatLevelsPlayed]), int(profile.lastWrongClick));
}

std::wstring CDebugInfo::StatisticsText()
{
    CProfileManager& manager = Manager();
    const PlayerProfile& profile = manager.GetCurrentProfile();
    // The figure after "Char meet" is the count of characters met that the profile keeps.
    std::wstring text
        = Core::Format(std::wstring(L"Minig Win {0}\n Opened locations {1} \n Char meet {2}\n -->"),
            Counter(profile, kCounterMinigamesWon), Counter(profile, kCounterLocationsOpened),
            int(profile.statistics.values[kStatCharactersMet]));
    for (std::size_t i = 0; i < m_characterIds.size(); ++i) {
        // The gap is added even when nobody of the first group is listed. With only LEONA and
        // WILLY unmet, the line reads "--> LEONA", two spaces, "WILLY".
        if (i == kFirstCharacterGroup)
            text += L' ';
        if (!manager.FindInProfileList(kCharactersMetList, m_characterIds[i], false))
            text += L' ' + m_characterIds[i];
    }
    // With eight ids or fewer the loop never reaches the gap, so it is added here and the text has
    // it exactly once.
    if (m_characterIds.size() <= kFirstCharacterGroup)
        text += L' ';
    text += L"\n Upgrades made:" + IntToWString(profile.statistics.values[kStatUpgradesMade]);
    text += L"\n Music Volume:" + FloatToWString(profile.musicVolume);
    return text;
}
