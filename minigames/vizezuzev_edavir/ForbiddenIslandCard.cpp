/*
 * Keeps the state of one board cell and the pictures that show it. Setup fills the cell, Crack
 * takes it from whole to cracked to broken, and Repair undoes the crack but not the break. The
 * chest and its emitter hang under the card until TakeChest detaches them. The flags and chest
 * index set here are what the board's loss and win checks read.
 */
#include "minigames/ForbiddenIslandCard.h"

#include "anims/minigames/vizezuzev_edavir/IslandChestClosed.h"
#include "core3/Animator.h"
#include "core3/Emitter.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "minigames/vizezuzev_edavir/IslandPictures.h"

void CForbiddenIslandCard::Setup(int column, int row, int type, bool cracked, int chestIndex)
{
    m_column = column;
    m_row = row;
    m_type = type;
    m_cracked = cracked;
    m_broken = false;
    const Core::THolder<Core::CContainer> place = GetPlace().Cast<Core::CContainer>();
    m_face = NewIslandPicture(type);
    if (m_face && place)
        place->AddChild(m_face);
    m_chestIndex = chestIndex;
    if (chestIndex >= 0) {
        const Core::THolder<Anims::CIslandChestClosed> chest = Anims::CIslandChestClosed::New();
        chest->SetDepth(50);
        m_chest = chest;
        const Core::THolder<Core::CEmitter> emitter = Core::CEmitter::Create("HO_Scene_pieces");
        emitter->SetStopped(false);
        emitter->SetLoopMode(true);
        // The particles rise from the chest's own picture.
        if (const Core::THolder<Core::CSprite> picture = chest->GetChest().Cast<Core::CSprite>()) {
            emitter->ChangeImage(picture, 3, 120);
            emitter->SetPosition(picture->GetPosition());
            emitter->SetDepth(picture->GetDepth() + 1);
        }
        emitter->SetScale(2.0f, 2.0f);
        chest->AddChild(emitter);
        m_effect = emitter;
        if (place)
            place->AddChild(chest);
    }
    // A card that starts cracked goes through PlayCrack alone, without the sound that Crack plays.
    if (cracked)
        PlayCrack();
}

void CForbiddenIslandCard::Crack()
{
    Core::PlaySound("Puzz_fislandcrack", false, 0.0f);
    // The first hit only cracks the card, and a hit on a card still cracked breaks it. A repair in
    // between clears m_cracked, so the next hit is a first one again.
    if (!m_cracked) {
        PlayCrack();
        if (const Core::THolder<Core::CAnimator> animator = GetAnimator())
            animator->SetSpeed(0.7f);
        m_cracked = true;
        return;
    }
    // Broken for good: the break plays slowly.
    PlayBreak();
    if (const Core::THolder<Core::CAnimator> animator = GetAnimator())
        animator->SetSpeed(0.2f);
    m_broken = true;
}

void CForbiddenIslandCard::Repair()
{
    m_cracked = false;
    PlayRepair();
    if (const Core::THolder<Core::CAnimator> animator = GetAnimator())
        animator->SetSpeed(0.7f);
}

void CForbiddenIslandCard::TakeChest()
{
    // The emitter goes first, while m_chest is still set, because RemoveEmitter needs it to detach
    // the particles.
    RemoveEmitter();
    if (m_chest) {
        if (const Core::THolder<Core::CContainer> place = GetPlace().Cast<Core::CContainer>())
            place->RemoveChild(m_chest);
    }
    m_chest = {};
    // Index 0 stops CheckLoss counting this card, as the treasure now counts in m_treasuresTaken.
    m_chestIndex = 0;
}

void CForbiddenIslandCard::RemoveEmitter()
{
    if (!m_effect)
        return;
    if (m_chest)
        m_chest->RemoveChild(m_effect);
    m_effect->Remove(false);
    m_effect = {};
}
