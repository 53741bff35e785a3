// The generated minigame boards and level layouts (Wire levels and card machine, Space Saver, Virodaraz,
// card puzzle, Sudoku, Four Elements, Magic Painting, Box Stacking, Lock and Power) build what their
// tables give, hand out their anchors and lists as the minigames read them, and the pieces they nest
// play their clips.

#include "SceneChecks.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/hidden_object/HitBox.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/FinalElementPlace.h"
#include "anims/menus/Place.h"
#include "anims/minigames/box_stacking/Box5.h"
#include "anims/minigames/box_stacking/BoxStackingBack.h"
#include "anims/minigames/box_stacking/BoxStackingBarProgress.h"
#include "anims/minigames/box_stacking/BoxStackingProgress.h"
#include "anims/minigames/cards/CardPuzzleMainAnim.h"
#include "anims/minigames/cards/multXx.h"
#include "anims/minigames/cards/multXxBack.h"
#include "anims/minigames/four_elements/FE_AlreadyMade.h"
#include "anims/minigames/four_elements/FE_NoResultAnim.h"
#include "anims/minigames/four_elements/FourElementsGameBoard.h"
#include "anims/minigames/lock/LockAnim.h"
#include "anims/minigames/lock/LockChip3.h"
#include "anims/minigames/magic_painting/MagicPaintingBack.h"
#include "anims/minigames/power/GreenWireGlow.h"
#include "anims/minigames/power/PowerArrow.h"
#include "anims/minigames/power/PowerFrame.h"
#include "anims/minigames/power/PowerItem1.h"
#include "anims/minigames/power/PowerItem11.h"
#include "anims/minigames/power/powerpuzzleBack.h"
#include "anims/minigames/space_saver/SpaceSaverBackAnim.h"
#include "anims/minigames/sudoku/SudokuPanel.h"
#include "anims/minigames/sudoku/sudokuWallpaperAnim.h"
#include "anims/minigames/virodaraz/VirodarazBack.h"
#include "anims/minigames/two_match/TwoMatchButton.h"
#include "anims/minigames/wire/WireCPoint.h"
#include "anims/minigames/wire/WireCardMachine.h"
#include "anims/minigames/wire/WireLevel1.h"
#include "anims/minigames/wire/WirePointImmuvable.h"
#include "anims/minigames/wire/WirePrizeCard.h"
#include "anims/minigames1/folders/Boxes.h"
#include "anims/minigames1/folders/Match3Chips.h"
#include "anims/minigames1/folders/Match3ChipsGlow.h"
#include "anims/minigames2/folders/PowerItems.h"
#include "anims/minigames2/folders/WireLevels.h"
#include "core3/ClipRect.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/Button.h"

#include <cmath>

using namespace MinigameChecks;
using namespace Anims::Images;

namespace {

// Pieces are built without clips unless a test names them through LoadStore, and TearDown loads an
// empty list so that names from one test do not give the next one's pieces an animator. The image
// catalogue is set up once for the suite, before the tests compare sprites with the Img_ handles.
class MinigameBoards : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void TearDown() override { LoadStore({}); }
};

// Keeps the order of the list, so comparing the result checks order and length as well as
// membership. Each entry is dereferenced without a null check, so the lists passed in must hold
// real components.
std::vector<std::wstring> Names(const std::vector<THolder<Core::CComponent>>& list)
{
    std::vector<std::wstring> names;
    for (const THolder<Core::CComponent>& item : list)
        names.push_back(item->GetName());
    return names;
}

// Both ends are included: prefix HitBox with 0 and 6 gives the seven names HitBox0 to HitBox6.
// Numbers are not padded with zeros, and a last below first gives an empty list.
std::vector<std::wstring> Numbered(const std::wstring& prefix, int first, int last)
{
    std::vector<std::wstring> names;
    for (int i = first; i <= last; ++i)
        names.push_back(prefix + std::to_wstring(i));
    return names;
}

// Goes through the folder by name, as opposed to calling a level class's New. An unknown level
// gives an empty holder, which the test below uses to show that 15 does not exist. A scene that
// does come back is not wrapped in Built, so the caller has to call Remove on it.
THolder<Core::CContainer> FromWireFolder(int level)
{
    const THolder<Core::IContainerR> factory = Anims::WireLevels::Get("WireLevel" + std::to_string(level));
    return factory ? factory->Create() : THolder<Core::CContainer> {};
}

} // namespace

