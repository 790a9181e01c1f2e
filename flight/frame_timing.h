// flight/frame_timing.h: how one frame's time becomes simulation sub-steps, and the slow-motion
// curve of a perfect dodge.
#pragma once

#include <array>

// The most frame time one frame may simulate, in seconds; a stall beyond it is never simulated.
inline constexpr double FRAME_TIME_CAP = 0.04;
inline constexpr double MAX_SUB_STEP = 1.0 / 60.0;

// The sub-steps of one frame, in order: at most three (two of 1/60 s and one of 1/150 s at the cap).
struct SubSteps {
  std::array<double, 3> lengths{};
  int count = 0;
  const double* begin() const { return lengths.data(); }
  const double* end() const { return lengths.data() + count; }
};

// Frame time capped, scaled by the simulation rate (at most 1), cut into sub-steps.
SubSteps simulation_steps(double frame_time, double rate);

// Slow-motion strength 0..1 from the seconds of slow motion left: full for the first 0.55 s,
// then easing out to 0 at 0.95 s.
double slowmo_strength(double slowmo_time_left);
