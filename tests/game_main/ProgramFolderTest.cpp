// The program folder taken from the program's path, and the frame-time clamp.

#include "game_main/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, EverythingUpToTheLastSeparatorOfEitherKind)
{
    struct Case {
        const char* path;
        const char* folder;
    };
    // The last separator counts whichever kind it is, and it stays on the folder: a bare file name
    // gives an empty folder, and a path ending in a separator comes back whole.
    const Case cases[] = {
        { "C:\\Games\\Mdp\\game.exe", "C:\\Games\\Mdp\\" },
        { "C:/Games/Mdp/game.exe", "C:/Games/Mdp/" },
        { "C:\\Games\\Mdp/game.exe", "C:\\Games\\Mdp/" },
        { "C:/Games/Mdp\\game.exe", "C:/Games/Mdp\\" },
        { "game.exe", "" },
        { "", "" },
        { "/opt/marrowdeep 3/marrowdeep3", "/opt/marrowdeep 3/" },
        { "/marrowdeep3", "/" },
        { "./marrowdeep3", "./" },
        { "/opt/game/", "/opt/game/" },
    };
    // EXPECT_EQ goes on after a failure, so one run reports every wrong row, each named by its
    // path.
    for (const Case& c : cases)
        EXPECT_EQ(ProgramFolderOf(c.path), c.folder) << c.path;
}

TEST(ProgramFolder, TheRunningProgramIsFoundThroughTheSystem)
{
    // The argument is no absolute path, so it can't be mistaken for a path the system gave.
    const std::string self = RunningProgramPath("fallback");
    EXPECT_NE(self, "fallback");
    EXPECT_EQ(self.front(), '/');
    EXPECT_TRUE(std::filesystem::exists(self));
}

TEST(FrameTime, LongFramesAreCutToAFifthOfASecond)
{
    // Only times above 0.2 change: 0.21 comes down to 0.2, while 0.05 and zero pass through.
    EXPECT_FLOAT_EQ(ClampFrameTime(3.0f), 0.2f);
    EXPECT_FLOAT_EQ(ClampFrameTime(0.2f), 0.2f);
    EXPECT_FLOAT_EQ(ClampFrameTime(0.21f), 0.2f);
    EXPECT_FLOAT_EQ(ClampFrameTime(0.05f), 0.05f);
    EXPECT_FLOAT_EQ(ClampFrameTime(0.0f), 0.0f);
}

} // namespace
