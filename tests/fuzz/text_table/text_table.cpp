// The text table: "data/textlist.xml" and the text documents it lists. The input holds the list and up
// to two documents, cut at "\n@@\n"; they are written as "data/textlist.xml", "data/a.xml" and
// "data/b.xml", then the table is loaded and looked up.

#include "core3/TextTable.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();

    const auto pieces = Fuzz::SplitInput(data, size, "\n@@\n", 3);
    Fuzz::ScratchFolder folder;
    folder.Write("data/textlist.xml", pieces[0]);
    if (pieces.size() > 1)
        folder.Write("data/a.xml", pieces[1]);
    if (pieces.size() > 2)
        folder.Write("data/b.xml", pieces[2]);

    Core::LoadTextTable(folder.Path());
    Core::GetText(L"UI.btnPlay");
    Core::GetTextEntry(L"Menu.Title");
    std::list<Core::TextEntry> group;
    Core::GetTextGroup(L"UI", group);
    const std::wstring version = Core::CVersion::Instance().GetVersionText();
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "%zu texts in UI, version %ls\n", group.size(), version.c_str());

    Core::LoadTextTable(folder.Path() + "missing/");
    return 0;
}
