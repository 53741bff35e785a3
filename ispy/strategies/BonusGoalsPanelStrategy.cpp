/*
 * Runs a scene's bonus goals one after another: it picks a goal from the table, shows its texts on
 * the panel, turns board events into progress and, on completion, pays the reward and swaps in the
 * next goal. OnEvent passes events to the counting rules in BonusGoalRules.cpp, which end in
 * CompleteGoal; that starts a timed chain through SwapPanel back to StartGoal. The slides, waits
 * and sounds run on m_worker, so Update must keep being called even while no goal is active.
 * m_active says whether finds count, m_goal is a 1-based row of the table, and a row's type, not
 * its number, selects the counting rule. Goals given in this scene are kept in m_history, and the
 * player's past targets in the profile, and both steer the choice.
 */
#include "ispy/strategies/BonusGoalsPanelStrategy.h"

#include "anims/story/BGCheckBox.h"
#include "anims/story/BGRibbons.h"
#include "anims/story/BonusGoalHelpBtn.h"
#include "anims/story/BonusGoalHelpPanel.h"
#include "anims/story/BonusGoalTopPanel.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "ispy/board/BoardActions.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyGameObject.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/strategies/StrategyEvents.h"
#include "ispy/strategies/StrategyHelpers.h"

#include <iterator>

namespace ISpy {

namespace {

    using Self = CBonusGoalsPanelStrategy;
    using Delegate0 = Core::CMethodDelegate0<Self, void>;
    using BoolDelegate = Core::CMethodDelegate1<Self, void, bool>;
    using ClickDelegate = Core::CMethodDelegate3<Self, void, Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
        sf::Mouse::Button>;

