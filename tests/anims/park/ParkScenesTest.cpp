// The park family's generated classes build what their tables give: decorations and their folders, the
// decoration menu and its buttons, the castle pieces, the upgrade icons, the map animations and effects,
// the scene-entrance pop-ups and the park screen's widgets. A few classes of each group stand for the
// rest; every folder key is created by CatalogueFoldersTest.

#include "ParkSceneChecks.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/CausticNode.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/Place.h"
#include "anims/menus/Snow_Blue.h"
#include "anims/menus/TutorClickToClose.h"
#include "anims/menus/checkBox.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/park/Amphitheatre1.h"
#include "anims/park/ArcadeButton.h"
#include "anims/park/ArcadeZoneCashWindow.h"
#include "anims/park/ArcadeZoneIconButton.h"
#include "anims/park/CarnivalGameTents1.h"
#include "anims/park/CarnivalGameTents1Lamps.h"
#include "anims/park/CarnivalGameTents1Lamps2.h"
#include "anims/park/CarnivalGameTents3.h"
#include "anims/park/CarnivalGameTents3Lamps.h"
#include "anims/park/CarnivalGameTents3Lamps2.h"
#include "anims/park/CastleCrest3.h"
#include "anims/park/CastleCrestPanel.h"
#include "anims/park/CastleUpgradeListButton.h"
#include "anims/park/CastleUpgradePanelParent.h"
#include "anims/park/CausticAnim.h"
#include "anims/park/Clock0.h"
#include "anims/park/Clock2.h"
#include "anims/park/CloseArcadeButton.h"
#include "anims/park/DecorDeleteButton.h"
#include "anims/park/DecorGroupHint.h"
#include "anims/park/DecorGroupScrollButton.h"
#include "anims/park/DecorGroupSelectButton.h"
#include "anims/park/DecorLockedPopup.h"
#include "anims/park/DecorNameDebug.h"
#include "anims/park/DecorRotateButton.h"
#include "anims/park/DecorScrollButton.h"
#include "anims/park/DecorSelectButton.h"
#include "anims/park/DecorationMenu.h"
#include "anims/park/DecorationMenuTop.h"
#include "anims/park/DropCoinButton.h"
#include "anims/park/EyeButton.h"
#include "anims/park/FakeLockedUpgradeSignButton.h"
#include "anims/park/FerrisWheel.h"
#include "anims/park/FerrisWheel0.h"
#include "anims/park/FerrisWheel0Cabin1.h"
#include "anims/park/FerrisWheel0Cabin1Anim.h"
#include "anims/park/FerrisWheel3.h"
#include "anims/park/FerrisWheel3Cabin1Anim.h"
#include "anims/park/FerrisWheel3Cabin2.h"
#include "anims/park/FerrisWheel3Cabin2Anim.h"
#include "anims/park/FollowTheodoreBtn.h"
#include "anims/park/FunHouse.h"
#include "anims/park/GlowCrestButton.h"
#include "anims/park/GypsyWagon.h"
#include "anims/park/HOscenePopUpArcade.h"
#include "anims/park/HOscenePopUpUI.h"
#include "anims/park/ISpyScenes.h"
#include "anims/park/IconZone0.h"
#include "anims/park/IconZone2.h"
#include "anims/park/KiddieCoaster1Lamps.h"
#include "anims/park/KiddieCoaster2.h"
#include "anims/park/LockedUpgradePopUp.h"
#include "anims/park/MapBubbles1.h"
#include "anims/park/Map_bulbulator_low_speed.h"
#include "anims/park/Map_train_bulbulator.h"
#include "anims/park/MovingTrain_3_right.h"
#include "anims/park/MovingTrain_4_right.h"
#include "anims/park/NewAreaUnlockedPopup.h"
#include "anims/park/NewDesignButtonButton.h"
#include "anims/park/NewHOSceneUnlocked.h"
#include "anims/park/ObstaclePopup.h"
#include "anims/park/ObstacleTutorialArrow.h"
#include "anims/park/ParkDesign.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkPuzzleUnlockPopup.h"
#include "anims/park/ParkQuestButton.h"
#include "anims/park/ParkQuestPanel.h"
#include "anims/park/ParkScreen.h"
#include "anims/park/ParkScreenToolTip.h"
#include "anims/park/ParkScreenToolTipBack.h"
#include "anims/park/ParkScreenToolTipTheo.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/ParkTrophyButton.h"
#include "anims/park/PirateShipRide2.h"
#include "anims/park/PirateShipRide2Ship.h"
#include "anims/park/PuzzleSignButton.h"
#include "anims/park/RedTrainWheel.h"
#include "anims/park/Rollercoaster3Lamps.h"
#include "anims/park/SecretTrophyButton.h"
#include "anims/park/SlowPackMan.h"
#include "anims/park/SouvenirShop3.h"
#include "anims/park/SuvenirShop.h"
#include "anims/park/TheoDialogBubble.h"
#include "anims/park/TheoStoppingPoint.h"
#include "anims/park/TicketBooth1.h"
#include "anims/park/TicketBooth3.h"
#include "anims/park/TicketBooth_1.h"
#include "anims/park/TicketBooth_2.h"
#include "anims/park/TicketBooth_3.h"
#include "anims/park/TowerClock1Arrow.h"
#include "anims/park/TowerClockArrowAnim.h"
#include "anims/park/UnlockLockBigAnim.h"
#include "anims/park/UnlockWithKey.h"
#include "anims/park/UpgradeArrow.h"
#include "anims/park/UpgradeListButton.h"
#include "anims/park/UpgradeNameAnim.h"
#include "anims/park/UpgradePanelParent.h"
#include "anims/park/UpgradeSignButton.h"
#include "anims/park/WaitingForTrain.h"
#include "anims/park/bench8.h"
#include "anims/park/bush4.h"
#include "anims/park/folders/Benches.h"
#include "anims/park/folders/CastleCrests.h"
#include "anims/park/folders/MapAnimations.h"
#include "anims/park/folders/MovingTrain.h"
#include "anims/park/folders/UpgradeIcons.h"
#include "anims/park/highlightItem.h"
#include "anims/park/lamppost8.h"
#include "anims/park/table0.h"
#include "anims/story/CrestButton4.h"
#include "anims/story/NewQuestAnim.h"
#include "core3/Label.h"
#include "core3/Sprite.h"

#include <gtest/gtest.h>

using Core::THolder;
using namespace ParkSceneChecks;

// The rows leave out opacity and depth, so Pose's defaults apply: the pictures must be opaque, at
// their parent's own depth, untinted and in blend mode 0. A position is the picture's centre and y
// grows downwards, so the bench, 102 high at y -18, reaches from 69 above its origin to 33 below
// it (-18 + 51).
TEST_F(ParkScenes, DecorationsShowOnePictureAboveTheirOrigin)
{
    using namespace Anims::Images;
    {
        const Built<Anims::Cbench8> bench(Anims::Cbench8::New());
        EXPECT_EQ(bench->GetAnimationName(), L"bench8");
        ASSERT_EQ(bench->GetChildren().size(), 1u);
        ExpectSprite(
            *bench, 0, { L"tempComponent0", -4, -18, 102, 102 }, Img_ParkDecor_Benches_Bench11_png());
        // Nothing is put into the key-frame store in this test, and the bench has no animator.
        EXPECT_FALSE(bench->GetAnimator());
    }
    {
        // The deepest bottom edge (52 below the origin) and the shallowest (12).
        const Built<Anims::Cbush4> bush(Anims::Cbush4::New());
        // The bottom edge is y plus half the height: -20 + 72 = 52 for the bush and -78 + 90 = 12
        // for the lamp post.
        ExpectSprite(*bush, 0, { L"tempComponent0", -12, -20, 132, 144 }, Img_ParkDecor_Bushes_Bush5_png());
        const Built<Anims::Clamppost8> lamp(Anims::Clamppost8::New());
        ExpectSprite(
            *lamp, 0, { L"tempComponent0", -1, -78, 60, 180 }, Img_ParkDecor_Lampposts_Lamppost9_png());
    }
    {
        const Built<Anims::Ctable0> table(Anims::Ctable0::New());
        ExpectSprite(*table, 0, { L"tempComponent0", -2, -14, 96, 92 }, Img_ParkDecor_Tables_Table1_png());
    }
}

// A folder maps a name to an entry whose Create builds the class. at() throws for a missing key
// and so fails the test, while count() is used for the keys that must be absent. What Create
// returns is a plain holder, so each object is taken out with Remove(false) at the end of its
// block.
TEST_F(ParkScenes, FoldersCreateTheClassOfEachName)
{
    const THolder<Core::CContainer> bench = Anims::Benches::GetMap().at("bench8")->Create();
    EXPECT_TRUE(dynamic_cast<Anims::Cbench8*>(bench.Get()));
    // The key must match exactly: another case or a padded number finds nothing.
    EXPECT_EQ(Anims::Benches::GetMap().count("Bench8"), 0u);
    EXPECT_EQ(Anims::Benches::GetMap().count("bench08"), 0u);
    bench->Remove(false);

    const THolder<Core::CContainer> crest = Anims::CastleCrests::GetMap().at("CastleCrest3")->Create();
    // The cast is asserted before the picture is checked, because the sprite check dereferences
    // the created object.
    ASSERT_TRUE(dynamic_cast<Anims::CCastleCrest3*>(crest.Get()));
    ExpectSprite(*crest, 0, { L"tempComponent0", 0, 0, 78, 136 },
        Anims::Images::Img_UpgradeScreen_CastleCrests_CastleCrest3_png());
    EXPECT_EQ(Anims::CastleCrests::GetMap().count("CrestLockedPopup"), 0u);
    crest->Remove(false);

    // The icon's class is not cast here; its animation name and its picture identify it instead.
    const THolder<Core::CContainer> icon = Anims::UpgradeIcons::GetMap().at("Carousel_2")->Create();
    EXPECT_EQ(icon->GetAnimationName(), L"Carousel_2");
    ExpectSprite(*icon, 0, { L"tempComponent0", 0, 0, 140, 140 },
        Anims::Images::Img_UpgradeScreen_UpgradeIcons_Carousel_2_png());
    EXPECT_FALSE(icon->GetAnimator());
    // These absent keys mark the limits of the folder: no fourth carousel icon, and no entry under
    // this spelling of the roller coaster's name.
    EXPECT_EQ(Anims::UpgradeIcons::GetMap().count("Carousel_4"), 0u);
    EXPECT_EQ(Anims::UpgradeIcons::GetMap().count("RollerCoaster_1"), 0u);
    icon->Remove(false);
}

