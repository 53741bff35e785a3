#pragma once
// Readers of the story's two data files as far as loading the game data needs them.
//
// Minimal stand-ins, to be completed with the story subsystem: the dialogue reader stores each line's
// speaker and text key without resolving texts into pages or parsing the line's commands, and the
// quest reader fills the definitions without the quest logic that uses them.

#include <string>

struct GameDatabase;

// "data/dialogs.xml", root "DIALOGSDataList": every child element is one dialogue line with the
// required attributes "id", "speaker", "LocalizedTextId" (UTF-8) and "commands" and an optional
// "background". Lines are appended, in file order, to the dialogue stored under the upper-cased id
// (created when missing), whose id becomes the id as written and whose background is the first
// non-empty one. The first error ends the reading: lines stored before it stay, the error is logged
// and the result is false.
bool ReadDialogsData(const std::string& path, GameDatabase& db);
bool ReadDialogsData(const std::string& path);

// "Data/quests.xml": when db.quests is empty, fills it from the document's first element, one quest
// per child element in file order (index from 0). Attributes, each optional: "QuestID",
// "LocalizedQuestTitleTextId", "LocalizedQuestGiverTextId", "LocalizedRequiredItemTextId",
// "LocalizedDescriptionTextId", "ItemID" and "Reward" (UTF-8 texts, empty when missing); "ItemsCount",
// "GroupId" and "LevelId" (leading integers, 0 when missing; a GroupId of exactly "DIALOG" gives 1000).
// A file that cannot be read leaves the definitions empty and throws ticpp::Exception; true when the
// definitions were read, false when there were some already.
bool LoadQuestDefinitionsOnce(const std::string& path, GameDatabase& db);
