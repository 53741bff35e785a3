// The screensaver program's image catalogue: every entry of catalogue.tsv is declared with its path, size and
// mode, duplicates included, and the declaration opens no file.

#include "anims/images/ImageCatalogue.h"

#include "CatalogueFile.h"
#include "anims/images/ImageHandles.h"
#include "core3/TextureResource.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Anims::Images;
using namespace ImagesTest;

namespace {

// Reads the file and declares the catalogue once for the whole suite. The tests share that state
// and leave the entries unchanged; only the rerun test replaces the global handles, and the new
// ones describe the same entries.
class ImageCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_file = new std::vector<FileEntry>(ReadCatalogueFile(MD3_IMAGE_CATALOGUE_TSV));
        InitImageCatalogue();
    }
    static void TearDownTestSuite()
    {
        delete s_file;
        // Cleared so that no dangling pointer remains between rounds when GoogleTest repeats the
        // suite in one process; the next set-up allocates the entries afresh.
        s_file = nullptr;
    }
    static const std::vector<FileEntry>& File() { return *s_file; }

private:
    static std::vector<FileEntry>* s_file;
};

std::vector<FileEntry>* ImageCatalogue::s_file = nullptr;

} // namespace

TEST_F(ImageCatalogue, EveryEntryIsDeclaredWithItsPathSizeAndMode)
{
    // Must stop the test rather than just record a failure, since File()[i] is unchecked and a
    // short file would be read past its end.
    ASSERT_EQ(int(File().size()), kImageCount);
    for (int i = 0; i < kImageCount; ++i) {
        const FileEntry& expected = File()[i];
        SCOPED_TRACE(expected.path);
        const Core::THolder<Core::CTextureResource>& handle = g_imageHandles[i];
        ASSERT_TRUE(handle);
        EXPECT_EQ(handle->GetSheetName(), expected.path);
        EXPECT_EQ(handle->GetWidth(), expected.width);
        EXPECT_EQ(handle->GetHeight(), expected.height);
        EXPECT_EQ(handle->GetHitMode(), expected.mode);
        // The rectangle is in pixels from the picture's corner, so a 64 x 64 entry spans 0, 0 to
        // 64, 64.
        const Core::Bounds& rect = handle->GetRect();
        EXPECT_EQ(rect.left, 0.0f);
        EXPECT_EQ(rect.top, 0.0f);
        EXPECT_EQ(rect.right, float(expected.width));
        EXPECT_EQ(rect.bottom, float(expected.height));
        ASSERT_TRUE(handle->GetSheet());
        EXPECT_EQ(handle->GetSheet()->GetName(), expected.path);
    }
}

TEST_F(ImageCatalogue, DeclaringOpensNoFile)
{
    // Entries with the same path share one sheet, so a test that loads a catalogued picture
    // through these handles earlier in the process would make this fail.
    for (int i = 0; i < kImageCount; ++i)
        EXPECT_FALSE(g_imageHandles[i]->GetSheet()->IsLoaded()) << kCatalogueEntries[i].path;
}

TEST_F(ImageCatalogue, HoldsTheCatalogueShape)
{
    // 1508 entries over 1504 paths; the duplicates sit in consecutive entries.
    std::set<std::string> paths;
    std::map<int, int> modes;
    int jpegs = 0;
    for (const FileEntry& entry : File()) {
        paths.insert(entry.path);
        // A mode not seen before starts at zero. The three totals checked below, 19 + 1402 + 87,
        // add up to 1508, which leaves no entry with another mode.
        ++modes[entry.mode];
        jpegs += entry.path.ends_with(".jpg");
    }
    EXPECT_EQ(File().size(), 1508u);
    EXPECT_EQ(paths.size(), 1504u);
    EXPECT_EQ(modes[0], 19);
    EXPECT_EQ(modes[1], 1402);
    EXPECT_EQ(modes[2], 87);
    EXPECT_EQ(jpegs, 33);
}