TEST_F(MinigameBoards, WireLevelsListTheirPointsInIndexOrderWhateverTheirBuildOrder)
{
    // Connection points and start points of every level, as the Wire minigame reads them.
    const std::pair<std::size_t, std::size_t> counts[15] = { { 5, 4 }, { 7, 5 }, { 8, 5 }, { 8, 6 }, { 9, 6 },
        { 7, 5 }, { 9, 6 }, { 9, 6 }, { 10, 5 }, { 11, 6 }, { 9, 7 }, { 9, 7 }, { 10, 7 }, { 8, 7 }, { 9, 7 } };
    // The loop number serves both as the index into counts and as the number in the level's name,
    // so the pairs must stay in level order. Level 0 has the pair 5 and 4: WirePoint0 to
    // WirePoint4, StartPoint0 to StartPoint3.
    for (int level = 0; level < 15; ++level) {
        SCOPED_TRACE(level);
        const THolder<CWireLevel> scene = FromWireFolder(level);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->GetAnimationName(), L"WireLevel" + std::to_wstring(level));
        EXPECT_EQ(Names(scene->GetWirePoints()), Numbered(L"WirePoint", 0, int(counts[level].first) - 1));
        EXPECT_EQ(Names(scene->GetStartPoints()), Numbered(L"StartPoint", 0, int(counts[level].second) - 1));
        // The total leaves no room for other children: level 0 must have exactly 5 + 4 = 9, so a
        // level holds its points and nothing that frames them.
        EXPECT_EQ(scene->GetChildren().size(), counts[level].first + counts[level].second);
        for (const THolder<Core::CComponent>& point : scene->GetWirePoints()) {
            EXPECT_TRUE(dynamic_cast<Anims::CWireCPoint*>(point.Get()));
            // The entry and the child found by its name must be the same component, so a change
            // made through the list reaches the point that is in the scene.
            EXPECT_EQ(point, scene->FindChild(point->GetName()));
        }
        for (const THolder<Core::CComponent>& start : scene->GetStartPoints()) {
            EXPECT_TRUE(dynamic_cast<Anims::CPlace*>(start.Get()));
            // Depth is compared relative to the scene's own. The start points sit at the scene's
            // depth, with one exception: StartPoint4 of level 3 is 44 above it.
            EXPECT_EQ(start->GetDepth() - scene->GetDepth(),
                level == 3 && start->GetName() == L"StartPoint4" ? 44 : 0);
        }
        scene->Remove(false);
    }
    // The numbering runs from 0 to 14, so 15 is the first name the folder does not know. Names
    // must match in full: WireLevel07 does not find WireLevel7.
    EXPECT_FALSE(FromWireFolder(15));
    EXPECT_FALSE(Anims::WireLevels::Get("WireLevel07"));
    // The folder's list keeps its registration order: 9 down to 2, then 14 down to 10, 1 and 0.
    const auto& factories = Anims::WireLevels::GetList();
    // An assertion that ends the test, because the positions below reach 14 and would run past a
    // shorter list.
    ASSERT_EQ(factories.size(), 15u);
    // The three positions mark the ends of the runs. Levels 9 down to 2 take positions 0 to 7, so
    // 14 falls on 8; 14 down to 10 take 8 to 12, which leaves 13 for level 1 and 14 for level 0.
    for (const auto& [position, name] : { std::pair { 0, L"WireLevel9" }, std::pair { 8, L"WireLevel14" },
             std::pair { 14, L"WireLevel0" } }) {
        const THolder<Core::CContainer> made = factories[std::size_t(position)]->Create();
        EXPECT_EQ(made->GetAnimationName(), name);
        made->Remove(false);
    }

    // Level 1 creates its last connection point after the start points; the list still ends with it.
    const Built<Anims::CWireLevel1> one(Anims::CWireLevel1::New());
    // The expected child order is put together in three parts, 6 + 5 + 1 = 12 names, which agrees
    // with the pair 7 and 5 for level 1 in the table above.
    std::vector<std::wstring> order = Numbered(L"WirePoint", 0, 5);
    for (const std::wstring& start : Numbered(L"StartPoint", 0, 4))
        order.push_back(start);
    order.push_back(L"WirePoint6");
    EXPECT_EQ(ChildNames(*one), order);
    // Equal addresses mean that the getter hands out a reference to one stored list and does not
    // build a new one per call. The machine test below relies on this when it keeps pointers to
    // both lists while looping.
    EXPECT_EQ(&one->GetWirePoints(), &one->GetWirePoints());
    EXPECT_EQ(one->GetWirePoints().back(), THolder<Core::CComponent>(one->GetWirePoint6()));
    EXPECT_FLOAT_EQ(one->GetWirePoints().back()->GetPosition().x, 149.0f);
    EXPECT_FLOAT_EQ(one->GetWirePoints().back()->GetPosition().y, -155.0f);
    EXPECT_FLOAT_EQ(one->GetStartPoints().front()->GetPosition().x, -345.0f);
}

