// engine/app: where the first window opens on the player's display.
//   fit_window   the largest window of the wanted shape whose frame fits the usable area, centred
// Plain arithmetic on screen coordinates; App::open asks SDL for the display and applies it.
#pragma once

#include <optional>

namespace engine {

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The decorations the window manager draws around the window's drawing area, in screen units.
struct WindowFrame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// The drawing area of the window: the largest size with exactly the shape of `wanted` and at most
// its size, whose frame lies inside `usable` (the display less its panels), centred there. None
// when not even the smallest size of that shape fits.
std::optional<ScreenRect> fit_window(int wanted_width, int wanted_height, const ScreenRect& usable,
                                     const WindowFrame& frame = {});

}  // namespace engine
