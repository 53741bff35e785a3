#pragma once
// The reader of the quest file (the dialogue file's reader is story/dialogue/DialogData.h); the quests
// themselves are CQuestsData (story/quests/QuestsData.h).

#include <string>

struct GameDatabase;

// "Data/quests.xml": when db.quests is empty, fills it from the document's first element, one quest
// per child element in file order (index from 0). Attributes, each optional: "QuestID",
// "LocalizedQuestTitleTextId", "LocalizedQuestGiverTextId", "LocalizedRequiredItemTextId",
// "LocalizedDescriptionTextId", "ItemID" and "Reward" (UTF-8 texts, empty when missing); "ItemsCount",
// "GroupId" and "LevelId" (leading integers, 0 when missing; a GroupId of exactly "DIALOG" gives 1000).
// A file that cannot be read leaves the definitions empty and throws ticpp::Exception; true when the
// definitions were read, false when there were some already.
bool LoadQuestDefinitionsOnce(const std::string& path, GameDatabase& db);
