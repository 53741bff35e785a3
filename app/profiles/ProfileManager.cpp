/*
 * Works on the current player by name: GetCurrentProfile looks the profile up in the shared
 * collection at each call, so a change of player takes effect everywhere without handing over
 * pointers. CreateProfile only adds a player, SelectProfile changes the current name and then
 * brings options, save and market into line, and DeleteProfile ends in SelectProfile to put
 * another player in place. Settings with an effect outside the profile are stored there first and
 * then passed to Services(), which falls back to a built-in object when none is set.
 */
#include "app/profiles/ProfileManager.h"

#include "app/GameDatabase.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileServices.h"
#include "core3/RandomMusicPlayer.h"

#include <algorithm>

// The random music player's view of the current profile: the last music is the profile's text50,
// the won scenes its value74 (the won-scene counter of the park screen).
class CProfileManager::CMusicAccess : public IMusicProfile {
public:
    explicit CMusicAccess(CProfileManager& manager)
        : m_manager(manager)
    {
    }
    // Each call asks the manager for the current profile again, so the music follows a change of
    // player without being wired anew.
    std::string GetLastMusic() override { return m_manager.GetCurrentProfile().text50; }
    void SetLastMusic(const std::string& name) override { m_manager.GetCurrentProfile().text50 = name; }
    int GetWonScenes() override { return m_manager.GetCurrentProfile().value74; }

private:
    CProfileManager& m_manager;
};

