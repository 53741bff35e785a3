// The fixture table as the game program sees it: its variant of a name that both programs have, and a
// class of its own that nests that variant. Linked with the game's classes only.

#include "anims/fixture/FxGameOnly.h"
#include "anims/fixture/FxPlain.h"
#include "anims/fixture/FxVariant.h"
#include "anims/fixture/folders/FxVariants.h"
#include "anims/images/ImageCatalogue.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Tests the game's half of the generated output in two ways: it builds the objects linked into
// this executable, and it searches generated sources as plain text. The text search also reaches
// the screensaver's classes, which are not linked here and so cannot be created. ReadFile gives an
// empty string when a file cannot be opened, so a search for a name that must be present also
// proves that its file was read. Built objects are taken apart with Remove once their checks are
// done.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(GeneratedGameVariant, GameVariantAndGameOnlyClassBuildTheGameRows)
{
    InitImageCatalogue();
    const Core::THolder<Anims::CFxGameOnly> outer = Anims::CFxGameOnly::New();
    const Core::THolder<Anims::CFxVariant> variant = outer->GetVariant();
    ASSERT_TRUE(variant);
    EXPECT_EQ(variant->GetDepth(), 3);
    EXPECT_EQ(variant->GetAnimationName(), L"FxVariant");
    // One child marks the game's row; the screensaver's variant of the same name has two.
    ASSERT_EQ(variant->GetChildren().size(), 1u);
    const Core::THolder<Anims::CFxPlain> inner = variant->GetInner();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetName(), L"Inner");
    EXPECT_FLOAT_EQ(inner->GetPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(inner->GetPosition().y, 2.0f);
    outer->Remove(false);
}

TEST(GeneratedGameVariant, EachProgramsClassesLieInItsOwnFolderAndSources)
{
    const std::filesystem::path out = MD3_FIXTURE_GENERATED;
    EXPECT_TRUE(std::filesystem::exists(out / "game/anims/fixture/FxVariant.h"));
    EXPECT_TRUE(std::filesystem::exists(out / "game/anims/fixture/FxGameOnly.h"));
    EXPECT_FALSE(std::filesystem::exists(out / "anims/fixture/FxGameOnly.h"));
    EXPECT_FALSE(std::filesystem::exists(out / "screensaver/anims/fixture/FxGameOnly.h"));

    const std::string game = ReadFile(out / "src/fixture_game_0.cpp");
    const std::string saver = ReadFile(out / "src/fixture_screensaver_0.cpp");
    const std::string shared = ReadFile(out / "src/fixture_0.cpp");
    // Names that must be present are searched with ::Build to find a definition, while names that
    // must be absent are searched bare, so that a mere mention counts too.
    EXPECT_NE(game.find("CFxGameOnly::Build"), std::string::npos);
    EXPECT_NE(game.find("CFxVariant::Build"), std::string::npos);
    EXPECT_NE(saver.find("CFxVariant::Build"), std::string::npos);
    EXPECT_EQ(saver.find("CFxGameOnly"), std::string::npos);
    EXPECT_EQ(shared.find("CFxVariant"), std::string::npos);
    EXPECT_EQ(shared.find("CFxGameOnly"), std::string::npos);
}

TEST(GeneratedGameVariant, FolderOfVariantsCreatesTheGameVariantAndSkipsTheScreensaverFolder)
{
    InitImageCatalogue();
    const Core::THolder<Core::CContainer> made = Anims::FxVariants::Get("FxVariant")->Create();
    const Core::THolder<Anims::CFxVariant> variant = made.Cast<Anims::CFxVariant>();
    ASSERT_TRUE(variant);
    EXPECT_TRUE(variant->GetInner()); // the game's row, not the screensaver's
    EXPECT_EQ(Anims::FxVariants::GetList().size(), 2u);
    made->Remove(false);

    const std::filesystem::path out = MD3_FIXTURE_GENERATED;
    EXPECT_TRUE(std::filesystem::exists(out / "screensaver/anims/fixture/folders/FxSaverOnly.h"));
    EXPECT_FALSE(std::filesystem::exists(out / "anims/fixture/folders/FxSaverOnly.h"));
    // This source may be absent. The test fails here when the file exists and names FxSaverOnly,
    // and the && keeps a missing file from being read.
    EXPECT_FALSE(std::filesystem::exists(out / "src/fixture_folders_game.cpp")
        && ReadFile(out / "src/fixture_folders_game.cpp").find("FxSaverOnly") != std::string::npos);
    // The shared folder source must not carry a folder whose classes differ by program.
    EXPECT_EQ(ReadFile(out / "src/fixture_folders.cpp").find("FxVariants"), std::string::npos);
}
