#pragma once
// Minimal stand-in of the base of the outro photo pages, to be completed with the game screens: the
// page's caption, which every page supplies.

#include "core3/Container.h"

class COutroPhotoshotBase : public Core::CContainer {
public:
    COutroPhotoshotBase() = default;
    ~COutroPhotoshotBase() override = default;

    virtual Core::THolder<Core::CComponent> GetText() = 0;
};
