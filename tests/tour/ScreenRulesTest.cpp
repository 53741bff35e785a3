// The screen rules each find a fault of their kind on a small screen of their own in the device's window
// (needs an X display): white on a light grey ground and the other poor grounds met by eye, a dim text
// that holds still, a text under a disabled screen that keeps its look, a text let off its lock that does
// not read beneath it, a text and a control drawn above the panel they belong to (a tool tip's too), a
// text that its window's edge cuts, and a panel's or a tool tip's text left showing once it has closed;
// and each passes the same screen once it is mended.

#include "core3/BitmapFont.h"
#include "core3/Container.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "core3/UI/Button.h"
#include "core3/UI/ControlBase.h"
#include "core3/UI/ToolTip.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/ScreenRules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using namespace DeviceShot;

// A tool tip as the generated hints build it: its picture one level down, in its background part, and
// its text beside that part.
class FixtureTipBack : public Core::UI::CToolTipBack {
public:
    THolder<Core::CComponent> GetAnchor() override { return {}; }
};
class FixtureTip : public Core::UI::CToolTip {
public:
    THolder<Core::UI::CToolTipBack> GetBack() override { return m_back; }
    THolder<Core::CLabel> GetLabel() override { return m_label; }
    THolder<Core::UI::CToolTipBack> m_back;
    THolder<Core::CLabel> m_label;
};

class ScreenRulesOnFixtures : public PointerScreenFixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Screen rules"); }

    // A picture of one colour, w x h design units, centred at x, y on the container.
    static THolder<Core::CSprite> Picture(
        const THolder<Core::CContainer>& on, sf::Color colour, float x, float y, float w, float h, int depth = 0)
    {
        const THolder<Core::CSprite> picture = Core::CSprite::Create(
            Core::CTextureResource::Create("images/black_hole.png", Core::Bounds(), 1), colour, 0);
        picture->SetScale(w, h);
        picture->SetPosition(x, y);
        picture->SetDepth(depth);
        on->AddChild(picture);
        return picture;
    }

    static THolder<Core::CLabel> Caption(
        const THolder<Core::CContainer>& on, const wchar_t* name, sf::Color colour, float x, float y)
    {
        const THolder<Core::CLabel> label = Core::CLabel::Create(Core::GetFont("Fonts/Tahoma_23.bin"),
            L"A sample caption", 0, colour, Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, 400.0f, false,
            false);
        label->SetBoxSize(400.0f, 40.0f);
        label->SetName(name);
        label->SetDepth(2);
        label->SetPosition(x, y);
        on->AddChild(label);
        return label;
    }

    // A panel on the screen: a container at x, y with its back, w x h, of that colour.
    THolder<Core::CContainer> PanelAt(const wchar_t* name, sf::Color back, float x, float y, float w, float h)
    {
        const THolder<Core::CContainer> panel = Core::CContainer::Create();
        panel->SetName(name);
        Picture(panel, back, 0.0f, 0.0f, w, h)->SetName(std::wstring(name) + L"Back");
        Place(panel, x, y);
        return panel;
    }

    static bool Names(const std::vector<std::string>& lines, const std::string& label)
    {
        for (const std::string& line : lines)
            if (line.find("label \"" + label + "\"") != std::string::npos
                || line.find("control \"" + label + "\"") != std::string::npos)
                return true;
        return false;
    }
};

