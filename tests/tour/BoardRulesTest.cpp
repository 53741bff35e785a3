// The board rules each find a fault of their kind on a small board of their own in the device's window
// (needs an X display), the faults the sample data's minigames showed: a badge's text under its plate
// and a point past the screen's edge, a place that draws nothing (a drawn place, and one the board keeps as a
// point, and one that only the ground may outline), a needle of the board's own on bare ground, kinds in close
// greens, faces told apart only by a small mark, a board picture over a panel, an index shown as a text and
// a button under another; and each passes the same board once it is mended.

#include "core3/BitmapFont.h"
#include "core3/Container.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/BoardRules.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using namespace DeviceShot;

class BoardRulesOnFixtures : public PointerScreenFixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Board rules"); }

    // A picture of one colour, w x h design units, centred at x, y on the container.
    static THolder<Core::CSprite> Picture(const THolder<Core::CContainer>& on, const wchar_t* name, sf::Color colour,
        float x, float y, float w, float h, int depth = 0)
    {
        const THolder<Core::CSprite> picture = Core::CSprite::Create(
            Core::CTextureResource::Create("images/black_hole.png", Core::Bounds(), 1), colour, 0);
        picture->SetScale(w, h);
        picture->SetPosition(x, y);
        picture->SetDepth(depth);
        picture->SetName(name);
        on->AddChild(picture);
        return picture;
    }

    THolder<Core::CContainer> Group(const wchar_t* name, float x, float y)
    {
        const THolder<Core::CContainer> group = Core::CContainer::Create();
        group->SetName(name);
        Place(group, x, y);
        return group;
    }

    // A container of the board at a position on it.
    static THolder<Core::CContainer> Inner(const THolder<Core::CContainer>& board, const wchar_t* name, float x, float y)
    {
        const THolder<Core::CContainer> inner = Core::CContainer::Create();
        inner->SetName(name);
        inner->SetPosition(x, y);
        board->AddChild(inner);
        return inner;
    }

    static std::function<Frame()> Draw()
    {
        return [] { return Step(0.0f); };
    }

    static BoardRules::Part Named(const char* what, const char* name) { return { what, { name } }; }
};

