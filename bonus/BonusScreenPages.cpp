// The pages of the bonus screen: statistics, trophies and achievements, music, wallpapers, and the
// desktop actions of the wallpapers, screensaver and music pages.

#include "bonus/BonusScreen.h"

#include "anims/extras/bonus/BonusMusicRecord.h"
#include "anims/extras/bonus/BonusWallpaperPlace.h"
#include "anims/extras/bonus/MusicFrame.h"
#include "anims/extras/bonus/ScreenSaverSet.h"
#include "anims/extras/bonus/WallpaperPopUp.h"
#include "anims/extras/bonus/WallpaperSet.h"
#include "anims/extras/bonus/WallpapersFrame.h"
#include "anims/menus/Place.h"
#include "anims/park/DecorGroupScrollButton.h"
#include "anims/park/UnlockWithKey.h"
#include "anims/park/UpgradeArrow.h"
#include "anims/park/UpgradeSignButton.h"
#include "anims/story/AchiementsCheck.h"
#include "anims/story/AchivementGroup.h"
#include "anims/story/AchivementLine.h"
#include "anims/story/BonusGoalFrame.h"
#include "anims/story/BonusPlayStopButton.h"
#include "anims/story/BonusSetScreensaver.h"
#include "anims/story/BonusWallpaperDown.h"
#include "anims/story/BonusWallpaperUp.h"
#include "anims/story/StatsFrame.h"
#include "anims/story/TrophyRecordAnim.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/StatisticsCells.h"
#include "bonus/MusicPopup.h"
#include "bonus/ScreenSaverPreview.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Format.h"
#include "core3/GameSound.h"
#include "core3/Label.h"
#include "core3/RandomMusicPlayer.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "minigames/four_elements/FourElementsCore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

using ControlHolder = CBonusScreen::ControlHolder;
using ClickDelegate
    = Core::CMethodDelegate3<CBonusScreen, void, ControlHolder, const Core::Vector2&, sf::Mouse::Button>;
using ControlDelegate = Core::CMethodDelegate1<CBonusScreen, void, ControlHolder>;

// Cells that IncrementStat raises after a success; the two event numbers below go to OnStatEvent
// in the same branch, so each success is reported both ways.
constexpr int kStatWallpaperSet = 47;
constexpr int kStatScreensaverInstalled = 48;
constexpr int kEventWallpaperSet = 25;
constexpr int kEventScreensaverInstalled = 26;
// The width of a screensaver message that tells what was found: the screensaver page's width, less a margin.
constexpr float kToldWidth = 720.0f;
// The "{1}" of the castle upgrades line, as kPuzzleLevels is of the puzzles line. Both are fixed
// here and not counted from game data, so they must be changed by hand if the totals change.
constexpr int kCastleUpgrades = 15;
constexpr int kPuzzleLevels = 270;
// Stopped by OnTrackButtonClicked before a soundtrack starts, so the name must match the one the
// main menu music is played under.
constexpr const char* kMainMenuTheme = "soundtracks/Emotional Moment - main menu";

// Asks the manager at each call instead of keeping a reference, so the pages follow whichever
// profile is current.
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Takes the child out of the scene for good (its own animator and children with it).
void RemoveFrom(const Core::THolder<Core::CContainer>& parent, const Core::THolder<Core::CComponent>& child)
{
    // Only a direct child of the given parent is removed; a null holder or a child that sits
    // elsewhere is left alone. The parts of a nested control must therefore be passed with that
    // control as parent, as the wallpaper lock does.
    if (parent && child && child->GetParent() == parent)
        child->Remove(false);
}

// Puts the list in its final arrangement at once. Items added with a fade-in take full opacity from it,
// also those past the list's window; a second arrangement, without the fade, hides those again.
void SettleBonusList(Core::CLayout1D<Core::LayoutAnimTrait>& layout)
{
    // With the clock back at zero, a single Update by the whole duration carries the animation to
    // its end within this call.
    layout.elapsed = 0.0f;
    layout.animating = true;
    layout.Update(layout.duration);
    layout.Arrange(1.0f);
}

