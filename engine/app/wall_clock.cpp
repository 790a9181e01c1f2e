/*
 * Milliseconds on a steady clock since this file's statics were initialised, unless a pinned value
 * replaces them.
 */
#include "engine/app/wall_clock.h"

#include <chrono>

namespace engine {
namespace {

const auto start_time = std::chrono::steady_clock::now();
std::optional<uint64_t> pinned_msec;

}  // namespace

uint64_t wall_clock_msec() {
  if (pinned_msec) return *pinned_msec;
  // Real time runs on while pinned, so unpinning jumps to the full elapsed time.
  const auto since_start = std::chrono::steady_clock::now() - start_time;
  return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count());
}

void set_wall_clock_for_tests(std::optional<uint64_t> msec) { pinned_msec = msec; }

}  // namespace engine