// White on a light grey ground (the coin counts' fault) and orange on a mid purple (a found item's name
// over the scene's top panel) are found; on dark grounds they read. A text on a
// disabled control, or one named with its reason, must show but need not stand out.
TEST_F(ScreenRulesOnFixtures, UnreadableTextsFindsWhiteOnLightGreyUnlessDimmedOnPurpose)
{
    const sf::Color lightGrey(200, 200, 200), olive(190, 190, 100);
    const THolder<Core::CContainer> counts = PanelAt(L"Counts", lightGrey, 0.0f, -300.0f, 600.0f, 80.0f);
    Caption(counts, L"Coins", sf::Color::White, 0.0f, 0.0f);
    const THolder<Core::CContainer> dark = PanelAt(L"Dark", sf::Color(40, 40, 60), 0.0f, -150.0f, 600.0f, 80.0f);
    Caption(dark, L"OnDark", sf::Color::White, 0.0f, 0.0f);
    const THolder<Core::CContainer> help = PanelAt(L"Help", olive, 0.0f, 0.0f, 600.0f, 80.0f);
    Caption(help, L"HelpText", sf::Color::White, 0.0f, 0.0f);
    const THolder<Core::UI::CButton> button(new Core::UI::CButton());
    Picture(THolder<Core::CContainer>(button), lightGrey, 0.0f, 0.0f, 600.0f, 80.0f);
    Caption(THolder<Core::CContainer>(button), L"Disabled", sf::Color::White, 0.0f, 0.0f);
    Place(button, 0.0f, 150.0f);
    // A found item's name in orange over the scene's top panel, a mid purple, and over a dark one.
    const sf::Color orange(255, 128, 0);
    Caption(PanelAt(L"MidPurple", sf::Color(100, 70, 170), -450.0f, 300.0f, 420.0f, 80.0f), L"ItemName", orange, 0.0f, 0.0f);
    Caption(PanelAt(L"DarkPurple", sf::Color(35, 22, 61), 450.0f, 300.0f, 420.0f, 80.0f), L"ItemNameOnDark", orange, 0.0f, 0.0f);
    Step(0.0f);

    const auto unreadable = [&](const std::vector<ScreenRules::Exempt>& exempt) {
        return ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); }, exempt);
    };
    std::vector<std::string> found = unreadable({});
    EXPECT_TRUE(Names(found, "Coins")) << "white on light grey";
    EXPECT_TRUE(Names(found, "HelpText")) << "white on olive";
    EXPECT_FALSE(Names(found, "OnDark"));
    EXPECT_TRUE(Names(found, "Disabled")) << "an enabled control's text must read";
    EXPECT_TRUE(Names(found, "ItemName")) << "orange on a mid purple";
    EXPECT_FALSE(Names(found, "ItemNameOnDark"));

    button->SetEnabled(false);
    found = unreadable({ { L"HelpText", "a named exemption" } });
    EXPECT_TRUE(Names(found, "Coins"));
    EXPECT_FALSE(Names(found, "HelpText"));
    EXPECT_FALSE(Names(found, "Disabled")) << "a disabled button's text is dimmed on purpose";

    // Let off contrast is not let off showing: the disabled control's text under a picture is found.
    Picture(THolder<Core::CContainer>(button), lightGrey, 0.0f, 0.0f, 600.0f, 80.0f, 5);
    Step(0.0f);
    EXPECT_TRUE(Names(unreadable({}), "Disabled"));
}

// The other grounds met by eye, each found, and each passing once mended: a locked card's dark name on
// its dimmed dark picture, the credits' white on a light orange wallpaper, and a button's white label
// under the translucent light fill drawn over it.
TEST_F(ScreenRulesOnFixtures, UnreadableTextsFindsEachPoorGroundMetByEye)
{
    struct Case {
        const wchar_t* name;
        sf::Color text, ground, mendedGround;
        sf::Color cover = sf::Color::Transparent; // a fill drawn over the text
    };
    const Case cases[] = {
        { L"LockedCard", sf::Color(40, 40, 40), sf::Color(70, 60, 80), sf::Color(200, 200, 200) },
        { L"Credits", sf::Color::White, sf::Color(250, 190, 120), sf::Color(60, 40, 20) },
        { L"ActionButton", sf::Color::White, sf::Color(40, 60, 120), sf::Color(40, 60, 120),
            sf::Color(230, 230, 200, 150) },
    };
    float y = -300.0f;
    std::vector<std::pair<const Case*, THolder<Core::CSprite>>> grounds, covers;
    for (const Case& c : cases) {
        const THolder<Core::CContainer> panel = PanelAt(c.name, c.ground, 0.0f, y, 600.0f, 80.0f);
        Caption(panel, c.name, c.text, 0.0f, 0.0f);
        grounds.push_back({ &c, THolder<Core::CSprite>(panel->GetChildren().front()) });
        if (c.cover.a > 0)
            covers.push_back({ &c, Picture(panel, c.cover, 0.0f, 0.0f, 600.0f, 80.0f, 5) });
        y += 150.0f;
    }
    Step(0.0f);
    const std::vector<std::string> found = ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); });
    for (const Case& c : cases)
        EXPECT_TRUE(Names(found, Core::WideToUtf8(c.name))) << Core::WideToUtf8(c.name) << " was not found";

    for (const auto& [c, ground] : grounds)
        ground->SetColor(c->mendedGround);
    for (const auto& [c, cover] : covers)
        cover->SetVisible(false);
    Step(0.0f);
    const std::vector<std::string> mended = ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); });
    for (const Case& c : cases)
        EXPECT_FALSE(Names(mended, Core::WideToUtf8(c.name))) << Core::WideToUtf8(c.name) << " mended";
}

