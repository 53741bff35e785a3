// The main menu's debug buttons, handed to the cheat screen that cheat mode brings in.
#include "anims/menus/MenuButtonSprint.h"
#include "app/Application.h"
#include "app/GameDatabase.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/debug/CheatScreen.h"
#include "app/gamedata/DecorList.h"
#include "app/gamedata/DevAttributes.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "ispy/HOItemsData.h"
#include "screens/DialogsQuestsTest.h"
#include "screens/MainMenuScreen.h"
#include "screens/SceneLoadingScreen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char* const kDecorFile = "data/decor.xml";
// The minigame types whose level counters the unlock sets, the level it sets and the puzzles solved.
constexpr std::size_t kMinigameTypes = 20;
constexpr int32_t kUnlockedLevel = 15;
constexpr int32_t kSolvedPuzzles = 1000;
constexpr int32_t kGemsPerKind = 24;
constexpr int kStatGems = 20;
constexpr float kGemsStatValue = 75.0f;

// Looked up on every call, so a handler changes the profile that is current at the click, not the
// one present when the buttons were made.
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

} // namespace

void CMainMenuScreen::AddDebugButtons()
{
    // An empty handle, or a screen of another type, ends the method here, and the menu gets no
    // debug buttons.
    const Core::THolder<CCheatScreen> cheat = Application::Instance().ShowCheatScreen().Cast<CCheatScreen>();
    if (!cheat)
        return;
    CCheatScreen::CommandList commands;
    const auto add
        = [&](const std::wstring& text,
              void (CMainMenuScreen::*handler)(ControlHolder, const Core::Vector2&, sf::Mouse::Button)) {
              commands.emplace_back(text, ClickDelegate::Create(this, handler));
          };
    add(L"Reload decorations data", &CMainMenuScreen::OnReloadDecorationsClicked);
    // The row text is the scene's key in the table. OnDebugSceneClicked reads the scene back from
    // that text, so a decorated caption here would select the wrong name.
    for (const auto& entry : Profile().sceneTable)
        add(entry.first, &CMainMenuScreen::OnDebugSceneClicked);
    add(L"Unlock All Minigames", &CMainMenuScreen::OnUnlockAllMinigamesClicked);
    add(L"Unlock All HO Scenes", &CMainMenuScreen::OnUnlockAllScenesClicked);
    add(L"Give me gems!!!", &CMainMenuScreen::OnGiveGemsClicked);
    add(L"Autoplay S&S", &CMainMenuScreen::OnAutoplaySprintClicked);
    add(L"Test Quests from dialogs", &CMainMenuScreen::OnTestQuestsClicked);
    cheat->AddButtons(commands);
}

void CMainMenuScreen::OnReloadDecorationsClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    std::map<std::string, DecorationEntry>& owned = Profile().decorations.owned;
    // The player's collection is emptied and then refilled with one entry per name from the
    // database, so the reload also grants decorations that the player did not own.
    owned.clear();
    ReadDecorList(kDecorFile);
    for (const auto& [key, decor] : g_gameDatabase.decorations) {
        // When two database entries share a name, the first one met is kept and later ones are
        // skipped.
        if (owned.contains(decor.name))
            continue;
        DecorationEntry entry;
        entry.decoration = decor.value;
        entry.kind = decor.name;
        entry.type = decor.type;
        owned.emplace(decor.name, std::move(entry));
    }
    CDevAttributes::Instance().Load();
}

void CMainMenuScreen::OnDebugSceneClicked(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    // The row's label (its first label child, above the row's background) names the scene.
    if (!sender)
        return;
    Core::THolder<Core::CLabel> label;
    for (const Core::THolder<Core::CComponent>& child : sender->GetChildren()) {
        label = child.Cast<Core::CLabel>();
        if (label)
            break;
    }
    if (!label)
        return;
    // The scene is chosen before the loading screen is queued, since the transition itself carries
    // no scene name.
    CHOItemsData::Instance().CurrentScene() = label->GetText();
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CSceneLoadingScreen>(), CFadeEffect::Create(), true);
}

void CMainMenuScreen::OnUnlockAllMinigamesClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    PlayerProfile& profile = Profile();
    // Every profile has a counter per minigame type; one that lost some gets them back rather than
    // writing past its end.
    if (profile.values58.size() < kMinigameTypes)
        profile.values58.resize(kMinigameTypes, 0);
    // Sets the first twenty counters only: a vector of 12 has grown to 20 by now, while in one of
    // 25 the last five keep their levels.
    std::fill_n(profile.values58.begin(), kMinigameTypes, kUnlockedLevel);
    profile.value69 = kSolvedPuzzles;
}

void CMainMenuScreen::OnUnlockAllScenesClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // The names are copied out first, so UnlockScene may change the table without upsetting an
    // iteration over it.
    std::vector<std::wstring> names;
    for (const auto& entry : Profile().sceneTable)
        names.push_back(entry.first);
    for (const std::wstring& name : names)
        UnlockScene(name);
    // Sprint may have been left without its handler while a scene was closed; it ends with exactly one.
    auto& click = GetButtonSprint()->GetClickEvent();
    // Removal comes first because BindPlayerButtons may already have bound the handler, and adding
    // alone would then leave two.
    click.Remove(ClickDelegate::Create(this, &CMainMenuScreen::OnSprintClicked));
    click.Add(ClickDelegate::Create(this, &CMainMenuScreen::OnSprintClicked));
}

void CMainMenuScreen::OnGiveGemsClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    ProfileReward reward;
    // Every kind in the reward gets 24 gems; the separate statistic below is raised by a fixed 75,
    // not by a sum of these amounts.
    reward.amounts.fill(kGemsPerKind);
    reward.countStatistics = true;
    AddRewardToProfile(reward);
    CStatTrophyManager::Instance().AddStatValue(kStatGems, kGemsStatValue);
}

void CMainMenuScreen::OnAutoplaySprintClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    bool& fastMode = CCheatClass::Instance().FastModeFlag();
    // The flag is held by reference, so the click flips the shared setting itself: from off, one
    // click turns it on and the next off again.
    fastMode = !fastMode;
}

void CMainMenuScreen::OnTestQuestsClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    const Core::THolder<CDialogsQuestsTest> test = CDialogsQuestsTest::Show();
    if (!test)
        return;
    // The last two arguments are true here, while OpenDialog passes false for both to keep the
    // menu.
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), test, CRubberEffect::Create(false, true, 0.2f, true), true, true);
}
