#pragma once
// Virodaraz's playing card (face down or up, with its turn-over animation) and a hand of five cards
// taken off the board, shown as a small row at the bottom that fans out while the mouse rests on it.

#include "anims/menus/Place.h"
#include "anims/minigames/virodaraz/VirodarazBackCard.h"
#include "anims/minigames/virodaraz/VirodarazShadowCard.h"
#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/RefCount.h"

#include <vector>

class CVirodarazCard : public Core::CContainer {
public:
    // A face-down card: back, face (hidden) and shadow (hidden), in this drawing order.
    CVirodarazCard(int rank, int suit);
    ~CVirodarazCard() override;

    int GetRank() const { return m_rank; }
    void SetRank(int rank) { m_rank = rank; }
    int GetSuit() const { return m_suit; }
    bool IsClosed() const { return m_closed; }
    bool IsOpening() const { return m_opening; }
    void Open() { m_closed = false; }
    // Face up at once, without animation.
    void ShowFace();
    // Turns the card face up with an animation of that duration on the queue; it counts as face up at once.
    void PlayOpen(Core::CActionWorker& queue, float duration);

    Core::THolder<Core::CContainer> GetFace() const { return m_face; }
    Core::THolder<Core::CContainer> GetBack() const;

private:
    int m_rank;
    int m_suit;
    Core::THolder<Core::CContainer> m_face;
    Core::THolder<Anims::CVirodarazBackCard> m_back;
    Core::THolder<Anims::CVirodarazShadowCard> m_shadow;
    bool m_closed = true;
    bool m_opening = false;
};

class CHand : public Core::CRefCount, public Core::CActionWorker {
public:
    CHand();
    ~CHand() override;

    // One frame: advances the hand's animations, fans it out under the mouse unless a newer hand took
    // the mouse, closes it otherwise. Returns whether the mouse is taken.
    bool Update(Core::Vector2 mouse, float dt, bool taken);
    void Expand();
    void Collapse();
    void EndAnimation() { m_animating = false; }
    void AddCard(Core::THolder<CVirodarazCard> card, Core::Vector2 rest);

    Core::THolder<Anims::CPlace> GetPlace() const;
    const std::vector<Core::THolder<CVirodarazCard>>& GetCards() const { return m_cards; }
    const std::vector<Core::Vector2>& GetRestPositions() const { return m_restPositions; }
    bool IsFanned() const { return m_fanned; }

private:
    std::vector<Core::THolder<CVirodarazCard>> m_cards;
    std::vector<Core::Vector2> m_restPositions;
    Core::THolder<Anims::CPlace> m_place;
    bool m_animating = false;
    bool m_fanned = false;
};
