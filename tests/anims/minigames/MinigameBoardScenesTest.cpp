// The generated minigame boards and the scenes built around them (the Mystery Castle board and
// characters, the Vizezuzev Edavir back, chip and board card, the Rune Matching, Two Match, Train Tracks
// and Key Board boards, the gold pop-up, the card pop-up, the Trivia button, the market window and the
// inventory dialog) build what their tables give and hand their parts out as their minigames read them.

#include "SceneChecks.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/menus/DealNewPopup.h"
#include "anims/menus/Place.h"
#include "anims/menus/Plus5goldcont.h"
#include "anims/minigames/common/CardPopup.h"
#include "anims/minigames/corner_block/CornerPlus5gold.h"
#include "anims/minigames/key_board/KeyBoardNo.h"
#include "anims/minigames/key_board/KeyBoardPlaces.h"
#include "anims/minigames/market/InventoryScreen.h"
#include "anims/minigames/market/MarketPlace.h"
#include "anims/minigames/mystery_castle/MtsteryCastleBack.h"
#include "anims/minigames/mystery_castle/MysteryFlag.h"
#include "anims/minigames/mystery_castle/MysteryItem4.h"
#include "anims/minigames/rune_matching/RuneBack.h"
#include "anims/minigames/rune_matching/RunePopup.h"
#include "anims/minigames/rune_matching/RunesButton.h"
#include "anims/minigames/train_tracks/TStone3.h"
#include "anims/minigames/train_tracks/TrainSpeedUpAnim.h"
#include "anims/minigames/train_tracks/TrainTracksBack.h"
#include "anims/minigames/train_tracks/TrainTracksPanel.h"
#include "anims/minigames/train_tracks/folders/TrainTracksBacks.h"
#include "anims/minigames/trivia/TriviaButton.h"
#include "anims/minigames/trivia/TriviaMarkerCorrect.h"
#include "anims/minigames/two_match/TwoMatchWallpaperAnim.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenArrowSide.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenCardAnim.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenCounter.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandBack.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandShadow.h"
#include "anims/minigames/vizezuzev_edavir/IslandChip.h"
#include "anims/minigames2/folders/MysteryItems.h"
#include "anims/minigames3/folders/TrainTracksPipes.h"
#include "anims/registry/KeyBoardPlacesAnim.h"
#include "anims/registry/TwoMatchWallpaper.h"
#include "anims/story/AcceptQuestButton.h"
#include "core3/ClipRect.h"
#include "core3/Registry/ContainerR.h"
#include "minigames/ForbiddenIslandCard.h"
#include "park/MarketWindow.h"

#include <cmath>
#include <string>

using namespace MinigameChecks;
using namespace Anims::Images;

namespace {

// Shared setup for the board tests. SetUpTestSuite runs once, before the first test, so the image
// handles the sprite checks compare against come from a filled catalogue. TearDown runs after each
// test, also after one that a failed ASSERT cut short, and leaves the animation store empty. The
// checks that a scene has no animator depend on that: an animation left over from an earlier test
// would give the scene one.
class MinigameBoardScenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void TearDown() override { LoadStore({}); }
};

// Half of pi: rotations in the expected rows are in radians. Positive turns point down and
// negative ones up, as the chip's arrows show, because y grows downwards on these boards.
constexpr float kQuarterTurn = 1.5707963f;

// Lets two holders be compared by the address of the component they hold, so the castle checks ask
// for the very same object and not for an equal one. The pointer is only compared, never kept.
const Core::CComponent* Raw(const THolder<Core::CComponent>& c) { return c.Get(); }

} // namespace

