/*
 * Fills and serves the dialogue table kept in g_gameDatabase. Loading walks the XML elements in
 * file order: each becomes one line, whose text key yields both its pages and its voice-over name,
 * while ParseDialogCommands reads its command text. Lines are appended to whatever the dialogue
 * already holds, so reading the same file twice doubles them. Lookups need an upper-cased id,
 * since loading stores under one.
 */
#include "story/dialogue/DialogData.h"

#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/gamedata/ValueText.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "platform/ticpp/ticpp.h"
#include "story/dialogue/DialogLineParsing.h"

#include <exception>
#include <utility>

namespace {

constexpr int kPageLimit = 1000;

std::string RequiredAttribute(const ticpp::Element& element, const char* name)
{
    std::string value;
    element.GetAttribute(name, &value); // throws when the attribute is missing
    return value;
}

// The text between the first and the second "." of the key; empty when the key has no ".".
std::wstring VoiceoverName(const std::wstring& textKey)
{
    const std::vector<std::wstring> parts = SplitWString(textKey, L".", -1);
    return parts.size() >= 2 ? parts[1] : std::wstring();
}

} // namespace

DialogStore& DialogsStore() { return g_gameDatabase.dialogs; }

// Dots alone are refused because "." and ".." name folders; "a..b" passes, as without a separator
// it stays one file name.
bool IsSafeVoiceoverName(const std::wstring& name)
{
    if (name.empty() || name.find_first_not_of(L'.') == std::wstring::npos)
        return false;
    for (const wchar_t c : name)
        if (c == L'/' || c == L'\\' || c == L':' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

bool LoadDialogs(const std::string& path, DialogStore& store)
{
    try {
        ticpp::Document document(path);
        document.LoadFile();
        ticpp::Iterator<ticpp::Element> child;
        for (child = child.begin(document.FirstChildElement("DIALOGSDataList")); child != child.end(); child++) {
            const std::string id = RequiredAttribute(*child, "id");
            const std::string speaker = RequiredAttribute(*child, "speaker");
            const std::string textId = RequiredAttribute(*child, "LocalizedTextId");
            const std::string commands = RequiredAttribute(*child, "commands");
            const std::string background = child->GetAttribute("background");

            // The required attributes are all read by now, so an element lacking one leaves no
            // empty dialogue behind.
            AD::Dialog& dialog = store[ToUpperString(id)];
            dialog.id = id;
            if (dialog.background.empty())
                dialog.background = background;

            AD::DialogLine line;
            line.speaker = ToUpperString(speaker);
            const std::wstring textKey = Utf8ToWString(textId);
            line.pages = SplitTextIntoPages(Core::GetText(textKey), kPageLimit);
            // Without a page, voices below would get no entry either; the empty page lets a line
            // without text keep its voice-over.
            if (line.pages.empty())
                line.pages.emplace_back();
            // A key such as "dlg.lamp_01.text" gives "lamp_01".
            std::wstring voice = VoiceoverName(textKey);
            if (!voice.empty() && !IsSafeVoiceoverName(voice)) {
                Core::Log(std::string(GameData::kLogPrefix) + "\"" + path + "\": the voice-over of the line \""
                    + textId + "\" is no plain file name; the line has no voice-over");
                voice.clear();
            }
            line.voices.assign(line.pages.size(), voice);
            // Empty commands change nothing here, so the line then keeps the values it was
            // constructed with.
            ParseDialogCommands(commands, line.action, line.emotion, line.side);
            dialog.lines.push_back(std::move(line));
        }
    } catch (const ticpp::Exception&) {
        return false;
    } catch (const std::exception&) {
        // Text that is no UTF-8 ends the reading like any other error of the file.
        return false;
    }
    return true;
}

bool LoadDialogs(const std::string& path) { return LoadDialogs(path, DialogsStore()); }

// The pointer leads into the map itself and stays valid while other dialogues are added, until its
// own entry is erased.
const AD::Dialog* FindDialog(const std::string& id)
{
    const DialogStore& store = DialogsStore();
    const auto it = store.find(id);
    return it == store.end() ? nullptr : &it->second;
}

AD::Dialog& GetDialog(const std::string& id) { return DialogsStore()[id]; }
