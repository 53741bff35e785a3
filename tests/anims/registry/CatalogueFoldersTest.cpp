// The real tables: every generated resource folder creates each of its classes by name, in
// registration order; classes with an empty scene come out bare; what game code takes by name stands on
// the base it expects and hands out its own children through that base.

#include "anims/hidden_object/folders/PuzzleIcons.h"
#include "anims/hidden_object/folders/SceneAnimations.h"
#include "anims/menus/DEBRA_5.h"
#include "anims/menus/FleepBack.h"
#include "anims/menus/IspyPuzzleIcon14.h"
#include "anims/minigames1/folders/Boxes.h"
#include "anims/minigames2/folders/WireLevels.h"
#include "anims/park/folders/MapAnimations.h"
#include "anims/park/folders/MovingTrain.h"
#include "anims/registry/BoxStacking.h"
#include "anims/registry/WireLevel.h"
#include "anims/story/folders/Characters.h"
#include "core3/Registry/ContainerR.h"
#include "index/FolderIndex.h"
#include "ispy/InteractiveAnimContainer.h"
#include "park/attractions/ParkClock.h"
#include "park/attractions/ParkFerrisWheel.h"
#include "park/attractions/ParkPirateShip.h"
#include "park/RailTrainBase.h"
#include "story/dialogue/Character.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Core::THolder;

// Walks the folder index, where each entry carries its expected key names beside accessors for the
// folder's map and list. Key i is matched with list element i, so two classes registered in
// swapped order fail here even when the map holds both.
TEST(CatalogueFolders, EveryKeyOfEveryFolderCreatesItsClassInListOrder)
{
    for (const Anims::FolderIndexEntry& folder : Anims::GetFolderIndex()) {
        SCOPED_TRACE(folder.folder);
        const auto& map = folder.getMap();
        const auto& list = folder.getList();
        // Has to stop the test, because the loop below uses one index for both containers and
        // would read past the end of a shorter key table.
        ASSERT_EQ(list.size(), folder.keys.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string& key = folder.keys[i];
            // The map is checked only for the key's presence. The object below comes from the
            // list, so its name proves the position.
            ASSERT_EQ(map.count(key), 1u) << key;
            const THolder<Core::CContainer> object = list[i]->Create();
            EXPECT_EQ(object->GetAnimationName(), std::wstring(key.begin(), key.end()));
            // Children link to their parent until the object is removed; then only the holder is left.
            object->Remove(false);
            // The one remaining reference is the local holder. A higher count would mean that
            // something still holds the object and that it would outlive this iteration.
            EXPECT_EQ(object->GetRefCount(), 1) << key;
        }
    }
}

TEST(CatalogueFolders, EmptyScenesGiveBareContainersWithTheirAnimationName)
{
    // The factory is built straight from the class here, without a folder lookup, and each Create
    // call must give a separate object.
    const THolder<Core::IContainerR> factory = Core::ContainerRImplement<Anims::CDEBRA_5>::New();
    THolder<Core::CContainer> first = factory->Create();
    const THolder<Core::CContainer> second = factory->Create();
    EXPECT_NE(first.Get(), second.Get());
    // The count is 1 without a Remove call, since a container with no children has none linking
    // back to it.
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(first->GetAnimationName(), L"DEBRA_5");
    EXPECT_EQ(first->GetName(), L"");
    EXPECT_TRUE(first->GetChildren().empty());
    EXPECT_NE(dynamic_cast<Anims::CDEBRA_5*>(first.Get()), nullptr);
    // Assigning an empty holder releases the first container while the second stays alive. A
    // factory count of 1 therefore also shows that a living container keeps no reference to the
    // factory that made it.
    first = THolder<Core::CContainer>();
    EXPECT_EQ(factory->GetRefCount(), 1);

    EXPECT_TRUE(Core::ContainerRImplement<Anims::CFleepBack>::New()->Create()->GetChildren().empty());
    EXPECT_EQ(Anims::CIspyPuzzleIcon14::New()->GetAnimationName(), L"IspyPuzzleIcon14");
}

