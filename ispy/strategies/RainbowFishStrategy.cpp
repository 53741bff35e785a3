/*
 * Runs one fish at a time. Update counts down to SpawnFish, which queues a crossing that ends in
 * RemoveFish; a click replaces the crossing with a flight to a findable item, followed by
 * DeliverItem and SwimAway. MoveFishTo prepares all three flights and empties the board's fish
 * queue first, so it must be called before anything that has to stay queued is added. Delayed
 * tutorial calls run on the strategy's own worker, which stands still while m_stopped is set.
 * m_fish blocks a second spawn, m_animation holds the spawn timer and m_clickable lets a fish be
 * clicked once.
 */
#include "ispy/strategies/RainbowFishStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/SceneRecords.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Sprite.h"
#include "core3/Format.h"
#include "core3/FrameAnimations.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/strategies/CoinsStrategy.h"
#include "ispy/strategies/CollectItemStrategy.h"

#include <cmath>
#include <exception>
#include <vector>

namespace ISpy {

namespace {

    using Call0 = Core::CMethodDelegate0<CRainbowFishStrategy, void>;
    using ItemCall = Core::CMethodDelegate1<CRainbowFishStrategy, void, Core::THolder<CISpyGameObject>>;
    using PointCall = Core::CMethodDelegate1<CRainbowFishStrategy, void, Core::Vector2>;
    using FlagCall = Core::CMethodDelegate1<CRainbowFishStrategy, void, bool>;

    constexpr int kFishTutorial = 18;

    // The pieces of the list are the prefixes and the item is the longer text: for a scene named
    // Garden, the record "Garden_Rainbow2" matches the piece "Garden_Rainbow".
    bool ListContainsPrefix(const std::string& item, const std::string& list, const std::string& separator, bool ignoreCase)
    {
        const std::string subject = ignoreCase ? ToUpperString(item) : item;
        for (const std::string& piece : SplitString(list, separator, -1)) {
            const std::string prefix = ignoreCase ? ToUpperString(piece) : piece;
            if (subject.rfind(prefix, 0) == 0)
                return true;
        }
        return false;
    }

