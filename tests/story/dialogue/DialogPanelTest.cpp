// The dialogue panel over a screen of its own, played through the input manager as a player would: the
// figures come in, each page shows in the bubble of its speaker with its voice-over, clicks move on page
// by page and line by line, the voice-over's end moves on by itself when the player wants that, and the
// skip button asks first (unless told not to) and ends the dialogue or jumps to its quest line.

#include "story/dialogue/DialogContainer.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/checkBox.h"
#include "anims/story/MapDialog.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Device.h"
#include "core3/GameSound.h"
#include "core3/SoundActions.h"
#include "core3/StringUtils.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/CheckBox.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UpdaterList.h"
#include "screens/ConfirmScreen.h"
#include "story/quests/QuestScreen.h"
#include "story/dialogue/DialogData.h"
#include "story/dialogue/DialogLineParsing.h"
#include "tests/core3/UI/SampleFolderFixture.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Graphics/View.hpp>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using Core::Vector2;

class CHostScreen : public Core::UI::CScreenBase { };

AD::DialogLine Line(const std::string& speaker, const std::string& commands, std::vector<std::wstring> pages,
    const std::wstring& voice = L"")
{
    AD::DialogLine line;
    line.speaker = speaker;
    ParseDialogCommands(commands, line.action, line.emotion, line.side);
    line.pages = std::move(pages);
    line.voices.assign(line.pages.size(), voice);
    return line;
}

class DialogPanelTest : public UiTest::SampleFolderFixture {
public:
    void OnLinesFinished(AD::Dialog dialog) { finished.push_back(dialog.id); }
    void OnClosed(AD::Dialog dialog) { closed.push_back(dialog.id); }
    void OnLineAction(AD::DialogAction action, THolder<CCharacter>) { actions.push_back(action.type); }

protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        SampleFolderFixture::SetUp();
        // The sample data's pictures, fonts and texts; the voice-overs are the test's own.
        ASSERT_NO_FATAL_FAILURE(EnterSampleFolder("md3-dialog", "audio", true));
        fs::create_directories(root / "audio/Voiceovers");
        WriteVoice(root / "audio/Voiceovers/Talk_1.ogg");
        Core::CGameSound::Instance().SetFolder("audio");
        Profile() = PlayerProfile();
        Profile().name = L"Ann";
        Profile().voiceVolume = 100;
        savedStore = DialogsStore();

        AD::Dialog talk;
        talk.id = "Talk";
        talk.lines = {
            Line("LEONA", "SHOW:LEFT;EMOTION:SMILING", { L"Hello {0}. Welcome.", L"Second page." }, L"Talk_1"),
            Line("THEODORE", "SHOW:RIGHT", { L"Hi!" }, L"Talk_2"),
            Line("LEONA", "EMOTION:SAD", { L"Good bye." }, L"Talk_3"),
        };
        DialogsStore()["TALK"] = talk;
        AD::Dialog quest;
        quest.id = "Quest";
        quest.lines = {
            Line("LEONA", "SHOW:LEFT", { L"Will you help me?" }),
            Line("LEONA", "ACTION:ENTERNAME", { L"" }),
            Line("LEONA", "", { L"Then find my lamp." }),
            Line("LEONA", "ACTION:QUEST-lamp", { L"" }),
            Line("LEONA", "", { L"Thank you." }),
        };
        DialogsStore()["QUEST"] = quest;

