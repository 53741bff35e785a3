/*
 * Watches finds, misses, gems and hints in a scene and rewards bonus goals. OnEvent and
 * OnItemFound keep the counters and open three timed windows, for chains, speedy finds and hinted
 * objects, and Update closes those that run out. Achieved goals go through AwardGoal, which raises
 * the profile's counter, tells the board, adds coins and shows a text. One find can win several
 * goals at once, so the texts share a delay and a stack height that Update lets run down.
 */
#include "ispy/strategies/KudosStrategy.h"

#include "anims/hidden_object/HoHintButton.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/hidden_object/ItemNameAnim.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/StatisticsCells.h"
#include "core3/Animator.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/TextTable.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/strategies/StrategyHelpers.h"

#include <algorithm>

namespace ISpy {

namespace {

    // Indexed by goal number, as is kCounterCells, so both tables must keep the order of the
    // goals.
    const wchar_t* const kGoalKeys[CKudosStrategy::GoalCount] = { L"KUDOS.Chain", L"KUDOS.Speedy",
        L"KUDOS.EagleEye", L"KUDOS.NoMistakes", L"KUDOS.NervesOfSteel", L"KUDOS.ZenMaster", L"KUDOS.Gemtastic",
        L"KUDOS.Sneaky", L"KUDOS.NoHints" };

    // The lifetime statistics cells of the goals' counters, which the bonus screen's statistics page shows.
    constexpr std::size_t kCounterCells[CKudosStrategy::GoalCount] = { StatCell::KudosChain, StatCell::KudosSpeedy,
        StatCell::KudosEagleEye, StatCell::KudosNoMistakes, StatCell::KudosNervesOfSteel, StatCell::KudosZenMaster,
        StatCell::KudosGemtastic, StatCell::KudosSneaky, StatCell::KudosNoHints };

    // The multiplier of chain and speedy awards: the count within 1..13.
    int Multiplier(int count) { return std::clamp(count, 1, 13); }
    // Chain and speedy rewards: base plus one per find beyond the first.
    int StreakReward(int count, int base) { return (count > 1 ? count - 1 : 0) + base; }

    // From 13 on the sound stays "mult13", while the reward and the count in the text go on
    // growing.
    void PlayMultiplierSound(int count)
    {
        Core::PlaySound("mult" + std::to_string(Multiplier(count)), false, 0.0f);
    }

} // namespace

// Hands out a reference into the profile, so the caller's addition changes the statistics
// directly. A goal number outside the table is clamped to the first or last goal and cannot index
// past the end.
int& KudosCounter(PlayerProfile& profile, int goal)
{
    return profile.statistics.values[kCounterCells[std::clamp(goal, 0, CKudosStrategy::GoalCount - 1)]];
}
int& BestChain(PlayerProfile& profile) { return profile.statistics.values[StatCell::BestChain]; }
int& BestSpeedyStreak(PlayerProfile& profile) { return profile.statistics.values[StatCell::BestSpeedyStreak]; }

CKudosStrategy::CKudosStrategy(Core::THolder<Anims::CISpyScreenUI> panel)
    : m_panel(std::move(panel))
{
}

CKudosStrategy::~CKudosStrategy() = default;

std::list<int> CKudosStrategy::GetEventIds()
{
    return { BE_ItemFound, 38, BE_SceneClick, BE_MissClick, BE_GemFound, BE_HintShown, BE_LevelComplete,
        BE_CardItemsShown, BE_HintUsed, BE_InteractiveUsed, BE_FishTargetTaken };
}

bool CKudosStrategy::Init()
{
    if (GetBoard()->IsClutterScene())
        return false;
    m_goalKeys.assign(std::begin(kGoalKeys), std::end(kGoalKeys));
    return true;
}

void CKudosStrategy::SendValue(int eventId, float value)
{
    CBoardValueData payload(value);
    GetBoard()->SendEvent(eventId, payload);
}

void CKudosStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    switch (eventId) {
    case BE_FishTargetTaken:
        StrategyLog() << ">>> Sneaky bonus goal achieved\n";
        AwardGoal(Sneaky, data.object, 6);
        break;
    case BE_ItemFound:
        OnItemFound(data.object);
        break;
    case BE_MissClick:
        // A miss breaks the run, so the next award for clean finds needs five new finds.
        m_cleanFinds = 0;
        break;
    case BE_GemFound:
        // Only the third gem pays; a fourth moves the counter past 3 and wins nothing.
        if (++m_gemsFound == 3) {
            StrategyLog() << ">>> Gemnastic bonus goal achieved\n";
            Core::PlaySound("gemnastic", false, 0.0f);
            AwardGoal(Gemtastic, data.object, 3);
        }
        break;
    case BE_HintUsed:
        m_noHintUsed = false;
        break;
    case BE_HintShown:
        // A further hint inside a running window changes neither its object nor its time, so the
        // object hinted first stays the one to find.
        if (!m_eagleEyeRunning) {
            m_eagleEyeRunning = true;
            m_eagleEyeTimer = 0.0f;
            m_eagleEyeObject = data.object;
        }
        break;
    case BE_LevelComplete:
        if (m_noHintUsed) {
            StrategyLog() << ">>> No Hints bonus goal achieved\n";
            // No object belongs to this goal, so AwardGoal shows its text at a fixed place.
            AwardGoal(NoHints, Core::THolder<CISpyGameObject>(), 3);
        }
        break;
    case BE_CardItemsShown:
        // A new card restarts the window and replaces the former card's objects, even if that
        // window was still running.
        m_speedyTimer = 0.0f;
        m_speedyRunning = true;
        m_speedyCount = 0;
        m_speedyObjects.clear();
        // The list holds plain pointers that OnItemFound only compares and never follows. Empty
        // parts are skipped.
        for (const Core::THolder<CBoardValueData>& part : data.parts) {
            if (part)
                m_speedyObjects.push_back(part->object.Get());
        }
        break;
    default:
        break;
    }
}

