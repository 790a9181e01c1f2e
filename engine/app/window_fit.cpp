/*
 * Sizes a window by counting how many whole steps of its reduced shape fit the room left inside
 * the decorations, then centres it there.
 */
#include "engine/app/window_fit.h"

#include <algorithm>
#include <numeric>

namespace engine {

std::optional<ScreenRect> fit_window(int wanted_width, int wanted_height, const ScreenRect& usable,
                                     const WindowFrame& frame) {
  // Also keeps the divisions below from dividing by zero.
  if (wanted_width <= 0 || wanted_height <= 0) return std::nullopt;
  // Whole multiples of the smallest step of the shape keep it exact (1440 x 900 steps by 8 x 5).
  const int steps = std::gcd(wanted_width, wanted_height);
  const int step_width = wanted_width / steps;
  const int step_height = wanted_height / steps;
  const int room_width = usable.width - frame.left - frame.right;
  const int room_height = usable.height - frame.top - frame.bottom;
  // Including steps caps the result at the wanted size. For 1440 x 900 in a usable 1366 x 768 with
  // a 30-high top frame: min(180, 1366 / 8 = 170, 738 / 5 = 147) gives 1176 x 735.
  const int fitting_steps = std::min({steps, room_width / step_width, room_height / step_height});
  if (room_width <= 0 || room_height <= 0 || fitting_steps < 1) return std::nullopt;
  const int width = step_width * fitting_steps;
  const int height = step_height * fitting_steps;
  return ScreenRect{.x = usable.x + frame.left + (room_width - width) / 2,
                    .y = usable.y + frame.top + (room_height - height) / 2,
                    .width = width,
                    .height = height};
}

}  // namespace engine
