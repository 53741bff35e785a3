/*
 * Runs the quest side of a board: it lists the active quests in a panel, counts finds towards
 * them, and shows and pays completed ones. Init copies the active item ids and fills the list. A
 * find raises the profile's quest entry at once; the row then either glows or is crossed out,
 * which schedules a reward pop-up. GrantRewards works in two passes: currencies when the pop-up
 * opens, the other rewards when the level is won. Found items, paid gems and counted completions
 * are remembered, so that Shutdown without a win can take them back through FinishScene.
 */
#include "ispy/strategies/QuestsStrategy.h"

#include "anims/hidden_object/HoCardsToolTip.h"
#include "anims/menus/Place.h"
#include "anims/story/QuestCardsToolTip.h"
#include "anims/story/QuestCompleted.h"
#include "anims/story/QuestCompletedName.h"
#include "anims/story/QuestItemAnim.h"
#include "anims/story/QuestList.h"
#include "anims/story/QuestReward.h"
#include "anims/story/QuestRewardDiamonds.h"
#include "anims/story/QuestRewardEmeralds.h"
#include "anims/story/QuestRewardGold.h"
#include "anims/story/QuestRewardItem.h"
#include "anims/story/QuestRewardPearls.h"
#include "anims/story/QuestRewardPuzzleToken.h"
#include "anims/story/QuestRewardRubies.h"
#include "anims/story/QuestRewardSapphires.h"
#include "anims/story/QuestRewardScene.h"
#include "anims/story/QuestRewardTextLong.h"
#include "anims/story/QuestRewardUpgrade.h"
#include "anims/minigames/trivia/TriviaMarkerCorrect.h"
#include "anims/park/highlightItem.h"
#include "anims/story/QuestsList.h"
#include "anims/menus/VerticalSlider.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/StatisticsCells.h"
#include "app/profiles/ProfileRewards.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Delegate.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyServices.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestsData.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <sstream>

namespace ISpy {

namespace {

// Filled by CQuestsStrategy::Init and read by IsActiveQuestItem. It belongs to no instance: it is
// empty before the first Init and keeps its ids until another Init replaces them.
std::vector<std::wstring> s_activeQuestItemIds;
CQuestsStrategy::Clock s_clock = nullptr;

// Finds are mirrored about this point, and panel coordinates are shifted by it to become board
// coordinates.
const Core::Vector2 kDesignCentre(840.0f, 525.0f);
constexpr int kNoQuestsPlacement = 0;
constexpr std::size_t kVisibleRows = 7;
constexpr float kWideTickLimit = 86.0f;
constexpr int kEffectDepth = 4700;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Whole seconds, from the injected clock or, when none is set, from the system time.
int64_t Now() { return s_clock ? s_clock() : int64_t(std::time(nullptr)); }

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(wint_t(a[i])) != std::towlower(wint_t(b[i])))
            return false;
    return true;
}

// Text that cannot be converted gives an empty string instead of an exception, so a badly encoded
// name cannot break event handling.
std::wstring Wide(const std::string& text)
{
    try {
        return Utf8ToWString(text);
    } catch (const std::exception&) {
        return std::wstring();
    }
}