// The three rows agree in name, place and size, so the picture argument alone tells the icons
// apart. Class 1 must show picture 3, class 3 picture 1, and class 2 its own. Pairing the pictures
// with the class numbers would make the first and last checks fail.
TEST_F(ParkScenes, TheTicketBoothIconsOfLevelsOneAndThreeShowEachOthersPicture)
{
    using namespace Anims::Images;
    const Built<Anims::CTicketBooth_1> one(Anims::CTicketBooth_1::New());
    const Built<Anims::CTicketBooth_2> two(Anims::CTicketBooth_2::New());
    const Built<Anims::CTicketBooth_3> three(Anims::CTicketBooth_3::New());
    ExpectSprite(
        *one, 0, { L"tempComponent0", 0, 0, 140, 140 }, Img_UpgradeScreen_UpgradeIcons_TicketBooth_3_png());
    ExpectSprite(
        *two, 0, { L"tempComponent0", 0, 0, 140, 140 }, Img_UpgradeScreen_UpgradeIcons_TicketBooth_2_png());
    ExpectSprite(
        *three, 0, { L"tempComponent0", 0, 0, 140, 140 }, Img_UpgradeScreen_UpgradeIcons_TicketBooth_1_png());
}

// Children are addressed by their position in the list, so the name list is compared first and the
// later indices rely on it. Depth is separate from that order: the back panel lies at 22, the
// arrows at 23 and the delete button at 25, so the panel stays behind the controls although it
// stands third.
TEST_F(ParkScenes, TheDecorationMenuNestsItsTopBarArrowsAndDeleteButton)
{
    using namespace Anims::Images;
    const Built<Anims::CDecorationMenu> menu(Anims::CDecorationMenu::New());
    EXPECT_EQ(ChildNames(*menu),
        (std::vector<std::wstring> { L"DecorGroupScrollButtonRight", L"DecorGroupPlace", L"BackPanel",
            L"DecorationMenuTop", L"DecorGroupScrollButtonLeft", L"DecorDeleteButton" }));
    // The right-hand arrow is the left one mirrored, and the two are not symmetric.
    ExpectPlace(*menu, 0, { L"DecorGroupScrollButtonRight", 229, 0, -1, 1, 1, 23 });
    ExpectPlace(*menu, 4, { L"DecorGroupScrollButtonLeft", -226, 0, 1, 1, 1, 23 });
    ExpectPlace(*menu, 5, { L"DecorDeleteButton", 0, 108, 1, 1, 1, 25 });
    // The getters must return the very objects in the child list, not equal copies. The cast to a
    // CComponent holder brings both sides to one type for the comparison.
    EXPECT_EQ(ChildAt(*menu, 0), THolder<Core::CComponent>(menu->GetDecorGroupScrollButtonRight()));
    EXPECT_EQ(ChildAt(*menu, 3), THolder<Core::CComponent>(menu->GetDecorationMenuTop()));
    ExpectSprite(*menu, 2, { L"BackPanel", 0, 0, 538, 184, 1, 22 }, Img_UpgradeScreen_DecorationUITop_png());
    // Init made the arrows, the top bar and the delete button child controls.
    EXPECT_EQ(menu->GetChildControls().size(), 4u);

    const THolder<Anims::CDecorationMenuTop> top = menu->GetDecorationMenuTop();
    // The size is asserted because the checks below read indices up to 8.
    ASSERT_EQ(top->GetChildren().size(), 9u);
    EXPECT_EQ(ChildAt(*top, 1)->GetName(), L"tempComponent1");
    ExpectLabel(*top, 2, { L"ChooseDecor", 2, -84, 1, 1, 0, 26 },
        { L"UI.choosedecor", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 2, 251, 37, false });
    // ChooseDecor and Gold50 are built with opacity 0 and this label with opacity 1, so of these
    // three texts the category heading is the one shown at first. All three share depth 26, and
    // the two headings lie almost on the same spot (x 2 and 1, both at y -84).
    ExpectLabel(*top, 6, { L"ChooseCategory", 1, -84, 1, 1, 1, 26 },
        { L"UI.choosecategory", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 267, 35, false });
    ExpectLabel(*top, 7, { L"Gold50", 116, -84, 1, 1, 0, 26 },
        { L"50", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 2, 33, 29, false });
    // Mirrored by a scale of -1 in x, like the right-hand arrow of the menu around it.
    ExpectPlace(*top, 5, { L"DecorScrollButtonRight", 217, 0, -1, 1, 1, 1 });
    EXPECT_EQ(THolder<Core::CComponent>(top->GetGoldIcon()), ChildAt(*top, 8));
    EXPECT_EQ(top->GetChildControls().size(), 2u);

    // A separate button is built here, apart from the one nested in the menu. Its fill picture is
    // transparent and uses blend mode 1, while its label is opaque from the start.
    const Built<Anims::CDecorDeleteButton> remove(Anims::CDecorDeleteButton::New());
    ExpectSprite(*remove, 2, { L"tempComponent2", 0, 0, 138, 42, 0, 1 },
        Img_UpgradeScreen_DecorButtonFill_png(), sf::Color::White, 1);
    ExpectLabel(*remove, 3, { L"tempComponent3", -2, -7, 1, 1, 1, 0 },
        { L"UI.BtnDelete", "Fonts/Tahoma_23.bin", sf::Color(251, 217, 5, 255), 2, 2, 116, 43, false });
}

// The parts are read through the base class, which is how code that knows just CParkDecorButton
// reaches them. The expected side looks them up by name, so a getter that returned a neighbouring
// part would fail here. The name list checked first shows that all eight names exist, so a match
// is not merely two empty holders.
TEST_F(ParkScenes, TheDecorationButtonHandsOutItsPartsInTheBasesOrder)
{
    using namespace Anims::Images;
    const Built<Anims::CDecorSelectButton> button(Anims::CDecorSelectButton::New());
    EXPECT_EQ(ChildNames(*button),
        (std::vector<std::wstring> {
            L"Lock", L"Frame", L"NewLabel", L"FlipButton", L"NewGlow", L"Place", L"Check", L"Lighter" }));
    CParkDecorButton& base = *button;
    EXPECT_EQ(base.GetLock(), button->FindChild(L"Lock"));
    EXPECT_EQ(base.GetFlipButton(), button->FindChild(L"FlipButton"));
    EXPECT_EQ(base.GetLighter(), button->FindChild(L"Lighter"));
    EXPECT_EQ(base.GetNewGlow(), button->FindChild(L"NewGlow"));
    EXPECT_EQ(base.GetNewLabel(), button->FindChild(L"NewLabel"));
    EXPECT_EQ(base.GetCheck(), button->FindChild(L"Check"));
    EXPECT_EQ(base.GetFrame(), button->FindChild(L"Frame"));
    // Place is read from the derived class, whose getter returns a more specific holder; hence the
    // cast before comparing.
    EXPECT_EQ(THolder<Core::CComponent>(button->GetPlace()), button->FindChild(L"Place"));
    // Both anchors are scaled, so what is added to them is scaled too.
    ExpectPlace(*button, 1, { L"Frame", -5, 0, 1.34375f, 1.21875f, 1, 1 });
    // A child 50 wide and 80 high put into this anchor would be drawn 100 by 115, since its size
    // is multiplied by 2 and 1.4375.
    ExpectPlace(*button, 5, { L"Place", -5, 0, 2, 1.4375f, 1, 1 });
    // The glow and the NewLabel text share the centre (-28, -42). Their depths, 1 and 5, keep the
    // text in front of the glow.
    ExpectSprite(*button, 4, { L"NewGlow", -28, -42, 65, 32, 1, 1 }, Img_UpgradeScreen_NewQuestGlow_png());
    ExpectLabel(*button, 2, { L"NewLabel", -28, -42, 1, 1, 1, 5 },
        { L"UI.new", "Fonts/Tahoma_16.bin", sf::Color(100, 205, 255, 255), 2, 2, 69, 35, false });
    // The flip button is built transparent and must be faded in before it can be seen.
    ExpectPlace(*button, 3, { L"FlipButton", 31, -42, 1, 1, 0, 4 });
    EXPECT_EQ(button->GetChildControls().size(), 1u);

    // The group button has another base with its own getters, so it is checked separately. Its
    // frame is also transparent when built, unlike the opaque Frame anchor of the button above.
    const Built<Anims::CDecorGroupSelectButton> group(Anims::CDecorGroupSelectButton::New());
    CParkDecorGroupButton& groupBase = *group;
    EXPECT_EQ(groupBase.GetDecorText(), group->FindChild(L"DecorText"));
    EXPECT_EQ(groupBase.GetIconPlace(), group->FindChild(L"IconPlace"));
    EXPECT_EQ(THolder<Core::CComponent>(group->GetFrame()), group->FindChild(L"Frame"));
    ExpectSprite(*group, 0, { L"Frame", 0, 0, 122, 110, 0, 2 }, Img_UpgradeScreen_DecorFrame_png());
}

