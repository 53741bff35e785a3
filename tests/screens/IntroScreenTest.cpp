// The intro on the screen stack, driven frame by frame: its script of lines, voice-overs and shots, the
// faces of Leona and Theodore in the third shot, the skip button and the hand-over to the park.

#include "screens/story/IntroScreen.h"

#include "anims/extras/intro_outro/IntroShot1.h"
#include "anims/extras/intro_outro/IntroShot1Front.h"
#include "anims/extras/intro_outro/IntroShot2.h"
#include "anims/extras/intro_outro/IntroShot3.h"
#include "anims/extras/intro_outro/IntroSkipButton.h"
#include "anims/extras/intro_outro/IntroVideoText.h"
#include "anims/extras/intro_outro/TheodoreIntro.h"
#include "anims/story/LEONA.h"
#include "anims/story/THEODORE.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/GameSound.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using UiTest::UiFixture;

constexpr float kDt = 0.05f;
constexpr float kFade = 0.5f;
constexpr float kTolerance = 0.11f; // two frames

// The intro with its timings changed, to bring its events together in ways the real script does not.
class CTimedIntro : public CIntroScreen {
public:
    static std::vector<float> stepDurations;
    static std::vector<float> shotDurations;

    CTimedIntro()
    {
        if (!stepDurations.empty())
            m_stepDurations = stepDurations;
        if (!shotDurations.empty())
            m_shotDurations = shotDurations;
    }
};
std::vector<float> CTimedIntro::stepDurations;
std::vector<float> CTimedIntro::shotDurations;

class IntroTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Reset();
        Profile().name = L"Ann";
        Profile().musicVolume = 40.0f;
    }
    void TearDown() override
    {
        intro = {};
        UiFixture::TearDown();
        Reset();
    }
    static void Reset()
    {
        GetTransitionWorker().ClearActions();
        Core::CGameSound::Instance().ClearActions();
        Profile() = PlayerProfile();
        CTimedIntro::stepDurations.clear();
        CTimedIntro::shotDurations.clear();
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    template <class T = CIntroScreen> void Open()
    {
        intro = Core::UI::CScreenBase::Create(Core::MakeFactory<T>()).template Cast<CIntroScreen>();
        ASSERT_TRUE(intro);
        time = 0.0f;
    }
    void Advance(float seconds)
    {
        const float end = time + seconds;
        while (time < end - 1e-3f)
            Step();
    }
    void Step()
    {
        Frame({}, kDt);
        time += kDt;
    }
    // Runs frames until the condition holds (false after the limit of game seconds).
    bool RunUntil(const std::function<bool()>& done, float limit = 200.0f)
    {
        const float end = time + limit;
        while (!done()) {
            if (time > end)
                return false;
            Step();
        }
        return true;
    }
    void ClickSkip()
    {
        auto& button = *intro->GetSkipButton();
        button.GetClickEvent().Invoke(
            THolder<Core::UI::CControlBase>(&button), Core::Vector2 {}, sf::Mouse::Left);
    }
    // The fade transitions from the intro on the transition worker, running or queued after others:
    // the hand-overs.
    std::size_t HandOvers() const
    {
        std::size_t n = 0;
        std::vector<const Core::CActionBase*> pending;
        for (const auto& action : GetTransitionWorker().GetActions())
            pending.push_back(action.Get());
        while (!pending.empty()) {
            const Core::CActionBase* action = pending.back();
            pending.pop_back();
            for (const auto& next : action->GetNextActions())
                pending.push_back(next.Get());
            const auto* transition = dynamic_cast<const CTransitionAction*>(action);
            if (transition && transition->GetFromScreen().Get() == intro.Get()
                && dynamic_cast<CFadeEffect*>(transition->GetEffect().Get()))
                ++n;
        }
        return n;
    }
    static bool VoiceoverStopAsked()
    {
        for (const auto& action : Core::CGameSound::Instance().GetActions())
            if (dynamic_cast<const Core::CActionsStopVoiceover*>(action.Get()))
                return true;
        return false;
    }
    std::wstring SubtitleText() const { return intro->GetSubtitle()->GetText()->GetText(); }

    THolder<Anims::CIntroShot3> Shot3() const { return intro->GetCurrentShot().Cast<Anims::CIntroShot3>(); }
    THolder<Core::CContainer> LeonaPlace() const
    {
        return Shot3()->GetLEONA()->GetEmotionPlace().Cast<Core::CContainer>();
    }
    THolder<Core::CContainer> TheodorePlace() const
    {
        return Shot3()->GetTheodoreIntro()->GetTHEODORE()->GetEmotionPlace().Cast<Core::CContainer>();
    }
    static std::wstring PoseName(const THolder<Core::CContainer>& pose)
    {
        return pose ? pose->GetAnimationName() : std::wstring(L"(none)");
    }
    static bool Holds(const THolder<Core::CContainer>& place, const THolder<Core::CContainer>& pose)
    {
        for (const auto& child : place->GetChildren())
            if (child.Get() == pose.Get())
                return true;
        return false;
    }

    THolder<CIntroScreen> intro;
    float time = 0.0f;
};