// The item id of an object's name: its second "_" piece, or the whole name without "_".
std::wstring ItemIdOf(const std::string& name)
{
    // "item_apple_3" has its separators at 4 and 10, so the piece starts at 5, is 5 characters
    // long and gives "apple". "item_apple" has no second separator and is taken to its end.
    const std::size_t first = name.find('_');
    if (first == std::string::npos)
        return Wide(name);
    const std::size_t second = name.find('_', first + 1);
    return Wide(name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
}

std::vector<Core::Vector2> Curve(const std::string& name) { return g_gameDatabase.motionPaths[name].points; }

Core::THolder<Core::CActionBase> Fade(Core::THolder<Core::CComponent> target, float from, float to, float time, bool ease)
{
    return Core::CFlyAction::CreateFade(target, time, Core::DoLineStrategy<float>::Create(from, to), ease);
}

// The starting point is read when this is called, not when the action begins to run. A component
// that another action moves in the meantime would jump back to it.
Core::THolder<Core::CActionBase> Move(Core::THolder<Core::CComponent> target, Core::Vector2 to, float time)
{
    return Core::CFlyAction::CreateMove(
        target, time, Core::DoLineStrategy<Core::Vector2>::Create(target->GetPosition(), to), true);
}

// Empty or reversed bounds count as width 0, so layout sums never get a negative width.
float Width(const Core::THolder<Core::CComponent>& component)
{
    const Core::Bounds bounds = component->GetBounds();
    return bounds.right > bounds.left ? bounds.right - bounds.left : 0.0f;
}

template <class C> Core::THolder<Core::IDelegate0<void>> Call(C* target, void (C::*method)())
{
    return Core::CMethodDelegate0<C, void>::Create(target, method);
}

// T is deduced from both the method and the value, so methods scheduled this way must take their
// argument by value; a const reference parameter would make the two deductions disagree and fail
// to compile.
template <class C, class T>
Core::THolder<Core::CActionBase> CallWith(C* target, void (C::*method)(T), T value)
{
    return Core::CExecuteAction1<T>::Create(Core::CMethodDelegate1<C, void, T>::Create(target, method), std::move(value));
}

// The completion counted when the pop-up's header has shown: the tally, the statistics and the event.
struct CompletionCounter {
    // FinishScene undoes exactly these steps for an unwon visit. A counter added here needs its
    // matching decrease there.
    static void CountQuestCompletion()
    {
        ++Profile().numberedFloats[kNumberCompletedQuests];
        ++Profile().statistics.values[StatCell::QuestsCompleted];
        for (int statistic : { 4, 5, 6 })
            CStatTrophyManager::Instance().IncrementStat(statistic);
        CStatTrophyManager::Instance().OnStatEvent(12);
    }
    static void RestoreQuestMusic() { CProfileManager::Instance().DuckMusic(false, 1.0f, 10.0f); }
    // Call needs an object and a non-static method, which the static function above is not. This
    // wrapper and the static s_counter supply both, and s_counter outlives any strategy.
    void Restore() { RestoreQuestMusic(); }
};
CompletionCounter s_counter;

// A count that the completion pop-up raised and an unwon visit lowers again; it never goes below 0.
void Lower(int32_t& count) { count = count > 0 ? count - 1 : 0; }
// An index past the end is ignored, since a counter that was never stored has nothing to take
// back.
void Lower(std::vector<int32_t>& counters, std::size_t index)
{
    if (index < counters.size())
        Lower(counters[index]);
}

} // namespace

// Compares with the ids copied at Init, so the answer stays the same for the whole scene even if
// quests change meanwhile.
bool IsActiveQuestItem(const std::string& objectName)
{
    const std::wstring id = ItemIdOf(objectName);
    return std::any_of(s_activeQuestItemIds.begin(), s_activeQuestItemIds.end(),
        [&](const std::wstring& active) { return SameIgnoringCase(active, id); });
}

// Passing null returns to the system time. The clock is shared by all instances.
void CQuestsStrategy::SetClock(Clock clock) { s_clock = clock; }

CQuestsStrategy::CQuestsStrategy(Core::THolder<Anims::CQuestList> panel)
    : m_panel(std::move(panel))
{
}

CQuestsStrategy::~CQuestsStrategy() = default;

std::list<int> CQuestsStrategy::GetEventIds() { return { BE_QuestItemFound, BE_FinishQuest, BE_LevelComplete }; }

// Gives an empty holder when there is no panel, so callers test the result before using it.
Core::THolder<Anims::CQuestsList> CQuestsStrategy::List() const
{
    return m_panel ? m_panel->GetScrolList() : Core::THolder<Anims::CQuestsList>();
}

Core::CActionWorker& CQuestsStrategy::BoardActions() { return GetBoard()->GetBoardActions(); }

bool CQuestsStrategy::Init()
{
    // Copied before the panel is set up, so IsActiveQuestItem has its ids even when Init goes on
    // to return false.
    s_activeQuestItemIds = CProfileManager::Instance().GetQuestsData().GetActiveQuestItemIds();
    const bool shown = SetupQuestPanel();
    return shown && !CProfileManager::Instance().IsSeekAndSprintMode();
}

// Returns true only if the list was filled with at least one quest. The other outcomes leave the
// panel untouched, when it or its list is missing, or showing the "no quests" state.
bool CQuestsStrategy::SetupQuestPanel()
{
    if (!m_panel || !List())
        return false;
    const std::vector<std::wstring> ids = CProfileManager::Instance().GetQuestsData().GetActiveQuestItemIds();
    // Tested before the empty list, so a seek-and-sprint round explains that quests are disabled
    // even to a player who has none.
    if (CProfileManager::Instance().IsSeekAndSprintMode()) {
        ShowNoQuests(L"UI.QuestsDisabledSprint");
        return false;
    }
    if (ids.empty()) {
        ShowNoQuests(L"UI.QuestToolTip");
        return false;
    }
    if (m_panel->GetLblNoActiveQuests())
        m_panel->GetLblNoActiveQuests()->Remove(false);
    const Core::THolder<Anims::CQuestsList> list = List();
    using ListDelegate = Core::CMethodDelegate1<CQuestsStrategy, void, ControlHolder>;
    // Seven quests fit without scrolling. From the eighth on the bar stays, and rows must be
    // refreshed whenever the selection or scroll position changes.
    if (ids.size() > kVisibleRows) {
        list->GetSelectionChangedEvent().Add(ListDelegate::Create(this, &CQuestsStrategy::RefreshRows));
        list->GetScrolledEvent().Add(ListDelegate::Create(this, &CQuestsStrategy::RefreshRows));
    } else {
        if (list->GetScrollBar())
            list->GetScrollBar()->SetVisible(false);
        // With the scroll bar hidden, the check mark may sit further to the side before UpdateRow
        // and CrossQuest cap its position.
        m_tickLimit = kWideTickLimit;
    }
    for (const std::wstring& id : ids)
        list->AddItem(id);
    // Runs after the items are added, because handlers are attached to the rows that exist at this
    // point; a row added later would have no tooltip.
    for (const auto& row : list->GetRows()) {
        row->GetMouseEnterEvent().Add(ListDelegate::Create(this, &CQuestsStrategy::OnRowMouseEnter));
        row->GetToolTipEvent().Add(
            Core::CMethodDelegate3<CQuestsStrategy, void, ControlHolder, ControlHolder, std::wstring&>::Create(
                this, &CQuestsStrategy::OnRowToolTip));
    }
    RefreshRows(list);
    return true;
}