// The first find opens a chain and pays nothing for it. The second makes the count 1 and pays 2,
// the third makes it 2 and pays 1 + 2 = 3.
void CKudosStrategy::OnItemFound(const Core::THolder<CISpyGameObject>& object)
{
    if (!m_chainRunning) {
        m_chainRunning = true;
        m_chainTimer = 0.0f;
        m_chainCount = 0;
    } else {
        ++m_chainCount;
        PlayMultiplierSound(m_chainCount);
        const int reward = StreakReward(m_chainCount, 2);
        StrategyLog() << ">>> Chain bonus goal achieved, multiplier : x" << m_chainCount << ", reward " << reward << "\n";
        AwardGoal(Chain, object, reward);
        SendValue(BE_ChainBonus, static_cast<float>(reward));
        // Each linked find restarts the window, so it limits the gap between two finds and not the
        // length of the chain.
        m_chainTimer = 0.0f;
        // Kept at once: the scene may end while the chain still runs.
        int& best = BestChain(CProfileManager::Instance().GetCurrentProfile());
        best = std::max(best, m_chainCount);
    }

    // The test for null comes first because a card part without an object leaves a null pointer in
    // the list, which an empty find would otherwise match.
    const bool speedyObject = object
        && std::find(m_speedyObjects.begin(), m_speedyObjects.end(), object.Get()) != m_speedyObjects.end();
    if (m_speedyRunning && speedyObject) {
        ++m_speedyCount;
        PlayMultiplierSound(m_speedyCount);
        // The first speedy find pays 5, the third 2 + 5 = 7.
        const int reward = StreakReward(m_speedyCount, 5);
        StrategyLog() << ">>> Speedy bonus goal achieved, multiplier : x" << m_speedyCount << ", reward " << reward
                      << "\n";
        SendValue(BE_SpeedyBonus, static_cast<float>(reward));
        CProfileManager& profiles = CProfileManager::Instance();
        // In the Game program the record is raised with the find itself; in the others Update does
        // it when the window ends.
        if (profiles.GetProgram() == CProfileManager::Program::Game) {
            int& best = BestSpeedyStreak(profiles.GetCurrentProfile());
            best = std::max(best, m_speedyCount);
        }
        AwardGoal(Speedy, object, reward);
    }

    // Pays only for the very object the hint showed, and only while Update has not yet closed the
    // window.
    if (object && object == m_eagleEyeObject && m_eagleEyeRunning) {
        StrategyLog() << ">>> Eagle Eye bonus goal achieved\n";
        AwardGoal(EagleEye, object, 5);
    }

    ++m_cleanFinds;
    // The counts are tested for equality, so an unbroken run pays at its 5th, 10th and 15th find
    // and then no more until a miss sets it back to zero.
    if (m_cleanFinds == 5) {
        StrategyLog() << ">>> No mistakes bonus goal achieved\n";
        AwardGoal(NoMistakes, object, 3);
    } else if (m_cleanFinds == 10) {
        StrategyLog() << ">>> Nerves Of Steel bonus goal achieved\n";
        AwardGoal(NervesOfSteel, object, 4);
    } else if (m_cleanFinds == 15) {
        StrategyLog() << ">>> Zen Master bonus goal achieved\n";
        AwardGoal(ZenMaster, object, 5);
    }
}