// A badge's text under the opaque plate drawn over it is found, and so is a point past the top of the
// screen; the plate moved aside and the point brought in, both show. A part that names nothing is
// found too.
TEST_F(BoardRulesOnFixtures, HiddenPiecesFindsABadgeUnderItsPlateOrAPointPastTheScreen)
{
    const THolder<Core::CContainer> board = Group(L"Board", 0.0f, 0.0f);
    Picture(board, L"Ground", sf::Color(60, 60, 60), 0.0f, 0.0f, 1200.0f, 800.0f);
    const THolder<Core::CLabel> badge = Core::CLabel::Create(Core::GetFont("Fonts/Tahoma_23.bin"), L"2x", 0,
        sf::Color(250, 200, 40), Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, 100.0f, false, false);
    badge->SetName(L"Badge");
    badge->SetDepth(1);
    badge->SetPosition(-200.0f, -300.0f);
    board->AddChild(badge);
    const THolder<Core::CSprite> plate = Picture(board, L"Plate", sf::Color(120, 30, 30), -200.0f, -300.0f, 120.0f, 60.0f, 2);
    const THolder<Core::CSprite> high = Picture(board, L"High", sf::Color(250, 200, 40), 300.0f, -540.0f, 60.0f, 60.0f, 1);
    Step(0.0f);
    const std::vector<BoardRules::Part> pieces = { Named("badge", "Badge"), Named("point", "High") };
    std::vector<std::string> found = BoardRules::HiddenPieces(board, Draw(), pieces);
    ASSERT_EQ(found.size(), 2u) << (found.empty() ? "" : found.front());
    EXPECT_NE(found[0].find("is hidden by what is drawn over it"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("lies off the screen"), std::string::npos) << found[1];

    plate->SetDepth(0);
    high->SetPosition(300.0f, -400.0f);
    Step(0.0f);
    found = BoardRules::HiddenPieces(board, Draw(), pieces);
    EXPECT_TRUE(found.empty()) << found.front();
    EXPECT_EQ(BoardRules::HiddenPieces(board, Draw(), { Named("stone", "Stone") }).size(), 1u)
        << "a part that names nothing";
}

// The eight places of a ring that draw nothing (their pictures clear) are found, and so are places the
// board keeps as points with no picture there (the ring's picture, far larger than a place, does not
// count); with a mark drawn at each, they pass.
TEST_F(BoardRulesOnFixtures, BlankAndUnmarkedPlacesFindPlacesThatDrawNothing)
{
    const THolder<Core::CContainer> board = Group(L"Board", 0.0f, 0.0f);
    Picture(board, L"Ground", sf::Color(60, 60, 60), 0.0f, 0.0f, 1200.0f, 800.0f);
    Picture(board, L"Ring", sf::Color(80, 80, 110), 0.0f, 0.0f, 600.0f, 600.0f, 1);
    const THolder<Core::CContainer> place = Inner(board, L"Place", -250.0f, 0.0f);
    const THolder<Core::CSprite> mark = Picture(place, L"Mark", sf::Color(200, 200, 230), 0.0f, 0.0f, 90.0f, 90.0f, 2);
    mark->SetOpacity(0.0f); // a clear picture, as a hit area's
    Step(0.0f);
    const std::vector<BoardRules::Part> places = { Named("place", "Place") };
    EXPECT_EQ(BoardRules::BlankPlaces(board, Draw(), places).size(), 1u);
    const Core::Bounds point(840.0f + 210.0f, 840.0f + 290.0f, 525.0f - 40.0f, 525.0f + 40.0f);
    EXPECT_EQ(BoardRules::UnmarkedPlaces(board, { point }, {}).size(), 1u);
    EXPECT_EQ(BoardRules::UnmarkedPlaces(board, { point }, {}, Draw()).size(), 1u)
        << "the ring's plain fill under every place marks none of them";
    EXPECT_EQ(BoardRules::UnmarkedPlaces(board, {}, {}).size(), 1u) << "no place at all";

    mark->SetOpacity(1.0f);
    Picture(board, L"PointMark", sf::Color(200, 200, 230), 250.0f, 0.0f, 90.0f, 90.0f, 2);
    Step(0.0f);
    EXPECT_TRUE(BoardRules::BlankPlaces(board, Draw(), places).empty());
    EXPECT_TRUE(BoardRules::UnmarkedPlaces(board, { point }, {}).empty());
}

// A place the board keeps as a point, which a shape's corner crosses, draws nothing; outlined by lines
// each far smaller than the place (as a background paints its cells) it is marked, but only with a line
// along each of its sides. A needle of the board's own standing on bare ground is found (it reads as a
// stray piece); on its dial it passes.
TEST_F(BoardRulesOnFixtures, OutlinedPlacesAndFixturesOnTheirDials)
{
    const THolder<Core::CContainer> board = Group(L"Board", 0.0f, 0.0f);
    Picture(board, L"Ground", sf::Color(60, 60, 60), 0.0f, 0.0f, 1200.0f, 800.0f);
    Picture(board, L"Corner", sf::Color(110, 110, 140), -240.0f, -40.0f, 80.0f, 80.0f, 1);
    const Core::Bounds cell(840.0f - 240.0f, 840.0f - 160.0f, 525.0f - 40.0f, 525.0f + 40.0f);
    Step(0.0f);
    EXPECT_EQ(BoardRules::UnmarkedPlaces(board, { cell }, {}, Draw()).size(), 1u) << "a corner crossing the place";
    const sf::Color line(170, 170, 170);
    Picture(board, L"LineLeft", line, -240.0f, 0.0f, 3.0f, 84.0f, 2);
    Picture(board, L"LineTop", line, -200.0f, -40.0f, 84.0f, 3.0f, 2);
    Step(0.0f);
    EXPECT_EQ(BoardRules::UnmarkedPlaces(board, { cell }, {}, Draw()).size(), 1u) << "lines along two sides";
    Picture(board, L"LineRight", line, -160.0f, 0.0f, 3.0f, 84.0f, 2);
    Picture(board, L"LineBottom", line, -200.0f, 40.0f, 84.0f, 3.0f, 2);
    Step(0.0f);
    EXPECT_TRUE(BoardRules::UnmarkedPlaces(board, { cell }, {}, Draw()).empty());

    const THolder<Core::CContainer> meter = Inner(board, L"Meter", 300.0f, 200.0f);
    Picture(meter, L"Needle", sf::Color(190, 34, 28), -30.0f, 0.0f, 70.0f, 10.0f, 3);
    Step(0.0f);
    const std::vector<BoardRules::Part> fixtures = { Named("needle", "Meter") };
    const std::vector<std::string> found = BoardRules::BareFixtures(board, Draw(), fixtures);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("stands on bare ground"), std::string::npos) << found[0];
    Picture(board, L"Dial", sf::Color(220, 210, 180), 270.0f, 200.0f, 90.0f, 90.0f, 2);
    Step(0.0f);
    EXPECT_TRUE(BoardRules::BareFixtures(board, Draw(), fixtures).empty());
    EXPECT_EQ(BoardRules::BareFixtures(board, Draw(), { Named("gauge", "Gauge") }).size(), 1u)
        << "a part that names nothing";
}

