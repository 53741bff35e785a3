// The menu scenes drawn from the sample data folder into the device's window (needs an X display): the
// main menu, a message box and the loading scene show pictures and text, and moving the pointer onto a
// button plays its hover clip, which changes the button's pixels. Also checks that the sample store's
// button animations rest where the buttons' Build puts their children.

#include "anims/extras/puzzle_menu/PuzzleAreaWindow.h"
#include "anims/extras/puzzle_menu/UnlockButton.h"
#include "anims/hidden_object/SeekAndSprintButton.h"
#include "anims/menus/AutofillButton.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/CloseHelpButton.h"
#include "anims/menus/ConfirmScreen.h"
#include "anims/menus/DeleteButton.h"
#include "anims/menus/FunhavenBtn.h"
#include "anims/menus/LoadingScreen.h"
#include "anims/menus/LooseScreen.h"
#include "anims/menus/MainMenuScreen.h"
#include "anims/menus/MenuButton1.h"
#include "anims/menus/MenuButtonHO.h"
#include "anims/menus/MenuButtonMoreGames.h"
#include "anims/menus/MessageScreen.h"
#include "anims/menus/OkButton.h"
#include "anims/menus/OrangeButton.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/ViewFiles.h"
#include "anims/menus/WinAnim.h"
#include "anims/menus/checkBox.h"
#include "anims/minigames/key_board/KeyBoardPlaces.h"
#include "anims/minigames/mystery_castle/MysteryFlag.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusDownloadButton.h"
#include "anims/story/BonusGoalsButton.h"
#include "anims/story/BonusPlayStopButton.h"
#include "anims/story/SkipDialogButton.h"
#include "core3/Animator.h"
#include "core3/BitmapFont.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/PictureFile.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/Xml/SceneCache.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/VisibleTexts.h"
#include "tools/sampledata/writers/SampleKeyFrames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using Core::THolder;

namespace {

using namespace DeviceShot;

class MenuScreenshotTest : public Fixture {
protected:
    static void SetUpTestSuite() { OpenOnSampleData("Menu scenes"); }
    static void TearDownTestSuite() { CloseSampleData(); }

    template <class T> static THolder<T> Open()
    {
        const THolder<Core::UI::CScreenBase> screen
            = Core::UI::CScreenBase::Create(THolder<Core::IContainerR>(new Core::ContainerRImplement<T>()));
        screen->SetPosition(840.0f, 525.0f);
        return THolder<T>(dynamic_cast<T*>(screen.Get()));
    }
};

// One-line labels of the caption font in the boxes their scenes give them, a box barely taller than the
// font's line: each shows its text at full size (the glyph cells keep room above and below the line for
// wrapped texts; the box still holds a line with that room), and a text wider than its box is still
// shrunk to fit.
TEST_F(MenuScreenshotTest, OneLineCaptionsShowAtFullSizeInTheirBoxes)
{
    const THolder<Anims::CSeekAndSprintButton> sprint = Anims::CSeekAndSprintButton::New();
    const THolder<Anims::CMysteryFlag> flag = Anims::CMysteryFlag::New();
    const THolder<Anims::CSkipDialogButton> skip = Anims::CSkipDialogButton::New();
    const THolder<Anims::CKeyBoardPlaces> keyBoard = Anims::CKeyBoardPlaces::New();
    const THolder<Anims::CPuzzleAreaWindow> area = Anims::CPuzzleAreaWindow::New();
    const THolder<Anims::CUnlockButton> unlock = Anims::CUnlockButton::New();
    struct Case {
        const char* what;
        THolder<Core::CLabel> label;
        const wchar_t* text;
    };
    const Case cases[] = {
        { "a sprint level's best time", sprint->GetLabel2(), L"2:05" },
        { "a Mystery Castle flag", flag->GetText(), L"Castle" },
        { "the dialogue's Skip", skip->GetLabel(), L"Skip" },
        { "Key Board's options line", keyBoard->GetOptionsText(), L"Pick two signs" },
        { "a puzzle area's level", area->GetLblLevel(), L"(1/8)" },
        { "a puzzle's Unlock", unlock->GetText(), L"Unlock" },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.label) << c.what;
        c.label->SetText(c.text);
        ASSERT_TRUE(c.label->GetTextContainer()) << c.what;
        EXPECT_EQ(c.label->GetTextContainer()->GetScale().x, 1.0f) << c.what << " is shrunk";
        std::wstring longer = c.text;
        while (c.label->GetFont()->GetTextWidth(longer) <= c.label->GetBoxWidth())
            longer += L" and on";
        c.label->SetText(longer);
        EXPECT_LT(c.label->GetTextContainer()->GetScale().x, 1.0f) << c.what << " overflows its box";
    }
    for (const THolder<Core::CContainer>& object : { THolder<Core::CContainer>(sprint), THolder<Core::CContainer>(flag),
             THolder<Core::CContainer>(skip), THolder<Core::CContainer>(keyBoard), THolder<Core::CContainer>(area),
             THolder<Core::CContainer>(unlock) })
        object->Remove(false);
}

