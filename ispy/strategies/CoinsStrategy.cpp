/*
 * Three board events drive this code. A found item uncovers the coin and token linked to it and
 * may ask for a tutorial, while a found coin or token goes through FlyToCounter, whose actions
 * lead to OnArrived and then RemoveCollected. Gold and tokens are earned in OnArrived, which
 * normally runs when the flight ends. The interface panel is only asked where its counters are,
 * and it may be absent. StartCounterFlight uses no state of the strategy, so the gems strategy
 * shares it.
 */
#include "ispy/strategies/CoinsStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/ControlPlace.h"
#include "app/GameDatabase.h"
#include "app/GameDataRecords.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Delegate.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "ispy/strategies/CollectItemStrategy.h"

namespace ISpy {

namespace {

    using ObjectCall = Core::CMethodDelegate1<CCoinsStrategy, void, Core::THolder<CISpyGameObject>>;

    // Object positions and the flight's end are measured from this point; the tutorial requests
    // and the panel's counter places use offsets from it.
    const Core::Vector2 kCentre(840.0f, 525.0f);

    Core::THolder<CISpyGameObject> FirstContaining(const CISpyScene::ObjectList& objects, const std::string& text)
    {
        // This is a plain substring search, so when several names contain the text the order of
        // the list decides. An empty holder means no match.
        for (const Core::THolder<CISpyGameObject>& object : objects)
            if (object->GetObjectName().find(text) != std::string::npos)
                return object;
        return Core::THolder<CISpyGameObject>();
    }

} // namespace

const std::vector<Core::Vector2>& GetCurvePoints(const std::string& name)
{
    // The lookup with [] is what creates the entry for an unknown name. The result refers to the
    // points inside the database and is not a copy.
    AD::MotionPathData& path = g_gameDatabase.motionPaths[name];
    return path.points;
}

Core::THolder<Core::CActionBase> StartCounterFlight(CISpyBoard& board, Core::THolder<CISpyGameObject> object, Core::Vector2 target)
{
    const Core::Vector2 s = WindowScale();
    const Core::Vector2 p = object->GetPosition();
    // The object's offset from the centre grows with the window scale: at scale 1.5 an object at x
    // = 940 starts at 840 + 100 * 1.5 = 990.
    const Core::Vector2 start(kCentre.x + (p.x - kCentre.x) * s.x, kCentre.y + (p.y - kCentre.y) * s.y);
    Core::Vector2 fromScale = s;
    Core::Vector2 toScale(1.0f, 1.0f);
    // Mirroring negates the x scale at both ends, so the object keeps its flipped look for the
    // whole flight and does not turn over on the way. The counter's offset changes sides too: a
    // target of (300, -400) ends at (540, 125) instead of (1140, 125).
    if (IsSceneMirrored(board)) {
        fromScale.x = -s.x;
        toScale.x = -1.0f;
        target.x = -target.x;
    }
    const Core::Vector2 end(kCentre.x + target.x, kCentre.y + target.y);
    const Core::THolder<Core::CActionBase> flight = Core::CFlyAction::Create(object, 2.0f,
        Core::DoLineSplineStrategy::Create(start, end, GetCurvePoints("DiamondMove")),
        Core::DoLineStrategy<Core::Vector2>::Create(fromScale, toScale), Core::DoNothingStrategy<float>::Create(),
        Core::DoNothingStrategy<float>::Create(), false);
    board.GetBoardActions().AddAction(flight);
    return flight;
}

CCoinsStrategy::CCoinsStrategy(Core::THolder<Anims::CISpyScreenUI> ui)
    : m_ui(std::move(ui))
{
}

CCoinsStrategy::~CCoinsStrategy() = default;

std::list<int> CCoinsStrategy::GetEventIds() { return { BE_ItemFound, BE_GoldFound, BE_PuzzleFound }; }

bool CCoinsStrategy::Init()
{
    // Both flags change together: visibility decides whether the object is seen, and the inactive
    // flag keeps a scene click from collecting it.
    const bool clutter = GetBoard()->IsClutterScene();
    if (const Core::THolder<CISpyScene> scene = GetBoard()->GetScene()) {
        for (const char* tag : { "GoldObject", "PuzzleObject" }) {
            for (const Core::THolder<CISpyGameObject>& object : scene->GetObjectsWithData(tag)) {
                object->SetInactive(!clutter);
                object->SetVisible(clutter);
            }
        }
    }
    return true;
}

void CCoinsStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    switch (eventId) {
    case BE_ItemFound:
        if (data.object)
            RevealRewards(data.object);
        break;
    case BE_GoldFound:
        // The trophy statistic counts every such event, even one that carries no object; only the
        // flight needs the object.
        CStatTrophyManager::Instance().OnStatEvent(15);
        if (data.object)
            FlyToCounter(data.object);
        break;
    case BE_PuzzleFound:
        CollectPuzzle(data.object);
        break;
    default:
        break;
    }
}