// These classes are built without a store, so what is compared is purely what Build sets: text or
// text key, font, colour, scale and place.
TEST_F(ParkScenes, HintsPopUpsAndLabelsOfTheDecorations)
{
    using namespace Anims::Images;
    const Built<Anims::CDecorGroupHint> hint(Anims::CDecorGroupHint::New());
    ExpectLabel(*hint, 0, { L"tempComponent0", 84, -56, 0.9f, 0.9f, 1, 31 },
        { L"UI.DecorLockedPopupText", "Fonts/Tahoma_23.bin", sf::Color(255, 0, 0, 255), 2, 2, 158, 119,
            true });
    // The window is 170 by 110 and centred on (85, -55), so it covers x 0 to 170 and y -110 to 0:
    // the hint's origin is the window's lower left corner. The text lies one depth step in front
    // of it, 31 against 30.
    ExpectSprite(*hint, 1, { L"tempComponent1", 85, -55, 170, 110, 1, 30 }, Img_ui_PopUpWindow_png());

    const Built<Anims::CDecorLockedPopup> locked(Anims::CDecorLockedPopup::New());
    // Indices 3 and 4 are read below, so a shorter child list has to stop the test here.
    ASSERT_EQ(locked->GetChildren().size(), 5u);
    EXPECT_EQ(THolder<Core::CComponent>(locked->GetTrophieText()), ChildAt(*locked, 3));
    // The built text is a plain sentence, not a key beginning with UI as in the hint above.
    ExpectLabel(*locked, 3, { L"TrophieText", 162, -31, 0.8f, 0.8f, 1, 0 },
        { L"Complete a level in under 90 seconds", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 0, 258, 74,
            true });
    ExpectSprite(*locked, 4, { L"tempComponent4", 35, -39, 34, 44 }, Img_TrophyScreen_Trophy_png());

    const Built<Anims::CDecorNameDebug> name(Anims::CDecorNameDebug::New());
    ExpectLabel(*name, 0, { L"Text", 5, 36, 1, 1, 1, 10 },
        { L"Text Label", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 352, 34, false });
}

// The index tells where a part is kept and the depth tells how it is drawn. NormalSprite is last
// in the list but has depth 0 and lies at the bottom; Label is second but has depth 4 and lies in
// front of both pictures. Sorting the children by depth would change the indices used here.
TEST_F(ParkScenes, TheDesignButtonKeepsItsPartsInAnotherOrderThanItDrawsThem)
{
    using namespace Anims::Images;
    const Built<Anims::CNewDesignButtonButton> button(Anims::CNewDesignButtonButton::New());
    EXPECT_EQ(ChildNames(*button),
        (std::vector<std::wstring> { L"MouseOverSprite", L"Label", L"tempComponent2", L"NormalSprite" }));
    // Both sprites use the same picture. The mouse-over copy is slightly wider (142 against 136),
    // transparent at first and drawn with blend mode 1 over the normal one.
    ExpectSprite(*button, 0, { L"MouseOverSprite", 0, 0, 142, 56, 0, 2 },
        Img_ui_MarketAutoFillButtonFill_png(), sf::Color::White, 1);
    ExpectSprite(
        *button, 3, { L"NormalSprite", -1, -1, 136, 56, 1, 0 }, Img_ui_MarketAutoFillButtonFill_png());
    ExpectLabel(*button, 1, { L"Label", 0, -1, 1, 1, 1, 4 },
        { L"UI.btnDesign", "Fonts/Tahoma_23.bin", sf::Color(251, 217, 5, 255), 2, 2, 124, 38, false });
    // With list order and drawing order differing, the getters are tied to the list positions 3
    // and 1.
    EXPECT_EQ(THolder<Core::CComponent>(button->GetNormalSprite()), ChildAt(*button, 3));
    EXPECT_EQ(THolder<Core::CComponent>(button->GetLabel()), ChildAt(*button, 1));
}

// GetSelf gives the component that the control tests the mouse against. In these classes it has to
// be the HitBox child, so changing that child's place or size also changes where the control
// reacts, whether or not the child can be seen.
TEST_F(ParkScenes, TheCastlePanelsTestTheMouseAgainstTheirHitBoxes)
{
    using namespace Anims::Images;
    const Built<Anims::CCastleUpgradeListButton> entry(Anims::CCastleUpgradeListButton::New());
    Core::UI::CControlBase& control = *entry;
    EXPECT_EQ(control.GetSelf(), entry->FindChild(L"HitBox"));
    // A transparent sprite still defines the area: 160 by 130 around (0, -8) covers x -80 to 80
    // and y -73 to 57.
    ExpectSprite(*entry, 2, { L"HitBox", 0, -8, 160, 130, 0, 0 }, Img_black_hole_png());
    ExpectPlace(*entry, 5, { L"UnlockWithKey", 1, 13, 1, 1, 1, 10 });
    EXPECT_EQ(entry->GetTagValue(), 0);

    const Built<Anims::CCastleUpgradePanelParent> panel(Anims::CCastleUpgradePanelParent::New());
    Core::UI::CControlBase& panelControl = *panel;
    EXPECT_EQ(panelControl.GetSelf(), panel->FindChild(L"HitBox"));
    // Here the hit box is opaque and doubles as the panel's background. It covers x -334 to 336
    // and y -126 to 112, so both arrows, at x 275 and -276, are placed inside it.
    ExpectSprite(*panel, 3, { L"HitBox", 1, -7, 670, 238, 1, 0 }, Img_UpgradeScreen_UpgradeWindowBack_png());
    ExpectPlace(*panel, 0, { L"GroupScrollButtonRight", 275, 0, -1, 1, 1, 23 });
    ExpectPlace(*panel, 2, { L"GroupScrollButtonLeft", -276, -1, 1, 1, 1, 23 });
    EXPECT_EQ(panel->GetChildControls().size(), 2u);

    const Built<Anims::CCastleCrestPanel> crests(Anims::CCastleCrestPanel::New());
    // The loop below reads indices 4 to 8, so the nine children must be there first.
    ASSERT_EQ(crests->GetChildren().size(), 9u);
    const float xs[] = { -200, -100, 0, 100, 200 };
    // The five crests follow four other children and stand 100 apart, centred on the panel: i = 0
    // is child 4 at x -200, and i = 4 is child 8 at x 200.
    for (int i = 0; i < 5; ++i)
        ExpectPlace(*crests, 4 + i, { L"CrestButton" + std::to_wstring(i), xs[i], 5, 1, 1, 1, 0 });
    EXPECT_EQ(THolder<Core::CComponent>(crests->GetCrestButton4()), ChildAt(*crests, 8));
    // Just the five crest buttons' worth of controls is expected, although the panel has nine
    // children.
    EXPECT_EQ(crests->GetChildControls().size(), 5u);

    // The big glow is drawn smaller than its picture.
    const Built<Anims::CGlowCrestButton> glow(Anims::CGlowCrestButton::New());
    ExpectSprite(
        *glow, 0, { L"tempComponent0", 0, 0, 88, 104 }, Img_UpgradeScreen_CastleCrests_Glow_big_png());
}

// Each CheckClips call gets a maker, not an object, and runs a list of clip cases on what the
// maker builds. A case holds a label, the operation, and the start and end of the range it has to
// play.
TEST_F(ParkScenes, DecorationAndCastleButtonsPlayTheirStateClips)
{
    // The store has to hold these names before the makers run, because a class finds its animation
    // by name. The one track in each stored animation binds to no child, so playing a clip cannot
    // move what Build placed.
    LoadStore({ L"DecorDeleteButton", L"DecorScrollButton", L"DecorGroupScrollButton", L"DecorRotateButton",
        L"DecorGroupSelectButton", L"NewDesignButtonButton", L"ParkDesign", L"CastleUpgradeListButton" });
    const std::vector<ClipCase> fifths = ButtonStateClips();
    // In these buttons the leave clip is the last quarter, 0.75 to 1, and press and release take
    // the two quarters in between. The order of the cases is therefore not the order of the times.
    const std::vector<ClipCase> quarters = QuarterStateClips();
    CheckClips(Make<Anims::CDecorDeleteButton>(), fifths);
    CheckClips(Make<Anims::CNewDesignButtonButton>(), fifths);
    CheckClips(Make<Anims::CParkDesign>(), fifths);
    CheckClips(Make<Anims::CCastleUpgradeListButton>(), fifths);
    CheckClips(Make<Anims::CDecorScrollButton>(), quarters);
    CheckClips(Make<Anims::CDecorGroupScrollButton>(), quarters);
    CheckClips(Make<Anims::CDecorRotateButton>(), quarters);
    // The list is copied before its last case is changed, so the shared one keeps its values. Just
    // the start differs for this button: its last clip begins at 0.82.
    std::vector<ClipCase> group = fifths;
    group.back().start = 0.82f;
    CheckClips(Make<Anims::CDecorGroupSelectButton>(), group);

    // One button is built apart from the clip checks, to show the state before any clip is played:
    // the whole animation lasts 1 and the animator stands still.
    const Built<Anims::CDecorDeleteButton> button(Anims::CDecorDeleteButton::New());
    const THolder<Core::CAnimator> animator = button->GetAnimator();
    ASSERT_TRUE(animator);
    EXPECT_FLOAT_EQ(animator->GetDuration(), 1.0f);
    EXPECT_FALSE(animator->IsPlaying());
}