void CKudosStrategy::Update(float dt)
{
    if (m_textStack > 0.0f)
        m_textStack -= dt;
    if (m_chainRunning) {
        m_chainTimer += dt;
        if (m_chainTimer > kChainWindow) {
            m_chainTimer = 0.0f;
            m_chainRunning = false;
            m_chainCount = 1;
            CBoardValueData payload;
            GetBoard()->SendEvent(BE_ChainEnded, payload);
        }
    }
    if (m_eagleEyeRunning) {
        m_eagleEyeTimer += dt;
        if (m_eagleEyeTimer > kEagleEyeWindow) {
            m_eagleEyeTimer = 0.0f;
            m_eagleEyeRunning = false;
        }
    }
    if (m_speedyRunning) {
        // Speedy finds do not restart this timer, unlike the chain's: the window runs from the
        // moment the card's items are shown.
        m_speedyTimer += dt;
        if (m_speedyTimer > kSpeedyWindow) {
            m_speedyObjects.clear();
            m_speedyRunning = false;
            CProfileManager& profiles = CProfileManager::Instance();
            // Has to happen before the count is reset below. A window without a speedy find leaves
            // the record alone.
            if (m_speedyCount > 0 && profiles.GetProgram() != CProfileManager::Program::Game) {
                int& best = BestSpeedyStreak(profiles.GetCurrentProfile());
                best = std::max(best, m_speedyCount);
            }
            m_speedyCount = 1;
            m_speedyTimer = 0.0f;
        }
    }
    // Held at zero, so that a quiet stretch cannot build up a negative delay that would bring
    // later texts forward.
    if (m_textDelay > 0.0f)
        m_textDelay -= dt;
    else
        m_textDelay = 0.0f;
}

// Callers raise m_chainCount or m_speedyCount before the call, because the text is built from
// them. In Seek and Sprint mode the goal is still counted and announced, but no coins are added
// and the text carries no reward.
void CKudosStrategy::AwardGoal(int goal, Core::THolder<CISpyGameObject> object, int reward)
{
    CProfileManager& profiles = CProfileManager::Instance();
    KudosCounter(profiles.GetCurrentProfile(), goal) += 1;
    SendValue(BE_BonusGoalAchieved, static_cast<float>(goal));

    std::wstring suffix;
    if (!profiles.IsSeekAndSprintMode()) {
        AddCoinsToProfile(static_cast<float>(reward), false);
        suffix = Core::Format(std::wstring(L" ${0}"), reward);
    }
    const std::wstring goalText = Core::GetText(m_goalKeys.empty() ? std::wstring(kGoalKeys[goal]) : m_goalKeys[goal]);
    // The count appears only from 2 up: a speedy count of 3 takes KUDOS.New3 with the 3, a count
    // of 1 takes KUDOS.New2 without it. For other goals the value in count below goes unread.
    const bool counted = (goal == Chain && m_chainCount > 1) || (goal == Speedy && m_speedyCount > 1);
    const int count = goal == Chain ? m_chainCount : m_speedyCount;
    const std::wstring text = counted ? Core::Format(Core::GetText(L"KUDOS.New3"), goalText, count, suffix)
                                      : Core::Format(Core::GetText(L"KUDOS.New2"), goalText, suffix);

    // The text appears at the object if there is one, at a fixed spot for NoHints, and otherwise
    // as a caption on the panel, placed by the hint button. Without a panel such a goal counts but
    // shows no text.
    if (object) {
        ShowKudosText(text, object, Core::Vector2());
    } else if (goal == NoHints) {
        ShowKudosText(text, Core::THolder<CISpyGameObject>(), Core::Vector2(-550.0f, 325.0f));
    } else if (m_panel) {
        const Core::THolder<Anims::CItemNameAnim> caption = Anims::CItemNameAnim::New();
        if (const Core::THolder<Core::CLabel> label = caption->GetLabel()) {
            label->SetText(text);
            label->SetColor(sf::Color::White);
        }
        if (const Core::THolder<Anims::CHoHintButton> button = m_panel->GetHintButton()) {
            const Core::Vector2 place = button->GetPosition();
            caption->SetPosition(place.x, place.y + 90.0f);
            caption->SetDepth(button->GetDepth() + 20);
        }
        m_panel->AddChild(caption);
        if (const Core::THolder<Core::CAnimator> animator = caption->GetAnimator()) {
            animator->Play();
            animator->SetAutoRemove(true);
        }
    }
    // Raised after the text is shown, so it holds back the next text and not this one.
    m_textDelay += 0.1f;
}

// Staggers texts that come close together. With both counters at zero, two awards in one frame
// give the first text offset 0 and delay 0.6, the second offset 1 * 17 = 17 and delay 0.1 + 0.6 =
// 0.7. Update takes dt off both counters, so one text's share of the stack is gone after a second.
void CKudosStrategy::ShowKudosText(const std::wstring& text, Core::THolder<CISpyGameObject> object, Core::Vector2 position)
{
    float delay = m_textDelay + 0.6f;
    // Needs both the mode and the flag; the fixed delay then replaces the sum, and texts are no
    // longer spread in time.
    if (CProfileManager::Instance().IsSeekAndSprintMode() && CCheatClass::Instance().FastModeFlag())
        delay = 0.1f;
    // Only a text at an object uses the offset; one at a fixed position ignores the stack but
    // still adds to it.
    const float offset = m_textStack > 0.0f ? m_textStack * 17.0f : 0.0f;
    m_textStack += 1.0f;
    if (object)
        GetBoard()->ShowFloatingTextAtObject(text, object, offset, sf::Color::White, delay);
    else
        GetBoard()->ShowFloatingText(text, Core::Vector2(position.x, position.y - 5.0f), sf::Color::White, delay);
}

} // namespace ISpy