// The caller must have checked m_panel, which is used here without a test. The list is hidden, the
// label is dimmed to half opacity, and the reason goes into the panel's tooltip.
void CQuestsStrategy::ShowNoQuests(const std::wstring& toolTipKey)
{
    if (const Core::THolder<Anims::CQuestsList> list = List()) {
        list->SetOpacity(0.0f);
        list->SetVisible(false);
    }
    if (m_panel->GetLblNoActiveQuests())
        m_panel->GetLblNoActiveQuests()->SetOpacity(0.5f);
    m_panel->SetToolTip(Core::MakeFactory<Anims::CHoCardsToolTip>(), Core::GetText(toolTipKey), 0.05f, 0.2f,
        kNoQuestsPlacement);
}

// Gives the row a tooltip whose text is the item id from its label, not something to read.
// OnRowToolTip uses that id to find the quest and build the card.
void CQuestsStrategy::OnRowMouseEnter(ControlHolder row)
{
    if (!m_panel->IsEnabled() || !row)
        return;
    const RowHolder item = row.Cast<Anims::CQuestItemAnim>();
    const auto label = item ? item->GetLabel().Cast<Core::CLabel>() : Core::THolder<Core::CLabel>();
    row->SetToolTip(Core::MakeFactory<Anims::CQuestCardsToolTip>(), label ? label->GetText() : L"", 0.12f, 0.2f, 0);
}

// Looks up the quest by the item id passed as the tooltip text and puts its card into the tooltip
// as a child. Without a tooltip control there is nothing to fill.
void CQuestsStrategy::OnRowToolTip(ControlHolder, ControlHolder toolTip, std::wstring& text)
{
    if (!toolTip)
        return;
    const AD::QuestData quest = CProfileManager::Instance().GetQuestsData().FindActiveQuestByItem(text);
    const Core::THolder<CQuestListInfo> card = CQuestListInfo::Create();
    card->SetQuest(quest, false, {}, {}, true);
    card->SetPosition(-195.0f, -195.0f);
    toolTip->AddChild(card);
}

void CQuestsStrategy::RefreshRows(ControlHolder)
{
    const Core::THolder<Anims::CQuestsList> list = List();
    if (!list)
        return;
    for (const auto& row : list->GetRows()) {
        // Scrolling can bring another item under a resting mouse, so each row is told that the
        // mouse has left before its content is redrawn.
        row->OnMouseLeave();
        UpdateRow(row.Cast<Anims::CQuestItemAnim>());
    }
}

// Redraws a row from the profile: progress text, colour and check mark. The row's label holds the
// item id used for the lookup, while its name label holds the text that is rewritten. Rows with no
// label or no matching quest stay as they are.
void CQuestsStrategy::UpdateRow(const RowHolder& row)
{
    if (!row || !row->GetLabel())
        return;
    const auto itemText = row->GetLabel().Cast<Core::CLabel>();
    if (!itemText)
        return;
    const AD::QuestData quest = CProfileManager::Instance().GetQuestsData().FindActiveQuestByItem(itemText->GetText());
    if (quest.LocalizedQuestTitleTextId.empty())
        return;
    const Core::THolder<Core::CLabel> label = row->GetNameLabel();
    const Core::THolder<Core::CComponent> check(row->GetCheckMark());
    label->SetTextById(CProfileManager::Instance().GetQuestsData().GetQuestProgressText(quest));
    // Back to the unfinished look first, as the row may have shown a completed quest before; the
    // loop below marks it again if its entry has reached the target.
    check->SetOpacity(0.0f);
    label->SetColor(sf::Color(255, 255, 255, 255));
    for (const QuestEntry& entry : Profile().questEntries) {
        if (entry.questNumber != quest.index || entry.progress != entry.target)
            continue;
        // Puts the check mark just right of the centred text. A text 100 wide and a mark 20 wide
        // give 50 + 10 + 1 = 61; a text 180 wide would give 101 and is held at m_tickLimit, 86 in
        // a list without scrolling.
        check->SetPosition(std::min(Width(label) / 2 + Width(check) / 2 + 1, m_tickLimit), 0.0f);
        check->SetOpacity(1.0f);
        label->SetColor(sf::Color(128, 128, 128, 255));
    }
}

