// The park family's generated classes build what their tables give: decorations and their folders, the
// decoration menu and its buttons, the castle pieces, the upgrade icons, the map animations and effects,
// the scene-entrance pop-ups and the park screen's widgets. A few classes of each group stand for the
// rest; every folder key is created by CatalogueFoldersTest.

#include "ParkSceneChecks.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/park/bench8.h"
#include "anims/park/bush4.h"
#include "anims/park/CastleCrest3.h"
#include "anims/park/CastleCrestPanel.h"
#include "anims/park/CastleUpgradeListButton.h"
#include "anims/park/CastleUpgradePanelParent.h"
#include "anims/park/DecorDeleteButton.h"
#include "anims/park/DecorGroupHint.h"
#include "anims/park/DecorGroupScrollButton.h"
#include "anims/park/DecorGroupSelectButton.h"
#include "anims/park/DecorLockedPopup.h"
#include "anims/park/DecorNameDebug.h"
#include "anims/park/DecorRotateButton.h"
#include "anims/park/UnlockWithKey.h"
#include "anims/park/DecorScrollButton.h"
#include "anims/park/DecorSelectButton.h"
#include "anims/park/DecorationMenu.h"
#include "anims/park/DecorationMenuTop.h"
#include "anims/park/GlowCrestButton.h"
#include "anims/park/NewDesignButtonButton.h"
#include "anims/park/ParkDesign.h"
#include "anims/park/TicketBooth_1.h"
#include "anims/park/TicketBooth_2.h"
#include "anims/park/TicketBooth_3.h"
#include "anims/park/folders/Benches.h"
#include "anims/park/folders/CastleCrests.h"
#include "anims/park/folders/UpgradeIcons.h"
#include "anims/menus/Place.h"
#include "anims/park/lamppost8.h"
#include "anims/story/CrestButton4.h"
#include "anims/park/table0.h"
#include "core3/Label.h"
#include "core3/Sprite.h"

#include <gtest/gtest.h>

using Core::THolder;
using namespace ParkSceneChecks;

TEST_F(ParkScenes, DecorationsShowOnePictureAboveTheirOrigin)
{
    using namespace Anims::Images;
    {
        const Built<Anims::Cbench8> bench(Anims::Cbench8::New());
        EXPECT_EQ(bench->GetAnimationName(), L"bench8");
        ASSERT_EQ(bench->GetChildren().size(), 1u);
        ExpectSprite(*bench, 0, { L"tempComponent0", -4, -18, 102, 102 }, Img_ParkDecor_Benches_Bench11_png());
        EXPECT_FALSE(bench->GetAnimator());
    }
    {
        // The deepest bottom edge (52 below the origin) and the shallowest (12).
        const Built<Anims::Cbush4> bush(Anims::Cbush4::New());
        ExpectSprite(*bush, 0, { L"tempComponent0", -12, -20, 132, 144 }, Img_ParkDecor_Bushes_Bush5_png());
        const Built<Anims::Clamppost8> lamp(Anims::Clamppost8::New());
        ExpectSprite(*lamp, 0, { L"tempComponent0", -1, -78, 60, 180 }, Img_ParkDecor_Lampposts_Lamppost9_png());
    }
    {
        // Tables: the picture's bottom edge 30 below the origin.
        const Built<Anims::Ctable0> table(Anims::Ctable0::New());
        ExpectSprite(*table, 0, { L"tempComponent0", 0, -16, 96, 92 }, Img_ParkDecor_Tables_Table1_png());
    }
}

TEST_F(ParkScenes, FoldersCreateTheClassOfEachName)
{
    const THolder<Core::CContainer> bench = Anims::Benches::GetMap().at("bench8")->Create();
    EXPECT_TRUE(dynamic_cast<Anims::Cbench8*>(bench.Get()));
    EXPECT_EQ(Anims::Benches::GetMap().count("Bench8"), 0u);
    EXPECT_EQ(Anims::Benches::GetMap().count("bench08"), 0u);
    bench->Remove(false);

    const THolder<Core::CContainer> crest = Anims::CastleCrests::GetMap().at("CastleCrest3")->Create();
    ASSERT_TRUE(dynamic_cast<Anims::CCastleCrest3*>(crest.Get()));
    ExpectSprite(*crest, 0, { L"tempComponent0", 0, 0, 78, 136 },
        Anims::Images::Img_UpgradeScreen_CastleCrests_CastleCrest3_png());
    EXPECT_EQ(Anims::CastleCrests::GetMap().count("CrestLockedPopup"), 0u);
    crest->Remove(false);

    const THolder<Core::CContainer> icon = Anims::UpgradeIcons::GetMap().at("Carousel_2")->Create();
    EXPECT_EQ(icon->GetAnimationName(), L"Carousel_2");
    ExpectSprite(*icon, 0, { L"tempComponent0", 0, 0, 140, 140 },
        Anims::Images::Img_UpgradeScreen_UpgradeIcons_Carousel_2_png());
    EXPECT_FALSE(icon->GetAnimator());
    EXPECT_EQ(Anims::UpgradeIcons::GetMap().count("Carousel_4"), 0u);
    EXPECT_EQ(Anims::UpgradeIcons::GetMap().count("RollerCoaster_1"), 0u);
    icon->Remove(false);
}

