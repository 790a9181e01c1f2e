/*
 * Draws all its numbers from one 64-bit Mersenne Twister, so the calls share a sequence and their
 * order decides the results.
 */
#include "engine/rng/rng.h"

#include <chrono>

namespace engine {

Rng::Rng() { randomize(); }

void Rng::randomize() {
  std::random_device device;
  const uint64_t entropy = (uint64_t(device()) << 32) ^ device();
  const uint64_t time = uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  seed_with(entropy ^ (time * 0x9E3779B97F4A7C15ull));
}

// The shift keeps the top 53 of 64 bits; the largest result is 1 - 2^-53, never 1.
double Rng::randf() {
  // 53 random bits map exactly onto the doubles of [0, 1).
  return double(engine_() >> 11) * (1.0 / double(uint64_t(1) << 53));
}

double Rng::randf_range(double lo, double hi) {
  if (lo > hi) std::swap(lo, hi);
  return lo + (hi - lo) * randf();
}

int64_t Rng::randi_range(int64_t lo, int64_t hi) {
  if (lo > hi) std::swap(lo, hi);
  std::uniform_int_distribution<int64_t> pick(lo, hi);
  return pick(engine_);
}

uint32_t Rng::randi() { return uint32_t(engine_() >> 32); }

}  // namespace engine