// Finds the row now showing the item. Rows with zero opacity do not count, so an empty result can
// also mean that the item is in the list but not in view.
CQuestsStrategy::RowHolder CQuestsStrategy::FindItemRow(const std::wstring& itemId)
{
    const Core::THolder<Anims::CQuestsList> list = List();
    if (!list)
        return {};
    for (const auto& row : list->GetRows()) {
        const auto label = row->GetLabel().Cast<Core::CLabel>();
        if (row->GetOpacity() > 0.0f && label && SameIgnoringCase(label->GetText(), itemId))
            return row.Cast<Anims::CQuestItemAnim>();
    }
    return {};
}

// Scheduled for the moment the trail lands, so the number changes on arrival rather than at the
// click. If the row has gone out of view by then, nothing is done.
void CQuestsStrategy::UpdateRowOfItem(std::wstring itemId)
{
    if (const RowHolder row = FindItemRow(itemId))
        UpdateRow(row);
}

// The result is relative to the design centre, and OnEvent adds that centre. Without a visible row
// the trail flies to the panel's own position.
Core::Vector2 CQuestsStrategy::GetFlightTarget(const std::wstring& itemId)
{
    Core::Vector2 target = m_panel->GetPosition();
    if (const RowHolder row = FindItemRow(itemId))
        target.y += row->GetPosition().y;
    return target;
}

// Books one find in the profile and returns true when it completes the quest. It also scrolls the
// item's row into view, which GetFlightTarget and the later row effects depend on, so it has to
// run before them.
bool CQuestsStrategy::CountQuestItem(const std::wstring& itemId)
{
    Core::PlaySound("HO_item", false, 0.0f);
    const Core::THolder<Anims::CQuestsList> list = List();
    if (list && !FindItemRow(itemId)) {
        const int index = list->IndexOf(itemId);
        if (index >= 0)
            list->ScrollTo(index);
        // Runs before the progress is raised below, so the rows still show the old number until
        // UpdateRowOfItem.
        RefreshRows(list);
    }
    // Locked so that the player cannot scroll the row away during its effects. ShowItemProgress or
    // the closing pop-up unlocks it.
    if (list)
        list->SetEnabled(false);
    // One entry per find, duplicates included: FinishScene takes back one step of progress for
    // each.
    m_foundItems.push_back(itemId);
    const AD::QuestData quest = CProfileManager::Instance().GetQuestsData().FindActiveQuestByItem(itemId);
    if (quest.LocalizedQuestTitleTextId.empty())
        return false;
    bool completed = false;
    for (QuestEntry& entry : Profile().questEntries) {
        if (entry.questNumber != quest.index)
            continue;
        ++entry.progress;
        // Equality makes a quest complete only once. With a target of 3, the step from 2 to 3
        // returns true, and a further find that makes it 4 returns false and opens no second
        // pop-up.
        completed = completed || entry.progress == entry.target;
    }
    return completed;
}

// The effect for a find that leaves its quest open: the row's glow rises to 0.3 and fades again,
// and a one-shot emitter plays over the row. After 2.3 s the emitter is removed and the list is
// unlocked.
void CQuestsStrategy::ShowItemProgress(std::wstring itemId)
{
    const RowHolder row = FindItemRow(itemId);
    if (!row)
        return;
    BoardActions().QueueAction(Fade(row->GetGlow(), 0.0f, 0.3f, 0.25f, true));
    BoardActions().QueueAction(Fade(row->GetGlow(), 0.3f, 0.0f, 0.25f, true));
    const Core::THolder<Core::CEmitter> glow = Core::CEmitter::Create("HO_QuestItem_Glow");
    glow->SetLoopMode(false);
    row->AddChild(glow);
    BoardActions()
        .AddAction(Core::CWaitAction::Create(2.3f))
        ->Then(Core::CRemoveComponentAction::Create(glow, row, true))
        ->Then(CallWith(this, &CQuestsStrategy::SetListEnabled, true));
}

