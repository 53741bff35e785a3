/*
 * Plays the intro from two clocks that OnUpdate advances side by side. The step clock changes
 * subtitle, voice-over and the characters' emotions through NextStep and ApplyStepEmotions; the
 * shot clock changes the pictures through NextShot, behind a fade. A clock at -1 stands still
 * while its change is under way, and NextStep or NextShot sets it back to 0. The intro ends in
 * Finish, either when NextShot finds no shot left or after OnSkipClicked, and m_finished keeps the
 * hand-over to the park to one.
 */
#include "screens/story/IntroScreen.h"

#include "anims/extras/intro_outro/IntroCharactersShot2.h"
#include "anims/extras/intro_outro/IntroShot1.h"
#include "anims/extras/intro_outro/IntroShot1Front.h"
#include "anims/extras/intro_outro/IntroShot2.h"
#include "anims/extras/intro_outro/IntroShot3.h"
#include "anims/extras/intro_outro/IntroSkipButton.h"
#include "anims/extras/intro_outro/IntroVideoText.h"
#include "anims/extras/intro_outro/TheodoreIntro.h"
#include "anims/story/LEONA.h"
#include "anims/story/THEODORE.h"
#include "anims/story/folders/Emotions.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/DangleMove.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "screens/ParkHandOver.h"

#include <cstdlib>
#include <utility>

namespace {

using Step = Core::CMethodDelegate0<CIntroScreen, void>;
using ClickHandler = Core::CMethodDelegate3<CIntroScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

constexpr float kFadeTime = 0.5f;
constexpr float kDuckedMusicVolume = 10.0f;
constexpr float kMusicChangeTime = 1.0f;
// Seconds from the start of the third shot, which stays for 107.5 seconds, so the moment falls
// inside it.
constexpr float kLeonaRaiseDelay = 38.0f;
constexpr int kLeonaRaisedDepth = 30;

// The emotion poses are registered by name in the emotion folder ("LEONA_0", "THEODORE_8", ...); an
// unknown name gives an empty holder.
Core::THolder<Core::CContainer> CreateContainerByName(const std::string& name)
{
    const Core::THolder<Core::IContainerR> factory = Anims::Emotions::Get(name);
    return factory ? factory->Create() : Core::THolder<Core::CContainer>();
}

Core::THolder<Core::CContainer> EmotionPlaceOf(::CCharacter* character)
{
    // A missing character gives an empty place; ChangeEmotion then creates the pose without
    // attaching it.
    return character ? character->GetEmotionPlace().Cast<Core::CContainer>()
                     : Core::THolder<Core::CContainer>();
}

} // namespace

Core::THolder<CIntroScreen> CIntroScreen::New()
{
    const Core::THolder<CIntroScreen> screen(new CIntroScreen());
    screen->Init();
    return screen;
}

// The step durations and both emotion tables are read with the same m_stepIndex and have 27
// entries each, so a new step needs an entry in all three. An emotion of -1 leaves the pose as it
// is. The shot durations have one entry more than there are shots: the first is the wait before
// shot one, the last the time the third shot stays before the end.
CIntroScreen::CIntroScreen()
    : m_stepDurations { 1.5f, 14.0f, 12.0f, 10.0f, 9.0f, 1.0f, 1.5f, 5.0f, 3.0f, 1.5f, 1.5f, 2.0f, 4.0f, 1.0f,
        2.8f, 5.0f, 10.0f, 1.0f, 9.0f, 5.0f, 8.0f, 0.7f, 13.0f, 1.0f, 6.0f, 1.0f, 5.0f }
    , m_shotDurations { 0.0f, 28.0f, 12.0f, 107.5f }
    , m_leonaEmotions { -1, -1, -1, -1, -1, 1, -1, 0, 1, 0, -1, 5, 0, 5, 0, 3, 0, 2, 0, 3, 0, 6, -1, 7, -1,
        -1, -1 }
    , m_theodoreEmotions { -1, -1, -1, -1, -1, 3, 0, 4, 0, 2, 0, 7, -1, 4, -1, 7, 1, 0, 1, 0, 4, 1, 4, 7, 0,
        -1, -1 }
{
    // The order matters: NextShot takes the shots from the front and casts them by their number.
    m_shots.push_back(Anims::CIntroShot1::New());
    m_shots.push_back(Anims::CIntroShot2::New());
    m_shots.push_back(Anims::CIntroShot3::New());
    m_subtitle = Anims::CIntroVideoText::New();
    // Starts invisible, so that the first line can fade in.
    m_subtitle->SetOpacity(0.0f);
    AddChild(m_subtitle);
}

CIntroScreen::~CIntroScreen() = default;

