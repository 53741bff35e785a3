#pragma once
// A control of type TBase that carries one value of type TTag, value-initialised (0 for an int), which
// its owner writes and reads: the puzzle menu's level ring stores each level button's level index in it.
// The value is a field of its own, apart from the integer tag that Core::UI::CButton already has:
// writing one leaves the other as it is. Every tagged control of the game is a button: its header comes
// along.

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
