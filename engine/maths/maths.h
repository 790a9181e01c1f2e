// engine/maths/maths.h: the small maths every folder shares.
//   constants  PI, TAU (double) and PI_F, TAU_F (float)
//   smoothing  ease_factor, ease_toward, decay_toward_zero
// It holds no state and knows nothing of the game.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {

inline constexpr double PI = std::numbers::pi;
inline constexpr double TAU = 2.0 * std::numbers::pi;
inline constexpr float PI_F = std::numbers::pi_v<float>;
inline constexpr float TAU_F = 2.0f * std::numbers::pi_v<float>;

// The share of the remaining distance an exponential follower covers in `delta` seconds at
// `rate` per second. Frame-rate independent: two half steps cover what one whole step does.
inline double ease_factor(double rate, double delta) { return 1.0 - std::exp(-rate * delta); }

// Moves `current` toward `target` by the exponential follower's share for this step.
template <typename T>
T ease_toward(const T& current, const T& target, double rate, double delta) {
  if constexpr (std::is_floating_point_v<T>) {
    return current + (target - current) * T(ease_factor(rate, delta));
  } else {
    return current + (target - current) * typename T::value_type(ease_factor(rate, delta));
  }
}

// Counts a timer down by `delta`, never below zero.
inline double decay_toward_zero(double value, double delta) { return std::max(0.0, value - delta); }

}  // namespace engine