TEST_F(ParkScenes, TheTicketBoothIconsOfLevelsOneAndThreeShowEachOthersPicture)
{
    using namespace Anims::Images;
    const Built<Anims::CTicketBooth_1> one(Anims::CTicketBooth_1::New());
    const Built<Anims::CTicketBooth_2> two(Anims::CTicketBooth_2::New());
    const Built<Anims::CTicketBooth_3> three(Anims::CTicketBooth_3::New());
    ExpectSprite(*one, 0, { L"tempComponent0", 0, 0, 140, 140 }, Img_UpgradeScreen_UpgradeIcons_TicketBooth_3_png());
    ExpectSprite(*two, 0, { L"tempComponent0", 0, 0, 140, 140 }, Img_UpgradeScreen_UpgradeIcons_TicketBooth_2_png());
    ExpectSprite(*three, 0, { L"tempComponent0", 0, 0, 140, 140 },
        Img_UpgradeScreen_UpgradeIcons_TicketBooth_1_png());
}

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
    EXPECT_EQ(Child(*menu, 0), THolder<Core::CComponent>(menu->GetDecorGroupScrollButtonRight()));
    EXPECT_EQ(Child(*menu, 3), THolder<Core::CComponent>(menu->GetDecorationMenuTop()));
    ExpectSprite(*menu, 2, { L"BackPanel", 0, 0, 538, 184, 1, 22 }, Img_UpgradeScreen_DecorationUITop_png());
    // Init made the arrows, the top bar and the delete button child controls.
    EXPECT_EQ(menu->GetChildControls().size(), 4u);

    const THolder<Anims::CDecorationMenuTop> top = menu->GetDecorationMenuTop();
    ASSERT_EQ(top->GetChildren().size(), 9u);
    EXPECT_EQ(Child(*top, 1)->GetName(), L"tempComponent1");
    ExpectLabel(*top, 2, { L"ChooseDecor", 2, -84, 1, 1, 0, 26 },
        { L"UI.choosedecor", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 2, 251, 37, false });
    ExpectLabel(*top, 6, { L"ChooseCategory", 1, -84, 1, 1, 1, 26 },
        { L"UI.choosecategory", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 267, 35, false });
    ExpectLabel(*top, 7, { L"Gold50", 116, -84, 1, 1, 0, 26 },
        { L"50", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 2, 33, 29, false });
    ExpectPlace(*top, 5, { L"DecorScrollButtonRight", 217, 0, -1, 1, 1, 1 });
    EXPECT_EQ(THolder<Core::CComponent>(top->GetGoldIcon()), Child(*top, 8));
    EXPECT_EQ(top->GetChildControls().size(), 2u);

    const Built<Anims::CDecorDeleteButton> remove(Anims::CDecorDeleteButton::New());
    ExpectSprite(*remove, 2, { L"tempComponent2", 0, 0, 138, 42, 0, 1 }, Img_UpgradeScreen_DecorButtonFill_png(),
        sf::Color::White, 1);
    ExpectLabel(*remove, 3, { L"tempComponent3", -2, -7, 1, 1, 1, 0 },
        { L"UI.BtnDelete", "Fonts/Tahoma_23.bin", sf::Color(251, 217, 5, 255), 2, 2, 116, 43, false });
}

