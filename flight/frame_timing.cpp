/*
 * Turns one frame's duration into a short list of simulation steps, and the slow-motion time left
 * into an eased strength; both are pure functions.
 */
#include "flight/frame_timing.h"

#include <algorithm>

#include "flight/catalogues.h"

SubSteps simulation_steps(double frame_time, double rate) {
  constexpr double epsilon = 0.000001;
  SubSteps steps;
  double remaining = std::min(frame_time, FRAME_TIME_CAP) * std::clamp(rate, 0.0, 1.0);
  // Rounding residue below epsilon makes no extra step; zero or negative time yields none.
  while (remaining > epsilon && steps.count < int(steps.lengths.size())) {
    const double step = std::min(remaining, MAX_SUB_STEP);
    steps.lengths[size_t(steps.count++)] = step;
    remaining -= step;
  }
  return steps;
}

double slowmo_strength(double slowmo_time_left) {
  if (slowmo_time_left <= 0.0) return 0.0;
  const double elapsed = PERFECT_SLOWMO_DURATION - slowmo_time_left;
  constexpr double full_strength_for = 0.55;
  if (elapsed <= full_strength_for) return 1.0;
  const double t = std::clamp((elapsed - full_strength_for) / (PERFECT_SLOWMO_DURATION - full_strength_for), 0.0, 1.0);
  // Smoothstep, flat at both ends: t = 0.5 gives 0.5.
  return 1.0 - t * t * (3.0 - 2.0 * t);
}
