#include "tests/game_main/ProgramUnderTest.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace GameTest {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

    // What follows `start` on each log line that holds it, to the line's end (a trailing '"' dropped),
    // in the order logged and separated by ", ".
    std::string LoggedAfter(const std::string& log, const std::string& start)
    {
        std::string found;
        for (std::size_t at = log.find(start); at != std::string::npos; at = log.find(start, at + 1)) {
            const std::size_t begin = at + start.size();
            const std::size_t end = log.find('\n', begin);
            std::string rest = log.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            if (!rest.empty() && rest.back() == '"')
                rest.pop_back();
            found += (found.empty() ? "" : ", ") + rest;
        }
        return found;
    }

} // namespace

std::string MissingTexts(const std::string& log) { return LoggedAfter(log, "Text table: no text for \""); }

std::string MissingPictures(const std::string& log) { return LoggedAfter(log, "Can't load picture: "); }

void ExpectNothingMissing(const std::string& log)
{
    EXPECT_EQ(MissingTexts(log), "") << "the program showed these ids in place of their texts";
    EXPECT_EQ(MissingPictures(log), "") << "the program could not load these pictures";
}

std::string ProgramAsanOptions()
{
    // The leak checker's tracer can crash on a dynamic TLS block the __tls_get_addr interceptor
    // misread; without the interceptor leaks are found as before. Later settings win, so this one goes last.
    const char* own = std::getenv("ASAN_OPTIONS");
    const std::string inherited = own && *own ? std::string(own) + ":" : std::string();
    return inherited + "intercept_tls_get_addr=0";
}

std::string ProgramFrameRate()
{
    const char* own = std::getenv("MD3_FRAME_RATE");
    return own && *own ? own : "30";
}

Child::Child(const fs::path& program, const fs::path& workingFolder,
    const std::vector<std::string>& environment, const fs::path& outputFile)
{
    const std::string output = outputFile.string();
    const std::string path = program.string();
    const std::string folder = workingFolder.string();
    std::vector<char*> env;
    for (const std::string& entry : environment)
        env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
            close(out);
        }
        char* argv[] = { const_cast<char*>(path.c_str()), nullptr };
        execve(path.c_str(), argv, env.data());
        _exit(127);
    }
}

Child::~Child()
{
    if (m_pid > 0 && !ExitStatus()) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

std::optional<int> Child::ExitStatus()
{
    if (!m_status && m_pid > 0) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            m_status = status;
    }
    return m_status;
}

bool Child::WaitForExit(std::chrono::seconds timeout)
{
    return WaitFor([this] { return ExitStatus().has_value(); }, timeout);
}

PrivateDisplay::PrivateDisplay(Reset reset)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        close(pipeFds[0]);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, 1);
            dup2(devNull, 2);
        }
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
            reset == Reset::Never ? "-noreset" : static_cast<char*>(nullptr), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    char c = 0;
    while (m_pid > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (!number.empty())
        m_name = ":" + number;
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

std::string PrivateDisplay::Name() const
{
    if (!m_name.empty())
        return m_name;
    const char* shared = std::getenv("DISPLAY");
    return shared ? shared : "";
}

void PlaceProgram(const fs::path& program, const fs::path& to)
{
    std::error_code notLinked;
    fs::create_hard_link(program, to, notLinked);
    if (notLinked)
        fs::copy_file(program, to);
}

std::string GameSandbox::Create(const std::string& prefix, const std::string& display,
    const fs::path& gameDir, const fs::path& program, const std::string& lsanSuppressions)
{
    if (!fs::exists(gameDir / "gamedata.bin"))
        return "the sample data folder is missing: build the target sample_data";
    // Beside the game folder, on its file system, so that the program is linked rather than copied.
    const fs::path sandboxes = gameDir.parent_path() / "sandboxes";
    std::error_code noFolder;
    fs::create_directories(sandboxes, noFolder);
    std::string pattern = (sandboxes / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return "no temporary folder";
    root = pattern;
    // The program finds its data beside itself: a copy of the game folder with the program. The built
    // programs beside the data are not copied with it: the program under test is placed, and the
    // screensaver program is left out (nothing the game does reads it).
    game = root / "game";
    fs::create_directories(game);
    for (const fs::directory_entry& entry : fs::directory_iterator(gameDir)) {
        const std::string name = entry.path().filename().string();
        if (name == "marrowdeep3" || name == "marrowdeep3-screensaver" || name == "game.log")
            continue;
        fs::copy(entry.path(), game / name, fs::copy_options::recursive);
    }
    PlaceProgram(program, game / "marrowdeep3");
    for (const char* folder : { "home", "xdg", "run" })
        fs::create_directories(root / folder);
    fs::permissions(root / "run", fs::perms::owner_all);

    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!text.starts_with("HOME=") && !text.starts_with("XDG_DATA_HOME=")
            && !text.starts_with("LSAN_OPTIONS=") && !text.starts_with("ASAN_OPTIONS=")
            && !text.starts_with("ALSOFT_DRIVERS=") && !text.starts_with("XDG_RUNTIME_DIR=")
            && !text.starts_with("DISPLAY=") && !text.starts_with("MD3_FRAME_RATE="))
            environment.push_back(text);
    }
    environment.push_back("HOME=" + (root / "home").string());
    environment.push_back("XDG_DATA_HOME=" + (root / "xdg").string());
    environment.push_back("ALSOFT_DRIVERS=null");
    // Mesa's software renderer draws with as many threads as the machine has cores; with several game
    // programs under test at once those threads only wait for each other. Two each, unless set.
    if (!std::getenv("LP_NUM_THREADS"))
        environment.push_back("LP_NUM_THREADS=2");
    environment.push_back("DISPLAY=" + display);
    environment.push_back("MD3_FRAME_RATE=" + ProgramFrameRate());
    // The instance lock lies there: other copies of the game on this machine do not count.
    environment.push_back("XDG_RUNTIME_DIR=" + (root / "run").string());
    // The program keeps its OpenGL driver loaded to the end, so the driver's own leftovers are named
    // and suppressed; any other leak changes the exit status.
    environment.push_back("LSAN_OPTIONS=suppressions=" + lsanSuppressions + ":print_suppressions=0");
    environment.push_back("ASAN_OPTIONS=" + ProgramAsanOptions());
    return std::string();
}

void GameSandbox::Destroy()
{
    if (root.empty())
        return;
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

} // namespace GameTest