// The effect for a find that completes its quest: the row is greyed and checked, then the reward
// pop-up is opened or scheduled. A row out of view skips the first part, but the pop-up still
// comes.
void CQuestsStrategy::CrossQuest(std::wstring itemId)
{
    if (const RowHolder row = FindItemRow(itemId)) {
        row->SetEnabled(false);
        // The animation ends at the grey of 128 and the check position that UpdateRow sets
        // directly, so a later refresh causes no visible jump.
        BoardActions().AddAction(Core::CChangeColorAction<Core::THolder<Core::CLabel>>::Create(row->GetNameLabel(),
            0.25f, Core::DoNothingStrategy<float>::Create(), Core::DoLineStrategy<float>::Create(255, 128),
            Core::DoLineStrategy<float>::Create(255, 128), Core::DoLineStrategy<float>::Create(255, 128), false));
        const Core::THolder<Core::CComponent> check(row->GetCheckMark());
        check->SetPosition(std::min(Width(row->GetNameLabel()) / 2 + Width(check) / 2 + 1, m_tickLimit), 0.0f);
        BoardActions().AddAction(Fade(check, 0.0f, 1.0f, 0.25f, true));
    }
    // Pop-ups of quests completed close together follow each other 3.5 s apart.
    const int64_t now = Now();
    // Subtracted as integers first; a float cannot hold the current time to the second, but it
    // holds the small difference exactly.
    const float diff = float(now - m_lastCompletion);
    const AD::QuestData quest = CProfileManager::Instance().GetQuestsData().FindActiveQuestByItem(itemId);
    if (!quest.LocalizedQuestTitleTextId.empty()) {
        // A last completion of 0 stands for none yet. As diff is in whole seconds, a gap of 4
        // opens the pop-up at once and a gap of 3 makes it wait.
        if (m_lastCompletion == 0 || diff >= kPopupSpacing) {
            ShowRewardPopup(quest);
        } else {
            // The rest of the current interval plus a full one for each further pop-up still
            // counted. With one counted and the last completion 1 s ago, that is 0 * 3.5 + 2.5 =
            // 2.5 s; with two counted it is 6 s.
            float wait = float(m_iRewardPopupsCount - 1) * kPopupSpacing + (kPopupSpacing - diff);
            if (wait > kLongestPopupWait) {
                std::ostringstream line;
                line << "CrossQuest() fWaitTime = " << wait << ", diff = " << diff
                     << ", m_iRewardPopupsCount = " << m_iRewardPopupsCount;
                Core::Log(line.str());
                wait = kLongestPopupWait;
            }
            GetBoard()->GetTextActions().AddAction(Core::CWaitAction::Create(wait))->Then(
                CallWith(this, &CQuestsStrategy::ShowRewardPopup, quest));
        }
    }
    // Raised when the pop-up is scheduled, not when it opens, so waiting pop-ups lengthen the wait
    // of the next one. OnRewardPopupClosed lowers it.
    ++m_iRewardPopupsCount;
    m_lastCompletion = now;
}

// Settles the visit. A positive mode closes the completed quests and grants the rewards held back
// until the win; the -1 from Shutdown takes back the progress, gems and completion counts of the
// visit.
void CQuestsStrategy::FinishScene(int mode)
{
    const int delta = mode > 0 ? 0 : mode;
    PlayerProfile& profile = Profile();
    for (const std::wstring& itemId : m_foundItems) {
        const AD::QuestData quest = CProfileManager::Instance().GetQuestsData().FindActiveQuestByItem(itemId);
        if (quest.LocalizedQuestTitleTextId.empty())
            continue;
        for (QuestEntry& entry : profile.questEntries) {
            if (entry.questNumber != quest.index)
                continue;
            if (mode > 0 && entry.progress >= entry.target) {
                CProfileManager::Instance().GetQuestsData().SetQuestCompleted(quest.index);
                GrantRewards(quest, false);
            }
            // Applied once per found item. An entry that went from 2 to 4 through two finds loses
            // 1 twice and is back at 2; after a win delta is 0 and the progress stays.
            entry.progress += delta;
        }
    }
    // An unwon visit opens its quests again, and their pop-ups would pay their gems again: the gems its
    // pop-ups paid go back.
    if (mode <= 0) {
        for (std::size_t i = 0; i < m_paidGems.amounts.size(); ++i) {
            int32_t& balance = profile.rewardBalances[i];
            // Gems may have been spent since the pop-up paid them, so the balance stops at 0: with
            // 5 paid and 3 left, the result is 0, not -2. The 64-bit difference cannot overflow.
            balance = int32_t(std::max<int64_t>(0, int64_t(balance) - m_paidGems.amounts[i]));
        }
    }
    // Cleared after a win too, so gems earned for good cannot be taken back by a later call.
    m_paidGems = {};
    // An unwon visit takes back the completions its pop-ups counted, and only those: a pop-up that had
    // not counted yet when the player left counted nothing.
    for (; mode <= 0 && m_countedCompletions > 0; --m_countedCompletions) {
        float& tally = profile.numberedFloats[kNumberCompletedQuests];
        tally = tally >= 1.0f ? tally - 1.0f : 0.0f;
        Lower(profile.statistics.values[StatCell::QuestsCompleted]);
        for (std::size_t statistic : { 4u, 5u, 6u })
            Lower(profile.statisticCounters, statistic);
        Lower(profile.achievementEventCounters, 12);
    }
}