// The store is loaded first, with the names of the overlays and also those of the lamp groups
// nested in them. A nested group finds an animation under its own name and runs on its own
// animator, apart from its parent's.
TEST_F(ParkScenes, MapOverlaysBuildTheirLampsAndPlayTheirOwnAnimation)
{
    using namespace Anims::Images;
    LoadStore({ L"Amphitheatre1", L"CarnivalGameTents1", L"CarnivalGameTents1Lamps",
        L"CarnivalGameTents1Lamps2", L"KiddieCoaster2", L"KiddieCoaster1Lamps", L"TowerClockArrowAnim",
        L"Rollercoaster3Lamps", L"SouvenirShop3" });
    {
        const Built<Anims::CAmphitheatre1> amphitheatre(Anims::CAmphitheatre1::New());
        // The checks below use the first and the last child, so the count is asserted to keep
        // index 3 valid.
        ASSERT_EQ(amphitheatre->GetChildren().size(), 4u);
        ExpectSprite(*amphitheatre, 0, { L"tempComponent0", 52, -5, 328, 382, 0 },
            Img_UpgradeScreen_MapAnimations_Amphitheatre1Lamp1_png(), sf::Color(128, 255, 255, 255), 1);
        // The last lamp picture is opaque while the first starts transparent, so the overlay does
        // not begin with all its lamps in one state.
        ExpectSprite(*amphitheatre, 3, { L"tempComponent3", 251, 125, 319, 173, 1 },
            Img_UpgradeScreen_MapAnimations_Amphitheatre1Lamp4_png(), sf::Color(128, 255, 255, 255), 1);
        // The arguments are duration, end time, loop count and whether it plays; the helper also
        // requires speed 1 and start time 0. This overlay runs by itself after Build, with loop
        // count -1.
        ExpectAnimator(*amphitheatre, 0.5f, 0.5f, -1, true);
    }
    {
        // The tents keep their eleven lamp groups; the last one's name breaks the numbering.
        const Built<Anims::CCarnivalGameTents1> tents(Anims::CCarnivalGameTents1::New());
        // Twelve children are one picture of the overlay's own at index 0 and the eleven lamp
        // groups after it, so the last group is child 11.
        ASSERT_EQ(tents->GetChildren().size(), 12u);
        ExpectSprite(*tents, 0, { L"tempComponent0", -374.5f, 41.5f, 281, 315 },
            Img_UpgradeScreen_MapAnimations_CarnivalGameTents_1a_png(), sf::Color::White, 1);
        EXPECT_EQ(ChildAt(*tents, 11), THolder<Core::CComponent>(tents->GetCarnivalGameTents1Lamps230()));
        ExpectPlace(*tents, 11, { L"CarnivalGameTents1Lamps230", 497, 77 });
        ExpectAnimator(*tents, 1, 1, -1, true);
        // Each nested lamp group runs its own animation.
        ExpectAnimator(*tents->GetCarnivalGameTents1Lamps(), 0.5f, 0.5f, -1, true);
        // The two kinds of lamp groups have different lengths, 0.5 and 0.7, while the tents' own
        // animation lasts 1, so the three do not share one cycle.
        ExpectAnimator(*tents->GetCarnivalGameTents1Lamps230(), 0.7f, 0.7f, -1, true);
    }
    {
        // The last three lamp groups of the third tents are mirrored.
        const Built<Anims::CCarnivalGameTents3> tents(Anims::CCarnivalGameTents3::New());
        ExpectPlace(*tents, 5, { L"CarnivalGameTents3Lamps22", 154, -82 });
        // The mirroring is a scale of -1 in x, with y left at 1. Child 5, checked just before, is
        // the last one before the mirrored groups and keeps the default scale of 1.
        ExpectPlace(*tents, 6, { L"CarnivalGameTents3Lamps23", -39, -82, -1, 1 });
        ExpectPlace(*tents, 8, { L"CarnivalGameTents3Lamps25", 269, 79, -1, 1 });
        // This class's name is not among those loaded above, and the object has no animator,
        // though the lamp groups inside it may have theirs.
        EXPECT_FALSE(tents->GetAnimator());
    }
    {
        // The lamp group comes first, so no child is named tempComponent0; the own animation waits.
        const Built<Anims::CKiddieCoaster2> coaster(Anims::CKiddieCoaster2::New());
        // The number in a tempComponent name is the child's position in the whole list, so the
        // picture at index 1 is tempComponent1 even though it is the first unnamed one.
        EXPECT_EQ(
            ChildNames(*coaster), (std::vector<std::wstring> { L"KiddieCoaster1Lamps", L"tempComponent1" }));
        ExpectPlace(*coaster, 0, { L"KiddieCoaster1Lamps", -1, 0 });
        // The coaster's animation is bound but stands still with loop count 0, while the nested
        // lamps already run with loop count -1. Starting the coaster is left to its user.
        ExpectAnimator(*coaster, 1, 1, 0, false);
        ExpectAnimator(*coaster->GetKiddieCoaster1Lamps(), 0.7f, 0.7f, -1, true);
    }
    {
        const Built<Anims::CRollercoaster3Lamps> lamps(Anims::CRollercoaster3Lamps::New());
        // Lamp groups are not alike in this: these lamps wait after Build, while the ones nested
        // in the tents and the coaster run at once.
        ExpectAnimator(*lamps, 0.5f, 0.5f, 0, false);
    }
    {
        // A souvenir shop: bubble under the box here, the snow between them.
        const Built<Anims::CSouvenirShop3> shop(Anims::CSouvenirShop3::New());
        ExpectSprite(*shop, 0, { L"tempComponent0", 0, 0, 196, 198, 1, 2 },
            Img_UpgradeScreen_MapAnimations_SouvenirShopBubble_png());
        ExpectSprite(*shop, 1, { L"tempComponent1", 0, 0, 112, 110, 1, 3 },
            Img_UpgradeScreen_MapAnimations_SouvenirShopBox2_png());
        // The snow has the bubble's depth, 2, and the box has 3. The depths put both behind the
        // box, and between snow and bubble the child order has to decide.
        ExpectPlace(*shop, 2, { L"Snow_Blue", 0, 0, 1, 1, 1, 2 });
        EXPECT_EQ(ChildAt(*shop, 2), THolder<Core::CComponent>(shop->GetSnow_Blue()));
        ExpectAnimator(*shop, 3, 3, -1, true);
    }
}

// The base class receives the pivots as a list, and this test fixes that list's order: entry i
// must be child i. Code that places cabins by their number depends on it. The wheels also use
// names that do not match their classes, so the pivots' names and types are checked separately.
TEST_F(ParkScenes, FerrisWheelsHandTheirTwelveCabinPivotsToTheirBase)
{
    using namespace Anims::Images;
    {
        const Built<Anims::CFerrisWheel3> wheel(Anims::CFerrisWheel3::New());
        CParkFerrisWheel& base = *wheel;
        // The count is asserted because the loop reads all twelve entries by index.
        ASSERT_EQ(base.GetCabins().size(), 12u);
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(base.GetCabins()[i], ChildAt(*wheel, i));
        // Two kinds alternate in halves; the second pivot alone lies one step higher.
        ExpectPlace(*wheel, 0, { L"FerrisWheel0Cabin1Anim1", -275, 121 });
        // This pivot gives depth 1 explicitly; the neighbours checked here, at indices 0 and 6,
        // leave it at the default 0.
        ExpectPlace(*wheel, 1, { L"FerrisWheel0Cabin1Anim2", -274, -206, 1, 1, 1, 1 });
        ExpectPlace(*wheel, 6, { L"FerrisWheel0Cabin2Anim1", 171, -233 });
        // Children 5 and 6 are the two sides of the change of kind: the last of the first six and
        // the first of the second six. The casts prove the classes, which the names alone would
        // not, as the names carry the digit 0 and the classes the digit 3.
        EXPECT_TRUE(dynamic_cast<Anims::CFerrisWheel3Cabin1Anim*>(ChildAt(*wheel, 5).Get()));
        EXPECT_TRUE(dynamic_cast<Anims::CFerrisWheel3Cabin2Anim*>(ChildAt(*wheel, 6).Get()));
        EXPECT_EQ(ChildAt(*wheel, 11), THolder<Core::CComponent>(wheel->GetFerrisWheel0Cabin2Anim6()));
        EXPECT_FALSE(wheel->GetAnimator());
    }
    {
        const Built<Anims::CFerrisWheel0> wheel(Anims::CFerrisWheel0::New());
        // In this wheel the numbering runs through to 12, so child 11 ends in Anim12. In the wheel
        // above it starts again with the second kind, where child 11 ends in Anim6.
        ExpectPlace(*wheel, 11, { L"FerrisWheel3Cabin1Anim12", -280, 124 });
        // The pivot's child carries the other wheel's digit; the cabin picture hangs below the pivot.
        const THolder<Anims::CFerrisWheel0Cabin1Anim> pivot = wheel->GetFerrisWheel3Cabin1Anim1();
        EXPECT_EQ(ChildNames(*pivot), (std::vector<std::wstring> { L"FerrisWheel3Cabin1" }));
        EXPECT_EQ(ChildAt(*pivot, 0), THolder<Core::CComponent>(pivot->GetFerrisWheel3Cabin1()));
        // The picture is 168 square and centred 49 below the pivot, so it reaches from 35 above
        // the pivot to 133 below it. The larger part hangs underneath, as a cabin that turns about
        // its pivot needs.
        ExpectSprite(*pivot->GetFerrisWheel3Cabin1(), 0, { L"tempComponent0", 8, 49, 168, 168 },
            Img_UpgradeScreen_MapAnimations_Cabine_4_png());
    }
    // Looking up both spellings shows that the child answers to the name with digit 0 and that the
    // name matching its class finds nothing.
    const Built<Anims::CFerrisWheel3Cabin2Anim> pivot(Anims::CFerrisWheel3Cabin2Anim::New());
    EXPECT_TRUE(pivot->FindChild(L"FerrisWheel0Cabin2"));
    EXPECT_FALSE(pivot->FindChild(L"FerrisWheel3Cabin2"));
}

