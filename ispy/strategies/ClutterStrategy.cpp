/*
 * Runs a matching-pairs scene: it drops repeated item types, gives each kept type a twin, scatters
 * the pile and ends the level once the wanted number of pairs is found. Init builds the scene for
 * clutter boards only; after that OnEvent moves the state from Idle to Carrying and back, while
 * Update makes the carried object follow the mouse. A release close to the take position works as
 * a click that selects an item or tests it against the selected one, and a longer move just puts
 * it down. Set-up and carrying share one depth counter, which only grows.
 */
#include "ispy/strategies/ClutterStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/CustomCursorHand.h"
#include "anims/menus/CustomCursorHint1.h"
#include "anims/menus/CustomCursorHint2.h"
#include "anims/menus/CustomCursorHint3.h"
#include "anims/menus/CustomCursorHint4.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "ispy/board/BoardActions.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/QuestItems.h"
#include "sfgfx/RenderWindow.h"

#include <algorithm>
#include <cmath>

namespace ISpy {

namespace {

    using SpriteCall = Core::CMethodDelegate1<CClutterStrategy, void, Core::THolder<Core::CSprite>>;

    // Limits how many items are looked at, not how many are kept: duplicates use up the budget
    // too.
    constexpr int kMaxItems = 80;
    // Distance in board units between taking and releasing from which a release is a drag. A move
    // of (6, 8) is exactly 10 and drags; (6, 7) is about 9.2 and still clicks.
    constexpr float kDragThreshold = 10.0f;

    Core::THolder<Core::CSprite> FirstImage(const Core::THolder<CISpyGameObject>& object)
    {
        const Core::THolder<Core::CContainer> visual = object->GetObjectChild();
        if (!visual || visual->GetChildren().empty())
            return Core::THolder<Core::CSprite>();
        return visual->GetChildren().front().Cast<Core::CSprite>();
    }

    Core::THolder<Core::CSprite> LastImage(const Core::THolder<CISpyGameObject>& object)
    {
        const Core::THolder<Core::CContainer> visual = object->GetObjectChild();
        if (!visual || visual->GetChildren().empty())
            return Core::THolder<Core::CSprite>();
        return visual->GetChildren().back().Cast<Core::CSprite>();
    }

    // The pixel size of the object's first image, 0 x 0 without one.
    void ImageSize(const Core::THolder<CISpyGameObject>& object, int& w, int& h)
    {
        w = 0;
        h = 0;
        const Core::THolder<Core::CSprite> image = FirstImage(object);
        if (!image)
            return;
        if (const Core::THolder<Core::CTextureResource> texture = image->GetTexture()) {
            w = texture->GetWidth();
            h = texture->GetHeight();
        }
        // If either texture dimension is missing, both are replaced by the sprite's scale, used as
        // a size. The absolute value keeps a mirrored image from giving a negative one.
        if (w <= 0 || h <= 0) {
            w = static_cast<int>(std::abs(image->GetScale().x));
            h = static_cast<int>(std::abs(image->GetScale().y));
        }
    }

    // A draw of 32767 gives about 3.1416 and a draw of 0 gives 0, so the angle spans half a turn
    // in radians.
    float RandomRotation() { return static_cast<float>(Rand15()) / 10430.0595703125f; }

