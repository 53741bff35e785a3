// The game program's image catalogue: the same entries as the screensaver's, except three tutorial pages.

#include "CatalogueFile.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "core3/TextureResource.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

using namespace Anims::Images;
using namespace ImagesTest;

TEST(GameImageCatalogue, NamesTheGameProgramsTutorialPages)
{
    const std::vector<FileEntry> file = ReadCatalogueFile(MD3_IMAGE_CATALOGUE_TSV);
    // A count mismatch ends the test here, because the loop below indexes the file's entries up to
    // kImageCount.
    ASSERT_EQ(int(file.size()), kImageCount);
    InitImageCatalogue();
    int renamed = 0;
    for (int i = 0; i < kImageCount; ++i) {
        const FileEntry& expected = file[i];
        // A dash keeps the common path and any other text replaces it, so the row of
        // Help_page_10.png is expected under help1.png.
        const std::string path = expected.gamePath == "-" ? expected.path : expected.gamePath;
        renamed += expected.gamePath != "-";
        SCOPED_TRACE(path);
        ASSERT_TRUE(g_imageHandles[i]);
        EXPECT_EQ(g_imageHandles[i]->GetSheetName(), path);
        EXPECT_EQ(g_imageHandles[i]->GetWidth(), expected.width);
        EXPECT_EQ(g_imageHandles[i]->GetHeight(), expected.height);
        EXPECT_EQ(g_imageHandles[i]->GetHitMode(), expected.mode);
    }
    // Without this tally the loop would also pass on a file whose last column held only dashes.
    EXPECT_EQ(renamed, 3);
    // The accessors keep the names of the screensaver's paths in both programs; only the sheet
    // name behind them differs.
    EXPECT_EQ(Img_Tutorial_TutorialPages_Help_page_10_png()->GetSheetName(),
        "Images/Tutorial/TutorialPages/help1.png");
    EXPECT_EQ(Img_Tutorial_TutorialPages_Help_page_4_1_png()->GetSheetName(),
        "Images/Tutorial/TutorialPages/help2.png");
    EXPECT_EQ(Img_Tutorial_TutorialPages_Help_page_4_2_png()->GetSheetName(),
        "Images/Tutorial/TutorialPages/help3.png");
    EXPECT_EQ(Img_Tutorial_TutorialPages_Help_page_4_2_png()->GetWidth(), 701);
}
