#pragma once
// A profile manager over its own collection and game database, saving to a fresh temporary folder,
// with the log captured and the outside services recorded.

#include "app/GameDatabase.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileServices.h"
#include "core3/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace ProfileTest {

using Bytes = std::vector<uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own below the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-profiles-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(
            m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The folder as the profile manager takes it: a wide path ending in "/".
    std::wstring SaveFolder() const { return m_path.wstring() + L"/"; }
    // Every file name in the folder, sorted.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_path;
};

// Runs in folder as the current directory, then goes back.
class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const std::filesystem::path& folder)
        : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentDirectory() { std::filesystem::current_path(m_old); }
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

private:
    std::filesystem::path m_old;
};

// Records what the profile manager asks of the window, cursor and market.
class RecordingServices : public IProfileServices {
public:
    void SetFullScreen(bool on) override { calls.push_back(on ? "fullscreen on" : "fullscreen off"); }
    void SetKeepAspect(bool on) override { calls.push_back(on ? "aspect on" : "aspect off"); }
    void SetCursorByName(const std::string& name) override { calls.push_back("cursor " + name); }
    void ResetMarket() override { calls.push_back("market"); }

    std::vector<std::string> calls;
};

class ManagerFixture : public ::testing::Test {
protected:
    ManagerFixture()
        : manager(collection, database)
    {
        manager.SetSaveFolder(folder.SaveFolder());
        manager.SetServices(&services);
        Core::SetLogStream(&log);
    }
    ~ManagerFixture() override { Core::SetLogStream(nullptr); }

    std::filesystem::path SettingPath() const { return folder.Path() / "Setting"; }
    Bytes SettingBytes() const { return ReadBytes(SettingPath()); }
    // Log lines written so far that contain text.
    int LogLinesWith(const std::string& text) const
    {
        std::istringstream lines(log.str());
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    TempFolder folder;
    GameDatabase database;
    ProfileCollection collection;
    RecordingServices services;
    std::ostringstream log;
    CProfileManager manager;
};

} // namespace ProfileTest