// Only the arrows' animation is put into the store, so the clocks and the ship are checked for
// what Build and their base getters give. The bases hand out the parts by role, which spares their
// users the child indices.
TEST_F(ParkScenes, ClocksHandTheirArrowsAndPirateShipsTheirShip)
{
    using namespace Anims::Images;
    LoadStore({ L"TowerClockArrowAnim" });
    {
        const Built<Anims::CClock2> clock(Anims::CClock2::New());
        EXPECT_EQ(ChildNames(*clock),
            (std::vector<std::wstring> { L"MinuteArrow", L"HourArrow", L"tempComponent2" }));
        CParkClock& base = *clock;
        EXPECT_EQ(base.GetMinuteArrow(), ChildAt(*clock, 0));
        EXPECT_EQ(base.GetHourArrow(), ChildAt(*clock, 1));
        // The face lies at depth 0, the hour arrow at 2 and the minute arrow at 3, so the minute
        // arrow passes over the hour arrow.
        ExpectPlace(*clock, 0, { L"MinuteArrow", 0, 0, 1, 1, 1, 3 });
        ExpectPlace(*clock, 1, { L"HourArrow", 0, 0, 1.4f, 0.7f, 1, 2 });
        ExpectSprite(*clock, 2, { L"tempComponent2", 0, 0, 70, 114 },
            Img_UpgradeScreen_MapAnimations_TowerClock1_png());
        // The arrow waits to be posed by its progress.
        const THolder<Anims::CTowerClockArrowAnim> arrow = clock->GetMinuteArrow();
        // The animator lasts 5, has loop count 0 and stands still. Had it started by itself, the
        // arrow would leave the position that the clock gives it.
        ExpectAnimator(*arrow, 5, 5, 0, false);
        ExpectPlace(*arrow, 0, { L"TowerClock1Arrow", 2.75f, 0.75f });
        // The hand's picture is drawn smaller than its image and turned.
        ExpectSprite(*arrow->GetTowerClock1Arrow(), 0, { L"tempComponent0", 0.5f, -20, 38, 24 },
            Img_UpgradeScreen_MapAnimations_TowerClock1Arrow_png());
        // The rotation is compared on its own because Pose has no field for it. The value is in
        // radians, about -60 degrees.
        EXPECT_FLOAT_EQ(ChildAt(*arrow->GetTowerClock1Arrow(), 0)->GetRotation(), -1.047353f);
    }
    {
        // The first clock's hour arrow is as large as its minute arrow.
        const Built<Anims::CClock0> clock(Anims::CClock0::New());
        // Compare the hour arrow of the clock above, which is scaled to 1.4 by 0.7. The depth is 2
        // in both, so the two clocks differ in the scale and not in the layering.
        ExpectPlace(*clock, 1, { L"HourArrow", 0, 0, 1, 1, 1, 2 });
    }
    {
        const Built<Anims::CPirateShipRide2> ride(Anims::CPirateShipRide2::New());
        EXPECT_EQ(ChildNames(*ride), (std::vector<std::wstring> { L"Ship", L"tempComponent1" }));
        CParkPirateShip& base = *ride;
        // The base's getter returns its own ship type, so the result is cast to compare it with
        // the child, and the next check confirms the concrete class behind it.
        EXPECT_EQ(THolder<Core::CComponent>(base.GetShip()), ChildAt(*ride, 0));
        EXPECT_TRUE(dynamic_cast<Anims::CPirateShipRide2Ship*>(base.GetShip().Get()));
        // The ship leaves its depth at 0 and the upper part gives 1, which keeps the upper part in
        // front although the two are placed almost on the same spot.
        ExpectPlace(*ride, 0, { L"Ship", 35, -156 });
        // The upper part is drawn over the swinging hull.
        ExpectSprite(*ride, 1, { L"tempComponent1", 37, -155, 78, 86, 1, 1 },
            Img_UpgradeScreen_MapAnimations_PirateShip2_up_png());
        EXPECT_FALSE(ride->GetAnimator());
    }
}

// A placeholder is a 64 by 64 sprite with opacity 0, so the effect has a child and a place in the
// tree without showing anything.
TEST_F(ParkScenes, EffectsBuildAnInvisiblePlaceholderAndTheMapBubblesNestOne)
{
    const Built<Anims::CMap_train_bulbulator> bubbles(Anims::CMap_train_bulbulator::New());
    ExpectSprite(*bubbles, 0, { L"tempComponent0", 0, 0, 64, 64, 0 }, Anims::Images::Img_black_hole_png());
    EXPECT_FALSE(bubbles->GetAnimator());

    const Built<Anims::CMapBubbles1> map(Anims::CMapBubbles1::New());
    ASSERT_GE(map->GetChildren().size(), 1u);
    // The whole list is compared, so exactly one child, the nested effect, is accepted. Its name
    // and its animation name are the same string, as the last check of this block shows.
    EXPECT_EQ(ChildNames(*map), (std::vector<std::wstring> { L"Map_bulbulator_low_speed" }));
    EXPECT_EQ(ChildAt(*map, 0), THolder<Core::CComponent>(map->GetMap_bulbulator_low_speed()));
    EXPECT_EQ(map->GetMap_bulbulator_low_speed()->GetAnimationName(), L"Map_bulbulator_low_speed");

    // The folder creates every ride by its name, and not the effects.
    const auto& rides = Anims::MapAnimations::GetMap();
    // The exact count guards the folder in both directions: a ride added or lost changes it, and
    // the number here has to change along with it.
    EXPECT_EQ(rides.size(), 78u);
    EXPECT_EQ(rides.count("Map_bulbulator_low_speed"), 0u);
    EXPECT_EQ(rides.count("Snow"), 0u);
    // One ride created through the folder stands for the others. It has no check by class, but its
    // animation name and its twelve children show that a wheel was built.
    const THolder<Core::CContainer> wheel = rides.at("FerrisWheel2")->Create();
    EXPECT_EQ(wheel->GetAnimationName(), L"FerrisWheel2");
    EXPECT_EQ(wheel->GetChildren().size(), 12u);
    wheel->Remove(false);
}

// The base hands out two parts, the picture and the pop-up UI, and its users must not depend on
// the child order, which differs between the classes. Two cards with opposite orders are therefore
// checked through the same two getters.
TEST_F(ParkScenes, SceneEntrancesHandTheirPopUpAndPictureWhateverTheOrder)
{
    using namespace Anims::Images;
    {
        // Picture first.
        const Built<Anims::CGypsyWagon> card(Anims::CGypsyWagon::New());
        EXPECT_EQ(card->GetAnimationName(), L"GypsyWagon");
        EXPECT_EQ(ChildNames(*card), (std::vector<std::wstring> { L"Back", L"HOscenePopUpUI" }));
        CParkScenePopupBase& base = *card;
        EXPECT_EQ(base.GetBack(), ChildAt(*card, 0));
        EXPECT_EQ(base.GetPopUpUI(), ChildAt(*card, 1));
        // The picture is given depth 1, and with 170 by 106 it has the same size in the cards
        // checked below.
        ExpectSprite(*card, 0, { L"Back", 0, 0, 170, 106, 1, 1 }, Img_UpgradeScreen_Levels_GypsyWagon_png());
        EXPECT_FALSE(card->GetAnimator());
    }
    {
        // Pop-up UI first.
        const Built<Anims::CFerrisWheel> card(Anims::CFerrisWheel::New());
        EXPECT_EQ(ChildNames(*card), (std::vector<std::wstring> { L"HOscenePopUpUI", L"Back" }));
        CParkScenePopupBase& base = *card;
        // The same getters as above, with the indices exchanged: the base must have been given the
        // parts by role and not by position.
        EXPECT_EQ(base.GetPopUpUI(), ChildAt(*card, 0));
        EXPECT_EQ(base.GetBack(), ChildAt(*card, 1));
    }
    {
        // Pictures named unlike their class.
        const Built<Anims::CFunHouse> funHouse(Anims::CFunHouse::New());
        // The handle's spelling is part of what is checked. It names the picture that the class
        // uses, so it cannot be derived from the class name.
        ExpectSprite(
            *funHouse, 0, { L"Back", 0, 0, 170, 106, 1, 1 }, Img_UpgradeScreen_Levels_FunHousel_png());
        const Built<Anims::CSuvenirShop> shop(Anims::CSuvenirShop::New());
        ExpectSprite(
            *shop, 0, { L"Back", 0, 0, 170, 106, 1, 1 }, Img_UpgradeScreen_Levels_SouvenirShopFinal_png());
    }
    {
        // The pop-up UI: title hidden, both kind icons shown, the highlight transparent.
        const Built<Anims::CHOscenePopUpUI> ui(Anims::CHOscenePopUpUI::New());
        EXPECT_EQ(ChildNames(*ui),
            (std::vector<std::wstring> {
                L"Magnifier", L"SceneName", L"HighLighter", L"Play", L"tempComponent4", L"Clutter" }));
        // The title has text, font and scale set, but opacity 0, so it is there to be faded in. At
        // depth 4 it lies in front of the highlight, which has depth 2.
        ExpectLabel(*ui, 1, { L"SceneName", 0, -15, 0.75f, 0.8f, 0, 4 },
            { L"Rollercoaster", "Fonts/Tahoma_23.bin", sf::Color::White, 0, 0, 215, 79, true });
        // The highlight, 168 by 108, nearly matches the 170 by 106 picture of the cards and is
        // centred on the same origin, so once faded in it covers the card. Blend mode 1 sets it
        // apart from the plain icons.
        ExpectSprite(*ui, 2, { L"HighLighter", 0, 0, 168, 108, 0, 2 },
            Img_UpgradeScreen_Levels_LevelHighLighter_png(), sf::Color::White, 1);
        ExpectSprite(*ui, 5, { L"Clutter", -60, 29, 54, 48, 1, 7 }, Img_UpgradeScreen_Levels_clutter_png());
        EXPECT_EQ(THolder<Core::CComponent>(ui->GetSceneName()), ChildAt(*ui, 1));
        EXPECT_EQ(THolder<Core::CComponent>(ui->GetMagnifier()), ChildAt(*ui, 0));
        EXPECT_EQ(THolder<Core::CComponent>(ui->GetPlay()), ChildAt(*ui, 3));
    }
    {
        // The arcade entrance hands out its transparent arcade glow as its pop-up UI.
        const Built<Anims::CArcadeButton> arcade(Anims::CArcadeButton::New());
        CParkScenePopupBase& base = *arcade;
        // The cast shows that the object behind the base getter is the arcade's own class and not
        // the CHOscenePopUpUI of the other cards.
        EXPECT_TRUE(dynamic_cast<Anims::CHOscenePopUpArcade*>(base.GetPopUpUI().Get()));
        EXPECT_FLOAT_EQ(base.GetPopUpUI()->GetOpacity(), 0.0f);
        EXPECT_EQ(base.GetBack(), ChildAt(*arcade, 1));
        // The child's name really is the word delete. It is an ordinary, transparent child at the
        // parent's own depth.
        ExpectPlace(*arcade, 3, { L"delete", 0, 0, 1, 1, 0, 0 });
        // The entrance itself keys nothing by name.
        EXPECT_TRUE(arcade->GetNameMap().empty());
    }
}

