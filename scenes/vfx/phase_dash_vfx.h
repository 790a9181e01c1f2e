// scenes/vfx/phase_dash_vfx.h: phase-dash afterimages, streaks and lances.
#pragma once

// Not built yet: nothing is drawn; the stand-in bodies are in scenes/vfx/pending_vfx.cpp.
class PhaseDashVfx {
 public:
  // Each sub-step of "play" that runs the combat. Seconds.
  void tick(double delta);
  // At every stage start.
  void reset();
};
