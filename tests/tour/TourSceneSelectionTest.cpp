// The tour's scene selection: a player past the story's first dialogues, with two scenes open and the
// others still locked, comes into the park and opens the scene selection by the park's Play button. The locked
// scenes show, once their check box is ticked, as dimmed cards with a lock and no title (the game gives them
// none); every screen on the stack is held to the screen rules. Then the player aims at an open scene's
// card with each of the game's cursors, the tip just inside the card's frame: the cursor's picture comes
// to its point where the pointer is, and the click there enters the scene.

#include "anims/menus/checkBox.h"
#include "anims/park/ISpyScenes.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "park/screen/ParkScreen.h"
#include "story/dialogue/DialogueProgress.h"
#include "tests/tour/TourFixture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using Core::THolder;

class TourSceneSelection : public Tour::TourFixture {
protected:
    // The cursor as the frame draws it, in window pixels: its topmost row, where a pointer comes to its
    // point, and the middle and width of that row, with the width of the whole picture.
    struct DrawnCursor {
        int top = -1;
        float tipX = 0.0f;
        int tipWidth = 0, width = 0;
    };

    // The frame drawn with the cursor against the same frame drawn without it, before and after: the
    // pixels that the cursor changes and that stay the same without it are the cursor's.
    static DrawnCursor Drawn()
    {
        const THolder<Core::CComponent> cursor = Core::CInputManager::Instance().GetCursor();
        if (!cursor)
            return {};
        cursor->SetVisible(false);
        const DeviceShot::Frame before = Shot();
        cursor->SetVisible(true);
        const DeviceShot::Frame with = Shot();
        cursor->SetVisible(false);
        const DeviceShot::Frame after = Shot();
        cursor->SetVisible(true);
        const auto differ = [](const std::uint8_t* a, const std::uint8_t* b, int by) {
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[c]) - int(b[c])) > by)
                    return true;
            return false;
        };
        DrawnCursor drawn;
        int left = int(with.width), right = -1, tipLeft = 0, tipRight = 0;
        for (int y = 0; y < int(with.height); ++y)
            for (int x = 0; x < int(with.width); ++x) {
                if (differ(before.At(x, y), after.At(x, y), 2) || !differ(with.At(x, y), before.At(x, y), 40))
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                if (drawn.top < 0) {
                    drawn.top = y;
                    tipLeft = x;
                }
                if (y == drawn.top)
                    tipRight = x;
            }
        if (drawn.top >= 0) {
            drawn.tipX = (float(tipLeft) + float(tipRight)) / 2.0f;
            drawn.tipWidth = tipRight - tipLeft + 1;
            drawn.width = right - left + 1;
        }
        return drawn;
    }

    // The window pixels of a card's frame as the scene selection draws it through the map's camera.
    static DeviceShot::Area FrameOnTheWindow(
        const THolder<CParkScreen>& park, const THolder<Core::CComponent>& frame)
    {
        const std::vector<ScreenRules::Camera> cameras = CamerasOf(*park);
        const Core::Bounds b = frame->GetBounds();
        const Core::Vector2 topLeft = cameras.at(0).toScreen(Core::Vector2(b.left, b.top));
        const Core::Vector2 bottomRight = cameras.at(0).toScreen(Core::Vector2(b.right, b.bottom));
        return DeviceShot::Area::Design(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }

    // The hand glides to a window pixel: near it from above, then a pixel a frame, as a player aims.
    static void AimAt(int x, int y)
    {
        const auto design = [](int pixel) { return (float(pixel) + 0.5f) / DeviceShot::kPixelsPerUnit; };
        GlideTo(design(x), design(std::max(0, y - 24)));
        while (s_pointer.GetPointerPixel().y < y) {
            const sf::Vector2i at = s_pointer.GetPointerPixel();
            s_pointer.SetPointerPixel({ x, at.y + 1 });
            Frame();
        }
    }

    // The cursor shown, its tip aimed just inside the top edge of a card's frame: the picture comes to a
    // point there, at the pointer.
    static void ExpectThePointAtThePointer(const DeviceShot::Area& card)
    {
        const THolder<Core::CComponent> cursor = Core::CInputManager::Instance().GetCursor();
        ASSERT_TRUE(cursor) << "no cursor";
        const std::string cursorName = Core::WideToUtf8(cursor->GetName());
        SCOPED_TRACE(cursorName);
        AimAt(card.left + (card.right - card.left) / 3, card.top + 2);
        const sf::Vector2i pointer = s_pointer.GetPointerPixel();
        const DrawnCursor drawn = Drawn();
        ASSERT_GE(drawn.top, 0) << "the cursor draws nothing";
        EXPECT_LE(drawn.tipWidth, std::max(4, drawn.width / 5))
            << "the picture does not come to a point: its top row is " << drawn.tipWidth << " of its "
            << drawn.width << " pixels wide";
        EXPECT_NEAR(drawn.tipX, float(pointer.x), 1.5f) << "the point lies off the pointer";
        EXPECT_NEAR(float(drawn.top), float(pointer.y), 1.5f) << "the point lies off the pointer";
        if (HasFailureNow())
            DeviceShot::SavePng(Shot(), ShotFolder(), "cursor-" + cursorName + ".png");
    }
};