// The container serves two purposes that are counted separately: it places 35 children, and it
// gives its base a map from names to the scene entrances. The map is smaller than the child list,
// so a lookup by name may find nothing for a child that does exist.
TEST_F(ParkScenes, TheSceneContainerPlacesEveryEntranceAndKeysTheSceneEntrances)
{
    const Built<Anims::CISpyScenes> scenes(Anims::CISpyScenes::New());
    // The indices below go up to 34, the last of the 35 children.
    ASSERT_EQ(scenes->GetChildren().size(), 35u);
    EXPECT_EQ(scenes->GetAnimationName(), L"ISpyScenes");
    ExpectPlace(*scenes, 0, { L"GypsyWagon", -1498, 696 });
    ExpectPlace(*scenes, 12, { L"SouvenirShop", 2164, 576 });
    // The icon is placed but transparent, as is the pop-up UI at index 34; the arcade button
    // between them is opaque.
    ExpectPlace(*scenes, 32, { L"ArcadeZoneIconButton", -250, -100, 1, 1, 0 });
    ExpectPlace(*scenes, 33, { L"ArcadeButton", -250, 650 });
    ExpectPlace(*scenes, 34, { L"HOscenePopUpUI", 660, 615, 1, 1, 0 });
    CISpyLevelsContainer& base = *scenes;
    const auto& levels = base.GetLevels();
    // Of the 35 children 27 have a key, so eight do not. The pop-up UI is among the keyed ones
    // although it is not a control.
    EXPECT_EQ(levels.size(), 27u);
    EXPECT_EQ(levels.at("SouvenirShop"), ChildAt(*scenes, 12));
    EXPECT_EQ(levels.at("PirateShip"), scenes->FindChild(L"PirateShip"));
    EXPECT_EQ(levels.at("HOscenePopUpUI"), ChildAt(*scenes, 34));
    // Keys are the children's names, not class names: the shop is found as SouvenirShop, while the
    // spelling of its class, SuvenirShop, finds nothing. A key has to be taken from the child
    // list.
    EXPECT_EQ(levels.count("SuvenirShop"), 0u);
    EXPECT_EQ(levels.count("PirateShipRide"), 0u);
    EXPECT_EQ(levels.count("ClutterScene1"), 0u);
    // The 33 entrances are its child controls; the icon and the pop-up UI are no controls.
    EXPECT_EQ(scenes->GetChildControls().size(), 33u);
    EXPECT_EQ(THolder<Core::CComponent>(scenes->GetArcadeButton()), ChildAt(*scenes, 33));
}

// The objects in the first half are built before the store is loaded, so they show the plain built
// state. The clip checks in the second half get makers and build new objects, which can then find
// their animations.
TEST_F(ParkScenes, TheArcadeZoneIconWindowAndButtonsPlayTheirClips)
{
    using namespace Anims::Images;
    const Built<Anims::CArcadeZoneIconButton> icon(Anims::CArcadeZoneIconButton::New());
    // Both glows start transparent, and the larger one, at depth 1, lies behind the smaller one at
    // depth 3.
    ExpectSprite(*icon, 2, { L"Glow2", -1, -95, 102, 132, 0, 1 }, Img_UpgradeScreen_DecorLighter_png());
    ExpectSprite(*icon, 3, { L"Glow1", -2, -94, 78, 76, 0, 3 }, Img_UpgradeScreen_DecorLighter_png());
    EXPECT_EQ(THolder<Core::CComponent>(icon->GetPlay()), ChildAt(*icon, 1));
    // The type starts at 0 until someone sets it.
    EXPECT_EQ(icon->GetType(), 0);

    const Built<Anims::CArcadeZoneCashWindow> window(Anims::CArcadeZoneCashWindow::New());
    // Just two children after the first three are controls' getters' targets; the close button
    // here is drawn at one and a half times its size, so its position is that of an enlarged
    // button.
    ExpectPlace(*window, 3, { L"CloseButton", 382.25f, -293, 1.5f, 1.5f });
    EXPECT_EQ(ChildAt(*window, 3), THolder<Core::CComponent>(window->GetCloseButton()));
    EXPECT_EQ(ChildAt(*window, 4), THolder<Core::CComponent>(window->GetDropCoinButton()));
    ExpectLabel(*window, 5, { L"tempComponent5", 1, 239 },
        { L"UI.ArcadeWindowTokenPriceLabel", "Fonts/Tahoma_23.bin", sf::Color(255, 192, 128, 255), 2, 0, 329,
            50, false });
    EXPECT_EQ(window->GetChildControls().size(), 2u);

    LoadStore({ L"ArcadeZoneIconButton", L"ArcadeZoneCashWindow", L"CloseArcadeButton", L"DropCoinButton" });
    using Anims::CArcadeZoneIconButton;
    // Clip k plays from 0.2 k to 0.2 (k + 1): clip 3 runs from 0.6 to 0.8. The five clips together
    // cover the animation from 0 to 1 without gaps.
    CheckClips(Make<CArcadeZoneIconButton>(),
        { { "0", Clip(&CArcadeZoneIconButton::PlayClip0), 0.0f, 0.2f, 0 },
            { "1", Clip(&CArcadeZoneIconButton::PlayClip1), 0.2f, 0.4f, 0 },
            { "2", Clip(&CArcadeZoneIconButton::PlayClip2), 0.4f, 0.6f, 0 },
            { "3", Clip(&CArcadeZoneIconButton::PlayClip3), 0.6f, 0.8f, 0 },
            { "4", Clip(&CArcadeZoneIconButton::PlayClip4), 0.8f, 1.0f, 0 } });
    // The window has a single clip, and it spans the whole animation.
    CheckClips(Make<Anims::CArcadeZoneCashWindow>(),
        { { "whole", Clip(&Anims::CArcadeZoneCashWindow::PlayClip0), 0.0f, 1.0f, 0 } });
    CheckClips(Make<Anims::CCloseArcadeButton>(), ButtonStateClips());
    CheckClips(Make<Anims::CDropCoinButton>(), ButtonStateClips());
}

// Structure comes first, without a store, and the clips follow once the store is loaded. The hit
// boxes here are children like any other, found through the control's GetSelf, and a button reacts
// on their area and not on that of its visible picture.
TEST_F(ParkScenes, ParkButtonsTestTheMouseAgainstTheirHitBoxAndPlayFifths)
{
    using namespace Anims::Images;
    {
        const Built<Anims::CParkPlayButton> play(Anims::CParkPlayButton::New());
        EXPECT_EQ(ChildNames(*play),
            (std::vector<std::wstring> {
                L"NormalSprite", L"MouseOverSprite", L"Text", L"tempComponent3", L"HitBox" }));
        Core::UI::CControlBase& control = *play;
        EXPECT_EQ(control.GetSelf(), ChildAt(*play, 4));
        // The box is 102 by 108 around (9, -3), so it covers x -42 to 60 and y -57 to 51. It is
        // off centre, transparent, and at depth 5 in front of the label at 4.
        ExpectSprite(*play, 4, { L"HitBox", 9, -3, 102, 108, 0, 5 }, Img_black_hole_png());
        ExpectLabel(*play, 2, { L"Text", -3, -4, 1, 1, 1, 4 },
            { L"UI.btnPlay", "Fonts/Tahoma_25.bin", sf::Color(251, 217, 5, 255), 2, 2, 92, 37, false });
    }
    {
        const Built<Anims::CParkTrophyButton> trophy(Anims::CParkTrophyButton::New());
        Core::UI::CControlBase& control = *trophy;
        EXPECT_EQ(control.GetSelf(), trophy->FindChild(L"HitBox"));
        // The mouse-over picture carries a tint of its own and blend mode 1, and it stays
        // transparent until a clip shows it.
        ExpectSprite(*trophy, 1, { L"MouseOverSprite", 0, 0, 138, 196, 0, 2 },
            Img_UpgradeScreen_TrophyButton_png(), sf::Color(255, 255, 128, 255), 1);
    }
    {
        const Built<Anims::CParkQuestButton> quest(Anims::CParkQuestButton::New());
        ExpectLabel(*quest, 2, { L"Text", 30, -6, 1, 1, 1, 4 },
            { L"UI.btnQuests", "Fonts/Tahoma_23.bin", sf::Color(255, 215, 0, 255), 0, 2, 103, 37, false });
    }
    LoadStore({ L"ParkPlayButton", L"ParkTrophyButton", L"ParkQuestButton", L"SecretTrophyButton",
        L"EyeButton", L"FollowTheodoreBtn", L"UpgradeListButton", L"UpgradeArrow", L"ParkPuzzleUnlockPopup",
        L"UnlockLockBigAnim", L"UnlockWithKey", L"ObstacleTutorialArrow", L"NewHOSceneUnlocked",
        L"PuzzleSignButton", L"TheoDialogBubble" });
    // Make returns a std::function for every class, so the entries have one type. A braced list in
    // a range loop needs that; bare lambdas would each have a type of their own and would not
    // compile here.
    for (const auto& make : { Make<Anims::CParkPlayButton>(), Make<Anims::CParkTrophyButton>(),
             Make<Anims::CParkQuestButton>(), Make<Anims::CSecretTrophyButton>(), Make<Anims::CEyeButton>(),
             Make<Anims::CFollowTheodoreBtn>(), Make<Anims::CUpgradeListButton>() })
        CheckClips(make, ButtonStateClips());
    using Anims::CPuzzleSignButton;
    // This button has two hover operations that split the animation in the middle, so it is
    // checked against its own cases and not the shared list.
    CheckClips(Make<CPuzzleSignButton>(),
        { { "first half", Clip(&CPuzzleSignButton::PlayHoverIn), 0.0f, 0.5f, 0 },
            { "second half", Clip(&CPuzzleSignButton::PlayHoverOut), 0.5f, 1.0f, 0 } });
    using Anims::CTheoDialogBubble;
    // The two clips meet at 0.48, not in the middle, so hiding takes slightly longer than showing
    // (0.52 against 0.48).
    CheckClips(Make<CTheoDialogBubble>(),
        { { "show", Clip(&CTheoDialogBubble::PlayShowClip), 0.0f, 0.48f, 0 },
            { "hide", Clip(&CTheoDialogBubble::PlayHideClip), 0.48f, 1.0f, 0 } });
    // What plays from construction, and what waits.
    ExpectAnimator(*Built<Anims::CUpgradeArrow>(Anims::CUpgradeArrow::New()), 1, 1, -1, true);
    // The temporary Built lives until the end of the full statement, so the object is still there
    // throughout the check and goes away right after it. This pop-up plays at once but with loop
    // count 0, so it runs through its 2 seconds a single time.
    ExpectAnimator(
        *Built<Anims::CParkPuzzleUnlockPopup>(Anims::CParkPuzzleUnlockPopup::New()), 2, 2, 0, true);
    ExpectAnimator(
        *Built<Anims::CObstacleTutorialArrow>(Anims::CObstacleTutorialArrow::New()), 1, 1, -1, true);
    // Bound and 4 long, but not started: whoever shows this one has to play it.
    ExpectAnimator(*Built<Anims::CNewHOSceneUnlocked>(Anims::CNewHOSceneUnlocked::New()), 4, 4, 0, false);
    // ExpectAnimator demands speed 1, and this animator runs at 0.6, so its settings are checked
    // one by one. The animator is asserted first, as the next lines dereference it.
    const Built<Anims::CUnlockLockBigAnim> bigLock(Anims::CUnlockLockBigAnim::New());
    ASSERT_TRUE(bigLock->GetAnimator());
    EXPECT_FLOAT_EQ(bigLock->GetAnimator()->GetSpeed(), 0.6f);
    EXPECT_FALSE(bigLock->GetAnimator()->IsPlaying());
}