// The statistics lines: text key, label number, the statistics cell of "{0}" (-1: computed), "{1}".
struct StatLine {
    // Key of a text with a "{0}" placeholder; the trophy, castle and puzzle lines are also given a
    // second value for "{1}".
    const wchar_t* key;
    // Index into LifetimeStatistics::values, except for -1 (the scene count), 37 and 10 (times
    // kept in fields of their own) and ElementsCollected, which is counted from the profile.
    int cell;
};
constexpr StatLine kStatLines[34] = { { L"Bonus.ho", 16 }, { L"Bonus.gems", 12 }, { L"Bonus.quests", 30 },
    { L"Bonus.trophy", 42 }, { L"Bonus.goldearn", 13 }, { L"Bonus.goldspent", 14 },
    { L"Bonus.tokenscollected", 17 }, { L"Bonus.levels", 20 }, { L"Bonus.scenes", -1 },
    { L"Bonus.castleupgrades", 43 }, { L"Bonus.puzzleswin", 29 }, { L"Bonus.hints", 15 },
    { L"Bonus.raindowfish", 31 }, { L"Bonus.time", 37 }, { L"Bonus.fastestlevel", 10 },
    { L"Bonus.seekandsprint", 33 }, { L"Bonus.bonusgoals", 1 }, { L"Bonus.mostbongo", 21 },
    { L"Bonus.kudosachi", 19 }, { L"Bonus.mostkudos", 22 }, { L"Bonus.chainbonus", 3 },
    { L"Bonus.chainbonusmul", 4 }, { L"Bonus.speedybonus", 35 }, { L"Bonus.speedybonusmul", 36 },
    { L"Bonus.eagleeye", 9 }, { L"Bonus.nomistake", 25 }, { L"Bonus.nervesofsteel", 23 },
    { L"Bonus.zenstate", 44 }, { L"Bonus.gemnastic", 11 }, { L"Bonus.sneaky", 34 },
    { L"Bonus.nohints", 24 }, { L"Bonus.oneuponedown", 26 }, { L"Bonus.concessionmatch", 6 },
    { L"Bonus.totalelements", 39 } };
constexpr int kPlayTimeLine = 13; // "Bonus.time", label 14

Core::THolder<Core::CLabel> StatLabel(Anims::CStatsFrame& frame, int line)
{
    const Core::THolder<Core::CComponent> child = frame.FindChild(Core::Format(std::wstring(L"Label{0}"), line + 1));
    return child.Cast<Core::CLabel>();
}

int SceneCount()
{
    // Counts the scenes that have both a name and firstFlag set, the same flag that unlocks a
    // scene's wallpaper in BuildWallpapersPage. Entries with an empty SceneName are left out.
    int count = 0;
    for (const auto& [name, scene] : Profile().sceneTable)
        if (!scene.SceneName.empty() && scene.firstFlag)
            ++count;
    return count;
}

// These are listed first and always unlocked. TicketBooth and ClutterScene5 can also turn up in
// the profile's scene table, where BuildWallpapersPage drops them so that neither is listed twice.
const wchar_t* const kFixedWallpapers[] = { L"MainMenuWallpaper", L"CharacterWallpaper", L"MapWallpaper1",
    L"MapWallpaper2", L"MapWallpaper3", L"TicketBooth", L"ClutterScene5" };

// The first label child of a confirmation scene.
Core::THolder<Core::CLabel> FirstLabel(const Core::THolder<Core::CContainer>& scene)
{
    // Looks at direct children only, in their order, and gives an empty holder when none is a
    // label; callers then leave the confirmation's text as it is.
    for (const Core::THolder<Core::CComponent>& child : scene->GetChildren())
        if (const Core::THolder<Core::CLabel> label = child.Cast<Core::CLabel>())
            return label;
    return {};
}

} // namespace

const std::vector<std::string>& CBonusScreen::SoundtrackTitles()
{
    // The position is the link to the page: title i gets the text "Bonus.Music" + i and the i-th
    // row from the top. The title itself is also the sound name after "soundtracks/" and the name
    // of the .ogg file that is copied out, so it can't be reworded for display.
    static const std::vector<std::string> titles = { "Waltz of the Sugar Plum Turtles", "Bubbles in the Belfry",
        "Lobsters Lament", "The Night Before the Jellyfish Revolt", "Carol of the Coral", "Ode to Sandy Grotto",
        "River Rock Walk", "Poseidons Theme", "Mermaids Melody", "Emotional Moment", "Glowing with Hope",
        "Reflection", "Secrets of Life" };
    return titles;
}

// ---- Statistics page ----

std::wstring CBonusScreen::FormatPlayTime(float seconds)
{
    // Whole seconds in 64-bit integers: a damaged save can hold any float, and one beyond what the
    // integers hold would make the conversion undefined. Past 2^53 seconds (far beyond any real play
    // time, and where a double no longer counts single seconds) the clock stops.
    constexpr double kLongestTime = 9007199254740992.0; // 2^53
    // NaN, infinity, zero and negative values all become 0 and show as "0:00:00".
    double total = std::isfinite(seconds) && seconds > 0.0f ? std::floor(double(seconds)) : 0.0;
    if (total > kLongestTime)
        total = kLongestTime;
    // Example: 3725.9 is floored to 3725, which gives 1 hour, 125 / 60 = 2 minutes and 3725 % 60 =
    // 5 seconds, shown as "1:02:05". Hours are neither padded nor wrapped into days, so 100 hours
    // read "100:00:00".
    const long long whole = static_cast<long long>(total);
    const long long hours = whole / 3600;
    const long long minutes = whole % 3600 / 60;
    const long long secs = whole % 60;
    // Ample room: the 2^53 cap leaves at most 13 digits of hours, followed by ":MM:SS".
    wchar_t text[64];
    std::swprintf(text, 64, L"%lld:%02lld:%02lld", hours, minutes, secs);
    return text;
}

