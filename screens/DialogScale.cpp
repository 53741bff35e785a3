/*
 * Switches a dialog between two fixed scales, touching it only when the device's aspect state
 * differs from the flag the caller keeps.
 */
#include "screens/DialogScale.h"

#include "core3/Device.h"
#include "core3/TransformParent.h"

namespace {
constexpr float kDesignAspectScale = 1.04f;
} // namespace

void FollowDisplayAspect(Core::CTransformParent& dialog, bool& remembered)
{
    const bool mismatch = Core::CDevice::Instance().IsAspectMismatch();
    if (mismatch == remembered)
        return;
    const float scale = mismatch ? 1.0f : kDesignAspectScale;
    dialog.SetScale(scale, scale);
    remembered = mismatch;
}
