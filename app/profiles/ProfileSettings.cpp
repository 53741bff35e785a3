// CProfileManager: the save folder and the settings file.

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/EarlierSaves.h"
#include "story/quests/QuestsData.h"
#include "app/profiles/ProfileServices.h"
#include "app/profiles/SaveFolder.h"
#include "core3/Format.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace {

std::string ShownName(const std::wstring& text)
{
    try {
        return Core::WideToUtf8(text);
    } catch (...) {
        return "?";
    }
}

// A path in a message: its spaces do not break the line ("Marrowdeep 3" stays whole).
std::wstring UnbrokenPath(std::wstring path)
{
    std::replace(path.begin(), path.end(), L' ', L'\u00A0');
    return path;
}

// The players' names for a message, "Ann, Bea, Cid".
std::wstring PlayerList(const std::vector<std::wstring>& names)
{
    std::wstring list;
    for (const std::wstring& name : names) {
        if (!list.empty())
            list += L", ";
        list += name;
    }
    return list;
}

// A coin balance the counter can count with: a value that is no number reads as 0 and one beyond what
// the counter holds as its limit, as the counter shows them; any other balance stays as it is.
bool HealCoins(PlayerProfile& profile)
{
    if (!std::isnan(profile.coins) && std::fabs(profile.coins) <= kMostCoins)
        return false;
    profile.coins = float(WholeCoins(profile.coins));
    return true;
}

} // namespace

std::wstring CProfileManager::GetSaveFolder() const
{
    if (m_saveFolder)
        return m_saveFolder->empty() || CreateDirectoryPath(*m_saveFolder) ? *m_saveFolder : std::wstring();
    return MakeSaveFolder(QueryLocalDataFolder());
}

std::wstring CProfileManager::GetSettingsPath() const { return GetSaveFolder() + kSettingsFileName; }

bool CProfileManager::SaveSettings()
{
    // The file keys every profile by the profile's own name: keep the two equal.
    for (auto& [name, profile] : m_collection.profiles)
        profile.name = name;

    // While the music is ducked a profile holds the lowered level; the file gets the player's own.
    std::vector<std::pair<PlayerProfile*, float>> lowered;
    for (const auto& [name, own] : m_ownMusicVolumes) {
        if (const auto it = m_collection.profiles.find(name); it != m_collection.profiles.end()) {
            lowered.emplace_back(&it->second, it->second.musicVolume);
            it->second.musicVolume = own;
        }
    }
    SettingsWriteOutcome outcome;
    const bool saved = WriteSettingsFile(GetSettingsPath(), m_collection, &outcome);
    for (const auto& [profile, volume] : lowered)
        profile->musicVolume = volume;

    if (m_program == Program::Game) {
        if (!outcome.keptAs.empty() && !m_toldUnreadableSave) {
            m_toldUnreadableSave = true;
            const std::wstring keptAs = UnbrokenPath(Utf8ToWString(outcome.keptAs));
            if (m_salvagedPlayers.empty()) {
                m_saveNotices.push_back(Core::Format(Core::GetTextByKey(L"SaveUnreadable", L"UI"), keptAs));
            } else {
                m_saveNotices.push_back(Core::Format(
                    Core::GetTextByKey(L"SavePartlyRead", L"UI"), PlayerList(m_salvagedPlayers), keptAs));
            }
        }
        if (!saved && !m_toldFailedSave) {
            m_toldFailedSave = true;
            m_saveNotices.push_back(Core::Format(Core::GetTextByKey(L"SaveFailed", L"UI"),
                UnbrokenPath(outcome.fileAtFault ? GetSettingsPath() : GetSaveFolder()),
                Utf8ToWString(outcome.problem)));
        }
    }
    return saved;
}

std::wstring CProfileManager::TakeSaveNotice()
{
    if (m_saveNotices.empty())
        return std::wstring();
    std::wstring notice = std::move(m_saveNotices.front());
    m_saveNotices.erase(m_saveNotices.begin());
    return notice;
}

SettingsReadResult CProfileManager::LoadSettings()
{
    const std::wstring path = GetSettingsPath();
    const SettingsFileStatus status = ReadSettingsFile(path, m_collection);
    m_salvagedPlayers.clear();
    switch (status.result) {
    case SettingsReadResult::Read:
        m_ownMusicVolumes.clear();
        break;
    case SettingsReadResult::Missing:
        break;
    case SettingsReadResult::Unreadable:
        Core::Log("Settings:\tthe settings file " + ShownName(path) + " cannot be read (" + status.problem
            + "); nothing was read, and it is left as it is");
        break;
    case SettingsReadResult::Empty:
        Core::Log("Settings:\tthe settings file is empty; nothing was read");
        break;
    case SettingsReadResult::ForeignFormat:
        Core::Log("Settings:\tthe settings file has format " + std::to_string(status.format) + ", not "
            + std::to_string(kSettingsFormat) + "; nothing was read");
        break;
    case SettingsReadResult::Damaged:
        if (status.salvaged) {
            m_ownMusicVolumes.clear();
            // The unnamed profile is nobody's to tell of.
            for (const auto& [name, profile] : m_collection.profiles)
                if (!name.empty())
                    m_salvagedPlayers.push_back(name);
            Core::Log("Settings:\tthe settings file is damaged; the " + std::to_string(status.profilesRead)
                + " profiles before the damage were read");
        } else {
            Core::Log("Settings:\tthe settings file is damaged; nothing was read");
        }
        break;
    }
    for (auto& [name, profile] : m_collection.profiles) {
        AdoptEarlierNamedNumbers(profile);
        if (HealCoins(profile))
            Core::Log("Settings:\tthe coin balance of \"" + ShownName(name) + "\" was no count of coins; it is "
                + std::to_string(WholeCoins(profile.coins)) + " now");
    }
    ApplyOptions(1);
    m_questsData.LoadQuests();
    Services().ResetMarket();
    return status.result;
}
