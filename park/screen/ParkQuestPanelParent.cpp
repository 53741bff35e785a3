/*
 * Runs the park's sliding quest panel: a button slides it open and shut, a list shows offered and
 * active quests, and a chosen row opens an info panel where an offered quest can be accepted.
 * Opening rebuilds the rows from the quest data, selecting a row finds its quest again by the
 * title shown, and accepting hands the quest's place in the offered list back to the quest data.
 * The panel is disabled while it slides, which holds off further opening and closing, and the
 * chained actions enable it again. m_isOpen is set as soon as opening starts but cleared only when
 * closing has finished.
 */
#include "park/screen/ParkQuestPanelParent.h"

#include "anims/hidden_object/EndLevelBonusAnim.h"
#include "anims/park/ParkQuestButton.h"
#include "anims/menus/ControlPlace.h"
#include "anims/story/AcceptQuestButton.h"
#include "anims/story/NewQuestAnim.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestsData.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace {

// A counter holding this value is left alone on accepting; any other value is reset to 0.
constexpr int kReminderOff = -666;
constexpr int kAcceptQuestTutorial = 26;
constexpr short kQuestAcceptedFlag = 6;
constexpr float kSlideTime = 0.35f;
// Wait before the rows are rebuilt on opening, much shorter than the slide.
constexpr float kRebuildDelay = 0.01f;
// Share of the panel's height that it travels when opening, rounded down: a height of 510 gives
// 387.
constexpr float kOpenShare = 0.76f;
constexpr std::size_t kVisibleEntries = 12;
constexpr float kBlinkEvery = 4.0f;
constexpr float kBlinkStep = 0.25f;

using ClickDelegate = Core::CMethodDelegate3<CParkQuestPanelParent, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using StepDelegate = Core::CMethodDelegate0<CParkQuestPanelParent, void>;
using IndexDelegate = Core::CMethodDelegate1<CParkQuestPanelParent, void, int>;
using EnableDelegate = Core::CMethodDelegate1<Core::UI::CControlBase, void, bool>;

// A missing component measures 0, so callers can pass an empty holder; the absolute value keeps
// the result positive whichever way the bounds run.
float Width(const Core::THolder<Core::CComponent>& component)
{
    if (!component)
        return 0.0f;
    const Core::Bounds bounds = component->GetBounds();
    return std::fabs(bounds.right - bounds.left);
}

float Height(const Core::THolder<Core::CComponent>& component)
{
    if (!component)
        return 0.0f;
    const Core::Bounds bounds = component->GetBounds();
    return std::fabs(bounds.bottom - bounds.top);
}

// The lengths are compared first, so the second string is never read past its end.
bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(),
            [](wchar_t x, wchar_t y) { return std::towlower(wint_t(x)) == std::towlower(wint_t(y)); });
}

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Wraps SetEnabled as an action so that it can be chained behind a slide. The delegate is made
// from a plain pointer, so the control has to be alive when the action runs.
Core::THolder<Core::CActionBase> Enable(Core::UI::CControlBase* control, bool enabled)
{
    return Core::CExecuteAction1<bool>::Create(
        EnableDelegate::Create(control, &Core::UI::CControlBase::SetEnabled), enabled);
}

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CComponent>& target, float from, float to)
{
    return Core::CFlyAction::CreateFade(target, kBlinkStep, Core::DoLineStrategy<float>::Create(from, to), true);
}

} // namespace

Core::THolder<CParkQuestPanelParent> CParkQuestPanelParent::Create()
{
    const Core::THolder<CParkQuestPanelParent> panel(new CParkQuestPanelParent());
    panel->Init();
    return panel;
}

CParkQuestPanelParent::CParkQuestPanelParent()
    : m_listContainer(Core::CContainer::Create())
{
    AddChild(Core::THolder<Core::CComponent>(m_listContainer));
}

CParkQuestPanelParent::~CParkQuestPanelParent()
{
    if (m_listContainer)
        m_listContainer->Remove(false);
}