    constexpr int kCompletionStatistic = 27;
    constexpr float kHelpDrop = 290.0f;
    constexpr float kPanelLift = 85.0f;
    constexpr float kPanelLeave = 110.0f;

    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text cannot loop. The searched text must not be empty, or the search would keep matching.
    std::wstring ReplaceAll(std::wstring text, const std::wstring& from, const std::wstring& to)
    {
        for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }

} // namespace

// The positions at this moment become the rest positions that later slides start from or return
// to, so the panel must already be in place. The second argument is ignored.
CBonusGoalsPanelStrategy::CBonusGoalsPanelStrategy(Core::THolder<Anims::CBonusGoalTopPanel> panel, Core::Vector2)
    : m_panel(std::move(panel))
{
    if (m_panel) {
        m_panelRest = m_panel->GetPosition();
        if (const Core::THolder<Anims::CBonusGoalHelpPanel> help = m_panel->GetBonusHelpPanel())
            m_helpRest = help->GetPosition();
    }
}

CBonusGoalsPanelStrategy::~CBonusGoalsPanelStrategy()
{
    // Waiting actions hold delegates to this object, so they go before it does.
    m_worker.ClearActions();
    if (m_helpSubscribed && m_panel) {
        if (const auto button = m_panel->GetHelpBtn())
            button->GetClickEvent().Remove(ClickDelegate::Create(this, &Self::OnHelpClicked));
    }
}

std::list<int> CBonusGoalsPanelStrategy::GetEventIds()
{
    return { BE_ChainBonus, BE_SpeedyBonus, BE_CardCompleted, BE_GemFound, BE_MissClick, BE_ItemFound, BE_HintUsed,
        BE_HintShown, StrategyEvent::HintRecharged, BE_HintPressed, BE_CompleteBonus, BE_SceneClick, BE_HudClick,
        BE_LevelComplete, StrategyEvent::BlockTargetCompletion, BE_ChainEnded, BE_ResetBonus,
        StrategyEvent::ActivateBonusGoal, BE_FishTargetTaken, BE_LockedObjectClicked, StrategyEvent::FishHit,
        BE_BrokenItemFound };
}

// ---- the goal table ------------------------------------------------------------------------------

int CBonusGoalsPanelStrategy::GoalCount() { return static_cast<int>(g_gameDatabase.bonusGoals.goals.size()); }

// Goals are numbered from 1, so goal 1 is row 0 of the table. A number outside the table, such as
// the 0 that StartGoal sets when nothing fits, gives a default definition.
BonusGoalDef CBonusGoalsPanelStrategy::GetDef(int goal)
{
    BonusGoalDef def;
    if (goal < 1 || goal > GoalCount())
        return def;
    const AD::BonusGoalData& record = g_gameDatabase.bonusGoals.goals[static_cast<std::size_t>(goal - 1)];
    def.name = record.text;
    def.step = record.value1;
    def.reward = record.value2;
    def.base = record.value3;
    def.timeLimit = record.value4;
    def.type = record.value5;
    return def;
}

BonusGoalDef CBonusGoalsPanelStrategy::GetCurrentDef() const { return GetDef(m_goal); }

// With base 3 and step 2, level 0 asks for 3 and level 1 for 5.
int CBonusGoalsPanelStrategy::GetTarget() const
{
    const BonusGoalDef def = GetCurrentDef();
    return def.base + def.step * m_level;
}

// Type 5 gets its step added to the time as well as to the target, so a higher level asks for more
// finds but allows longer for them.
int CBonusGoalsPanelStrategy::GetTimeLimit() const
{
    const BonusGoalDef def = GetCurrentDef();
    return def.timeLimit + (def.type == 5 ? def.step * m_level : 0);
}

// A table reward of 0 means the target is paid instead, and types 1 and 2 add the target on top.
// For type 1 with target 4, a reward of 0 pays 8 and a reward of 10 pays 14.
int CBonusGoalsPanelStrategy::GetReward() const
{
    const BonusGoalDef def = GetCurrentDef();
    const int target = GetTarget();
    return (def.reward != 0 ? def.reward : target) + (def.type <= 2 ? target : 0);
}

// ---- life cycle ----------------------------------------------------------------------------------

bool CBonusGoalsPanelStrategy::Init()
{
    // A clutter scene has no bonus goals: the panel is taken out of its parent and false is
    // returned before anything is subscribed.
    if (GetBoard()->IsClutterScene()) {
        if (m_panel) {
            m_panel->SetVisible(false);
            if (const Core::THolder<Core::UI::CControlBase> parent = m_panel->GetParentControl())
                parent->RemoveChild(m_panel);
        }
        return false;
    }
    if (m_panel) {
        if (const auto button = m_panel->GetHelpBtn()) {
            button->GetClickEvent().Add(ClickDelegate::Create(this, &Self::OnHelpClicked));
            m_helpSubscribed = true;
        }
    }
    StartGoal();
    // StartGoal has already entered a chosen goal. The second entry does not change the choice,
    // since IsGoalExcluded asks just whether a number is present.
    m_history.push_back(m_goal);
    return true;
}

void CBonusGoalsPanelStrategy::Shutdown()
{
    m_worker.ClearActions();
    if (m_helpSubscribed && m_panel) {
        if (const auto button = m_panel->GetHelpBtn())
            button->GetClickEvent().Remove(ClickDelegate::Create(this, &Self::OnHelpClicked));
        // Keeps the destructor from removing the same handler again.
        m_helpSubscribed = false;
    }
}

void CBonusGoalsPanelStrategy::Update(float dt)
{
    // The goal's clock stands still between goals, but the worker goes on, because the panel swap
    // runs while m_active is false.
    if (m_active)
        m_timer += dt;
    m_worker.UpdateActions(dt);
}

void CBonusGoalsPanelStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    switch (eventId) {
    case BE_SceneClick:
    case BE_HudClick:
        CloseHelpPanel();
        break;
    case BE_ItemFound:
        // Type 16 wants the hinted object itself. Type 15 wants the object set by FishHit, and
        // finds with "fish" in their name do not count for it.
        OnTargetTaken(16, data.object);
        if (data.name.find("fish") == std::string::npos)
            OnTargetTaken(15, data.object);
        CheckPairGoal(data.object);
        CheckSideGoal(data.object);
        break;
    case BE_HintShown:
        // Starting at -2 gives two seconds on top of the goal's time limit, counted from the
        // moment the hint is shown.
        SetTarget(16, data.object, true, -2.0f);
        break;
    case BE_MissClick:
    case BE_LockedObjectClicked:
        StrategyLog() << "BG LockedGameObjectClicked\n";
        for (const int type : { 7, 13, 14 })
            ResetCounter(type);
        break;
    case BE_GemFound:
        // Comes first with true, because the gem being reported is still counted among the tagged
        // ones.
        CheckGems(true);
        AddTimedProgress(5, true);
        AddProgress(7, 1);
        AddProgress(10, 1);
        CheckSideGoal(data.object);
        break;
    case BE_ChainEnded:
        ResetCounter(1);
        // The chain is counted here whatever the current goal is, so that goal 1 can take over a
        // chain already under way.
        m_chainCount = 0;
        break;
    case BE_LevelComplete:
        m_levelFinished = true;
        break;
    case BE_CardCompleted:
        OnCardFind(data, false);
        break;
    case BE_HintUsed:
        StrategyLog() << "BG HintUsed\n";
        // Type 10 is reset in here, which is why it is not in the list below.
        OnHintTarget(data.object);
        for (const int type : { 7, 3, 4, 8, 9, 12, 11 })
            ResetCounter(type);
        // Stays set until the next completed card, whose OnCardFind reads it and then clears it.
        m_hintUsed = true;
        break;
    case BE_SpeedyBonus:
        AddProgress(2, 1);
        break;
    case BE_ChainBonus:
        AddProgress(1, 1);
        m_chainCount += 1;
        break;
    case BE_CompleteBonus:
        // Before any goal there is no type to complete.
        if (GetCurrentDef().type != 0)
            CompleteGoal(GetCurrentDef().type);
        break;
    case StrategyEvent::FishHit:
        SetTarget(15, data.object, false, 0.0f);
        break;
    case BE_BrokenItemFound:
        OnCardFind(data, true);
        break;
    case BE_FishTargetTaken:
        ResetCounter(2);
        break;
    case StrategyEvent::ActivateBonusGoal:
        m_active = true;
        break;
    case BE_ResetBonus:
        ResetToFirstGoal();
        break;
    case StrategyEvent::BlockTargetCompletion:
        m_noCompletion = true;
        break;
    default:
        break;
    }
}

