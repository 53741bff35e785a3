#pragma once
// Minimal stand-in of the upgrade list button, to be completed with the park upgrades: a tagged button
// (the tag is the upgrade's level). Press and release are not gated by the owner's flag yet.

#include "minigames/TaggedContainer.h"

class CParkUpgradeButton : public CTaggedContainer<Core::UI::CButton, int> {
public:
    CParkUpgradeButton() = default;
    ~CParkUpgradeButton() override = default;
};