void CParkQuestPanelParent::OnAttached()
{
    Anims::CParkQuestPanel::OnAttached();
    if (const auto button = GetParkQuestButton()) {
        AddChildControl(Core::THolder<Core::UI::CControlBase>(button));
        if (const auto text = button->GetText())
            text->SetText(Core::GetTextByKey(L"BtnQuests", L"UI"));
        button->GetClickEvent().Add(ClickDelegate::Create(this, &CParkQuestPanelParent::OnQuestButtonClick));
        button->SetLeaveOnDisable(true);
    }
    // Closing returns the panel to this spot and MoveToHome uses it too, so the panel must already
    // be in its closed position when it is attached.
    m_homePosition = GetPosition();
    RebuildQuestList();
    UpdateNewMark();
}

void CParkQuestPanelParent::OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button)
{
    Anims::CParkQuestPanel::OnClickOutside(position, button);
    // The enabled test keeps a click during a slide from starting a second one, because m_isOpen
    // is still true while the panel closes.
    if (m_isOpen && IsEnabled())
        Close();
}

void CParkQuestPanelParent::Update(const float& dt)
{
    Anims::CParkQuestPanel::Update(dt);
    // While the panel is disabled (sliding) the park's scroll strategy advances the worker.
    if (!IsEnabled())
        return;
    UpdateActions(dt);
    // A negative timer switches the blinking off. OnAcceptClicked sets it so, and SelectQuestItem
    // starts it again.
    if (m_blinkTimer < 0.0f)
        return;
    m_blinkTimer += dt;
    if (m_blinkTimer <= kBlinkEvery)
        return;
    // Restarting before the button is looked up keeps the period going even when there is no
    // accept button to blink.
    m_blinkTimer = 0.0f;
    const auto accept = m_infoPanel ? m_infoPanel->GetAcceptButton() : Core::THolder<Anims::CAcceptQuestButton>();
    if (!accept)
        return;
    const Core::THolder<Core::CComponent> target(accept);
    // The first fade starts from the present opacity to avoid a jump. Four fades of 0.25 s make a
    // blink of one second that ends fully opaque.
    Core::THolder<Core::CActionBase> chain = Fade(target, accept->GetOpacity(), 0.5f);
    chain->Then(Fade(target, 0.5f, 1.0f))->Then(Fade(target, 1.0f, 0.5f))->Then(Fade(target, 0.5f, 1.0f));
    AddAction(chain);
}

void CParkQuestPanelParent::MoveToHome() { SetPosition(m_homePosition); }

// Adds half the info panel's size to its place's position: a place at (40, 30) and a panel of 200
// by 100 give (140, 80). Without an info panel the sizes are 0 and the place's own position comes
// back.
Core::Vector2 CParkQuestPanelParent::GetInfoPanelCenter()
{
    const auto place = GetQuestInfoPlace();
    const Core::Vector2 origin = place ? place->GetPosition() : Core::Vector2();
    const Core::THolder<Core::CComponent> info(m_infoPanel);
    return Core::Vector2(origin.x + Width(info) / 2.0f, origin.y + Height(info) / 2.0f);
}

// Active quests are added after the offered ones, so this is the last active quest when there is
// one. An empty list gives an empty holder.
Core::THolder<Anims::CQuestListButton> CParkQuestPanelParent::GetLastItem() const
{
    return m_items.empty() ? Core::THolder<Anims::CQuestListButton>() : m_items.back();
}

void CParkQuestPanelParent::OnQuestButtonClick(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_isOpen)
        Close();
    else
        Open();
}

// Starts the slide from wherever the panel stands, so it relies on being called when closed;
// OnQuestButtonClick and OpenAndSelect both check m_isOpen first. The old info panel is only
// hidden here and is replaced at the next selection.
void CParkQuestPanelParent::Open()
{
    if (m_infoPanel)
        m_infoPanel->SetVisible(false);
    SetEnabled(false);
    m_isOpen = true;
    // The rebuild is queued ahead of the slide, so the rows are renewed near the start of the
    // opening.
    Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kRebuildDelay);
    wait->Then(Core::Execute(StepDelegate::Create(this, &CParkQuestPanelParent::RebuildQuestList)));
    QueueAction(wait);
    const Core::Vector2 from = GetPosition();
    const Core::Vector2 to(from.x, from.y - std::floor(Height(Core::THolder<Core::CComponent>(this)) * kOpenShare));
    Core::THolder<Core::CActionBase> slide = Core::CFlyAction::CreateMove(Core::THolder<Core::CComponent>(this),
        kSlideTime, Core::DoLineStrategy<Core::Vector2>::Create(from, to), true);
    // Enabling is chained to the end of the slide. Without it the panel would stay disabled, and
    // Update would keep returning before it advances any action or blink.
    slide->Then(Enable(this, true));
    QueueAction(slide);
    Core::PlaySound("Q_questboardop", false, 0.0f);
}

