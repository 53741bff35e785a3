#pragma once
// A private data folder for the game-data tests, files written into it from text or bytes, and a
// capture of the log lines written while a test runs.

#include "core3/Log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace GameDataTest {

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            c = c == '/' ? '_' : c;
        m_dir = std::filesystem::temp_directory_path()
            / ("md3_gamedata_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        Core::SetLogStream(&m_log);
    }
    void TearDown() override
    {
        Core::SetLogStream(nullptr);
        std::filesystem::remove_all(m_dir);
    }

    // Writes text (or bytes) to name below the folder and returns the full path.
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = m_dir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        return Write(name, std::string(bytes.begin(), bytes.end()));
    }
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    std::string LogText() const { return m_log.str(); }

    std::filesystem::path m_dir;
    std::ostringstream m_log;
};

} // namespace GameDataTest
