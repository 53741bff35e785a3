#pragma once
// The words of a dialogue line: its command text ("ACTION:QUEST-lamp; EMOTION:smiling; SHOW:right") read
// into an action, an emotion and a side, and its localised text cut into pages for the speech bubble.
// Pure functions: no state, no log.

#include "app/SceneRecords.h"

#include <string>
#include <vector>

namespace AD {

// What the story does at a line (AD::DialogAction::type).
enum class DialogActionType : int32_t {
    None = 0,
    Quest = 1, // offer the quest named by the action's value
    EnterName = 2,
    WishList = 3,
    ShowOffscreenBubble = 4,
    Hide = 5,
    Show = 6,
};

// The speaker's emotion; it picks the speaker's portrait.
enum class Emotion : int32_t {
    Normal = 0,
    Smiling = 1,
    Worried = 2,
    Surprised = 3,
    Confused = 4,
    Annoyed = 5,
    Angry = 6,
    Sad = 7,
    Goofy = 8,
    Cocky = 9,
};

// The screen side a speaker stands on.
enum class DialogSide : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
};

// The action type of a line as the enumeration.
inline DialogActionType ActionTypeOf(const DialogLine& line) { return static_cast<DialogActionType>(line.action.type); }

} // namespace AD

// Reads a line's command text: pieces separated by ";", each a key and a value separated by ":", neither
// case-sensitive, blanks around them ignored. Keys "ACTION", "EMOTION" and "SHOW"; later pieces overwrite
// earlier ones, and a "SHOW" piece makes the action type Show. An empty text leaves the results as they
// are; otherwise they are reset first. Pieces without ":" and unknown keys are ignored.
void ParseDialogCommands(const std::string& commands, AD::DialogAction& action, int32_t& emotion, int32_t& side);

// The type of an "ACTION" value (upper-case). "QUEST-<id>-..." gives Quest and replaces the value by the id
// (empty when there is no "-").
AD::DialogActionType ParseDialogAction(std::string& value);

// The emotion of an upper-case keyword; Normal for a word that is no emotion.
AD::Emotion ParseEmotion(const std::string& keyword);

// Cuts the text into pages of whole sentences, each page at most `limit` characters unless one sentence
// alone is longer. Sentences end at ".", "!", "?" or U+3002, a closing double quote staying with its
// sentence; a "." followed by anything but a blank (a number, "...") ends no sentence and holds back the
// next "!" or "?" until a later "." ends one. New pages lose their leading blanks. An empty text gives no
// page.
std::vector<std::wstring> SplitTextIntoPages(const std::wstring& text, int limit);