// Announces the closing first, then slides from the present position to the stored home. The quest
// button is disabled separately from the panel and stays so until ResetAfterClose.
void CParkQuestPanelParent::Close()
{
    SetEnabled(false);
    m_closing.Invoke();
    if (const auto button = GetParkQuestButton())
        button->SetEnabled(false);
    Core::THolder<Core::CActionBase> slide = Core::CFlyAction::CreateMove(Core::THolder<Core::CComponent>(this),
        kSlideTime, Core::DoLineStrategy<Core::Vector2>::Create(GetPosition(), m_homePosition), true);
    slide->Then(Enable(this, true))
        ->Then(Core::Execute(StepDelegate::Create(this, &CParkQuestPanelParent::ResetAfterClose)));
    QueueAction(slide);
    Core::PlaySound("Q_questboardcl", false, 0.0f);
}

// Last step of the closing chain. It drops whatever actions remain, such as an unfinished blink,
// and sets the closed state outright, so the panel ends exactly at home. m_panelClosed is invoked
// last, when its listeners already find the panel closed and enabled.
void CParkQuestPanelParent::ResetAfterClose()
{
    ClearActions();
    m_isOpen = false;
    if (const auto button = GetParkQuestButton())
        button->SetEnabled(true);
    SetOpacity(1.0f);
    SetEnabled(true);
    SetPosition(m_homePosition);
    m_panelClosed.Invoke();
}

// Replaces all rows. Each old row is taken off both the panel's child controls and its container,
// because AddQuestItems puts it in both. m_items has to be empty before rows are added, as its
// size gives the next row's position.
void CParkQuestPanelParent::RebuildQuestList()
{
    for (const auto& item : m_items) {
        RemoveChildControl(Core::THolder<Core::UI::CControlBase>(item));
        item->Remove(false);
    }
    m_items.clear();
    CQuestsData& quests = CProfileManager::Instance().GetQuestsData();
    // Offered quests go in first and so stand above the active ones.
    AddQuestItems(quests.RefreshAvailableQuests(), true);
    AddQuestItems(quests.RefreshActiveQuests(), false);
    const std::size_t n = m_items.size();
    if (n <= kVisibleEntries) {
        m_listContainer->SetScale(1.0f, 1.0f);
        m_listContainer->SetPosition(0.0f, 0.0f);
    } else {
        // More than 12 rows are squeezed vertically into the height of 12: 16 rows give a scale of
        // 0.75 and an offset of 8. The branch above undoes this when the list becomes short again.
        m_listContainer->SetScale(1.0f, float(kVisibleEntries) / float(n));
        m_listContainer->SetPosition(0.0f, 2.0f * float(n - kVisibleEntries));
    }
}

// Appends one row per quest after those already in m_items. The offered flag decides whether the
// row's new mark is visible, and SelectQuestItem later reads that visibility to decide whether the
// quest gets an accept button, so hiding the mark for looks alone would also remove the button.
void CParkQuestPanelParent::AddQuestItems(const std::vector<AD::QuestData>& quests, bool offered)
{
    const auto first = GetListFirstPlace();
    const Core::Vector2 origin = first ? first->GetPosition() : Core::Vector2();
    for (const AD::QuestData& quest : quests) {
        const Core::THolder<Anims::CQuestListButton> item = Anims::CQuestListButton::New();
        if (const auto animator = item->GetAnimator())
            animator->SetProgress(0.02f);
        item->SetLeaveOnDisable(false);
        item->ClearSounds();
        if (const auto text = item->GetText())
            text->SetTextById(quest.LocalizedQuestTitleTextId);
        // Rows stand 5 units closer than their height, rounded down: a height of 40.6 gives a step
        // of 35, so the third row lies 70 from the first.
        const float step = std::floor(Height(Core::THolder<Core::CComponent>(item)) - 5.0f);
        item->SetPosition(origin.x, origin.y + float(m_items.size()) * step);
        if (const auto mark = item->GetNewText()) {
            mark->SetVisible(offered);
            // The mark follows the title but is kept inside the row: with a title of 180, a row of
            // 200 and a mark of 40 it goes to 160.
            const float x = std::min(Width(Core::THolder<Core::CComponent>(item->GetText())),
                Width(Core::THolder<Core::CComponent>(item)) - Width(Core::THolder<Core::CComponent>(mark)));
            mark->SetPosition(x, mark->GetPosition().y);
        }
        item->GetClickEvent().Add(ClickDelegate::Create(this, &CParkQuestPanelParent::SelectQuestItem));
        m_items.push_back(item);
        m_listContainer->AddChild(Core::THolder<Core::CComponent>(item));
        AddChildControl(Core::THolder<Core::UI::CControlBase>(item));
        // The first row hides the notice; an empty list leaves its opacity as it was.
        if (const auto none = GetNoQuests())
            none->SetOpacity(0.0f);
    }
}

