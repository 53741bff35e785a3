// The interactive-item strategy's steps: what a movable dropped onto the item does, the three kinds of
// reaction and the completion with its puzzle token.

#include "anims/minigames/puzzle_menu/PuzzlePopupAnimReward.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Format.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/TextureResource.h"
#include "core3/Video.h"
#include "ispy/InteractiveAnimContainer.h"
#include "ispy/InteractiveBaseAnim.h"
#include "ispy/SceneFolders.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyGameObject.h"
#include "ispy/strategies/InteractiveItemStrategy.h"
#include "ispy/strategies/StrategyHelpers.h"
#include "platform/theora/TheoraVideoClip.h"

namespace ISpy {

namespace {

    using Self = CInteractiveItemStrategy;
    using Delegate0 = Core::CMethodDelegate0<Self, void>;
    using ObjectDelegate = Core::CMethodDelegate1<Self, void, Core::THolder<CISpyGameObject>>;

    constexpr float kTokenDelay = 0.08f;
    constexpr int kTokenDepth = 2001;
    constexpr int kPrecachedFrames = 8;

    // The third part of a name cut at "_", or empty when it has fewer parts.
    std::string ThirdPart(const std::string& name)
    {
        const std::vector<std::string> parts = SplitName(name);
        return parts.size() >= 3 ? parts[2] : std::string();
    }

