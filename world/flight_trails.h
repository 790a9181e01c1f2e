// world/flight_trails.h: the ribbon trails behind ships and rounds.
#pragma once

class FlightTrails {
 public:
  int max_tracks = 48;  // set before the trails enter the scene
  // At every stage start.
  void reset() {}
};