        host = Core::UI::CScreenBase::Create(Core::MakeFactory<CHostScreen>());
        ASSERT_TRUE(host);
        host->SetPosition(840, 525);
    }

    void TearDown() override
    {
        // A stop fades out on the sound manager's worker: the voice-over would still play into the next test.
        Core::CGameSound::Instance().ReleaseAll();
        panel = {};
        host = {};
        GetTransitionWorker().ClearActions();
        SampleFolderFixture::TearDown();
        Core::CUpdaterList::Instance().Clear();
        DialogsStore() = savedStore;
        Profile() = PlayerProfile();
        LeaveSampleFolder();
    }

    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // A voice-over of that length (a quarter of a second unless told).
    static void WriteVoice(const fs::path& path, float seconds = 0.25f)
    {
        std::vector<sf::Int16> samples(static_cast<std::size_t>(22050 * seconds), 0);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = sf::Int16((i % 50) * 40);
        sf::OutputSoundFile file;
        ASSERT_TRUE(file.openFromFile(path.string(), 22050, 1));
        file.write(samples.data(), samples.size());
    }

    void Start(const std::string& id)
    {
        panel = THolder<CDialogContainer>(Anims::CMapDialog::New());
        panel->GetLinesFinishedEvent().Add(
            Core::CMethodDelegate1<DialogPanelTest, void, AD::Dialog>::Create(this, &DialogPanelTest::OnLinesFinished));
        panel->GetDialogClosedEvent().Add(
            Core::CMethodDelegate1<DialogPanelTest, void, AD::Dialog>::Create(this, &DialogPanelTest::OnClosed));
        panel->lineActionEvent.Add(
            Core::CMethodDelegate2<DialogPanelTest, void, AD::DialogAction, THolder<CCharacter>>::Create(
                this, &DialogPanelTest::OnLineAction));
        panel->StartDialog(id);
        host->AddChild(THolder<Core::CComponent>(panel));
        host->AddChildControl(THolder<Core::UI::CControlBase>(panel));
        panel->SetDepth(100);
    }

    // One frame; then, in game time, the first frame each page shows on and the first one after which
    // the voice-over plays (it plays in real time, so it may have ended by any later check).
    void Tick(std::initializer_list<sf::Event> events = {}, float dt = 0.02f)
    {
        Frame(events, dt);
        GetTransitionWorker().UpdateActions(dt);
        Core::CUpdaterList::Instance().Update(dt);
        gameTime += dt;
        if (!panel)
            return;
        shownAt.try_emplace(ShownPage(), gameTime);
        if (!voiceHeardAt && Core::CGameSound::Instance().IsAnyPlaying("Voiceovers/Talk_1"))
            voiceHeardAt = gameTime;
    }
    // Game seconds from the first frame the page showed on to the first one the voice-over played after
    // (-1 when either never happened).
    float VoiceDelayAfter(const std::wstring& page) const
    {
        const auto shown = shownAt.find(page);
        return shown == shownAt.end() || !voiceHeardAt ? -1.0f : *voiceHeardAt - shown->second;
    }
    void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.02f)
            Tick();
    }
    // Frames go on (in real time, for the voice-overs) until the page shows; false after the timeout.
    bool WaitForPage(const std::wstring& page, float timeout)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(timeout);
        while (ShownPage() != page) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    void ClickAt(const Vector2& world)
    {
        MoveTo(world.x, world.y);
        Tick();
        Tick({ UiTest::Press() });
        Tick({ UiTest::Release() });
        Wait(0.16f);
    }
    // A click on the dimmed park, away from the skip button.
    void ClickOnPanel() { ClickAt(Vector2(840, 300)); }
    static Vector2 WorldOf(const THolder<Core::CComponent>& component)
    {
        return component->LocalToGlobal(Vector2(0, 0));
    }

    // The page the player reads: the shown bubble's text, or "" when no bubble shows.
    std::wstring ShownPage() const
    {
        for (const THolder<CDialogBubble>& bubble : { panel->GetBigBubble(), panel->GetSmallBubble() })
            if (bubble && bubble->GetOpacity() > 0.99f)
                return bubble->GetText()->GetText();
        return L"";
    }
    THolder<Core::CComponent> ShownBubbleParent() const
    {
        for (const THolder<CDialogBubble>& bubble : { panel->GetBigBubble(), panel->GetSmallBubble() })
            if (bubble && bubble->GetOpacity() > 0.99f)
                return THolder<Core::CComponent>(bubble->GetParent());
        return {};
    }
    size_t LogCount(const std::string& line) const
    {
        size_t count = 0;
        for (size_t at = log.str().find(line); at != std::string::npos; at = log.str().find(line, at + 1))
            ++count;
        return count;
    }

    DialogStore savedStore;
    THolder<Core::UI::CScreenBase> host;
    THolder<CDialogContainer> panel;
    std::vector<std::string> finished;
    std::vector<std::string> closed;
    std::vector<int32_t> actions;
    float gameTime = 0.0f;
    std::map<std::wstring, float> shownAt;
    std::optional<float> voiceHeardAt;
};

