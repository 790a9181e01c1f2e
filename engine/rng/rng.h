// engine/rng: random numbers. One Rng per purpose: the game's own (seeded unpredictably once) and
// fixed-seed generators (synthesized sounds, the star dome). Same seed, same sequence, on every run.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

class Rng {
 public:
  // Seeded from an unpredictable source.
  Rng();
  explicit Rng(uint64_t seed) { seed_with(seed); }

  void seed_with(uint64_t seed) { engine_.seed(seed); }
  void randomize();

  // Uniform in [0, 1).
  double randf();
  // Uniform in [lo, hi]; lo > hi is swapped.
  double randf_range(double lo, double hi);
  // Uniform integer in [lo, hi] inclusive; lo > hi is swapped.
  int64_t randi_range(int64_t lo, int64_t hi);
  // A raw 32-bit value.
  uint32_t randi();

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      size_t j = size_t(randi_range(0, int64_t(i) - 1));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
