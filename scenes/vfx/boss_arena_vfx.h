// scenes/vfx/boss_arena_vfx.h: the boss attack telegraphs and the second boss laser set.
#pragma once

// Not built yet: no telegraph is drawn; the stand-in bodies are in scenes/vfx/pending_vfx.cpp.
class BossArenaVfx {
 public:
  void hide_all();
};