// Fourteen children are one background at index 0, twelve rooms and the PopUp label at index 13.
// The rooms are then checked a second way, through the map that is keyed by name.
TEST_F(MinigameBoardScenes, TheCastleBoardKeepsItsTwelveRoomsByNameAndAnEmptyRuleText)
{
    const Built<Anims::CMtsteryCastleBack> board(Anims::CMtsteryCastleBack::New());
    ASSERT_EQ(board->GetChildren().size(), 14u);
    // After the name and position a sprite row gives width and height, while ExpectRow gives scale
    // factors in the same two places. Rotation, opacity and depth follow in both, and values left
    // out fall back to the defaults of the row.
    ExpectSprite(*board, 0, { L"tempComponent0", 0, 0, 1680, 1050 },
        Img_Minigames_MysteryCastle_MtsteryCastleBack_png());
    ExpectRow(*board, 4, { L"Slot2_1", 205, -253 });
    ExpectRow(*board, 11, { L"Slot1_4", -74, 250 });
    ExpectLabel(*board, 13, { L"PopUp", 443, 109 },
        { L"", "Fonts/Tahoma_16.bin", sf::Color(227, 165, 49, 255), 2, 1, 284, 198, true });
    EXPECT_EQ(board->GetPopUp().Get(), board->FindChild(L"PopUp").Get());

    // The game looks every cell of its grid up; the cut-off corners are absent.
    auto& places = board->GetPlaces();
    // Two calls must give the same map object, so a caller may hold on to the reference for as
    // long as the board lives.
    EXPECT_EQ(&places, &board->GetPlaces());
    // Together with the loop below this shuts out stray keys: the loop proves twelve expected
    // names are present, and the size leaves no room for another.
    EXPECT_EQ(places.size(), 12u);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 5; ++row) {
            // Names are column first, then row, so column 1 and row 4 give Slot1_4.
            const std::string name = "Slot" + std::to_string(column) + "_" + std::to_string(row);
            SCOPED_TRACE(name);
            // Of the 3 x 5 = 15 cells, row 0 keeps only column 1 and row 4 lacks column 0. That
            // drops Slot0_0, Slot2_0 and Slot0_4 and leaves the twelve rooms.
            const bool missing = (row == 0 && column != 1) || (row == 4 && column == 0);
            // An ASSERT rather than an EXPECT, because the lookup with at() below throws when the
            // key is absent. Widening the name character by character is enough for FindChild,
            // since the names are plain ASCII.
            ASSERT_EQ(places.contains(name), !missing);
            if (!missing) {
                EXPECT_EQ(
                    Raw(places.at(name)), Raw(board->FindChild(std::wstring(name.begin(), name.end()))));
            }
        }
    EXPECT_EQ(Raw(places.at("Slot1_0")), Raw(THolder<Core::CComponent>(board->GetSlot1_0())));
}

TEST_F(MinigameBoardScenes, CastleCharactersStandOverTheirGlowsWithTheirNameFlag)
{
    // The game makes its pieces by name.
    const THolder<Core::CContainer> made = Anims::MysteryItems::Get("MysteryItem4")->Create();
    // The braces matter. With round brackets this line would declare a function taking a parameter
    // called made, not build an object.
    const Built<Anims::CMysteryItem4> item { THolder<Anims::CMysteryItem4>(made) };
    // Stops the test before an empty holder is dereferenced, should the factory have made
    // something of another type.
    ASSERT_TRUE(item.Holder());
    EXPECT_EQ(ChildNames(*item),
        (std::vector<std::wstring> {
            L"tempComponent0", L"tempComponent1", L"tempComponent2", L"MysteryFlag" }));
    // Item 4 alone sits off centre.
    ExpectSprite(*item, 0, { L"tempComponent0", 0, -11, 164, 192 },
        Img_Minigames_MysteryCastle_MysteryItems_Char5Glow2_png());
    ExpectSprite(*item, 1, { L"tempComponent1", 0, -10, 164, 192, 0, 0, 1 },
        Img_Minigames_MysteryCastle_MysteryItems_Char5Glow1_png());
    // Only the character picture has opacity 1. The glow at index 1 starts at opacity 0, and the
    // depths 0, 1, 2 and 3 stack glow, second glow, character and flag in that order.
    ExpectSprite(*item, 2, { L"tempComponent2", 0, -10, 132, 160, 0, 1, 2 },
        Img_Minigames_MysteryCastle_MysteryItems_MysteryItem4_png());
    ExpectRow(*item, 3, { L"MysteryFlag", 0, 62, 1.3f, 1.3f, 0, 1, 3 });
    EXPECT_EQ(THolder<Core::CComponent>(item->GetMysteryFlag()), ChildAt(*item, 3));
    EXPECT_EQ(item->GetMysteryFlag()->GetText()->GetText(), L"Text Label");
    // The store is still empty at this point, so the character is built complete but without an
    // animator.
    EXPECT_FALSE(item->GetAnimator());

    // The store has to be filled before New, because the scene looks for its animation while it is
    // being built. That is why a second character is made here instead of reusing the first.
    LoadStore({ L"MysteryItem4" });
    const Built<Anims::CMysteryItem4> animated(Anims::CMysteryItem4::New());
    ExpectAnimator(*animated, { 1, 2, 0, false });
    ExpectClip(
        *animated, [&] { animated->PlayClip(); }, 0.0f, 0.3f);
}

