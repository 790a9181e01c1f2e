// scenes/vfx/boss_arena_vfx.h: the boss attack telegraphs and the second boss laser set.
#pragma once

class BossArenaVfx {
 public:
  void hide_all() {}
};
