/*
 * Records in the current profile which dialogues were shown and which speakers were met. Dialogue
 * ids are normalised alike for marking and asking, so "Old Lamp" and "OLDLAMP" are one entry,
 * while speaker ids are used as given. Each mark looks its key up first, so that repeating it adds
 * no second entry.
 */
#include "story/dialogue/DialogueProgress.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/StringUtils.h"

namespace {

constexpr int kDialoguesList = 2;
constexpr int kSpeakersList = 3;
constexpr std::size_t kSpeakersMetStatistic = 5;

std::wstring NormalisedId(const std::string& id)
{
    return ToUpperWString(ReplaceAllWString(Utf8ToWString(id), L" ", L""));
}

} // namespace

std::wstring ReplaceAllWString(const std::wstring& text, const std::wstring& what, const std::wstring& with)
{
    // An empty search text would be found again at the same place without moving forward, and the
    // loop would never end.
    if (what.empty())
        return text;
    std::wstring result;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, from)) {
        result.append(text, from, at - from);
        result += with;
        from = at + what.size();
    }
    result.append(text, from, std::wstring::npos);
    return result;
}

bool WasDialogueShown(const std::string& id)
{
    return CProfileManager::Instance().FindInProfileList(kDialoguesList, NormalisedId(id), false);
}

void MarkDialogueShown(const std::string& id)
{
    const std::wstring key = NormalisedId(id);
    if (key.empty() || CProfileManager::Instance().FindInProfileList(kDialoguesList, key, false))
        return;
    CProfileManager::Instance().GetCurrentProfile().wordLists[kDialoguesList].push_back(key);
}

void MarkSpeakerMet(const std::wstring& speakerId)
{
    CProfileManager& profiles = CProfileManager::Instance();
    if (profiles.FindInProfileList(kSpeakersList, speakerId, false))
        return;
    PlayerProfile& profile = profiles.GetCurrentProfile();
    // Raised only together with the list entry below, so meeting a listed speaker again does not
    // count.
    ++profile.statistics.values[kSpeakersMetStatistic];
    profile.wordLists[kSpeakersList].push_back(speakerId);
}