// Child order and drawing order differ on this board. The shadow is the first child yet has depth
// 30, while the background is the last child and stays at the default depth, so it is the depths
// that put one on top and the other at the bottom.
TEST_F(MinigameBoardScenes, TheIslandBackLaysItsShadowOverAndItsBackgroundUnderEverything)
{
    const Built<Anims::CForbiddenIslandBack> back(Anims::CForbiddenIslandBack::New());
    EXPECT_EQ(ChildNames(*back),
        (std::vector<std::wstring> { L"tempComponent0", L"ChestsPos", L"tempComponent2", L"tempComponent3",
            L"tempComponent4", L"ForbiddenCounter", L"tempComponent6" }));
    ExpectSprite(*back, 0, { L"tempComponent0", 0, 0, 1680, 1050, 0, 1, 30 },
        Img_Minigames_ForbiddenIsland_ForbiddenIslandShadow_png());
    ExpectLabel(*back, 2, { L"tempComponent2", 436, -474, 1, 1, 0, 1, 2 },
        { L"Minigames.movesremaining", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 232, 38 });
    ExpectSprite(
        *back, 4, { L"tempComponent4", -580, -105, 400, 138, kQuarterTurn, 1, 1 }, Img_ui_PonyPopUp_png());
    ExpectSprite(*back, 6, { L"tempComponent6", 0, 0, 1680, 1050 },
        Img_Minigames_PuzzlesScreen_PuzzlesScreenBack_png());
    // The getter returns a holder of the child's own type, so it is converted to a component
    // holder before it can be compared with what FindChild gives.
    EXPECT_EQ(THolder<Core::CComponent>(back->GetChestsPos()), back->FindChild(L"ChestsPos"));
    EXPECT_FLOAT_EQ(back->GetChestsPos()->GetPosition().x, -616);
    EXPECT_EQ(THolder<Core::CComponent>(back->GetForbiddenCounter()), ChildAt(*back, 5));

    const Built<Anims::CForbiddenIslandShadow> shadow(Anims::CForbiddenIslandShadow::New());
    // The final colour is the tint expected on the picture, here a dark grey. The 186 by 206 size
    // equals that of the cracked overlay on a board card.
    ExpectSprite(
        *shadow, 0, { L"tempComponent0", 0, 0, 186, 206 }, Img_black_hole_png(), sf::Color(64, 64, 64, 255));
}

TEST_F(MinigameBoardScenes, TheChipsArrowsPointFourWaysAndMoveFromTheStart)
{
    // The arrows are scenes of their own nested in the chip, so it is their animation, not one for
    // the chip, that must be in the store before the chip is built.
    LoadStore({ L"ForbiddenArrowSide" });
    const Built<Anims::CIslandChip> chip(Anims::CIslandChip::New());
    ASSERT_EQ(chip->GetChildren().size(), 5u);
    ExpectSprite(*chip, 0, { L"tempComponent0", 0, 0, 76, 138 },
        Img_Minigames_ForbiddenIsland_ForbiddenSeaHorse_png());
    ExpectRow(*chip, 1, { L"Right", 55, -5 });
    // One picture serves all four directions. It points right as drawn, a horizontal scale of -1
    // mirrors it to the left, and quarter turns of opposite sign make it point down and up.
    ExpectRow(*chip, 2, { L"Left", -55, -5, -1, 1 });
    ExpectRow(*chip, 3, { L"Down", 0, 88, 1, 1, kQuarterTurn });
    ExpectRow(*chip, 4, { L"Up", 0, -90, 1, 1, -kQuarterTurn });
    // Listed in child order, so that entry i is child i + 1; child 0 is the chip's own picture.
    const THolder<Anims::CForbiddenArrowSide> arrows[]
        = { chip->GetRight(), chip->GetLeft(), chip->GetDown(), chip->GetUp() };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(THolder<Core::CComponent>(arrows[i]), ChildAt(*chip, i + 1));
        // Ends the test at a missing animator, which the next two lines would otherwise
        // dereference.
        ASSERT_TRUE(arrows[i]->GetAnimator());
        EXPECT_TRUE(arrows[i]->GetAnimator()->IsPlaying());
        // Building the chip started this animation, so the test stops it itself.
        arrows[i]->GetAnimator()->Stop();
    }
}

TEST_F(MinigameBoardScenes, ABoardCardShowsOnlyWhatItsPlaceHoldsUntilItCracks)
{
    {
        // Without its animation in the store the card is built all the same, without an animator.
        const Built<Anims::CForbiddenCardAnim> bare(Anims::CForbiddenCardAnim::New());
        EXPECT_FALSE(bare->GetAnimator());
        // Carries no expectation: the point is that playing a clip on a card without an animator
        // returns normally. A call that used the absent animator would bring the test down.
        bare->PlayCrack();
    }
    LoadStore({ L"ForbiddenCardAnim" });
    const Built<Anims::CForbiddenCardAnim> card(Anims::CForbiddenCardAnim::New());
    EXPECT_EQ(ChildNames(*card), (std::vector<std::wstring> { L"Place", L"tempComponent1" }));
    // The cracked picture is present from the start but at opacity 0, so at first only the
    // contents of Place can be seen.
    ExpectSprite(*card, 1, { L"tempComponent1", 0, 0, 186, 206, 0, 0 },
        Img_Minigames_ForbiddenIsland_ForbiddenCardCracked_png());
    // The game works through its card base.
    CForbiddenIslandCard& base = *card;
    EXPECT_EQ(base.GetPlace(), card->FindChild(L"Place"));
    ExpectAnimator(*card, { 1, 1, 0, false });
    // The three clips are stretches of a single timeline: crack runs from 0 to 0.2, break carries
    // on from 0.2 to 0.4, and repair sits apart at 0.6 to 0.8. Changing the timing of the
    // animation means moving these limits with it.
    ExpectClip(
        *card, [&] { base.PlayCrack(); }, 0.0f, 0.2f);
    ExpectClip(
        *card, [&] { base.PlayRepair(); }, 0.6f, 0.8f);
    ExpectClip(
        *card, [&] { base.PlayBreak(); }, 0.2f, 0.4f);
}