    // Runs three colour channels along the same line between the two values; the remaining channel
    // gets an empty strategy.
    Core::THolder<Core::CActionBase> Highlight(const Core::THolder<Core::CSprite>& sprite, float from, float to)
    {
        return Core::CChangeColorAction<Core::THolder<Core::CSprite>>::Create(sprite, 0.1f,
            Core::THolder<Core::DoBaseStrategy<float>>(), Core::DoLineStrategy<float>::Create(from, to),
            Core::DoLineStrategy<float>::Create(from, to), Core::DoLineStrategy<float>::Create(from, to), false);
    }

} // namespace

CClutterStrategy::CClutterStrategy(Core::THolder<Anims::CISpyScreenUI> ui)
    : m_ui(std::move(ui))
    , m_savedCustomCursor(CProfileManager::Instance().GetCurrentProfile().customCursor)
{
}

CClutterStrategy::~CClutterStrategy() = default;

std::list<int> CClutterStrategy::GetEventIds()
{
    return { BE_MouseUp, BE_ItemFound, BE_InteractiveClicked, BE_HintCursorChanged, BE_LevelComplete };
}

// On other boards the clutter hint label is hidden and the scene is left as it was.
bool CClutterStrategy::Init()
{
    if (!GetBoard()->IsClutterScene()) {
        if (m_ui)
            if (const Core::THolder<Core::CLabel> hint = m_ui->GetClutterHintLbl())
                hint->SetVisible(false);
        return false;
    }
    SetUpScene();
    return true;
}

// Picks a spot that keeps the whole image inside the field, taking the position as the image's
// centre. For a 100 x 100 image x runs from 90 to 1589 and y from 70 to 774. The lower bound of 1
// on the divisor avoids a remainder by zero or a negative number for an oversized image: at height
// 900, y is always 470.
void CClutterStrategy::PlaceAtRandom(const Core::THolder<CISpyGameObject>& object)
{
    int w = 0;
    int h = 0;
    ImageSize(object, w, h);
    const float y = static_cast<float>(Rand15() % std::max(1, 805 - h) + h / 2 + 20);
    const float x = static_cast<float>(Rand15() % std::max(1, 1600 - w) + w / 2 + 40);
    object->SetPosition(x, y);
}

void CClutterStrategy::Drop(const Core::THolder<CISpyGameObject>& object)
{
    // Out of the object list and the scene container; Remove also lets go of the object's own picture,
    // which would otherwise keep the object alive.
    GetBoard()->RemoveFromScene(object);
}

// Order matters here: items are thinned out and doubled first, then rewards, pile and gems take
// their depths in that sequence from the shared counter, so the pile gets higher numbers than the
// rewards and the gems higher than both.
void CClutterStrategy::SetUpScene()
{
    CISpyBoard& board = *GetBoard();
    const Core::THolder<CISpyScene> scene = board.GetScene();
    if (!scene)
        return;
    m_pairsToFind = GetItemsToFindCount();
    const CISpyScene::ObjectList found = scene->GetObjectsWithData("GameObject");
    // Working on a shuffled copy decides at random which item of a repeated type survives, and
    // lets the loop add to and remove from the scene without disturbing the iteration.
    std::vector<Core::THolder<CISpyGameObject>> items(found.begin(), found.end());
    ShuffleWithRand(items);
    int budget = kMaxItems;
    std::vector<std::string> types;
    for (const Core::THolder<CISpyGameObject>& item : items) {
        const bool considered = budget-- > 0;
        if (!considered) {
            Drop(item);
            continue;
        }
        const std::vector<std::string> parts = SplitString(item->GetObjectName(), "_", -1);
        // The type is the second part of the name, so "a_lamp_b" has type "lamp". A name without
        // that part leaves the item in the scene, without a twin and where it was.
        if (parts.size() < 2)
            continue;
        const std::string& type = parts[1];
        const bool duplicate = std::any_of(
            types.begin(), types.end(), [&](const std::string& kept) { return StringEqualsIgnoreCase(kept, type); });
        if (duplicate) {
            Core::Log("clutter dubliecate item  " + type);
            Drop(item);
            continue;
        }
        types.push_back(type);
        // The twin is matched later by its full object name, compared in CheckPair without regard
        // to case. It goes into both the scene's children and its object list, and its attributes
        // let it be found by the pile query below and by the click search in OnEvent.
        const Core::THolder<CISpyGameObject> copy(new CISpyGameObject(*item));
        copy->SetAttributes({ "ClickableObject", "Interactive", "GameObject" });
        scene->AddChild(copy);
        scene->GetObjects().push_back(copy);
        m_copies.push_back(copy);
        copy->SetRotation(RandomRotation());
        PlaceAtRandom(copy);
        item->SetRotation(RandomRotation());
        PlaceAtRandom(item);
    }
    PlaceRewards();
    const CISpyScene::ObjectList stacked = scene->GetObjectsWithData("Interactive");
    std::vector<Core::THolder<CISpyGameObject>> pile(stacked.begin(), stacked.end());
    // The whole pile is taken out before any of it goes back, so child order and depth follow the
    // same new shuffle. Otherwise the twins, added last, would stay grouped after the originals.
    for (const Core::THolder<CISpyGameObject>& object : pile)
        scene->RemoveChild(object);
    ShuffleWithRand(pile);
    for (const Core::THolder<CISpyGameObject>& object : pile) {
        scene->AddChild(object);
        object->SetDepth(++m_depthCounter);
        object->SetInactive(false);
    }
    for (const Core::THolder<CISpyGameObject>& gem : scene->GetObjectsWithData("GemObject")) {
        gem->SetDepth(++m_depthCounter);
        PlaceAtRandom(gem);
    }
    // Shows the starting count. With no pairs to find this already queues the end of the level.
    UpdatePairsCounter();
}

void CClutterStrategy::PlaceRewards()
{
    CISpyBoard& board = *GetBoard();
    const Core::THolder<CISpyScene> scene = board.GetScene();
    const CISpyScene::ObjectList coinList = scene->GetObjectsWithData("GoldObject");
    if (!coinList.empty()) {
        std::vector<Core::THolder<CISpyGameObject>> coins(coinList.begin(), coinList.end());
        ShuffleWithRand(coins);
        // A scene with fewer coins than drawn keeps them all.
        const size_t keep = std::min(coins.size(), static_cast<size_t>(Rand15() % 3 + 1));
        for (size_t i = 0; i + keep < coins.size(); ++i)
            board.RemoveGameObject(coins[i], false);
    }
    const CISpyScene::ObjectList tokenList = scene->GetObjectsWithData("PuzzleObject");
    if (!tokenList.empty()) {
        std::vector<Core::THolder<CISpyGameObject>> tokens(tokenList.begin(), tokenList.end());
        ShuffleWithRand(tokens);
        // Exactly one token stays, the last after the shuffle.
        for (size_t i = 0; i + 1 < tokens.size(); ++i)
            board.RemoveGameObject(tokens[i], false);
    }
    for (const char* tag : { "GoldObject", "PuzzleObject" }) {
        for (const Core::THolder<CISpyGameObject>& reward : scene->GetObjectsWithData(tag)) {
            reward->SetDepth(++m_depthCounter);
            PlaceAtRandom(reward);
        }
    }
}

// Reads the remaining count and, at exactly zero, starts the win. The completion event is queued
// behind a wait of 1.75, while the board state and the disabled screen take effect at once, so
// input through the screen stops before the event arrives.
void CClutterStrategy::UpdatePairsCounter()
{
    const int remaining = m_pairsToFind - m_pairsFound;
    std::wstring text;
    if (remaining == 1)
        text = Core::GetText(L"UI.FindPair");
    else if (remaining >= 2)
        text = Core::Format(Core::GetText(L"UI.FindXPairs"), remaining);
    if (m_ui)
        if (const Core::THolder<Core::CLabel> counter = m_ui->GetItemsCounterLbl())
            counter->SetText(text);
    if (remaining != 0)
        return;
    CISpyBoard& board = *GetBoard();
    board.GetBoardActions()
        .AddAction(Core::CWaitAction::Create(1.75f))
        ->Then(CActionOnBoardValue::Create(&board, BE_LevelComplete, CBoardValueData()));
    board.SetBoardState(BS_Win);
    if (m_ui)
        m_ui->SetEnabled(false);
}

void CClutterStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    // Recorded before the Finished check, so the flag stays current even after the level has
    // ended; RestoreCursor reads it. A negative value means no hint cursor.
    if (eventId == BE_HintCursorChanged)
        m_hintCursor = data.value >= 0.0f;
    if (m_state == Finished)
        return;
    switch (eventId) {
    case BE_InteractiveClicked:
        if (m_state == Idle && data.object) {
            TakeObject(data.object);
            Core::PlaySound("item_take", false, 0.0f);
        }
        break;
    case BE_MouseUp: {
        bool drag = false;
        bool selectedByPress = false;
        if (m_state == Carrying && m_carried) {
            const Core::Vector2 at = m_carried->GetPosition();
            const float d = std::hypot(at.x - m_takePosition.x, at.y - m_takePosition.y);
            if (d >= kDragThreshold) {
                drag = true;
            } else if (!m_selected) {
                // Selecting has to come before DropObject, which clears the carried holder. The
                // flag then stops the same release from finding this item below as a second click
                // and deselecting it at once.
                SelectObject(m_carried);
                selectedByPress = true;
            }
            DropObject();
            Core::PlaySound("item_put", false, 0.0f);
        }
        // With a selection in place, a click on its partner removes both, a click on the selected
        // item itself deselects it, and a click on another item moves the selection there. A drag
        // changes nothing. The topmost clickable object decides: if it is not interactive, the
        // click does not reach what lies under it.
        if (m_selected) {
            const Core::THolder<CISpyScene> scene = GetBoard()->GetScene();
            const Core::THolder<CISpyGameObject> object
                = scene ? FindTopObjectAt(*scene, data.position, "ClickableObject") : Core::THolder<CISpyGameObject>();
            if (object && object->HasAttribute("Interactive") && !drag && !selectedByPress) {
                if (CheckPair(object)) {
                    RemovePair(object);
                } else if (object == m_selected) {
                    DeselectObject();
                } else {
                    DeselectObject();
                    SelectObject(object);
                }
            }
        }
        break;
    }
    case BE_LevelComplete:
        m_state = Finished;
        break;
    default:
        break;
    }
    if (m_state == Carrying)
        ShowHandCursor();
    else
        RestoreCursor();
}

