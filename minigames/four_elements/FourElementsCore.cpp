/*
 * Runs a board on which two chosen elements are mixed into a third. StartLevel builds the board
 * from the data tables, and Update passes the mouse to the elements, whose clicks arrive in
 * OnElementClicked. A pair that fits a recipe goes on to MixSucceeded and CreateResult, and a new
 * element joins the board through AddBoardElement, which also checks for the win; a pair that fits
 * none goes to MixFailed. Both paths end in ClearMix, and until it empties the selection no
 * element takes input. The steps between are queued actions that call back into the core, so they
 * must be dropped before the board is rebuilt.
 */
#include "minigames/four_elements/FourElementsCore.h"

#include "anims/menus/ControlPlace.h"
#include "anims/menus/FinalElementPlace.h"
#include "anims/minigames/four_elements/CombineLightEffect.h"
#include "anims/minigames/four_elements/FE_AlreadyMade.h"
#include "anims/minigames/four_elements/FE_NoResultAnim.h"
#include "anims/minigames/four_elements/FourElementsGameBoard.h"
#include "anims/minigames/four_elements/labelNew.h"
#include "anims/minigames1/folders/FourElementsCards.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/StatisticsCells.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <type_traits>

namespace {

// Element types run from 0 to 38; the profile keeps one discovery flag per type.
constexpr int kTypeCount = 39;
// Used twice: as the distance from a row's start place to its first made element, and as the least
// width an element takes up in the row.
constexpr int kRowStart = 80;
constexpr int kRowGap = 10;
constexpr int kNewLabelDepth = 200;
constexpr int kLightEffectDepth = 1000;
constexpr int kResultDepth = 100;
// The achievement event of an element made for the first time.
constexpr int kDiscoveryEvent = 30;
const sf::Color kDimmed(150, 150, 150, 255);
const sf::Color kPlain(255, 255, 255, 255);

// The Four Elements record of the game database: groups are the recipes (members the ingredient types,
// value the type made), each element keeps its row in id and its type in value, levels are the
// levels' rewards and values their goal types.
const AD::FourElementsData& Tables() { return g_gameDatabase.minigameLevels.fourElements; }

std::string CardName(const AD::FourElementsElementData& element) { return Core::WideToUtf8(element.name); }

bool IsBaseType(int type)
{
    return std::find(std::begin(CFourElementsCore::kBaseTypes), std::end(CFourElementsCore::kBaseTypes), type)
        != std::end(CFourElementsCore::kBaseTypes);
}

bool Produces(const AD::FourElementsData& data, int type)
{
    return std::any_of(data.groups.begin(), data.groups.end(),
        [type](const AD::FourElementsGroupData& recipe) { return recipe.value == type; });
}

// Why the data cannot play the level; empty when it can.
std::string CheckLevel(const AD::FourElementsData& data, int level)
{
    // StartLevel and CheckWin index these two tables by level without a check of their own, so a
    // core has to come from Create, which runs this test first.
    if (level < 0 || static_cast<std::size_t>(level) >= data.levels.size()
        || static_cast<std::size_t>(level) >= data.values.size())
        return "no level " + std::to_string(level) + " in the level table";
    if (data.elements.empty())
        return "no elements";
    const int goal = data.values[static_cast<std::size_t>(level)];
    bool goalKnown = false;
    for (const AD::FourElementsElementData& element : data.elements) {
        // The id is the element's row, and m_rowNext has an entry for just the four rows 0 to 3.
        if (element.id < 0 || element.id > 3)
            return "an element of group " + std::to_string(element.id);
        if (element.value < 0 || element.value >= kTypeCount)
            return "an element of type " + std::to_string(element.value);
        if (!Anims::FourElementsCards::Get(CardName(element)))
            return "an element without a card";
        // StartLevel puts an element that no recipe makes on the board from the start, so such an
        // element must be one of the four base types.
        if (!Produces(data, element.value) && !IsBaseType(element.value))
            return "type " + std::to_string(element.value) + " is neither made nor a base element";
        // CheckWin looks for an element of the goal type on the board; with no such element in the
        // table the level could not be won.
        goalKnown = goalKnown || element.value == goal;
    }
    if (!goalKnown)
        return "a goal that no element has";
    return std::string();
}

// Wraps a method call as an action, so that it can follow other steps in a queue. The
// type_identity_t keeps the arguments out of deduction: A comes from the method's signature alone,
// and the values convert to it. The arguments are worked out when the step is queued, not when it
// runs.
template <class T, class... A>
Core::THolder<Core::CActionBase> Call(T* object, void (T::*method)(A...), std::type_identity_t<A>... args)
{
    if constexpr (sizeof...(A) == 0)
        return Core::Execute(Core::CMethodDelegate0<T, void>::Create(object, method));
    else
        return Core::CExecuteAction1<A...>::Create(Core::CMethodDelegate1<T, void, A...>::Create(object, method), args...);
}

// Like Scale and Move below, this only builds the action; it has to be handed to AddAction or Then
// to take effect.
Core::THolder<Core::CActionBase> Fade(Core::THolder<Core::CComponent> target, float seconds, float from, float to)
{
    return Core::CFlyAction::CreateFade(std::move(target), seconds, Core::DoLineStrategy<float>::Create(from, to), false);
}

Core::THolder<Core::CActionBase> Scale(Core::THolder<Core::CComponent> target, float seconds, Core::Vector2 from, Core::Vector2 to)
{
    return Core::CFlyAction::CreateScale(std::move(target), seconds, Core::DoLineStrategy<Core::Vector2>::Create(from, to), false);
}

Core::THolder<Core::CActionBase> Move(Core::THolder<Core::CComponent> target, float seconds, Core::Vector2 from, Core::Vector2 to)
{
    return Core::CFlyAction::CreateMove(std::move(target), seconds, Core::DoLineStrategy<Core::Vector2>::Create(from, to), false);
}

void PlayFromStart(const Core::THolder<Core::CContainer>& scene)
{
    if (!scene)
        return;
    if (const Core::THolder<Core::CAnimator> animator = scene->GetAnimator()) {
        // Without the rewind, a scene that has already played to its end would not start over on
        // the next mix.
        animator->SetTime(0.0f);
        animator->Play();
    }
}

// The element picture of a card (its first child).
void TintCard(const CFourElementsCore::Element& element, sf::Color colour)
{
    const Core::THolder<Core::CContainer> card = element->GetCard();
    // Calling front() on an empty list is undefined, so a card without children is left alone.
    if (!card || card->GetChildren().empty())
        return;
    if (const Core::THolder<Core::CSprite> picture = card->GetChildren().front().Cast<Core::CSprite>())
        picture->SetColor(colour);
}

} // namespace