TEST_F(MinigameBoardScenes, TheGoldPopUpWaitsHiddenAtHalfSizeForItsAnimation)
{
    {
        const Built<Anims::CCornerPlus5gold> bare(Anims::CCornerPlus5gold::New());
        EXPECT_FALSE(bare->GetAnimator());
    }
    LoadStore({ L"CornerPlus5gold" });
    const Built<Anims::CCornerPlus5gold> gold(Anims::CCornerPlus5gold::New());
    ASSERT_EQ(gold->GetChildren().size(), 1u);
    // The container starts at half scale with opacity 0, so nothing shows until the animation
    // brings it up.
    ExpectRow(*gold, 0, { L"Plus5goldcont", 0, 0, 0.5f, 0.5f, 0, 0 });
    EXPECT_EQ(THolder<Core::CComponent>(gold->GetPlus5goldcont()), ChildAt(*gold, 0));
    // The caption the scene is built with is 3, whatever number its class name carries.
    EXPECT_EQ(gold->GetPlus5goldcont()->GetText()->GetText(), L"3");
    ExpectAnimator(*gold, { 1, 0.5f, 0, false });
}

TEST_F(MinigameBoardScenes, TheRuneBoardsBonusRowsLineUpAcrossItsLists)
{
    const Built<Anims::CRuneBack> board(Anims::CRuneBack::New());
    ASSERT_EQ(board->GetChildren().size(), 32u);
    ExpectSprite(
        *board, 1, { L"Circle", 4, -86, 706, 706, 0, 1, 50 }, Img_Minigames_RuneMatching_RuneCircle_png());
    EXPECT_EQ(THolder<Core::CComponent>(board->GetCircleCentre()), board->FindChild(L"CircleCentre"));
    ExpectLabel(*board, 7, { L"tempComponent7", 627, -308, 1, 1, 0, 1, 1 },
        { L"300", "fonts/english/debug_info.bin", sf::Color::White, 0, 2, 41, 39 });
    // An entry without a group shows its id.
    ExpectLabel(*board, 18, { L"tempComponent18", 471, 253, 1, 1, 0, 1, 1 },
        { L"5", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 0, 220, 200, true });

    // The first and last entries are compared with their own getters, which catches a list built
    // in the wrong direction or shifted by one.
    const auto& blocked = board->GetBlocked();
    ASSERT_EQ(blocked.size(), 4u);
    EXPECT_EQ(blocked[0], THolder<Core::CComponent>(board->GetBlocked0()));
    EXPECT_EQ(blocked[3], THolder<Core::CComponent>(board->GetBlocked3()));
    // The four bonus lists are parallel: index i stands for the same row in each, so adding a row
    // means extending all of them in the same order.
    const auto& prices = board->GetBonusPrices();
    const auto& texts = board->GetBonusTexts();
    const auto& coins = board->GetBonusCoins();
    const auto& markers = board->GetBonusMarkers();
    // The sizes are asserted before the loop, since the loop indexes every list up to 4 without
    // further checks.
    ASSERT_EQ(prices.size(), 5u);
    ASSERT_EQ(texts.size(), 5u);
    ASSERT_EQ(coins.size(), 5u);
    ASSERT_EQ(markers.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Adds the row number to any failure message raised inside the loop.
        SCOPED_TRACE(i);
        // Price, coin and tick of a row share its line.
        EXPECT_NEAR(prices[i]->GetPosition().y, coins[i]->GetPosition().y, 3);
        EXPECT_NEAR(prices[i]->GetPosition().y, markers[i]->GetPosition().y, 8);
        // Casting to a reference throws if the entry is not a label, which fails the test at once.
        // Only the first row starts with a price of 300; the other four start at 0.
        EXPECT_EQ(dynamic_cast<Core::CLabel&>(*prices[i]).GetText(), i == 0 ? L"300" : L"0");
        // These entries have no group, so they show their ids, which run from 1 to 5 while the
        // index runs from 0 to 4.
        EXPECT_EQ(dynamic_cast<Core::CLabel&>(*texts[i]).GetText(), std::to_wstring(i + 1));
        EXPECT_TRUE(dynamic_cast<Anims::CTriviaMarkerCorrect*>(markers[i].Get()));
    }
    EXPECT_EQ(THolder<Core::CComponent>(board->GetPopup()), board->FindChild(L"Popup"));
    EXPECT_EQ(THolder<Core::CComponent>(board->GetRunePopup()), board->FindChild(L"RunePopup"));
    // Depth is read relative to the board by subtracting the board's own, so the check holds
    // wherever the board itself is placed in depth.
    EXPECT_EQ(board->GetRunePopup()->GetDepth() - board->GetDepth(), 350);
}

