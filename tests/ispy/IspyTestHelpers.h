#pragma once
// Helpers of the hidden-object tests: key-frame animations of given names in the global store, so that
// generated scenes get their animators.

#include "tests/anims/SceneTree.h"

#include <initializer_list>
#include <string>

namespace IspyTest {

// Replaces the store's content with one-second animations of those names, each moving nothing but a
// child "tempComponent0" (a container without such a child ignores the track).
inline void LoadAnimations(std::initializer_list<std::wstring> names) { AnimsTest::LoadStore(names); }

// Empties the store again.
inline void ClearAnimations() { LoadAnimations({}); }

} // namespace IspyTest