Core::THolder<Anims::CIntroSkipButton> CIntroScreen::GetSkipButton() { return GetSkipIntroBtn(); }

Core::THolder<Anims::CIntroVideoText> CIntroScreen::GetSubtitle() const { return m_subtitle; }

void CIntroScreen::OnAttached()
{
    CProfileManager& profiles = CProfileManager::Instance();
    profiles.DuckMusic(true, kMusicChangeTime, kDuckedMusicVolume);
    // Seen once is seen: a skipped intro does not come back.
    profiles.GetCurrentProfile().introShown = true;
    CScreenBase::OnAttached();
    SetPosition(840.0f, 525.0f);
    // Stops the old music before the new track starts; the other way round the new track would be
    // stopped too.
    Core::StopAllMusic(2.0f);
    if (const Core::THolder<Anims::CIntroSkipButton> skip = GetSkipButton()) {
        if (!Core::CDevice::Instance().IsAspectMismatch())
            skip->SetX(skip->GetPosition().x - 150.0f);
        skip->GetClickEvent().Add(ClickHandler::Create(this, &CIntroScreen::OnSkipClicked));
    }
    Core::PlayMusic("soundtracks/Emotional Moment", true, 4.0f);
}

void CIntroScreen::Remove(bool force)
{
    // Shots still in this list have not been added as children, so they are removed here. The shot
    // on screen has left the list and is a child of the screen.
    for (const Core::THolder<Core::CContainer>& shot : m_shots)
        shot->Remove(false);
    m_shots.clear();
    CScreenBase::Remove(force);
}

Core::THolder<Core::CActionBase> CIntroScreen::FadeFromNow(Core::THolder<Core::CComponent> target, float to)
{
    // The opacity is read when the action is created, not when the fade begins. In a chain, a
    // later fade therefore starts from the value at the time the chain was built, whatever the
    // links before it do.
    const float from = target ? target->GetGlobalOpacity() : 0.0f;
    return Core::CFlyAction::CreateFade(
        std::move(target), kFadeTime, Core::DoLineStrategy<float>::Create(from, to), false);
}

void CIntroScreen::OnUpdate(const float& dt)
{
    CScreenBase::OnUpdate(dt);
    // After a skip both clocks stand still and no new change is queued; one queued earlier can
    // still arrive.
    if (m_skipping)
        return;

    if (m_stepTimer >= 0.0f)
        m_stepTimer += dt;
    if (m_stepIndex < static_cast<int>(m_stepDurations.size())
        && m_stepDurations[m_stepIndex] <= m_stepTimer) {
        // Stops the clock, as no duration is below 0, so the change is not queued again in the
        // next frame. NextStep restarts it after the fade-out, so a step of 14 seconds lasts at
        // least 14.5.
        m_stepTimer = -1.0f;
        // Both fades take the subtitle's opacity of now: the first line fades in, every later one goes
        // out and comes back at once.
        QueueAction(FadeFromNow(m_subtitle, 0.0f))
            ->Then(Core::Execute(Step::Create(this, &CIntroScreen::NextStep)))
            ->Then(Core::Execute(Step::Create(this, &CIntroScreen::ApplyStepEmotions)))
            ->Then(FadeFromNow(m_subtitle, 1.0f));
    }

    if (m_shotTimer >= 0.0f)
        m_shotTimer += dt;
    if (m_shotIndex < static_cast<int>(m_shotDurations.size())
        && m_shotDurations[m_shotIndex] <= m_shotTimer) {
        // Stopped like the step clock until NextShot sets it to 0. After the last change it stays
        // at -1, because NextShot goes to Finish instead.
        m_shotTimer = -1.0f;
        const Core::THolder<Core::CComponent> fader = GetFader();
        const Core::THolder<Core::CActionBase> next
            = QueueAction(FadeFromNow(fader, 1.0f))
                  ->Then(Core::Execute(Step::Create(this, &CIntroScreen::NextShot)));
        // With four durations, the change at index 3 is the last one. It gets no fade back, so the
        // picture stays covered while the park takes over.
        if (m_shotIndex + 1 < static_cast<int>(m_shotDurations.size()))
            next->Then(FadeFromNow(fader, 0.0f));
    }
}

void CIntroScreen::NextStep()
{
    ++m_stepIndex;
    m_stepTimer = 0.0f;
    const Core::THolder<Core::CLabel> text
        = m_subtitle ? m_subtitle->GetText() : Core::THolder<Core::CLabel>();
    // From the end step on there is no line to show or speak. The empty name also tells
    // OnSkipClicked that no voice-over has to be stopped.
    if (m_stepIndex >= kEndStep) {
        if (text)
            text->SetText(L"");
        m_voiceoverName.clear();
        return;
    }
    // The step number picks both text and sound: step 3 shows "Intro.Shot3" and plays
    // "voiceovers/Shot3".
    if (text)
        text->SetTextById(Core::Format(L"Intro.Shot{0}", m_stepIndex));
    m_voiceoverName = "voiceovers/Shot" + std::to_string(m_stepIndex);
    Core::PlayVoiceover(m_voiceoverName, false, 0.0f);
}