TEST_F(IntroTest, AttachingMarksTheIntroSeenLowersTheMusicAndDarkensIntoTheFirstShot)
{
    Open();
    EXPECT_TRUE(Profile().introShown) << "seen as soon as it is attached, even if skipped";
    EXPECT_EQ(Profile().musicVolume, 10.0f);
    EXPECT_EQ(intro->GetPosition().x, 840.0f);
    EXPECT_EQ(intro->GetPosition().y, 525.0f);
    EXPECT_EQ(intro->GetSubtitle()->GetOpacity(), 0.0f);
    EXPECT_EQ(intro->GetChildren().back().Get(), intro->GetSubtitle().Get()) << "the subtitle comes last";

    Advance(0.25f);
    EXPECT_FALSE(intro->GetCurrentShot());
    EXPECT_NEAR(intro->GetFader()->GetOpacity(), 0.5f, 0.11f) << "darkening before the first shot";
    Advance(0.45f);
    ASSERT_TRUE(intro->GetCurrentShot().Cast<Anims::CIntroShot1>());
    EXPECT_EQ(intro->GetShotIndex(), 1);
    EXPECT_EQ(intro->GetFader()->GetOpacity(), 0.0f) << "the fader clears at once";

    // The fish of the front plan sway: they swing and move off their places.
    auto front = intro->GetCurrentShot().Cast<Anims::CIntroShot1>()->GetFront();
    const Core::Vector2 start = front->GetFishFront()->GetPosition();
    Advance(1.5f);
    EXPECT_NE(front->GetFishFront()->GetRotation(), 0.0f);
    EXPECT_NE(front->GetFishFront()->GetPosition().y, start.y);
    EXPECT_FLOAT_EQ(front->GetFishFront2()->GetRotation(), -0.1745329f)
        << "not one of the swaying five: it keeps the tilt its scene gives it";
}

