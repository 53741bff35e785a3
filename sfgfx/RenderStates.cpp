#include "sfgfx/RenderStates.h"

namespace sf {
inline namespace md3 {

    const RenderStates RenderStates::Default;

} // namespace md3
} // namespace sf