TEST_F(MenuScreenshotTest, TheMainMenuDrawsItsScene)
{
    PointAtDesign(5, 5);
    const THolder<Anims::CMainMenuScreen> menu = Open<Anims::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const Frame f = Step();
    ExpectDrawn(f, 0.9);
}

TEST_F(MenuScreenshotTest, TheLoadingSceneDrawsItsLogoBarAndTip)
{
    PointAtDesign(5, 5);
    const THolder<Anims::CLoadingScreen> loading = Open<Anims::CLoadingScreen>();
    ASSERT_TRUE(loading);
    const Frame f = Step();
    ExpectDrawn(f, 0.1);
    // The loading bar lies around the centre, 30 units below it.
    const Frame blank = [&] {
        Frame b = f;
        std::fill(b.rgba.begin(), b.rgba.end(), 0);
        return b;
    }();
    EXPECT_GT(ChangedPixels(blank, f, Area { 480, 380, 800, 460 }), 1000) << "no loading bar";
    loading->GetTipText()->SetText(L"Look for the gems in every scene.");
    VisibleTexts::ExpectReadable(loading, [] { return Step(0.0f); }, "loading screen");
}

// The notice of a lost minigame level reads on its window.
TEST_F(MenuScreenshotTest, TheLostLevelsNoticeReads)
{
    PointAtDesign(5, 5);
    const THolder<Anims::CLooseScreen> lost = Open<Anims::CLooseScreen>();
    ASSERT_TRUE(lost);
    Run(0.3f);
    VisibleTexts::ExpectReadable(lost, [] { return Step(0.0f); }, "lost level");
}

// A question and its buttons read on the question's window, at rest and with the pointer on a button.
TEST_F(MenuScreenshotTest, AQuestionReadsAtRestAndUnderThePointer)
{
    PointAtDesign(5, 5);
    const THolder<Anims::CConfirmScreen> confirm = Open<Anims::CConfirmScreen>();
    ASSERT_TRUE(confirm);
    confirm->GetText()->SetText(L"Do you really want to quit?");
    Run(0.3f);
    VisibleTexts::ExpectReadable(confirm, [] { return Step(0.0f); }, "question");
    for (const THolder<Core::UI::CControlBase>& button : confirm->GetChildControls()) {
        const Core::Vector2 at = button->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
        PointAtDesign(at.x, at.y);
        Run(0.3f);
        VisibleTexts::ExpectReadable(confirm, [] { return Step(0.0f); }, "question, a button pointed at");
    }
}

TEST_F(MenuScreenshotTest, AMessageBoxShowsAndHoveringItsButtonLightsTheButton)
{
    PointAtDesign(5, 5);
    const THolder<Anims::CMessageScreen> message = Open<Anims::CMessageScreen>();
    ASSERT_TRUE(message);
    const Frame before = Step();
    ExpectDrawn(before, 0.05);
    VisibleTexts::ExpectReadable(message, [] { return Step(0.0f); }, "message box");
    // Window pixels of the OK button (design 840 +- 93, 630 +- 21).
    const Area ok = Area::Design(747, 609, 933, 651);
    EXPECT_EQ(ChangedPixels(before, Step(), ok), 0) << "the scene moves by itself";

    PointAtDesign(840, 630);
    Frame hovered = Step();
    for (int i = 0; i < 6; ++i) // the enter clip lasts 0.2 s
        hovered = Step();
    EXPECT_TRUE(message->GetOkButton()->IsHovered());
    EXPECT_GT(ChangedPixels(before, hovered, ok), ok.Size() / 2) << "hovering did not light the button";
    EXPECT_EQ(ChangedPixels(before, hovered, Area { 0, 0, 1280, ok.top - 40 }), 0) << "the hover changed more";
    VisibleTexts::ExpectReadable(message, [] { return Step(0.0f); }, "message box, its button pointed at");

    PointAtDesign(5, 5);
    Frame left_ = Step();
    for (int i = 0; i < 6; ++i)
        left_ = Step();
    EXPECT_EQ(ChangedPixels(before, left_, ok), 0) << "leaving did not put it out";
}