Core::THolder<CMiniGameCoreBase> CFourElementsCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    if (const std::string fault = CheckLevel(Tables(), level); !fault.empty()) {
        Core::Log("FourElements:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CFourElementsCore(level, std::move(container)));
}

CFourElementsCore::CFourElementsCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
}

CFourElementsCore::~CFourElementsCore()
{
    // The queued steps call back into this core, and a pulsing element's queue holds the element.
    ClearActions();
    for (const Element& element : m_boardElements)
        element->ClearActions();
}

const AD::FourElementsData& CFourElementsCore::Data() const { return Tables(); }

Core::THolder<Anims::CFourElementsGameBoard> CFourElementsCore::GetBoard() const { return m_board; }

Core::THolder<Anims::ClabelNew> CFourElementsCore::GetNewLabel() const { return m_newLabel; }

bool CFourElementsCore::IsProduct(int type) const { return Produces(Data(), type); }

// An element is final when no recipe lists it as an ingredient. A base element that no recipe uses
// would pass this test too, which is why GetElementKind asks IsProduct first.
bool CFourElementsCore::IsFinalElement(const AD::FourElementsElementData& element) const
{
    for (const AD::FourElementsGroupData& recipe : Data().groups) {
        if (!recipe.members.empty()
            && std::find(recipe.members.begin(), recipe.members.end(), element.value) != recipe.members.end())
            return false;
    }
    return true;
}

int CFourElementsCore::GetElementKind(const AD::FourElementsElementData& element) const
{
    if (!IsProduct(element.value))
        return CFourElementsElementControl::kBase;
    return IsFinalElement(element) ? CFourElementsElementControl::kFinal : CFourElementsElementControl::kIntermediate;
}

Core::THolder<Core::CComponent> CFourElementsCore::GetStartPlace(int group) const
{
    if (!m_board || group < 0 || static_cast<std::size_t>(group) >= m_board->GetStartPlaces().size())
        return {};
    return m_board->GetStartPlaces()[static_cast<std::size_t>(group)];
}