TEST_F(MinigameBoards, TheWireMachineFramesTheBoardAndItsHitAreasCoverEveryLevelsPoints)
{
    const Built<Anims::CWireCardMachine> machine(Anims::CWireCardMachine::New());
    std::vector<std::wstring> names = { L"Card" };
    for (const std::wstring& temp : Numbered(L"tempComponent", 1, 4))
        names.push_back(temp);
    // This is the build order of the hit areas, which differs from their numbers. With Card at 0
    // and the tempComponents at 1 to 4, HT1 lands on child 5 and HT8 on child 12, the index used
    // further down.
    for (const wchar_t* area : { L"HT1", L"HT4", L"HT5", L"HT2", L"HT6", L"HT3", L"HT7", L"HT8" })
        names.push_back(area);
    EXPECT_EQ(ChildNames(*machine), names);
    CWireMachine& base = *machine;
    // The card comes as the prize card's own base, whose accessors the minigame fills in.
    const THolder<CWireCard> card = base.GetCard();
    // Both sides are taken as CComponent pointers, so the comparison is between addresses of the
    // same base part and shows that the card handed out is the machine's first child.
    EXPECT_EQ(static_cast<Core::CComponent*>(card.Get()), ChildAt(*machine, 0).Get());
    // Collected by number through the base class accessors, not in child order, so the loop below
    // can expect entry i to be named HT followed by i + 1. An accessor returning its neighbour
    // would show up there.
    const std::vector<THolder<Core::CComponent>> areas = { base.GetHT1(), base.GetHT2(), base.GetHT3(),
        base.GetHT4(), base.GetHT5(), base.GetHT6(), base.GetHT7(), base.GetHT8() };
    for (std::size_t i = 0; i < areas.size(); ++i)
        EXPECT_EQ(areas[i]->GetName(), L"HT" + std::to_wstring(i + 1));
    ExpectRow(*machine, 0, { L"Card", 680, -366, 1, 0.5f, 0, 1, 3 });
    ExpectSprite(*machine, 3, { L"tempComponent3", 681, -350, 318, 166, 0, 1, 50 },
        Img_Minigames_Wire_CardsSlotCup_png());
    // The angle is in radians: -0.9599311 is a turn of 55 degrees.
    ExpectSprite(*machine, 12, { L"HT8", 315, -46, 76, 148, -0.9599311f, 0 }, Img_black_hole_png());
    // The four edges describe an area 868 wide and 334 high, centred on -38, -202. Top is smaller
    // than bottom because y grows downwards.
    const Core::Bounds ht2 = base.GetHT2()->GetBounds();
    EXPECT_FLOAT_EQ(ht2.left, -472.0f);
    EXPECT_FLOAT_EQ(ht2.right, 396.0f);
    EXPECT_FLOAT_EQ(ht2.top, -369.0f);
    EXPECT_FLOAT_EQ(ht2.bottom, -35.0f);

    // Every point of every level lies where a wire point may be dragged.
    for (int level = 0; level < 15; ++level) {
        // Level and machine are both left where they were built, so a point's position in the
        // level can be tested directly against the machine's areas. A new offset in either one has
        // to be matched in the other, or points fall outside.
        const THolder<CWireLevel> scene = FromWireFolder(level);
        for (const auto* list : { &scene->GetWirePoints(), &scene->GetStartPoints() })
            for (const THolder<Core::CComponent>& point : *list) {
                const Core::Vector2 at = point->GetPosition();
                bool inside = false;
                // One area that contains the point is enough. The areas may overlap, and which of
                // them answers does not matter here.
                for (const THolder<Core::CComponent>& area : areas)
                    inside = inside || area->HitTest(at);
                // The wide name is narrowed character by character for the failure message, which
                // works because the point names are plain ASCII.
                EXPECT_TRUE(inside) << "level " << level << ", " << std::string(point->GetName().begin(),
                    point->GetName().end());
            }
        // Must come after the loops, since they walk the scene's own lists through pointers.
        scene->Remove(false);
    }

    // Without its animation the machine ignores its clip; with it, the clip is the whole hand-out.
    machine->PlayClip();
    // The store has to be filled before the piece is built. The first machine was created without
    // the clip, so a second one is made to check the animator.
    LoadStore({ L"WireCardMachine" });
    const Built<Anims::CWireCardMachine> animated(Anims::CWireCardMachine::New());
    ExpectAnimator(*animated, { 2, 1, 0, false });
    ExpectClip(
        *animated, [&] { animated->PlayClip(); }, 0.0f, 2.0f);
}

TEST_F(MinigameBoards, AFixedWirePointHasAPictureAndAnInvisibleAnchor)
{
    const Built<Anims::CWirePointImmuvable> point(Anims::CWirePointImmuvable::New());
    EXPECT_EQ(ChildNames(*point), (std::vector<std::wstring> { L"Inactive", L"Active" }));
    ExpectSprite(*point, 0, { L"Inactive", -5, 1, 56, 54 }, Img_Minigames_Wire_WirePointImmuvable_png());
    ExpectRow(*point, 1, { L"Active", 0, 0, 0.3f, 0.3f });
    CWirePointAnim& base = *point;
    EXPECT_EQ(base.GetInactivePart(), ChildAt(*point, 0));
    EXPECT_TRUE(dynamic_cast<Anims::CPlace*>(base.GetActivePart().Get()));
    // The bounds follow from the picture alone: centred on -5, 1 and 56 by 54 in size, it reaches
    // from -5 - 28 = -33 to 23 across and from 1 - 27 = -26 to 28 down. The anchor at the origin
    // lies inside and widens nothing.
    const Core::Bounds bounds = point->GetBounds();
    EXPECT_FLOAT_EQ(bounds.left, -33.0f);
    EXPECT_FLOAT_EQ(bounds.right, 23.0f);
    EXPECT_FLOAT_EQ(bounds.top, -26.0f);
    EXPECT_FLOAT_EQ(bounds.bottom, 28.0f);
}