// A text or a control drawn above the panel it belongs to (the quest card's fault) is found; the same
// standing on the panel, or over its edge with its middle on it, passes.
TEST_F(ScreenRulesOnFixtures, OffTheirPanelsFindsTextsAndControlsDrawnAboveTheirPanel)
{
    const THolder<Core::CContainer> board = PanelAt(L"Board", sf::Color(40, 40, 60), 0.0f, 0.0f, 600.0f, 300.0f);
    const THolder<Core::CLabel> title = Caption(board, L"Title", sf::Color::White, 0.0f, -127.0f - 150.0f);
    const THolder<Core::UI::CControlBase> group(new Core::UI::CControlBase());
    group->SetName(L"Group");
    Picture(THolder<Core::CContainer>(group), sf::Color(90, 90, 90), 0.0f, 0.0f, 80.0f, 80.0f);
    group->SetPosition(380.0f, 0.0f);
    board->AddChild(group);
    Step(0.0f);

    std::vector<std::string> off = ScreenRules::OffTheirPanels(m_screen);
    EXPECT_TRUE(Names(off, "Title")) << "a text above its panel";
    EXPECT_TRUE(Names(off, "Group")) << "a control past its panel's back";

    title->SetPosition(0.0f, -100.0f);
    group->SetPosition(250.0f, 0.0f);
    Step(0.0f);
    EXPECT_TRUE(ScreenRules::OffTheirPanels(m_screen).empty());
}

// A text that the edge of its window's picture cuts (the win window's title lifted half over its frame's
// top edge) is found, on a dark ground beyond the edge as on a light one, though most of it lies on the
// picture; a button standing over the edge passes, its label on its own picture, and so does the window's
// title on a plate of the window's own over the edge. Each text brought wholly onto its picture passes.
TEST_F(ScreenRulesOnFixtures, OffTheirPanelsFindsATextThatItsWindowsEdgeCuts)
{
    const THolder<Core::CContainer> window
        = PanelAt(L"Window", sf::Color(40, 40, 60), 0.0f, 0.0f, 600.0f, 300.0f);
    const THolder<Core::CLabel> title = Caption(window, L"Title", sf::Color::White, 0.0f, -150.0f);
    const THolder<Core::CLabel> edge = Caption(window, L"Edge", sf::Color::White, 0.0f, 145.0f);
    const THolder<Core::UI::CControlBase> button(new Core::UI::CControlBase());
    button->SetName(L"Button");
    Picture(THolder<Core::CContainer>(button), sf::Color(20, 60, 120), 0.0f, 0.0f, 260.0f, 50.0f, 3);
    Caption(THolder<Core::CContainer>(button), L"ButtonText", sf::Color::White, 0.0f, 0.0f)->SetDepth(4);
    button->SetPosition(0.0f, 150.0f);
    window->AddChild(button);
    Step(0.0f);

    std::vector<std::string> off = ScreenRules::OffTheirPanels(m_screen);
    EXPECT_TRUE(Names(off, "Title")) << "a title half over the window's top edge";
    EXPECT_TRUE(Names(off, "Edge")) << "a text that the window's bottom edge cuts, its middle on the window";
    EXPECT_FALSE(Names(off, "Button") || Names(off, "ButtonText"))
        << "a button over the edge, its label on it";

    // On a light ground beyond the edge as well.
    Picture(m_screen, sf::Color(235, 235, 235), 0.0f, -200.0f, 700.0f, 120.0f, -1);
    Step(0.0f);
    EXPECT_TRUE(Names(ScreenRules::OffTheirPanels(m_screen), "Title")) << "on a light ground";

    // The title on a plate of the window's own over its top edge.
    Picture(window, sf::Color(70, 30, 30), 0.0f, -150.0f, 440.0f, 60.0f, 1);
    Step(0.0f);
    off = ScreenRules::OffTheirPanels(m_screen);
    EXPECT_FALSE(Names(off, "Title")) << "a title on the window's own plate";
    EXPECT_TRUE(Names(off, "Edge"));

    edge->SetPosition(0.0f, 100.0f);
    Step(0.0f);
    EXPECT_TRUE(ScreenRules::OffTheirPanels(m_screen).empty());
    title->SetPosition(0.0f, -100.0f);
    Step(0.0f);
    EXPECT_TRUE(ScreenRules::OffTheirPanels(m_screen).empty());
}