Core::THolder<Core::CComponent> CFourElementsCore::GetSelectionPlace(int n) const
{
    if (!m_board)
        return {};
    // The board keeps its places by name: n = 1 looks up "FinalElementPlace1", converted to UTF-8
    // to match the map's keys.
    const std::wstring name = Core::Format(L"FinalElementPlace{0}", n);
    const auto& places = m_board->GetFinalPlaces();
    const auto found = places.find(Core::WideToUtf8(name));
    return found == places.end() ? Core::THolder<Core::CComponent>() : found->second;
}

// A result still on its way to its row is not found here, because it joins m_boardElements only at
// the end of its flight.
CFourElementsCore::Element CFourElementsCore::FindBoardElement(int type) const
{
    for (const Element& element : m_boardElements)
        if (element->GetType() == type)
            return element;
    return {};
}

CFourElementsCore::Element CFourElementsCore::MakeElement(
    const AD::FourElementsElementData& element, int kind, bool showCaption) const
{
    return Element(new CFourElementsElementControl(element, CardName(element), kind, showCaption));
}

void CFourElementsCore::StartLevel()
{
    CMiniGameCoreBase::StartLevel();
    const AD::FourElementsData& data = Data();
    m_levelRecord = data.levels[static_cast<std::size_t>(m_level)];
    // This appends, so the vector has to be empty at this point; Reset clears it first. Otherwise
    // the four old offsets would stay in front and the new elements would land far along the rows.
    m_rowNext.insert(m_rowNext.end(), 4, kRowStart);
    m_newLabel = Anims::ClabelNew::New();
    m_newLabel->SetDepth(kNewLabelDepth);
    m_container->AddChild(m_newLabel);
    m_board = Anims::CFourElementsGameBoard::New();
    m_container->AddChild(m_board);
    m_lightEffect = Anims::CCombineLightEffect::New();
    m_lightEffect->SetDepth(kLightEffectDepth);
    // The light is a child of the result place and not of the container, so it goes where the
    // result place goes.
    if (const Core::THolder<Anims::CFinalElementPlace> result = m_board->GetResultPlace())
        result->AddChild(m_lightEffect);
    if (const Core::THolder<Core::CLabel> goal = m_board->GetGoal())
        goal->SetText(Core::GetText(L"Minigames.fegoal_" + std::to_wstring(m_level)));
    for (const AD::FourElementsElementData& element : data.elements) {
        if (!IsProduct(element.value)) {
            const Element control = MakeElement(element, CFourElementsElementControl::kBase, true);
            // The position is set before AddBoardElement, which reads it to place the "new" label.
            if (const Core::THolder<Core::CComponent> place = GetStartPlace(element.id))
                control->SetPosition(place->GetPosition());
            m_container->AddChild(control);
            AddBoardElement(control);
        }
        // AddBoardElement has just put the "new" label beside the element; moving it far away
        // keeps the starting elements from being marked as new.
        m_newLabel->SetPosition(-3000.0f, -3000.0f);
    }
}

void CFourElementsCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    // A click may change the board; the walk goes over the elements as they stood.
    const std::vector<Element> elements = m_boardElements;
    for (const Element& element : elements) {
        // With two elements selected the input stops until ClearMix empties the selection. The
        // test sits inside the loop so that, once a click completes the pair, the elements after
        // it get no input in the same frame.
        if (m_selection.size() >= 2)
            break;
        element->Update(dt);
        element->HandleInput(mouse);
    }
    // The elements' own actions run outside that stop, so a highlight goes on pulsing while a mix
    // is under way.
    for (const Element& element : elements)
        element->UpdateActions(dt);

    Element hovered;
    for (const Element& element : m_boardElements) {
        const Core::THolder<Core::CContainer> card = element->GetCard();
        if (card && card->HitTest(mouse)) {
            hovered = element;
            break;
        }
    }
    // The highlights change only when the hovered element does; starting them in each frame would
    // keep setting the pulse back.
    if (hovered != m_hovered) {
        for (const Element& element : m_boardElements)
            element->ClearHighlight();
        if (hovered)
            HighlightIngredients(hovered);
        m_hovered = hovered;
    }
}