// ---- goals ---------------------------------------------------------------------------------------

void CBonusGoalsPanelStrategy::StartGoal()
{
    // Chosen before m_history changes, since the goals already in it are excluded.
    const int goal = ChooseGoal();
    if (goal < 1) {
        // No goal fits this scene: the panel leaves and nothing is counted.
        StrategyLog() << "BG no bonus goal fits the scene\n";
        m_goal = 0;
        m_active = false;
        if (m_panel)
            m_panel->SetVisible(false);
        return;
    }
    m_goal = goal;
    m_history.push_back(m_goal);
    const BonusGoalDef def = GetCurrentDef();
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    // This list in the profile drives later choices: its length tells ChooseLaggingGoal how often
    // the goal was given, and its entries equal to the base tell IsRepeatedGoal when to raise the
    // level.
    profile.bonusGoalShortLists[m_goal].push_back(static_cast<int16_t>(def.base + def.step * m_level));
    m_active = true;
    // The order matters: ResetGoal sets the level to 0, ApplyLevelRule may raise it, and the texts
    // show the target, limit and reward that follow from it.
    ResetGoal();
    ApplyLevelRule();
    ShowGoalTexts();
    // A chain begun before the goal appeared counts toward it. This must come after ResetGoal,
    // which clears the counter.
    if (m_goal == 1)
        m_counter = m_chainCount;
    // If the new goal is the gem sweep and no gem is left, no gem event can complete it, so this
    // check does.
    m_worker.AddAction(Core::CWaitAction::Create(2.5f))
        ->Then(Core::CExecuteAction1<bool>::Create(BoolDelegate::Create(this, &Self::CheckGems), false));
}

void CBonusGoalsPanelStrategy::ApplyLevelRule()
{
    // A goal already given several times at its base target moves up to level 1, but in about one
    // case in five it stays at the base.
    m_level = IsRepeatedGoal(m_goal) ? 1 : 0;
    if (m_level > 0 && Rand15() % 100 < 20)
        m_level = 0;
}

