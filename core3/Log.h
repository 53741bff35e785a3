#pragma once
// Engine log sink: single diagnostic lines from the engine.
//
// Lines go to the stream set with Core::SetLogStream, stderr by default: the application sets its log
// file ("game.log") as the sink while it runs, tests set a stream of their own.

#include <iosfwd>
#include <string>

namespace Core {

// Writes line and a line break to the current sink and flushes it. Safe from any thread (the loader
// threads and the scene-loading worker log too); lines are never interleaved.
void Log(const std::string& line);

// Sets the stream Log writes to; nullptr restores stderr. The stream must outlive its use as the sink.
void SetLogStream(std::ostream* stream);

} // namespace Core
