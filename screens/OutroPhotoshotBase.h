#pragma once
// The base of the outro's photo pages: each page is a generated layout (a photo and its caption) and
// hands out its caption label, whose text the outro completes with the player's name.

#include "core3/Container.h"
#include "core3/Label.h"

class COutroPhotoshotBase : public Core::CContainer {
public:
    COutroPhotoshotBase() = default;
    ~COutroPhotoshotBase() override = default;

    // The caption, the page's first child accessor (the generated page answers it).
    virtual Core::THolder<Core::CComponent> GetText() = 0;

    // The caption as a label; empty when the page has no caption or it is not a label.
    Core::THolder<Core::CLabel> GetCaption() { return GetText().Cast<Core::CLabel>(); }
};