// A text on its way off its panel (a coin gain rising from its counter) is judged where it comes to rest:
// off the panel while it rises, found once it holds still there.
TEST_F(ScreenRulesOnFixtures, OffTheirPanelsLetsATextRiseFromItsPanel)
{
    const THolder<Core::CContainer> counter = PanelAt(L"Counter", sf::Color(40, 40, 60), 0.0f, 300.0f, 400.0f, 80.0f);
    const THolder<Core::CLabel> gain = Caption(counter, L"Gain", sf::Color::White, 0.0f, -100.0f);
    VisibleTexts::OpacityWatch watch;
    const VisibleTexts::OpacityWatch::InUse inUse(watch);
    Step(0.0f);
    watch.Note({ m_screen });
    gain->SetPosition(0.0f, -110.0f);
    Step(0.0f);
    EXPECT_FALSE(Names(ScreenRules::OffTheirPanels(m_screen), "Gain")) << "rising";
    watch.Note({ m_screen });
    EXPECT_TRUE(Names(ScreenRules::OffTheirPanels(m_screen), "Gain")) << "held still off its panel";
}

// A panel whose inner panel (its title bar, with a back of its own) is drawn before its own back is still
// a panel: a row of group buttons past its back is found (the decoration panel's fault). A text on a
// plate of the panel's own over its edge passes, and so does a place marker that draws nothing.
TEST_F(ScreenRulesOnFixtures, OffTheirPanelsFindsARowPastABackDrawnAfterAnInnerPanel)
{
    const THolder<Core::CContainer> outer = Core::CContainer::Create();
    outer->SetName(L"Decor");
    const THolder<Core::CContainer> top = Core::CContainer::Create();
    top->SetName(L"Top");
    Picture(top, sf::Color(40, 40, 60), 0.0f, 0.0f, 500.0f, 150.0f, 0);
    Caption(top, L"TopCaption", sf::Color::White, 0.0f, 40.0f)->SetBoxSize(200.0f, 24.0f);
    outer->AddChild(top);
    Picture(outer, sf::Color(60, 40, 40), 0.0f, 0.0f, 560.0f, 190.0f, 1)->SetName(L"DecorBack");
    Picture(outer, sf::Color(30, 30, 30), 0.0f, -95.0f, 300.0f, 50.0f, 2);
    Caption(outer, L"Plate", sf::Color::White, 0.0f, -105.0f)->SetBoxSize(200.0f, 24.0f);
    const THolder<Core::UI::CControlBase> marker(new Core::UI::CControlBase());
    marker->SetName(L"Marker");
    Picture(THolder<Core::CContainer>(marker), sf::Color::White, 0.0f, 0.0f, 64.0f, 64.0f, 3)->SetOpacity(0.0f);
    marker->SetPosition(0.0f, 300.0f);
    outer->AddChild(marker);
    std::vector<THolder<Core::UI::CControlBase>> groups;
    for (int i = 0; i < 6; ++i) {
        groups.emplace_back(new Core::UI::CControlBase());
        groups.back()->SetName(L"Group" + std::to_wstring(i));
        Picture(THolder<Core::CContainer>(groups.back()), sf::Color(90, 90, 90), 0.0f, 0.0f, 120.0f, 120.0f, 4);
        groups.back()->SetPosition(-180.0f + 180.0f * float(i), 0.0f);
        outer->AddChild(groups.back());
    }
    Place(outer, 0.0f, 0.0f);
    Step(0.0f);

    std::vector<std::string> off = ScreenRules::OffTheirPanels(m_screen);
    EXPECT_TRUE(Names(off, "Group4") && Names(off, "Group5")) << "group buttons past the back";
    EXPECT_FALSE(Names(off, "Group1"));
    EXPECT_FALSE(Names(off, "Plate")) << "a text on the panel's own plate over its edge";
    EXPECT_FALSE(Names(off, "Marker")) << "a place marker draws nothing";
    for (int i = 3; i < 6; ++i)
        groups[std::size_t(i)]->SetVisible(false);
    Step(0.0f);
    EXPECT_TRUE(ScreenRules::OffTheirPanels(m_screen).empty());
}

