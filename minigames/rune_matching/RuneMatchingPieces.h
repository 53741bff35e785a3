#pragma once
// The pieces of Rune Matching: a rune (two halves, each a colour and a sign, like a domino), a place that
// holds one, and a node of the search for a good order of the runes on a full ring.

#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <vector>

class CRuneMatchingPipe : public Core::CContainer, public Core::CActionWorker {
public:
    // Colours and signs 0 to 3 (others are taken modulo 4).
    static Core::THolder<CRuneMatchingPipe> Create(int leftColour, int rightColour, int leftSign, int rightSign);
    CRuneMatchingPipe(int leftColour, int rightColour, int leftSign, int rightSign);
    ~CRuneMatchingPipe() override;

    int mLeftColour;
    int mRightColour;
    int mLeftSign;
    int mRightSign;
    Core::THolder<Core::CContainer> mLeftColourPart;
    Core::THolder<Core::CContainer> mRightColourPart;
    Core::THolder<Core::CContainer> mLeftSignPart;
    Core::THolder<Core::CContainer> mRightSignPart;

private:
    void Build();
};

class CRuneMatchingSlot : public Core::CRefCount {
public:
    explicit CRuneMatchingSlot(Core::Vector2 position) : mPosition(position) { }
    ~CRuneMatchingSlot() override = default;

    Core::THolder<CRuneMatchingPipe> GetRune() const { return mRune; }
    // Stores the rune and moves it to the place.
    void SetRune(Core::THolder<CRuneMatchingPipe> rune);
    // Lets go of the rune, which stays in the scene.
    void ReleaseRune() { mRune = {}; }
    // Takes the rune out of the scene and lets go of it.
    void RemoveRune();
    Core::Vector2 GetPosition() const { return mPosition; }

    Core::THolder<CRuneMatchingPipe> mRune;
    Core::Vector2 mPosition;
};

class CFindingCard : public Core::CRefCount {
public:
    CFindingCard() = default;
    ~CFindingCard() override = default;

    Core::THolder<CRuneMatchingPipe> GetRune() const { return mRune; }
    void SetRune(Core::THolder<CRuneMatchingPipe> rune) { mRune = std::move(rune); }
    Core::THolder<CRuneMatchingPipe> GetCandidate() const { return mCandidates[static_cast<std::size_t>(mNextIndex)]; }
    std::vector<Core::THolder<CRuneMatchingPipe>> GetCandidates() const { return mCandidates; }
    void AddCandidate(Core::THolder<CRuneMatchingPipe> rune)
    {
        mCandidates.push_back(std::move(rune));
        mNextIndex = static_cast<int>(mCandidates.size());
    }

    std::vector<Core::THolder<CRuneMatchingPipe>> mCandidates;
    int mNextIndex = 0;
    Core::THolder<CRuneMatchingPipe> mRune;
};