void CBonusScreen::BuildStatisticsPage()
{
    // A copy, so the lines filled from it describe one moment; RefreshPlayTime later reads the
    // live profile for the one line that goes on changing.
    const LifetimeStatistics statistics = Profile().statistics;
    // The number of all trophy steps, shown as the "{1}" of the trophy line beside the number won.
    const int steps = int(CStatTrophyManager::Instance().GetAllTrophySteps().size());
    const Core::THolder<Anims::CStatsFrame> frame = GetStatsFrame();
    for (int line = 0; line < 34; ++line) {
        const Core::THolder<Core::CLabel> label = StatLabel(*frame, line);
        // A line without a label in the scene is skipped and the others keep their places, since
        // each label is found by number.
        if (!label)
            continue;
        const StatLine& stat = kStatLines[line];
        const std::wstring text = Core::GetText(stat.key);
        std::wstring filled;
        // The order of these tests matters. The special cells and the negative one must be caught
        // before the last branch, which uses the cell directly as an index: -1 cast to size_t
        // would read far outside the values.
        if (stat.cell == 37)
            filled = Core::Format(text, FormatPlayTime(statistics.playTime));
        else if (stat.cell == 10)
            filled = Core::Format(text, FormatPlayTime(statistics.value10));
        else if (stat.cell < 0)
            filled = Core::Format(text, SceneCount());
        else if (line == 3)
            filled = Core::Format(text, int(statistics.values[42]), steps);
        else if (line == 9)
            filled = Core::Format(text, int(statistics.values[43]), kCastleUpgrades);
        else if (line == 10)
            filled = Core::Format(text, int(statistics.values[29]), kPuzzleLevels);
        else if (stat.cell == int(StatCell::ElementsCollected))
            filled = Core::Format(text, int(FourElementsRecords::CountElementsMade(Profile())));
        else
            filled = Core::Format(text, int(statistics.values[std::size_t(stat.cell)]));
        label->SetText(filled);
    }
}

void CBonusScreen::RefreshPlayTime()
{
    // Rewrites only the play time label, with the same text and format as BuildStatisticsPage, so
    // the other lines need not be built again while the clock runs.
    const Core::THolder<Core::CLabel> label = StatLabel(*GetStatsFrame(), kPlayTimeLine);
    if (label)
        label->SetText(Core::Format(Core::GetText(kStatLines[kPlayTimeLine].key), FormatPlayTime(Profile().statistics.playTime)));
}

// ---- Bonus goals page ----