// The whole script played out: each line comes at its time with its text and voice-over, the shots
// change at theirs, and the end hands over to the park with the music volume given back.
TEST_F(IntroTest, ScriptPlaysEveryLineAndShotAtItsTimeAndHandsOver)
{
    const float steps[] = { 1.5f, 14, 12, 10, 9, 1, 1.5f, 5, 3, 1.5f, 1.5f, 2, 4, 1, 2.8f, 5, 10, 1, 9, 5, 8,
        0.7f, 13, 1, 6, 1, 5 };
    const float shots[] = { 0, 28, 12, 107.5f };
    Open();

    std::vector<float> stepTimes(1, 0.0f);
    std::vector<float> shotTimes(1, 0.0f);
    float finishTime = -1.0f;
    bool subtitleFadedIn = false;
    while (time < 160.0f && (stepTimes.size() <= CIntroScreen::kEndStep || finishTime < 0.0f)) {
        const int stepBefore = intro->GetStepIndex();
        const int shotBefore = intro->GetShotIndex();
        Step();
        if (intro->GetStepIndex() != stepBefore) {
            const int k = intro->GetStepIndex();
            ASSERT_EQ(k, stepBefore + 1);
            stepTimes.push_back(time);
            if (k < CIntroScreen::kEndStep) {
                EXPECT_EQ(SubtitleText(), L"Intro.Shot" + std::to_wstring(k)) << "step " << k;
                EXPECT_EQ(intro->GetVoiceoverName(), "voiceovers/Shot" + std::to_string(k)) << "step " << k;
            } else {
                EXPECT_EQ(SubtitleText(), L"");
                EXPECT_EQ(intro->GetVoiceoverName(), "");
            }
            if (k == 1) {
                Step(); // the first line fades in
                EXPECT_LT(intro->GetSubtitle()->GetOpacity(), 0.5f);
                Advance(kFade);
                subtitleFadedIn = intro->GetSubtitle()->GetOpacity() == 1.0f;
            } else if (k == 2) {
                Advance(0.2f); // a fade from 0 would be under half-way here
                EXPECT_EQ(intro->GetSubtitle()->GetOpacity(), 1.0f) << "later lines show again at once";
            }
        }
        if (intro->GetShotIndex() != shotBefore)
            shotTimes.push_back(time);
        if (finishTime < 0.0f && intro->IsFinished()) {
            finishTime = time;
            EXPECT_EQ(Profile().musicVolume, 40.0f) << "the music volume is given back";
            EXPECT_EQ(HandOvers(), 1u);
        }
    }
    EXPECT_TRUE(subtitleFadedIn);

    // Each step lasts its duration plus the half second of the subtitle's fade.
    ASSERT_EQ(stepTimes.size(), std::size(steps) + 1);
    for (std::size_t k = 1; k < stepTimes.size(); ++k)
        EXPECT_NEAR(stepTimes[k] - stepTimes[k - 1], steps[k - 1] + kFade, kTolerance) << "into step " << k;

    // Each shot is shown half a second (the darkening) after its time is up, and half a second more
    // when the darkening has to wait for a subtitle fade queued just before it; the end follows the third.
    ASSERT_EQ(shotTimes.size(), 4u);
    shotTimes.push_back(finishTime);
    for (std::size_t s = 1; s < shotTimes.size(); ++s) {
        const float took = shotTimes[s] - shotTimes[s - 1];
        EXPECT_GE(took, shots[s - 1] + kFade - kTolerance) << "shot " << s;
        EXPECT_LE(took, shots[s - 1] + 2 * kFade + kTolerance) << "shot " << s;
    }
    EXPECT_EQ(intro->GetShotIndex(), 3);
    EXPECT_EQ(intro->GetStepIndex(), CIntroScreen::kEndStep) << "the lines stop for good at the end";
    EXPECT_EQ(HandOvers(), 1u);
}

TEST_F(IntroTest, FacesChangeInTheThirdShotWithCrossfadesAfterTheFirst)
{
    Open();
    ASSERT_TRUE(RunUntil([&] { return intro->GetShotIndex() == CIntroScreen::kCharactersShot; }));
    ASSERT_TRUE(Shot3());
    const float shot3Time = time;
    const THolder<Core::CContainer> leona0 = intro->GetLeonaEmotion();
    EXPECT_EQ(PoseName(leona0), L"LEONA_0");
    EXPECT_TRUE(Holds(LeonaPlace(), leona0));
    EXPECT_EQ(leona0->GetOpacity(), 1.0f) << "the first face comes without a fade";
    EXPECT_FALSE(intro->GetTheodoreEmotion()) << "no face for Theodore before his first line";

    // Step 5: Leona 1 (a crossfade from LEONA_0), Theodore 3 (his first face, at once).
    ASSERT_TRUE(RunUntil([&] { return intro->GetStepIndex() == 5; }));
    Step();
    const THolder<Core::CContainer> leona1 = intro->GetLeonaEmotion();
    const THolder<Core::CContainer> theodore3 = intro->GetTheodoreEmotion();
    EXPECT_EQ(PoseName(leona1), L"LEONA_1");
    EXPECT_EQ(PoseName(theodore3), L"THEODORE_3");
    EXPECT_TRUE(Holds(TheodorePlace(), theodore3));
    EXPECT_EQ(theodore3->GetOpacity(), 1.0f);
    EXPECT_LT(leona1->GetOpacity(), 1.0f);
    EXPECT_TRUE(Holds(LeonaPlace(), leona0)) << "the old face stays a moment";
    Advance(0.4f);
    EXPECT_FALSE(Holds(LeonaPlace(), leona0)) << "and is then taken away";
    EXPECT_TRUE(Holds(LeonaPlace(), leona1));
    EXPECT_EQ(leona1->GetOpacity(), 1.0f);

    // Step 6: Leona -1 keeps her face, Theodore 0.
    ASSERT_TRUE(RunUntil([&] { return intro->GetStepIndex() == 6; }));
    Advance(0.5f);
    EXPECT_EQ(intro->GetLeonaEmotion().Get(), leona1.Get());
    EXPECT_EQ(PoseName(intro->GetTheodoreEmotion()), L"THEODORE_0");
    EXPECT_FALSE(Holds(TheodorePlace(), theodore3));

    // Leona comes to the front 38 seconds after the shot came on.
    const int depthBefore = Shot3()->GetLEONA()->GetDepth();
    ASSERT_NE(depthBefore, 30);
    ASSERT_TRUE(RunUntil([&] { return Shot3()->GetLEONA()->GetDepth() == 30; }, 40.0f));
    EXPECT_NEAR(time - shot3Time, 38.0f, kTolerance);
}

