/*
 * Turns the two texts of a dialogue line into data. ParseDialogCommands upper-cases each piece
 * before handing its value to the keyword parsers, whose exact comparisons rely on that.
 * SplitTextIntoPages scans for sentence ends and passes each finished sentence to AddSentence,
 * which decides whether it joins the last page or opens a new one.
 */
#include "story/dialogue/DialogLineParsing.h"

#include "core3/StringUtils.h"

#include <array>
#include <utility>

void ParseDialogCommands(const std::string& commands, AD::DialogAction& action, int32_t& emotion, int32_t& side)
{
    if (commands.empty())
        return;
    action.type = static_cast<int32_t>(AD::DialogActionType::None);
    action.value.clear();
    emotion = static_cast<int32_t>(AD::Emotion::Normal);
    side = static_cast<int32_t>(AD::DialogSide::None);

    for (const std::string& piece : SplitString(commands, ";", -1)) {
        const std::vector<std::string> parts = SplitString(ToUpperString(piece), ":", -1);
        // A piece without a value (no ":", or the empty piece of a doubled or trailing ";") says nothing.
        if (parts.size() < 2)
            continue;
        const std::string key = TrimString(parts[0], " ", 3);
        std::string value = TrimString(parts[1], " ", 3);
        if (key == "ACTION") {
            const AD::DialogActionType type = ParseDialogAction(value);
            action.type = static_cast<int32_t>(type);
            // The value is written for quests only, and a later piece does not clear it:
            // "ACTION:QUEST-lamp;SHOW:right" ends with type Show and value "LAMP", so read it
            // together with the type.
            if (type == AD::DialogActionType::Quest)
                action.value = value;
        } else if (key == "EMOTION") {
            emotion = static_cast<int32_t>(ParseEmotion(value));
        } else if (key == "SHOW") {
            side = ParseSideName(value);
            action.type = static_cast<int32_t>(AD::DialogActionType::Show);
        }
    }
}

AD::DialogActionType ParseDialogAction(std::string& value)
{
    if (value.find("QUEST") == 0) {
        // "QUEST-LAMP-2" gives "LAMP": the id ends at the second dash, so it cannot contain one.
        const std::vector<std::string> parts = SplitString(value, "-", -1);
        // "QUEST" without "-" names no quest.
        value = parts.size() >= 2 ? parts[1] : std::string();
        return AD::DialogActionType::Quest;
    }
    static const std::array<std::pair<const char*, AD::DialogActionType>, 5> kWords { {
        { "WISHLIST", AD::DialogActionType::WishList },
        { "ENTERNAME", AD::DialogActionType::EnterName },
        { "SHOWOFFSCREENBUBBLE", AD::DialogActionType::ShowOffscreenBubble },
        { "HIDE", AD::DialogActionType::Hide },
        { "SHOW", AD::DialogActionType::Show },
    } };
    for (const auto& [word, type] : kWords)
        if (value == word)
            return type;
    return AD::DialogActionType::None;
}

AD::Emotion ParseEmotion(const std::string& keyword)
{
    // The position is the enumeration value ("SAD" is 7), so the order must match AD::Emotion.
    static const std::array<const char*, 10> kWords { "NORMAL", "SMILING", "WORRIED", "SURPRISED", "CONFUSED",
        "ANNOYED", "ANGRY", "SAD", "GOOFY", "COCKY" };
    for (std::size_t i = 0; i < kWords.size(); ++i)
        if (keyword == kWords[i])
            return static_cast<AD::Emotion>(i);
    return AD::Emotion::Normal;
}

namespace {

bool IsSentenceEnd(wchar_t c) { return c == L'.' || c == L'!' || c == L'?' || c == L'\u3002'; }

std::size_t FindSentenceEnd(const std::wstring& text, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i)
        if (IsSentenceEnd(text[i]))
            return i;
    return std::wstring::npos;
}

void AddSentence(std::vector<std::wstring>& pages, const std::wstring& sentence, std::size_t limit)
{
    // The sentence is measured with its leading blank: "One." (4) and " Two." (5) share a page
    // from limit 9 on, while at 8 the second opens a page as "Two.".
    if (pages.empty() || limit < pages.back().size() + sentence.size())
        pages.push_back(TrimWString(sentence, L" ", 1));
    else
        pages.back() += sentence;
}

} // namespace

std::vector<std::wstring> SplitTextIntoPages(const std::wstring& text, int limit)
{
    std::vector<std::wstring> pages;
    if (text.empty())
        return pages;
    // A negative limit is as strict as 0: every sentence on a page of its own.
    const std::size_t pageLimit = limit < 0 ? 0 : static_cast<std::size_t>(limit);
    bool cut = true;
    std::size_t start = 0;
    std::size_t p = FindSentenceEnd(text, 0);
    while (p != std::wstring::npos) {
        std::size_t end = p + 1;
        if (end == text.size())
            break;
        if (text[end] == L'"') {
            ++end;
        } else if (text[p] == L'.') {
            // After the start, only a "." sets this again. In "Costs 3.50! Buy. Now" the "."
            // before "50" clears it, so "!" cuts nothing and the first sentence is "Costs 3.50!
            // Buy.".
            cut = true;
            // A run of dots counts as one end: in "Wait... what" end moves from 5 to 7, the blank,
            // and the cut falls after the third dot.
            while (end < text.size() && text[end] == L'.')
                ++end;
            if (end < text.size() && text[end] != L' ')
                cut = false;
        }
        if (cut) {
            AddSentence(pages, text.substr(start, end - start), pageLimit);
            start = end;
        }
        p = FindSentenceEnd(text, end);
    }
    // Nothing is left when the last cut took in a closing quote or a run of dots at the very end
    // of the text.
    if (start < text.size())
        AddSentence(pages, text.substr(start), pageLimit);
    return pages;
}