TEST_F(MinigameBoards, SpaceSaverAndMagicPaintingBoardsGiveTheirGridOrigins)
{
    const Built<Anims::CSpaceSaverBackAnim> saver(Anims::CSpaceSaverBackAnim::New());
    EXPECT_EQ(ChildNames(*saver), (std::vector<std::wstring> { L"StartArea", L"tempComponent1", L"BoardPlace" }));
    EXPECT_EQ(THolder<Core::CComponent>(saver->GetBoardPlace()), ChildAt(*saver, 2));
    EXPECT_EQ(THolder<Core::CComponent>(saver->GetStartArea()), ChildAt(*saver, 0));
    ExpectRow(*saver, 0, { L"StartArea", -229, -114, 9.375f, 11.0625f });
    ExpectRow(*saver, 2, { L"BoardPlace", -478, -414 });
    EXPECT_TRUE(saver->GetList1().empty());
    // List 2 must be a different object from list 1 and from list 3, so that filling it does not
    // put the same pieces into its neighbours.
    EXPECT_NE(&saver->GetList1(), &saver->GetList2());
    EXPECT_NE(&saver->GetList2(), &saver->GetList3());
    const Core::Bounds board = saver->GetBounds();
    // Half of 1680 and half of 1050: the board is a full page centred on the origin.
    EXPECT_FLOAT_EQ(board.left, -840.0f);
    EXPECT_FLOAT_EQ(board.bottom, 525.0f);

    const Built<Anims::CMagicPaintingBack> painting(Anims::CMagicPaintingBack::New());
    EXPECT_EQ(ChildNames(*painting), (std::vector<std::wstring> { L"BoardPos", L"tempComponent1", L"BoardGrid" }));
    // The anchor lies just inside the top left corner of the grid picture. That picture is 434
    // square around 0, 50, so its corner is at -217, -167, and the anchor is 24 to the right of it
    // and 23 below.
    ExpectRow(*painting, 0, { L"BoardPos", -193, -144, 0.4f, 0.4f });
    ExpectSprite(*painting, 2, { L"BoardGrid", 0, 50, 434, 434, 0, 1, 10 }, Img_Minigames_MagicPainting_MPgrid_png());
    EXPECT_EQ(THolder<Core::CComponent>(painting->GetBoardGrid()), ChildAt(*painting, 2));
    EXPECT_EQ(THolder<Core::CComponent>(painting->GetBoardPos()), ChildAt(*painting, 0));
}

TEST_F(MinigameBoards, TheVirodarazPanelKeepsItsNineRowsInFourParallelLists)
{
    const Built<Anims::CVirodarazBack> board(Anims::CVirodarazBack::New());
    // The indices used further down come from this order: Combination takes children 1 to 9, Digit
    // 10 to 18, HitBox0 to HitBox6 19 to 25, and after tempComponent26 the Ok marks take 27 to 35.
    // Inserting a child shifts the ones behind it.
    std::vector<std::wstring> names = { L"tempComponent0" };
    for (const wchar_t* part : { L"Combination", L"Digit" })
        for (const std::wstring& name : Numbered(part, 0, 8))
            names.push_back(name);
    for (const std::wstring& name : Numbered(L"HitBox", 0, 6))
        names.push_back(name);
    names.push_back(L"tempComponent26");
    for (const std::wstring& name : Numbered(L"Ok", 0, 8))
        names.push_back(name);
    names.push_back(L"HitBox7");
    names.push_back(L"HitBox8");
    EXPECT_EQ(ChildNames(*board), names);
    EXPECT_EQ(Names(board->GetCombinations()), Numbered(L"Combination", 0, 8));
    EXPECT_EQ(Names(board->GetDigits()), Numbered(L"Digit", 0, 8));
    EXPECT_EQ(Names(board->GetOks()), Numbered(L"Ok", 0, 8));
    // HitBox7 and HitBox8 are built after the Ok marks, yet the list is in number order, so the
    // same index means the same row in all four lists.
    EXPECT_EQ(Names(board->GetHitBoxes()), Numbered(L"HitBox", 0, 8));
    EXPECT_EQ(THolder<Core::CComponent>(board->GetDigit3()), board->GetDigits()[3]);

    // Row 0's rule sits on the bottom of its box, the others at the top; counts read "8" until a level
    // clears them.
    ExpectLabel(*board, 1, { L"Combination0", 620, -263, 1, 1, 0, 1, 1 },
        { L"Minigames.VirodarazRule0", "Fonts/Calibri_25.bin", sf::Color(0, 0, 0, 255), 0, 1, 180, 39 });
    ExpectLabel(*board, 9, { L"Combination8", 620, 92, 1, 1, 0, 1, 1 },
        { L"Minigames.VirodarazRule8", "Fonts/Calibri_25.bin", sf::Color(0, 0, 0, 255), 0, 2, 180, 39 });
    ExpectLabel(*board, 10, { L"Digit0", 736, -262, 1, 1, 0, 1, 1 },
        { L"8", "Fonts/Tahoma_25.bin", sf::Color(192, 64, 0, 255), 2, 2, 34, 40 });
    ExpectSprite(*board, 35, { L"Ok8", 742, 84, 50, 48, 0, 1, 2 }, Img_UpgradeScreen_ConfirmCheckMark_png());

    // The minigame walks the hit areas with the pointer: each answers over its 202 x 32 row only.
    const auto& boxes = board->GetHitBoxes();
    for (std::size_t row = 0; row < boxes.size(); ++row) {
        SCOPED_TRACE(row);
        // The last two rows use CHitBox and the first seven do not. The checks below are the same
        // for both kinds, so the difference must not affect how a row answers.
        EXPECT_EQ(dynamic_cast<Anims::CHitBox*>(boxes[row].Get()) != nullptr, row >= 7);
        const Core::Vector2 centre = boxes[row]->GetPosition();
        // Half of 202 by 32 is 101 by 16. The point at 100, 15 is one unit inside both edges,
        // while 102 across and 17 up are each one unit outside.
        EXPECT_TRUE(boxes[row]->HitTest({ centre.x + 100, centre.y + 15 }));
        EXPECT_FALSE(boxes[row]->HitTest({ centre.x + 102, centre.y }));
        EXPECT_FALSE(boxes[row]->HitTest({ centre.x, centre.y - 17 }));
    }
}