namespace {

// A wide string the settings file can hold and give back unchanged: no lone surrogate halves (the
// reader would join a lead and a trail into one character) and nothing above U+10FFFF.
bool IsStorableText(const std::wstring& text)
{
    // A negative wchar_t becomes a very large unsigned value in the cast and is refused by the
    // upper bound.
    return std::none_of(text.begin(), text.end(), [](wchar_t c) {
        const auto cp = static_cast<uint32_t>(c);
        return (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF;
    });
}

} // namespace

CProfileManager& CProfileManager::Instance()
{
    static CProfileManager manager(g_gameDatabase.profiles, g_gameDatabase);
    // A static initialiser runs once, so the music player is wired on the first call only; the
    // comma expression just gives it a value to store.
    static const bool wired = (SetMusicProfile(&manager.GetMusicProfileAccess()), true);
    (void)wired;
    return manager;
}

// m_questsData is the first member and gets *this before the others are set up, so its constructor
// must do no more than keep the reference. CMusicAccess does the same.
CProfileManager::CProfileManager(ProfileCollection& collection, GameDatabase& database)
    : m_questsData(*this, database)
    , m_collection(collection)
    , m_database(database)
    , m_noServices(std::make_unique<IProfileServices>())
    , m_musicAccess(std::make_unique<CMusicAccess>(*this))
{
}

CProfileManager::~CProfileManager()
{
    // Unhooks only this manager's own access object, so another manager's wiring survives. The
    // members are destroyed after this body, so the pointer compared here is still valid.
    if (&GetMusicProfile() == m_musicAccess.get())
        SetMusicProfile(nullptr);
}

void CProfileManager::SetServices(IProfileServices* services) { m_services = services; }

// Gives a usable object even when none is set, so callers need no null check.
IProfileServices& CProfileManager::Services() { return m_services ? *m_services : *m_noServices; }

IMusicProfile& CProfileManager::GetMusicProfileAccess() { return *m_musicAccess; }

// ---- Profile collection ----

std::map<std::wstring, PlayerProfile>& CProfileManager::GetProfiles() { return m_collection.profiles; }

PlayerProfile& CProfileManager::GetCurrentProfile()
{
    // A profile added here has only its member defaults, not the values of
    // ApplyNewProfileDefaults. The reference returned stays valid while other profiles are added,
    // since map entries do not move, but not once this one is erased.
    auto [it, inserted] = m_collection.profiles.try_emplace(m_collection.currentPlayerName);
    if (inserted)
        it->second.name = it->first; // the file keys a profile by its own name
    return it->second;
}

bool CProfileManager::IsNameTaken(const std::wstring& name) const
{
    // "Taken" here means not usable for a new player, which is why CreateProfile needs no further
    // test of the name.
    return name.empty() || !IsStorableText(name) || m_collection.profiles.contains(name);
}

void CProfileManager::ListProfiles(std::list<std::wstring>& out, bool sort) const
{
    std::list<std::wstring> names;
    for (const auto& [name, profile] : m_collection.profiles) {
        if (!name.empty())
            names.push_back(name);
    }
    if (sort)
        names.sort();
    // Names already in out stay in front and are not sorted along with the new ones.
    out.splice(out.end(), names);
}

bool CProfileManager::CreateProfile(const std::wstring& name, bool selectIfExists)
{
    if (!IsNameTaken(name)) {
        PlayerProfile& profile = m_collection.profiles[name];
        // Set here because ApplyNewProfileDefaults names only a profile it adds itself, and this
        // one exists by then.
        profile.name = name;
        ApplyNewProfileDefaults(name);
        return true;
    }
    // Also reached for the empty name, which selects the unnamed profile, and for a name that
    // cannot be stored, which SelectProfile turns down unless a profile has it.
    if (selectIfExists)
        SelectProfile(name, false);
    return false;
}

bool CProfileManager::SelectProfile(const std::wstring& name, bool applyOptions)
{
    if (!name.empty() && !m_collection.profiles.contains(name))
        return false;
    if (name == m_collection.currentPlayerName)
        return false;
    // Must come before the steps below, which reach the profile through the current name.
    m_collection.currentPlayerName = name;
    if (name.empty()) {
        // Reset to a plain profile first, since the defaults append to lists. The music volume
        // remembered for the old unnamed profile goes too, or a later save could take it for the
        // new one's.
        m_collection.profiles[name] = PlayerProfile {};
        m_ownMusicVolumes.erase(name);
        ApplyNewProfileDefaults(name);
    }
    // SetCustomCursor gets the value the profile already holds; the call is there to make the
    // service show it. The screensaver skips this branch.
    if (applyOptions)
        ApplyOptions(0);
    else if (m_program == Program::Game) {
        // The cursor on the screen and the volumes heard are the current player's, also when a new
        // player or a deletion changed the player.
        SetCustomCursor(GetCurrentProfile().customCursor);
        ApplyVolumes();
    }
    // Saved last, so the file gets the new current name together with any fresh defaults.
    SaveSettings();
    Services().ResetMarket();
    return true;
}

bool CProfileManager::DeleteProfile(const std::wstring& name)
{
    if (name.empty() || !m_collection.profiles.contains(name))
        return false;
    // Listed before the erase, so the count includes the player being deleted: with two players it
    // is 2 and the other one is selected, with one it is 1 and the unnamed profile takes over. The
    // unnamed profile is never in this list.
    std::list<std::wstring> names;
    ListProfiles(names, false);
    m_collection.profiles.erase(name);
    m_ownMusicVolumes.erase(name);
    if (names.size() > 1) {
        names.remove(name);
        SelectProfile(names.front(), false);
        return true;
    }
    SelectProfile(std::wstring(), true);
    return false;
}

// ---- The current profile ----

void CProfileManager::SetFullScreen(bool on)
{
    GetCurrentProfile().fullScreen = on;
    Services().SetFullScreen(on);
}

void CProfileManager::SetKeepAspect(bool on)
{
    GetCurrentProfile().keepAspect = on;
    Services().SetKeepAspect(on);
}

void CProfileManager::SetCustomCursor(bool on)
{
    // The cursor's name stays in the profile while the option is off, so switching it on again
    // brings back the same cursor.
    PlayerProfile& profile = GetCurrentProfile();
    profile.customCursor = on;
    Services().SetCursorByName(on ? profile.cursorClassName : std::string());
}

bool CProfileManager::CanAfford(int amount)
{
    // An amount equal to the coins is affordable: 50 coins pay for 50.
    return static_cast<float>(amount) <= GetCurrentProfile().coins;
}

void CProfileManager::SpendCoins(int amount)
{
    if (!CanAfford(amount))
        return;
    PlayerProfile& profile = GetCurrentProfile();
    profile.coins -= static_cast<float>(amount);
    profile.statistics.values[14] += amount;
}

bool CProfileManager::HasProfileFlag(short id)
{
    // A flag is on when its id is in list 2; the position in the list has no meaning.
    const std::vector<int16_t>& flags = GetCurrentProfile().shortLists[2];
    return std::find(flags.begin(), flags.end(), id) != flags.end();
}

void CProfileManager::SetProfileFlag(short id, bool set)
{
    std::vector<int16_t>& flags = GetCurrentProfile().shortLists[2];
    const auto it = std::find(flags.begin(), flags.end(), id);
    // Adds an id only when it is absent, so a single erase is enough to clear it.
    if (set && it == flags.end())
        flags.push_back(id);
    else if (!set && it != flags.end())
        flags.erase(it);
}

int CProfileManager::GetProfileSetting(int index)
{
    const std::vector<int16_t>& options = GetCurrentProfile().shortLists[3];
    // The negative test comes before the cast, which would turn -1 into a huge index. An empty
    // option list gives 0 for every index.
    if (index < 0 || static_cast<std::size_t>(index) >= options.size())
        return 0;
    return options[static_cast<std::size_t>(index)];
}

bool CProfileManager::FindInProfileList(int listId, const std::wstring& item, bool remove)
{
    std::vector<std::wstring>& list = GetCurrentProfile().wordLists[listId];
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    if (remove) {
        // Only the first match goes, so a word stored twice is still found by the next call. A
        // plain lookup does not save.
        list.erase(it);
        SaveSettings();
    }
    return true;
}

std::string CProfileManager::GetDeviceVariant(const std::string& name)
{
    if (GetCurrentProfile().netbookMode) {
        // find is used rather than operator[], so asking for an unknown name adds no entry.
        if (const auto it = m_deviceVariants.find(name); it != m_deviceVariants.end())
            return it->second;
    }
    return name;
}