// A caption that the screen lays out beside its picture (the outro's photo pages) is found off the picture
// unless it is named as standing beside it; named so, it must still read: on a light ground beside the
// picture it is found.
TEST_F(ScreenRulesOnFixtures, OffTheirPanelsLetsOffOnlyTheCaptionNamedBesideItsPicture)
{
    const THolder<Core::CContainer> page = PanelAt(L"Page", sf::Color(150, 120, 110), -300.0f, 0.0f, 540.0f, 200.0f);
    Caption(page, L"PageCaption", sf::Color::White, 550.0f, 0.0f);
    Step(0.0f);
    const std::vector<ScreenRules::Exempt> beside { { L"PageCaption", "beside its photo", false, {}, true } };

    EXPECT_TRUE(Names(ScreenRules::OffTheirPanels(m_screen), "PageCaption"));
    EXPECT_TRUE(ScreenRules::OffTheirPanels(m_screen, beside).empty());
    EXPECT_TRUE(ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); }, beside).empty());
    Picture(m_screen, sf::Color(235, 235, 235), 250.0f, 0.0f, 500.0f, 100.0f, -1);
    Step(0.0f);
    EXPECT_FALSE(ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); }, beside).empty())
        << "white on a light ground beside its picture";
}

// What a panel showed is gone once it closes: the whole panel hidden passes, and so does a row slid out
// of the window with its text (the park's quest board closes downwards); its back hidden with a text
// left showing (the quest card left on the map) is found, and so is a text that stays in the window
// while its panel slides out.
TEST_F(ScreenRulesOnFixtures, ClosedPanelsFindsATextLeftOnceItsPanelClosed)
{
    const THolder<Core::CContainer> board = PanelAt(L"Board", sf::Color(40, 40, 60), 0.0f, -300.0f, 600.0f, 100.0f);
    Caption(board, L"Kept", sf::Color::White, 0.0f, 0.0f);
    const THolder<Core::CContainer> card = PanelAt(L"Card", sf::Color(40, 40, 60), 0.0f, -150.0f, 600.0f, 100.0f);
    Caption(card, L"LeftBehind", sf::Color::White, 0.0f, 0.0f);
    const THolder<Core::CContainer> row = PanelAt(L"Row", sf::Color(40, 40, 60), 0.0f, 0.0f, 600.0f, 100.0f);
    Caption(row, L"SlidOut", sf::Color::White, 0.0f, 0.0f);
    const THolder<Core::CContainer> drawer = PanelAt(L"Drawer", sf::Color(40, 40, 60), 0.0f, 150.0f, 600.0f, 100.0f);
    const THolder<Core::CLabel> stays = Caption(drawer, L"StaysInTheWindow", sf::Color::White, 0.0f, 0.0f);
    Step(0.0f);

    ScreenRules::ClosedPanels watch;
    EXPECT_TRUE(watch.Look({ m_screen }).empty());
    board->SetVisible(false);
    card->GetChildren().front()->SetVisible(false);
    row->SetPosition(0.0f, 700.0f);
    drawer->SetPosition(0.0f, 850.0f);
    stays->SetPosition(0.0f, -700.0f);
    Step(0.0f);
    const std::vector<std::string> left = watch.Look({ m_screen });
    EXPECT_FALSE(Names(left, "Kept")) << "hidden with its panel";
    EXPECT_FALSE(Names(left, "SlidOut")) << "slid out of the window with its panel";
    EXPECT_TRUE(Names(left, "LeftBehind")) << "its panel's picture gone, the text still shows";
    EXPECT_TRUE(Names(left, "StaysInTheWindow")) << "its panel slid out, the text still shows in the window";
}