// The expected order is the names sorted as text, descending: 9 to 2 fill indices 0 to 7, 19 to 10
// fill 8 to 17, then come 1 at 18 and 0 at 19. The test samples both ends and both edges of the
// teens.
TEST(CatalogueFolders, PuzzleIconsRunFromNineDownToZeroWithTheTeensBeforeOne)
{
    const auto& list = Anims::PuzzleIcons::GetList();
    ASSERT_EQ(list.size(), 20u);
    // An icon holds its picture: it leaves its child list before it goes.
    const auto created = [](const THolder<Core::IContainerR>& factory) {
        const THolder<Core::CContainer> icon = factory->Create();
        // Copied into a local string, because the icon's holder goes out of scope when the lambda
        // returns.
        const std::wstring name = icon->GetAnimationName();
        icon->Remove(false);
        return name;
    };
    EXPECT_EQ(created(list.front()), L"IspyPuzzleIcon9");
    EXPECT_EQ(created(list[8]), L"IspyPuzzleIcon19");
    EXPECT_EQ(created(list[17]), L"IspyPuzzleIcon10");
    EXPECT_EQ(created(list.back()), L"IspyPuzzleIcon0");
    // A name outside the folder gives an empty holder, which callers have to test before calling
    // Create.
    EXPECT_FALSE(Anims::PuzzleIcons::Get("IspyPuzzleIcon20"));

    const THolder<Core::CContainer> icon = Anims::PuzzleIcons::Get("IspyPuzzleIcon14")->Create();
    EXPECT_NE(dynamic_cast<Anims::CIspyPuzzleIcon14*>(icon.Get()), nullptr);
    EXPECT_TRUE(icon->GetChildren().empty());
}

namespace {

// An object that game code takes from a folder by name and then reaches through its base's part accessors.
struct ByNameOnBase {
    const char* key;
    // Looks the key up in one folder. The folder type is hidden behind the function, so cases from
    // different folders fit in one table.
    std::function<THolder<Core::IContainerR>(const char*)> folder;
    std::function<bool(Core::CContainer&)> onBase;
    // The parts, each the child name and the base accessor.
    std::vector<std::pair<std::wstring, std::function<THolder<Core::CComponent>(Core::CContainer&)>>> parts;
};

// Wraps a base class's member accessor as a function on a plain container, paired with the name of
// the child it should return. An object that does not stand on TBase yields an empty holder, so
// the mismatch is reported by the comparison with the child instead of crashing on a null base.
template <class TBase> auto Part(std::wstring child, THolder<Core::CComponent> (TBase::*accessor)())
{
    return std::make_pair(std::move(child), std::function([accessor](Core::CContainer& object) {
        auto* base = dynamic_cast<TBase*>(&object);
        return base ? (base->*accessor)() : THolder<Core::CComponent>();
    }));
}

template <class TFolder> THolder<Core::IContainerR> From(const char* key) { return TFolder::Get(key); }

template <class TBase> bool On(Core::CContainer& object) { return dynamic_cast<TBase*>(&object) != nullptr; }

} // namespace