void CBonusScreen::BuildTrophyList()
{
    const Core::THolder<Anims::CBonusGoalFrame> goals = GetBonusGoalFrame();
    // Both arrows share the same three handlers, which receive the arrow as an argument and can
    // tell the direction from it.
    for (const ControlHolder& arrow : { ControlHolder(goals->GetTrophyScrollUp()), ControlHolder(goals->GetTrophyScrollDown()) }) {
        arrow->GetMouseDownEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnTrophyArrowDown));
        arrow->GetMouseUpEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnTrophyArrowUp));
        arrow->GetMouseLeaveEvent().Add(ControlDelegate::Create(this, &CBonusScreen::OnTrophyArrowLeave));
    }
    const Core::THolder<Anims::CPlace> place = goals->GetTrophyPlace();
    // The vertical scale of the placeholder encodes the height of the list window, 65 units for
    // each 1.0: a scale of 8 gives 520. It must be read before the scale is reset below.
    const float length = place->GetScale().y * 65.0f;
    m_trophyLayout.trait.direction = Core::Vector2(0.0f, 1.0f);
    m_trophyLayout.trait.clipLength = length;
    // The list starts at the top edge of the window: half its length above the placeholder's
    // centre, then a further 105 up and 320 to the left.
    m_trophyLayout.trait.origin = Core::Vector2(place->GetPosition().x - 320.0f, place->GetPosition().y - length / 2.0f - 105.0f);
    m_trophyLayout.duration = 1.0f;
    m_trophyLayout.spacing = 1.0f;
    // The rows become children of this placeholder and would be stretched by its scale. After the
    // reset the window height can't be read from it again, so this function is meant to run once
    // for each scene.
    place->SetScale(1.0f, 1.0f);

    const std::vector<TrophyStep> steps = CStatTrophyManager::Instance().GetAllTrophySteps();
    const std::vector<int32_t>& counters = Profile().statisticCounters;
    int completed = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TrophyStep& step = steps[i];
        // A step whose stat number lies outside the profile's counters counts as 0, so a short
        // counter table shows the trophy as not yet won instead of reading past the end.
        const int32_t count = step.stat >= 0 && std::size_t(step.stat) < counters.size() ? counters[std::size_t(step.stat)] : 0;
        const Core::THolder<Anims::CTrophyRecordAnim> row = Anims::CTrophyRecordAnim::New();
        row->GetTextLabel()->SetText(Core::GetText(Core::Format(std::wstring(L"Trophy.Trophy_{0}"), step.stat)));
        // A row is created with all its pictures, and each branch removes those that don't fit.
        // Steps with flag1 set have a target and show progress; the others are won at the first
        // count.
        if (step.flag1) {
            // At least 1, because the progress below divides by it.
            const int target = std::max(1, step.threshold);
            if (count >= target) {
                ++completed;
                RemoveFrom(row, row->GetFillImage());
                RemoveFrom(row, row->GetEmptyImage());
                RemoveFrom(row, row->GetCounter());
            } else {
                // An unfinished row keeps the empty and fill pictures and the counter: a count of
                // 3 with a target of 10 reads "3/10".
                RemoveFrom(row, row->GetCompleteImage());
                row->GetCounter()->SetText(Core::Format(std::wstring(L"{0}/{1}"), int(count), target));
            }
            // The row's animator is set to the share reached, 0.3 for 3 of 10. The clamp keeps a
            // count beyond the target at 1 and a negative one at 0.
            if (const Core::THolder<Core::CAnimator> animator = row->GetAnimator())
                animator->SetProgress(std::clamp(float(count) / float(target), 0.0f, 1.0f));
        } else if (count < 1) {
            // Not won and without a target: only the empty picture stays, as there is no partial
            // progress to show.
            RemoveFrom(row, row->GetCompleteImage());
            RemoveFrom(row, row->GetFillImage());
            RemoveFrom(row, row->GetCounter());
        } else {
            // Won: only the complete picture stays, as for a finished step with a target.
            ++completed;
            RemoveFrom(row, row->GetFillImage());
            RemoveFrom(row, row->GetEmptyImage());
            RemoveFrom(row, row->GetCounter());
        }
        // Rows lie 10 depths apart, so row 3 gets 10030.
        row->SetDepth(10000 + 10 * int(i));
        place->AddChild(row);
        m_trophyLayout.Add(row, false);
        row->GetRewardLabel()->SetText(Core::GetText(L"Trophy.Reward"));
        // The reward area shows either coins with their amount or the decor picture. The unused
        // half is made transparent and not removed, so it stays in the row.
        if (step.reward < 1) {
            row->GetCount()->SetOpacity(0.0f);
            row->GetCoin()->SetOpacity(0.0f);
        } else {
            row->GetCount()->SetText(Core::Format(std::wstring(L"{0}"), step.reward));
            row->GetDecor()->SetOpacity(0.0f);
        }
    }
    // Must come after the last row is added, since it arranges the whole list at once.
    SettleBonusList(m_trophyLayout);
    goals->GetLblTrophiesTotal()->SetText(Core::Format(std::wstring(L"{0}/{1}"), completed, int(steps.size())));
    UpdateTrophyArrows();
    // Both list builders restart this one hold clock, so time from an earlier arrow press doesn't
    // carry over into a fresh list.
    m_holdTime = 0.0f;
}

void CBonusScreen::ClearAchievementList()
{
    // The layout keeps its own holders of the rows, so its items and pending fades must go
    // together with the scene children; otherwise it would go on arranging rows that are no longer
    // shown. BuildAchievementList only appends, so this has to run before it is called again. The
    // list then starts from the top.
    m_achievementLayout.items.clear();
    m_achievementLayout.fadeIn.clear();
    m_achievementLayout.fadeOut.clear();
    m_achievementLayout.firstIndex = 0;
    GetBonusGoalFrame()->GetAchivementsPlace()->RemoveAllChildren();
}