// Only a control drawn in its own disabled look lets its texts off: a disabled button that plays its
// disabled clip does, one set to leave on disable (it looks as when the pointer leaves it) does not, and
// neither does a disabled screen or panel (a transition, or a dialog over the park, disables them whole
// while the player still reads them).
TEST_F(ScreenRulesOnFixtures, UnreadableTextsLetsOffOnlyAControlInItsDisabledLook)
{
    const sf::Color lightGrey(200, 200, 200);
    const THolder<Core::UI::CButton> looks(new Core::UI::CButton());
    Picture(THolder<Core::CContainer>(looks), lightGrey, 0.0f, 0.0f, 600.0f, 80.0f);
    Caption(THolder<Core::CContainer>(looks), L"DisabledLook", sf::Color::White, 0.0f, 0.0f);
    Place(looks, 0.0f, -250.0f);
    const THolder<Core::UI::CButton> leaves(new Core::UI::CButton());
    leaves->SetLeaveOnDisable(true);
    Picture(THolder<Core::CContainer>(leaves), lightGrey, 0.0f, 0.0f, 600.0f, 80.0f);
    Caption(THolder<Core::CContainer>(leaves), L"LeavesOnDisable", sf::Color::White, 0.0f, 0.0f);
    Place(leaves, 0.0f, -100.0f);
    const THolder<Core::UI::CControlBase> panel(new Core::UI::CControlBase());
    const THolder<Core::CSprite> ground = Picture(THolder<Core::CContainer>(panel), lightGrey, 0.0f, 0.0f, 600.0f, 80.0f);
    Caption(THolder<Core::CContainer>(panel), L"OnTheScreen", sf::Color::White, 0.0f, 0.0f);
    Place(panel, 0.0f, 100.0f);
    looks->SetEnabled(false);
    leaves->SetEnabled(false);
    panel->SetEnabled(false);
    m_screen->SetEnabled(false);
    Step(0.0f);

    const std::vector<std::string> found = ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); });
    EXPECT_FALSE(Names(found, "DisabledLook")) << "a disabled button in its disabled look";
    EXPECT_TRUE(Names(found, "LeavesOnDisable")) << "a button that keeps its look when disabled must read";
    EXPECT_TRUE(Names(found, "OnTheScreen")) << "a text of a disabled panel on a disabled screen must read";

    ground->SetColor(sf::Color(40, 40, 60));
    Step(0.0f);
    EXPECT_FALSE(Names(ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); }), "OnTheScreen"));
    m_screen->SetEnabled(true);
}