// No store is loaded, so the poses here are those from Build, including parts that begin hidden,
// shrunk or turned. Where a child is rotated, the angle needs a check of its own, because the
// shared place check does not compare rotations.
TEST_F(ParkScenes, MapObjectsOfTheUpgradePanelsAndTheWalkerBuildTheirTrees)
{
    using namespace Anims::Images;
    {
        // The ticket booth's lamps of levels 1 and 3 use each other's pictures, as the icons do.
        const Built<Anims::CTicketBooth1> one(Anims::CTicketBooth1::New());
        ExpectSprite(*one, 0, { L"tempComponent0", 369, -143, 54, 60 },
            Img_UpgradeScreen_MapAnimations_TicketBooth_3_lamps1_png());
        const Built<Anims::CTicketBooth3> three(Anims::CTicketBooth3::New());
        // The second lamp is transparent and uses blend mode 1, while the first lamp of the other
        // booth is opaque in mode 0.
        ExpectSprite(*three, 1, { L"tempComponent1", 351, -146, 64, 64, 0 },
            Img_UpgradeScreen_MapAnimations_TicketBooth_1_lamps1_png(), sf::Color::White, 1);
    }
    {
        // The slot machine's screen is tilted between two tiny dots above it.
        const Built<Anims::CSlowPackMan> screen(Anims::CSlowPackMan::New());
        ExpectSprite(*screen, 1, { L"tempComponent1", -483, 208, 27.62088f, 31.83961f },
            Img_UpgradeScreen_MapAnimations_VideoGamesSlot1_png());
        // The angle is in radians, about -23.9 degrees.
        EXPECT_FLOAT_EQ(ChildAt(*screen, 1)->GetRotation(), -0.4172215f);
        // The dot is 4 by 4, tinted green, and its depth of 2 keeps it in front of the screen at
        // 0.
        ExpectSprite(*screen, 2, { L"tempComponent2", -467.625f, 211.875f, 4, 4, 1, 2 },
            Img_UpgradeScreen_MapAnimations_LampON_png(), sf::Color(0, 255, 0, 255));
    }
    {
        // The lock: the key starts hidden.
        const Built<Anims::CUnlockWithKey> lock(Anims::CUnlockWithKey::New());
        // Even when shown, the key lies behind this part of the lock: its depth is 3 and that of
        // the top part is 5.
        ExpectSprite(*lock, 2, { L"tempComponent2", 38, -4, 52, 26, 0, 3 }, Img_UpgradeScreen_Key_png());
        ExpectSprite(
            *lock, 0, { L"tempComponent0", -13, 0, 40, 66, 1, 5 }, Img_UpgradeScreen_LockIconTop_png());
    }
    {
        const Built<Anims::CUpgradeNameAnim> name(Anims::CUpgradeNameAnim::New());
        // The text is a stand-by value that the class is built with; its users are expected to set
        // the real one through the label.
        ExpectLabel(*name, 0, { L"Text", 401, -23 },
            { L"Text Label", "Fonts/Tahoma_25.bin", sf::Color(255, 215, 0, 255), 0, 2, 784, 70, false });
        const Built<Anims::CWaitingForTrain> waiting(Anims::CWaitingForTrain::New());
        ExpectLabel(*waiting, 1, { L"tempComponent1", 0, -3 },
            { L"UI.WaitingTrainText", "Fonts/Tahoma_23.bin", sf::Color(251, 217, 5, 255), 2, 2, 296, 38,
                false });
    }
    {
        const Built<Anims::CTheoStoppingPoint> point(Anims::CTheoStoppingPoint::New());
        EXPECT_EQ(THolder<Core::CComponent>(point->GetName()), ChildAt(*point, 1));
        ExpectLabel(*point, 1, { L"Name", -2, -44, 0.7f, 0.7f },
            { L"Text Label", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 0, 368, 27, false });
        // The bubble starts shrunk and transparent, its text above its picture.
        const Built<Anims::CTheoDialogBubble> bubble(Anims::CTheoDialogBubble::New());
        // The label is scaled to a hundredth and the picture to 1 by 1, both with opacity 0, so
        // nothing of the bubble is seen before its show clip. For a sprite the scale is the drawn
        // size, which is why 1 means tiny there and 0.01 does so for the label.
        ExpectLabel(*bubble, 0, { L"Text", 3, -139, 0.01f, 0.01f, 0, 1 },
            { L"Text Label", "Fonts/Calibri_25.bin", sf::Color(0, 0, 0, 255), 2, 2, 292, 134, true });
        ExpectSprite(*bubble, 1, { L"tempComponent1", 0, -142, 1, 1, 0, 0 },
            Img_UpgradeScreen_DialogueBubblesForMap_png());
    }
}

// Depths decide the layering of the whole screen: the interface starts at 8000, the check box text
// lies at 8002 and the fader at 18000. The fader must stay above everything that it is to cover,
// so new widgets need depths below it.
TEST_F(ParkScenes, TheParkScreenAndItsInterfaceNestTheirWidgets)
{
    using namespace Anims::Images;
    const Built<Anims::CParkScreen> screen(Anims::CParkScreen::New());
    EXPECT_EQ(ChildNames(*screen),
        (std::vector<std::wstring> {
            L"ParkScreenUI", L"Fader", L"Tutor37Place", L"CheckBoxText", L"CheckBox", L"TextBack" }));
    // The fader is a black sheet of 1704 by 1076 around the centre, built transparent so that the
    // screen is visible at first.
    ExpectSprite(
        *screen, 1, { L"Fader", 0, 0, 1704, 1076, 0, 18000 }, Img_black_hole_png(), sf::Color(0, 0, 0, 255));
    ExpectLabel(*screen, 3, { L"CheckBoxText", -613, 490, 1, 1, 1, 8002 },
        { L"UI.showlockedscenes", "Fonts/Tahoma_23.bin", sf::Color::White, 0, 2, 275, 60, true });

    const THolder<Anims::CParkScreenUI> ui = screen->GetParkScreenUI();
    // The checks below read indices up to 16, the last of the seventeen.
    ASSERT_EQ(ui->GetChildren().size(), 17u);
    EXPECT_EQ(ui->GetDepth() - screen->GetDepth(), 8000);
    ExpectPlace(*ui, 0, { L"EyeButton", 0, -484 });
    ExpectPlace(*ui, 9, { L"FollowTheoBtn", 561, 360, 0.82f, 0.82f, 1, 10 });
    // Depth is relative to the interface, which itself lies at 8000, so this place is at 12444
    // seen from the screen and still under the fader.
    ExpectPlace(*ui, 17 - 1, { L"GoldTipPlace", -537, 316, 1.7f, 0.7f, 1, 4444 });
    // The park's menu button is built from a class of the minigame screens, so a change to that
    // class also reaches this screen.
    EXPECT_TRUE(dynamic_cast<Anims::CMinigameResetButton*>(ui->GetParkMenuBtn().Get()));
    EXPECT_EQ(THolder<Core::CComponent>(ui->GetParkDesignBtn()), ui->FindChild(L"ParkDesignBtn"));
    // Only the four icon zones are entered by name; the control list stays empty.
    auto& zones = ui->GetControlMap();
    // The map holds the zones by child name. The eye button is a child too, but asking the map for
    // it finds nothing.
    EXPECT_EQ(zones.size(), 4u);
    EXPECT_EQ(zones.at("IconZone2"), ui->FindChild(L"IconZone2"));
    EXPECT_EQ(zones.count("EyeButton"), 0u);
    EXPECT_TRUE(ui->GetControlList().empty());
    const THolder<Anims::CIconZone0> zone = ui->GetIconZone0();
    // The zone's child bears the zone's own name, so a search by that name has to start from the
    // right parent. It is stretched to 18 in x and flattened to 0.001 in y.
    ExpectPlace(*zone, 0, { L"IconZone0", 0, 0, 18, 0.001f });

    // The tool tips differ only by the side they stand on.
    const Built<Anims::CParkScreenToolTip> right(Anims::CParkScreenToolTip::New());
    const Built<Anims::CParkScreenToolTipTheo> left(Anims::CParkScreenToolTipTheo::New());
    // The pop-up picture stands at x 108 here and at -100 in the other class, at the same height,
    // so the two are not exact mirror images.
    ExpectPlace(*right, 1, { L"Back", 108, -24 });
    ExpectPlace(*left, 1, { L"Back", -100, -24 });
    ExpectLabel(*left, 0, { L"Text", -99, -25, 1, 1, 1, 1 },
        { L"Text Label", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 190, 34, true });
    // The base type is what general tool tip code sees. It must hand out the same two children,
    // with Back at index 1 and the label at index 0.
    Core::UI::CToolTip& tip = *right;
    EXPECT_EQ(THolder<Core::CComponent>(tip.GetBack()), ChildAt(*right, 1));
    EXPECT_EQ(THolder<Core::CComponent>(tip.GetLabel()), ChildAt(*right, 0));
    const THolder<Core::UI::CToolTipBack> back = tip.GetBack();
    // The cast is asserted because the picture's own children are read through this holder next.
    ASSERT_TRUE(dynamic_cast<Anims::CParkScreenToolTipBack*>(back.Get()));
    EXPECT_EQ(back->GetAnchor(), back->FindChild(L"Anchor"));
    ExpectSprite(*back, 0, { L"tempComponent0", 0, 0, 204, 44 }, Img_Market_SmallPopUp_png());

    const Built<Anims::CParkQuestPanel> quest(Anims::CParkQuestPanel::New());
    // The mark has depth 11, well in front of the panel's own depth.
    ExpectPlace(*quest, 3, { L"NewMark", -89, 20, 1, 1, 1, 11 });
    ExpectLabel(*quest, 6, { L"NoQuests", -244, 78 },
        { L"UI.NoQuestsText", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 0, 269, 29, false });

    const Built<Anims::CFollowTheodoreBtn> follow(Anims::CFollowTheodoreBtn::New());
    // The fill is transparent with blend mode 1, like the selection fill of the upgrade signs.
    ExpectSprite(*follow, 3, { L"tempComponent3", 0, 0, 60, 60, 0, 1 }, Img_UpgradeScreen_UBFill_png(),
        sf::Color::White, 1);
}

