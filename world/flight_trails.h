// world/flight_trails.h: the ribbon trails behind ships and rounds.
#pragma once

// Not built yet: no trail is drawn; the stand-in bodies are in world/pending_world.cpp.
class FlightTrails {
 public:
  int max_tracks = 48;  // set before the trails enter the scene
  // At every stage start.
  void reset();
};