// Sticks in a green and a teal that lie close are found; in green, red and blue they pass. Two cards of
// one suit told apart only by a small bar are found; with a large mark of its own each, they pass.
TEST_F(BoardRulesOnFixtures, AlikeKindsAndFacesFindCloseColoursAndSmallMarks)
{
    const THolder<Core::CContainer> board = Group(L"Board", 0.0f, 0.0f);
    Picture(board, L"Ground", sf::Color(30, 30, 30), 0.0f, 0.0f, 1200.0f, 800.0f);
    const THolder<Core::CSprite> green = Picture(board, L"Green", sf::Color(60, 160, 80), -300.0f, -200.0f, 40.0f, 160.0f, 1);
    const THolder<Core::CSprite> teal = Picture(board, L"Teal", sf::Color(50, 165, 120), -200.0f, -200.0f, 40.0f, 160.0f, 1);
    const THolder<Core::CContainer> two = Inner(board, L"Two", 100.0f, 0.0f);
    const THolder<Core::CContainer> five = Inner(board, L"Five", 300.0f, 0.0f);
    for (const THolder<Core::CContainer>& card : { two, five })
        Picture(card, L"Face", sf::Color(40, 150, 60), 0.0f, 0.0f, 140.0f, 210.0f, 1);
    Picture(two, L"Bar", sf::Color(10, 10, 10), -40.0f, -80.0f, 6.0f, 30.0f, 2);
    const THolder<Core::CSprite> bar = Picture(five, L"Bar", sf::Color(10, 10, 10), -10.0f, -80.0f, 6.0f, 30.0f, 2);
    Step(0.0f);
    const std::vector<BoardRules::Part> sticks = { Named("green stick", "Green"), Named("teal stick", "Teal") };
    const std::vector<BoardRules::Part> faces = { Named("the two", "Two"), Named("the five", "Five") };
    EXPECT_EQ(BoardRules::AlikeKinds(board, Draw(), sticks).size(), 1u);
    EXPECT_EQ(BoardRules::AlikeFaces(board, Draw(), faces).size(), 1u);

    teal->SetColor(sf::Color(200, 50, 40));
    bar->SetScale(90.0f, 120.0f);
    bar->SetPosition(0.0f, 20.0f);
    Step(0.0f);
    EXPECT_TRUE(BoardRules::AlikeKinds(board, Draw(), sticks).empty());
    EXPECT_TRUE(BoardRules::AlikeFaces(board, Draw(), faces).empty());
}

// A pile of the board's cards over the quest panel, an index shown as a card's text and a level button
// over Back are found; moved aside, worded, and apart, they pass.
TEST_F(BoardRulesOnFixtures, PanelsTextsAndButtonsFindWhatStandsInTheirWay)
{
    const THolder<Core::CContainer> board = Group(L"Board", 0.0f, 0.0f);
    const THolder<Core::CSprite> pile = Picture(board, L"Pile", sf::Color(90, 60, 120), 450.0f, 320.0f, 150.0f, 210.0f, 3);
    const THolder<Core::CContainer> quests = Group(L"QuestList", 520.0f, 400.0f);
    Picture(quests, L"Frame", sf::Color(40, 40, 70), 0.0f, 0.0f, 240.0f, 220.0f, 1);
    const THolder<Core::CLabel> face = Core::CLabel::Create(Core::GetFont("Fonts/Tahoma_23.bin"), L"6_1", 0,
        sf::Color::White, Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, 200.0f, false, false);
    face->SetName(L"Face");
    face->SetDepth(4);
    face->SetPosition(-300.0f, 0.0f);
    board->AddChild(face);
    const THolder<Core::CSprite> level = Picture(board, L"Level", sf::Color(200, 200, 200), -700.0f, -420.0f, 52.0f, 52.0f, 2);
    Picture(board, L"Back", sf::Color(60, 60, 160), -730.0f, -440.0f, 128.0f, 84.0f, 1);
    Step(0.0f);
    EXPECT_EQ(BoardRules::OverThePanels(board, { quests }).size(), 1u);
    EXPECT_EQ(BoardRules::IdentifierTexts(board).size(), 1u);
    const std::vector<BoardRules::Part> buttons = { Named("level button", "Level"), Named("Back", "Back") };
    EXPECT_EQ(BoardRules::OverlappingPieces(board, buttons).size(), 1u);
    // Drawn under the panel's frame, the pile is covered by it as a layout may have it.
    pile->SetDepth(0);
    Step(0.0f);
    EXPECT_TRUE(BoardRules::OverThePanels(board, { quests }).empty()) << "the pile under the frame";
    pile->SetDepth(3);

    pile->SetPosition(150.0f, 0.0f);
    face->SetText(L"Six of clubs");
    level->SetPosition(-500.0f, -420.0f);
    Step(0.0f);
    EXPECT_TRUE(BoardRules::OverThePanels(board, { quests }).empty());
    EXPECT_TRUE(BoardRules::IdentifierTexts(board).empty());
    EXPECT_TRUE(BoardRules::OverlappingPieces(board, buttons).empty());
}

} // namespace
