/*
 * Pages through a fixed list of quest ids, holding one child quest screen for the id at the
 * current index. The arrow handlers only move the index inside the list and then call Refresh,
 * which drops the old child, rewrites the label and builds the next child. The quest screen is
 * held both by a member and as a child, so dropping it means releasing both before it is removed.
 */
#include "screens/DialogsQuestsTest.h"

#include "anims/hidden_object/HoMenuButton.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/StringUtils.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "screens/MainMenuScreen.h"
#include "story/quests/QuestScreen.h"

namespace {

using ClickDelegate = Core::CMethodDelegate3<CDialogsQuestsTest, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

constexpr float kDesignCentreX = 840.0f;
constexpr float kDesignCentreY = 525.0f;
constexpr int kQuestScreenDepth = 10;

const wchar_t* const kQuestIds[] = { L"lordoftheflyingballs", L"lastactionhero", L"nobullglobalnoble",
    L"itsherbiehancock", L"securityblanket", L"icalledhermaggie", L"imthemap", L"hohoponies",
    L"thehammerismysledge", L"cherrypi", L"ispywithmyfisheye", L"goingdownwiththeshop", L"itsmylunchinabox",
    L"tothebookendsoftheearth", L"dontworrybetappy", L"backinthesaddle" };

} // namespace

Core::THolder<CDialogsQuestsTest> CDialogsQuestsTest::Create()
{
    return Core::THolder<CDialogsQuestsTest>(new CDialogsQuestsTest());
}

Core::THolder<CDialogsQuestsTest> CDialogsQuestsTest::Show()
{
    return Core::UI::CScreenBase::Create(Core::MakeFactory<CDialogsQuestsTest>()).Cast<CDialogsQuestsTest>();
}

CDialogsQuestsTest::CDialogsQuestsTest()
{
    // The ids are kept in upper case, and both the label and ShowQuest get that form.
    for (const wchar_t* id : kQuestIds)
        m_questIds.push_back(ToUpperWString(id));
}

CDialogsQuestsTest::~CDialogsQuestsTest()
{
    m_questIds.clear();
    // A child keeps its parent alive, so the quest screen is no child any more here: it only goes.
    if (const Core::THolder<CQuestScreen> quest = m_questScreen) {
        // The member is cleared before Remove, so GetQuestScreen no longer hands out a screen that
        // is going away; the local holder keeps it alive for the call.
        m_questScreen = Core::THolder<CQuestScreen>();
        quest->Remove(false);
    }
}

Core::THolder<CQuestScreen> CDialogsQuestsTest::GetQuestScreen() const { return m_questScreen; }

void CDialogsQuestsTest::OnAttached()
{
    CDialogsQuestsTestScreen::OnAttached();
    SetPosition(kDesignCentreX, kDesignCentreY);
    GetPrevBtn()->GetClickEvent().Add(ClickDelegate::Create(this, &CDialogsQuestsTest::OnPrevClick));
    GetNextBtn()->GetClickEvent().Add(ClickDelegate::Create(this, &CDialogsQuestsTest::OnNextClick));
    GetMenuBtn()->GetClickEvent().Add(ClickDelegate::Create(this, &CDialogsQuestsTest::OnMenuClick));
    if (const auto label = GetPrevBtn()->GetLabel())
        label->SetText(L"<---");
    if (const auto label = GetNextBtn()->GetLabel())
        label->SetText(L"--->");
    Refresh();
}

void CDialogsQuestsTest::OnClosed() { CDialogsQuestsTestScreen::OnClosed(); }

void CDialogsQuestsTest::DropQuestScreen()
{
    if (!m_questScreen)
        return;
    // This holder keeps the screen alive while the member and the parent let go of it; without it
    // the last reference could vanish before Remove.
    const Core::THolder<CQuestScreen> quest = m_questScreen;
    m_questScreen = Core::THolder<CQuestScreen>();
    RemoveChild(quest);
    quest->Remove(false);
}

void CDialogsQuestsTest::Refresh()
{
    DropQuestScreen();
    if (m_questIds.empty())
        return;
    // The index is valid here: it starts at 0, the arrows keep it below the list's size, and an
    // empty list has returned above.
    const std::wstring& id = m_questIds[std::size_t(m_questIndex)];
    // The position is shown counting from 1: index 0 of the 16 ids gives "1 / 16", then the arrow
    // and LORDOFTHEFLYINGBALLS.
    GetLabel()->SetText(std::to_wstring(m_questIndex + 1) + L" / " + std::to_wstring(m_questIds.size())
        + L"     --->    " + id);
    m_questScreen = CQuestScreen::Create();
    m_questScreen->SetDepth(kQuestScreenDepth);
    m_questScreen->ShowQuest(Core::WideToUtf8(id));
    AddChild(m_questScreen);
}

void CDialogsQuestsTest::OnPrevClick(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_questIndex > 0)
        m_questIndex -= 1;
    Refresh();
}

void CDialogsQuestsTest::OnNextClick(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // The paging does not wrap: at index 15 the test is 16 < 16, so the last quest stays and
    // Refresh merely builds it anew.
    if (m_questIndex + 1 < int(m_questIds.size()))
        m_questIndex += 1;
    Refresh();
}

void CDialogsQuestsTest::OnMenuClick(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    // Disabling the button keeps further clicks during the fade from queueing a second transition.
    if (sender)
        sender->SetEnabled(false);
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CMainMenuScreen>(), CFadeEffect::Create(), true);
}
