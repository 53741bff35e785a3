/*
 * Sets up the puzzle selection and leads from it into a level or back out. OnAttached gives each
 * minigame button a ring of levels, stored by type, and wires hover and choice events to this
 * screen. Entering a button opens its ring or, if it is locked, a pop-up; leaving it sends the
 * ring's own event, so folding and starting both pass through OnLevelChosen. Once a start or the
 * way back has begun, m_starting blocks any further one.
 */
#include "minigames/framework/PuzzlesScreen.h"

#include "anims/hidden_object/HoMenuButton.h"
#include "anims/hidden_object/folders/PuzzleIcons.h"
#include "anims/menus/Place.h"
#include "anims/extras/puzzle_menu/LockedMinigamePopup.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "minigames/framework/MiniGameRecords.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/menu/PuzzleScreenButton.h"
#include "park/screen/ParkScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MenuMusicFlag.h"

#include <cstdlib>

namespace {

// The profile flag of a puzzle token already taken for this visit.
constexpr short kTokenHeldFlag = 12;
// The profile's list of minigames won since the selection last cleared it.
constexpr int kWonListId = 8;
// Added to the hovered button's depth relative to the screen when the locked pop-up is placed.
constexpr int kPopupDepthAbove = 100;

using ControlHolder = Core::THolder<Core::UI::CControlBase>;
using HoverDelegate = Core::CMethodDelegate1<CPuzzlesScreen, void, ControlHolder>;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The threshold of the first (first = true) or the last unlock-table entry of the type; none: nullptr.
const AD::MiniGameData* UnlockEntry(int type, bool first)
{
    // With first set the search stops at the first match, otherwise it runs on and keeps the last.
    // The result points into the profile's own table, so use it at once and do not store it.
    const AD::MiniGameData* found = nullptr;
    for (const AD::MiniGameData& entry : Profile().minigames) {
        if (entry.GameType != type)
            continue;
        found = &entry;
        if (first)
            break;
    }
    return found;
}

} // namespace

// Picks the music on arrival and the target on the way back. The minigame screen reads it too when
// it leaves without a parent screen, and whoever uses it to go to the main menu clears it.
bool CPuzzlesScreen::s_openedFromMainMenu = false;

Core::THolder<CPuzzlesScreen> CPuzzlesScreen::Create()
{
    return Core::THolder<CPuzzlesScreen>(new CPuzzlesScreen());
}

CPuzzlesScreen::CPuzzlesScreen() = default;
CPuzzlesScreen::~CPuzzlesScreen() = default;

// The order within the loop matters: the unlock state and the open level count are settled before
// the ring is filled, because Fill reads that count from the profile.
void CPuzzlesScreen::OnAttached()
{
    Anims::CPuzzlesScreen::OnAttached();
    SetPosition(840, 525);
    if (const Core::THolder<Anims::CHoMenuButton> back = GetBackButton()) {
        back->GetClickEvent().Add(Core::CMethodDelegate3<CPuzzlesScreen, void, ControlHolder, const Core::Vector2&,
            sf::Mouse::Button>::Create(this, &CPuzzlesScreen::OnBackClicked));
        if (back->GetText())
            back->GetText()->SetText(Core::GetTextByKey(L"btnBack", L"UI"));
    }
    // A set flag is used up here and no new track is started; the next arrival without it plays
    // music again.
    if (GetMenuMusicFlag())
        SetMenuMusicFlag(false);
    else
        Core::PlayMusic(s_openedFromMainMenu ? "soundtracks/Emotional Moment - main menu" : "soundtracks/Poseidons Theme",
            true, 2.0f);
    PlayerProfile& profile = Profile();
    m_rings.clear();
    for (int type = 0; type < kTypeCount; ++type) {
        const auto found = GetButtons().find("Minigame" + std::to_string(type) + "Btn");
        const ControlHolder button = found == GetButtons().end() ? ControlHolder() : found->second.Cast<Core::UI::CControlBase>();
        if (!button) {
            // An empty entry keeps the place in the list equal to the type, which GetRing relies
            // on when it indexes by type.
            m_rings.emplace_back();
            continue;
        }
        const AD::MiniGameData* entry = UnlockEntry(type, true);
        // A type without a table entry stays locked. With a threshold of 5, four solved puzzles
        // keep it locked and the fifth unlocks it.
        const bool unlocked = entry && MiniGameRecords::PuzzlesSolved(profile) >= entry->PuzzlesToUnlock;
        // A newly unlocked type gets its first level here. Without this its ring would have every
        // level disabled, since Fill disables all indices from the open count up.
        if (unlocked && MiniGameRecords::OpenLevelsOf(profile, type) == 0)
            MiniGameRecords::OpenLevels(profile, type) = 1;
        button->SetEnabled(unlocked);
        button->GetMouseEnterEvent().Add(HoverDelegate::Create(this, &CPuzzlesScreen::OnMinigameButtonEnter));
        button->GetMouseLeaveEvent().Add(HoverDelegate::Create(this, &CPuzzlesScreen::OnMinigameButtonLeave));
        const Core::THolder<CMinigamesNumbersControl> ring = CMinigamesNumbersControl::Create();
        ring->Fill(type);
        // The ring needs its button as owner to raise events and to tell a press on that button
        // from one elsewhere.
        ring->SetOwner(button);
        ring->GetLevelChosenEvent().Add(HoverDelegate::Create(this, &CPuzzlesScreen::OnLevelChosen));
        button->AddChildControl(ring);
        button->AddChild(ring);
        ring->SetPosition(Core::Vector2(0.0f, 20.0f));
        m_rings.push_back(ring);
    }
}

