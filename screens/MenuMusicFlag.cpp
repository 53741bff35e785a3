#include "screens/MenuMusicFlag.h"

#include <atomic>

namespace {

std::atomic<bool> g_menuMusicFlag { false };

} // namespace

void SetMenuMusicFlag(bool on) { g_menuMusicFlag.store(on); }

bool GetMenuMusicFlag() { return g_menuMusicFlag.load(); }
