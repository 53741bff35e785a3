// Resource folders produced by the generator: registration order by the collation rule, creation by
// name through every folder.

#include "anims/fixture/IspyPuzzleIcon9.h"
#include "anims/fixture/folders/FxIcons.h"
#include "anims/fixture/folders/FxMixed.h"
#include "anims/fixture/folders/FxTable.h"
#include "anims/fixture/folders/FxSaverOnly.h"
#include "anims/fixture/folders/FxVariants.h"
#include "anims/fixture/FxSaver.h"
#include "anims/fixture/FxVariant.h"
#include "core3/Label.h"
#include "index/FolderIndex.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Core::THolder;

namespace {

// Checks generated folders from three sides: the sequence of their lists, the agreement of list,
// map and index, and the class behind a key. This helper turns a list into names by creating one
// object through each factory, so the order tests cover the creators as well. The order tests
// spell out their expected names by hand, while the index test compares with keys from the index
// itself. The table test needs a process in which nothing has registered FxTable before it starts.
std::vector<std::string> AnimationNamesInListOrder(const std::vector<THolder<Core::IContainerR>>& list)
{
    std::vector<std::string> names;
    for (const THolder<Core::IContainerR>& factory : list) {
        // Copied, because the holder from Create is a temporary that ends with this statement and
        // may take the object with it.
        const std::wstring name = factory->Create()->GetAnimationName();
        names.emplace_back(name.begin(), name.end());
    }
    return names;
}

} // namespace

TEST(GeneratedFolder, NumbersRunDownWithLongerKeysBeforeTheirPrefixes)
{
    std::vector<std::string> expected;
    // Keys are compared digit by digit from the highest, not as whole numbers, so 9 to 2 precede
    // 19.
    for (int i = 9; i >= 2; --i)
        expected.push_back("IspyPuzzleIcon" + std::to_string(i));
    for (int i = 19; i >= 10; --i)
        expected.push_back("IspyPuzzleIcon" + std::to_string(i));
    // This key is a prefix of the ten keys above and therefore follows them.
    expected.push_back("IspyPuzzleIcon1");
    expected.push_back("IspyPuzzleIcon0");
    EXPECT_EQ(AnimationNamesInListOrder(Anims::FxIcons::GetList()), expected);
}

TEST(GeneratedFolder, UnderscoreDigitsLettersAndCaseFollowTheRule)
{
    // Case does not count between TStone4 and TrainStone4, where s outranks r. In
    // MinigameLevel1Btn and MinigameLevel16Btn the first difference is B against 6, and the letter
    // wins.
    const std::vector<std::string> expected { "washboard", "UpsidedownHouse_washboard_anim", "TStone4",
        "TrainStone4", "saver34", "saver3", "saver29", "saver2", "MinigameLevel1Btn", "MinigameLevel16Btn",
        "Minigame1Btn", "CustomCursorBonus", "CustomCursor3", "CursorCheckBonus", "Cursor3Check" };
    EXPECT_EQ(AnimationNamesInListOrder(Anims::FxMixed::GetList()), expected);
}

TEST(GeneratedFolder, EveryKeyOfEveryFolderCreatesItsClass)
{
    const auto& index = Anims::GetFolderIndex();
    ASSERT_EQ(index.size(), 2u); // the waiting folder is not built
    for (const Anims::FolderIndexEntry& folder : index) {
        SCOPED_TRACE(folder.folder);
        const auto& map = folder.getMap();
        const auto& list = folder.getList();
        // Fatal, since the loop below uses the key's position to index the list.
        ASSERT_EQ(list.size(), folder.keys.size());
        EXPECT_EQ(map.size(), folder.keys.size());
        for (size_t i = 0; i < folder.keys.size(); ++i) {
            const std::string& key = folder.keys[i];
            SCOPED_TRACE(key);
            ASSERT_EQ(map.count(key), 1u);
            EXPECT_EQ(map.at(key), list[i]);
            const THolder<Core::CContainer> object = map.at(key)->Create();
            EXPECT_EQ(object->GetRefCount(), 1);
            EXPECT_EQ(object->GetAnimationName(), std::wstring(key.begin(), key.end()));
            EXPECT_EQ(object->GetName(), L"");
        }
    }
}

TEST(GeneratedFolder, AFactoryTableFillsOnlyWhenItsFunctionRunsAndStaysOutOfTheIndex)
{
    const Core::CFactoryTable& table = Anims::GetFxTable();
    EXPECT_TRUE(table.GetList().empty());
    for (const Anims::FolderIndexEntry& folder : Anims::GetFolderIndex())
        EXPECT_NE(std::string(folder.folder), "FxTable");
    // Repeated because walking the index must not fill the table either.
    EXPECT_TRUE(table.GetList().empty());

    Anims::RegisterFxTable();
    // The table lists FxPlain first; registration order puts it last.
    EXPECT_EQ(AnimationNamesInListOrder(table.GetList()),
        (std::vector<std::string> { "IspyPuzzleIcon19", "FxPlain" }));
    EXPECT_EQ(table.GetMap().size(), 2u);
    EXPECT_EQ(table.Get("FxPlain"), table.GetList()[1]);
}

TEST(GeneratedFolder, CreatesTheRightClassAndFindsNoUnknownKey)
{
    const THolder<Core::CContainer> icon = Anims::FxIcons::Get("IspyPuzzleIcon9")->Create();
    EXPECT_NE(dynamic_cast<Anims::CIspyPuzzleIcon9*>(icon.Get()), nullptr);
    // One past the highest icon, 19: an unknown key gives an empty holder.
    EXPECT_FALSE(Anims::FxIcons::Get("IspyPuzzleIcon20"));
    EXPECT_EQ(Anims::FxIcons::GetMap().count("ispyPuzzleIcon9"), 0u);
}

TEST(GeneratedFolder, FoldersOfOneProgramsClassesCreateThatProgramsRows)
{
    // The screensaver's folders: its variant (a label and a sprite) and its own class.
    const THolder<Core::CContainer> variant = Anims::FxVariants::Get("FxVariant")->Create();
    const THolder<Anims::CFxVariant> typed = variant.Cast<Anims::CFxVariant>();
    ASSERT_TRUE(typed);
    EXPECT_TRUE(typed->GetText());
    const THolder<Core::CContainer> saver = Anims::FxSaverOnly::Get("FxSaver")->Create();
    EXPECT_NE(dynamic_cast<Anims::CFxSaver*>(saver.Get()), nullptr);
    // Its children link back to it, so dropping the holder alone would not free it.
    saver->Remove(false);
    EXPECT_EQ(Anims::FxSaverOnly::GetMap().size(), 2u);
    // Only folders of both programs are in the index.
    for (const Anims::FolderIndexEntry& folder : Anims::GetFolderIndex())
        EXPECT_NE(std::string(folder.folder).rfind("FxSaver", 0), 0u);
    variant->Remove(false);
}
