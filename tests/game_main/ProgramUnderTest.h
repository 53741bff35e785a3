#pragma once
// Running the real game program in a test: a started child process that is killed when the test lets
// go of it, an X server of the test's own, and small waiting and reading helpers.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace GameTest {

std::string ReadText(const std::filesystem::path& path);

// The ids a program's log reports as missing from its text table ("Text table: no text for "Id""), in
// the order logged and separated by ", "; empty when there is none. Each of them showed as the id
// itself where the player was to read a text.
std::string MissingTexts(const std::string& log);

// The pictures a program's log reports it could not load ("Can't load picture: NAME"), in the order
// logged and separated by ", "; empty when there is none. Each showed as nothing where it belonged.
std::string MissingPictures(const std::string& log);

// Fails the test when a program's log names texts missing from its table or pictures it could not load,
// naming them: a test that wants such a line provokes it on purpose and reads the log itself.
void ExpectNothingMissing(const std::string& log);

// ASAN_OPTIONS for a sanitized program a test starts: the test's own, if any, and the runtime settings
// every test program runs with (see tests/support/TestEnvironment.cpp), which a started program has no
// other way to get.
std::string ProgramAsanOptions();

// MD3_FRAME_RATE for a program a test starts: the test's own, if set, else 30 frames a second. Xvfb has
// no vertical sync to pace the program's frame loop; without a pace each program under test draws as
// fast as it can and keeps a core busy, though it only has to keep up with the game's real time.
std::string ProgramFrameRate();

// Polls done every poll until it holds or the time is up; the last answer.
template <class Predicate>
bool WaitFor(Predicate done, std::chrono::seconds timeout,
    std::chrono::milliseconds poll = std::chrono::milliseconds(100))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(poll);
    }
    return done();
}

// A started program in workingFolder with exactly the given environment; its standard output and error
// (and the sanitizers' reports) are appended to outputFile. Killed if the test leaves it running.
class Child {
public:
    Child(const std::filesystem::path& program, const std::filesystem::path& workingFolder,
        const std::vector<std::string>& environment, const std::filesystem::path& outputFile);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return m_pid; }
    // The exit status once the program has ended; nothing while it runs.
    std::optional<int> ExitStatus();
    bool WaitForExit(std::chrono::seconds timeout);

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// An X server of the test's own (Xvfb, 1920 x 1080), so that windows of other tests on a shared display
// never mix in. It keeps running as it is when its last client leaves, unless told to reset then as a
// display manager's server does (and drop, as it resets, a connection that came just then).
class PrivateDisplay {
public:
    enum class Reset { Never, WhenTheLastClientLeaves };

    explicit PrivateDisplay(Reset reset = Reset::Never);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":N", or empty when Xvfb could not be started.
    const std::string& PrivateName() const { return m_name; }
    // The private server's name, or $DISPLAY when there is none.
    std::string Name() const;

private:
    pid_t m_pid = -1;
    std::string m_name;
};

// Puts the program at `to`: a hard link where both lie on one file system, else a copy (a sanitized
// build of the game is hundreds of megabytes).
void PlaceProgram(const std::filesystem::path& program, const std::filesystem::path& to);

// A private copy of the game folder (the program beside the sample data), an empty home, save and runtime
// folder below a fresh temporary root, and the environment the program is to run in: the test's own
// without its home, save, runtime, display and leak-check settings, then these.
struct GameSandbox {
    // Empty on success, else what went wrong.
    std::string Create(const std::string& prefix, const std::string& display,
        const std::filesystem::path& gameDir, const std::filesystem::path& program,
        const std::string& lsanSuppressions);
    // Removes the root and everything below it.
    void Destroy();
    std::string Log() const { return ReadText(game / "game.log"); }

    std::filesystem::path root, game;
    std::vector<std::string> environment;
};

} // namespace GameTest
