#pragma once
// The text table: every localised text the player reads, loaded once at start-up from
// "data/textlist.xml" and the text documents it lists.
//
// Texts are addressed by dotted ids "Group.Key" ("UI.btnPlay"); group and key are compared ignoring
// letter case. A text that is not in the table shows as its id. Main thread only: the table is filled
// during start-up and only read afterwards.

#include "core3/MathTypes.h"

#include <list>
#include <string>

namespace Core {

// One text of the table, copied by value.
struct TextEntry {
    std::wstring key; // the key part of the id, upper-cased and trimmed of spaces
    std::wstring text;
    Vector2 offset; // added by a label to the position of its laid-out text
    float size = 1.0f; // multiplies the scale of a label's laid-out text
};

// Empties the table and fills it from folder + "data/textlist.xml" and the documents it lists (each
// at folder + its listed path). Never throws. A document that cannot be read, or whose path leaves the
// folder, is logged and skipped, as is a text without "ID", "Text" or a "." in its id; a document that is
// not well-formed XML (or nests too deeply to parse), or an id or text that is not valid UTF-8, is logged
// and ends the load there: the texts stored before it stay. A text without "TextSize" gets size 1.
void LoadTextTable(std::string folder);

// The first entry with this key in this group (both compared after upper-casing, not trimmed). Missing:
// a default entry whose text is group + "." + key as written by the caller, and the log line
// "Text table: no text for "Group.Key"" the first time the id is asked for after a load.
TextEntry FindTextEntry(const std::wstring& key, const std::wstring& group);
std::wstring GetTextByKey(const std::wstring& key, const std::wstring& group);

// Lookups by dotted id. An id that does not split into exactly two pieces at "." yields the id itself
// (it names no text, and nothing is logged); one that does is looked up as above.
std::wstring GetText(const std::wstring& id);
TextEntry GetTextEntry(const std::wstring& id);

// A look-up that expects a text may be missing and has a fallback of its own (nothing shows the id): the
// text of a dotted id in text and true, or false, text unchanged and nothing logged.
bool FindText(const std::wstring& id, std::wstring& text);

// Replaces out by a copy of the group's entries in load order and returns true; returns false and leaves
// out unchanged when the table has no such group.
bool GetTextGroup(const std::wstring& group, std::list<TextEntry>& out);

// The version text shown by the option screens and the debug overlay.
class CVersion {
public:
    static CVersion& Instance();

    CVersion(const CVersion&) = delete;
    CVersion& operator=(const CVersion&) = delete;

    // The text of "Version.ID".
    std::wstring GetVersionText() const;

private:
    CVersion() = default;
};

} // namespace Core