// Adding the offset stored by TakeObject keeps the item under the same grab point instead of
// jumping to the mouse. An item at (500, 300) taken at (510, 290) has offset (-10, 10), so a mouse
// at (600, 400) puts it at (590, 410).
void CClutterStrategy::Update(float dt)
{
    if (m_state != Carrying || !m_carried)
        return;
    const Core::Vector2 mouse = GetBoard()->GetMousePosition();
    m_carried->SetPosition(mouse.x + m_carryOffset.x, mouse.y + m_carryOffset.y);
}

void CClutterStrategy::TakeObject(Core::THolder<CISpyGameObject> object)
{
    Core::Log("TakeObject " + object->GetObjectName());
    m_carried = object;
    // Also the reference point from which OnEvent measures click or drag.
    m_takePosition = object->GetPosition();
    const Core::Vector2 mouse = GetBoard()->GetMousePosition();
    m_carryOffset = Core::Vector2(m_takePosition.x - mouse.x, m_takePosition.y - mouse.y);
    object->SetDepth(++m_depthCounter);
    m_state = Carrying;
    ShowHandCursor();
}

void CClutterStrategy::DropObject()
{
    if (m_carried)
        Core::Log("DropObject " + m_carried->GetObjectName());
    PutDown();
    m_state = Idle;
    RestoreCursor();
}

