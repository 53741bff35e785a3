/*
 * Follows log lines from the application and the engine into one file, and checks what is left
 * when there is no file name or the file cannot be opened. The engine log's stream is shared by
 * the whole process, so a test that redirects it has to put it back.
 */
#include "app/Application.h"
#include "core3/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace {

std::filesystem::path LogPath()
{
    // The process id keeps test processes running at the same time off each other's file.
    return std::filesystem::temp_directory_path() / ("md3-log-" + std::to_string(getpid()) + ".log");
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ApplicationLog, ConstructionEmptiesTheFileAndLinesReachItAtOnce)
{
    const std::filesystem::path path = LogPath();
    std::ofstream(path) << "left from the last run\n";
    {
        Application app(path.string());
        EXPECT_EQ(ReadAll(path), "");
        app.Log("LOAD: %s %d", "step", 3);
        Core::Log("engine line");
        // Nothing is held open: another writer's text lands between the lines.
        std::ofstream(path, std::ios::app) << "outside\n";
        app.Log("%.1f", 0.5);
        EXPECT_EQ(ReadAll(path), "LOAD: step 3\nengine line\noutside\n0.5\n");
    }
    // The application gone, the engine log no longer writes to its file.
    Core::Log("to stderr");
    EXPECT_EQ(ReadAll(path), "LOAD: step 3\nengine line\noutside\n0.5\n");
    std::filesystem::remove(path);
}

TEST(ApplicationLog, WithoutANameTheEngineLogStaysAndAFileThatCannotOpenLosesTheLinesQuietly)
{
    std::ostringstream engineLog;
    Core::SetLogStream(&engineLog);
    {
        Application app("");
        app.Log("kept %d", 1);
    }
    Core::Log("still here");
    EXPECT_EQ(engineLog.str(), "kept 1\nstill here\n");
    // engineLog is a local of this test, so the engine must let go of it before it is destroyed.
    Core::SetLogStream(nullptr);

    Application elsewhere("/nonexistent-folder-md3/game.log");
    elsewhere.Log("lost");
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder-md3"));
}

} // namespace