    // Gives -1, 0 or 1; a 0 leaves that end of the path without a vertical offset.
    int Sign() { return Rand15() % 3 - 1; }

} // namespace

// The path runs from pair3 to pair1, against the order of the numbers, and only the second half of
// pair2 is read.
RainbowPlace ReadRainbowPlace(const AD::RainbowFishData& record)
{
    RainbowPlace place;
    place.animationFile = record.objectName;
    place.start = Core::Vector2(float(record.pair3.first), float(record.pair3.second));
    place.end = Core::Vector2(float(record.pair1.first), float(record.pair1.second));
    place.spread = record.pair2.second;
    place.depth = record.value3;
    place.scale = record.value1;
    place.name = record.name;
    return place;
}

// The first interval is 10 to 179 s, but m_spawnTimer starts at 5, so the first attempt comes
// after about 5 to 174 s of updates.
CRainbowFishStrategy::CRainbowFishStrategy(const std::wstring& sceneName, Core::THolder<Anims::CISpyScreenUI> ui)
    : m_spawnInterval(static_cast<float>(10 + Rand15() % 170))
    , m_ui(std::move(ui))
{
    // An exception from the conversion ends here and leaves the name empty, so the constructor
    // still succeeds.
    try {
        m_sceneName = Core::WideToUtf8(sceneName);
    } catch (const std::exception&) {
        m_sceneName.clear();
    }
}

CRainbowFishStrategy::~CRainbowFishStrategy() { m_worker.ClearActions(); }

std::list<int> CRainbowFishStrategy::GetEventIds()
{
    return { BE_SceneClick, BE_FishTutorialEnded, BE_HelpStep, BE_HelpClick, BE_FishHint, BE_ItemFound };
}

bool CRainbowFishStrategy::Init()
{
    if (m_sceneName.rfind("Clutter", 0) == 0)
        return false;
    // Read once now, so that the first fish comes at once. The sprite holds its animation as its parent:
    // taken out, the animation is let go with this holder.
    if (const Core::THolder<CFramedAnimation> warm = CFramedAnimation::Create(kAnimationFile, 2))
        if (const Core::THolder<Core::CSprite> sprite = warm->GetSprite())
            sprite->Remove(false);
    return GetCompletedSceneCount() > 0;
}

void CRainbowFishStrategy::Shutdown()
{
    m_worker.ClearActions();
    m_stopped = true;
}

void CRainbowFishStrategy::Update(float dt)
{
    if (m_stopped)
        return;
    const float step = dt;
    m_worker.UpdateActions(step);
    // While an animated fish is out the spawn timer stands still, so the next interval runs from
    // the removal of the fish, not from its spawn.
    if (m_animation) {
        m_animation->Update(step);
        return;
    }
    m_spawnTimer += dt;
    if (m_spawnTimer >= m_spawnInterval) {
        SpawnFish();
        // The interval is drawn again, from 45 to 179 s, even when SpawnFish declined; Update then
        // tries again only after that whole wait.
        m_spawnInterval = static_cast<float>(45 + Rand15() % 135);
        m_spawnTimer = 0.0f;
    }
}

// The order of kinds is a ranking: the first findable object of kind 0 wins, then 1, 4 and 2.
// Interactive objects come last and only if their name starts with "im_". An empty result means
// there is nothing to fetch, which also keeps SpawnFish from sending a fish.
Core::THolder<CISpyGameObject> CRainbowFishStrategy::PickTarget()
{
    const std::list<Core::THolder<CISpyGameObject>> findable = GetBoard()->GetFindableObjects();
    for (const int kind : { 0, 1, 4, 2 })
        for (const Core::THolder<CISpyGameObject>& object : findable)
            if (object->GetKind() == kind)
                return object;
    for (const Core::THolder<CISpyGameObject>& object : findable)
        if (object->GetKind() == OK_Interactive && object->GetObjectName().rfind("im_", 0) == 0)
            return object;
    return Core::THolder<CISpyGameObject>();
}

// Takes the last character of the part after the underscore as the number of the scene's marker:
// "Garden_Rainbow2" looks up "place_rainbow_2". Only one digit is used, so places ending in 2 and
// 12 would share a marker. -1 tells SpawnFish to use the depth of the record.
int CRainbowFishStrategy::GetPlaceDepth(const std::string& placeName)
{
    const std::vector<std::string> parts = SplitString(placeName, "_", 1);
    if (parts.size() < 2 || parts[1].empty() || !GetBoard()->GetScene())
        return -1;
    const std::string digit(1, parts[1].back());
    const Core::THolder<CISpyGameObject> marker = GetBoard()->GetScene()->FindObject("place_rainbow_" + digit);
    return marker ? marker->GetDepth() : -1;
}

void CRainbowFishStrategy::SpawnFish()
{
    CISpyBoard& board = *GetBoard();
    // These checks also cover BE_FishHint, which calls in here without regard to the timer.
    if (m_fish || !PickTarget() || board.GetBoardState() == BS_Win)
        return;
    std::vector<RainbowPlace> candidates;
    for (const auto& [name, record] : g_gameDatabase.rainbowFish)
        if (ListContainsPrefix(name, m_sceneName + "_Rainbow", ",", true))
            candidates.push_back(ReadRainbowPlace(record));
    const PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const bool tutorial = GetCompletedSceneCount() >= 1 && profile.showTutorials
        && profile.shownTutorials.count(kFishTutorial) == 0;
    if (tutorial)
        m_worker.AddAction(Core::CWaitAction::Create(2.0f))->Then(Core::Execute(Call0::Create(this, &CRainbowFishStrategy::TryStartTutorial)));

    // MoveFishTo takes the longer of distance times secondsPerPixel and the minimum. A path of
    // 1980 pixels gives 19.8 s here, so the minimum of 20 s applies; with the full-screen values
    // it gives 1.98 s, raised to 7 s.
    float secondsPerPixel = 0.01f;
    float minimum = 20.0f;
    RainbowPlace place;
    if (candidates.empty()) {
        const auto fullScreen = g_gameDatabase.rainbowFish.find("FullScreen_Rainbow1");
        if (fullScreen != g_gameDatabase.rainbowFish.end())
            place = ReadRainbowPlace(fullScreen->second);
        else
            place = RainbowPlace { kAnimationFile, Core::Vector2(-150, 600), Core::Vector2(1830, 600), 100, 300, 1.0f, "FullScreen_Rainbow1" };
        secondsPerPixel = 0.001f;
        minimum = 7.0f;
    } else {
        // Half of the fish on a scene's own places get a random pace: up to 0.01 s per pixel with
        // a minimum of 7 to 10 s.
        if (RandomChance(50)) {
            secondsPerPixel = static_cast<float>(1 + Rand15() % 100) * 0.0001f;
            minimum = static_cast<float>(7 + Rand15() % 4);
        }
        place = candidates[static_cast<size_t>(Rand15()) % candidates.size()];
    }
    Core::Log("Rainbow fish spawned " + place.name + "\n");

    // At least 1, because the spread is the divisor of the remainders below. With a spread of 100
    // each end moves by -99 to 99; in the second formula the remainder keeps the sign of t.
    const int spread = std::max(1, place.spread);
    const int s = Sign();
    const int t = Sign();
    Core::Vector2 start(place.start.x, place.start.y + float((Rand15() % spread) * s));
    Core::Vector2 end(place.end.x, place.end.y + float((Rand15() * t) % spread));
    // The tutorial fish has a fixed level path from left to right and is never reversed.
    if (tutorial) {
        start = Core::Vector2(-150.0f, 688.0f);
        end = Core::Vector2(1710.0f, 688.0f);
    } else if (RandomChance(50)) {
        std::swap(start, end);
    }
    int depth = GetPlaceDepth(place.name);
    if (depth < 0)
        depth = place.depth;
    if (tutorial)
        depth += 300;

    m_fish = Core::THolder<CISpyGameObject>(new CISpyGameObject());
    m_fish->SetObjectName("RainbowFish");
    m_animation = CFramedAnimation::Create(place.animationFile.empty() ? kAnimationFile : place.animationFile, 2);
    if (m_animation) {
        m_animation->PlaySequence("RainbowFish", false);
        m_fish->SetVisual(m_animation);
        m_fish->AddChild(m_animation);
    }
    float scale = place.scale;
    // Half of the fish ignore the scale of the record and get 0.5 to 1.0 in steps of 0.1.
    if (RandomChance(50))
        scale = static_cast<float>(5 + Rand15() % 6) / 10.0f;
    m_fish->SetScale(scale, std::abs(scale));
    m_fish->SetAttributes({ "ClickableObject", "RainbowFish" });
    m_fish->SetPosition(start);
    if (const Core::THolder<CISpyScene> scene = board.GetScene()) {
        scene->AddChild(m_fish);
        scene->GetObjects().push_back(m_fish);
    }
    m_fish->SetDepth(depth);

    m_end = end;
    // The flight comes back unqueued, so the removal can be chained to its end here.
    m_swim = MoveFishTo(end.x, end.y, minimum, secondsPerPixel);
    board.GetFishActions().AddAction(m_swim)->Then(
        Core::CExecuteAction1<bool>::Create(FlagCall::Create(this, &CRainbowFishStrategy::RemoveFish), false));
    ++m_fishCount;
    m_clickable = 1;
    CBoardValueData spawned(m_fish);
    board.SendEvent(BE_FishSpawned, spawned);
}

// Only the sign of the horizontal scale changes, which mirrors the fish and keeps its size. A
// target straight above or below counts as lying to the right.
void CRainbowFishStrategy::FaceTowards(float x)
{
    const Core::Vector2 scale = m_fish->GetScale();
    const float sx = std::abs(scale.x);
    m_fish->SetScale(x >= m_fish->GetPosition().x ? sx : -sx, scale.y);
}

Core::THolder<Core::CActionBase> CRainbowFishStrategy::MoveFishTo(float x, float y, float minimum, float secondsPerPixel)
{
    CISpyBoard& board = *GetBoard();
    // The fish must face its target before the tilt is worked out, because a mirrored fish needs
    // the opposite sign.
    FaceTowards(x);
    // This also drops the removal chained to an earlier flight, so a clicked fish is not taken
    // away at the end of its old crossing.
    board.GetFishActions().ClearActions();
    const Core::Vector2 from = m_fish->GetPosition();
    const float dx = x - from.x;
    const float dy = y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The angle is in radians, and the distance check avoids dividing by zero. From (0, 0) to
    // (300, 400) the distance is 500 and asin(0.8) is about 0.93; the larger y makes it -0.93 for
    // a fish that is not mirrored.
    float tilt = distance > 0.0f ? std::asin(std::abs(dy) / distance) : 0.0f;
    if (y > from.y)
        tilt = -tilt;
    if (m_fish->GetScale().x < 0.0f)
        tilt = -tilt;
    const float duration = std::max(distance * secondsPerPixel, minimum);
    const float rotation = m_fish->GetRotation();
    // The fish tilts for a quarter of the flight, holds for half and turns back in the last
    // quarter: 1, 2 and 1 s for a flight of 4 s.
    board.GetFishActions()
        .AddAction(Core::CFlyAction::CreateRotate(m_fish, duration / 4.0f, Core::DoLineStrategy<float>::Create(rotation, tilt), false))
        ->Then(Core::CWaitAction::Create(duration / 2.0f))
        ->Then(Core::CFlyAction::CreateRotate(m_fish, duration / 4.0f, Core::DoLineStrategy<float>::Create(tilt, rotation), false));
    Core::Log("rainbow fish start move");
    return Core::CFlyAction::Create(m_fish, duration,
        Core::DoLineSplineStrategy::Create(from, Core::Vector2(x, y), GetCurvePoints("RainbowFishMove")),
        Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
        Core::DoNothingStrategy<float>::Create(), false);
}

void CRainbowFishStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    CISpyBoard& board = *GetBoard();
    switch (eventId) {
    case BE_FishTutorialEnded:
        m_stopped = false;
        board.UnsetPause(BP_Fish);
        break;
    case BE_HelpStep:
        if (static_cast<int>(data.value) != kFishTutorial)
            break;
        if (data.name == "start") {
            board.SetPause(BP_Fish);
            m_stopped = true;
            CBoardValueData request;
            // Positions are sent relative to (840, 525), so a fish at (900, 600) is reported as
            // (60, 75).
            if (m_fish)
                request.position = Core::Vector2(m_fish->GetPosition().x - 840.0f, m_fish->GetPosition().y - 525.0f);
            board.SendEvent(BE_FishTutorial, request);
        } else if (data.name == "sometutorials") {
            m_worker.AddAction(Core::CWaitAction::Create(0.2f))->Then(Core::Execute(Call0::Create(this, &CRainbowFishStrategy::TryStartTutorial)));
        }
        break;
    case BE_HelpClick:
    case BE_SceneClick: {
        if (!m_clickable || !m_fish)
            break;
        // A help click lets Update run again even if it misses the fish; the board's fish pause is
        // lifted only by BE_FishTutorialEnded.
        if (eventId == BE_HelpClick)
            m_stopped = false;
        if (!m_fish->HitTest(data.position))
            break;
        const Core::THolder<CISpyGameObject> top
            = board.GetScene() ? FindTopObjectAt(*board.GetScene(), data.position, "ClickableObject") : Core::THolder<CISpyGameObject>();
        // The fish is clickable itself and may be the top object, so only an object of strictly
        // greater depth takes the click from it.
        if (!top || top->GetDepth() <= m_fish->GetDepth())
            OnFishClicked();
        break;
    }
    case BE_FishHint:
        SpawnFish();
        break;
    case BE_ItemFound:
        // DeliverItem sends this same event with the name "fish", which must not count as the
        // player being faster. Clearing m_target afterwards reports a taken item only once.
        if (m_fish && m_target && data.object == m_target && data.name.rfind("fish", 0) != 0) {
            CBoardValueData taken(m_target);
            board.SendEvent(BE_FishTargetTaken, taken);
            m_target = Core::THolder<CISpyGameObject>();
        }
        break;
    default:
        break;
    }
}