TEST_F(MinigameBoardScenes, TheDealNewButtonTakesClicksOnItsCaptionStripAndPlaysItsStateClips)
{
    // The button is built as part of the board, so its animation must be in the store before the
    // board is made.
    LoadStore({ L"RunesButton" });
    const Built<Anims::CRuneBack> board(Anims::CRuneBack::New());
    const THolder<Anims::CRunesButton> button = board->GetRunesButton();
    ExpectRow(*board, 12, { L"RunesButton", -494, 135, 1, 1, 0, 1, 2 });
    ExpectLabel(*button, 0, { L"Label", 0, -1, 1, 1, 0, 1, 2 },
        { L"Minigames.dealnew", "Fonts/Tahoma_23.bin", sf::Color(245, 200, 43, 255), 2, 2, 140, 34 });
    // The scale fixes the clickable size: a place 64 units square gives 64 x 2.3125 = 148 by 64 x
    // 0.46875 = 30. Its centre is the button position plus its own offset, -494 + 2 = -492 and 135
    // - 2 = 133.
    ExpectRow(*button, 1, { L"Place", 2, -2, 2.3125f, 0.46875f, 0, 1, 1 });
    // The 148 x 30 strip of the place is hit, the glow never; the board sits at the origin here.
    EXPECT_TRUE(button->GetPlace()->HitTest(Core::Vector2(-492 + 73, 133 + 14)));
    // The strip reaches 74 to each side of its centre, so 73 is a hit and 76 a miss.
    EXPECT_FALSE(button->GetPlace()->HitTest(Core::Vector2(-492 + 76, 133)));
    EXPECT_FALSE(ChildAt(*button, 2)->HitTest(Core::Vector2(-492, 133)));
    ExpectAnimator(*button, { 1, 1, 0, false });
    // Clip numbers do not follow the timeline. By time the order is 1, 3, 4, 2, 5, each lasting
    // 0.2, and together they cover 0 to 1.0 without a gap.
    ExpectClip(
        *button, [&] { button->PlayStateClip1(); }, 0.0f, 0.2f);
    ExpectClip(
        *button, [&] { button->PlayStateClip2(); }, 0.6f, 0.8f);
    ExpectClip(
        *button, [&] { button->PlayStateClip3(); }, 0.2f, 0.4f);
    ExpectClip(
        *button, [&] { button->PlayStateClip4(); }, 0.4f, 0.6f);
    ExpectClip(
        *button, [&] { button->PlayStateClip5(); }, 0.8f, 1.0f);
}

