#pragma once
// Minimal stand-in of the tagged control, to be completed with the minigame framework: a control of
// type TBase that carries one value of type TTag, value-initialised (0 for an int), which its owner
// writes and reads. Every tagged control of the game is a button: its header comes along.

#include "core3/UI/Button.h"

#include <utility>

template <class TBase, class TTag> class CTaggedContainer : public TBase {
public:
    CTaggedContainer() = default;
    ~CTaggedContainer() override = default;

    const TTag& GetTagValue() const { return m_tagValue; }
    void SetTagValue(TTag value) { m_tagValue = std::move(value); }

private:
    TTag m_tagValue {};
};