// Keeps m_countedCompletions in step with the statistics, so that FinishScene knows how many
// completions to undo. Counting without going through here would leave them standing after an
// unwon visit.
void CQuestsStrategy::CountCompletion()
{
    CompletionCounter::CountQuestCompletion();
    ++m_countedCompletions;
}

void CQuestsStrategy::SetListEnabled(bool enabled)
{
    if (const Core::THolder<Anims::CQuestsList> list = List())
        list->SetEnabled(enabled);
}

void CQuestsStrategy::RemoveFoundObject(Core::THolder<CISpyGameObject> object)
{
    GetBoard()->RemoveGameObject(object, true);
}

// A found quest item is booked at once, while the trail, the row change and the removal of the
// object follow as timed actions. BE_FinishQuest names its item directly and has no flight, so its
// row is updated immediately.
void CQuestsStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    if (eventId == BE_QuestItemFound && data.object) {
        const Core::THolder<CISpyGameObject> object = data.object;
        const std::wstring itemId = ItemIdOf(object->GetObjectName());
        // The object stays on the board, inactive, until the trail has landed and
        // RemoveFoundObject takes it off.
        object->SetInactive(true);
        const Core::THolder<Core::CEmitter> trail = Core::CEmitter::Create("HO_Scene_quest_fly");
        trail->SetDepth(kEffectDepth);
        trail->SetPositionMode(true);
        GetBoard()->GetEffectsLayer()->AddChild(trail);
        // Must come before GetFlightTarget: it may scroll the list, and the row's place is known
        // only afterwards.
        const bool completed = CountQuestItem(itemId);
        Core::Vector2 d(object->GetPosition().x - kDesignCentre.x, object->GetPosition().y - kDesignCentre.y);
        // The trail is placed in unmirrored coordinates, so the find is reflected about the centre
        // to start where the player sees it. An object at x = 240 is 600 left of the centre and
        // gives a start at 840 + 600 = 1440.
        if (IsMirrorOptionOn() || GetBoard()->IsMirrored())
            d.x = -d.x;
        const Core::Vector2 start(kDesignCentre.x + d.x, kDesignCentre.y + d.y);
        const Core::Vector2 flightEnd = GetFlightTarget(itemId);
        const Core::Vector2 target(flightEnd.x + kDesignCentre.x, flightEnd.y + kDesignCentre.y);
        trail->SetPosition(start);
        Core::Log("quest item fly to Qpanel");
        // The two methods share one signature, which lets the choice be made now although the
        // effect runs later. The quest is not checked for completion again after the delay.
        BoardActions().AddAction(Core::CWaitAction::Create(kRowUpdateDelay))
            ->Then(CallWith(this, completed ? &CQuestsStrategy::CrossQuest : &CQuestsStrategy::ShowItemProgress, itemId));
        const std::vector<Core::Vector2> curve = Curve("QuestMove");
        // Follows the stored motion path, or a straight line if that path has no points. After
        // landing, the row's number is updated, the trail is removed, and last the object itself.
        BoardActions()
            .AddAction(Core::CFlyAction::Create(trail, kFlightTime,
                curve.empty() ? Core::DoLineStrategy<Core::Vector2>::Create(start, target)
                              : Core::DoLineSplineStrategy::Create(start, target, curve),
                Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
                Core::DoNothingStrategy<float>::Create(), false))
            ->Then(CallWith(this, &CQuestsStrategy::UpdateRowOfItem, itemId))
            ->Then(Core::CRemoveComponentAction::Create(trail, GetBoard()->GetEffectsLayer(), true))
            ->Then(CallWith(this, &CQuestsStrategy::RemoveFoundObject, object));
    } else if (eventId == BE_FinishQuest) {
        const std::wstring itemId = Wide(data.name);
        if (CountQuestItem(itemId))
            CrossQuest(itemId);
        else
            ShowItemProgress(itemId);
        UpdateRowOfItem(itemId);
    } else if (eventId == BE_LevelComplete) {
        // Keeps Shutdown from running FinishScene(-1) afterwards, which would take back the
        // progress and gems just won.
        m_sceneWon = true;
        FinishScene(1);
    }
}

void CQuestsStrategy::Shutdown()
{
    if (!m_sceneWon)
        FinishScene(-1);
}

// ---- The reward pop-up ----

