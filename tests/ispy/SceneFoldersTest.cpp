// The hidden-object scenes' classes created by name: interactive items and props, scene text overlays and
// puzzle icons; what a failed look-up reports, and that every look-up is a new object.

#include "ispy/SceneFolders.h"

#include "anims/hidden_object/folders/PuzzleIcons.h"
#include "anims/hidden_object/folders/SceneAnimations.h"
#include "anims/hidden_object/folders/SceneTexts.h"
#include "anims/images/ImageCatalogue.h"
#include "ispy/InteractiveAnimContainer.h"
#include "ispy/InteractiveBaseAnim.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using Core::THolder;

namespace {

// Asks the scene folders for items, puzzle icons and text overlays by key, and compares both the
// object that comes back and the exact text written to the stream passed in. The image catalogue
// is set up once for the suite, before the first look-up. Tests that create objects with children
// end by passing them to Drop, which breaks the link between child and parent; otherwise the two
// would keep each other alive.
class SceneFolders : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }
};

// Children link to their parent: each object leaves its tree before it goes.
void Drop(const THolder<Core::CContainer>& object)
{
    // An empty holder from a failed look-up is let through, so callers need not check first.
    if (object)
        object->Remove(false);
}

} // namespace

TEST_F(SceneFolders, AnItemKeyCreatesItsContainerEveryTimeAnew)
{
    std::ostringstream out;
    const THolder<Core::CContainer> first = ISpy::CreateSceneAnimation("revolver", out);
    const THolder<Core::CContainer> second = ISpy::CreateSceneAnimation("revolver", out);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(Anims::SceneAnimations::IsRegistered());
    auto* container = dynamic_cast<CInteractiveAnimContainer*>(first.Get());
    ASSERT_TRUE(container);
    // The key picks the container; the animation inside answers to "Anim", not to "revolver".
    EXPECT_EQ(container->GetAnim()->GetName(), L"Anim");
    EXPECT_EQ(out.str(), "");
    // A prop by its own name comes without a container.
    const THolder<Core::CContainer> prop = ISpy::CreateSceneAnimation("SuvenirShop_gun_anim", out);
    EXPECT_TRUE(dynamic_cast<CInteractiveBaseAnim*>(prop.Get()));
    Drop(first);
    Drop(second);
    Drop(prop);
}

TEST_F(SceneFolders, UnknownKeysAreReportedAndCreateNothing)
{
    for (const char* key : { "Washboard", "pinwheel_anim", "revo_full" }) {
        // A fresh stream for each key, so the comparison sees one message alone.
        std::ostringstream out;
        EXPECT_FALSE(ISpy::CreateSceneAnimation(key, out));
        EXPECT_EQ(out.str(), std::string("Error: Scene image couldn't find anim:") + key + "\n");
    }
    std::ostringstream out;
    // The number is appended to the icon prefix: 20 is looked up and reported as IspyPuzzleIcon20.
    EXPECT_FALSE(ISpy::CreatePuzzleIcon(20, out));
    EXPECT_EQ(out.str(), "Error: Puzzle icon couldn't find anim in PuzzleIcons:IspyPuzzleIcon20\n");
    EXPECT_TRUE(Anims::PuzzleIcons::IsRegistered());
}

TEST_F(SceneFolders, PuzzleIconsAreNewObjectsAndIcon14IsEmpty)
{
    std::ostringstream out;
    const THolder<Core::CContainer> sudoku = ISpy::CreatePuzzleIcon(0, out);
    const THolder<Core::CContainer> again = ISpy::CreatePuzzleIcon(0, out);
    ASSERT_TRUE(sudoku);
    EXPECT_NE(sudoku, again);
    EXPECT_EQ(sudoku->GetAnimationName(), L"IspyPuzzleIcon0");
    EXPECT_EQ(sudoku->GetChildren().size(), 1u);
    // Icon 14 is a valid object without children, unlike a failed look-up, which gives an empty
    // holder and a message.
    const THolder<Core::CContainer> none = ISpy::CreatePuzzleIcon(14, out);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->GetChildren().empty());
    EXPECT_EQ(out.str(), "");
    Drop(sudoku);
    Drop(again);
}

TEST_F(SceneFolders, AScenesTextOverlayIsFoundByItsExactNameAndCentred)
{
    const THolder<Core::CContainer> overlay = ISpy::CreateSceneText("Rollercoaster");
    ASSERT_TRUE(overlay);
    // The look-up adds "_text" to the scene's name.
    EXPECT_EQ(overlay->GetAnimationName(), L"Rollercoaster_text");
    EXPECT_EQ(overlay->GetChildren().size(), 4u);
    EXPECT_FLOAT_EQ(overlay->GetPosition().x, 840.0f);
    EXPECT_FLOAT_EQ(overlay->GetPosition().y, 525.0f);
    const THolder<Core::CContainer> second = ISpy::CreateSceneText("Rollercoaster");
    EXPECT_NE(overlay, second);
    // Case counts, and with no stream to write to, the empty holder is the sole sign of failure.
    EXPECT_FALSE(ISpy::CreateSceneText("rollercoaster"));
    EXPECT_FALSE(ISpy::CreateSceneText("Library"));
    EXPECT_EQ(Anims::SceneTexts::GetList().size(), 3u);
    Drop(overlay);
    Drop(second);
}