void CClutterStrategy::PutDown()
{
    if (!m_carried)
        return;
    m_carried->SetInactive(false);
    if (const Core::THolder<CISpyScene> scene = GetBoard()->GetScene()) {
        const Core::THolder<CISpyGameObject> carried = m_carried;
        // Re-adding moves the object to the end of the scene's children; its depth is saved first
        // and set again afterwards so that the move does not change it.
        const int depth = carried->GetDepth();
        scene->RemoveChild(carried);
        scene->AddChild(carried);
        carried->SetDepth(depth);
    }
    // Leaves a gap above the item just put down: taken at depth 51, it raises the counter to 62,
    // and the next item taken gets 63.
    m_depthCounter += 11;
    m_carried = Core::THolder<CISpyGameObject>();
}

// The identity test comes first because an item would otherwise match itself by name. The null
// test must precede the name comparison, which reads the selected object.
bool CClutterStrategy::CheckPair(Core::THolder<CISpyGameObject> object)
{
    Core::Log("CheckPair " + object->GetObjectName());
    return object != m_selected && m_selected
        && StringEqualsIgnoreCase(object->GetObjectName(), m_selected->GetObjectName());
}

void CClutterStrategy::SelectObject(Core::THolder<CISpyGameObject> object)
{
    m_selected = object;
    Core::Log("SelectObject " + object->GetObjectName());
    const Core::THolder<Core::CEmitter> glow = Core::CEmitter::Create("HO_Scene_hint_item_glow");
    glow->SetLoopMode(false);
    glow->SetPositionMode(false);
    glow->SetLoopMode(true);
    if (const Core::THolder<Core::CSprite> image = FirstImage(object))
        glow->ChangeImage(image, 1, 99);
    glow->SetDepth(-1);
    glow->SetScale(1.5f, 1.5f);
    // DeselectObject removes the object's last child, expecting this glow. Anything else added to
    // the object while it is selected would be removed in its place.
    object->AddChild(glow);
    if (const Core::THolder<Core::CSprite> image = LastImage(object)) {
        // The last image of the visual serves as the highlight: it starts black and transparent in
        // another blend mode and is brightened from 0 to 100. ResetHighlight undoes both settings.
        image->SetBlendMode(4);
        image->SetColor(sf::Color(0, 0, 0, 0));
        GetBoard()->GetBoardActions().AddAction(Highlight(image, 0.0f, 100.0f));
    }
}

