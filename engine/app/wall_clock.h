// engine/app: the wall clock in milliseconds since start-up. The one clock the engine reads;
// game code receives time as arguments, except the few wall-clock rules that ask for this.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

uint64_t wall_clock_msec();
// Tests pin the clock; std::nullopt returns to real time.
void set_wall_clock_for_tests(std::optional<uint64_t> msec);

}  // namespace engine