void CRainbowFishStrategy::OnFishClicked()
{
    CISpyBoard& board = *GetBoard();
    // Cleared before anything else, so that further clicks on the same fish are ignored.
    m_clickable = 0;
    const Core::THolder<CISpyGameObject> target = PickTarget();
    if (!target)
        return;
    m_fish->SetDepth(2001);
    const Core::THolder<Core::CEmitter> circle = Core::CEmitter::Create("select_circle");
    circle->SetLoopMode(false);
    m_fish->AddChild(circle);
    Core::PlaySound("Rainbowfishhit", false, 0.0f);
    const Core::Vector2 at = target->GetPosition();
    // The fish leaves on the side where the item lies: an item at (1000, 400) gives the exit
    // (1730, 500), one at (500, 400) gives (-50, 500).
    const Core::Vector2 exit(at.x > 840.0f ? 1730.0f : -50.0f, at.y + 100.0f);
    m_swim = MoveFishTo(at.x, at.y, 4.0f, 0.003f);
    board.GetFishActions()
        .AddAction(Core::CWaitAction::Create(0.5f))
        ->Then(m_swim)
        ->Then(Core::CExecuteAction1<Core::THolder<CISpyGameObject>>::Create(ItemCall::Create(this, &CRainbowFishStrategy::DeliverItem), target))
        ->Then(Core::CExecuteAction1<Core::Vector2>::Create(PointCall::Create(this, &CRainbowFishStrategy::SwimAway), exit));
    m_target = target;
    CBoardValueData clicked(target);
    clicked.value = 4.0f;
    board.SendEvent(BE_FishClicked, clicked);
}

