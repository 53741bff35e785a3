#pragma once
// The sample data folder the sample_data target wrote (MD3_SAMPLE_DATA), and helpers of its tests.

#include "core3/Log.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace SampleDataTest {

inline std::filesystem::path Folder() { return std::filesystem::path(MD3_SAMPLE_DATA); }

// Runs the test's readers from inside the data folder, as the programs do; restores the folder after.
class InDataFolder {
public:
    InDataFolder()
        : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(Folder());
    }
    ~InDataFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

// Collects the engine log lines written while it lives.
class LogCapture {
public:
    LogCapture() { Core::SetLogStream(&m_lines); }
    ~LogCapture() { Core::SetLogStream(nullptr); }
    std::string Text() const { return m_lines.str(); }

private:
    std::ostringstream m_lines;
};

} // namespace SampleDataTest