// Shows what the hovered element was made from, but only for pairs the player has already mixed.
// For a recipe of types 0 and 9 it looks for 9 among the partners of 0 and for 0 among the
// partners of 9, so after that mix both pulse, and before it neither does. Hovering a base element
// lights nothing, since no recipe makes it.
void CFourElementsCore::HighlightIngredients(const Element& hovered)
{
    const int type = hovered->GetType();
    for (const AD::FourElementsGroupData& recipe : Data().groups) {
        if (recipe.value != type || recipe.members.size() < 2)
            continue;
        const int a = recipe.members[0];
        const int b = recipe.members[1];
        for (const auto& [from, partner] : { std::pair(a, b), std::pair(b, a) }) {
            const auto tried = m_triedPartners.find(from);
            if (tried == m_triedPartners.end())
                continue;
            for (const Element& element : tried->second)
                if (element->GetType() == partner)
                    element->StartHighlight();
        }
    }
}

// Undoes the dimming done for the first selected element. It goes over the whole board because the
// dimmed elements are not noted anywhere; captions are reset only for elements no recipe makes, as
// only those were dimmed.
void CFourElementsCore::RestoreLook()
{
    for (const Element& element : m_boardElements) {
        TintCard(element, kPlain);
        element->SetOpacity(1.0f);
        if (!IsProduct(element->GetType()))
            element->GetCaptionLabel()->SetColor(kPlain);
    }
}

void CFourElementsCore::OnElementClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&, sf::Mouse::Button)
{
    const auto found = std::find_if(m_boardElements.begin(), m_boardElements.end(),
        [&](const Element& element) { return element.Get() == sender.Get(); });
    if (found == m_boardElements.end())
        return;
    const Element clicked = *found;
    // The control has already switched its selected state when the event arrives, so an unselected
    // sender means that the player has taken the element back.
    if (!clicked->IsSelected()) {
        RestoreLook();
        // The copy is a separate control, so it is matched by type and not by pointer.
        const auto copy = std::find_if(m_copies.begin(), m_copies.end(),
            [&](const Element& element) { return element->GetType() == clicked->GetType(); });
        if (copy != m_copies.end()) {
            (*copy)->Remove(false);
            m_copies.erase(copy);
        }
        m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), clicked), m_selection.end());
        return;
    }

    m_selection.push_back(clicked);
    const int n = static_cast<int>(m_selection.size());
    // The board element stays in its row and a second control shows at the selection place. The
    // copy gets no click handler, since only AddBoardElement attaches one.
    const Element copy = MakeElement(*clicked->GetElement(), GetElementKind(*clicked->GetElement()), true);
    copy->SetDepth(m_container->GetDepth() + n);
    m_copies.push_back(copy);
    if (const Core::THolder<Core::CContainer> place = GetSelectionPlace(n).Cast<Core::CContainer>())
        place->AddChild(copy);

    if (n == 1) {
        PlayGroupSound(clicked->GetGroup());
        const auto tried = m_triedPartners.find(clicked->GetType());
        // Dims the elements already mixed with this one, whether or not the mix made something, so
        // the untried ones stand out. RestoreLook brings them back on the second click or when the
        // selection is undone.
        if (tried != m_triedPartners.end()) {
            for (const Element& partner : tried->second) {
                TintCard(partner, kDimmed);
                if (!IsProduct(partner->GetType()))
                    partner->GetCaptionLabel()->SetColor(kDimmed);
                partner->SetOpacity(0.5f);
            }
        }
        return;
    }
    if (n != 2)
        return;

    const Element first = m_selection[0];
    const Element second = m_selection[1];
    RestoreLook();
    // Notes the pair in both directions and before the recipe search, so failed pairs are dimmed
    // next time as well. Mixing types 0 and 9 adds 9 to the list of 0 and 0 to the list of 9; a
    // repeat adds nothing, because a type already in the list is skipped.
    const auto remember = [this](const Element& element, const Element& partner) {
        std::vector<Element>& partners = m_triedPartners[element->GetType()];
        if (std::none_of(partners.begin(), partners.end(),
                [&](const Element& held) { return held->GetType() == partner->GetType(); }))
            partners.push_back(partner);
    };
    remember(first, second);
    remember(second, first);

    const AD::FourElementsGroupData* fitting = nullptr;
    // The first recipe in table order whose members include both types is taken. The order of the
    // clicks plays no part: a recipe with members 0 and 9 fits 9 then 0 just as well.
    for (const AD::FourElementsGroupData& recipe : Data().groups) {
        const bool all = std::all_of(m_selection.begin(), m_selection.end(), [&](const Element& element) {
            return std::find(recipe.members.begin(), recipe.members.end(), element->GetType())
                != recipe.members.end();
        });
        if (all) {
            fitting = &recipe;
            break;
        }
    }
    if (!fitting) {
        MixFailed();
        return;
    }
    MixSucceeded(fitting->value);
    // The first element's sound played when it was selected; the second's is heard only when the
    // mix works, as a failed mix has its own sound.
    PlayGroupSound(second->GetGroup());
}

