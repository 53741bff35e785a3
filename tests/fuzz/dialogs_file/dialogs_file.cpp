// The dialogue file "data/dialogs.xml": the input is written as that file and read into a store of its
// own. Besides not crashing, every line read must have at least one page, one voice-over entry per page,
// and only voice-over names that stay inside their folder.

#include "story/dialogue/DialogData.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();

    Fuzz::ScratchFolder folder;
    folder.Write("data/dialogs.xml", std::string_view(reinterpret_cast<const char*>(data), data ? size : 0));
    DialogStore store;
    const bool read = LoadDialogs("data/dialogs.xml", store);
    std::size_t lines = 0;
    for (const auto& [key, dialog] : store) {
        for (const AD::DialogLine& line : dialog.lines) {
            ++lines;
            if (line.pages.empty() || line.voices.size() != line.pages.size())
                std::abort();
            for (const std::wstring& voice : line.voices)
                if (!voice.empty() && !IsSafeVoiceoverName(voice))
                    std::abort();
        }
    }
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "read: %d, %zu dialogues, %zu lines\n", read, store.size(), lines);
    return 0;
}