TEST_F(DialogPanelTest, PlaysPageByPageOnClicksWithTheSpeakersAndTheirVoices)
{
    Start("TALK");
    Wait(0.5f);
    const THolder<CCharacter> leona = panel->FindFigure("LEONA", 1);
    const THolder<CCharacter> theodore = panel->FindFigure("THEODORE", 2);
    ASSERT_TRUE(leona);
    ASSERT_TRUE(theodore);
    EXPECT_EQ(leona->GetPosition(), leona->GetHomePosition()) << "slid in";
    EXPECT_FLOAT_EQ(leona->GetOpacity(), 1.0f);
    EXPECT_TRUE(theodore->IsHidden()) << "he comes with his first line";
    EXPECT_EQ(ShownPage(), L"Hello Ann. Welcome.");
    EXPECT_EQ(ShownBubbleParent(), leona->GetBubbleAnchor());
    EXPECT_EQ(panel->GetBigBubble()->GetSpeaker()->GetText(), L"Leona");
    EXPECT_EQ(leona->GetEmotion(), static_cast<int>(AD::Emotion::Smiling));
    EXPECT_EQ(panel->GetVoiceoverName(), "Voiceovers/Talk_1");
    Wait(0.2f);
    // The voice-over starts 0.4 s after its page comes in (the bubble's fade-in takes 0.2 s of that).
    EXPECT_NEAR(VoiceDelayAfter(L"Hello Ann. Welcome."), 0.2f, 0.03f);

    ClickOnPanel();
    Wait(0.3f);
    EXPECT_EQ(ShownPage(), L"Second page.");
    EXPECT_EQ(LogCount("Next text line"), 2u);
    EXPECT_EQ(LogCount("Next reply"), 0u);

    // Theodore's short line: he slides in on the right, mirrored, and speaks in the small bubble whose
    // labels read normally; his page has no voice-over file.
    ClickOnPanel();
    Wait(0.5f);
    EXPECT_EQ(ShownPage(), L"Hi!");
    EXPECT_FALSE(theodore->IsHidden());
    EXPECT_EQ(theodore->GetScale().x, -1.0f);
    EXPECT_EQ(ShownBubbleParent(), theodore->GetBubbleAnchor());
    EXPECT_EQ(panel->GetSmallBubble()->GetText()->GetScale().x, -1.0f);
    EXPECT_EQ(panel->GetVoiceoverName(), "");
    EXPECT_EQ(LogCount("Next reply"), 1u);

    ClickOnPanel();
    Wait(0.3f);
    EXPECT_EQ(ShownPage(), L"Good bye.");
    EXPECT_EQ(leona->GetEmotion(), static_cast<int>(AD::Emotion::Sad));
    Wait(0.4f);
    ASSERT_TRUE(leona->GetPortrait());
    EXPECT_EQ(leona->GetPortrait()->GetAnimationName(), L"LEONA_7");
    std::vector<std::wstring> portraits;
    for (const THolder<Core::CComponent>& child : leona->GetEmotionPlace().Cast<Core::CContainer>()->GetChildren())
        if (const THolder<Core::CContainer> portrait = child.Cast<Core::CContainer>())
            if (portrait->GetAnimationName().starts_with(L"LEONA_"))
                portraits.push_back(portrait->GetAnimationName());
    EXPECT_EQ(portraits, (std::vector<std::wstring> { L"LEONA_7" })) << "the old portrait has gone";

    EXPECT_TRUE(finished.empty());
    ClickOnPanel();
    EXPECT_EQ(finished, (std::vector<std::string> { "Talk" }));
    Wait(0.6f);
    EXPECT_EQ(closed, (std::vector<std::string> { "Talk" }));
    EXPECT_FLOAT_EQ(leona->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(panel->GetFader()->GetOpacity(), 0.0f);

    // The dialogue counts as started and both speakers as met.
    EXPECT_TRUE(WasDialogueShown("talk"));
    EXPECT_EQ(Profile().wordLists[3], (std::vector<std::wstring> { L"LEONA", L"THEODORE" }));
    EXPECT_EQ(Profile().statistics.values[5], 2);
}

TEST_F(DialogPanelTest, ClicksWhileAPageComesInAreIgnoredAndTheVoiceEndMovesOnWhenWanted)
{
    Profile().advanceDialogue = true;
    Start("TALK");
    // The first page is not there yet: a click does nothing.
    ClickOnPanel();
    Wait(0.4f);
    EXPECT_EQ(ShownPage(), L"Hello Ann. Welcome.");
    // The voice-over starts 0.4 s after its page, and its end shows the next page.
    Wait(0.3f);
    EXPECT_NEAR(VoiceDelayAfter(L"Hello Ann. Welcome."), 0.2f, 0.03f);
    EXPECT_TRUE(WaitForPage(L"Second page.", 3.0f));
    EXPECT_TRUE(WaitForPage(L"Hi!", 3.0f));

    // Without a voice-over file a three-letter page moves on after 0.8 s, with the option off never.
    Wait(0.5f);
    EXPECT_EQ(ShownPage(), L"Hi!");
    Wait(0.7f);
    EXPECT_EQ(ShownPage(), L"Good bye.");
    Profile().advanceDialogue = false;
    Wait(5.0f);
    EXPECT_EQ(ShownPage(), L"Good bye.");
}

TEST_F(DialogPanelTest, SkippingAsksFirstAndTheAnswerCanBeRemembered)
{
    Start("TALK");
    Wait(0.5f);
    const THolder<Core::CComponent> skip = panel->GetSkipDialogButton();
    ClickAt(WorldOf(skip));
    Wait(0.5f);
    THolder<CConfirmScreen> confirm = panel->GetConfirmScreen().Cast<CConfirmScreen>();
    ASSERT_TRUE(confirm) << "the click on the skip button asks";
    EXPECT_EQ(ShownPage(), L"Hello Ann. Welcome.") << "and does not move on";
    EXPECT_FALSE(confirm->GetDontShowCheckBox()->IsChecked());
    EXPECT_EQ(confirm->GetText()->GetText(), L"Skip this dialogue?");

    // No: the dialogue goes on.
    ClickAt(WorldOf(confirm->GetNoButton()));
    Wait(0.5f);
    EXPECT_FALSE(panel->GetConfirmScreen());
    EXPECT_TRUE(panel->IsEnabled());
    EXPECT_TRUE(finished.empty());

    // Yes with "don't ask again": the dialogue ends, and the next skip does not ask.
    ClickAt(WorldOf(skip));
    Wait(0.5f);
    confirm = panel->GetConfirmScreen().Cast<CConfirmScreen>();
    ASSERT_TRUE(confirm);
    ClickAt(WorldOf(confirm->GetDontShowCheckBox()));
    ASSERT_TRUE(confirm->GetDontShowCheckBox()->IsChecked());
    ClickAt(WorldOf(confirm->GetYesButton()));
    Wait(0.5f);
    EXPECT_EQ(finished, (std::vector<std::string> { "Talk" }));
    EXPECT_EQ(closed, (std::vector<std::string> { "Talk" }));
    EXPECT_TRUE(CProfileManager::Instance().HasProfileFlag(10));

    Start("TALK");
    Wait(0.5f);
    ClickAt(WorldOf(panel->GetSkipDialogButton()));
    Wait(0.5f);
    EXPECT_FALSE(panel->GetConfirmScreen());
    EXPECT_EQ(closed.size(), 2u);
}

// A click on the skip button that comes as the last page is used up (the two clicks a moment apart, as
// on a busy machine) asks nothing: the dialogue is closing. The question would dim the closing
// dialogue and hold it over the park until answered.
TEST_F(DialogPanelTest, AClosingDialogueAsksNoSkipQuestion)
{
    Start("TALK");
    Wait(0.5f);
    const THolder<Core::CComponent> skip = panel->GetSkipDialogButton();
    for (int page = 0; page < 8 && ShownPage() != L"Good bye."; ++page) {
        ClickOnPanel();
        Wait(0.5f);
    }
    ASSERT_EQ(ShownPage(), L"Good bye.");
    const auto press = [&](const Vector2& at) {
        MoveTo(at.x, at.y);
        Tick();
        Tick({ UiTest::Press() });
        Tick({ UiTest::Release() });
    };
    press(WorldOf(skip));
    press(Vector2(840, 300));
    Wait(0.5f);
    EXPECT_FALSE(panel->GetConfirmScreen());
    EXPECT_EQ(finished, (std::vector<std::string> { "Talk" }));
    EXPECT_EQ(closed, (std::vector<std::string> { "Talk" }));
    EXPECT_FALSE(skip->IsVisible());
}

// The skip question and the last page's own end in one frame: on a busy machine the game stalls for a
// second as the page's reading pause (4 s) runs out, the player pressing the skip button meanwhile, and
// the release comes with the next slow frame (a tenth of a second, the button's click delay). In that
// frame the button's click (raised as the panel updates its controls) opens the question, and the page's
// end, handled in the panel's own update right after, starts the closing, which then waits under the
// question (the panel stands still while it asks). The Yes then finds the dialogue closing and adds
// nothing: its lines end once and it closes once, not a second time on top of the first.
TEST_F(DialogPanelTest, YesToTheSkipQuestionAsTheLastPageEndsClosesOnce)
{
    Profile().advanceDialogue = true;
    Start("TALK");
    ASSERT_TRUE(WaitForPage(L"Good bye.", 5.0f));
    const THolder<Core::CComponent> skip = panel->GetSkipDialogButton();
    const Vector2 at = WorldOf(skip);
    MoveTo(at.x, at.y);
    Wait(3.0f);
    ASSERT_TRUE(finished.empty()) << "the page's reading pause is still running";
    Tick({ UiTest::Press() }, 1.0f);
    Tick({ UiTest::Release() }, 0.1f);
    const THolder<CConfirmScreen> confirm = panel->GetConfirmScreen().Cast<CConfirmScreen>();
    ASSERT_TRUE(confirm) << "the click asks";
    ASSERT_EQ(finished, (std::vector<std::string> { "Talk" })) << "the page's end came in the same frame";

    Wait(0.5f);
    ClickAt(WorldOf(confirm->GetYesButton()));
    Wait(1.0f);
    EXPECT_FALSE(panel->GetConfirmScreen());
    EXPECT_EQ(finished, (std::vector<std::string> { "Talk" }));
    EXPECT_EQ(closed, (std::vector<std::string> { "Talk" }));
}

// A click on the last page in the frame its reading pause runs out (a slow frame on a busy machine): the
// click and the pause both move the dialogue on, and its lines end once and it closes once.
TEST_F(DialogPanelTest, AClickOnTheLastPageAsItsReadingPauseEndsEndsTheLinesOnce)
{
    Profile().advanceDialogue = true;
    Start("TALK");
    ASSERT_TRUE(WaitForPage(L"Good bye.", 5.0f));
    MoveTo(840, 300);
    Wait(3.0f);
    ASSERT_TRUE(finished.empty()) << "the page's reading pause is still running";
    Tick({ UiTest::Press() }, 1.0f);
    Tick({ UiTest::Release() }, 0.1f);
    Wait(2.0f);
    EXPECT_EQ(finished, (std::vector<std::string> { "Talk" }));
    EXPECT_EQ(closed, (std::vector<std::string> { "Talk" }));
}

TEST_F(DialogPanelTest, LineActionsGoToTheOwnerOrOfferTheQuestAndSkippingStopsAtTheOffer)
{
    CProfileManager::Instance().SetProfileFlag(10, true);
    Start("QUEST");
    Wait(0.5f);
    EXPECT_EQ(ShownPage(), L"Will you help me?");
    // Name entry is the owner's: the panel hands it over and shows nothing until told to go on.
    ClickOnPanel();
    Wait(0.3f);
    EXPECT_EQ(actions, (std::vector<int32_t> { static_cast<int32_t>(AD::DialogActionType::EnterName) }));
    EXPECT_EQ(ShownPage(), L"");
    panel->ShowPage();
    Wait(0.3f);
    EXPECT_EQ(ShownPage(), L"Then find my lamp.");

    // Skipping jumps to the quest offer, which the panel shows on the speaker's anchor; the skip button
    // goes away for the rest of the dialogue.
    ClickAt(WorldOf(panel->GetSkipDialogButton()));
    Wait(0.5f);
    const THolder<CQuestScreen> offer = panel->GetModalScreen().Cast<CQuestScreen>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GetQuestId(), "LAMP");
    EXPECT_EQ(THolder<Core::CComponent>(offer->GetParent()), panel->FindFigure("LEONA", 1)->GetBubbleAnchor());
    EXPECT_FALSE(panel->GetSkipDialogButton()->IsVisible());
    EXPECT_TRUE(finished.empty());

    // Once the offer closes the dialogue goes on with the next line.
    offer->Remove(false);
    Wait(0.3f);
    EXPECT_FALSE(panel->GetModalScreen());
    EXPECT_EQ(ShownPage(), L"Thank you.");
    ClickOnPanel();
    EXPECT_EQ(finished, (std::vector<std::string> { "Quest" }));
}