// An item that has become inactive during the flight is not delivered. The chained SwimAway
// follows either way.
void CRainbowFishStrategy::DeliverItem(Core::THolder<CISpyGameObject> item)
{
    if (!item || item->IsInactive())
        return;
    CBoardValueData delivered(item);
    if (item->GetKind() == OK_Interactive) {
        GetBoard()->SendEvent(BE_FishFoundKind3Item, delivered);
        return;
    }
    delivered.name = "fish";
    GetBoard()->SendEvent(BE_ItemFound, delivered);
}

void CRainbowFishStrategy::SwimAway(Core::Vector2 exit)
{
    if (!m_fish)
        return;
    m_swim = MoveFishTo(exit.x, exit.y, 4.0f, 0.003f);
    GetBoard()->GetFishActions().AddAction(m_swim)->Then(
        Core::CExecuteAction1<bool>::Create(FlagCall::Create(this, &CRainbowFishStrategy::RemoveFish), true));
}

void CRainbowFishStrategy::RemoveFish(bool force)
{
    // The unforced call from the end of a crossing does nothing once the fish was clicked;
    // SwimAway passes true to get past this check.
    if (!m_clickable && !force)
        return;
    if (m_fish)
        GetBoard()->RemoveFromScene(m_fish);
    if (m_animation)
        m_animation->Remove(false);
    // Letting go of the fish allows the next spawn, and letting go of the animation starts the
    // spawn timer again.
    m_fish = Core::THolder<CISpyGameObject>();
    m_animation = Core::THolder<CFramedAnimation>();
    m_swim = Core::THolder<Core::CActionBase>();
}