// Where the frames' opacities are watched (the tour), only a text whose opacity changes is let off
// reading: options' "Music" in a dim colour held still at 0.45 is found, and so is a text held still too
// faint to see (it does not show), while the same texts fading pass; without a watch a text below the
// opacity of faded counts as fading.
TEST_F(ScreenRulesOnFixtures, UnreadableTextsFindsADimTextThatHoldsStill)
{
    const sf::Color dark(40, 40, 60);
    const THolder<Core::CLabel> music
        = Caption(PanelAt(L"Options", dark, 0.0f, -200.0f, 600.0f, 80.0f), L"Music", sf::Color(150, 150, 190), 0.0f, 0.0f);
    music->SetOpacity(0.45f);
    const THolder<Core::CLabel> faint
        = Caption(PanelAt(L"Hint", dark, 0.0f, 0.0f, 600.0f, 80.0f), L"Faint", sf::Color::White, 0.0f, 0.0f);
    faint->SetOpacity(0.06f);
    const THolder<Core::CLabel> bright
        = Caption(PanelAt(L"Title", dark, 0.0f, 200.0f, 600.0f, 80.0f), L"Bright", sf::Color::White, 0.0f, 0.0f);
    Step(0.0f);
    const auto unreadable = [&] { return ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); }); };
    EXPECT_TRUE(unreadable().empty()) << "without a watch both count as fading";

    VisibleTexts::OpacityWatch watch;
    const VisibleTexts::OpacityWatch::InUse inUse(watch);
    watch.Note({ m_screen });
    std::vector<std::string> found = unreadable();
    EXPECT_TRUE(Names(found, "Music")) << "a dim text held still";
    EXPECT_TRUE(Names(found, "Faint")) << "a text held still too faint to see";
    bool faintNotShown = false;
    for (const std::string& line : found)
        faintNotShown = faintNotShown || (line.find("\"Faint\"") != std::string::npos && line.find("does not show") != std::string::npos);
    EXPECT_TRUE(faintNotShown) << "a text held still too faint to see does not show";
    EXPECT_FALSE(Names(found, "Bright"));

    // On their way in, both are let off.
    music->SetOpacity(0.5f);
    faint->SetOpacity(0.08f);
    Step(0.0f);
    found = unreadable();
    EXPECT_FALSE(Names(found, "Music")) << "a text fading in";
    EXPECT_FALSE(Names(found, "Faint")) << "a text just coming in";

    // Mended: the label at full opacity in its own colour reads, held still.
    music->SetOpacity(1.0f);
    faint->SetOpacity(1.0f);
    Step(0.0f);
    watch.Note({ m_screen });
    EXPECT_TRUE(unreadable().empty());
}

// A text cut by the window's edge does not show whole: found when it holds still there, judged by its
// glyphs inside the window while it moves across the edge (the credits' roll).
TEST_F(ScreenRulesOnFixtures, UnreadableTextsFindsATextCutByTheWindowsEdgeUnlessItMovesAcrossIt)
{
    const THolder<Core::CLabel> roll = Caption(m_screen, L"Roll", sf::Color::White, 0.0f, -530.0f);
    Picture(m_screen, sf::Color(30, 30, 40), 0.0f, 0.0f, 1680.0f, 1050.0f, -1);
    const auto unreadable = [&] { return ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); }); };
    VisibleTexts::OpacityWatch watch;
    const VisibleTexts::OpacityWatch::InUse inUse(watch);
    Step(0.0f);
    watch.Note({ m_screen });
    EXPECT_TRUE(Names(unreadable(), "Roll")) << "held still, half past the top";

    roll->SetPosition(0.0f, -532.0f);
    Step(0.0f);
    EXPECT_FALSE(Names(unreadable(), "Roll")) << "rolling out past the top";

    roll->SetPosition(0.0f, 0.0f);
    Step(0.0f);
    watch.Note({ m_screen });
    EXPECT_FALSE(Names(unreadable(), "Roll")) << "held still inside the window";

    // Rolling out past the foot a unit a frame: at no place is it found, not where no more than the tops
    // of its letters are left inside.
    for (float y = 500.0f; y <= 560.0f; y += 1.0f) {
        watch.Note({ m_screen });
        roll->SetPosition(0.0f, y);
        Step(0.0f);
        const std::vector<std::string> found = unreadable();
        EXPECT_FALSE(Names(found, "Roll")) << "rolling out past the foot, at " << y << ": " << (found.empty() ? "" : found.front());
    }
}

// A let-off covers only what its reason names: with its lock named as the cover, a locked level's name is
// judged with the lock put aside (white on light grey beneath it is found), and reads once its own ground
// is mended, the lock over it.
TEST_F(ScreenRulesOnFixtures, UnreadableTextsPutsOnlyTheNamedCoverAside)
{
    const THolder<Core::UI::CButton> level(new Core::UI::CButton());
    level->SetName(L"Level1");
    const THolder<Core::CSprite> ground
        = Picture(THolder<Core::CContainer>(level), sf::Color(200, 200, 200), 0.0f, 0.0f, 600.0f, 80.0f);
    Caption(THolder<Core::CContainer>(level), L"LevelName", sf::Color::White, 0.0f, 0.0f);
    const THolder<Core::CSprite> lockPicture
        = Picture(THolder<Core::CContainer>(level), sf::Color(90, 60, 30), 0.0f, 0.0f, 600.0f, 80.0f, 5);
    lockPicture->SetName(L"Lock");
    Place(level, 0.0f, 0.0f);
    Step(0.0f);
    const std::vector<ScreenRules::Exempt> lock { { L"Level1", "its lock covers its name", false, L"Lock" } };
    const auto unreadable = [&] { return ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); }, lock); };
    const std::vector<std::string> found = unreadable();
    EXPECT_TRUE(Names(found, "LevelName")) << "beneath its lock the name does not read";
    for (const std::string& line : found)
        EXPECT_NE(line.find("does not stand out"), std::string::npos) << "the lock put aside, the name shows: " << line;
    EXPECT_TRUE(lockPicture->IsVisible()) << "the lock is put back";

    ground->SetColor(sf::Color(40, 40, 60));
    Step(0.0f);
    EXPECT_TRUE(unreadable().empty());
}

