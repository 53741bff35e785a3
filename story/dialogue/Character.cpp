/*
 * Gives a dialogue figure its body, its side and its faces. CreateByName fetches the body from a
 * folder of factories. SetEmotion and SetSecondEmotion build a portrait name and pass it, with the
 * matching field and place, to ChangePortrait, which does the swap for both faces. The fades go
 * into the figure's own action queue, so they advance only while Update is called.
 */
#include "story/dialogue/Character.h"

#include "anims/story/folders/Characters.h"
#include "anims/story/folders/Emotions.h"
#include "core3/FlyActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"

#include <utility>

namespace {

constexpr float kOldPortraitStays = 0.2f;
constexpr float kOldPortraitFade = 0.1f;
constexpr float kNewPortraitFade = 0.2f;

Core::THolder<Core::CActionBase> Fade(Core::THolder<Core::CComponent> target, float seconds, float from, float to)
{
    return Core::CFlyAction::CreateFade(
        std::move(target), seconds, Core::DoLineStrategy<float>::Create(from, to), false);
}

} // namespace

CCharacter::CCharacter() = default;

CCharacter::~CCharacter()
{
    if (m_portrait)
        m_portrait->Remove(false);
    if (m_secondPortrait)
        m_secondPortrait->Remove(false);
    m_portrait = {};
    m_secondPortrait = {};
}

Core::THolder<CCharacter> CCharacter::CreateByName(const std::string& name)
{
    const Core::THolder<Core::IContainerR> factory = Anims::Characters::Get(name);
    return factory ? factory->Create().Cast<CCharacter>() : Core::THolder<CCharacter>();
}

Core::THolder<Core::CContainer> CCharacter::CreatePortraitByName(const std::string& name)
{
    const Core::THolder<Core::IContainerR> factory = Anims::Emotions::Get(name);
    return factory ? factory->Create() : Core::THolder<Core::CContainer>();
}

void CCharacter::SetSide(int side)
{
    m_side = side;
    SetScale(side == 1 ? 1.0f : -1.0f, 1.0f);
}

void CCharacter::SetEmotion(int emotion)
{
    // The two-person figure's first face is Nana's, so emotion 3 asks for "NANA_3"; Paps' face
    // goes through SetSecondEmotion.
    const std::string speaker = m_speakerId == "NANAPAPS" ? std::string("NANA") : m_speakerId;
    ChangePortrait(emotion, m_emotion, m_portrait, speaker + "_" + std::to_string(emotion), GetEmotionPlace());
}

void CCharacter::SetSecondEmotion(int emotion)
{
    ChangePortrait(emotion, m_secondEmotion, m_secondPortrait, "PAPS_" + std::to_string(emotion), GetEmotionPlace2());
}

void CCharacter::ChangePortrait(int emotion, int& current, Core::THolder<Core::CContainer>& portrait,
    const std::string& name, Core::THolder<Core::CComponent> place)
{
    // Both emotions start at -1, so a first emotion of 0 still gets through.
    if (emotion == current)
        return;
    const bool hadPortrait = static_cast<bool>(portrait);
    if (hadPortrait) {
        // This holder keeps the outgoing portrait for the queued actions, because the field behind
        // the reference is overwritten below.
        const Core::THolder<Core::CComponent> old(portrait);
        const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kOldPortraitStays);
        // The old face is gone after 0.3 s, while the new one is opaque after 0.2 s, so the figure
        // is not left faceless between them.
        wait->Then(Fade(old, kOldPortraitFade, 1.0f, 0.0f))
            ->Then(Core::CDeleteAction<Core::THolder<Core::CComponent>>::Create(old));
        AddAction(wait);
    }
    portrait = CreatePortraitByName(name);
    const Core::THolder<Core::CContainer> placeContainer = place.Cast<Core::CContainer>();
    if (portrait && placeContainer) {
        placeContainer->AddChild(Core::THolder<Core::CComponent>(portrait));
        if (hadPortrait) {
            portrait->SetOpacity(0.0f);
            AddAction(Fade(Core::THolder<Core::CComponent>(portrait), kNewPortraitFade, 0.0f, 1.0f));
        }
    } else {
        // No portrait of that emotion, or no place for it: the figure shows none.
        portrait = {};
    }
    // Recorded even when no portrait was found, so the same missing emotion is not looked up again
    // on the next page.
    current = emotion;
}

void CCharacter::Update(float dt) { UpdateActions(dt); }