void CBonusScreen::BuildAchievementList()
{
    const Core::THolder<Anims::CBonusGoalFrame> goals = GetBonusGoalFrame();
    const Core::THolder<Anims::CPlace> place = goals->GetAchivementsPlace();
    const std::vector<int32_t>& events = Profile().achievementEventCounters;
    int completedGroups = 0;
    // Group g takes its name from kAchievementGroupNames and its picture from the array below, so
    // the two must keep the same order.
    for (int g = 0; g < 5; ++g) {
        const std::string name = kAchievementGroupNames[g];
        const Core::THolder<Anims::CAchivementGroup> header = Anims::CAchivementGroup::New();
        // A group the database doesn't know still gets its header, with a reward of 0 and no goal
        // lines.
        const auto found = g_gameDatabase.achievements.find(name);
        header->GetLblName()->SetText(Core::GetText(Core::Format(std::wstring(L"Achievements.{0}"), Utf8ToWString(name))));
        const Core::THolder<Core::CSprite> sprites[5] = { header->GetPuzzlerSprite(), header->GetAchieverSprite(),
            header->GetAdventurerSprite(), header->GetCartographerSprite(), header->GetTaskerSprite() };
        // The header is created with the pictures of all five groups; every one but its own is
        // taken out.
        for (int other = 0; other < 5; ++other)
            if (other != g)
                RemoveFrom(header, sprites[other]);
        header->GetRewardValue()->SetText(
            Core::Format(std::wstring(L"{0}"), found == g_gameDatabase.achievements.end() ? 0 : int(found->second.reward)));
        place->AddChild(header);
        // Headers and goal lines go into the same flat layout, so each group's lines follow its
        // header and scrolling counts both kinds as rows.
        m_achievementLayout.Add(header, false);
        bool complete = true;
        if (found != g_gameDatabase.achievements.end()) {
            for (const AchievementGoal& goal : found->second.requirements) {
                // As with the trophies, a counter number outside the profile's table counts as 0.
                const int32_t count = goal.counter >= 0 && std::size_t(goal.counter) < events.size()
                    ? events[std::size_t(goal.counter)]
                    : 0;
                // The goal's counter number picks the text. The count is capped at the goal, so 12
                // events towards a goal of 10 read as 10 of 10.
                const std::wstring text = Core::Format(
                    Core::GetText(Core::Format(std::wstring(L"Achievements.StatEvents_{0}"), goal.counter)),
                    int(std::min(count, goal.value)), int(goal.value));
                const Core::THolder<Anims::CAchivementLine> line = Anims::CAchivementLine::New();
                // A line is created with its tick, which is removed while the goal is unmet. One
                // unmet goal is enough to keep the whole group out of the total.
                if (count < goal.value) {
                    const Core::THolder<Anims::CAchiementsCheck> check = line->GetAchiementsCheck();
                    RemoveFrom(check, check->GetCheck());
                    complete = false;
                }
                line->GetLblName()->SetText(text);
                place->AddChild(line);
                m_achievementLayout.Add(line, false);
            }
        }
        if (complete)
            ++completedGroups;
    }
    SettleBonusList(m_achievementLayout);
    goals->GetLblAchivementsTotal()->SetText(Core::Format(std::wstring(L"{0}/{1}"), completedGroups, 5));
    UpdateAchievementArrows();
    m_holdTime = 0.0f;
}

// ---- Music page ----

void CBonusScreen::BuildMusicPage()
{
    std::vector<Core::THolder<Anims::CBonusMusicRecord>> rows = GetMusicFrame()->GetRecords();
    // Titles are matched to rows from the top down, so the rows are sorted by height and don't
    // depend on the order in which the frame returns them. The sort works on a local copy of the
    // list.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->GetPosition().y < b->GetPosition().y; });
    const std::vector<std::string>& titles = SoundtrackTitles();
    // Stops at the shorter of the two lists; a row left over gets no text or handler and doesn't
    // enter m_tracks.
    for (std::size_t i = 0; i < titles.size() && i < rows.size(); ++i) {
        const Core::THolder<Anims::CBonusMusicRecord>& row = rows[i];
        row->GetLabel()->SetTextById(Core::Format(std::wstring(L"Bonus.Music{0}"), int(i)));
        row->GetButton()->GetClickEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnTrackButtonClicked));
        // The soundtrack may already be playing when the screen opens; its row then starts out
        // showing Stop and the playing icon.
        const bool playing = Core::CGameSound::Instance().IsPlaying("soundtracks/" + titles[i], Core::CGameSound::KindMusic);
        row->GetButton()->GetStop()->SetVisible(playing);
        row->GetButton()->GetPlay()->SetVisible(!playing);
        row->GetPlaySprite()->SetVisible(playing);
        const Core::THolder<Core::CSprite> icon = row->GetPlaySprite();
        // The gap between the icon and the end of the text, so the label must have its text by
        // now. Taking the gap away and adding 30 leaves the icon 30 past the text: with the label
        // ending at 200 and the icon starting at 260, the gap is 60 and the icon moves by -30 to
        // 230.
        const float shift = icon->GetBounds().left - row->GetLabel()->GetBounds().right;
        icon->SetX(icon->GetPosition().x - shift + 30.0f);
        // The click and download handlers walk this list, so a row works only once it is entered
        // here.
        m_tracks.emplace_back(titles[i], row);
    }
}

void CBonusScreen::OnTrackButtonClicked(ControlHolder button, const Core::Vector2&, sf::Mouse::Button)
{
    // Only the game itself has the main menu theme to silence; under any other program this step
    // is left out.
    if (CProfileManager::Instance().GetProgram() == CProfileManager::Program::Game)
        Core::StopMusic(kMainMenuTheme, 0.5f);
    for (const auto& [title, row] : m_tracks) {
        const std::string sound = "soundtracks/" + title;
        // Every track is stopped, the clicked one included, so at most one is left playing. A
        // click on the playing track therefore just stops it, while a click on another one starts
        // that one after its own stop.
        Core::StopMusic(sound, 0.5f);
        const Core::THolder<Anims::CBonusPlayStopButton> rowButton = row->GetButton();
        if (ControlHolder(rowButton) == button) {
            // The visible Stop picture is the record of whether this row was playing. It is read
            // before the pictures are flipped below, because both the start of the music and the
            // playing icon depend on the old state.
            const bool wasPlaying = rowButton->GetStop()->IsVisible();
            if (!wasPlaying)
                Core::PlayMusic(sound, true, 2.0f);
            GetMusicProfile().SetLastMusic(sound);
            rowButton->GetStop()->SetVisible(!rowButton->GetStop()->IsVisible());
            rowButton->GetPlay()->SetVisible(!rowButton->GetPlay()->IsVisible());
            row->GetPlaySprite()->SetVisible(!wasPlaying);
        } else {
            // The other rows are put back to Play whatever they showed, matching the stop above.
            rowButton->GetStop()->SetVisible(false);
            rowButton->GetPlay()->SetVisible(true);
            row->GetPlaySprite()->SetVisible(false);
        }
    }
}