// A tool tip keeps its picture in its background part: its text is held to that picture. A text off the
// picture is found, and so is a closed tip's text left on the screen (its picture hidden, its label not);
// the tip removed whole passes.
TEST_F(ScreenRulesOnFixtures, ToolTipsTextsLieOnTheirPictureAndGoWithIt)
{
    const auto makeTip = [&](const wchar_t* name, float x, float y) {
        const THolder<FixtureTip> tip(new FixtureTip());
        tip->SetName(name);
        tip->m_back = THolder<Core::UI::CToolTipBack>(new FixtureTipBack());
        tip->m_back->SetName(L"Back");
        Picture(THolder<Core::CContainer>(tip->m_back), sf::Color(40, 40, 60), 0.0f, 0.0f, 300.0f, 160.0f)->SetName(L"TipPicture");
        tip->AddChild(tip->m_back);
        tip->m_label = Caption(THolder<Core::CContainer>(tip), (std::wstring(name) + L"Text").c_str(), sf::Color::White, 0.0f, 0.0f);
        tip->m_label->SetBoxSize(260.0f, 40.0f);
        // On the screen's scene only: a tip the screen updated would place itself at the pointer.
        tip->SetPosition(x, y);
        m_screen->AddChild(tip);
        return tip;
    };
    const THolder<FixtureTip> off = makeTip(L"OffTip", -400.0f, 0.0f);
    off->m_label->SetPosition(0.0f, -140.0f);
    const THolder<FixtureTip> closing = makeTip(L"ClosingTip", 400.0f, 0.0f);
    Step(0.0f);

    EXPECT_TRUE(Names(ScreenRules::OffTheirPanels(m_screen), "OffTipText")) << "a tip's text above its picture";
    EXPECT_FALSE(Names(ScreenRules::OffTheirPanels(m_screen), "ClosingTipText"));
    ScreenRules::ClosedPanels watch;
    EXPECT_TRUE(watch.Look({ m_screen }).empty());
    closing->m_back->SetVisible(false);
    Step(0.0f);
    EXPECT_TRUE(Names(watch.Look({ m_screen }), "ClosingTipText")) << "its picture gone, the tip's text still shows";

    off->m_label->SetPosition(0.0f, 0.0f);
    closing->Remove(false);
    Step(0.0f);
    EXPECT_TRUE(ScreenRules::OffTheirPanels(m_screen).empty());
    EXPECT_TRUE(watch.Look({ m_screen }).empty());
}

// A text over its shadow two units down and right (the splash texts) is one text, judged by its fill: white
// over its dark grey shadow on a mid brown reads.
TEST_F(ScreenRulesOnFixtures, UnreadableTextsJudgesATextOverItsShadowByItsFill)
{
    const THolder<Core::CContainer> splash = PanelAt(L"Splash", sf::Color(133, 96, 84), 0.0f, 0.0f, 600.0f, 80.0f);
    Caption(splash, L"Shadow", sf::Color(64, 64, 64), 2.0f, 2.0f)->SetDepth(1);
    Caption(splash, L"Fill", sf::Color::White, 0.0f, 0.0f);
    Step(0.0f);
    const std::vector<std::string> found = ScreenRules::UnreadableTexts(m_screen, [] { return Step(0.0f); });
    EXPECT_TRUE(found.empty()) << found.front();
}

} // namespace
