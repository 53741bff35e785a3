#pragma once
// The base of the animated props of hidden-object pictures: one clip operation per step of an interactive
// item ("1" plays PlayClip0, ... "6" PlayClip5). Each does nothing here; a prop overrides those its
// animation has, so a step the prop lacks moves nothing.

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