TEST_F(TourSceneSelection, APlayerWithScenesStillLocked)
{
    CProfileManager& profiles = CProfileManager::Instance();
    ASSERT_TRUE(profiles.CreateProfile(L"Dee", false));
    ASSERT_TRUE(profiles.SelectProfile(L"Dee", true));
    PlayerProfile& player = profiles.GetCurrentProfile();
    for (const wchar_t* scene : { L"ConcessionStand", L"FerrisWheel" })
        UnlockScene(player, scene);
    // Past the story's first two dialogues, which the park's interface waits for.
    MarkDialogueShown("StoryDialogue 1");
    MarkDialogueShown("StoryDialogue 2");
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Dee"));
    ClickOn(Named(L"ButtonPlay"));
    ASSERT_TRUE(Until([] { return Top() == "CIntroScreen" || Top() == "CParkScreen"; }, 40.0f)) << Controls();
    if (Top() == "CIntroScreen") {
        Frames(2.0f);
        ClickOn(Named(L"SkipIntroBtn"));
    }
    ASSERT_TRUE(UntilTop("CParkScreen", 40.0f)) << Controls();
    if (Until([] { return Shown(L"SkipDialogBtn"); }, 30.0f)) {
        Frames(2.0f);
        ClickOn(Named(L"SkipDialogBtn"));
        Frames(2.0f);
        ClickOn(Named(L"YesButton"));
        ASSERT_TRUE(Until([] { return Top() == "CParkScreen" && !Shown(L"SkipDialogBtn"); }, 30.0f)) << Controls();
        Frames(3.0f);
    }

    const THolder<CParkScreen> park = TopScreen<CParkScreen>();
    ASSERT_TRUE(park && park->GetParkScreenUI());
    ClickOn(THolder<Core::CComponent>(park->GetParkScreenUI()->GetPlayButton()));
    const THolder<Anims::CISpyScenes> panel = park->GetScenePanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Until([&] { return panel->IsEnabled(); }, 20.0f)) << "the Play button opened no scene selection";
    Frames(3.0f);
    // The locked cards shown: the scene entrances with a lock that show.
    const auto lockedShown = [&] {
        int shown = 0;
        for (const THolder<Core::CComponent>& entrance : panel->GetChildren())
            if (const THolder<Core::CContainer> card = entrance.Cast<Core::CContainer>())
                shown += card->FindChild(L"Lock") && VisibleTexts::detail::ShowsWithParents(*card)
                    && card->GetGlobalOpacity() > 0.1f;
        return shown;
    };
    EXPECT_EQ(lockedShown(), 0);
    Look("the park's scene selection, some scenes locked");
    ClickOn(THolder<Core::CComponent>(park->GetCheckBox()));
    Frames(2.0f);
    EXPECT_GT(lockedShown(), 20) << "ticked, the check box shows no locked scenes";
    Look("the park's scene selection, the locked scenes shown");

    // An open scene's card aimed at with each cursor, its tip just inside the card's frame.
    const auto ferris = panel->GetLevels().find("FerrisWheel");
    ASSERT_NE(ferris, panel->GetLevels().end());
    const THolder<Core::CContainer> card = ferris->second.Cast<Core::CContainer>();
    ASSERT_TRUE(card);
    const THolder<Core::CContainer> popUp = card->FindChild(L"HOscenePopUpUI").Cast<Core::CContainer>();
    ASSERT_TRUE(popUp);
    const THolder<Core::CComponent> frame = Find(popUp, [](Core::CComponent& c) {
        auto* const sprite = dynamic_cast<Core::CSprite*>(&c);
        return sprite && sprite->GetBounds().right - sprite->GetBounds().left > 175.0f;
    });
    ASSERT_TRUE(frame) << "the card has no frame";
    const DeviceShot::Area onTheWindow = FrameOnTheWindow(park, frame);
    for (const char* name :
        { "CustomCursor1", "CustomCursor2", "CustomCursor3", "CustomCursorBonus", "CustomCursorHand",
            "CustomCursorHint1", "CustomCursorHint2", "CustomCursorHint3", "CustomCursorHint4" }) {
        // As the program installs each: a choice of the options, or a hidden-object strategy's hand or
        // hint cursor.
        Windowed().SetCursorByName(name);
        ExpectThePointAtThePointer(onTheWindow);
    }

    // The player's own cursor back, aimed the same way, and the click there enters the scene.
    profiles.SetCustomCursor(true);
    ASSERT_NO_FATAL_FAILURE(ExpectThePointAtThePointer(onTheWindow));
    ASSERT_TRUE(panel->IsEnabled());
    Frame();
    Click();
    ASSERT_TRUE(Until([] { return Top().find("CGameScreen") != std::string::npos; }, 90.0f))
        << "the click just inside the card's frame did not enter its scene\n"
        << Controls();
}

} // namespace