// The scene-complete caption grows to its full size at once and keeps it while the scene ends: its
// text, twice the font's size, reaches 150 units out from the middle (the font's own size keeps it
// within 100, the built size within 25), and stands out from every sample scene's background, the
// ground it is shown on.
TEST_F(MenuScreenshotTest, TheWinCaptionShowsAtItsFullSize)
{
    PointAtDesign(5, 5);
    const THolder<CEmptyScreen> screen = Open<CEmptyScreen>();
    ASSERT_TRUE(screen);
    const Frame blank = Step();
    const THolder<Anims::CWinAnim> win = Anims::CWinAnim::New();
    ASSERT_TRUE(win->GetAnimator()) << "the sample store has the caption's animation";
    screen->AddChild(win);
    for (const float seconds : { 1.0f, 2.0f }) {
        SCOPED_TRACE(seconds);
        const Frame shown = Run(seconds);
        for (const float side : { -1.0f, 1.0f })
            EXPECT_GT(ChangedPixels(blank, shown, Area::Centred(side * 150.0f, 0.0f, 30.0f, 30.0f)), 20)
                << "no text " << side * 150.0f << " units from the middle";
    }
    std::vector<std::string> backgrounds;
    for (const auto& entry : std::filesystem::directory_iterator(kGameFolder / "Scenes"))
        if (std::filesystem::exists(entry.path() / "background.png"))
            backgrounds.push_back("Scenes/" + entry.path().filename().string() + "/background.png");
    std::sort(backgrounds.begin(), backgrounds.end());
    ASSERT_FALSE(backgrounds.empty()) << "the sample scenes have backgrounds";
    for (const std::string& name : backgrounds) {
        SCOPED_TRACE(name);
        const THolder<Core::CSprite> ground
            = Core::CSprite::Create(Core::CTextureResource::Create(name, Core::Bounds(), 1), sf::Color::White, 0);
        ground->SetScale(1680.0f, 1050.0f);
        ground->SetDepth(-10);
        screen->AddChild(ground);
        Step(0.0f);
        VisibleTexts::ExpectReadable(win, [] { return Step(0.0f); }, "scene-complete caption over " + name);
        ground->Remove(false);
    }
}

// The caption's pale copy swells from behind it as it grows and is gone by the time the caption stands at
// its full size: from then on the screen shows the caption alone, no grey echo of its letters beside
// their own.
TEST_F(MenuScreenshotTest, TheWinCaptionsEchoIsGoneOnceTheCaptionStandsAtItsFullSize)
{
    PointAtDesign(5, 5);
    const THolder<CEmptyScreen> screen = Open<CEmptyScreen>();
    ASSERT_TRUE(screen);
    const THolder<Anims::CWinAnim> win = Anims::CWinAnim::New();
    ASSERT_TRUE(win->GetAnimator()) << "the sample store has the caption's animation";
    screen->AddChild(win);
    const auto scale = [&] { return win->GetText1()->GetScale().x; };
    bool grown = false;
    float t = 0.0f;
    for (; t < 3.0f && !(grown && std::abs(scale() - 2.0f) < 1e-3f); t += 0.05f) {
        Run(0.05f);
        grown = grown || scale() > 2.0f;
    }
    ASSERT_NEAR(scale(), 2.0f, 1e-3f) << "the caption grows to its full size";
    const Area whole { 0, 0, 1280, 800 };
    for (; t < 3.5f; t += 0.25f) {
        SCOPED_TRACE(t);
        const Frame both = Step(0.0f);
        win->GetText2()->SetVisible(false);
        const Frame alone = Step(0.0f);
        win->GetText2()->SetVisible(true);
        EXPECT_EQ(ChangedPixels(both, alone, whole), 0) << "the echo still shows";
        Run(0.25f);
    }
}

