// The outro on the screen stack, driven frame by frame without a window: the pages in order with their
// automatic advance, clicks on fading and shown pages, the finish into the credits, the captions that
// name the player and the hint that fades out at each change.

#include "screens/story/OutroScreen.h"

#include "anims/extras/intro_outro/OutroClickTextAnim.h"
#include "anims/extras/intro_outro/OutroPhotoBack.h"
#include "anims/extras/intro_outro/PhotoShot1.h"
#include "anims/extras/intro_outro/PhotoShot2.h"
#include "anims/extras/intro_outro/PhotoShot3.h"
#include "anims/extras/intro_outro/PhotoShot4.h"
#include "anims/images/ImageCatalogue.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "screens/OutroPhotoshotBase.h"
#include "screens/story/CreditsScreen.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <typeinfo>
#include <utf8.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using UiTest::UiFixture;

constexpr short kOutroFinishedFlag = 14;
constexpr float kStep = 0.02f;

// The caption texts of the four pages, as the text table gives them.
const wchar_t* const kCaptions[]
    = { L"Welcome back, {0}!", L"{0} and Leona at the gate", L"The park is open again", L"{0}, {0} and {0}" };

class OutroTest : public UiFixture {
protected:
    // The backdrop's pictures get their sizes, so the pointer can click on it.
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        UiFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "md3-outro-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        WriteTexts(kCaptions);
        Profile().name = L"Ann";
        Manager().SetProfileFlag(kOutroFinishedFlag, false);
    }
    void TearDown() override
    {
        outro = {};
        UiFixture::TearDown();
        GetTransitionWorker().ClearActions();
        Manager().SetProfileFlag(kOutroFinishedFlag, false);
        Profile().name.clear();
        Core::LoadTextTable((root / "none/").string()); // an empty table for the tests that follow
        fs::remove_all(root);
    }
    static CProfileManager& Manager() { return CProfileManager::Instance(); }
    static PlayerProfile& Profile() { return Manager().GetCurrentProfile(); }

    void WriteTexts(const wchar_t* const (&captions)[4])
    {
        fs::create_directories(root / "data");
        std::ofstream(root / "data/textlist.xml")
            << "<FilesToLoadList><TextList><File>data/story.xml</File></TextList></FilesToLoadList>";
        std::ofstream doc(root / "data/story.xml");
        doc << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument><texts>"
               "<text ID=\"UI.ClickToAdvance\" Text=\"Click to continue\"/>";
        for (int i = 0; i < 4; ++i)
            doc << "<text ID=\"Outro.PhotoShot" << i + 1 << "\" Text=\"" << Utf8(captions[i]) << "\"/>";
        doc << "</texts></TextDocument>";
        doc.close();
        Core::LoadTextTable(root.string() + "/");
    }
    static std::string Utf8(const std::wstring& text)
    {
        std::string out;
        utf8::utf32to8(text.begin(), text.end(), std::back_inserter(out));
        return out;
    }

    void Open()
    {
        outro = Core::UI::CScreenBase::Create(Core::MakeFactory<COutroScreen>()).Cast<COutroScreen>();
        ASSERT_TRUE(outro);
        clock = 0.0f;
    }
    // Frames of the screen stack up to the given time since the outro opened.
    void RunTo(float seconds)
    {
        while (clock < seconds - 1e-4f) {
            Frame({}, kStep);
            clock += kStep;
        }
    }
    // Frames until the condition holds, at most maxSeconds more; false when it never did.
    template <class TCondition> bool RunUntil(TCondition condition, float maxSeconds)
    {
        const float end = clock + maxSeconds;
        while (!condition() && clock < end) {
            Frame({}, kStep);
            clock += kStep;
        }
        return condition();
    }
    // A click on the middle of the screen, where the backdrop is.
    void ClickScreen()
    {
        MoveTo(840.0f, 525.0f);
        Click(sf::Mouse::Left, kStep);
        clock += kStep;
    }

    // The transitions on the application's worker that start from the outro.
    std::vector<THolder<CTransitionAction>> TransitionsFromOutro() const
    {
        std::vector<THolder<CTransitionAction>> found;
        for (const THolder<Core::CActionBase>& action : GetTransitionWorker().GetActions()) {
            const THolder<CTransitionAction> transition = action.Cast<CTransitionAction>();
            if (transition && transition->GetFromScreen().Get() == outro.Get())
                found.push_back(transition);
        }
        return found;
    }
    std::wstring Caption() const
    {
        const THolder<COutroPhotoshotBase> photo = outro->GetCurrentPhoto();
        const THolder<Core::CLabel> caption = photo ? photo->GetCaption() : THolder<Core::CLabel>();
        return caption ? caption->GetText() : L"<no caption>";
    }
    float HintOpacity() { return outro->GetClickText()->GetOpacity(); }

    fs::path root;
    THolder<COutroScreen> outro;
    float clock = 0.0f;
};

