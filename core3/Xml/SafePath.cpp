/*
 * Judges names by their text alone, without touching the disk. The scene-name check builds on the
 * path check.
 */
#include "core3/Xml/SafePath.h"

namespace Core::Xml {

bool IsSafeDataPath(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path[0] == '\\')
        return false;
    if (path.size() >= 2 && path[1] == ':')
        return false;
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    size_t start = 0;
    // The <= also admits the empty piece after a trailing slash. "a/../b" is refused at its second
    // piece; "a..b" is one piece and passes.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

bool IsSafeSceneName(const std::string& name)
{
    return IsSafeDataPath(name) && name != "." && name.find_first_of("/\\") == std::string::npos;
}

} // namespace Core::Xml