TEST_F(MinigameBoardScenes, TheTwoMatchBoardHandsItsMarkersLightsAndCogwheelsToItsBase)
{
    const Built<Anims::CTwoMatchWallpaperAnim> board(Anims::CTwoMatchWallpaperAnim::New());
    ASSERT_EQ(board->GetChildren().size(), 56u);
    // The game works through the board's base.
    CTwoMatchWallpaper& base = *board;
    // A small table of the markers that only hold a position. Each must exist, sit at the given
    // point and have opacity 0.
    const struct {
        THolder<Core::CComponent> marker;
        float x, y;
    } markers[] = { { base.GetBoardPos(), -202, -359 }, { base.GetQuotaPos(), -375, 14 },
        { base.GetNeedQuotaPos(), -358, -125 }, { base.GetWiredCardsPos(), 267, -42 } };
    for (const auto& m : markers) {
        ASSERT_TRUE(m.marker);
        EXPECT_FLOAT_EQ(m.marker->GetPosition().x, m.x);
        EXPECT_FLOAT_EQ(m.marker->GetPosition().y, m.y);
        EXPECT_FLOAT_EQ(m.marker->GetOpacity(), 0);
    }
    EXPECT_EQ(base.GetFinishButton(), board->FindChild(L"FinishButton"));
    ExpectRow(*board, 54, { L"FinishButton", 0, 326, 1, 1, 0, 1, 7 });

    const auto& lights = base.GetLights();
    const auto& cogwheels = base.GetCogwheels();
    ASSERT_EQ(lights.size(), 13u);
    ASSERT_EQ(cogwheels.size(), 14u);
    for (std::size_t k = 0; k < lights.size(); ++k) {
        // The name check also fixes the order of the list: entry k has to be the light numbered k.
        EXPECT_EQ(lights[k]->GetName(), L"Light" + std::to_wstring(k));
        EXPECT_FLOAT_EQ(lights[k]->GetOpacity(), 0);
        // Each light sits over one of the thirteen lamps.
        int lampsUnder = 0;
        // Children 24 to 36 are the thirteen lamps. A light counts as over a lamp when both x and
        // y differ by at most 3, and exactly one lamp may match: 0 means the light is misplaced, 2
        // that lamps coincide.
        for (std::size_t lamp = 24; lamp <= 36; ++lamp) {
            const THolder<Core::CComponent> l = ChildAt(*board, lamp);
            if (std::abs(l->GetPosition().x - lights[k]->GetPosition().x) <= 3
                && std::abs(l->GetPosition().y - lights[k]->GetPosition().y) <= 3)
                ++lampsUnder;
        }
        EXPECT_EQ(lampsUnder, 1) << "light " << k;
    }
    // The cogwheels take up children 9 to 22 in list order, so the last one, k = 13, is child 22.
    for (std::size_t k = 0; k < cogwheels.size(); ++k)
        EXPECT_EQ(cogwheels[k], ChildAt(*board, 9 + k));
    EXPECT_EQ(lights[12], THolder<Core::CComponent>(board->GetLight12()));
    // Component names count from 0 and picture names from 1, hence Cogwheel13 with picture 14.
    ExpectSprite(*board, 22, { L"Cogwheel13", -56, -333, 124, 124, 0, 1, 9 },
        Img_Minigames_TwoMatch_Cogwheel_14_png());
    ExpectLabel(*board, 53, { L"Move", 333, -229, 1, 1, 0, 1, 1 },
        { L"Minigames.orderbig", "Fonts/Tahoma_23.bin", sf::Color(248, 237, 194, 255), 2, 2, 102, 30 });
}

TEST_F(MinigameBoardScenes, TrainTracksBackSpeedUpHintAndMovingStones)
{
    const Built<Anims::CTrainTracksBack> back(Anims::CTrainTracksBack::New());
    EXPECT_EQ(ChildNames(*back), (std::vector<std::wstring> { L"tempComponent0", L"GoBtn", L"Panel" }));
    ExpectSprite(
        *back, 0, { L"tempComponent0", 0, -3, 1680, 1050 }, Img_Minigames_TrainTracks_TrainTracksBack_png());
    ExpectRow(*back, 1, { L"GoBtn", 8, -593, 1, 1, 0, 1, 100 });
    EXPECT_EQ(THolder<Core::CComponent>(back->GetGoBtn()), ChildAt(*back, 1));
    EXPECT_EQ(THolder<Core::CComponent>(back->GetPanel()), ChildAt(*back, 2));
    // The minigame makes it by name: the screensaver's back, with the panel that spells its caption out.
    const Built<Core::CContainer> byName(Anims::TrainTracksBacks::Get("TrainTracksBack")->Create());
    // The minigame sees the back through this base type. The checks after it show that the object
    // made by name is still the full board and that its panel can be reached through the base.
    const THolder<CTrainTracksBackAnim> named = byName.Holder().Cast<CTrainTracksBackAnim>();
    ASSERT_TRUE(named);
    EXPECT_TRUE(dynamic_cast<Anims::CTrainTracksBack*>(named.Get()));
    EXPECT_EQ(named->GetPanel()->GetQuotaText()->GetText(), L"QUOTA");

    // Both names are loaded in one call, ahead of building either scene.
    LoadStore({ L"TrainSpeedUpAnim", L"TStone3" });
    const Built<Anims::CTrainSpeedUpAnim> hint(Anims::CTrainSpeedUpAnim::New());
    ExpectRow(*hint, 0, { L"TrainSpeedUp", -90, 8, 0.5f, 0.5f, 0, 0 });
    ExpectAnimator(*hint, { 1, 0.5f, 0, false });

    // The game makes a stone by name; it moves at once and without end.
    const THolder<Core::CContainer> made = Anims::TrainTracksPipes::Get("TStone3")->Create();
    // Braces again, for the same reason as with the castle character: round brackets would declare
    // a function.
    const Built<Anims::CTStone3> stone { THolder<Anims::CTStone3>(made) };
    ASSERT_TRUE(stone.Holder());
    ExpectRow(*stone, 0, { L"TrainStone3", 0, 0, 0.9f, 0.9f });
    // The -1 and true are what set the stone apart from the other scenes here, which expect 0 and
    // false: it repeats without end and is already playing when built.
    ExpectAnimator(*stone, { 1, 1, -1, true });
    stone->GetAnimator()->Stop();
    const Built<Core::CContainer> second { Anims::TrainTracksPipes::Get("TStone3")->Create() };
    // Each Create must give a new stone. The first is still held by made, so its address cannot
    // have been reused, and different addresses really do mean different objects.
    EXPECT_NE(second.Holder().Get(), made.Get());
}