TEST_F(MinigameBoards, TheCardPuzzleBoardMarksItsNineSlotsAndItsBadgePops)
{
    const Built<Anims::CCardPuzzleMainAnim> board(Anims::CCardPuzzleMainAnim::New());
    EXPECT_EQ(board->GetChildren().size(), 24u);
    // Four top places and five bottom ones make the nine slots. The number missing between them,
    // 6, is the child CardsTopStack, which belongs to neither row.
    EXPECT_EQ(Names(board->GetTopPlaces()), Numbered(L"tempComponent", 2, 5));
    EXPECT_EQ(Names(board->GetBottomPlaces()), Numbered(L"tempComponent", 7, 11));
    for (const auto* row : { &board->GetTopPlaces(), &board->GetBottomPlaces() })
        for (const THolder<Core::CComponent>& place : *row) {
            // The slots are markers with no visible picture of their own: code that reads their
            // position gets a place for a card, and raising the opacity would show the marker
            // itself.
            EXPECT_FLOAT_EQ(place->GetOpacity(), 0.0f);
            EXPECT_EQ(place->GetDepth() - board->GetDepth(), 20);
        }
    ExpectSprite(*board, 6, { L"CardsTopStack", -566, -280, 140, 210, 0, 1, 20 },
        Img_Minigames_Virodaraz_VirodarazCards_PSkirt_png());
    ExpectLabel(*board, 15, { L"LabelMyScore", 530, -290, 1, 1, 0, 1, 3 },
        { L"Minigames.yourscore", "Fonts/Tahoma_25.bin", sf::Color::White, 0, 2, 230, 32 });
    ExpectLabel(*board, 18, { L"MyScore", 690, -288, 1, 1, 0, 1, 2 },
        { L"0", "Fonts/Tahoma_25.bin", sf::Color::White, 2, 2, 76, 40 });
    EXPECT_EQ(THolder<Core::CComponent>(board->GetMyScore()), board->FindChild(L"MyScore"));
    // The button is in place but starts fully transparent, with opacity 0.
    ExpectRow(*board, 21, { L"Finish", 577, -236, 1, 1, 0, 0, 1 });
    EXPECT_TRUE(dynamic_cast<Core::UI::CButton*>(board->GetFinish().Get()));
    ExpectSprite(*board, 22, { L"tempComponent22", 0, 0, 1680, 1050, 0, 1, -1 },
        Img_Minigames_PuzzlesScreen_PuzzlesScreenBack_png());
    // This page-size shadow lies at depth 30, above the slots at 20. A card meant to be seen over
    // the shadow needs a greater depth than its slot has.
    ExpectSprite(*board, 23, { L"tempComponent23", 0, 0, 1680, 1050, 0, 1, 30 },
        Img_Minigames_ForbiddenIsland_ForbiddenIslandShadow_png());

    const Built<Anims::CmultXx> plain(Anims::CmultXx::New());
    EXPECT_EQ(ChildNames(*plain), (std::vector<std::wstring> { L"multXxBack" }));
    EXPECT_EQ(THolder<Core::CComponent>(plain->GetMultXxBack()), ChildAt(*plain, 0));
    EXPECT_FALSE(plain->GetAnimator());
    plain->PlayClip(); // no animation: nothing to play
    // From here on the badge is built with its clip in the store. The one above was built without
    // it, has no animator, and accepts PlayClip without doing anything.
    LoadStore({ L"multXx" });
    const Built<Anims::CmultXx> badge(Anims::CmultXx::New());
    ExpectAnimator(*badge, { 1, 1, 0, false });
    ExpectClip(
        *badge, [&] { badge->PlayClip(); }, 0.1f, 1.0f);
}