    // Gives an empty holder when there is no animation or it isn't an interactive container, so
    // callers need just one check.
    Core::THolder<CInteractiveBaseAnim> PropOf(const Core::THolder<Core::CContainer>& animation)
    {
        const Core::THolder<CInteractiveAnimContainer> container = animation;
        if (!container)
            return Core::THolder<CInteractiveBaseAnim>();
        return container->GetAnim();
    }

} // namespace

// Handles a movable dropped on the item. The order matters: Step reads the name of the carried
// object for its key, so the object is removed only after that, and its position is saved first
// for the cursor update at the end.
void CInteractiveItemStrategy::Place()
{
    const Core::Vector2 position = m_carried ? m_carried->GetPosition() : Core::Vector2();
    Step();
    CheckDone();
    // CheckDone has just set the state. Idle means more movables are needed; for a finished item
    // it has already sent BE_ItemFound instead.
    if (m_state == IS_Idle) {
        CBoardValueData payload(FirstItem());
        GetBoard()->SendEvent(BE_InteractiveUsed, payload);
    }
    RemoveCarried();
    ClearCarried();
    GetBoard()->SetDispatchFilter(BF_All);
    SendPlain(BE_CarryEnded);
    UpdateCursor(position);
}

// Takes the object and its drag picture out of the scene but leaves m_carried set; Place calls
// ClearCarried right after.
void CInteractiveItemStrategy::RemoveCarried()
{
    if (m_carried)
        GetBoard()->RemoveGameObject(m_carried, false);
    if (m_dragVisual)
        m_dragVisual->Remove(false);
    m_dragVisual = Core::THolder<Core::CContainer>();
}

bool CInteractiveItemStrategy::Step()
{
    // Counted before the key is built, so the first drop gets key "1" and CheckDone sees the full
    // count on the last one.
    ++m_placedCount;
    const std::string key = StepKey();
    bool answered = false;
    // A value of 1 plays a video and 2 an animation; any other value reveals hidden targets.
    if (m_definition.value == 1)
        answered = PlayVideoStep(key);
    else if (m_definition.value == 2)
        answered = PlayAnimStep(key);
    else
        answered = RevealTargets(key);
    const std::string& sound = m_definition.target;
    // The sound doesn't depend on whether a target answered. For "revolver" it waits for key "6";
    // other items play it on each step.
    if (!sound.empty() && (m_definition.name != "revolver" || key == "6"))
        Core::PlaySound(sound, false, 0.0f);
    if (!answered)
        StrategyLog() << "ERROR, target anim not found, target num = " << key << "\n";
    return answered;
}

// With flag4 the movable decides the step, whatever the order of drops: "im_key_3" gives "3".
// Otherwise the count decides, so the second drop gives "2". A name with fewer than three parts is
// logged and gives an empty key.
std::string CInteractiveItemStrategy::StepKey()
{
    if (m_definition.flag4) {
        const std::string name = m_carried ? m_carried->GetObjectName() : std::string();
        if (SplitName(name).size() < 3) {
            StrategyLog() << "Error, wrong movable layer name " << name << "\n";
            return std::string();
        }
        return ThirdPart(name);
    }
    return Utf8FromWide(Core::Format(std::wstring(L"{0}"), m_placedCount));
}

// flag1 hides the item at every step, flag2 only at the last, for example the third of three
// movables. The item is made transparent rather than removed, because CheckDone and CollectToken
// still use it.
void CInteractiveItemStrategy::ApplyHidingRule()
{
    const bool lastStep = m_placedCount == static_cast<int>(m_movables.size());
    if (m_definition.flag1 || (m_definition.flag2 && lastStep)) {
        if (const Core::THolder<CISpyGameObject> item = FirstItem())
            item->SetOpacity(0.0f);
    }
}

// Shows every target whose third name part equals the key, so one step can reveal several. Returns
// false when none matched.
bool CInteractiveItemStrategy::RevealTargets(const std::string& key)
{
    bool any = false;
    for (const Core::THolder<CISpyGameObject>& target : m_targets) {
        // A target without a third name part answers no key.
        if (SplitName(target->GetObjectName()).size() >= 3 && ThirdPart(target->GetObjectName()) == key) {
            target->SetVisible(true);
            any = true;
        }
    }
    ApplyHidingRule();
    return any;
}

// A single target answers any key, whatever its name. Among several, the first one whose third
// name part equals the key is taken.
Core::THolder<CISpyGameObject> CInteractiveItemStrategy::FindTarget(const std::string& key)
{
    if (m_targets.size() == 1)
        return m_targets.front();
    for (const Core::THolder<CISpyGameObject>& target : m_targets) {
        if (SplitName(target->GetObjectName()).size() >= 3 && ThirdPart(target->GetObjectName()) == key)
            return target;
    }
    return Core::THolder<CISpyGameObject>();
}

// The video is loaded at the first step and reused by later ones, which call Play on it again.
// Returns true once a target is found, even if the video could not be loaded.
bool CInteractiveItemStrategy::PlayVideoStep(const std::string& key)
{
    const Core::THolder<CISpyGameObject> target = FindTarget(key);
    if (!target)
        return false;
    if (!m_video)
        LoadVideo();
    if (m_video) {
        const Core::THolder<Core::CVideoPlayer> player = m_video->GetPlayer();
        if (player)
            player->Play();
        // Attached once, so the video stays on the target of the first step even if a later key
        // finds another.
        if (!m_video->GetParent())
            target->AddChild(m_video);
        m_clipDuration = player && player->GetClip() ? player->GetClip()->getDuration() : 0.0f;
    }
    ApplyHidingRule();
    return true;
}

bool CInteractiveItemStrategy::PlayAnimStep(const std::string& key)
{
    const Core::THolder<CISpyGameObject> target = FindTarget(key);
    if (target) {
        AttachTargetAnim(target);
        if (const Core::THolder<CInteractiveBaseAnim> prop = PropOf(m_targetAnim)) {
            const Core::THolder<Core::CAnimator> animator = prop->GetAnimator();
            const float length = animator ? animator->GetDuration() : 0.0f;
            // The animation is shared among the movables: 6 s for three of them make 2 s per step.
            // CheckDone waits for this time before the token, and the check for an empty list
            // avoids a division by zero.
            m_clipDuration = m_movables.empty() ? length : length / static_cast<float>(m_movables.size());
            // Keys count from 1 and clips from 0, so "2" plays clip 1 and "6" clip 5. Key "1" and
            // any unknown or empty key play clip 0.
            if (key == "2")
                prop->PlayClip1();
            else if (key == "3")
                prop->PlayClip2();
            else if (key == "4")
                prop->PlayClip3();
            else if (key == "5")
                prop->PlayClip4();
            else if (key == "6")
                prop->PlayClip5();
            else
                prop->PlayClip0();
        }
    }
    ApplyHidingRule();
    return target.IsValid();
}

void CInteractiveItemStrategy::LoadVideo()
{
    const std::string file = std::string(kVideoFolder) + m_definition.name + ".ogg";
    StrategyLog() << "Load interactive item video: " << file << "\n";
    m_video = Core::CVideo::Create(file);
    if (!m_video)
        return;
    const Core::THolder<Core::CVideoPlayer> player = m_video->GetPlayer();
    if (!player)
        return;
    player->SetFrameLayout(Core::CVideoPlayer::LayoutMaskRight);
    // The clip's pixel height scales both axes, so the size on screen follows the height of the
    // file.
    if (TheoraVideoClip* clip = player->GetClip()) {
        const float height = static_cast<float>(clip->getHeight());
        m_video->SetScale(height, height);
        clip->setNumPrecachedFrames(kPrecachedFrames);
    }
    // Leaves the video standing on its first frame until PlayVideoStep starts it.
    player->ShowFirstFrame();
    player->Pause();
}

// Creates the animation once; later calls keep the first one, even for another target. The target
// is moved to the origin so that the animation's offset of 840, 525 isn't added to the target's
// own position.
void CInteractiveItemStrategy::AttachTargetAnim(Core::THolder<CISpyGameObject> target)
{
    if (m_targetAnim || !target)
        return;
    m_targetAnim = CreateSceneAnimation(m_definition.name);
    if (!m_targetAnim)
        return;
    m_targetAnim->SetPosition(840.0f, 525.0f);
    m_targetAnim->SetDepth(1);
    target->SetPosition(0.0f, 0.0f);
    target->AddChild(m_targetAnim);
}

// With flag3 the animation is already visible before the first drop. It is stopped here and waits
// for PlayAnimStep to play a clip.
void CInteractiveItemStrategy::PrepareTargetAnim()
{
    if (!m_definition.flag3 || m_targets.empty())
        return;
    AttachTargetAnim(m_targets.front());
    if (const Core::THolder<CInteractiveBaseAnim> prop = PropOf(m_targetAnim)) {
        if (const Core::THolder<Core::CAnimator> animator = prop->GetAnimator())
            animator->Stop();
    }
}

Core::THolder<Core::CContainer> CInteractiveItemStrategy::CreateSceneAnimation(const std::string& name)
{
    return ISpy::CreateSceneAnimation(name, StrategyLog());
}

// The item is done when as many movables were placed as it has. BE_ItemFound goes out at once,
// while the token waits for the last clip: a share of 2 s makes 2.08 s.
void CInteractiveItemStrategy::CheckDone()
{
    if (m_placedCount != static_cast<int>(m_movables.size())) {
        m_state = IS_Idle;
        return;
    }
    m_state = IS_Done;
    CBoardValueData payload(FirstItem());
    GetBoard()->SendEvent(BE_ItemFound, payload);
    GetBoard()
        ->AddAction(Core::CWaitAction::Create(m_clipDuration + kTokenDelay))
        ->Then(Core::Execute(Delegate0::Create(this, &Self::CollectToken)));
    // Reset only after the wait action above has taken its value.
    m_clipDuration = 0.0f;
}

void CInteractiveItemStrategy::CollectToken()
{
    const Core::THolder<CISpyGameObject> item = FirstItem();
    if (!item)
        return;
    const std::vector<std::string> parts = SplitName(item->GetObjectName());
    if (parts.size() < 3)
        return;
    Core::THolder<CISpyGameObject> puzzle;
    // Item and token are linked by the item's second name part: "ii_clock_1" takes the first
    // puzzle object with "clock" anywhere in its name. Without such an object the item simply has
    // no token.
    for (const Core::THolder<CISpyGameObject>& object : ObjectsWithTag(*GetBoard(), "PuzzleObject")) {
        if (object->GetObjectName().find(parts[1]) != std::string::npos) {
            puzzle = object;
            break;
        }
    }
    if (!puzzle)
        return;
    CBoardValueData payload(puzzle);
    GetBoard()->SendEvent(BE_PuzzleTaken, payload);
    Core::PlaySound("puzzle_token_sound", false, 0.0f);
    const Core::THolder<Anims::CPuzzlePopupAnimReward> reward = Anims::CPuzzlePopupAnimReward::New();
    // A mirrored scene would show the reward reversed, so its own x scale is flipped to cancel
    // that.
    if (IsShownMirrored(*GetBoard())) {
        const Core::Vector2 scale = reward->GetScale();
        reward->SetScale(-scale.x, scale.y);
    }
    reward->SetDepth(kTokenDepth);
    const Core::THolder<Core::CAnimator> animator = reward->GetAnimator();
    if (animator)
        animator->SetAutoRemove(true);
    reward->SetPosition(puzzle->GetPosition());
    if (const Core::THolder<Core::CContainer> scene = GetBoard()->GetScene())
        scene->AddChild(reward);
    // The token object disappears halfway through the reward animation, after 1 s of a 2 s one, or
    // without delay when there is no animator.
    const float half = animator ? animator->GetDuration() / 2.0f : 0.0f;
    GetBoard()
        ->AddAction(Core::CWaitAction::Create(half))
        ->Then(Core::CExecuteAction1<Core::THolder<CISpyGameObject>>::Create(
            ObjectDelegate::Create(this, &Self::RemovePuzzleObject), puzzle));
}

// Second half of taking the token: BE_PuzzleTaken went out when the reward started, BE_PuzzleFound
// follows here. It is sent before the object leaves the list, so listeners can still find it
// there.
void CInteractiveItemStrategy::RemovePuzzleObject(Core::THolder<CISpyGameObject> object)
{
    CBoardValueData payload(object);
    GetBoard()->SendEvent(BE_PuzzleFound, payload);
    RemoveFromObjectList(*GetBoard(), object);
}

} // namespace ISpy