// Where the caption stands at its full size, every sample scene leaves only pictures it reads on: each
// layer picture that can lie under its text (a clutter scene's anywhere, as the game places them at
// random; another scene's where its layer puts it; in every variant of a slot) stands out from the
// caption by its fill, the picture's most common colour: by the sample data's margin for a scattered
// picture that a text may cross, by the full rule for a placed one.
TEST_F(MenuScreenshotTest, TheWinCaptionLiesOverNoLightPictureOfASampleScene)
{
    const THolder<CEmptyScreen> screen = Open<CEmptyScreen>();
    ASSERT_TRUE(screen);
    const THolder<Anims::CWinAnim> win = Anims::CWinAnim::New();
    screen->AddChild(win);
    // It springs past its full size and settles back to it.
    const auto scale = [&] { return win->GetText1()->GetScale().x; };
    bool grown = false;
    for (float t = 0.0f; t < 3.0f && !(grown && std::abs(scale() - 2.0f) < 1e-3f); t += 0.05f) {
        Run(0.05f);
        grown = grown || scale() > 2.0f;
    }
    ASSERT_NEAR(scale(), 2.0f, 1e-3f) << "the caption grows to its full size";
    const Core::Bounds caption = win->GetText1()->GetTextContainer()->GetBounds();
    const auto luma = [](const sf::Color& c) { return VisibleTexts::Luma(c.r, c.g, c.b); };
    const double captionLuma = luma(win->GetText1()->GetColor());

    const char* const scenes[] = { "FerrisWheel", "ClutterScene1", "SuvenirShop", "PuppetTheatre",
        "ConcessionStand", "Carousel", "TicketBooth" };
    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();
    for (const char* scene : scenes) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(cache.LoadSceneByName(scene));
        const Core::Xml::CSceneDescription& description = cache.FindScene(scene);
        ASSERT_FALSE(description.layers.empty());
        for (const Core::Xml::CLayerData& layer : description.layers) {
            for (const Core::Xml::CLayerPiece& piece : layer.pieces) {
                sf::Image picture;
                ASSERT_TRUE(Core::ReadPicture(layer.folder + piece.name, picture)) << piece.name;
                // Drawn at its own size (the layer's with its border) round the layer's middle.
                const float x = layer.posX + (layer.layerwidth - float(picture.getSize().x)) / 2.0f;
                const float y = layer.posY + (layer.layerheight - float(picture.getSize().y)) / 2.0f;
                if (description.kind != Core::Xml::SceneKindClutter
                    && (x >= caption.right || x + float(picture.getSize().x) <= caption.left
                        || y >= caption.bottom || y + float(picture.getSize().y) <= caption.top))
                    continue;
                std::map<std::uint32_t, int> colours;
                for (unsigned py = 0; py < picture.getSize().y; ++py)
                    for (unsigned px = 0; px < picture.getSize().x; ++px)
                        if (const sf::Color c = picture.getPixel(px, py); c.a > 128)
                            ++colours[sf::Color(c.r, c.g, c.b).toInteger()];
                ASSERT_FALSE(colours.empty()) << piece.name;
                const auto fill = std::max_element(colours.begin(), colours.end(),
                    [](const auto& a, const auto& b) { return a.second < b.second; });
                // A picture the game scatters keeps its own colours, no lighter than 50 below the caption
                // (the sample data's margin for a text that may cross it, its colours rounded to whole
                // numbers); one it places, the full rule.
                const double margin
                    = description.kind == Core::Xml::SceneKindClutter ? 49.0 : double(VisibleTexts::kReadableContrast);
                EXPECT_GE(std::abs(luma(sf::Color(fill->first)) - captionLuma), margin)
                    << "layer \"" << layer.name << "\" drawn at " << x << ", " << y
                    << " lies under the caption at " << caption.left << ", " << caption.top << " to "
                    << caption.right << ", " << caption.bottom;
            }
        }
    }
}