void CBonusScreen::OnDownloadSoundtracksClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // A copy that fails is reported: the pop-up then says which of the files were not saved.
    int failed = 0;
    // An empty path from the copy means that it failed. The loop goes on to the remaining tracks,
    // so one bad file doesn't hold back the rest.
    for (const auto& [title, row] : m_tracks) {
        if (CProfileManager::Instance().CopySoundtrackToMusic(Utf8ToWString(title) + L".ogg", L"audio/soundtracks/").empty())
            ++failed;
    }
    // The pop-up opens in either case; a failure only changes its text, and does so before the
    // transition that brings it in is queued.
    const Core::THolder<CMusicPopup> popup = CMusicPopup::Show(GetSelfScreen());
    if (failed > 0)
        popup->ShowCopyFailure(failed, int(m_tracks.size()));
    GetTransitionWorker().QueueTransition(GetSelfScreen(), popup, CRubberEffect::Create(false, true, 0.2f, true), false, false);
}

// ---- Wallpapers page ----

void CBonusScreen::BuildWallpapersPage()
{
    // Pairs of wallpaper name and unlocked flag, fixed ones first. An empty name marks an entry to
    // be skipped when the thumbnails are made.
    std::vector<std::pair<std::wstring, bool>> list;
    for (const wchar_t* name : kFixedWallpapers)
        list.emplace_back(name, true);
    for (const auto& [name, scene] : Profile().sceneTable) {
        if (name == L"TicketBooth" || name == L"ClutterScene5")
            list.emplace_back(std::wstring(), false);
        else
            list.emplace_back(name, scene.firstFlag);
    }
    // The unlocked entries to the front, in their order: each locked place takes the first unlocked
    // entry after it, so the locked entries change places among themselves as the swaps leave them.
    for (std::size_t k = 0; k + 1 < list.size(); ++k) {
        if (list[k].second)
            continue;
        const auto unlocked = std::find_if(list.begin() + std::ptrdiff_t(k) + 1, list.end(),
            [](const auto& entry) { return entry.second; });
        if (unlocked != list.end())
            std::swap(list[k], *unlocked);
    }

    const Core::THolder<Anims::CWallpapersFrame> page = GetWallpapersFrame();
    m_wallpaperLayout.trait.direction = Core::Vector2(0.0f, 1.0f);
    // The list begins level with the top edge of the large picture, whose placeholder gives its
    // height as its vertical scale.
    m_wallpaperLayout.trait.origin = Core::Vector2(page->GetWallpapersPlace()->GetPosition().x,
        page->GetWallpapersPlace()->GetPosition().y - page->GetImagePlace()->GetScale().y / 2.0f);
    m_wallpaperLayout.trait.clipLength = 670.0f;
    m_wallpaperLayout.spacing = 5.0f;
    m_wallpaperLayout.duration = 3.0f;
    // The list opens at its first entry and this arrow steps backward, so it starts out hidden and
    // dead.
    page->GetBonusWallpaperDown()->SetEnabled(false);
    page->GetBonusWallpaperDown()->SetOpacity(0.0f);
    page->GetBonusWallpaperUp()->GetClickEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnWallpaperArrowClicked));
    page->GetBonusWallpaperDown()->GetClickEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnWallpaperArrowClicked));
    const std::wstring lockedText = Core::GetText(L"UI.CollectScraps");

    for (const auto& [name, unlocked] : list) {
        if (name.empty())
            continue;
        WallpaperEntry entry;
        entry.name = name;
        entry.unlocked = unlocked;
        const std::string file = Core::WideToUtf8(name) + ".png";
        // The large picture and the thumbnail share a file name in two folders. The full-size
        // resource also serves as the entry's identity: OnSetWallpaperClicked finds the chosen
        // wallpaper by comparing it with the one on show.
        entry.fullSize = Core::CTextureResource::CreateFromIntRect("Images/Wallpapers/" + file, 0, 0, 0, 0, 1);
        entry.preview = Core::CTextureResource::CreateFromIntRect("Images/Wallpapers/pics/" + file, 0, 0, 0, 0, 1);
        // The thumbnails' sheets are loaded while the page is built; no such load is asked for the
        // full-size pictures here.
        if (entry.preview && entry.preview->GetSheet())
            entry.preview->GetSheet()->Load();
        entry.thumbnail = Anims::CBonusWallpaperPlace::New();
        entry.thumbnail->GetSprite()->SetTexture(entry.preview);
        entry.thumbnail->SetDepth(100);
        if (unlocked) {
            RemoveFrom(entry.thumbnail, entry.thumbnail->GetLock());
            RemoveFrom(entry.thumbnail, entry.thumbnail->GetFade());
        } else {
            // A locked thumbnail explains itself in a tooltip, and its sign, shared with the
            // park's upgrade signs, is stripped down to the lock picture.
            entry.thumbnail->SetToolTip(
                Core::ContainerRImplement<Anims::CWallpaperPopUp>::New(), lockedText, 0.1f, 0.1f, 3);
            const Core::THolder<Anims::CUpgradeSignButton> lock = entry.thumbnail->GetLock();
            RemoveFrom(lock, lock->GetUpgradeArrow());
            RemoveFrom(lock, lock->GetPicture());
            RemoveFrom(lock, lock->GetMain());
            RemoveFrom(lock, lock->GetFiller());
            lock->GetLock()->SetOpacity(1.0f);
        }
        page->AddChild(entry.thumbnail);
        page->AddChildControl(entry.thumbnail);
        // Locked thumbnails are wired as well; OnWallpaperClicked ignores them by their unlocked
        // flag.
        entry.thumbnail->GetClickEvent().Add(ClickDelegate::Create(this, &CBonusScreen::OnWallpaperClicked));
        entry.thumbnail->GetMouseEnterEvent().Add(ControlDelegate::Create(this, &CBonusScreen::OnWallpaperHovered));
        m_wallpaperLayout.Add(entry.thumbnail, false);
        // The entry is moved from here, so anything that needs its thumbnail has to come before
        // this line.
        m_wallpapers.push_back(std::move(entry));
    }
    // The front entry is an unlocked one, since the fixed wallpapers lead the list and the swaps
    // leave them in place.
    if (!m_wallpapers.empty())
        page->GetImagePlace()->SetTexture(m_wallpapers.front().fullSize);
    SettleBonusList(m_wallpaperLayout);
    UpdateWallpaperArrows();
}