// Clears the state that belongs to one goal. The chain count, the hint flag and the number of
// completed goals outlive it, and m_active is left to the caller.
void CBonusGoalsPanelStrategy::ResetGoal()
{
    m_timer = 0.0f;
    m_counter = 0;
    m_lastCard = 0;
    m_level = 0;
    m_lastName.clear();
    if (m_panel) {
        if (const auto check = m_panel->GetCheckBox()) {
            if (const Core::THolder<Core::CAnimator> animator = check->GetAnimator())
                animator->SetProgress(0.0f);
        }
    }
    m_stamps.clear();
    m_lastBounds = Core::Bounds();
    m_target = Core::THolder<CISpyGameObject>();
    m_noCompletion = false;
}

// Goes back to goal 1 without a choice and without an entry in the profile. The running chain is
// carried over as in StartGoal, and m_active stays as it was.
void CBonusGoalsPanelStrategy::ResetToFirstGoal()
{
    m_goal = 1;
    ResetGoal();
    ApplyLevelRule();
    ShowGoalTexts();
    m_counter = m_chainCount;
    m_history.push_back(1);
}

void CBonusGoalsPanelStrategy::ShowGoalTexts()
{
    if (!m_panel)
        return;
    const BonusGoalDef def = GetCurrentDef();
    const int target = GetTarget();
    std::wstring title = Core::GetTextByKey(Core::Format(std::wstring(L"{0}_title"), def.name), L"BonusGoals");
    // The number brings its own leading space, so that leaving it out for goal 2 with target 1
    // leaves no gap in the title. {1} takes the time limit.
    title = ReplaceAll(title, L"{0}", m_goal == 2 && target == 1 ? std::wstring() : L" " + std::to_wstring(target));
    title = ReplaceAll(title, L"{1}", std::to_wstring(GetTimeLimit()));
    if (const Core::THolder<Core::CLabel> label = m_panel->GetTextValue())
        label->SetText(title);
    if (const auto help = m_panel->GetBonusHelpPanel()) {
        if (const Core::THolder<Core::CLabel> label = help->GetDescrValue())
            label->SetText(Core::GetTextByKey(Core::Format(std::wstring(L"{0}_descr"), def.name), L"BonusGoals"));
    }
    if (const Core::THolder<Core::CLabel> label = m_panel->GetRewardValue())
        label->SetText(std::to_wstring(GetReward()));
}

Core::THolder<Core::CActionBase> CBonusGoalsPanelStrategy::Move(
    Core::THolder<Core::CComponent> target, Core::Vector2 from, Core::Vector2 to, float duration)
{
    return Core::CFlyAction::CreateMove(std::move(target), duration, Core::DoLineStrategy<Core::Vector2>::Create(from, to), true);
}

void CBonusGoalsPanelStrategy::OnHelpClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_active)
        OpenHelpPanel();
}

// Called at the end of a slide, so a panel that is still dropping counts as closed.
void CBonusGoalsPanelStrategy::SetHelpOpen(bool open) { m_helpOpen = open ? 1.0f : 0.0f; }

void CBonusGoalsPanelStrategy::OpenHelpPanel()
{
    if (m_helpOpen != 0.0f || !m_active || !m_panel)
        return;
    const auto help = m_panel->GetBonusHelpPanel();
    if (!help)
        return;
    // Starts from where the panel is now, but aims at a point measured from the stored rest
    // position, so repeated openings do not add up.
    m_worker.QueueAction(Move(help, help->GetPosition(), Shifted(m_helpRest, 0.0f, kHelpDrop), 0.3f))
        ->Then(Core::CExecuteAction1<bool>::Create(BoolDelegate::Create(this, &Self::SetHelpOpen), true));
}

void CBonusGoalsPanelStrategy::CloseHelpPanel()
{
    if (m_helpOpen == 0.0f || !m_panel)
        return;
    const auto help = m_panel->GetBonusHelpPanel();
    if (!help)
        return;
    m_worker.QueueAction(Move(help, help->GetPosition(), m_helpRest, 0.3f))
        ->Then(Core::CExecuteAction1<bool>::Create(BoolDelegate::Create(this, &Self::SetHelpOpen), false));
}