// A check box shows its state: checked, unchecked (clicked through the input manager), and disabled
// in either state, each looks different from the others.
TEST_F(MenuScreenshotTest, ACheckBoxLooksDifferentCheckedUncheckedAndDisabled)
{
    PointAtDesign(5, 5);
    const THolder<Anims::CConfirmScreen> confirm = Open<Anims::CConfirmScreen>();
    ASSERT_TRUE(confirm);
    const THolder<Anims::CcheckBox> box = confirm->GetDontShowCheckBox();
    const Area area = Area::Centred(-217, 57, 48, 48);
    const Frame checked = Run(0.5f);
    ASSERT_TRUE(box->IsChecked());

    // A click in one frame of the game loop, as the window's events bring it.
    PointAtCentred(-217, 57);
    Core::CInputManager& input = Core::CInputManager::Instance();
    input.BeginFrame();
    for (const sf::Event::EventType type : { sf::Event::MouseButtonPressed, sf::Event::MouseButtonReleased }) {
        sf::Event event;
        event.type = type;
        event.mouseButton = { sf::Mouse::Left, 0, 0 };
        input.HandleEvent(event);
    }
    Core::UI::CScreenManager::Instance().Update(0.0f);
    Step();
    PointAtDesign(5, 5);
    const Frame unchecked = Run(0.5f);
    ASSERT_FALSE(box->IsChecked());
    EXPECT_GT(ChangedPixels(checked, unchecked, area), area.Size() / 10) << "the tick does not show";

    box->SetEnabled(false);
    const Frame disabledUnchecked = Run(0.5f);
    EXPECT_GT(ChangedPixels(unchecked, disabledUnchecked, area), area.Size() / 4) << "disabled looks enabled";
    box->SetChecked(true);
    box->SetEnabled(true);
    box->SetEnabled(false);
    const Frame disabledChecked = Run(0.5f);
    EXPECT_GT(ChangedPixels(checked, disabledChecked, area), area.Size() / 4) << "disabled looks enabled";
    EXPECT_GT(ChangedPixels(disabledUnchecked, disabledChecked, area), area.Size() / 10)
        << "the tick does not show while disabled";
}

// The buttons of the dialogues and questions, the round close buttons and the music page's play and
// download buttons show their captions at rest, not only under the pointer.
TEST_F(MenuScreenshotTest, DialogueButtonsShowTheirCaptionsAtRest)
{
    PointAtDesign(5, 5);
    const THolder<Core::UI::CScreenBase> screen = Open<Core::UI::CScreenBase>();
    ASSERT_TRUE(screen);
    struct Placed {
        const char* name;
        THolder<Core::UI::CControlBase> button;
        THolder<Core::CLabel> label;
    };
    const auto place = [&](const char* name, auto button) {
        Placed placed { name, THolder<Core::UI::CControlBase>(button), button->GetLabel() };
        screen->AddChild(placed.button);
        screen->AddChildControl(placed.button);
        return placed;
    };
    std::vector<Placed> buttons { place("yes", Anims::CButtonBase1::New()), place("no", Anims::CRedButton::New()),
        place("ok", Anims::COkButton::New()), place("delete", Anims::CDeleteButton::New()),
        place("skip", Anims::CSkipDialogButton::New()), place("close help", Anims::CCloseHelpButton::New()) };
    // The close button of the bonus screen and the options: its "X" is a label without a member.
    const THolder<Anims::CBonusCloseButton> close = Anims::CBonusCloseButton::New();
    buttons.push_back({ "close", THolder<Core::UI::CControlBase>(close),
        close->FindChild(L"tempComponent3").Cast<Core::CLabel>() });
    screen->AddChild(buttons.back().button);
    screen->AddChildControl(buttons.back().button);
    // The music page's play button (its caption beside the icon) and download button.
    const THolder<Anims::CBonusPlayStopButton> play = Anims::CBonusPlayStopButton::New();
    const THolder<Anims::CBonusDownloadButton> download = Anims::CBonusDownloadButton::New();
    buttons.push_back({ "play", THolder<Core::UI::CControlBase>(play), play->GetText() });
    buttons.push_back({ "download", THolder<Core::UI::CControlBase>(download), download->GetText() });
    for (std::size_t i = buttons.size() - 2; i < buttons.size(); ++i) {
        screen->AddChild(buttons[i].button);
        screen->AddChildControl(buttons[i].button);
    }
    const auto at = [](std::size_t i) { return Core::Vector2(i < 5 ? 0.0f : 300.0f, -300.0f + 150.0f * float(i % 5)); };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_TRUE(buttons[i].label) << buttons[i].name;
        buttons[i].button->SetPosition(at(i).x, at(i).y);
    }
    const Frame captioned = Run(0.3f);
    for (const Placed& placed : buttons)
        placed.label->SetVisible(false);
    const Frame bare = Run(0.3f);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool music = buttons[i].button == THolder<Core::UI::CControlBase>(play)
            || buttons[i].button == THolder<Core::UI::CControlBase>(download);
        const Core::Vector2 caption = music ? buttons[i].label->GetPosition() : Core::Vector2(0.0f, 0.0f);
        const Area area = Area::Centred(at(i).x + caption.x, at(i).y + caption.y, i < 5 ? 180.0f : 40.0f, 40.0f);
        EXPECT_GT(ChangedPixels(captioned, bare, area), 40) << buttons[i].name << ": no caption shows";
    }
    for (const Placed& placed : buttons)
        placed.label->SetVisible(true);
    Run(0.3f);
    VisibleTexts::ExpectReadable(screen, [] { return Step(0.0f); }, "dialogue buttons");
}

