/*
 * Builds a ring of level buttons from the profile and turns clicks on them into one event. Fill
 * must run first: it creates the buttons invisible, each tagged with its level, and Expand and
 * Collapse then only move and fade what Fill stored. A click or a press outside sets the chosen
 * level before the event goes out, because the listener gets just the ring and reads the level
 * back from it. Without an owner no event is raised from user input, so SetOwner belongs to the
 * setup.
 */
#include "minigames/framework/MinigamesNumbersControl.h"

#include "anims/minigames/puzzle_menu/YsNoAnim.h"
#include "anims/extras/puzzle_menu/MinigameSolvedBtn.h"
#include "anims/extras/puzzle_menu/folders/PuzzleMenuVec.h"
#include "app/MinigameLevels.h"
#include "app/Profile.h"
#include "app/gamedata/MinigameTypes.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/Strategies.h"
#include "minigames/TaggedContainer.h"
#include "minigames/framework/MiniGameRecords.h"

#include <cmath>
#include <numbers>

namespace {

using LevelButton = CTaggedContainer<Core::UI::CButton, int>;
using ClickDelegate = Core::CMethodDelegate3<CMinigamesNumbersControl, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

} // namespace

Core::THolder<CMinigamesNumbersControl> CMinigamesNumbersControl::Create()
{
    return Core::THolder<CMinigamesNumbersControl>(new CMinigamesNumbersControl());
}

CMinigamesNumbersControl::CMinigamesNumbersControl() = default;
CMinigamesNumbersControl::~CMinigamesNumbersControl() = default;

// The level is the zero-based index, so a type's first level ends in "_0". Wins are stored under
// the same form of key; a change on one side alone would make solved levels look unsolved.
std::wstring CMinigamesNumbersControl::MakeLevelKey(int minigameType, int level)
{
    return Core::Format(L"{0}_{1}", FindMinigameEntry(minigameType).name, level);
}

Core::THolder<Core::UI::CButton> CMinigamesNumbersControl::CreateMenuButton(const std::string& name)
{
    const Core::THolder<Core::IContainerR> factory = Anims::PuzzleMenuVec::Get(name);
    if (!factory)
        return {};
    return factory->Create().Cast<Core::UI::CButton>();
}

// Reads the profile once, so later wins do not show until a new ring is filled. Buttons are
// appended to the list, so a second call would add to the first set instead of replacing it.
void CMinigamesNumbersControl::Fill(int minigameType)
{
    m_minigameType = minigameType;
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const int open = MiniGameRecords::OpenLevelsOf(profile, minigameType);
    for (int i = 0; i < kLevelCount; ++i) {
        const PuzzleLevelState& result = profile.puzzleLevelStates[MakeLevelKey(minigameType, i)];
        const bool solved = result.secondFlag && result.firstFlag;
        // Class names count from 1 and levels from 0: index 0 uses "MinigameLevel1Btn". Solved
        // levels share one class whatever their index.
        const std::string name = solved ? "MinigameSolvedBtn" : "MinigameLevel" + std::to_string(i + 1) + "Btn";
        const Core::THolder<Core::UI::CButton> button = CreateMenuButton(name);
        if (!button)
            continue;
        if (solved) {
            if (const auto solvedButton = button.Cast<Anims::CMinigameSolvedBtn>()) {
                if (const Core::THolder<Anims::CYsNoAnim> marks = solvedButton->GetYsNoAnim()) {
                    if (marks->GetNo())
                        marks->GetNo()->SetVisible(false);
                    if (marks->GetYes())
                        marks->GetYes()->SetVisible(true);
                }
            }
        }
        // The click handler reads the level from this tag and not from the place in the list,
        // since a button that could not be created is skipped and shifts the ones after it.
        if (const auto tagged = button.Cast<LevelButton>())
            tagged->SetTagValue(i);
        button->SetTag(i);
        button->ClearSounds();
        // With three open levels, indices 0 to 2 stay enabled and 3 to 14 are disabled.
        if (i >= open)
            button->SetEnabled(false);
        button->GetClickEvent().Add(ClickDelegate::Create(this, &CMinigamesNumbersControl::OnLevelButtonClicked));
        button->SetOpacity(0.0f);
        m_buttons.push_back(button);
        AddChildControl(button);
        AddChild(button);
    }
    SetDepth(kDepth);
}

void CMinigamesNumbersControl::Expand()
{
    // Drops flights still under way from an earlier call, so that no button is driven by two
    // actions at once.
    ClearActions();
    const std::size_t n = m_buttons.size();
    if (n == 0)
        return;
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i) * step;
        // The circle's centre is (-4, -42). With 15 buttons the step is 24 degrees: button 0 goes
        // to (-116, -42), and button 1, with sx = -46 and cx = -103, to (-107, 4). Rounding down
        // keeps the targets on whole units.
        const float sx = std::floor(std::sin(angle) * -kRadius);
        const float cx = std::floor(std::cos(angle) * -kRadius);
        const Core::Vector2 target(cx - 4.0f, -42.0f - sx);
        AddAction(Core::THolder<Core::CActionBase>(new Core::CFlyAction(m_buttons[i], kFlightTime,
            Core::DoLineStrategy<Core::Vector2>::Create(Core::Vector2(0.0f, 0.0f), target),
            Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
            Core::DoLineStrategy<float>::Create(0.0f, 1.0f), true)));
    }
}

void CMinigamesNumbersControl::Collapse()
{
    // Running flights must go first, or they would move and show the buttons again after the reset
    // below.
    ClearActions();
    m_chosenLevel = -1;
    for (const Core::THolder<Core::UI::CButton>& button : m_buttons) {
        button->SetOpacity(0.0f);
        button->SetPosition(Core::Vector2(0.0f, 0.0f));
    }
}

void CMinigamesNumbersControl::RaiseLevelChosenIfOwned()
{
    if (m_owner)
        RaiseLevelChosen();
}

// The flights queued by Expand advance only through UpdateActions; the ring is its own action
// worker.
void CMinigamesNumbersControl::OnUpdate(const float& dt)
{
    Core::UI::CControlBase::OnUpdate(dt);
    UpdateActions(dt);
}

void CMinigamesNumbersControl::OnClosed()
{
    Core::UI::CControlBase::OnClosed();
    m_owner = {};
}

void CMinigamesNumbersControl::OnMouseDownOutside(const Core::Vector2& position, sf::Mouse::Button button)
{
    Core::UI::CControlBase::OnMouseDownOutside(position, button);
    // Reset before the event, so the listener sees -1 and folds the ring. A press on the owner
    // itself raises nothing and leaves the ring open.
    m_chosenLevel = -1;
    if (m_owner && !m_owner->HitTest(position))
        RaiseLevelChosen();
}

void CMinigamesNumbersControl::OnLevelButtonClicked(
    Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&, sf::Mouse::Button)
{
    const auto tagged = sender.Cast<LevelButton>();
    if (!tagged)
        return;
    m_chosenLevel = tagged->GetTagValue();
    if (m_owner)
        RaiseLevelChosen();
}

void CMinigamesNumbersControl::RaiseLevelChosen()
{
    const Core::THolder<Core::UI::CControlBase> self = ThisControl();
    m_levelChosen.Invoke(self);
}