TEST_F(DialogPanelTest, AnUnknownDialogueEndsAtOnce)
{
    Start("NOWHERE");
    EXPECT_EQ(finished.size(), 1u);
    Wait(0.3f);
    EXPECT_EQ(closed.size(), 1u);
}

// With the lines moving on by themselves, a click on a voiced line moves the dialogue on while the voice
// still plays, and the voice ends as the next speaker comes in: that end belongs to the line the click
// left and moves nothing on. The next line's pages are each read in turn, the first not stepped over.
TEST_F(DialogPanelTest, AVoiceEndingAfterAClickLeftItsLineMovesNothingOn)
{
    WriteVoice(root / "audio/Voiceovers/Long_1.ogg", 1.0f);
    AD::Dialog coming;
    coming.id = "Coming";
    coming.lines = {
        Line("LEONA", "SHOW:LEFT", { L"Hello {0}. Welcome." }, L"Long_1"),
        Line("THEODORE", "SHOW:RIGHT", { L"Nice to meet you.", L"I am Theodore." }),
        Line("LEONA", "", { L"Good bye." }),
    };
    DialogsStore()["COMING"] = coming;
    Profile().advanceDialogue = true;
    const auto voicePlays = [] { return Core::CGameSound::Instance().IsAnyPlaying("Voiceovers/Long_1"); };

    // Game seconds after the click at which the voice ends: the old bubble fading out, the speaker
    // fading in, the speaker sliding in.
    for (const float after : { 0.1f, 0.24f, 0.34f }) {
        SCOPED_TRACE(::testing::Message() << "the voice ends " << after << " s after the click");
        const size_t closedBefore = closed.size();
        Start("COMING");
        ASSERT_TRUE(WaitForPage(L"Hello Ann. Welcome.", 3.0f));
        MoveTo(840, 300);
        const auto heardBy = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!voicePlays() && std::chrono::steady_clock::now() < heardBy) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(voicePlays()) << "Leona's voice-over never started";
        Tick({ UiTest::Press() });
        Tick({ UiTest::Release() });
        for (float t = 0.04f; t < after; t += 0.02f)
            Tick();
        ASSERT_TRUE(voicePlays()) << "the voice-over ended before the moment wanted (a stalled machine?)";
        // The game stands still at that moment until the voice has played out, in real time.
        const auto endBy = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (voicePlays() && std::chrono::steady_clock::now() < endBy)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_FALSE(voicePlays());

        // The pages read from here to the dialogue's end, each with the game time it stood.
        std::vector<std::wstring> read;
        std::vector<float> stood;
        for (float t = 0; t < 15.0f && closed.size() == closedBefore; t += 0.02f) {
            Tick();
            const std::wstring page = ShownPage();
            if (page.empty())
                continue;
            if (read.empty() || read.back() != page) {
                read.push_back(page);
                stood.push_back(0.0f);
            }
            stood.back() += 0.02f;
        }
        EXPECT_EQ(read, (std::vector<std::wstring> { L"Nice to meet you.", L"I am Theodore.", L"Good bye." }));
        // Each page without a voice-over stands its reading pause of 4 s (less its bubble's fades).
        for (size_t i = 0; i < stood.size(); ++i)
            EXPECT_GT(stood[i], 3.5f) << Core::WideToUtf8(read[i]);
        EXPECT_EQ(closed.size(), closedBefore + 1) << "the dialogue ends by itself";
        Core::CGameSound::Instance().ReleaseAll();
    }
}

} // namespace