void CPuzzlesScreen::OnUpdate(const float& dt)
{
    Anims::CPuzzlesScreen::OnUpdate(dt);
    for (const auto& [name, component] : GetButtons()) {
        const Core::THolder<CPuzzleScreenButton> button = component.Cast<CPuzzleScreenButton>();
        // Actions of disabled buttons are not advanced, so locked minigames stand still.
        if (button && button->IsEnabled())
            button->UpdateActions(dt);
    }
}

Core::THolder<CMinigamesNumbersControl> CPuzzlesScreen::GetRing(int type) const
{
    // The index parsed from a button name may be -1; that and types past the list give an empty
    // holder, as does a type without a button.
    if (type < 0 || static_cast<std::size_t>(type) >= m_rings.size())
        return {};
    return m_rings[static_cast<std::size_t>(type)];
}

void CPuzzlesScreen::RemoveLockedPopup()
{
    if (m_lockedPopup)
        m_lockedPopup->Remove(false);
    m_lockedPopup = {};
}

// Any pop-up still on show goes first, so at most one exists. A control that is not a
// CPuzzleScreenButton is handled like a locked one and gets the pop-up.
void CPuzzlesScreen::OnMinigameButtonEnter(ControlHolder control)
{
    if (!IsEnabled() || !control)
        return;
    RemoveLockedPopup();
    const int type = GetMinigameIndex(control);
    const Core::THolder<CPuzzleScreenButton> button = control.Cast<CPuzzleScreenButton>();
    if (button && !button->IsLocked()) {
        if (const Core::THolder<CMinigamesNumbersControl> ring = GetRing(type))
            ring->Expand();
        return;
    }
    const AD::MiniGameData* entry = UnlockEntry(type, false);
    // The number of puzzles still to solve: a threshold of 12 with 9 solved shows 3. Without a
    // table entry it shows 0.
    const int remaining = entry ? entry->PuzzlesToUnlock - MiniGameRecords::PuzzlesSolved(Profile()) : 0;
    const Core::THolder<Anims::CLockedMinigamePopup> popup = Anims::CLockedMinigamePopup::New();
    if (const Core::THolder<Core::CLabel> name = popup->GetLblPuzzleName())
        name->SetTextById(Core::Format(L"Minigames.PuzzleName{0}", type));
    if (const Core::THolder<Core::CLabel> unlock = popup->GetUnlockLabel())
        unlock->SetText(Core::Format(Core::GetText(L"UI.UnlockMinigameLabel"), remaining));
    const Core::THolder<Core::CContainer> icon = CreatePuzzleIcon(type);
    // The pop-up's scene may not have its icon place yet: the icon then sits on the pop-up itself.
    if (icon) {
        if (const Core::THolder<Anims::CPlace> place = popup->GetIconPlace())
            place->AddChild(icon);
        else
            popup->AddChild(icon);
    }
    popup->SetPosition(control->GetPosition());
    // A button at depth 50 on a screen at depth 20 gives 50 - 20 + 100 = 130.
    popup->SetDepth(control->GetDepth() - GetDepth() + kPopupDepthAbove);
    AddChild(popup);
    m_lockedPopup = popup;
    // Remembered so that only leaving this very button takes the pop-up away.
    m_popupType = type;
}