void CParkQuestPanelParent::UpdateNewMark()
{
    if (const auto mark = GetNewMark())
        mark->SetOpacity(CProfileManager::Instance().GetQuestsData().RefreshAvailableQuests().empty() ? 0.0f : 1.0f);
}

// Reached by a click on a row and from SelectByQuestIndex. It moves the selection, builds a new
// info panel for the quest and then tells the listeners; a control that is not a quest row is
// ignored.
void CParkQuestPanelParent::SelectQuestItem(
    Core::THolder<Core::UI::CControlBase> control, const Core::Vector2&, sf::Mouse::Button)
{
    const Core::THolder<Anims::CQuestListButton> item = control.Cast<Anims::CQuestListButton>();
    if (!item)
        return;
    // The row selected before becomes clickable again and loses its hover look. Choosing the same
    // row again skips this.
    if (m_selectedItem && m_selectedItem != item) {
        m_selectedItem->SetEnabled(true);
        m_selectedItem->OnMouseLeave();
    }
    m_selectedItem = item;
    // The selected row cannot be clicked again until another is chosen. Its leave-on-disable was
    // turned off when it was made, so disabling does not itself end the hover look.
    item->SetEnabled(false);
    if (m_infoPanel) {
        // The accept button leaves the panel's child controls before its info panel is removed, so
        // the panel does not keep a control of a window that is gone.
        if (const auto accept = m_infoPanel->GetAcceptButton())
            RemoveChildControl(Core::THolder<Core::UI::CControlBase>(accept));
        m_infoPanel->Remove(false);
    }
    const auto text = item->GetText();
    const std::wstring title = text ? text->GetText() : std::wstring();
    const auto mark = item->GetNewText();
    const bool withAccept = mark && mark->IsVisible();
    const AD::QuestData quest = FindListedQuest(title);
    m_infoPanel = CQuestListInfo::Create();
    m_infoPanel->SetQuest(quest, withAccept, ClickDelegate::Create(this, &CParkQuestPanelParent::OnAcceptClicked),
        Core::THolder<Core::UI::CControlBase>(this), false);
    if (const auto place = GetQuestInfoPlace())
        place->AddChild(Core::THolder<Core::CComponent>(m_infoPanel));
    m_questSelected.Invoke();
    // Blinking is for players who have not yet accepted a quest. Starting at 1 brings the first
    // blink after about 3 s, and later ones come about every 4 s.
    if (!CProfileManager::Instance().HasProfileFlag(kQuestAcceptedFlag))
        m_blinkTimer = 1.0f;
}

// Looks a quest up by title id, or failing that by the title's displayed text. An id may lack its
// prefix and differ in case, so "intro" finds "QUESTS.Intro". Offered quests are searched before
// active ones, so they win when titles are equal; no match gives an empty quest.
AD::QuestData CParkQuestPanelParent::FindListedQuest(const std::wstring& text)
{
    CQuestsData& quests = CProfileManager::Instance().GetQuestsData();
    std::vector<AD::QuestData> listed = quests.RefreshAvailableQuests();
    const std::vector<AD::QuestData>& active = quests.RefreshActiveQuests();
    listed.insert(listed.end(), active.begin(), active.end());
    for (const AD::QuestData& quest : listed)
        if (quest.LocalizedQuestTitleTextId == text || SameIgnoringCase(quest.LocalizedQuestTitleTextId, L"QUESTS." + text))
            return quest;
    // The entries show the title's text; its id is what the look-up above compares.
    for (const AD::QuestData& quest : listed)
        if (Core::GetText(quest.LocalizedQuestTitleTextId) == text)
            return quest;
    return {};
}

