// Minigame boards drawn from the sample data folder into the device's window (needs an X display): the
// Mystery Castle board with its characters in their rooms, the Vizezuzev Edavir back with the player's
// chip and a board card that cracks, the Rune Matching board whose deal-new button lights under the
// pointer, and the cards pop-up over the Two Match board, which a click closes.

#include "anims/minigames/mystery_castle/MtsteryCastleBack.h"
#include "anims/minigames/mystery_castle/MysteryFlag.h"
#include "anims/minigames/mystery_castle/MysteryItem0.h"
#include "anims/minigames/rune_matching/RuneBack.h"
#include "anims/minigames/rune_matching/RunesButton.h"
#include "anims/minigames/two_match/TwoMatchWallpaperAnim.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenCardAnim.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandBack.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard5.h"
#include "anims/minigames/vizezuzev_edavir/IslandChip.h"
#include "anims/minigames2/folders/MysteryItems.h"
#include "core3/Animator.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "screens/CardsPopupScreen.h"
#include "sfgfx/Event.h"
#include "tests/core3/DeviceScreenshot.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

using Core::THolder;

namespace {

using namespace DeviceShot;

sf::Event MouseButton(sf::Event::EventType type)
{
    sf::Event e;
    e.type = type;
    e.mouseButton = { sf::Mouse::Left, 0, 0 };
    return e;
}

class MinigameBoardsScreenshot : public PointerScreenFixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Minigame boards"); }

    void SetUp() override
    {
        GetTransitionWorker().ClearActions();
        PointerScreenFixture::SetUp();
    }

    void TearDown() override
    {
        m_screen = {};
        GetTransitionWorker().ClearActions();
        PointerScreenFixture::TearDown();
    }

    // Frames of the game loop, the transition worker stepped after the screens as the application
    // steps it; a click presses and releases in the first frame.
    static Frame Steps(int count, bool click = false)
    {
        Frame f;
        for (int i = 0; i < count; ++i) {
            if (click && i == 0) {
                Core::CInputManager::Instance().BeginFrame();
                Core::CInputManager::Instance().HandleEvent(MouseButton(sf::Event::MouseButtonPressed));
                Core::CInputManager::Instance().HandleEvent(MouseButton(sf::Event::MouseButtonReleased));
                Core::UI::CScreenManager::Instance().Update(0.0f);
            }
            f = Step();
            GetTransitionWorker().UpdateActions(0.05f);
        }
        return f;
    }
};

} // namespace

TEST_F(MinigameBoardsScreenshot, TheCastleShowsItsCharactersInTheirRooms)
{
    const THolder<Anims::CMtsteryCastleBack> board = Place(Anims::CMtsteryCastleBack::New(), 0, 0);
    const Frame empty = Steps(2);
    ExpectDrawn(empty, 0.9);

    // As the game puts characters into rooms: made by name, named, placed at the room's anchor.
    const char* rooms[] = { "Slot1_0", "Slot0_2", "Slot2_3", "Slot1_4" };
    for (int item = 0; item < 4; ++item) {
        const THolder<Core::CContainer> made
            = Anims::MysteryItems::Get("MysteryItem" + std::to_string(item))->Create();
        THolder<Anims::CMysteryItem0> first(made);
        if (first)
            first->GetMysteryFlag()->GetText()->SetText(L"Abby");
        const THolder<Core::CComponent> room = board->GetPlaces().at(rooms[item]);
        made->SetPosition(room->GetPosition().x, room->GetPosition().y);
        made->SetDepth(10);
        board->AddChild(made);
    }
    const Frame filled = Steps(2);
    for (const char* room : rooms) {
        SCOPED_TRACE(room);
        const THolder<Core::CComponent> place = board->GetPlaces().at(room);
        const Area area = Area::Centred(place->GetPosition().x, place->GetPosition().y, 120, 120);
        EXPECT_GT(ChangedPixels(empty, filled, area), area.Size() / 2) << "no character in the room";
    }
    // An empty room stays as it was.
    const THolder<Core::CComponent> free = board->GetPlaces().at("Slot2_1");
    EXPECT_EQ(
        ChangedPixels(empty, filled, Area::Centred(free->GetPosition().x, free->GetPosition().y, 100, 100)),
        0);
}

