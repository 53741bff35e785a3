/*
 * Init thins out the scene's gems at random, and each gem found later runs through one chain:
 * flight, gold, a short wait, counting and removal. Counting writes to the profile at once and
 * also to the board's visit rewards. That second record lets Shutdown take the rewards back when
 * the level was not completed, so both must always change together.
 */
#include "ispy/strategies/GemsStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/ControlPlace.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "core3/Delegate.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "ispy/strategies/CoinsStrategy.h"
#include "ispy/board/ISpyServices.h"

#include <cctype>
#include <vector>

namespace ISpy {

namespace {

    using ObjectCall = Core::CMethodDelegate1<CGemsStrategy, void, Core::THolder<CISpyGameObject>>;

    constexpr size_t kGemsKept = 3;

} // namespace

CGemsStrategy::CGemsStrategy(Core::THolder<Anims::CISpyScreenUI> ui)
    : m_ui(std::move(ui))
{
}

CGemsStrategy::~CGemsStrategy() = default;

std::list<int> CGemsStrategy::GetEventIds() { return { BE_GemFound, BE_GemsChanged, BE_LevelComplete }; }

int CGemsStrategy::GetGemKind(const std::string& name)
{
    // The second piece of the name is read up to its first non-digit: "gem_3b_x" gives 3, while
    // "gem_12_x" gives 12, which is outside 1 to 5 and so becomes 0. The limit of 1000 stops long
    // digit runs before they can overflow.
    const std::vector<std::string> parts = SplitString(name, "_", -1);
    if (parts.size() < 2)
        return 0;
    int value = 0;
    for (const char c : parts[1]) {
        if (!std::isdigit(static_cast<unsigned char>(c)) || value > 1000)
            break;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 5 ? value : 0;
}

bool CGemsStrategy::Init()
{
    CISpyBoard& board = *GetBoard();
    const Core::THolder<CISpyScene> scene = board.GetScene();
    if (!scene)
        return false;
    const CISpyScene::ObjectList found = scene->GetObjectsWithData("GemObject");
    if (found.empty())
        return false;
    // The gems are copied into a vector because they have to be shuffled and then removed from the
    // scene one by one.
    std::vector<Core::THolder<CISpyGameObject>> gems(found.begin(), found.end());
    // This mode plays without gems, so all of them go and the strategy reports that it has nothing
    // to do.
    if (CProfileManager::Instance().IsSeekAndSprintMode()) {
        for (const Core::THolder<CISpyGameObject>& gem : gems)
            board.RemoveGameObject(gem, false);
        return false;
    }
    ShuffleWithRand(gems);
    // A scene with fewer than three gems keeps them all.
    const size_t drop = gems.size() > kGemsKept ? gems.size() - kGemsKept : 0;
    // After the shuffle the first ones are as random as any others: with 5 gems, numbers 0 and 1
    // are removed and 3 stay.
    for (size_t i = 0; i < drop; ++i)
        board.RemoveGameObject(gems[i], false);
    // The scene is asked again because the earlier list still holds the removed gems.
    for (const Core::THolder<CISpyGameObject>& gem : scene->GetObjectsWithData("GemObject"))
        gem->SetInactive(false);
    return true;
}

void CGemsStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    if (eventId == BE_GemFound && data.object)
        FlyGem(data.object);
    else if (eventId == BE_LevelComplete)
        m_completed = true;
}

Core::Vector2 CGemsStrategy::GetCounterPosition()
{
    if (!m_ui)
        return Core::Vector2();
    const Core::THolder<Anims::CControlPlace> place = m_ui->GetGoldTipPlace();
    return place ? place->GetPosition() : Core::Vector2();
}

void CGemsStrategy::FlyGem(Core::THolder<CISpyGameObject> gem)
{
    // The steps after the flight are chained one behind the other, so the gem is counted before it
    // is removed; CountGem still needs its name.
    CISpyBoard& board = *GetBoard();
    Core::PlaySound("Puzz_diamond", false, 0.0f);
    const Core::THolder<Core::CEmitter> trail = Core::CEmitter::Create("HO_Scene_jem_fly");
    trail->SetPositionMode(true);
    gem->AddChild(trail);
    board.RemoveShadow(gem->GetObjectName(), false);
    gem->SetDepth(4200);
    Core::Log("GEM fly to counter");
    // The flight mirrors the target's x where the scene is mirrored.
    StartCounterFlight(board, gem, GetCounterPosition())
        ->Then(Core::CExecuteAction1<Core::THolder<CISpyGameObject>>::Create(
            ObjectCall::Create(this, &CGemsStrategy::OnArrived), gem))
        ->Then(Core::CWaitAction::Create(0.3f))
        ->Then(Core::CExecuteAction1<Core::THolder<CISpyGameObject>>::Create(
            ObjectCall::Create(this, &CGemsStrategy::CountGem), gem))
        ->Then(Core::CExecuteAction1<Core::THolder<CISpyGameObject>>::Create(
            ObjectCall::Create(this, &CGemsStrategy::RemoveCollected), gem));
}

void CGemsStrategy::OnArrived(Core::THolder<CISpyGameObject> gem)
{
    CISpyBoard& board = *GetBoard();
    board.GetBoardActions().AddAction(
        Core::CFlyAction::CreateFade(gem, 0.5f, Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false));
    board.SendEvent(BE_GoldEarned, CBoardValueData(5.0f));
}

void CGemsStrategy::CountGem(Core::THolder<CISpyGameObject> gem)
{
    CISpyBoard& board = *GetBoard();
    const int kind = GetGemKind(gem->GetObjectName());
    // Kinds start at 1 and the arrays at 0, so kind 3 raises entry 2. A gem of unknown kind adds
    // nothing, yet BE_GemsChanged is still sent.
    if (kind >= 1 && kind <= 5) {
        board.GetVisitRewards()[kind - 1] += 1;
        ProfileReward reward;
        reward.amounts[kind - 1] = 1;
        reward.countStatistics = true;
        AddRewardToProfile(reward);
    }
    board.SendEvent(BE_GemsChanged);
}

void CGemsStrategy::RemoveCollected(Core::THolder<CISpyGameObject> gem) { GetBoard()->RemoveGameObject(gem, false); }

void CGemsStrategy::Shutdown()
{
    // A completed level keeps its rewards, and without a board there are no counts to read.
    if (m_completed || !GetBoard())
        return;
    ProfileReward reward;
    reward.countStatistics = true;
    CISpyBoard::VisitRewards& counts = GetBoard()->GetVisitRewards();
    // Counts of 2, 0, 1, 0, 0 become amounts of -2, 0, -1, 0, 0, which cancel what was added
    // during the visit. The board's counts stay negated afterwards, so a second call would add the
    // rewards again.
    for (size_t i = 0; i < counts.size(); ++i) {
        counts[i] = -counts[i];
        reward.amounts[i] = counts[i];
    }
    AddRewardToProfile(reward);
}

} // namespace ISpy
