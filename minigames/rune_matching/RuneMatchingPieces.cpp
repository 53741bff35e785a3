/*
 * Turns the four numbers of a rune into a small tree of drawn parts and moves runes in and out of
 * places. Create constructs first and builds the parts afterwards, so a rune made by the
 * constructor alone has none. A place shares its rune with the scene: SetRune positions it, and
 * RemoveRune also takes it out of the scene.
 */
#include "minigames/rune_matching/RuneMatchingPieces.h"

#include "anims/minigames3/folders/RuneColors.h"
#include "anims/minigames3/folders/RuneSigns.h"
#include "core3/Registry/ContainerR.h"

#include <string>

namespace {

// Falls back to an empty container, so Build can position and nest a part without a null check.
template <class Folder> Core::THolder<Core::CContainer> Part(const std::string& name)
{
    if (const Core::THolder<Core::IContainerR> factory = Folder::Get(name))
        if (const Core::THolder<Core::CContainer> part = factory->Create())
            return part;
    return Core::CContainer::Create();
}

} // namespace

Core::THolder<CRuneMatchingPipe> CRuneMatchingPipe::Create(int leftColour, int rightColour, int leftSign, int rightSign)
{
    const Core::THolder<CRuneMatchingPipe> rune(new CRuneMatchingPipe(leftColour, rightColour, leftSign, rightSign));
    rune->Build();
    return rune;
}

// The mask keeps the values usable as array indexes: 5 becomes 1 and -1 becomes 3.
CRuneMatchingPipe::CRuneMatchingPipe(int leftColour, int rightColour, int leftSign, int rightSign)
    : mLeftColour(leftColour & 3)
    , mRightColour(rightColour & 3)
    , mLeftSign(leftSign & 3)
    , mRightSign(rightSign & 3)
{
}

CRuneMatchingPipe::~CRuneMatchingPipe()
{
    ClearActions();
}

void CRuneMatchingPipe::Build()
{
    mLeftColourPart = Part<Anims::RuneColors>("RuneColor" + std::to_string(mLeftColour));
    mRightColourPart = Part<Anims::RuneColors>("RuneColor" + std::to_string(mRightColour));
    mLeftSignPart = Part<Anims::RuneSigns>("RuneSign" + std::to_string(mLeftSign));
    mRightSignPart = Part<Anims::RuneSigns>("RuneSign" + std::to_string(mRightSign));
    mLeftColourPart->SetPosition(-58.0f, 0.0f);
    mRightColourPart->SetPosition(58.0f, 0.0f);
    // Mirrors the right half with the sign inside it: the signs land at -58 + 6 = -52 and 58 - 6 =
    // 52.
    mRightColourPart->SetScale(-1.0f, 1.0f);
    mLeftSignPart->SetPosition(6.0f, 0.0f);
    mRightSignPart->SetPosition(6.0f, 0.0f);
    mLeftColourPart->AddChild(mLeftSignPart);
    mRightColourPart->AddChild(mRightSignPart);
    AddChild(mLeftColourPart);
    AddChild(mRightColourPart);
}

void CRuneMatchingSlot::SetRune(Core::THolder<CRuneMatchingPipe> rune)
{
    mRune = std::move(rune);
    if (mRune)
        mRune->SetPosition(mPosition);
}

void CRuneMatchingSlot::RemoveRune()
{
    if (mRune)
        mRune->Remove(false);
    mRune = {};
}