// The coin of an item named p0_p1_p2... is the first coin whose name contains p1_p2, its token the first
// token whose name contains p1.
void CCoinsStrategy::RevealRewards(const Core::THolder<CISpyGameObject>& item)
{
    if (item->GetKind() == OK_Interactive)
        return;
    // For an item named "a_12_3_x" the coin is searched with "12_3" and the token with "12". A
    // name with fewer than three pieces reveals nothing, not even a token.
    const std::vector<std::string> parts = SplitString(item->GetObjectName(), "_", -1);
    if (parts.size() < 3)
        return;
    const Core::THolder<CISpyScene> scene = GetBoard()->GetScene();
    if (!scene)
        return;
    // Coin and token are looked up independently, so an item may uncover both, one or neither.
    if (const Core::THolder<CISpyGameObject> coin
        = FirstContaining(scene->GetObjectsWithData("GoldObject"), parts[1] + "_" + parts[2])) {
        coin->SetInactive(false);
        coin->SetVisible(true);
        TryShowGoldTutorial(coin);
    }
    if (const Core::THolder<CISpyGameObject> token = FirstContaining(scene->GetObjectsWithData("PuzzleObject"), parts[1])) {
        token->SetInactive(false);
        token->SetVisible(true);
        TryShowPuzzleTutorial(token);
    }
}

void CCoinsStrategy::TryShowGoldTutorial(Core::THolder<CISpyGameObject> coin)
{
    const PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    if (profile.shownTutorials.count(106) != 0)
        return;
    // The event's value carries the tutorial's number and its position is relative to the centre:
    // a coin at (940, 500) gives (100, -25).
    CBoardValueData request(106.0f);
    request.position = Core::Vector2(coin->GetPosition().x - kCentre.x, coin->GetPosition().y - kCentre.y);
    GetBoard()->SendEvent(BE_Tutorial, request);
    Core::Log("TryShowTutor_106");
}

void CCoinsStrategy::TryShowPuzzleTutorial(Core::THolder<CISpyGameObject> token)
{
    const PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const auto group = profile.shortLists.find(5);
    // The token tutorial is due only when the third entry of the profile's list 5 is 1. A missing
    // list or one with fewer than three entries counts as not due, so the index is never out of
    // range.
    const bool due = group != profile.shortLists.end() && group->second.size() > 2 && group->second[2] == 1;
    if (!due || profile.shownTutorials.count(107) != 0)
        return;
    CBoardValueData request(107.0f);
    request.position = Core::Vector2(token->GetPosition().x - kCentre.x, token->GetPosition().y - kCentre.y);
    GetBoard()->SendEvent(BE_Tutorial, request);
    Core::Log("TryShowTutor_107");
}

void CCoinsStrategy::CollectPuzzle(Core::THolder<CISpyGameObject> token)
{
    // This event goes out at once and even without a token; the token itself is earned later, in
    // OnArrived.
    GetBoard()->SendEvent(BE_PuzzleTaken);
    if (token)
        FlyToCounter(token);
}

void CCoinsStrategy::FlyToCounter(Core::THolder<CISpyGameObject> object)
{
    CISpyBoard& board = *GetBoard();
    // Either tutorial may be open whichever kind of object was taken, so both are told to close.
    board.SendEvent(BE_CloseTutorial, CBoardValueData(106.0f));
    board.SendEvent(BE_CloseTutorial, CBoardValueData(107.0f));
    Core::PlaySound("Puzz_diamond", false, 0.0f);
    const Core::THolder<Core::CEmitter> trail = Core::CEmitter::Create("HO_Scene_jem_fly");
    trail->SetPositionMode(true);
    // As a child of the object the trail travels with it and needs no flight of its own.
    object->AddChild(trail);
    // Without a panel or a counter place the target keeps its default value, and the flight still
    // runs, so the reward does not depend on the interface.
    Core::Vector2 target;
    if (m_ui) {
        const Core::THolder<Anims::CControlPlace> place
            = object->HasAttribute("PuzzleObject") ? m_ui->GetPuzzleTipPlace() : m_ui->GetGoldTipPlace();
        if (place)
            target = place->GetPosition();
    }
    object->SetDepth(4200);
    Core::Log("Fly CollectCoin");
    const Core::THolder<Core::CActionBase> flight = StartCounterFlight(board, object, target);
    // On a board that is already won the reward is given at once instead of after the 2 s flight.
    // In any other state OnArrived is chained to the flight. The removal is chained in both cases,
    // so OnArrived must not remove the object itself.
    if (board.GetBoardState() == BS_Win)
        OnArrived(object);
    else
        flight->Then(Core::CExecuteAction1<Core::THolder<CISpyGameObject>>::Create(
            ObjectCall::Create(this, &CCoinsStrategy::OnArrived), object));
    flight->Then(Core::CWaitAction::Create(0.3f))
        ->Then(Core::CExecuteAction1<Core::THolder<CISpyGameObject>>::Create(
            ObjectCall::Create(this, &CCoinsStrategy::RemoveCollected), object));
}

void CCoinsStrategy::OnArrived(Core::THolder<CISpyGameObject> object)
{
    CISpyBoard& board = *GetBoard();
    // The tag decides the reward, and an object with neither tag still fades but earns nothing.
    if (object->HasAttribute("GoldObject"))
        board.SendEvent(BE_GoldEarned, CBoardValueData(5.0f));
    else if (object->HasAttribute("PuzzleObject"))
        board.SendEvent(BE_PuzzleTokensEarned, CBoardValueData(1.0f));
    board.GetBoardActions().AddAction(
        Core::CFlyAction::CreateFade(object, 0.5f, Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false));
}

void CCoinsStrategy::RemoveCollected(Core::THolder<CISpyGameObject> object)
{
    GetBoard()->RemoveGameObject(object, false);
}

} // namespace ISpy