// Finds the quest to accept by comparing the title shown in the info panel with the offered
// quests, not by the selected row. The blinking stops and m_questAccepted is invoked even when no
// title matches.
void CParkQuestPanelParent::OnAcceptClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    PlayerProfile& profile = Profile();
    if (CQuestsData::ReminderCounter(profile) != kReminderOff)
        CQuestsData::ReminderCounter(profile) = 0;
    profile.shownTutorials.insert(kAcceptQuestTutorial);
    const auto titleLabel = m_infoPanel ? m_infoPanel->GetTitleLabel() : Core::THolder<Core::CLabel>();
    const std::wstring shown = titleLabel ? titleLabel->GetText() : std::wstring();
    CQuestsData& quests = CProfileManager::Instance().GetQuestsData();
    // A copy, because accepting and rebuilding refresh the quest data while this loop still holds
    // its own list.
    const std::vector<AD::QuestData> offered = quests.RefreshAvailableQuests();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (Core::GetText(offered[i].LocalizedQuestTitleTextId) != shown)
            continue;
        // AcceptQuest takes a position in the offered list, so i must count in the very order
        // RefreshAvailableQuests returned.
        quests.AcceptQuest(int(i));
        RebuildQuestList();
        if (const auto accept = m_infoPanel->GetAcceptButton()) {
            // The info panel stays open after accepting, so its button is hidden and disabled to
            // prevent a second acceptance, and a short pop-up takes its place.
            accept->SetVisible(false);
            accept->SetEnabled(false);
            const Core::THolder<Anims::CEndLevelBonusAnim> popup = Anims::CEndLevelBonusAnim::New();
            popup->SetPosition(accept->GetPosition());
            popup->SetDepth(accept->GetDepth() + 1);
            if (const auto animator = popup->GetAnimator())
                animator->SetAutoRemove(true);
            if (const auto label = popup->GetText())
                label->SetText(Core::GetTextByKey(L"QuestAcceptPopUp", L"UI"));
            m_infoPanel->AddChild(Core::THolder<Core::CComponent>(popup));
        }
        UpdateNewMark();
        Core::PlaySound("Q_questcompl", false, 0.0f);
        CProfileManager::Instance().SetProfileFlag(kQuestAcceptedFlag, true);
        // Stops at the first match: the offered list has changed, so later positions no longer
        // hold, and a second quest with the same title is not accepted as well.
        break;
    }
    m_blinkTimer = -1.0f;
    m_questAccepted.Invoke();
}

// Does nothing while the panel is open or sliding. The selection is queued behind the actions of
// Open, because the rebuild replaces the rows and one selected earlier would be thrown away.
void CParkQuestPanelParent::OpenAndSelect(int questIndex)
{
    if (!IsEnabled() || m_isOpen)
        return;
    Open();
    QueueAction(Core::CExecuteAction1<int>::Create(
        IndexDelegate::Create(this, &CParkQuestPanelParent::SelectByQuestIndex), questIndex));
}

void CParkQuestPanelParent::SelectByQuestIndex(int questIndex)
{
    const std::wstring text = Core::GetText(CProfileManager::Instance().GetQuestsData().FindQuestById(questIndex).LocalizedQuestTitleTextId);
    // Works on a copy, since SelectQuestItem invokes listeners and a rebuild from one of them
    // would empty m_items during the loop. If several rows show the same title, each is selected
    // in turn and the last one stays selected.
    const std::list<Core::THolder<Anims::CQuestListButton>> items = m_items;
    for (const auto& item : items) {
        const auto label = item->GetText();
        if (label && label->GetText() == text)
            SelectQuestItem(Core::THolder<Core::UI::CControlBase>(item), Core::Vector2(), sf::Mouse::Left);
    }
}