TEST(CatalogueFolders, ObjectsTakenByNameAnswerTheirBasesPartAccessorsWithTheirChildren)
{
    // Written out by hand because Part takes only accessors that return exactly a component
    // holder; here GetShip's result is converted to one.
    auto ship = [](Core::CContainer& object) {
        auto* base = dynamic_cast<CParkPirateShip*>(&object);
        return base ? THolder<Core::CComponent>(base->GetShip()) : THolder<Core::CComponent>();
    };
    // Each case lists just the parts to be checked for that object, so two objects on one base may
    // differ: Box1 names five parts, Box5 three of them.
    const std::vector<ByNameOnBase> cases {
        { "washboard", From<Anims::SceneAnimations>, On<CInteractiveAnimContainer>,
            { Part(L"Anim", &CInteractiveAnimContainer::GetAnim) } },
        { "cauldron", From<Anims::SceneAnimations>, On<CInteractiveAnimContainer>,
            { Part(L"Anim", &CInteractiveAnimContainer::GetAnim) } },
        { "Clock0", From<Anims::MapAnimations>, On<CParkClock>,
            { Part(L"MinuteArrow", &CParkClock::GetMinuteArrow),
                Part(L"HourArrow", &CParkClock::GetHourArrow) } },
        { "PirateShipRide3", From<Anims::MapAnimations>, On<CParkPirateShip>, { { L"Ship", ship } } },
        { "MovingTrain_2_right", From<Anims::MovingTrain>, On<CRailTrainBase>,
            { Part(L"Map_train_bulbulator", &CRailTrainBase::GetMap_train_bulbulator) } },
        { "NANAPAPS", From<Anims::Characters>, On<CCharacter>,
            { Part(L"BubbleAnchor", &CCharacter::GetBubbleAnchor),
                Part(L"EmotionPlace", &CCharacter::GetEmotionPlace),
                Part(L"BubbleAnchor2", &CCharacter::GetBubbleAnchor2),
                Part(L"EmotionPlace2", &CCharacter::GetEmotionPlace2) } },
        { "ABRAHAM", From<Anims::Characters>, On<CCharacter>,
            { Part(L"BubbleAnchor", &CCharacter::GetBubbleAnchor),
                Part(L"EmotionPlace", &CCharacter::GetEmotionPlace) } },
        { "Box1", From<Anims::Boxes>, On<CBoxStacking>,
            { Part(L"Eye1", &CBoxStacking::GetEye1), Part(L"Eye2", &CBoxStacking::GetEye2),
                Part(L"OverState", &CBoxStacking::GetOverState),
                Part(L"StateBase", &CBoxStacking::GetStateBase),
                Part(L"Highlight", &CBoxStacking::GetHighlight) } },
        { "Box5", From<Anims::Boxes>, On<CBoxStacking>,
            { Part(L"Eye1", &CBoxStacking::GetEye1), Part(L"OverState", &CBoxStacking::GetOverState),
                Part(L"Highlight", &CBoxStacking::GetHighlight) } },
    };
    for (const ByNameOnBase& c : cases) {
        SCOPED_TRACE(c.key);
        const THolder<Core::IContainerR> factory = c.folder(c.key);
        ASSERT_TRUE(factory);
        const THolder<Core::CContainer> object = factory->Create();
        EXPECT_TRUE(c.onBase(*object));
        for (const auto& [child, get] : c.parts) {
            SCOPED_TRACE(std::string(child.begin(), child.end()));
            // Compares addresses, so the accessor must return the very child found under that
            // name, not another component that looks the same.
            EXPECT_EQ(get(*object).Get(), object->FindChild(child).Get());
        }
        object->Remove(false);
    }
}

// The lists that the ferris wheels and the wire levels hand out hold children of the object itself.
TEST(CatalogueFolders, ListsHandedOutThroughTheBaseHoldTheObjectsOwnChildren)
{
    // Looks each entry up again by its own name and expects the same object back. Two entries
    // sharing a name would fail, as one lookup cannot return both.
    auto expectChildren = [](Core::CContainer& object, const std::vector<THolder<Core::CComponent>>& list) {
        for (const THolder<Core::CComponent>& entry : list) {
            ASSERT_TRUE(entry);
            EXPECT_EQ(object.FindChild(entry->GetName()).Get(), entry.Get());
        }
    };
    for (const char* key : { "FerrisWheel0", "FerrisWheel3" }) {
        SCOPED_TRACE(key);
        const THolder<Core::CContainer> wheel = Anims::MapAnimations::Get(key)->Create();
        auto* base = dynamic_cast<CParkFerrisWheel*>(wheel.Get());
        ASSERT_NE(base, nullptr);
        // Equal addresses on two calls show that the accessor returns a reference to one stored
        // list and does not build a new one per call.
        EXPECT_EQ(&base->GetCabins(), &base->GetCabins());
        expectChildren(*wheel, base->GetCabins());
        wheel->Remove(false);
    }
    for (const char* key : { "WireLevel0", "WireLevel14" }) {
        SCOPED_TRACE(key);
        const THolder<Core::CContainer> level = Anims::WireLevels::Get(key)->Create();
        auto* base = dynamic_cast<CWireLevel*>(level.Get());
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(&base->GetWirePoints(), &base->GetWirePoints());
        // The two kinds of points must live in separate lists, so that changing one leaves the
        // other alone.
        EXPECT_NE(&base->GetWirePoints(), &base->GetStartPoints());
        expectChildren(*level, base->GetWirePoints());
        expectChildren(*level, base->GetStartPoints());
        level->Remove(false);
    }
}