TEST_F(MinigameBoards, TheSudokuPanelFindsItsButtonsInDigitOrderAndTheBoardShowsItsPage)
{
    const Built<Anims::CSudokuPanel> panel(Anims::CSudokuPanel::New());
    CSudokuNumberPanel& base = *panel;
    // Ends the test on a mismatch, since the hit checks below read meaning from the index. The ten
    // buttons are children 0 to 9; the eleventh child is the panel's back and is not in the list.
    ASSERT_EQ(Names(base.GetButtons()), Numbered(L"tempComponent", 0, 9));
    EXPECT_EQ(panel->GetChildren().size(), 11u);
    EXPECT_EQ(base.GetValue(), -1);
    ExpectSprite(*panel, 10, { L"tempComponent10", 0, 23, 152, 202, 0, 1, 99 },
        Img_Minigames_Sudoku_SudokuPanelBack_png());
    // The first button under a point: the panel's origin is digit 5, below the block the clear button,
    // a point only on the back none.
    const auto hit = [&](float x, float y) {
        // The search stops at the first button that contains the point, so list order decides
        // where buttons overlap. The result is an index, one less than the digit: the origin gives
        // 4 for digit 5. Index 9 is the clear button and -1 means no button.
        const auto& buttons = base.GetButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->HitTest({ x, y }))
                return int(i);
        return -1;
    };
    EXPECT_EQ(hit(0, 0), 4);
    EXPECT_EQ(hit(-60, -60), 0);
    EXPECT_EQ(hit(60, 60), 8);
    EXPECT_EQ(hit(0, 110), 9);
    // The back is 152 by 202 around 0, 23, so it covers -76 to 76 across and -78 to 124 down. The
    // point -60, 110 is therefore on the back, beside the clear button, and must not count as a
    // press.
    EXPECT_EQ(hit(-60, 110), -1);

    const Built<Anims::CsudokuWallpaperAnim> board(Anims::CsudokuWallpaperAnim::New());
    EXPECT_EQ(ChildNames(*board),
        (std::vector<std::wstring> { L"BoardPlace", L"article1", L"article2", L"article4", L"article0",
            L"tempComponent5", L"article", L"articleB", L"ImagesPlace", L"article3", L"tempComponent10",
            L"tempComponent11" }));
    ExpectLabel(*board, 1, { L"article1", 345, -384, 0.9f, 0.9f, 0, 1, 1 },
        { L"Corals annual ", "Fonts/Calibri_25.bin", sf::Color(0, 0, 0, 255), 0, 0, 300, 144, true });
    ExpectLabel(*board, 3, { L"article4", -305, -231, 0.8f, 0.8f, 0, 1, 1 },
        { L"Caption", "Fonts/Calibri_25.bin", sf::Color(0, 0, 0, 255), 2, 2, 626, 85, true });
    ExpectSprite(*board, 5, { L"tempComponent5", 0, 0, 1680, 1050, 0, 1, 2 }, Img_Minigames_Sudoku_SudokuBack2_png());
    EXPECT_EQ(THolder<Core::CComponent>(board->GetImagesPlace()), board->FindChild(L"ImagesPlace"));
    EXPECT_EQ(THolder<Core::CComponent>(board->GetArticle3()), board->FindChild(L"article3"));
}

TEST_F(MinigameBoards, TheFourElementsBoardListsItsStartPlacesLowestFirst)
{
    const Built<Anims::CFourElementsGameBoard> board(Anims::CFourElementsGameBoard::New());
    EXPECT_EQ(board->GetChildren().size(), 11u);
    const auto& starts = board->GetStartPlaces();
    ASSERT_EQ(starts.size(), 4u);
    // StartPlace4 comes first although its number is the last: it has the largest y, which is the
    // lowest on screen. The other three follow from the top down, 175 apart. Code that takes the
    // entry at index 0 gets the bottom place, not StartPlace1.
    const std::pair<const wchar_t*, float> expected[4]
        = { { L"StartPlace4", 190 }, { L"StartPlace1", -335 }, { L"StartPlace2", -160 }, { L"StartPlace3", 15 } };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(starts[i]->GetName(), expected[i].first);
        EXPECT_FLOAT_EQ(starts[i]->GetPosition().y, expected[i].second);
    }
    const auto& finals = board->GetFinalPlaces();
    EXPECT_EQ(finals.size(), 2u);
    // The final places are looked up by a narrow string key, while the component's own name is
    // wide, so a rename has to be made in both.
    EXPECT_EQ(finals.at("FinalElementPlace1"), board->FindChild(L"FinalElementPlace1"));
    EXPECT_EQ(finals.at("FinalElementPlace2"), board->FindChild(L"FinalElementPlace2"));
    // The place for the result has its own accessor and stays out of this map, so a walk over the
    // final places meets just the two targets.
    EXPECT_FALSE(finals.contains("ResultPlace"));
    EXPECT_EQ(THolder<Core::CComponent>(board->GetResultPlace()), board->FindChild(L"ResultPlace"));
    ExpectLabel(*board, 9, { L"Goal", 497, 197 },
        { L"Text Label", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 332, 174, true });
    EXPECT_EQ(board->GetNoResult()->GetAnimationName(), L"FE_NoResultAnim");
    EXPECT_EQ(board->GetAlreadyMade()->GetAnimationName(), L"FE_AlreadyMade");
}