void CBonusScreen::OnWallpaperClicked(ControlHolder thumbnail, const Core::Vector2&, sf::Mouse::Button)
{
    // The texture put in the large picture is the only record of the choice; Set Wallpaper reads
    // it back from there. A click on a locked thumbnail leaves the earlier choice standing.
    for (const WallpaperEntry& entry : m_wallpapers) {
        if (ControlHolder(entry.thumbnail) == thumbnail && entry.unlocked) {
            GetWallpapersFrame()->GetImagePlace()->SetTexture(entry.fullSize);
            return;
        }
    }
}

void CBonusScreen::OnWallpaperHovered(ControlHolder thumbnail)
{
    // Pointing at a fully visible thumbnail finishes a running scroll at once, so the row under
    // the pointer stops moving. Thumbnails still fading, at 0.99 or less, don't trigger this. One
    // without a parent is judged by its own opacity.
    if (thumbnail && (thumbnail->GetParent() ? thumbnail->GetGlobalOpacity() : thumbnail->GetOpacity()) > 0.99f)
        m_wallpaperLayout.Update(m_wallpaperLayout.duration);
}

void CBonusScreen::OnWallpaperArrowClicked(ControlHolder arrow, const Core::Vector2&, sf::Mouse::Button)
{
    // The Up button moves on through the list and the other one moves back: the names follow the
    // pictures, not the index.
    const bool forward = arrow == ControlHolder(GetWallpapersFrame()->GetBonusWallpaperUp());
    m_wallpaperLayout.firstIndex += forward ? 1 : -1;
    // Restarts the scroll from the present click, even when the previous one hasn't finished.
    m_wallpaperLayout.elapsed = 0.0f;
    m_wallpaperLayout.animating = true;
    // The waits of an earlier click end here without enabling anything; each thumbnail's own wait starts
    // now, beside the others, so every thumbnail takes clicks again a quarter of the scroll after this click.
    ClearActions();
    for (const WallpaperEntry& entry : m_wallpapers) {
        const Core::THolder<Anims::CBonusWallpaperPlace> thumbnail = entry.thumbnail;
        thumbnail->SetEnabled(false);
        // With the page's duration of 3 seconds this is 0.75 seconds. The wait and the enabling
        // step are chained for each thumbnail, so clearing the actions drops both together, and
        // the next click must disable and queue all thumbnails afresh.
        Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(m_wallpaperLayout.duration / 4.0f);
        wait->Then(Core::CExecuteAction1<ControlHolder>::Create(
            ControlDelegate::Create(this, &CBonusScreen::EnableControl), ControlHolder(thumbnail)));
        AddAction(wait);
    }
    UpdateWallpaperArrows();
}

