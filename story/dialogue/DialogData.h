#pragma once
// The dialogue store: every dialogue of the game by its upper-cased id, each with its lines in file
// order, their texts already resolved from the text table and cut into pages. The game database's
// dialogue table is the store ("gamedata.bin" may hold dialogues too); "data/dialogs.xml" adds its
// lines to it once at start-up.

#include "app/SceneRecords.h"

#include <map>
#include <string>

using DialogStore = std::map<std::string, AD::Dialog>;

// The store of the running program.
DialogStore& DialogsStore();

// Reads the dialogue file into the store. Root "DIALOGSDataList"; every child element is one line with
// the attributes "id", "speaker", "LocalizedTextId" and "commands" (all required) and "background".
// Lines join the dialogue of their upper-cased id (made when missing), whose id becomes the id as
// written and whose background the first non-empty one. A line's text is the text table's text of its
// key cut into pages of at most 1000 characters (one empty page for an empty text); its voice-over is the
// key's part after the first "." on every page, refused (logged, no voice-over) when it is not a plain
// file name. The first error (no file, bad XML or UTF-8, no root, a required attribute missing) ends the
// reading with false; the lines read before it stay.
bool LoadDialogs(const std::string& path, DialogStore& store);
bool LoadDialogs(const std::string& path);

// The dialogue of that id (upper-cased by the caller), or nullptr.
const AD::Dialog* FindDialog(const std::string& id);
// The dialogue of that id (upper-cased by the caller); an empty one is stored under the id when missing.
AD::Dialog& GetDialog(const std::string& id);

// Whether a voice-over name can stand in its file name "audio/Voiceovers/<name>.ogg" without leaving that
// folder: not empty, no "/", "\", ":" or control character, and not made of dots alone.
bool IsSafeVoiceoverName(const std::wstring& name);
