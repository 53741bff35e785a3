// The quest screen on the sample data folder in the device's window (needs an X display): the card of a
// sample quest drawn in the pop-up, kept as a screenshot, its texts readable, and the Accept button that
// fades when the player clicks it.

#include "anims/story/AcceptQuestButton.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestScreen.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/SampleQuests.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Core::THolder;
using namespace DeviceShot;

class QuestScreenWindow : public SceneFixture {
protected:
    static void SetUpTestSuite() { OpenOnSampleData("Quest screen"); }
    static void TearDownTestSuite() { CloseSampleData(); }

    void SetUp() override
    {
        SceneFixture::SetUp();
        quests.emplace();
    }
    void TearDown() override
    {
        SceneFixture::TearDown();
        quests.reset();
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    static void SaveShot(const Frame& frame, const std::string& name)
    {
        const std::filesystem::path folder = MD3_SCREENSHOT_DIR;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        RenderTest::Picture picture;
        picture.width = frame.width;
        picture.height = frame.height;
        picture.rgba = frame.rgba;
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
            picture.rgba[i] = 255;
        RenderTest::WritePng((folder / name).string(), picture);
    }

    // One frame that carries a button event of the pointer.
    static void Send(sf::Event::EventType type)
    {
        SendLeftButton(type);
    }

    std::optional<testsupport::SampleQuests> quests;
};

TEST_F(QuestScreenWindow, TheCardOfAQuestIsDrawnInThePopUpAndItsAcceptButtonFadesWhenClicked)
{
    const THolder<CQuestScreen> screen = Open<CQuestScreen>();
    ASSERT_TRUE(screen);
    screen->ShowQuest("TEAFORTWO");
    const Frame shown = Run(0.3f);
    SaveShot(shown, "quest-screen.png");
    VisibleTexts::ExpectReadable(screen, [] { return Step(0.0f); }, "the quest pop-up");
    // The pop-up's picture (498 x 400) in the middle of the design area.
    const Area popup = Area::Centred(0, 0, 460, 360);
    EXPECT_GT(DrawnPixels(shown, popup), popup.Size() * 9 / 10) << "the pop-up's picture";
    EXPECT_EQ(DrawnPixels(shown, Area::Centred(-600, 0, 200, 200)), 0) << "nothing outside the pop-up";

    // The title is drawn: without it the top of the card differs.
    const THolder<CQuestListInfo> card = screen->GetInfoPanel();
    ASSERT_TRUE(card);
    const THolder<Core::CLabel> title = card->GetTitleLabel();
    const Core::Vector2 at = title->LocalToGlobal(Core::Vector2(0, 0));
    const Area titleArea = Area::Centred(at.x - 840.0f, at.y - 525.0f, 300, 26);
    title->SetText(L"");
    const Frame untitled = Run(0.1f);
    EXPECT_GT(ChangedPixels(shown, untitled, titleArea), 100) << "the title was not drawn";

    // The player clicks Accept: the quest is taken and the button fades out.
    const THolder<Core::UI::CControlBase> accept(card->GetAcceptButton());
    const Core::Vector2 button = accept->LocalToGlobal(Core::Vector2(0, 0));
    PointAtDesign(button.x, button.y);
    Run(0.3f);
    VisibleTexts::ExpectReadable(screen, [] { return Step(0.0f); }, "the quest pop-up, Accept pointed at");
    Send(sf::Event::MouseButtonPressed);
    Send(sf::Event::MouseButtonReleased);
    Run(0.6f);
    EXPECT_EQ(CQuestsData::Instance().FindActiveQuestByItem(L"teapot").QuestID, L"TeaForTwo");
    EXPECT_FLOAT_EQ(accept->GetOpacity(), 0.0f);
}

// A quest taken already, or done already, is shown without Accept: a click where the button stands
// changes nothing.
TEST_F(QuestScreenWindow, AQuestTakenOrDoneShowsNoAcceptButton)
{
    const AD::QuestData tea = CQuestsData::Instance().FindQuestByKey(L"TeaForTwo");
    ASSERT_FALSE(tea.QuestID.empty());
    for (const AD::QuestState state : { AD::QuestState::Active, AD::QuestState::Completed }) {
        SCOPED_TRACE(int(state));
        for (QuestEntry& entry : Profile().questEntries)
            if (entry.questNumber == tea.index)
                entry.state = int32_t(state);
        const THolder<CQuestScreen> screen = Open<CQuestScreen>();
        ASSERT_TRUE(screen);
        screen->ShowQuest("TEAFORTWO");
        Run(0.3f);
        const THolder<Core::UI::CControlBase> accept(screen->GetInfoPanel()->GetAcceptButton());
        EXPECT_FALSE(accept->IsVisible());
        const Core::Vector2 button = accept->LocalToGlobal(Core::Vector2(0, 0));
        PointAtDesign(button.x, button.y);
        Run(0.1f);
        Send(sf::Event::MouseButtonPressed);
        Send(sf::Event::MouseButtonReleased);
        Run(0.3f);
        EXPECT_EQ(CQuestsData::Instance().IsQuestCompletedByKey(L"TeaForTwo"), state == AD::QuestState::Completed);
        Core::UI::CScreenManager::Instance().CloseAllScreens();
    }
}

} // namespace