TEST_F(MinigameBoardScenes, TheKeyBoardBoardKeepsItsMarksOutOfSightUntilTheGameShowsThem)
{
    const Built<Anims::CKeyBoardPlaces> board(Anims::CKeyBoardPlaces::New());
    EXPECT_EQ(ChildNames(*board),
        (std::vector<std::wstring> { L"tempComponent0", L"KeyBoardNo", L"tempComponent2", L"OptionsText",
            L"tempComponent4", L"MovesText", L"KeyBoardOk" }));
    // The game works through the board's base.
    CKeyBoardPlacesAnim& base = *board;
    // These are the texts the scene is built with, before a game writes its own values: 88 for the
    // moves and an empty string for the options.
    EXPECT_EQ(base.GetMovesText()->GetText(), L"88");
    EXPECT_EQ(base.GetOptionsText()->GetText(), L"");
    for (const THolder<Core::CContainer>& mark : { base.GetKeyBoardOk(), base.GetKeyBoardNo() }) {
        ASSERT_TRUE(mark);
        EXPECT_FLOAT_EQ(mark->GetOpacity(), 0);
        // The marks are hidden twice over, by opacity 0 and by position. A back 1680 wide and
        // centred on 0 ends at -840, so anything beyond -1500 lies well outside it, and showing a
        // mark takes both a move and an opacity change.
        EXPECT_LT(mark->GetPosition().x, -1500);
    }
    // The tick is the same class as the markers in the rune board's bonus rows, so a change to
    // that scene shows on both boards.
    EXPECT_TRUE(dynamic_cast<Anims::CTriviaMarkerCorrect*>(base.GetKeyBoardOk().Get()));
    EXPECT_TRUE(dynamic_cast<Anims::CKeyBoardNo*>(base.GetKeyBoardNo().Get()));
    ExpectLabel(*board, 4, { L"tempComponent4", 190, 260, 1, 1, 0, 1, 1 },
        { L"Minigames.moves_remaining", "Fonts/Tahoma_23.bin", sf::Color::White, 1, 2, 600, 32 });
}

TEST_F(MinigameBoardScenes, TheCardPopUpAndTheTriviaButton)
{
    const Built<Anims::CCardPopup> popup(Anims::CCardPopup::New());
    EXPECT_EQ(ChildNames(*popup),
        (std::vector<std::wstring> { L"tempComponent0", L"Text2", L"Place", L"tempComponent3", L"Text" }));
    ExpectSprite(*popup, 0, { L"tempComponent0", 0, 0, 544, 228 }, Img_MainMenu_ConfirmWindowBack_png());
    // The second text is centred and wraps inside the dialog; the hint keeps to the right.
    ExpectLabel(*popup, 1, { L"Text2", 1, 21, 1, 1, 0, 1, 1 },
        { L"Minigames.cardpopup2", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 476, 76, true });
    ExpectLabel(*popup, 3, { L"tempComponent3", 91, 80, 1, 1, 0, 1, 1 },
        { L"UI.DialogClickToContinue", "Fonts/Calibri_18_Italic.bin", sf::Color::White, 1, 2, 254, 30 });
    ExpectLabel(*popup, 4, { L"Text", -4, -49, 1, 1, 0, 1, 1 },
        { L"Minigames.cardpopup", "Fonts/PlayFont.bin", sf::Color(255, 215, 0, 255), 2, 2, 500, 54 });
    // Child order runs against the names: Text2 is child 1 and Text is child 4, so the getters are
    // checked against fixed indices.
    EXPECT_EQ(THolder<Core::CComponent>(popup->GetText2()), ChildAt(*popup, 1));
    EXPECT_EQ(THolder<Core::CComponent>(popup->GetText()), ChildAt(*popup, 4));

    // Loaded only now because the button alone is checked for an animator; the pop-up above was
    // built with an empty store.
    LoadStore({ L"TriviaButton" });
    const Built<Anims::CTriviaButton> trivia(Anims::CTriviaButton::New());
    ExpectLabel(*trivia, 0, { L"Label", 0, 0, 1, 1, 0, 1, 2 },
        { L"Trivia Button", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 476, 36 });
    ExpectRow(*trivia, 1, { L"Place", 2, -2, 4.59375f, 0.625f });
    // The line starts at opacity 0 and has the highest depth of the three parts checked, 4 against
    // 2 for the caption.
    ExpectSprite(*trivia, 2, { L"tempComponent2", -4, 0, 334, 4, 0, 0, 4 }, Img_ui_Line_png());
    ExpectAnimator(*trivia, { 1, 1, 0, false });
}