TEST_F(MinigameBoardsScreenshot, TheIslandBoardsCardCracksAndTheChipsArrowsMove)
{
    Place(Anims::CForbiddenIslandBack::New(), 0, 0);
    const THolder<Anims::CIslandChip> chip = Anims::CIslandChip::New();
    chip->SetDepth(40); // above the back's shadow, as the game lays its pieces
    Place(chip, 300, 100);
    const THolder<Anims::CForbiddenCardAnim> card = Anims::CForbiddenCardAnim::New();
    card->GetPlace().Cast<Core::CContainer>()->AddChild(Anims::CIslandCard5::New());
    card->SetDepth(40);
    Place(card, -100, 100);

    const Frame before = Steps(2);
    ExpectDrawn(before, 0.9);
    const Area cardArea = Area::Centred(-100, 100, 186, 206);
    const Area chipArrows = Area::Centred(300, 100, 200, 260);
    // The arrows pulse from their construction; the card rests.
    const Frame later = Steps(6);
    EXPECT_GT(ChangedPixels(before, later, chipArrows), 100) << "the chip's arrows do not move";
    EXPECT_EQ(ChangedPixels(before, later, cardArea), 0);

    card->PlayCrack(); // the cracked overlay shows over the face
    const Frame cracked = Steps(6);
    EXPECT_GT(ChangedPixels(later, cracked, cardArea), cardArea.Size() / 4) << "the card did not crack";
    EXPECT_EQ(ChangedPixels(later, cracked, Area::Centred(-500, 100, 200, 200)), 0);
    card->PlayRepair();
    const Frame repaired = Steps(6);
    EXPECT_EQ(ChangedPixels(later, repaired, cardArea), 0) << "the repair did not take the cracks away";
}

TEST_F(MinigameBoardsScreenshot, TheRuneBoardsDealNewButtonLightsUnderThePointer)
{
    const THolder<Anims::CRuneBack> board = Place(Anims::CRuneBack::New(), 0, 0);
    // The minigame subscribes to the button; the screen hands it the pointer.
    const THolder<Anims::CRunesButton> button = board->GetRunesButton();
    m_screen->AddChildControl(button);
    const Frame before = Steps(2);
    ExpectDrawn(before, 0.9);

    // The caption strip is the button's hit area; the glow spreads under the shell.
    PointAtCentred(-492, 133);
    const Frame hovered = Steps(6);
    EXPECT_TRUE(button->IsHovered());
    const Area shell = Area::Centred(-494, 151, 244, 220);
    EXPECT_GT(ChangedPixels(before, hovered, shell), 500) << "hovering did not light the button";
    EXPECT_EQ(ChangedPixels(before, hovered, Area::Centred(200, -100, 600, 600)), 0);
    PointAtCentred(-835, -520);
    const Frame left = Steps(6);
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(ChangedPixels(before, left, shell), 0) << "leaving did not bring back the rest look";
}

TEST_F(MinigameBoardsScreenshot, TheCardsPopUpShowsOverTheBoardUntilItIsClicked)
{
    Place(Anims::CTwoMatchWallpaperAnim::New(), 0, 0);
    const Frame board = Steps(2);
    ExpectDrawn(board, 0.9);

    // As the minigame host opens it: over itself, in its scene.
    const THolder<CCardsPopupScreen> popup
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CCardsPopupScreen>(), m_screen)
              .Cast<CCardsPopupScreen>();
    ASSERT_TRUE(popup);
    const Area dialog = Area::Centred(0, 0, 520, 210);
    const Frame shown = Steps(2);
    EXPECT_GT(ChangedPixels(board, shown, dialog), dialog.Size() / 2) << "the pop-up does not show";

    // A long second text wraps into lines centred in the dialog instead of running out of it.
    popup->GetText2()->SetText(L"");
    const Frame blank = Steps(1);
    popup->GetText2()->SetText(L"Every pair of cards that you find adds its points to your score for this round.");
    const Frame text = Steps(1);
    EXPECT_GT(ChangedPixels(blank, text, Area::Centred(1, 21 - 15, 476, 22)), 100) << "no first line";
    EXPECT_GT(ChangedPixels(blank, text, Area::Centred(1, 21 + 15, 476, 22)), 100) << "no second line";
    for (const float side : { -1.0f, 1.0f })
        EXPECT_EQ(ChangedPixels(blank, text, Area::Centred(side * 420, 21, 280, 120)), 0)
            << "the text runs out of the dialog";

    PointAtCentred(700, -450); // beside it: the click goes nowhere
    Steps(1, true);
    const Frame still = Steps(10);
    EXPECT_GT(ChangedPixels(board, still, dialog), dialog.Size() / 2) << "a click beside it closed it";

    PointAtCentred(150, 60);
    Steps(1, true);
    const Frame closed = Steps(20);
    EXPECT_EQ(ChangedPixels(board, closed, dialog), 0) << "the click on it did not close it";
    for (const THolder<Core::UI::CScreenBase>& open : Core::UI::CScreenManager::Instance().GetScreens())
        EXPECT_NE(open.Get(), popup.Get());
}