TEST_F(OutroTest, PagesFollowInOrderByThemselvesAndTheCreditsComeAfterSixtyFiveSeconds)
{
    Open();
    EXPECT_FALSE(outro->GetCurrentPhoto()) << "the first page comes with the first update";
    RunTo(kStep);
    ASSERT_EQ(outro->GetPageNumber(), 1);
    ASSERT_TRUE(outro->GetCurrentPhoto());
    EXPECT_FLOAT_EQ(outro->GetCurrentPhoto()->GetOpacity(), 1.0f) << "the first page shows at once";
    EXPECT_EQ(outro->GetCurrentPhoto()->GetDepth(), outro->GetDepth() + 150);
    EXPECT_EQ(outro->GetBackdrop()->GetDepth(), outro->GetDepth() + 20);

    // Each page change: the counter moves at once, the old page fades out over 0.5 s, the new page comes
    // in at opacity 0 and fades in over 0.5 s.
    struct Expected {
        float at;
        const std::type_info& page;
        std::wstring caption;
    };
    const Expected expected[] = { { 0.0f, typeid(Anims::CPhotoShot1), L"Welcome back, Ann!" },
        { 17.0f, typeid(Anims::CPhotoShot2), L"Ann and Leona at the gate" },
        { 33.0f, typeid(Anims::CPhotoShot3), L"The park is open again" },
        { 49.0f, typeid(Anims::CPhotoShot4), L"Ann, Ann and Ann" } };
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        const Expected& page = expected[n - 1];
        if (n > 1) {
            const THolder<COutroPhotoshotBase> previous = outro->GetCurrentPhoto();
            RunTo(page.at - 0.1f);
            EXPECT_EQ(outro->GetPageNumber(), n - 1);
            EXPECT_TRUE(outro->IsPhotoReady());
            RunTo(page.at + 0.1f);
            EXPECT_EQ(outro->GetPageNumber(), n);
            EXPECT_FALSE(outro->IsPhotoReady());
            EXPECT_EQ(outro->GetCurrentPhoto(), previous) << "the old page fades out first";
            EXPECT_LT(previous->GetOpacity(), 1.0f);
            RunTo(page.at + 0.6f);
            ASSERT_NE(outro->GetCurrentPhoto(), previous);
            EXPECT_FALSE(previous->GetParent()) << "the old page left the screen";
            EXPECT_LT(outro->GetCurrentPhoto()->GetOpacity(), 0.5f) << "the new page fades in";
        }
        RunTo(page.at + 1.2f);
        EXPECT_TRUE(outro->IsPhotoReady());
        const THolder<COutroPhotoshotBase> photo = outro->GetCurrentPhoto();
        EXPECT_EQ(typeid(*photo.Get()), page.page);
        EXPECT_FLOAT_EQ(photo->GetOpacity(), 1.0f);
        EXPECT_EQ(photo->GetParent().Get(), outro.Get());
        EXPECT_EQ(Caption(), page.caption);
    }

    RunTo(64.9f);
    EXPECT_TRUE(TransitionsFromOutro().empty());
    EXPECT_FALSE(Manager().HasProfileFlag(kOutroFinishedFlag));
    RunTo(65.1f);
    EXPECT_TRUE(Manager().HasProfileFlag(kOutroFinishedFlag)) << "the outro was just seen";
    const auto transitions = TransitionsFromOutro();
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_TRUE(transitions.front()->GetEffect().Cast<CFadeEffect>()) << "a fade over to the credits";
    EXPECT_EQ(outro->GetCurrentPhoto()->GetOpacity(), 1.0f) << "the last page is left to the transition";
}

TEST_F(OutroTest, AClickMovesOnOnlyFromAShownPageAndCancelsTheAutomaticAdvance)
{
    Open();
    RunTo(0.1f);
    ASSERT_FALSE(outro->IsPhotoReady());
    ClickScreen();
    EXPECT_EQ(outro->GetPageNumber(), 1) << "a click while the page fades in does nothing";

    RunTo(5.0f);
    ASSERT_TRUE(outro->IsPhotoReady());
    ClickScreen();
    const float changed = clock;
    EXPECT_EQ(outro->GetPageNumber(), 2) << "a click on a shown page moves on at once";
    EXPECT_FALSE(outro->IsPhotoReady());

    // The second page is fading in: clicks do nothing until it is fully shown.
    RunTo(changed + 0.7f);
    ASSERT_FALSE(outro->IsPhotoReady());
    ClickScreen();
    EXPECT_EQ(outro->GetPageNumber(), 2);
    ASSERT_TRUE(RunUntil([&] { return outro->IsPhotoReady(); }, 0.5f));
    EXPECT_EQ(typeid(*outro->GetCurrentPhoto().Get()), typeid(Anims::CPhotoShot2));

    // The first page's own advance (due at 17 s) went with the click; the second page's runs 16 s.
    RunTo(changed + 15.9f);
    EXPECT_EQ(outro->GetPageNumber(), 2);
    RunTo(changed + 16.1f);
    EXPECT_EQ(outro->GetPageNumber(), 3);
}