TEST_F(ParkScenes, TheDecorationButtonHandsOutItsPartsInTheBasesOrder)
{
    using namespace Anims::Images;
    const Built<Anims::CDecorSelectButton> button(Anims::CDecorSelectButton::New());
    EXPECT_EQ(ChildNames(*button),
        (std::vector<std::wstring> { L"Lock", L"Frame", L"NewLabel", L"FlipButton", L"NewGlow", L"Place",
            L"Check", L"Lighter" }));
    CParkDecorButton& base = *button;
    EXPECT_EQ(base.GetLock(), button->FindChild(L"Lock"));
    EXPECT_EQ(base.GetFlipButton(), button->FindChild(L"FlipButton"));
    EXPECT_EQ(base.GetLighter(), button->FindChild(L"Lighter"));
    EXPECT_EQ(base.GetNewGlow(), button->FindChild(L"NewGlow"));
    EXPECT_EQ(base.GetNewLabel(), button->FindChild(L"NewLabel"));
    EXPECT_EQ(base.GetCheck(), button->FindChild(L"Check"));
    EXPECT_EQ(base.GetFrame(), button->FindChild(L"Frame"));
    EXPECT_EQ(THolder<Core::CComponent>(button->GetPlace()), button->FindChild(L"Place"));
    // Both anchors are scaled, so what is added to them is scaled too.
    ExpectPlace(*button, 1, { L"Frame", -5, 0, 1.34375f, 1.21875f, 1, 1 });
    ExpectPlace(*button, 5, { L"Place", -5, 0, 2, 1.4375f, 1, 1 });
    ExpectSprite(*button, 4, { L"NewGlow", -28, -42, 65, 32, 1, 1 }, Img_UpgradeScreen_NewQuestGlow_png());
    ExpectLabel(*button, 2, { L"NewLabel", -28, -42, 1, 1, 1, 5 },
        { L"UI.new", "Fonts/Tahoma_16.bin", sf::Color(100, 205, 255, 255), 2, 2, 69, 35, false });
    ExpectPlace(*button, 3, { L"FlipButton", 31, -42, 1, 1, 0, 4 });
    EXPECT_EQ(button->GetChildControls().size(), 1u);

    const Built<Anims::CDecorGroupSelectButton> group(Anims::CDecorGroupSelectButton::New());
    CParkDecorGroupButton& groupBase = *group;
    EXPECT_EQ(groupBase.GetDecorText(), group->FindChild(L"DecorText"));
    EXPECT_EQ(groupBase.GetIconPlace(), group->FindChild(L"IconPlace"));
    EXPECT_EQ(THolder<Core::CComponent>(group->GetFrame()), group->FindChild(L"Frame"));
    ExpectSprite(*group, 0, { L"Frame", 0, 0, 122, 110, 0, 2 }, Img_UpgradeScreen_DecorFrame_png());
}

TEST_F(ParkScenes, HintsPopUpsAndLabelsOfTheDecorations)
{
    using namespace Anims::Images;
    const Built<Anims::CDecorGroupHint> hint(Anims::CDecorGroupHint::New());
    ExpectLabel(*hint, 0, { L"tempComponent0", 84, -56, 0.9f, 0.9f, 1, 31 },
        { L"UI.DecorLockedPopupText", "Fonts/Tahoma_23.bin", sf::Color(255, 0, 0, 255), 2, 2, 158, 119, true });
    ExpectSprite(*hint, 1, { L"tempComponent1", 85, -55, 170, 110, 1, 30 }, Img_ui_PopUpWindow_png());

    const Built<Anims::CDecorLockedPopup> locked(Anims::CDecorLockedPopup::New());
    ASSERT_EQ(locked->GetChildren().size(), 5u);
    EXPECT_EQ(THolder<Core::CComponent>(locked->GetTrophieText()), Child(*locked, 3));
    ExpectLabel(*locked, 3, { L"TrophieText", 162, -31, 0.8f, 0.8f, 1, 0 },
        { L"Complete a level in under 90 seconds", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 0, 258, 74, true });
    ExpectSprite(*locked, 4, { L"tempComponent4", 35, -39, 34, 44 }, Img_TrophyScreen_Trophy_png());

    const Built<Anims::CDecorNameDebug> name(Anims::CDecorNameDebug::New());
    ExpectLabel(*name, 0, { L"Text", 5, 36, 1, 1, 1, 10 },
        { L"Text Label", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 352, 34, false });
}

TEST_F(ParkScenes, TheDesignButtonKeepsItsPartsInAnotherOrderThanItDrawsThem)
{
    using namespace Anims::Images;
    const Built<Anims::CNewDesignButtonButton> button(Anims::CNewDesignButtonButton::New());
    EXPECT_EQ(ChildNames(*button),
        (std::vector<std::wstring> { L"MouseOverSprite", L"Label", L"tempComponent2", L"NormalSprite" }));
    ExpectSprite(*button, 0, { L"MouseOverSprite", 0, 0, 142, 56, 0, 2 }, Img_ui_MarketAutoFillButtonFill_png(),
        sf::Color::White, 1);
    ExpectSprite(*button, 3, { L"NormalSprite", -1, -1, 136, 56, 1, 0 }, Img_ui_MarketAutoFillButtonFill_png());
    ExpectLabel(*button, 1, { L"Label", 0, -1, 1, 1, 1, 4 },
        { L"UI.btnDesign", "Fonts/Tahoma_23.bin", sf::Color(251, 217, 5, 255), 2, 2, 124, 38, false });
    EXPECT_EQ(THolder<Core::CComponent>(button->GetNormalSprite()), Child(*button, 3));
    EXPECT_EQ(THolder<Core::CComponent>(button->GetLabel()), Child(*button, 1));
}

