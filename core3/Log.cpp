#include "core3/Log.h"

#include <iostream>

namespace Core {

namespace {
    std::ostream* g_logStream = nullptr;
}

void Log(const std::string& line)
{
    std::ostream& out = g_logStream ? *g_logStream : std::cerr;
    out << line << '\n';
    out.flush();
}

void SetLogStream(std::ostream* stream) { g_logStream = stream; }

} // namespace Core