// The coins are announced to the board one second later through BE_GoldEarned; nothing is credited
// here.
void CBonusGoalsPanelStrategy::QueueReward(int coins)
{
    CBoardValueData payload(static_cast<float>(coins));
    m_worker.QueueAction(Core::CWaitAction::Create(1.0f))
        ->Then(CActionOnBoardValue::Create(GetBoard(), BE_GoldEarned, payload));
}

void CBonusGoalsPanelStrategy::CompleteGoal(int type)
{
    m_completed += 1;
    // Set before anything else is triggered, so that further progress reported by the same event
    // cannot complete the goal twice.
    m_active = false;
    CloseHelpPanel();
    Core::PlaySound("HO_Bonus", false, 0.0f);
    // The reward depends on m_goal and m_level, so it is worked out here, before the delayed
    // SwapPanel brings in the next goal.
    QueueReward(GetReward());
    if (m_panel) {
        if (const auto check = m_panel->GetCheckBox()) {
            if (const Core::THolder<Core::CAnimator> animator = check->GetAnimator())
                animator->Play();
        }
    }
    m_worker.AddAction(Core::CWaitAction::Create(1.5f))->Then(Core::Execute(Delegate0::Create(this, &Self::SwapPanel)));
    CBoardValueData completed(static_cast<float>(type));
    GetBoard()->SendEvent(BE_PanelGoalCompleted, completed);
    // Equality rather than "at least" makes the sixth completed goal raise the statistic once, and
    // later goals leave it alone.
    if (m_completed == 6)
        CStatTrophyManager::Instance().IncrementStat(kCompletionStatistic);
    if (type == 3) {
        CBoardValueData close(5.0f);
        GetBoard()->SendEvent(BE_CloseTutorial, close);
    }
}

void CBonusGoalsPanelStrategy::SwapPanel()
{
    Core::PlaySound("bonus_goal_creak", false, 0.0f);
    m_worker.AddAction(Core::CWaitAction::Create(0.51f))->Then(Core::CActionsPlaySound::Create("bonus_goal_creak", false, 0.4f));
    if (!m_panel)
        return;
    const Core::Vector2 current = m_panel->GetPosition();
    // ChooseGoal serves here as a test of whether a goal still fits. Its pick is thrown away, and
    // StartGoal chooses again once the panel is up.
    const bool last = m_levelFinished || SavedCardCount(*GetBoard()) < 3 || ChooseGoal() < 1;
    if (last) {
        // No goal follows, so the panel moves up by the larger distance and has no step that
        // brings it back.
        m_worker.QueueAction(Move(m_panel, current, Shifted(m_panelRest, 0.0f, -kPanelLeave), 0.5f));
        return;
    }
    const Core::Vector2 up = Shifted(m_panelRest, 0.0f, -kPanelLift);
    const Core::THolder<Core::CActionBase> first = Move(m_panel, current, up, 0.5f);
    // StartGoal runs while the panel is raised, so the check box and the texts change there, and
    // the panel comes down with the new goal.
    first->Then(Core::Execute(Delegate0::Create(this, &Self::StartGoal)))
        ->Then(Move(m_panel, up, m_panelRest, 0.5f))
        ->Then(Core::Execute(Delegate0::Create(this, &Self::ShowRibbons)));
    m_worker.QueueAction(first);
}

void CBonusGoalsPanelStrategy::ShowRibbons()
{
    if (!m_panel)
        return;
    const auto ribbons = m_panel->GetRibbons();
    if (!ribbons)
        return;
    switch (m_completed) {
    case 1: ribbons->PlayRibbonClip1(); break;
    case 2: ribbons->PlayRibbonClip2(); break;
    case 3: ribbons->PlayRibbonClip3(); break;
    case 4: ribbons->PlayRibbonClip4(); break;
    case 5: ribbons->PlayRibbonClip5(); break;
    case 6: ribbons->PlayRibbonClip6(); break;
    case 7: ribbons->PlayRibbonClip7(); break;
    case 8: ribbons->PlayRibbonClip8(); break;
    default:
        // With a count that has no clip of its own, the ribbons jump to the end of their
        // animation.
        if (const Core::THolder<Core::CAnimator> animator = ribbons->GetAnimator())
            animator->SetProgress(1.0f);
        break;
    }
}

// ---- choice and history --------------------------------------------------------------------------

