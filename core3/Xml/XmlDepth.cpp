#include "core3/Xml/XmlDepth.h"

#include <cstring>

namespace Core::Xml {

namespace {

    const char* SkipPast(const char* text, const char* marker)
    {
        const char* found = std::strstr(text, marker);
        return found ? found + std::strlen(marker) : text + std::strlen(text);
    }

} // namespace

bool NestsDeeperThan(const char* text, int limit)
{
    int depth = 0;
    const char* p = text;
    while (*p) {
        if (*p++ != '<')
            continue;
        if (*p == '/') {
            // The parser refuses an end tag outside every element, so stray end tags never lower the
            // count below the top level.
            if (depth > 0)
                --depth;
        } else if (*p == '?') {
            p = SkipPast(p, "?>");
        } else if (std::strncmp(p, "!--", 3) == 0) {
            p = SkipPast(p + 3, "-->");
        } else if (std::strncmp(p, "![CDATA[", 8) == 0) {
            p = SkipPast(p + 8, "]]>");
        } else if (*p != '!') {
            char quote = 0;
            while (*p && (quote || *p != '>')) {
                if (quote) {
                    if (*p == quote)
                        quote = 0;
                } else if (*p == '"' || *p == '\'') {
                    quote = *p;
                }
                ++p;
            }
            if (!*p)
                break;
            if (p[-1] != '/' && ++depth > limit)
                return true;
        }
    }
    return false;
}

} // namespace Core::Xml
