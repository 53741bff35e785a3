/*
 * One mutex guards both writing a line and switching the sink, so the stream cannot change halfway
 * through a line.
 */
#include "core3/Log.h"

#include <iostream>
#include <mutex>

namespace Core {

namespace {
    std::mutex g_logLock;
    std::ostream* g_logStream = nullptr;
}

void Log(const std::string& line)
{
    const std::lock_guard<std::mutex> lock(g_logLock);
    std::ostream& out = g_logStream ? *g_logStream : std::cerr;
    out << line << '\n';
    out.flush();
}

void SetLogStream(std::ostream* stream)
{
    const std::lock_guard<std::mutex> lock(g_logLock);
    g_logStream = stream;
}

} // namespace Core