void CFourElementsCore::MixFailed()
{
    Core::PlaySound("newcharact", false, 0.0f);
    for (const Element& element : m_selection) {
        Core::THolder<Core::CActionBase> step = AddAction(Fade(element, 0.1f, element->GetOpacity(), 0.0f));
        // Together with the fade-out above this makes eight steps of 0.1 seconds: odd steps fade
        // in, even ones fade out. The last, i = 7, is odd, so the element ends fully visible; with
        // one step more or less it would stay invisible on the board.
        for (int i = 1; i < 8; ++i) {
            const float to = i % 2 == 1 ? 1.0f : 0.0f;
            step = step->Then(Fade(element, 0.1f, 1.0f - to, to));
        }
    }
    if (m_board)
        PlayFromStart(m_board->GetNoResult());
    FadeCopiesAndClear();
}

void CFourElementsCore::FadeCopiesAndClear()
{
    for (const Element& copy : m_copies)
        AddAction(Fade(copy, 0.5f, 1.0f, 0.0f));
    // The wait is as long as the fade, so ClearMix takes the copies away just when they have
    // vanished. The two lengths have to change together.
    AddAction(Core::CWaitAction::Create(0.5f))->Then(Call(this, &CFourElementsCore::ClearMix));
}

// Lets the copies grow for half a second and then fly to the result place for another half.
// CreateResult starts as the flight does, and its FadeCopiesAndClear fades the copies out on the
// way, so ClearMix comes about one second after the second click.
void CFourElementsCore::MixSucceeded(int result)
{
    const Core::THolder<Core::CComponent> resultPlace = m_board ? m_board->GetResultPlace() : Core::THolder<Anims::CFinalElementPlace>();
    for (std::size_t i = 0; i < m_copies.size(); ++i) {
        const Element& copy = m_copies[i];
        const Core::THolder<Core::CComponent> place = GetSelectionPlace(static_cast<int>(i) + 1);
        if (!place || !resultPlace)
            continue;
        const Core::Vector2 from = place->GetPosition();
        const Core::Vector2 to = resultPlace->GetPosition();
        // A copy is a child of its selection place, so it starts at (0, 0) and moves by the
        // difference between the places. From a place at (700, 100) to a result place at (600,
        // 300) that is (-100, 200).
        const Core::Vector2 offset(to.x - from.x, to.y - from.y);
        const Core::THolder<Core::CContainer> card = copy->GetCard();
        // Without a card, a wait of the same length keeps the flight in time with CreateResult.
        Core::THolder<Core::CActionBase> grow = card ? AddAction(Scale(card, 0.5f, card->GetScale(), Core::Vector2(1.0f, 1.0f)))
                                                     : AddAction(Core::CWaitAction::Create(0.5f));
        grow->Then(Move(copy, 0.5f, Core::Vector2(0.0f, 0.0f), offset));
    }
    AddAction(Core::CWaitAction::Create(0.5f))->Then(Call(this, &CFourElementsCore::CreateResult, result));
}

