// engine/audio: decibel conversions shared by the mixer and its callers.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Levels at or below this many dB are treated as silence.
inline constexpr float SILENCE_DB = -80.0f;

inline float db_to_linear(float db) { return db <= SILENCE_DB ? 0.0f : std::pow(10.0f, db / 20.0f); }
inline float linear_to_db(float linear) { return 20.0f * std::log10(std::max(linear, 1e-4f)); }

}  // namespace engine
