/*
 * Estimates element depth in one pass over the raw text, before any parsing, by looking at what
 * follows each '<'.
 */
#include "platform/ticpp/NestingCheck.h"

#include <cstring>

namespace ticpp::detail {

namespace {

    // Without a closing marker this lands on the terminating zero, which ends the scan.
    const char* SkipPast(const char* text, const char* marker)
    {
        const char* found = std::strstr(text, marker);
        return found ? found + std::strlen(marker) : text + std::strlen(text);
    }

    // Skips a start tag up to its closing '>' (quoted values may hold '>'); returns the position of the
    // '>' or of the terminating zero.
    const char* SkipTag(const char* p)
    {
        char quote = 0;
        for (; *p && (quote || *p != '>'); ++p) {
            if (quote) {
                if (*p == quote)
                    quote = 0;
            } else if (*p == '"' || *p == '\'') {
                quote = *p;
            }
        }
        return p;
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
            // Surplus end tags stop at zero, so they cannot offset start tags that follow.
            if (depth > 0)
                --depth;
        } else if (*p == '?') {
            p = SkipPast(p, "?>");
        } else if (std::strncmp(p, "!--", 3) == 0) {
            p = SkipPast(p + 3, "-->");
        } else if (std::strncmp(p, "![CDATA[", 8) == 0) {
            p = SkipPast(p + 8, "]]>");
        } else if (*p != '!') {
            p = SkipTag(p);
            if (!*p)
                break;
            // With limit 2, "<a><b/><c>" reaches depth 2 and passes; a further "<d>" makes it 3
            // and returns true at once.
            if (p[-1] != '/' && ++depth > limit)
                return true;
        }
    }
    return false;
}

} // namespace ticpp::detail
