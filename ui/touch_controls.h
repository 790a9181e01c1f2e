// ui/touch_controls.h: the touch overlay; on every platform also the host of the pop-up panels.
#pragma once

class Flight;

class TouchControls {
 public:
  explicit TouchControls(Flight& game) : game(game) {}
  Flight& game;
};
