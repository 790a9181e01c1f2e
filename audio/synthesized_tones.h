// Sound effects synthesized when their file is missing: mono, 16-bit signed, 22050 samples a
// second, made once at start-up. Everything with noise uses a fixed seed except the player-hit
// burst, so a fallback sounds the same on every run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace synth {

constexpr int SYNTH_RATE = 22050;

using Pcm16 = std::vector<int16_t>;

// A value in -1..1 as a stored sample: v x 32767 cut toward zero.
int16_t to_sample(double value);

// The player-hit noise burst, 0.35 s; its noise comes from `noise`, which is not seeded.
Pcm16 noise_burst(engine::Rng& noise);
// The confirmation chirp, 0.35 s, rising from 330 Hz.
Pcm16 rising_tone();
// A small explosion, 0.72 s: falling body, rumble, crack and debris.
Pcm16 explosion();
// The laser hum, 0.5 s, seamless when looped; the electric hum throbs faster.
Pcm16 beam_hum(bool electric);
// A 0.18 s impact by tag: "metal", "electric_hit", "stone", anything else the default recipe.
Pcm16 impact(std::string_view tag);

// The fixed seed of an impact tag's noise (FNV-1a of its text).
uint64_t tag_seed(std::string_view tag);

}  // namespace synth