void CIntroScreen::ApplyStepEmotions()
{
    // Runs after NextStep, so the index is already that of the new step and can lie past the end
    // of the tables.
    if (m_stepIndex < 0 || m_stepIndex >= static_cast<int>(m_leonaEmotions.size())
        || m_stepIndex >= static_cast<int>(m_theodoreEmotions.size()))
        return;
    if (m_leonaEmotions[m_stepIndex] >= 0)
        SetLeonaEmotion(m_leonaEmotions[m_stepIndex]);
    if (m_theodoreEmotions[m_stepIndex] >= 0)
        SetTheodoreEmotion(m_theodoreEmotions[m_stepIndex]);
}

void CIntroScreen::NextShot()
{
    // The fader has just reached full opacity, so the exchange of the shots is not seen.
    if (m_currentShot)
        m_currentShot->Remove(false);
    if (m_shots.empty()) {
        Finish();
        return;
    }
    m_currentShot = m_shots.front();
    if (const Core::THolder<Core::CAnimator> animator = m_currentShot->GetAnimator())
        animator->Play();
    AddChild(m_currentShot);
    m_shots.pop_front();
    m_shotTimer = 0.0f;
    // From here on m_shotIndex counts the shots begun: during the third shot shown is 2 and
    // m_shotIndex is 3. The emotion setters check the raised value.
    const int shown = m_shotIndex++;

    if (shown == 0) {
        const Core::THolder<Anims::CIntroShot1> shot = m_currentShot.Cast<Anims::CIntroShot1>();
        const Core::THolder<Anims::CIntroShot1Front> front = shot ? shot->GetFront() : nullptr;
        if (!front)
            return;
        // The fish keep moving for the whole shot: the shortest chain has 74 moves of 1 second,
        // the shot lasts 28.
        StartSway({ front->GetFishRedHat(), 2.0f, 8.0f, 1.5f, 50, 0.0349f });
        StartSway({ front->GetFishLeft2(), 3.0f, 8.0f, 2.5f, 40, 0.0349f });
        StartSway({ front->GetFishLeft21(), 1.0f, 10.0f, 2.5f, 40, 0.0349f });
        StartSway({ front->GetFishFront(), 20.0f, 34.0f, 2.3f, 45, 0.0872f });
        StartSway({ front->GetFishCenter(), 6.0f, 2.0f, 1.0f, 75, 0.0357f });
    } else if (shown == 1) {
        const Core::THolder<Anims::CIntroShot2> shot = m_currentShot.Cast<Anims::CIntroShot2>();
        const Core::THolder<Anims::CIntroCharactersShot2> characters
            = shot ? shot->GetIntroCharactersShot2() : nullptr;
        if (const Core::THolder<Core::CAnimator> animator
            = characters ? characters->GetAnimator() : nullptr) {
            // Restarts the characters' own animator, so that their clip begins together with the
            // shot.
            animator->Stop();
            animator->Play();
        }
    } else if (shown == 2) {
        // Gives the first pose. With no older pose to replace, it appears at once instead of
        // fading in.
        SetLeonaEmotion(0);
        AddAction(Core::CWaitAction::Create(kLeonaRaiseDelay))
            ->Then(Core::Execute(Step::Create(this, &CIntroScreen::RaiseLeona)));
    }
}