TEST_F(MinigameBoardScenes, TheMarketWindowIsHoveredOverItsTopPictureAlone)
{
    LoadStore({ L"MarketPlace" });
    const Built<Anims::CMarketPlace> market(Anims::CMarketPlace::New());
    ASSERT_EQ(market->GetChildren().size(), 17u);
    EXPECT_TRUE(dynamic_cast<Core::CClipRect*>(ChildAt(*market, 6).Get()));
    ExpectLabel(*market, 14, { L"PopUpText", 1, 85, 1, 1, 0, 0, 100 },
        { L"UI.MarketPopUp", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 0, 180, 24 });
    // The market code works through the window's base.
    CMarketWindow& window = *market;
    const auto& buyPlaces = window.GetBuyPlaces();
    ASSERT_EQ(buyPlaces.size(), 3u);
    // The list counts from 0 and the names from 1, so entry 0 is BuyPlace1 and entry 2 is
    // BuyPlace3.
    EXPECT_EQ(buyPlaces[0], THolder<Core::CComponent>(market->FindChild(L"BuyPlace1")));
    EXPECT_EQ(buyPlaces[2], THolder<Core::CComponent>(market->FindChild(L"BuyPlace3")));
    EXPECT_EQ(window.GetSellerPlace(), market->FindChild(L"SellerPlace"));
    EXPECT_EQ(window.GetStartPlace(), market->FindChild(L"StartPlace"));
    EXPECT_EQ(window.GetEndPlace(), market->FindChild(L"EndPlace"));
    EXPECT_EQ(window.GetMoneyPlace(), market->FindChild(L"MoneyPlace"));
    EXPECT_EQ(window.GetGoods(), market->FindChild(L"Goods"));
    // GetSelf gives the HitBox child, not the window, so hover tests see only that area and not
    // the window's other parts.
    EXPECT_EQ(window.GetSelf(), market->FindChild(L"HitBox"));
    // The buy places lie inside the window, not on its hover area's edge: a point of the start place
    // (left of the window top) is not over the window.
    EXPECT_FALSE(window.GetSelf()->HitTest(window.GetStartPlace()->GetPosition()));
    EXPECT_TRUE(window.GetSelf()->HitTest(Core::Vector2(100, 100)));
    ExpectAnimator(*market, { 1, 1, 0, false });
    // Hovering plays a clip that ends at 0.2 and leaving plays one that starts at 0.6. Reading the
    // limits from the animator shows which clip was chosen without letting time pass.
    window.OnMouseEnter();
    EXPECT_FLOAT_EQ(market->GetAnimator()->GetEndTime(), 0.2f);
    window.OnMouseLeave();
    EXPECT_FLOAT_EQ(market->GetAnimator()->GetStartTime(), 0.6f);
}

TEST_F(MinigameBoardScenes, TheInventoryDialogKeepsItsSlotsAndHitBoxUnderAndItsFaderOverEverything)
{
    const Built<Anims::CInventoryScreen> inventory(Anims::CInventoryScreen::New());
    ASSERT_EQ(inventory->GetChildren().size(), 17u);
    ExpectLabel(*inventory, 4, { L"InventoryText", -286, -254, 1, 1, 0, 1, 4 },
        { L"UI.dragitemstogrid", "Fonts/Tahoma_25.bin", sf::Color(253, 187, 29, 255), 1, 2, 304, 34 });
    ExpectLabel(*inventory, 13, { L"RotateText", 340, 351, 1, 1, 0, 1, 1 },
        { L"UI.torotate", "Fonts/Calibri_18_Italic.bin", sf::Color::White, 0, 2, 300, 70, true });
    // A black sheet that starts at opacity 0, so it can darken the whole dialog once it is faded
    // in.
    ExpectSprite(*inventory, 8, { L"Fader", -3, 112, 1680, 1050, 0, 0, 12000 }, Img_black_hole_png(),
        sf::Color::Black);
    // Starts below the depths expected of the children, so the first one compared replaces it. The
    // Fader is left out, and the highest depth that remains, measured from the dialog's own, must
    // stay under 12000 or that part would show through the darkening.
    int highest = -1000;
    for (const THolder<Core::CComponent>& child : inventory->GetChildren())
        if (child->GetName() != L"Fader")
            highest = std::max(highest, child->GetDepth() - inventory->GetDepth());
    EXPECT_LT(highest, 12000);
    // A depth of -1 relative to the dialog puts this child beneath everything at depth 0 or above,
    // although it comes near the end of the child list.
    EXPECT_EQ(ChildAt(*inventory, 15)->GetDepth() - inventory->GetDepth(), -1);
    EXPECT_EQ(inventory->GetSelf(), inventory->FindChild(L"HitBox"));
    // The HitBox is the last of the seventeen children, so a part appended after it would break
    // this index check but not the lookup by name above.
    EXPECT_EQ(inventory->GetSelf(), ChildAt(*inventory, 16));
}