TEST_F(ImageCatalogue, DuplicatedPathsGetTwoResourcesOnOneSheet)
{
    int duplicates = 0;
    // Compares each entry with the one before it, so the loop starts at 1 and finds only
    // neighbouring duplicates. Since 1508 entries over 1504 paths leave 4 repeats, finding 4 here
    // proves that none lies apart from its twin.
    for (int i = 1; i < kImageCount; ++i) {
        if (File()[i].path != File()[i - 1].path)
            continue;
        ++duplicates;
        SCOPED_TRACE(File()[i].path);
        // Get() compares object identity: two resources, each with its own size, over the same
        // sheet object.
        EXPECT_NE(g_imageHandles[i].Get(), g_imageHandles[i - 1].Get());
        EXPECT_EQ(g_imageHandles[i]->GetSheet().Get(), g_imageHandles[i - 1]->GetSheet().Get());
    }
    EXPECT_EQ(duplicates, 4);
    // leona.png shows its full height first, then only its upper 570 rows.
    EXPECT_EQ(Img_Dialogs_Characters_leona_png()->GetHeight(), 764);
    EXPECT_EQ(Img_Dialogs_Characters_leona_png_2()->GetHeight(), 570);
    EXPECT_EQ(Img_Dialogs_Characters_leona_png()->GetSheet().Get(),
        Img_Dialogs_Characters_leona_png_2()->GetSheet().Get());
}

TEST_F(ImageCatalogue, AccessorsReturnTheirEntrysHandle)
{
    struct Case {
        // A reference to the accessor's own holder, not a copy, so the accessors must return an
        // lvalue. The table is built after the suite's set-up has filled the handles.
        Core::THolder<Core::CTextureResource>& handle;
        const char* path;
        int width, height, mode;
    };
    const Case cases[] = {
        { Img_black_hole_png(), "images/black_hole.png", 64, 64, 1 },
        { Img_Minigames_FourElements_glow_water_png(), "Images/Minigames/FourElements/glow water.png", -1, -1,
            2 },
        { Img_Dialogs_Characters_Theodore_Oz_hand_png(), "Images/Dialogs/Characters/Theodore Oz_hand.png", -1,
            -1, 1 },
        { Img_MainMenu_RippleEffect_png(), "Images/MainMenu/RippleEffect.png", 512, 512, 0 },
        { Img_Minigames_SpaceSaver_SpaceSavers_ss1_png(), "Images/Minigames/SpaceSaver/SpaceSavers/ss1.png",
            300, 400, 2 },
        { Img_UpgradeScreen_Levels_map_overview_png(), "Images/UpgradeScreen/Levels/map_overview.png", 5040,
            3150, 1 },
        { Img_UpgradeScreen_ConfirmCheckMark_png(), "Images/UpgradeScreen/ConfirmCheckMark.png", 50, 48, 1 },
        { Img_Tutorial_TutorialPages_Help_page_10_png(), "Images/Tutorial/TutorialPages/Help_page_10.png",
            207, 154, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(c.handle);
        EXPECT_EQ(c.handle->GetSheetName(), c.path);
        // A width of -1 in the table marks a case whose size is not compared, as for "glow
        // water.png"; its path and mode still are.
        if (c.width >= 0) {
            EXPECT_EQ(c.handle->GetWidth(), c.width);
            EXPECT_EQ(c.handle->GetHeight(), c.height);
        }
        EXPECT_EQ(c.handle->GetHitMode(), c.mode);
    }
}

TEST_F(ImageCatalogue, RunningAgainReplacesEveryResource)
{
    // Holding the old resource keeps its address from being reused, so differing pointers below
    // really mean a new object. Taking a reference to the array slot instead would compare the new
    // resource with itself.
    Core::THolder<Core::CTextureResource> before = g_imageHandles[0];
    Core::THolder<Core::CSheet> sheet = before->GetSheet();
    // Replaces the global handles for the rest of the process, so tests that run afterwards see
    // the new resources.
    InitImageCatalogue();
    EXPECT_NE(g_imageHandles[0].Get(), before.Get());
    EXPECT_EQ(g_imageHandles[0]->GetSheet().Get(), sheet.Get()) << "the sheet cache keeps one sheet per path";
    EXPECT_EQ(before->GetWidth(), g_imageHandles[0]->GetWidth()) << "a previous holder keeps its resource";
}