void CFourElementsCore::CreateResult(int type)
{
    Core::PlaySound("Puzz_4mix", false, 0.0f);
    PlayFromStart(m_lightEffect);
    const AD::FourElementsData& data = Data();
    const auto found = std::find_if(data.elements.begin(), data.elements.end(),
        [type](const AD::FourElementsElementData& element) { return element.value == type; });
    // A type that no element has falls back on the first element; CheckLevel has made sure that
    // the table is not empty.
    const AD::FourElementsElementData& element = found != data.elements.end() ? *found : data.elements.front();

    // The goals of the first two levels are mixed further later on; here they show as final elements.
    const bool shownFinal = (m_level == 0 && type == 4) || (m_level == 1 && type == 20);
    const Element made = MakeElement(element, shownFinal ? CFourElementsElementControl::kFinal : GetElementKind(element), false);
    const Core::THolder<Core::CComponent> resultPlace = m_board ? m_board->GetResultPlace() : Core::THolder<Anims::CFinalElementPlace>();
    if (resultPlace)
        made->SetPosition(resultPlace->GetPosition());
    made->SetDepth(kResultDepth);
    m_container->AddChild(made);

    const Core::THolder<Core::CContainer> card = made->GetCard();
    // A type already on the board is shown for 2.7 seconds in all and then removed. It never goes
    // through AddBoardElement, so it takes no room in the row and cannot be clicked as a board
    // element.
    if (FindBoardElement(type)) {
        if (m_board)
            PlayFromStart(m_board->GetAlreadyMade());
        // Must come before the next statement, which reads this zero scale as the start of the
        // growth.
        made->SetScale(0.0f, 0.0f);
        AddAction(Scale(made, 0.4f, made->GetScale(), Core::Vector2(1.0f, 1.0f)))
            ->Then(Core::CWaitAction::Create(1.8f))
            ->Then(Fade(made, 0.5f, 1.0f, 0.0f))
            ->Then(Core::CRemoveComponentAction::Create(made, m_container, true));
    } else {
        const int group = made->GetGroup();
        if (m_newLabel)
            m_newLabel->PlayHide();
        const Core::Bounds bounds = made->GetNameLabel()->GetBounds();
        // Taking the absolute value hides whether the bounds are reversed, and casting an infinite
        // or NaN float to int is undefined; the width below therefore accepts only finite bounds
        // in the right order.
        const float extent = std::fabs(bounds.right - bounds.left);
        // A label that laid nothing out has no extent.
        int width = std::isfinite(extent) && bounds.right >= bounds.left ? static_cast<int>(extent) : 0;
        if (width <= kRowStart)
            width = kRowStart;
        Core::Vector2 target = made->GetPosition();
        if (const Core::THolder<Core::CComponent> place = GetStartPlace(group)) {
            target = place->GetPosition();
            // The target is the middle of the element's stretch of the row, hence half the width.
            // With a label 60 wide the width becomes 80, so the first result stands at 80 + 40 =
            // 120 from the start place, and the next stretch begins at 80 + 80 + 10 = 170.
            target.x += static_cast<float>(m_rowNext[static_cast<std::size_t>(group)] + width / 2);
        }
        // The room is taken now and not on landing, because the player can start another mix while
        // this result is still in flight, and both could belong to the same row.
        m_rowNext[static_cast<std::size_t>(group)] += width + kRowGap;
        if (card) {
            card->SetScale(0.0f, 0.0f);
            AddAction(Fade(card, 2.0f, 0.0f, 1.0f))->Then(Call(this, &CFourElementsCore::PlayGroupSound, group));
            // The fade and the scaling are separate chains that run side by side. The card reaches
            // full size after 2 seconds and then shrinks to 0.35 in the same half second in which
            // the element flies to its row.
            AddAction(Scale(card, 2.0f, Core::Vector2(0.0f, 0.0f), Core::Vector2(1.0f, 1.0f)))
                ->Then(Scale(card, 0.5f, Core::Vector2(1.0f, 1.0f), Core::Vector2(0.35f, 0.35f)));
        }
        Core::THolder<Core::CActionBase> step = AddAction(Core::CWaitAction::Create(2.0f))->Then(Move(made, 0.5f, made->GetPosition(), target));
        if (const Core::THolder<Core::CContainer> contour = made->GetContour())
            step = step->Then(Fade(contour, 0.2f, contour->GetOpacity(), 1.0f));
        // Comes last in the chain: the element can be clicked, gets the "new" label and counts
        // towards the win only once it has landed, and the label is placed from that final
        // position.
        step->Then(Call(this, &CFourElementsCore::AddBoardElement, made));
    }
    FadeCopiesAndClear();
    // Recorded as soon as the result appears, so a Reset during its flight does not lose the
    // discovery.
    RecordDiscovery(type);
}