void CQuestsStrategy::ShowRewardPopup(AD::QuestData quest)
{
    // The list stays locked until OnRewardPopupClosed. The currency rewards are paid right here,
    // before the animation, and noted in m_paidGems where they are gems.
    SetListEnabled(false);
    GrantRewards(quest, true);
    CProfileManager::Instance().DuckMusic(true, 0.5f, 10.0f);
    Core::PlaySoundDelayed(0.5f, "quest_complete", false, 0.0f);
    // The completion counts after 2.45 s and the music returns at 2.65 s, both before the pop-up
    // starts to fade at 3.55 s.
    BoardActions()
        .AddAction(Core::CWaitAction::Create(2.45f))
        ->Then(Core::Execute(Call(this, &CQuestsStrategy::CountCompletion)))
        ->Then(Core::CWaitAction::Create(0.2f))
        ->Then(Core::Execute(Call(&s_counter, &CompletionCounter::Restore)));

    const Core::THolder<Core::CContainer> popup = Core::CContainer::Create();
    m_panel->GetPopUpPlace()->AddChild(popup);
    const Core::THolder<Anims::CQuestCompleted> header = Anims::CQuestCompleted::New();
    header->SetOpacity(0.0f);
    const Core::THolder<Anims::CQuestCompletedName> name = Anims::CQuestCompletedName::New();
    name->GetLabel()->SetTextById(
        Core::Format(std::wstring(L"\"{0}\""), Core::GetText(quest.LocalizedQuestTitleTextId)));
    name->SetPosition(0.0f, 40.0f);
    name->SetOpacity(0.0f);
    const Core::THolder<Anims::CQuestReward> reward = Anims::CQuestReward::New();
    reward->GetGemPlace()->AddChild(BuildRewardLine(quest));
    reward->SetOpacity(0.0f);
    // Measured after the reward line has been added, as the width depends on it. A reward wider
    // than 140 is moved left by half the excess: 200 gives x = -30, while 140 or less gives 0.
    const float w = Width(reward);
    const float x = w > 140.0f ? (140.0f - w) / 2.0f : 0.0f;
    std::ostringstream line;
    line << "width = " << w << " new posX = " << x;
    Core::Log(line.str());
    reward->SetPosition(x, 80.0f);
    popup->AddChild(header);
    popup->AddChild(name);
    popup->AddChild(reward);

    Core::CActionWorker& actions = BoardActions();
    // Header, name and reward enter in turn: the header from 0 to 0.55 s, the name from 0.275 to
    // 0.825 s and the reward from 0.55 to 1.1 s. The moves below use the same times, so a changed
    // duration must be changed in both.
    actions.AddAction(Fade(header, 0.0f, 1.0f, 0.55f, true))->Then(Fade(reward, 0.0f, 1.0f, 0.55f, true));
    actions.AddAction(Core::CWaitAction::Create(0.275f))->Then(Fade(name, 0.0f, 1.0f, 0.55f, true));
    actions.AddAction(Move(header, Core::Vector2(0.0f, -130.0f), 0.55f))
        ->Then(Core::CFlyAction::CreateMove(reward, 0.55f,
            Core::DoLineStrategy<Core::Vector2>::Create(Core::Vector2(x, 80.0f), Core::Vector2(x, -60.0f)), true));
    actions.AddAction(Core::CWaitAction::Create(0.275f))->Then(Move(name, Core::Vector2(0.0f, -95.0f), 0.55f));
    // The pop-up is gone after 3.55 + 0.7 = 4.25 s. Removing the container takes header, name and
    // reward with it, and only then is the list unlocked.
    actions.AddAction(Core::CWaitAction::Create(3.55f))
        ->Then(Fade(popup, 1.0f, 0.0f, 0.7f, false))
        ->Then(Core::CRemoveComponentAction::Create(popup, m_panel->GetPopUpPlace(), true))
        ->Then(Core::Execute(Call(this, &CQuestsStrategy::OnRewardPopupClosed)));
}

void CQuestsStrategy::OnRewardPopupClosed()
{
    m_iRewardPopupsCount = std::max(0, m_iRewardPopupsCount - 1);
    SetListEnabled(true);
}