// Polls every 0.3 s until the fish is in clear view, then asks for the tutorial. The polling ends
// by itself when the fish is gone.
void CRainbowFishStrategy::TryStartTutorial()
{
    if (!m_fish)
        return;
    CISpyBoard& board = *GetBoard();
    // Each attempt raises the fish by another 300, so a later one can find it above an object that
    // covered it before.
    m_fish->SetDepth(m_fish->GetDepth() + 300);
    const Core::Vector2 at = m_fish->GetPosition();
    const Core::Vector2 point(at.x - 200.0f, at.y - 125.0f);
    const Core::Vector2 s = WindowScale();
    const Core::THolder<CISpyGameObject> top
        = board.GetScene() ? FindTopObjectAt(*board.GetScene(), point, "ClickableObject") : Core::THolder<CISpyGameObject>();
    const bool covered = top && top->GetDepth() > m_fish->GetDepth();
    const bool outside = at.x < 150.0f || at.x > 1530.0f || at.y < 75.0f || at.y > 975.0f;
    // The panel is tested in window coordinates, so the design point is scaled first.
    const bool overPanel = m_ui && m_ui->HitTest(Core::Vector2(point.x * s.x, point.y * s.y));
    if (covered || outside || overPanel) {
        m_worker.AddAction(Core::CWaitAction::Create(0.3f))->Then(Core::Execute(Call0::Create(this, &CRainbowFishStrategy::TryStartTutorial)));
        return;
    }
    CBoardValueData request("start");
    request.position = Core::Vector2(at.x - 840.0f, at.y - 525.0f);
    board.SendEvent(BE_FishTutorial, request);
}

} // namespace ISpy