// The panel keeps its three list buttons in a vector for its users, besides the getters by name,
// and both ways have to lead to the same children. The signs share part names but differ in which
// parts exist and which are visible, so an index from one sign is not valid for another.
TEST_F(ParkScenes, UpgradePanelSignsAndPopUps)
{
    using namespace Anims::Images;
    {
        const Built<Anims::CUpgradePanelParent> panel(Anims::CUpgradePanelParent::New());
        const auto& list = panel->GetUpgradeListButtons();
        // The first and the last entry are read below, so a shorter list must stop the test here.
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0], THolder<Core::CComponent>(panel->GetUpgradeListButton0()));
        EXPECT_EQ(list[2], panel->FindChild(L"UpgradeListButton2"));
        EXPECT_EQ(panel->GetCoinIcon(), panel->FindChild(L"CoinIcon"));
        ExpectSprite(*panel, 7, { L"CoinIcon", -28, -68, 23, 29, 1, 19 }, Img_ui_Coin_png());
        // The waiting notice is part of the panel from the start but transparent.
        ExpectPlace(*panel, 8, { L"WaitingForTrain", -1, 24, 1, 1, 0, 10 });
    }
    {
        // The real sign shows its picture and arrow and no lock; the fixed locked look the other way.
        const Built<Anims::CUpgradeSignButton> sign(Anims::CUpgradeSignButton::New());
        EXPECT_EQ(ChildNames(*sign),
            (std::vector<std::wstring> {
                L"Main", L"UpgradeArrow", L"Picture", L"Filler", L"Selecter", L"Lock" }));
        // The lock has the same place, scale and depth in both signs. Opacity 0 here against 1 in
        // the locked sign makes the difference, and the picture is hidden there in turn.
        ExpectPlace(*sign, 5, { L"Lock", 0, 17, 0.68f, 0.68f, 0, 9 });
        ExpectSprite(*sign, 4, { L"Selecter", 0, 5, 90, 92, 0, 3 }, Img_UpgradeScreen_UBFill_png(),
            sf::Color::White, 1);
        EXPECT_EQ(THolder<Core::CComponent>(sign->GetLock()), ChildAt(*sign, 5));
        const Built<Anims::CFakeLockedUpgradeSignButton> locked(Anims::CFakeLockedUpgradeSignButton::New());
        ExpectPlace(*locked, 1, { L"Picture", -2, 10, 62, 64, 0, 8 });
        // The lock is child 4 here and child 5 in the real sign, so code that handles both should
        // go by name or getter.
        ExpectPlace(*locked, 4, { L"Lock", 0, 17, 0.68f, 0.68f, 1, 9 });
        const Built<Anims::CPuzzleSignButton> puzzle(Anims::CPuzzleSignButton::New());
        // The puzzle sign has neither an arrow nor a picture of its own, which leaves four
        // children.
        EXPECT_EQ(
            ChildNames(*puzzle), (std::vector<std::wstring> { L"Main", L"Filler", L"Selecter", L"Lock" }));
    }
    {
        const Built<Anims::CLockedUpgradePopUp> locked(Anims::CLockedUpgradePopUp::New());
        EXPECT_EQ(THolder<Core::CComponent>(locked->GetQuestText()), ChildAt(*locked, 1));
        ExpectLabel(*locked, 1, { L"QuestText", 143, -85, 0.7f, 0.7f, 1, 1 },
            { L"UI.UnlockUpgradeQuest", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 373, 170, true });

        const Built<Anims::CNewAreaUnlockedPopup> area(Anims::CNewAreaUnlockedPopup::New());
        // Indices 8 and 10 are read below; 10 is the last child.
        ASSERT_EQ(area->GetChildren().size(), 11u);
        ExpectLabel(*area, 8, { L"ArcadeZoneLabel", -2, 37, 1, 1, 1, 31 },
            { L"UI.NewArcadeZoneUnlocked", "Fonts/Tahoma_23.bin", sf::Color(255, 215, 0, 255), 2, 2, 444, 39,
                true });
        EXPECT_EQ(THolder<Core::CComponent>(area->GetClickToClose()), ChildAt(*area, 10));

        const Built<Anims::CObstaclePopup> obstacle(Anims::CObstaclePopup::New());
        ExpectSprite(*obstacle, 1, { L"tempComponent1", -150, -99, 226, 122, 1, 2 },
            Img_Dialogs_Emotions_Theodore_TheodoreOz_annoyed_png());
        // The mask is built transparent at depth 3, one step in front of the portrait at depth 2.
        ExpectSprite(*obstacle, 4, { L"ButtonMask", 58, -103, 218, 58, 0, 3 },
            Img_UpgradeScreen_QuestButtonFill_png());
        // The clear button is one of the general menu buttons, so the check goes by class and not
        // by name.
        EXPECT_TRUE(dynamic_cast<Anims::CButtonBase1*>(obstacle->GetClearButton().Get()));
    }
}

// The wheels' animation is loaded along with the train's, because each wheel is an object with its
// own animator. A train without the wheel animation in the store could not pass the check on the
// last wheel below.
TEST_F(ParkScenes, TrainsKeepEightWheelsAndHandOutTheirBubbles)
{
    using namespace Anims::Images;
    LoadStore({ L"MovingTrain_3_right", L"RedTrainWheel" });
    const THolder<Core::CContainer> made = Anims::MovingTrain::GetMap().at("MovingTrain_3_right")->Create();
    // The pointer is borrowed: the holder above keeps the object alive, so the removal has to come
    // after the last use of the pointer.
    auto* train = dynamic_cast<Anims::CMovingTrain_3_right*>(made.Get());
    ASSERT_TRUE(train);
    // The wheels are numbered 1 to 6, 8 and 9, which makes eight with 7 left out, so a loop over
    // the numbers would miss one. The tempComponent numbers follow the position in the list
    // instead: 7, 8 and 11.
    EXPECT_EQ(ChildNames(*train),
        (std::vector<std::wstring> { L"RedTrainWheel1", L"RedTrainWheel2", L"RedTrainWheel3",
            L"RedTrainWheel4", L"RedTrainWheel5", L"RedTrainWheel6", L"RedTrainWheel8", L"tempComponent7",
            L"tempComponent8", L"RedTrainWheel9", L"Map_train_bulbulator", L"tempComponent11" }));
    CRailTrainBase& base = *train;
    // The base hands out the bubbles, child 10, so its users need not know the train's class.
    EXPECT_EQ(base.GetMap_train_bulbulator(), ChildAt(*train, 10));
    ExpectPlace(*train, 10, { L"Map_train_bulbulator", 146, -176, 1, 1, 1, 2 });
    // Engine and wagon share depth 2 in the third train; the last wheel lies behind them.
    ExpectSprite(*train, 7, { L"tempComponent7", 96, -85, 194, 196, 1, 2 },
        Img_UpgradeScreen_MovingTrain_Train02_png());
    ExpectSprite(*train, 8, { L"tempComponent8", -109, 48, 310, 186, 1, 2 },
        Img_UpgradeScreen_MovingTrain_TrainVagon02_png());
    // This wheel has depth 0 and lies behind the wagon at 2, whereas the second wheel, at depth 3,
    // lies in front of it.
    ExpectPlace(*train, 9, { L"RedTrainWheel9", -208, 111, 0.7f, 1, 1, 0 });
    ExpectPlace(*train, 1, { L"RedTrainWheel2", 152, -29, 0.55f, 0.7f, 1, 3 });
    // The angle is 10 degrees in radians, checked separately since Pose carries no rotation.
    EXPECT_FLOAT_EQ(ChildAt(*train, 1)->GetRotation(), 0.174533f);
    ExpectAnimator(*train, 1, 1, -1, true);
    // The wheel takes 2 for its cycle and the train 1, and both run from Build with loop count -1.
    ExpectAnimator(*train->GetRedTrainWheel9(), 2, 2, -1, true);
    made->Remove(false);

    const Built<Anims::CMovingTrain_4_right> fourth(Anims::CMovingTrain_4_right::New());
    // In this train the same child has depth 1, where the third train has 2, so the layering of
    // one train cannot be assumed for another.
    ExpectPlace(*fourth, 7, { L"tempComponent7", 91, -79, 194, 196, 1, 1 });
}
