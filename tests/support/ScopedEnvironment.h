// Environment variables set for a test's lifetime, and a desktop (home, XDG configuration folder, programs
// on $PATH) pointed into folders of the test's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Sets environment variables (or unsets them, for nullopt) and restores them all when it goes.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const char* name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    ~ScopedEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// $HOME and $XDG_CONFIG_HOME at the given folders, no desktop named, and bin searched first on $PATH
// (for fake desktop programs), then the system's own folders.
inline void PointDesktopAt(ScopedEnvironment& env, const std::filesystem::path& home,
    const std::filesystem::path& config, const std::filesystem::path& bin)
{
    env.Set("HOME", home.string());
    env.Set("XDG_CONFIG_HOME", config.string());
    env.Set("XDG_CURRENT_DESKTOP", std::nullopt);
    env.Set("PATH", bin.string() + ":/usr/bin:/bin");
}

} // namespace testsupport