// Called twice for a quest in a won scene. The immediate pass, from the pop-up, handles puzzle
// tokens, gold and the five gem types; the pass after the win handles upgrades, items, scenes and
// park areas. Each pass skips the types of the other, so nothing is granted twice.
void CQuestsStrategy::GrantRewards(const AD::QuestData& quest, bool immediate)
{
    CISpyBoard* board = GetBoard();
    for (const AD::QuestReward& reward : CQuestsData::GetRewards(quest)) {
        if (immediate) {
            if (int(reward.type) == 11) {
                board->SendEvent(BE_PuzzleTokensEarned, CBoardValueData(float(reward.amount)));
            } else if (int(reward.type) == 1) {
                board->SendEvent(BE_GoldEarned, CBoardValueData(float(reward.amount)));
            } else if (int(reward.type) >= 4 && int(reward.type) <= 8) {
                board->SendEvent(BE_GemsChanged);
                ProfileReward gems;
                // Types 4 to 8 map to slots 0 to 4, so rubies, type 5, go to slot 1. FinishScene
                // uses the same slots for the profile's balances.
                gems.amounts[std::size_t(int(reward.type) - 4)] = reward.amount;
                gems.countStatistics = false;
                AddRewardToProfile(gems);
                // Added up over all pop-ups of the visit, as several quests may pay the same gem
                // before the player leaves.
                m_paidGems.amounts[std::size_t(int(reward.type) - 4)] += reward.amount;
            }
            continue;
        }
        if (int(reward.type) == 3) {
            std::vector<int16_t>& states = Profile().shortLists[1];
            for (std::size_t i = 0; i < g_gameDatabase.parkUpgrades.size(); ++i) {
                if (g_gameDatabase.parkUpgrades[i].name != reward.name)
                    continue;
                // The list may be shorter than the upgrade table. With 2 entries and a match at
                // index 4 it grows to 5, and the new entries in between stay 0.
                if (states.size() <= i)
                    states.resize(i + 1, 0);
                states[i] = -3;
            }
        } else if (int(reward.type) == 2) {
            // This object is never placed on the board here; it just carries the item's name in
            // the event. If the name cannot be converted, the event is still sent with the name
            // unset.
            const Core::THolder<CISpyGameObject> item(new CISpyGameObject());
            try {
                item->SetObjectName(Core::WideToUtf8(reward.name));
            } catch (const std::exception&) {
            }
            board->SendEvent(BE_QuestRewardItem, CBoardValueData(item));
        } else if (int(reward.type) == 9) {
            for (const std::wstring& scene : SplitWString(reward.name, L",", -1)) {
                if (scene.empty())
                    continue;
                AD::HOLocationData& record = Profile().sceneTable[scene];
                // A record that has no name yet takes the scene's own key as its name.
                if (record.SceneName.empty())
                    record.SceneName = scene;
                // A scene already open is left alone, so it is not marked as new a second time.
                if (record.IsOpened)
                    continue;
                record.IsActive = record.IsOpened = record.IsNew = true;
                record.secondFlag = true;
            }
        } else if (int(reward.type) == 10) {
            // Park areas, counted from 1: each grants its unlock entry.
            for (const std::wstring& area : SplitWString(reward.name, L",", -1))
                if (!area.empty())
                    GrantUnlockEntry(static_cast<int>(std::wcstol(area.c_str(), nullptr, 10)) - 1);
        }
    }
}

// Builds the icon and text that the pop-up shows for the quest's first reward; further rewards are
// granted but not displayed. No rewards give an empty container, and an unknown type gives an
// empty text without an icon.
Core::THolder<Core::CContainer> BuildRewardLine(const AD::QuestData& quest)
{
    const Core::THolder<Core::CContainer> line = Core::CContainer::Create();
    const std::vector<AD::QuestReward> rewards = CQuestsData::GetRewards(quest);
    if (rewards.empty())
        return line;
    const AD::QuestReward& reward = rewards.front();
    const Core::THolder<Anims::CQuestRewardTextLong> text = Anims::CQuestRewardTextLong::New();
    Core::THolder<Core::CContainer> icon;
    switch (int(reward.type)) {
    case 11: icon = Anims::CQuestRewardPuzzleToken::New(); break;
    case 1: icon = Anims::CQuestRewardGold::New(); break;
    case 4: icon = Anims::CQuestRewardDiamonds::New(); break;
    case 5: icon = Anims::CQuestRewardRubies::New(); break;
    case 6: icon = Anims::CQuestRewardEmeralds::New(); break;
    case 7: icon = Anims::CQuestRewardPearls::New(); break;
    case 8: icon = Anims::CQuestRewardSapphires::New(); break;
    case 2: icon = Anims::CQuestRewardItem::New(); break;
    case 3:
    case 10: icon = Anims::CQuestRewardUpgrade::New(); break;
    case 9: icon = Anims::CQuestRewardScene::New(); break;
    default: break;
    }
    // Currencies show their amount, items and scenes a text made from the reward's name, and
    // upgrades and areas a fixed text.
    switch (int(reward.type)) {
    case 11:
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        text->GetText()->SetText(IntToWString(reward.amount));
        break;
    case 2:
        text->GetText()->SetTextByKey(reward.name, L"QuestReward");
        break;
    case 3:
        text->GetText()->SetTextById(L"UI.NewUpgradeQuestRewardText");
        break;
    case 9:
        text->GetText()->SetText(CQuestListInfo::SceneListText(reward.name));
        break;
    case 10:
        text->GetText()->SetTextById(L"UI.NewAreaQuestRewardText");
        break;
    default:
        break;
    }
    // The line holds just the icon when its width is taken, so the text starts after it. Adding
    // the text first would push it too far right.
    if (icon) {
        line->AddChild(icon);
        text->SetPosition(Width(line), 0.0f);
    }
    line->AddChild(text);
    line->SetPosition(-10.0f, line->GetPosition().y);
    return line;
}

} // namespace ISpy