void CPuzzlesScreen::OnMinigameButtonLeave(ControlHolder control)
{
    const int type = GetMinigameIndex(control);
    // If another button was entered before this leave arrives, the pop-up already belongs to that
    // one and must stay.
    if (m_lockedPopup && m_popupType == type) {
        RemoveLockedPopup();
        m_popupType = -1;
    }
    if (type != -1) {
        // The ring reports its stored level, normally -1 when nothing was clicked, and
        // OnLevelChosen then folds it.
        if (const Core::THolder<CMinigamesNumbersControl> ring = GetRing(type))
            ring->RaiseLevelChosenIfOwned();
    }
}

void CPuzzlesScreen::OnLevelChosen(ControlHolder control)
{
    const Core::THolder<CMinigamesNumbersControl> ring = control.Cast<CMinigamesNumbersControl>();
    if (!ring)
        return;
    const int level = ring->GetChosenLevel();
    if (level < 0) {
        ring->Collapse();
        return;
    }
    // A token already held for this visit is enough, otherwise the profile must have at least one.
    // Nothing is deducted here; the minigame screen takes the token when it is shown. With
    // neither, the choice has no effect.
    if (CProfileManager::Instance().HasProfileFlag(kTokenHeldFlag) || Profile().puzzleTokens >= 1)
        StartMinigame(ring->GetMinigameType(), level);
}

void CPuzzlesScreen::StartMinigame(int type, int level)
{
    if (m_starting)
        return;
    const Core::THolder<CMiniGameScreen> game = CMiniGameScreen::Create();
    if (!game)
        return;
    // The level is built before anything on this screen changes, so a failure leaves the music
    // playing and the buttons usable.
    if (!game->StartGame(type, level)) {
        // The level cannot be played: the minigame screen goes again and the selection stays.
        game->Remove(false);
        return;
    }
    // Set only after the level was built; set earlier, a failed start would block every later
    // choice and the back button.
    m_starting = true;
    Core::StopAllMusic(1.0f);
    GetTransitionWorker().QueueTransition(GetSelfScreen(), game, CFadeEffect::Create(), true, true);
}

void CPuzzlesScreen::OnBackClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_starting)
        return;
    m_starting = true;
    // The count of wins towards the five-win event starts over with the next visit.
    Profile().shortLists[kWonListId].clear();
    SetMenuMusicFlag(true);
    CProfileManager& profiles = CProfileManager::Instance();
    // A token taken but not played goes back to the profile. The flag is cleared with it, so the
    // same token cannot be returned twice.
    if (profiles.HasProfileFlag(kTokenHeldFlag)) {
        ++Profile().puzzleTokens;
        profiles.SetProfileFlag(kTokenHeldFlag, false);
    }
    Core::THolder<Core::IContainerR> target;
    if (s_openedFromMainMenu) {
        s_openedFromMainMenu = false;
        target = Core::MakeFactory<CMainMenuScreen>();
    } else {
        target = Core::MakeFactory<CParkScreen>();
    }
    GetTransitionWorker().QueueTransitionToNew(GetSelfScreen(), target, CFadeEffect::Create(), true);
}

// Cuts the number out between the 8 letters of "Minigame" and the 3 of "Btn": "Minigame12Btn" has
// 13 characters, so two are taken from position 8 and the result is 12. Shorter names and an empty
// holder give -1, which the callers treat as no minigame.
int CPuzzlesScreen::GetMinigameIndex(const ControlHolder& button)
{
    if (!button)
        return -1;
    const std::string name = Core::WideToUtf8(button->GetName());
    if (name.size() < 11)
        return -1;
    return std::atoi(name.substr(8, name.size() - 11).c_str());
}

Core::THolder<Core::CContainer> CPuzzlesScreen::CreatePuzzleIcon(int type)
{
    const std::string name = "IspyPuzzleIcon" + std::to_string(type);
    const Core::THolder<Core::IContainerR> factory = Anims::PuzzleIcons::Get(name);
    // A missing icon is logged and does not stop the pop-up, which then appears without one.
    if (!factory) {
        Core::Log("Error: Puzzle icon couldn't find anim in PuzzleIcons:" + name);
        return {};
    }
    return factory->Create();
}
