// The park screen's commands on the cheat screen (game set-up, cheat mode only).

#include "park/screen/ParkScreen.h"

#include "app/Application.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/debug/CheatScreen.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "ispy/GameProgress.h"
#include "story/quests/QuestsData.h"

#include <cstdlib>

namespace {

// Shared by all park screens and not stored in the profile. Command 7 flips it and command 13
// forces it on; both then reload the park.
bool g_decorationNames = false;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Returns the current profile's own list, so writes through it change the profile at once. It is
// looked up on each call and therefore follows a change of profile.
std::vector<int16_t>& Upgrades() { return Profile().shortLists[1]; }

// Overwrites every slot, whatever it held, while the random command touches only slots below 1.
void SetAllUpgrades(int16_t type)
{
    for (int16_t& slot : Upgrades())
        slot = type;
}

} // namespace

bool CParkScreen::GetDecorationNamesShown() { return g_decorationNames; }

// The order matters: a name's position is the case number in RunCheatCommand, so a name inserted
// in the middle shifts every later command. The same text is also the key by which a clicked row
// is recognised.
const std::vector<std::wstring>& CParkScreen::GetCheatCommandNames()
{
    static const std::vector<std::wstring> names { L"Unlock all upgrades", L"Unlock locked upgrades",
        L"+$1000 gold", L"+10 puzzle tokens", L"-$1000 gold", L"+1 of each food (Sea Ponies)",
        L"Generate new quests", L"Turn on/off decoration names", L"Make sea ponies hair grow immediately",
        L"Set all upgrades to 1st type", L"Set all upgrades to 2nd type", L"Set all upgrades to 3rd type",
        L"Set all upgrades to random type", L"Buy all decorations (default ones)", L"Toggle Theo path drawing",
        L"Show outro" };
    return names;
}

void CParkScreen::AddCheatCommands()
{
    const Core::THolder<CCheatScreen> cheat = Application::Instance().ShowCheatScreen().Cast<CCheatScreen>();
    if (!cheat)
        return;
    CCheatScreen::CommandList commands;
    // All rows share one handler, which tells them apart by their label text.
    for (const std::wstring& name : GetCheatCommandNames())
        commands.emplace_back(name, ClickDelegate::Create(this, &CParkScreen::OnCheatCommand));
    cheat->AddButtons(commands);
}

void CParkScreen::OnCheatCommand(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    // The row's first label names the command.
    if (!sender)
        return;
    for (const Core::THolder<Core::CComponent>& child : sender->GetChildren()) {
        if (const Core::THolder<Core::CLabel> label = child.Cast<Core::CLabel>()) {
            RunCheatCommand(label->GetText());
            return;
        }
    }
}

// Turns the name into its position by exact comparison and runs the case of that number. An
// unknown name leaves index at names.size(), which is 16, and so falls to the default and returns
// false.
bool CParkScreen::RunCheatCommand(const std::wstring& name)
{
    const std::vector<std::wstring>& names = GetCheatCommandNames();
    int index = 0;
    while (index < int(names.size()) && names[std::size_t(index)] != name)
        ++index;
    PlayerProfile& profile = Profile();
    switch (index) {
    case 0: // every upgrade below 1 unlocked
        for (int16_t& slot : Upgrades())
            if (slot < 1)
                slot = -1;
        Reload();
        break;
    // Moves only slots holding -2 to -3 and lets the board recheck them through the event, without
    // a reload. The data is a local passed by address, so it is valid only until this case ends.
    case 1: {
        for (int16_t& slot : Upgrades())
            if (slot == -2)
                slot = -3;
        CParkBoardValueData data;
        if (m_board)
            m_board->SendEvent(ParkEvents::RecheckUnlocking, &data);
        break;
    }
    case 2: // earned coins: the balance, the running total and the statistics
        CGameProgress::Instance().AddGold(1000.0f, false);
        break;
    case 3:
        profile.puzzleTokens += 10;
        break;
    case 4:
        CProfileManager::Instance().SpendCoins(1000);
        break;
    // Raises only foods that already have an entry in the stock; no new keys are added.
    case 5:
        for (auto& [key, food] : profile.aux.foodStock)
            food.count += 1;
        break;
    case 6:
        CProfileManager::Instance().GetQuestsData().TryOfferNewQuest();
        break;
    case 7:
        g_decorationNames = !g_decorationNames;
        Reload();
        break;
    case 8:
        profile.aux.float9 = profile.aux.float10 + 1.0f;
        break;
    case 9:
    case 10:
    case 11:
        // Indexes 9, 10 and 11 give types 1, 2 and 3.
        SetAllUpgrades(int16_t(index - 8));
        Reload();
        break;
    // Slots of 1 or more keep their type; the others get 1, 2 or 3, since the remainder is 0 to 2.
    case 12:
        for (int16_t& slot : Upgrades())
            if (slot < 1)
                slot = int16_t(std::rand() % 3 + 1);
        Reload();
        break;
    case 13:
        g_decorationNames = true;
        for (const auto& [key, decor] : g_gameDatabase.decorations) {
            // Indexing by name creates a missing entry or reuses the present one, so running the
            // command twice makes no duplicates, but it does overwrite the type and decoration of
            // entries already owned.
            DecorationEntry& entry = profile.decorations.owned[decor.name];
            entry.kind = decor.name;
            entry.hasDecoration = true;
            entry.type = 5;
            entry.decoration = "flower1";
        }
        Reload();
        break;
    case 14: {
        CParkBoardValueData data;
        if (m_board)
            m_board->SendEvent(ParkEvents::ToggleWalkerDebug, &data);
        break;
    }
    case 15: {
        CParkBoardValueData data(std::string("StoryDialogue 11"));
        data.boolValue = true;
        if (m_board)
            m_board->SendEvent(ParkEvents::StartDialogue, &data);
        break;
    }
    default:
        return false;
    }
    return true;
}