TEST_F(IntroTest, FacesGivenBeforeTheThirdShotAreDroppedNotReplayed)
{
    // Every line one second: all of them, faces included, pass while the first shot is on.
    CTimedIntro::stepDurations.assign(27, 1.0f);
    Open<CTimedIntro>();
    ASSERT_TRUE(RunUntil([&] { return intro->GetStepIndex() == CIntroScreen::kEndStep; }));
    EXPECT_LT(intro->GetShotIndex(), CIntroScreen::kCharactersShot);
    EXPECT_FALSE(intro->GetLeonaEmotion());
    EXPECT_FALSE(intro->GetTheodoreEmotion());

    ASSERT_TRUE(RunUntil([&] { return intro->GetShotIndex() == CIntroScreen::kCharactersShot; }));
    Advance(1.0f);
    EXPECT_EQ(PoseName(intro->GetLeonaEmotion()), L"LEONA_0") << "only the face the shot brings";
    EXPECT_FALSE(intro->GetTheodoreEmotion());
}

TEST_F(IntroTest, SkipStopsTheScriptOnceAndHandsOverHalfASecondLater)
{
    struct Case {
        const char* what;
        std::vector<float> shotDurations; // empty: the real ones
        std::function<bool(CIntroScreen&)> skipWhen;
        bool stopsVoiceover;
        bool endOnItsWay; // the last darkening already runs: its end comes before the skip's
    };
    const Case cases[] = {
        { "during the silent start", {}, [](CIntroScreen& s) { return s.GetShotIndex() == 1; }, false,
            false },
        { "while a line is spoken", {}, [](CIntroScreen& s) { return s.GetStepIndex() == 2; }, true, false },
        { "while the end is on its way", { 0, 1, 1, 1 },
            [cleared = false](CIntroScreen& s) mutable {
                // The third shot is on and its darkening, the last, has begun.
                cleared = cleared || (s.GetShotIndex() == 3 && s.GetFader()->GetOpacity() == 0.0f);
                return cleared && s.GetFader()->GetOpacity() > 0.3f;
            },
            true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Profile().musicVolume = 40.0f;
        CTimedIntro::shotDurations = c.shotDurations;
        Open<CTimedIntro>();
        ASSERT_TRUE(RunUntil([&] { return c.skipWhen(*intro); }));
        const int step = intro->GetStepIndex();
        const int shot = intro->GetShotIndex();

        ClickSkip();
        EXPECT_TRUE(intro->IsSkipping());
        EXPECT_EQ(VoiceoverStopAsked(), c.stopsVoiceover);
        Core::CGameSound::Instance().ClearActions();
        ClickSkip();
        EXPECT_FALSE(VoiceoverStopAsked()) << "a second click does nothing";

        Advance(0.4f);
        EXPECT_EQ(HandOvers(), c.endOnItsWay ? 1u : 0u) << "0.4 s after the click";
        Advance(0.2f);
        EXPECT_EQ(HandOvers(), 1u);
        EXPECT_EQ(Profile().musicVolume, 40.0f);
        Advance(15.0f);
        EXPECT_EQ(intro->GetStepIndex(), step) << "no further lines";
        EXPECT_EQ(intro->GetShotIndex(), shot) << "no further shots";
        EXPECT_EQ(HandOvers(), 1u) << "one hand-over only";

        intro->Remove(true);
        intro = {};
    }
}

} // namespace
