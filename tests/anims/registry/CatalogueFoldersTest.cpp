// The real tables: every generated resource folder creates each of its classes by name, in
// registration order; classes with an empty scene come out bare.

#include "anims/hidden_object/folders/PuzzleIcons.h"
#include "anims/menus/DEBRA_5.h"
#include "anims/menus/FleepBack.h"
#include "anims/menus/IspyPuzzleIcon14.h"
#include "core3/Registry/ContainerR.h"
#include "index/FolderIndex.h"

#include <gtest/gtest.h>

using Core::THolder;

TEST(CatalogueFolders, EveryKeyOfEveryFolderCreatesItsClassInListOrder)
{
    for (const Anims::FolderIndexEntry& folder : Anims::GetFolderIndex()) {
        SCOPED_TRACE(folder.folder);
        const auto& map = folder.getMap();
        const auto& list = folder.getList();
        ASSERT_EQ(list.size(), folder.keys.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string& key = folder.keys[i];
            ASSERT_EQ(map.count(key), 1u) << key;
            const THolder<Core::CContainer> object = list[i]->Create();
            EXPECT_EQ(object->GetAnimationName(), std::wstring(key.begin(), key.end()));
            EXPECT_EQ(object->GetRefCount(), 1);
        }
    }
}

TEST(CatalogueFolders, EmptyScenesGiveBareContainersWithTheirAnimationName)
{
    const THolder<Core::IContainerR> factory = Core::ContainerRImplement<Anims::CDEBRA_5>::New();
    THolder<Core::CContainer> first = factory->Create();
    const THolder<Core::CContainer> second = factory->Create();
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(first->GetAnimationName(), L"DEBRA_5");
    EXPECT_EQ(first->GetName(), L"");
    EXPECT_TRUE(first->GetChildren().empty());
    EXPECT_NE(dynamic_cast<Anims::CDEBRA_5*>(first.Get()), nullptr);
    first = THolder<Core::CContainer>();
    EXPECT_EQ(factory->GetRefCount(), 1);

    EXPECT_TRUE(Core::ContainerRImplement<Anims::CFleepBack>::New()->Create()->GetChildren().empty());
    EXPECT_EQ(Anims::CIspyPuzzleIcon14::New()->GetAnimationName(), L"IspyPuzzleIcon14");
}

TEST(CatalogueFolders, PuzzleIconsRunFromNineDownToZeroWithTheTeensBeforeOne)
{
    const auto& list = Anims::PuzzleIcons::GetList();
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list.front()->Create()->GetAnimationName(), L"IspyPuzzleIcon9");
    EXPECT_EQ(list[8]->Create()->GetAnimationName(), L"IspyPuzzleIcon19");
    EXPECT_EQ(list[17]->Create()->GetAnimationName(), L"IspyPuzzleIcon10");
    EXPECT_EQ(list.back()->Create()->GetAnimationName(), L"IspyPuzzleIcon0");
    EXPECT_FALSE(Anims::PuzzleIcons::Get("IspyPuzzleIcon20"));

    const THolder<Core::CContainer> icon = Anims::PuzzleIcons::Get("IspyPuzzleIcon14")->Create();
    EXPECT_NE(dynamic_cast<Anims::CIspyPuzzleIcon14*>(icon.Get()), nullptr);
    EXPECT_TRUE(icon->GetChildren().empty());
}