TEST_F(MinigameBoards, BoxStackingBoardClipsItsColumnAndTheChestAnswersWithAnchors)
{
    const Built<Anims::CBoxStackingBack> board(Anims::CBoxStackingBack::New());
    EXPECT_EQ(ChildNames(*board),
        (std::vector<std::wstring> { L"tempComponent0", L"BoxStackingProgress", L"tempComponent2", L"clip1",
            L"clip3", L"tempComponent5", L"tempComponent6", L"tempComponent7" }));
    ExpectRow(*board, 3, { L"clip1", -1, 0, 908, 1052, 0, 1, 5 });
    // Built with zero scale and zero opacity, so clip3 takes up no area until something sizes it,
    // unlike clip1, which covers the column from the start.
    ExpectRow(*board, 4, { L"clip3", 0, 0, 0, 0, 0, 0, 10 });
    EXPECT_TRUE(dynamic_cast<Core::CClipRect*>(ChildAt(*board, 3).Get()));
    ExpectRow(*board, 1, { L"BoxStackingProgress", -14, 328, 1, 1, 0, 1, 400 });

    const THolder<Anims::CBoxStackingProgress> bar = board->GetBoxStackingProgress();
    ASSERT_TRUE(bar);
    EXPECT_EQ(ChildNames(*bar), (std::vector<std::wstring> { L"Top", L"Back", L"Text", L"Progress", L"Chest" }));
    // Taken as the general progress bar, because GetFill is what ties the bar to its layout: it
    // must return the child named Progress and not the Back picture.
    Core::UI::CProgressBar& progress = *bar;
    EXPECT_EQ(THolder<Core::CComponent>(progress.GetFill()), bar->FindChild(L"Progress"));
    EXPECT_TRUE(dynamic_cast<Anims::CBoxStackingBarProgress*>(progress.GetFill().Get()));
    ExpectSprite(*bar, 1, { L"Back", 0, 0, 354, 36 }, Img_Minigames_BoxStacking_BSFillerRectBack_png());
    ExpectLabel(*bar, 2, { L"Text", 7, -2, 0.6f, 0.6f, 0, 1, 5 },
        { L"Text", "Fonts/Tahoma_25.bin", sf::Color::White, 2, 2, 232, 56 });
    ExpectRow(*bar, 4, { L"Chest", 158, -1, 1, 1, 0, 1, 4 });

    const THolder<Core::CContainer> made = Anims::Boxes::Get("Box5")->Create();
    // The factory returns a plain container, so the holder is converted to the chest's own type.
    // That works as long as the name Box5 is registered for CBox5.
    const Built<Anims::CBox5> chest { THolder<Anims::CBox5>(made) };
    EXPECT_EQ(ChildNames(*chest),
        (std::vector<std::wstring> { L"StateBase", L"OverState", L"Eye1", L"Eye2", L"Highlight" }));
    CBoxStacking& base = *chest;
    // The eyes and the over state are empty places at this stage. Code that walks a box through
    // the base class can then use these accessors without asking which kind of box it has.
    for (const THolder<Core::CComponent>& anchor : { base.GetEye1(), base.GetEye2(), base.GetOverState() }) {
        ASSERT_TRUE(anchor);
        EXPECT_TRUE(dynamic_cast<Anims::CPlace*>(anchor.Get()));
    }
    ExpectSprite(*chest, 0, { L"StateBase", 0, 0, 80, 80, 0, 1, 1 },
        Img_Minigames_BoxStacking_Boxes_StackingChest_png());
    ExpectRow(*chest, 3, { L"Eye2", 0, 0, 1, 1, 0, 1, 3 });
    EXPECT_EQ(base.GetHighlight(), ChildAt(*chest, 4));
}

TEST_F(MinigameBoards, TheLockBoardNamesItsPlacesAndChipsComeByPosition)
{
    const Built<Anims::CLockAnim> board(Anims::CLockAnim::New());
    EXPECT_EQ(board->GetChildren().size(), 11u);
    CLockCoreAnim& base = *board;
    const auto& places = base.GetPlaces();
    EXPECT_EQ(places.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const std::string name = "Place" + std::to_string(i);
        // Checked before the lookup, because at throws on a missing key; the assertion ends the
        // test with a readable failure.
        ASSERT_TRUE(places.contains(name));
        EXPECT_EQ(places.at(name), board->FindChild(std::wstring(name.begin(), name.end())));
        // The seven places share one row at y 174, so they differ in x alone.
        EXPECT_FLOAT_EQ(places.at(name)->GetPosition().y, 174.0f);
    }
    EXPECT_FALSE(places.contains("Place7"));
    EXPECT_EQ(base.GetBoard(), board->FindChild(L"Board"));
    ExpectLabel(*board, 10, { L"MovesNumber", -17, 255 },
        { L"Text Label", "Fonts/Tahoma_25.bin", sf::Color(215, 182, 26, 255), 2, 2, 358, 54 });
    EXPECT_EQ(base.GetMovesNumber(), ChildAt(*board, 10));
    ExpectSprite(*board, 9, { L"tempComponent9", -20, -453, 798, 146, 0, 0.5f, 10 }, Img_Minigames_Lock_LockTop_png());

    // Kind 0 is the first factory of the chip folder: the fourth chip, whose glow is named after it.
    const THolder<Core::CContainer> chip = Anims::Match3Chips::GetList().front()->Create();
    // The position in the folder's list and the number in the name are different things: kind 0
    // gives LockChip3. Reordering the registrations changes which chip a kind stands for.
    EXPECT_EQ(chip->GetAnimationName(), L"LockChip3");
    EXPECT_EQ(ChildNames(*chip), (std::vector<std::wstring> { L"tempComponent0", L"LockCont" }));
    ExpectSprite(*chip, 0, { L"tempComponent0", 7, 10, 106, 108, 0, 1, 1 },
        Img_Minigames_Lock_Match3Chips_LockChip3_png());
    // The glow is found by adding Glow to the chip's animation name, here LockChip3Glow. Renaming
    // a chip without its glow breaks this lookup.
    const std::wstring glowName = chip->GetAnimationName() + L"Glow";
    EXPECT_TRUE(Anims::Match3ChipsGlow::Get(std::string(glowName.begin(), glowName.end())));
    chip->Remove(false);
}

