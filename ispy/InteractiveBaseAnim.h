#pragma once
// Minimal stand-in of the base of the animated props of hidden-object pictures, to be completed with
// the hidden-object collectables: one clip operation per step of an interactive item, each doing
// nothing until a prop plays its animation there.

#include "core3/Container.h"

class CInteractiveBaseAnim : public Core::CContainer {
public:
    CInteractiveBaseAnim() = default;
    ~CInteractiveBaseAnim() override = default;

    virtual void PlayClip0() { }
    virtual void PlayClip1() { }
    virtual void PlayClip2() { }
    virtual void PlayClip3() { }
    virtual void PlayClip4() { }
    virtual void PlayClip5() { }
};