void CClutterStrategy::DeselectObject()
{
    if (!m_selected)
        return;
    Core::Log("DeselectObject " + m_selected->GetObjectName());
    if (!m_selected->GetChildren().empty())
        m_selected->RemoveChild(m_selected->GetChildren().back());
    if (const Core::THolder<Core::CSprite> image = LastImage(m_selected)) {
        // The reset waits for the fade to finish. It receives the image as an argument because the
        // selection is cleared right below and may already be another item by then.
        GetBoard()->GetBoardActions().AddAction(Highlight(image, 100.0f, 0.0f))->Then(
            Core::CExecuteAction1<Core::THolder<Core::CSprite>>::Create(
                SpriteCall::Create(this, &CClutterStrategy::ResetHighlight), image));
    }
    m_selected = Core::THolder<CISpyGameObject>();
}

void CClutterStrategy::ResetHighlight(Core::THolder<Core::CSprite> sprite)
{
    sprite->SetBlendMode(0);
    sprite->SetColor(sf::Color(255, 255, 255, 255));
}

// Expects CheckPair to have passed. An active quest item is announced as such before the general
// found event. Only the previously selected item is faded and removed here; the clicked one is
// made inactive and passed on in the events.
void CClutterStrategy::RemovePair(Core::THolder<CISpyGameObject> object)
{
    CISpyBoard& board = *GetBoard();
    Core::Log("RemovePair " + object->GetObjectName());
    CBoardValueData payload(object);
    if (IsActiveQuestObject(object->GetObjectName()))
        board.SendEvent(CCollectItemStrategy::BE_QuestItemFound, payload);
    board.SendEvent(BE_ItemFound, payload);
    // A local holder is kept because the queued fade and removal still need the object after the
    // selection is cleared.
    const Core::THolder<CISpyGameObject> selected = m_selected;
    if (selected)
        selected->SetInactive(true);
    object->SetInactive(true);
    if (selected) {
        PlayItemTakenEffect(selected);
        board.GetBoardActions()
            .AddAction(Core::CFlyAction::CreateFade(
                selected, 1.0f, Core::DoLineStrategy<float>::Create(selected->GetOpacity(), 0.0f), true))
            ->Then(CRemoveGameObjectAction::Create(&board, selected));
    }
    m_selected = Core::THolder<CISpyGameObject>();
    ++m_pairsFound;
    m_state = Idle;
    UpdatePairsCounter();
}

// OnEvent calls this after every event while carrying, so the early return matters: it keeps one
// hand cursor and reads the saved profile setting once per take.
void CClutterStrategy::ShowHandCursor()
{
    if (m_handCursor)
        return;
    m_savedCustomCursor = CProfileManager::Instance().GetCurrentProfile().customCursor;
    Core::CInputManager::Instance().SetCursor(Anims::CCustomCursorHand::New());
    m_handCursor = true;
}

// Does nothing unless the hand is showing, so repeated calls are harmless. The profile's cursor
// setting comes back first, then an active hint cursor is laid over it, chosen by the profile's
// cursor class; after that the system pointer is hidden again.
void CClutterStrategy::RestoreCursor()
{
    if (!m_handCursor)
        return;
    CProfileManager& profiles = CProfileManager::Instance();
    profiles.SetCustomCursor(m_savedCustomCursor);
    if (m_hintCursor) {
        const std::string& name = profiles.GetCurrentProfile().cursorClassName;
        Core::THolder<Core::CComponent> cursor;
        if (name == "CustomCursor1")
            cursor = Anims::CCustomCursorHint1::New();
        else if (name == "CustomCursor2")
            cursor = Anims::CCustomCursorHint2::New();
        else if (name == "CustomCursor3")
            cursor = Anims::CCustomCursorHint3::New();
        else if (name == "CustomCursorBonus")
            cursor = Anims::CCustomCursorHint4::New();
        Core::CInputManager::Instance().SetCursor(cursor);
        if (sf::RenderWindow* window = Core::CDevice::Instance().GetWindow())
            window->setMouseCursorVisible(false);
    }
    m_handCursor = false;
}

} // namespace ISpy
