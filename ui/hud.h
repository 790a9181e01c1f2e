// ui/hud.h: the overlay redrawn every frame on the 1440 x 900 design canvas.
#pragma once

class Flight;

class Hud {
 public:
  explicit Hud(Flight& game) : game(game) {}
  // Once per frame, from the frame loop.
  void queue_redraw() {}
  Flight& game;
};