// The sample store's button animations start from the pose each button's Build gives the animated
// children, so that a button at rest looks as built.
TEST(SampleButtonAnimationsTest, RestPosesAreTheBuildPoses)
{
    LoadSampleStore();
    const std::map<std::wstring, std::function<THolder<Core::CContainer>()>> make = {
        { L"ButtonBase1", [] { return THolder<Core::CContainer>(Anims::CButtonBase1::New()); } },
        { L"RedButton", [] { return THolder<Core::CContainer>(Anims::CRedButton::New()); } },
        { L"BlueButton", [] { return THolder<Core::CContainer>(Anims::CBlueButton::New()); } },
        { L"OkButton", [] { return THolder<Core::CContainer>(Anims::COkButton::New()); } },
        { L"DeleteButton", [] { return THolder<Core::CContainer>(Anims::CDeleteButton::New()); } },
        { L"OrangeButton", [] { return THolder<Core::CContainer>(Anims::COrangeButton::New()); } },
        { L"AutofillButton", [] { return THolder<Core::CContainer>(Anims::CAutofillButton::New()); } },
        { L"ViewFiles", [] { return THolder<Core::CContainer>(Anims::CViewFiles::New()); } },
        { L"CloseHelpButton", [] { return THolder<Core::CContainer>(Anims::CCloseHelpButton::New()); } },
        { L"BonusCloseButton", [] { return THolder<Core::CContainer>(Anims::CBonusCloseButton::New()); } },
        { L"BonusGoalsButton", [] { return THolder<Core::CContainer>(Anims::CBonusGoalsButton::New()); } },
        { L"FunhavenBtn", [] { return THolder<Core::CContainer>(Anims::CFunhavenBtn::New()); } },
        { L"MenuButton1", [] { return THolder<Core::CContainer>(Anims::CMenuButton1::New()); } },
        { L"MenuButtonHO", [] { return THolder<Core::CContainer>(Anims::CMenuButtonHO::New()); } },
        { L"MenuButtonMoreGames",
            [] { return THolder<Core::CContainer>(Anims::CMenuButtonMoreGames::New()); } },
        { L"SkipDialogButton", [] { return THolder<Core::CContainer>(Anims::CSkipDialogButton::New()); } },
    };
    for (const SampleData::ButtonAnimation& button : SampleData::SampleButtonAnimations()) {
        const std::wstring name = button.animation;
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        ASSERT_TRUE(make.contains(name));
        const THolder<Core::CContainer> built = make.at(name)();
        const Core::CKeyFrameAnimation* animation = Core::CAnimFramesData::Instance().FindAnimation(name);
        ASSERT_NE(animation, nullptr);
        ASSERT_TRUE(built->GetAnimator()) << "the button does not bind its animation";
        for (const wchar_t* track : { button.glow, button.fill, button.top }) {
            const THolder<Core::CComponent> child = built->FindChild(track);
            ASSERT_TRUE(child) << "no child for the track";
            const Core::CKeyFrameRecord& rest = animation->tracks.at(track).keys.front();
            EXPECT_FLOAT_EQ(child->GetPosition().x, rest.x);
            EXPECT_FLOAT_EQ(child->GetPosition().y, rest.y);
            EXPECT_FLOAT_EQ(child->GetScale().x, rest.scaleX);
            EXPECT_FLOAT_EQ(child->GetScale().y, rest.scaleY);
            EXPECT_FLOAT_EQ(child->GetOpacity(), rest.opacity);
        }
        built->Remove(false);
    }
    EmptyStore();
}

} // namespace
