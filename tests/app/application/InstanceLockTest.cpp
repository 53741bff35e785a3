#include "platform/instance/InstanceLock.h"

#include "app/Application.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs check in a child process and returns its exit code.
int InChild(const std::function<int()>& check)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(check());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lock files go to a runtime folder of the test's own.
class InstanceLock : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-lock-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        m_folder = pattern;
        const char* old = getenv("XDG_RUNTIME_DIR");
        m_oldRuntime = old ? old : "";
        m_hadRuntime = old != nullptr;
        setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
    }
    void TearDown() override
    {
        if (m_hadRuntime)
            setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(m_folder);
    }

    static int Code(Platform::InstanceLockResult result) { return int(result); }

    std::string m_folder;
    std::string m_oldRuntime;
    bool m_hadRuntime = false;
};

TEST_F(InstanceLock, ASecondHolderIsRefusedUntilTheFirstProcessEnds)
{
    const std::string name = "Lock test one";
    const auto acquire = [&name] { return Code(Platform::AcquireInstanceLock(name)); };
    // A process that takes the lock and ends gives it back.
    EXPECT_EQ(InChild(acquire), Code(Platform::InstanceLockResult::Acquired));
    EXPECT_EQ(Platform::AcquireInstanceLock(name), Platform::InstanceLockResult::Acquired);
    EXPECT_EQ(
        Platform::AcquireInstanceLock(name), Platform::InstanceLockResult::Acquired); // held here already
    EXPECT_EQ(InChild(acquire), Code(Platform::InstanceLockResult::HeldElsewhere));
    // Another name is another lock.
    EXPECT_EQ(InChild([] { return Code(Platform::AcquireInstanceLock("Lock test two")); }),
        Code(Platform::InstanceLockResult::Acquired));
}

TEST_F(InstanceLock, LivesInTheRuntimeFolderUnderASafeName)
{
    EXPECT_EQ(Platform::InstanceLockPath("Marrowdeep 3"), m_folder + "/Marrowdeep 3.lock");
    EXPECT_EQ(Platform::InstanceLockPath("../a/b"), m_folder + "/.._a_b.lock");
    setenv("XDG_RUNTIME_DIR", "relative/folder", 1);
    EXPECT_EQ(Platform::InstanceLockPath("x"), "/tmp/x-" + std::to_string(getuid()) + ".lock");
}

TEST_F(InstanceLock, ApplicationSeesAnotherRunningInstance)
{
    // The first to ask takes the lock; the application asked in another process then sees it running.
    const auto runningElsewhere = [] { return Application("").IsAlreadyRunning() ? 1 : 0; };
    EXPECT_EQ(InChild(runningElsewhere), 0);
    Application app("");
    EXPECT_FALSE(app.IsAlreadyRunning());
    EXPECT_EQ(InChild(runningElsewhere), 1);
}

} // namespace