TEST_F(MinigameBoards, ThePowerBoardAndItsPiecesSetUpTheirLoopingAnimations)
{
    // Built while the store is empty, so the opacities and positions checked below are those set
    // by construction, with no running clip to change them.
    const Built<Anims::CpowerpuzzleBack> plain(Anims::CpowerpuzzleBack::New());
    EXPECT_EQ(plain->GetChildren().size(), 24u);
    // Among the sprites, only the orange lamp light starts hidden.
    for (const THolder<Core::CComponent>& child : plain->GetChildren())
        if (dynamic_cast<Core::CSprite*>(child.Get())) {
            // Labels and places are skipped by the cast above. Of the sprites, tempComponent7 is
            // expected at 0 and the rest at 1, and the name is printed because the loop has no
            // trace of its own.
            EXPECT_FLOAT_EQ(child->GetOpacity(), child->GetName() == L"tempComponent7" ? 0.0f : 1.0f)
                << std::string(child->GetName().begin(), child->GetName().end());
        }
    ExpectRow(*plain, 8, { L"InvPlace", 308, -105, 3.4375f, 5.59375f });
    ExpectLabel(*plain, 9, { L"Popup", 307, 159, 1, 1, 0, 1, 1 },
        { L"", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 210, 134, true });
    ExpectLabel(*plain, 18, { L"Rotate", -290, 241, 0.8f, 0.8f, 0, 1, 1 },
        { L"UI.torotate", "Fonts/Calibri_18_Italic.bin", sf::Color::White, 0, 2, 400, 70, true });
    ExpectRow(*plain, 14, { L"PowerItem9", 371, -393, 0.7f, 0.7f, 0, 1, 1 });
    EXPECT_EQ(THolder<Core::CComponent>(plain->GetFrame2()), plain->FindChild(L"Frame2"));
    EXPECT_FALSE(plain->GetAnimator());

    // Index 8 is the ninth registered piece and gives PowerItem11, so the list index must not be
    // read as the item's number.
    const THolder<Core::CContainer> ninth = Anims::PowerItems::GetList().at(8)->Create();
    EXPECT_EQ(ninth->GetAnimationName(), L"PowerItem11");
    ninth->Remove(false);
    const THolder<Core::CContainer> wire = Anims::PowerItems::Get("PowerItem11")->Create();
    const Built<Anims::CPowerItem11> green { THolder<Anims::CPowerItem11>(wire) };
    ExpectSprite(*green, 0, { L"tempComponent0", 35, 0, 82, 18, 0, 1, -1 }, Img_Minigames_Power_PowerWireGreen_png());
    ExpectRow(*green, 3, { L"Glow", 34.625f, -0.625f, 0.95f, 1, 0, 1, -1 });
    EXPECT_EQ(THolder<Core::CComponent>(green->GetGlow()), ChildAt(*green, 3));

    const Built<Anims::CPowerItem1> propeller(Anims::CPowerItem1::New());
    ExpectRow(*propeller, 1, { L"PropellerItemTop", -1, -66, 1, 1, 0, 1, 1 });
    // This sprite has opacity 0: it adds a 68 by 138 area to the piece without being seen.
    ExpectSprite(*propeller, 2, { L"tempComponent2", 0, -36, 68, 138, 0, 0, -1 }, Img_black_hole_png());

    // The four pieces below are built anew after the clips are loaded; the board and the items
    // above were made without them.
    LoadStore({ L"powerpuzzleBack", L"PowerItem11", L"PowerItem1", L"PowerArrow" });
    const Built<Anims::CpowerpuzzleBack> board(Anims::CpowerpuzzleBack::New());
    ExpectAnimator(*board, { 1, 1, -1, false });
    const Built<Anims::CPowerItem11> looping(Anims::CPowerItem11::New());
    ExpectAnimator(*looping, { 1, 1, -1, false });
    const Built<Anims::CPowerItem1> turning(Anims::CPowerItem1::New());
    ExpectAnimator(*turning, { 1, 1, -1, false });
    const Built<Anims::CPowerArrow> arrow(Anims::CPowerArrow::New());
    // The third value is 0 here and -1 for the three pieces before it. The prize badge and the
    // card machine, whose clips are started by PlayClip, expect 0 as well.
    ExpectAnimator(*arrow, { 1, 1, 0, false });
    // The arrow picture is turned by -1.570796 radians, a quarter turn, within the piece.
    ExpectRow(*arrow, 0, { L"PowerArrow0", 0, -1, 1, 1, -1.570796f });
}
