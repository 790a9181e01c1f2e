// audio/space_feedback.h: fly-by and graze sound feedback.
#pragma once

#include <glm/vec3.hpp>

// Not built yet: silent, and no graze is ever found; the stand-in bodies are in
// audio/pending_audio.cpp.
class SpaceFeedback {
 public:
  // Every simulation sub-step, in every mode. Seconds.
  void tick(double delta);
  // A hostile crossed the ship's depth at this distance from it.
  void flyby(double distance);
  // Whether a hostile round's step segment grazed the ship moving from `ship_from` to `ship_to`
  // within `radius`; a true answer charges the graze.
  bool graze(glm::vec3 from, glm::vec3 to, glm::vec3 ship_from, glm::vec3 ship_to, double radius);
  // At every stage start.
  void reset();
};