// Counts the flags that are set, leaving out the base types: with 0, 4, 9, 17 and 26 set the
// result is 1. A flag list shorter than the number of types is read only as far as it goes.
int32_t FourElementsRecords::CountElementsMade(const PlayerProfile& profile)
{
    const std::vector<bool>& discovered = DiscoveredElements(profile);
    int32_t count = 0;
    for (int type = 0; type < kTypeCount && std::size_t(type) < discovered.size(); ++type)
        if (discovered[std::size_t(type)]
            && std::find(
                   std::begin(CFourElementsCore::kBaseTypes), std::end(CFourElementsCore::kBaseTypes), type)
                == std::end(CFourElementsCore::kBaseTypes))
            ++count;
    return count;
}

void CFourElementsCore::RecordDiscovery(int type)
{
    if (type < 0 || type >= kTypeCount)
        return;
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    std::vector<bool>& discovered = FourElementsRecords::DiscoveredElements(profile);
    // A short list is lengthened before it is indexed; the flags already in it are kept.
    if (discovered.size() < static_cast<std::size_t>(kTypeCount))
        discovered.resize(kTypeCount, false);
    // The base elements stand on every board from the start: they count as found, and the count
    // stored below leaves them out again.
    for (const int base : kBaseTypes)
        discovered[static_cast<std::size_t>(base)] = true;
    // The old flag has to be read before it is set below, so that the event goes out only for the
    // first time a type is made. As the base flags are set above, a base type never raises it.
    if (!discovered[static_cast<std::size_t>(type)])
        CStatTrophyManager::Instance().OnStatEvent(kDiscoveryEvent);
    discovered[static_cast<std::size_t>(type)] = true;
    // The count is taken afresh from the flags and not raised by one, so making the same element
    // again leaves it unchanged.
    FourElementsRecords::ElementsDiscovered(profile) = FourElementsRecords::CountElementsMade(profile);
    // The bonus screen's statistics page shows the same count ("Elements collected").
    profile.statistics.values[StatCell::ElementsCollected] = FourElementsRecords::ElementsDiscovered(profile);
}

void CFourElementsCore::PlayGroupSound(int group)
{
    switch (group) {
    case 0:
        Core::PlaySound("Puzz_4fire", false, 0.0f);
        break;
    case 1:
        Core::PlaySound("Puzz_4water", false, 0.0f);
        break;
    case 2:
        Core::PlaySound("Puzz_4earth", false, 0.0f);
        break;
    // Group 3, and also a number outside the four groups, gets the air sound.
    default:
        Core::PlaySound("Puzz_4air", false, 0.0f);
        break;
    }
}

void CFourElementsCore::AddBoardElement(Element element)
{
    element->GetClickEvent().Add(
        Core::CMethodDelegate3<CFourElementsCore, void, Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
            sf::Mouse::Button>::Create(this, &CFourElementsCore::OnElementClicked));
    // Has to come before CheckWin, which searches this list for the goal.
    m_boardElements.push_back(element);
    if (m_newLabel) {
        const Core::Vector2 at = element->GetPosition();
        m_newLabel->SetPosition(at.x + 40.0f, at.y - 40.0f);
        m_newLabel->PlayShow();
    }
    CheckWin();
}

void CFourElementsCore::ClearMix()
{
    for (const Element& copy : m_copies) {
        m_container->RemoveChild(copy);
        copy->Remove(false);
    }
    m_copies.clear();
    // The controls keep a selected state of their own; if it were not reset along with the list,
    // the next click on such an element would be taken as a deselection.
    for (const Element& element : m_selection)
        element->Unselect();
    // An empty selection is what lets Update pass input to the elements again.
    m_selection.clear();
}

// Called only from AddBoardElement, so a goal element that is still growing or flying does not win
// the level yet.
void CFourElementsCore::CheckWin()
{
    const int goal = Data().values[static_cast<std::size_t>(m_level)];
    if (FindBoardElement(goal))
        Finish();
}

void CFourElementsCore::Reset()
{
    // A mix under way would otherwise finish on the new board.
    ClearActions();
    // The elements' queues are emptied while the list still reaches them; a pulsing element is
    // held by its own queue and would otherwise outlive the board.
    for (const Element& element : m_boardElements)
        element->ClearActions();
    m_boardElements.clear();
    m_selection.clear();
    m_copies.clear();
    // The noted partners are controls of the old board, so the player's tried pairs are forgotten
    // with it; the discoveries in the profile stay.
    m_triedPartners.clear();
    m_rowNext.clear();
    m_hovered = {};
    // Takes the old board, label and elements off the container before StartLevel adds new ones to
    // it.
    m_container->RemoveAllChildren();
    m_state = 0;
    StartLevel();
}