// Replaces a pose by a crossfade. The new pose fades in during the first 0.2 seconds while the old
// one stays fully visible; then the old one fades out in 0.1 seconds and is deleted. One of the
// two is thus at full opacity at any time, and the face does not go blank between them.
void CIntroScreen::ChangeEmotion(Core::THolder<Core::CContainer>& shown,
    Core::THolder<Core::CContainer> place, const std::string& prefix, int emotion)
{
    // A copy, because shown refers to the member and is overwritten below while the actions still
    // need the old pose.
    const Core::THolder<Core::CContainer> old = shown;
    if (old) {
        AddAction(Core::CWaitAction::Create(0.2f))
            ->Then(Core::CFlyAction::CreateFade(
                old, 0.1f, Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false))
            ->Then(Core::CDeleteAction<Core::THolder<Core::CContainer>>::Create(old));
    }
    const std::string name = prefix + std::to_string(emotion);
    Core::Log("Emotion changed " + name);
    shown = CreateContainerByName(name);
    // For an unknown name the old pose still goes, and the next change finds nothing to fade out.
    if (!shown)
        return;
    if (place)
        place->AddChild(shown);
    if (old) {
        shown->SetOpacity(0.0f);
        AddAction(Core::CFlyAction::CreateFade(
            shown, 0.2f, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
    }
}

void CIntroScreen::SetLeonaEmotion(int emotion)
{
    // Emotions asked for during another shot are dropped, not kept for later.
    if (m_shotIndex != kCharactersShot)
        return;
    const Core::THolder<Anims::CIntroShot3> shot = m_currentShot.Cast<Anims::CIntroShot3>();
    const Core::THolder<Anims::CLEONA> leona = shot ? shot->GetLEONA() : nullptr;
    ChangeEmotion(m_leonaEmotion, EmotionPlaceOf(leona.Get()), "LEONA_", emotion);
}

void CIntroScreen::SetTheodoreEmotion(int emotion)
{
    if (m_shotIndex != kCharactersShot)
        return;
    const Core::THolder<Anims::CIntroShot3> shot = m_currentShot.Cast<Anims::CIntroShot3>();
    const Core::THolder<Anims::CTheodoreIntro> intro = shot ? shot->GetTheodoreIntro() : nullptr;
    // Theodore sits one level deeper than Leona, inside an intro container, and any missing link
    // ends in an empty place.
    const Core::THolder<Anims::CTHEODORE> theodore = intro ? intro->GetTHEODORE() : nullptr;
    ChangeEmotion(m_theodoreEmotion, EmotionPlaceOf(theodore.Get()), "THEODORE_", emotion);
}

void CIntroScreen::RaiseLeona()
{
    if (m_shotIndex != kCharactersShot)
        return;
    const Core::THolder<Anims::CIntroShot3> shot = m_currentShot.Cast<Anims::CIntroShot3>();
    if (const Core::THolder<Anims::CLEONA> leona = shot ? shot->GetLEONA() : nullptr)
        leona->SetDepth(kLeonaRaisedDepth);
}

// Lets the target swing by the angle and at the same time drift to and fro between two points.
void CIntroScreen::StartSway(SwayParams params)
{
    if (!params.target)
        return;
    // Adds 0 to 0.4 seconds at random, so that targets with equal times do not swing in step: 1.5
    // becomes 1.5 to 1.9.
    const float period = params.legDuration + static_cast<float>(std::rand() % 5) / 10.0f;
    AddAction(CDangleMoveAction::Create(params.target, params.angle, period, 1, 1.0f));

    // A wait of no length, there to give the loop a first link to append to.
    const Core::THolder<Core::CActionBase> chain = AddAction(Core::CWaitAction::Create(0.0f));
    Core::THolder<Core::CActionBase> last = chain;
    Core::Vector2 from = params.target->GetPosition();
    Core::Vector2 offset(params.offsetX, params.offsetY);
    // From (100, 200) with an offset of (2, 8) the moves go to (102, 208), back to (100, 200) and
    // so on, as the offset changes sign each time. The points are calculated ahead and not read
    // from the target, so no drift builds up. Counting starts at 1: 50 legs give 49 moves.
    for (int leg = 1; leg < params.legs; ++leg) {
        const Core::Vector2 to(from.x + offset.x, from.y + offset.y);
        last = last->Then(Core::CFlyAction::CreateMove(
            params.target, params.legDuration, Core::DoLineStrategy<Core::Vector2>::Create(from, to), true));
        from = to;
        offset = Core::Vector2(-offset.x, -offset.y);
    }
}

void CIntroScreen::OnSkipClicked(
    Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // Stops both clocks in OnUpdate from the next frame on.
    m_skipping = true;
    if (!m_voiceoverName.empty())
        Core::StopVoiceover(m_voiceoverName, 0.5f);
    // A second click must not start a second wait. The delegate has to equal the one added in
    // OnAttached.
    if (const Core::THolder<Anims::CIntroSkipButton> skip = GetSkipButton())
        skip->GetClickEvent().Remove(ClickHandler::Create(this, &CIntroScreen::OnSkipClicked));
    // As long as the voice-over's fade-out, so the voice is gone before the park takes over.
    AddAction(Core::CWaitAction::Create(0.5f))
        ->Then(Core::Execute(Step::Create(this, &CIntroScreen::Finish)));
}

void CIntroScreen::Finish()
{
    // A skip near the end can meet the last shot change on its way: the hand-over happens once.
    if (m_finished)
        return;
    m_finished = true;
    // Takes back the ducking that OnAttached switched on, with the same time and volume.
    CProfileManager::Instance().DuckMusic(false, kMusicChangeTime, kDuckedMusicVolume);
    GoToPark(GetSelfScreen());
}