TEST_F(OutroTest, AClickOnTheShownLastPageFinishesOnceIntoTheCredits)
{
    Open();
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(RunUntil([&] { return outro->IsPhotoReady(); }, 2.0f));
        ClickScreen();
        ASSERT_EQ(outro->GetPageNumber(), n + 1);
    }
    ASSERT_TRUE(RunUntil([&] { return outro->IsPhotoReady(); }, 2.0f));
    EXPECT_TRUE(TransitionsFromOutro().empty());
    EXPECT_FALSE(Manager().HasProfileFlag(kOutroFinishedFlag));

    ClickScreen();
    EXPECT_TRUE(Manager().HasProfileFlag(kOutroFinishedFlag));
    ASSERT_EQ(TransitionsFromOutro().size(), 1u);
    EXPECT_FALSE(outro->IsPhotoReady());

    // Neither a second click nor the time the last page would have had finishes again.
    outro->OnClick(Core::Vector2(0.0f, 0.0f), sf::Mouse::Left);
    for (int i = 0; i < 1000; ++i)
        outro->OnUpdate(kStep);
    EXPECT_EQ(TransitionsFromOutro().size(), 1u);

    // The transition plays the outro out, removes it and brings in a new credits screen.
    bool creditsShown = false;
    for (int i = 0; i < 300 && !creditsShown; ++i) {
        GetTransitionWorker().UpdateActions(kStep);
        for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
            creditsShown = creditsShown || screen.Cast<CCreditsScreen>();
    }
    EXPECT_TRUE(creditsShown);
    for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
        EXPECT_NE(screen.Get(), outro.Get()) << "the outro was removed";
}

TEST_F(OutroTest, CaptionsFillEveryPlaceholderWithThePlayersName)
{
    struct Case {
        const wchar_t* caption;
        const wchar_t* name;
        const wchar_t* shown;
    };
    const Case cases[] = {
        { L"Well done, {0}!", L"Ann", L"Well done, Ann!" },
        { L"{0} met {0} at {0}", L"Bo", L"Bo met Bo at Bo" },
        { L"Well done, {0}! Bye {0}.", L"", L"Well done, ! Bye ." },
        { L"No name in this one", L"Ann", L"No name in this one" },
        { L"Thanks, {0}", L"Zo\u00eb", L"Thanks, Zo\u00eb" },
        { L"Hello {0}", L"{0}", L"Hello {0}" }, // the name is not searched again
        { L"{1} stays, {0} goes", L"Ann", L"{1} stays, Ann goes" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Utf8(c.caption)) + " / " + Utf8(c.name));
        const wchar_t* const captions[4] = { c.caption, c.caption, L"x", L"x" };
        WriteTexts(captions);
        Profile().name = c.name;
        Open();
        RunTo(kStep);
        EXPECT_EQ(Caption(), c.shown);
        // The second page is filled in the same way.
        ASSERT_TRUE(RunUntil([&] { return outro->IsPhotoReady(); }, 1.0f));
        ClickScreen();
        ASSERT_TRUE(RunUntil([&] { return outro->IsPhotoReady(); }, 1.5f));
        ASSERT_EQ(outro->GetPageNumber(), 2);
        EXPECT_EQ(Caption(), c.shown);
        Screens().CloseAllScreens();
        outro = {};
    }
}

TEST_F(OutroTest, TheHintFadesOutAtEachChangeAndComesBackFiveSecondsLater)
{
    Open();
    ASSERT_TRUE(outro->GetClickText()->GetClickText());
    EXPECT_EQ(outro->GetClickText()->GetClickText()->GetText(), L"Click to continue");
    RunTo(0.6f);
    EXPECT_FLOAT_EQ(HintOpacity(), 0.0f);
    RunTo(4.9f);
    EXPECT_FLOAT_EQ(HintOpacity(), 0.0f);
    RunTo(5.5f);
    EXPECT_NEAR(HintOpacity(), 0.5f, 0.05f);
    RunTo(6.1f);
    EXPECT_FLOAT_EQ(HintOpacity(), 1.0f);

    // A click: out over 0.5 s, back 5 s after the change.
    RunTo(8.0f);
    ClickScreen();
    RunTo(8.3f);
    EXPECT_GT(HintOpacity(), 0.0f);
    EXPECT_LT(HintOpacity(), 1.0f);
    RunTo(8.6f);
    EXPECT_FLOAT_EQ(HintOpacity(), 0.0f);
    RunTo(12.9f);
    EXPECT_FLOAT_EQ(HintOpacity(), 0.0f);
    RunTo(14.1f);
    EXPECT_FLOAT_EQ(HintOpacity(), 1.0f);

    // A click while the hint is still coming back: it goes out from where it stood and the cancelled
    // fade-in does not bring it back early.
    RunTo(20.0f);
    ClickScreen(); // page 3 at 20 s
    RunTo(25.5f);
    const float partly = HintOpacity();
    ASSERT_GT(partly, 0.1f);
    ASSERT_LT(partly, 0.9f);
    ClickScreen(); // page 4
    RunTo(26.2f);
    EXPECT_FLOAT_EQ(HintOpacity(), 0.0f);
    RunTo(30.4f);
    EXPECT_FLOAT_EQ(HintOpacity(), 0.0f);
    RunTo(31.6f);
    EXPECT_FLOAT_EQ(HintOpacity(), 1.0f);
}

} // namespace