int CBonusGoalsPanelStrategy::ChooseGoal()
{
    // The goals numbered above kAlwaysCandidates join the draw while findable objects other than
    // interactive ones remain.
    int count = kAlwaysCandidates;
    if (!GoalFindableObjects().empty())
        count = GoalCount();
    int goal = ChooseLaggingGoal(count);
    if (goal < 0)
        goal = ChooseRandomGoal(count);
    return goal;
}

// Returns the lowest goal that some other goal leads by more than 4 entries in the profile, so
// that none falls far behind. With 6 entries against 1 the lead is 5 and the goal is picked; with
// 5 against 1 it is 4 and it is not.
int CBonusGoalsPanelStrategy::ChooseLaggingGoal(int count)
{
    auto& history = CProfileManager::Instance().GetCurrentProfile().bonusGoalShortLists;
    for (int i = 1; i <= count; ++i) {
        for (int j = 1; j <= count; ++j) {
            const int given = static_cast<int>(history[j].size());
            const int mine = static_cast<int>(history[i].size());
            if (given - mine > 4 && !IsGoalExcluded(i))
                return i;
        }
    }
    return -1;
}

int CBonusGoalsPanelStrategy::ChooseRandomGoal(int count)
{
    if (count < 1)
        return -1;
    // The limit on draws ends the search when no goal is allowed. The check on count above also
    // guards the remainder against a zero divisor.
    for (int draw = 0; draw < 801; ++draw) {
        const int goal = Rand15() % count + 1;
        if (!IsGoalExcluded(goal))
            return goal;
    }
    return -1;
}

bool CBonusGoalsPanelStrategy::IsGoalExcluded(int goal)
{
    // A number without a definition, or a definition without a target, can never be given.
    if (goal < 1 || goal > GoalCount()) {
        StrategyLog() << "BG no definition for bonus goal " << goal << "\n";
        return true;
    }
    // A goal is given once per scene, and of those above kAlwaysCandidates just one: after the
    // first of them, the rest are excluded too.
    for (const int given : m_history) {
        if (given == goal || (goal > kAlwaysCandidates && given > kAlwaysCandidates))
            return true;
    }
    const BonusGoalDef def = GetDef(goal);
    // A repeated goal is judged one step higher: with base 3, step 2 and m_level 0, it is checked
    // against 5 instead of 3.
    const int t = def.base + def.step * (IsRepeatedGoal(goal) ? m_level + 1 : m_level);
    // Every type but the gem sweep (6) and the fish (15) counts up to its target; a table row whose
    // target is not above 0 would complete at once, so it is left out.
    if (t <= 0 && def.type != 6 && def.type != 15) {
        StrategyLog() << "BG bonus goal " << goal << " has no target\n";
        return true;
    }
    const int cards = SavedCardCount(*GetBoard());
    // The cases are goal numbers, not types, so reordering the table's rows means changing them
    // too.
    switch (goal) {
    case 1:
    case 2:
        // Goals 1 and 2 need more cards than the target, while the next group can do with exactly
        // as many: with 6 cards and t of 6, goal 1 is excluded and goal 3 allowed.
        if (t >= cards)
            return true;
        break;
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 14:
        if (t > cards)
            return true;
        break;
    case 11:
    case 12:
        if (cards < 3)
            return true;
        break;
    case 16:
        // Type 16 waits for a shown hint, and goal 16 is offered just when the profile has
        // autoHint on.
        if (!CProfileManager::Instance().GetCurrentProfile().autoHint)
            return true;
        break;
    default:
        break;
    }
    return false;
}

// True once the profile holds at least three entries at the base target. With base 4, the list 4,
// 4, 6, 4 has three and qualifies. A goal without a step has no higher level, so it does not count
// as repeated.
bool CBonusGoalsPanelStrategy::IsRepeatedGoal(int goal)
{
    const BonusGoalDef def = GetDef(goal);
    if (def.step <= 0)
        return false;
    const auto& list = CProfileManager::Instance().GetCurrentProfile().bonusGoalShortLists[goal];
    int atBase = 0;
    for (const int16_t given : list) {
        if (given == def.base)
            ++atBase;
    }
    return atBase > 2;
}

} // namespace ISpy