// ---- Desktop actions ----

void CBonusScreen::ShowConfirmation(Core::THolder<Core::CContainer> confirmation, const ControlHolder& button)
{
    // Set before playing, so that the confirmation removes itself when its animation ends and
    // nothing here has to keep track of it.
    if (const Core::THolder<Core::CAnimator> animator = confirmation->GetAnimator())
        animator->SetAutoRemove(true);
    confirmation->SetDepth(button->GetDepth() + 5);
    // Position and depth are taken from the button, which is why the confirmation is added to the
    // button's own parent below: the numbers hold in that parent's space. A button at (400, 600)
    // gets it at (400, 550). Without a parent control nothing is shown.
    confirmation->SetPosition(button->GetPosition().x, button->GetPosition().y - 50.0f);
    if (const Core::THolder<Core::CAnimator> animator = confirmation->GetAnimator())
        animator->Play();
    if (const ControlHolder parent = button->GetParentControl())
        parent->AddChild(confirmation);
}

void CBonusScreen::OnSetWallpaperClicked(ControlHolder button, const Core::Vector2&, sf::Mouse::Button)
{
    const Core::THolder<Core::CTextureResource> shown = GetWallpapersFrame()->GetImagePlace()->GetTexture();
    for (const WallpaperEntry& entry : m_wallpapers) {
        // Matches by resource, not by name. With no picture on show no entry matches, and the
        // click does nothing.
        if (!shown || entry.fullSize != shown)
            continue;
        // The page shows .png files, but the copy made for the desktop is the .jpg of the same
        // name.
        const std::wstring path = CProfileManager::Instance().CopyWallpaperToPictures(entry.name + L".jpg", L"Images/Wallpapers/");
        // The desktop is changed only when the copy gave a path. An empty path later tells the
        // player that copying failed; a path that couldn't be applied gets the other message.
        const bool applied = !path.empty() && CProfileManager::Instance().SetDesktopWallpaper(path);
        const Core::THolder<Anims::CWallpaperSet> confirmation = Anims::CWallpaperSet::New();
        // A copy or a desktop that failed is said so, in place of the confirmation.
        if (!applied) {
            if (const Core::THolder<Core::CLabel> label = FirstLabel(confirmation))
                label->SetTextById(path.empty() ? L"UI.WallpaperNotCopied" : L"UI.WallpaperNotApplied");
        }
        ShowConfirmation(confirmation, button);
        // Statistics and the achievement event count only wallpapers that really reached the
        // desktop, so failed tries don't add up.
        if (applied) {
            CStatTrophyManager::Instance().IncrementStat(kStatWallpaperSet);
            CStatTrophyManager::Instance().OnStatEvent(kEventWallpaperSet);
        }
    }
}

void CBonusScreen::OnInstallScreensaverClicked(ControlHolder button, const Core::Vector2&, sf::Mouse::Button)
{
    using Install = CProfileManager::ScreensaverInstall;
    const Install result = CProfileManager::Instance().RegisterScreensaver();
    // Only Added counts as a success. Every other result changes the confirmation's text and
    // leaves the statistics alone.
    const bool installed = result == Install::Added;
    const Core::THolder<Anims::CScreenSaverSet> confirmation = Anims::CScreenSaverSet::New();
    // Otherwise the player is told what was found, and how to add it by hand where that is needed.
    if (!installed) {
        // The general message, kept for Failed, which has no text of its own. Added is listed in
        // the switch too, though the test above keeps it from getting here.
        const wchar_t* text = L"UI.ScreenSaverNotInstalled";
        switch (result) {
        case Install::NoHost:
            text = L"UI.ScreenSaverNoHost";
            break;
        case Install::NoList:
            text = L"UI.ScreenSaverNoList";
            break;
        case Install::SwitchedOff:
            text = L"UI.ScreenSaverSwitchedOff";
            break;
        case Install::ReadOnly:
            text = L"UI.ScreenSaverReadOnly";
            break;
        case Install::Added:
        case Install::Failed:
            break;
        }
        // These say more than the confirmation's one line holds: they wrap, growing upwards from where
        // the line stands, so that they stay above the button at their own size.
        if (const Core::THolder<Core::CLabel> label = FirstLabel(confirmation)) {
            // Wrapping, alignment and width are set before the text, which then takes its place in
            // the finished box. The height of 0 leaves the width as the only size given.
            label->SetWordWrap(true);
            label->SetVerticalAlignment(Core::CLabel::AlignBottom);
            label->SetBoxSize(kToldWidth, 0.0f);
            label->SetTextById(text);
        }
    }
    ShowConfirmation(confirmation, button);
    if (installed) {
        CStatTrophyManager::Instance().IncrementStat(kStatScreensaverInstalled);
        CStatTrophyManager::Instance().OnStatEvent(kEventScreensaverInstalled);
    }
}