TEST_F(ParkScenes, TheCastlePanelsTestTheMouseAgainstTheirHitBoxes)
{
    using namespace Anims::Images;
    const Built<Anims::CCastleUpgradeListButton> entry(Anims::CCastleUpgradeListButton::New());
    Core::UI::CControlBase& control = *entry;
    EXPECT_EQ(control.GetSelf(), entry->FindChild(L"HitBox"));
    ExpectSprite(*entry, 2, { L"HitBox", 0, -8, 160, 130, 0, 0 }, Img_black_hole_png());
    ExpectPlace(*entry, 5, { L"UnlockWithKey", 1, 13, 1, 1, 1, 10 });
    EXPECT_EQ(entry->GetTagValue(), 0);

    const Built<Anims::CCastleUpgradePanelParent> panel(Anims::CCastleUpgradePanelParent::New());
    Core::UI::CControlBase& panelControl = *panel;
    EXPECT_EQ(panelControl.GetSelf(), panel->FindChild(L"HitBox"));
    ExpectSprite(*panel, 3, { L"HitBox", 1, -7, 670, 238, 1, 0 }, Img_UpgradeScreen_UpgradeWindowBack_png());
    ExpectPlace(*panel, 0, { L"GroupScrollButtonRight", 275, 0, -1, 1, 1, 23 });
    ExpectPlace(*panel, 2, { L"GroupScrollButtonLeft", -276, -1, 1, 1, 1, 23 });
    EXPECT_EQ(panel->GetChildControls().size(), 2u);

    const Built<Anims::CCastleCrestPanel> crests(Anims::CCastleCrestPanel::New());
    ASSERT_EQ(crests->GetChildren().size(), 9u);
    const float xs[] = { -200, -100, 0, 100, 200 };
    for (int i = 0; i < 5; ++i)
        ExpectPlace(*crests, 4 + i, { L"CrestButton" + std::to_wstring(i), xs[i], 5, 1, 1, 1, 0 });
    EXPECT_EQ(THolder<Core::CComponent>(crests->GetCrestButton4()), Child(*crests, 8));
    EXPECT_EQ(crests->GetChildControls().size(), 5u);

    // The big glow is drawn smaller than its picture.
    const Built<Anims::CGlowCrestButton> glow(Anims::CGlowCrestButton::New());
    ExpectSprite(*glow, 0, { L"tempComponent0", 0, 0, 88, 104 }, Img_UpgradeScreen_CastleCrests_Glow_big_png());
}

TEST_F(ParkScenes, DecorationAndCastleButtonsPlayTheirStateClips)
{
    LoadStore({ L"DecorDeleteButton", L"DecorScrollButton", L"DecorGroupScrollButton", L"DecorRotateButton",
        L"DecorGroupSelectButton", L"NewDesignButtonButton", L"ParkDesign", L"CastleUpgradeListButton" });
    const std::vector<ClipCase> fifths = ButtonStateClips();
    const std::vector<ClipCase> quarters = QuarterStateClips();
    CheckClips(Make<Anims::CDecorDeleteButton>(), fifths);
    CheckClips(Make<Anims::CNewDesignButtonButton>(), fifths);
    CheckClips(Make<Anims::CParkDesign>(), fifths);
    CheckClips(Make<Anims::CCastleUpgradeListButton>(), fifths);
    CheckClips(Make<Anims::CDecorScrollButton>(), quarters);
    CheckClips(Make<Anims::CDecorGroupScrollButton>(), quarters);
    CheckClips(Make<Anims::CDecorRotateButton>(), quarters);
    std::vector<ClipCase> group = fifths;
    group.back().start = 0.82f;
    CheckClips(Make<Anims::CDecorGroupSelectButton>(), group);

    const Built<Anims::CDecorDeleteButton> button(Anims::CDecorDeleteButton::New());
    const THolder<Core::CAnimator> animator = button->GetAnimator();
    ASSERT_TRUE(animator);
    EXPECT_FLOAT_EQ(animator->GetDuration(), 1.0f);
    EXPECT_FALSE(animator->IsPlaying());
}
