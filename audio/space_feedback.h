// audio/space_feedback.h: the sense of near misses. It decides whether a hostile round's step
// grazed the ship, keeps the last graze for the HUD's edge mark, and plays a short high whoosh for
// each graze and a longer, lower one when a hostile flies past. Both whooshes are synthesized
// once, with a fixed seed; both voices sit on the master bus, clear of the effects bus.
#pragma once

#include <glm/vec3.hpp>

#include "engine/audio/mixer.h"

class SpaceFeedback {
 public:
  // Without a mixer it decides grazes but stays silent.
  explicit SpaceFeedback(engine::Mixer* mixer = nullptr);
  ~SpaceFeedback();
  SpaceFeedback(const SpaceFeedback&) = delete;
  SpaceFeedback& operator=(const SpaceFeedback&) = delete;

  // Distance on the play plane from the ship (`player`) to the round's step from `from` to `to`;
  // the ship's previous position does not change it.
  static double crossing_distance(glm::vec3 from, glm::vec3 to, glm::vec3 old_player, glm::vec3 player);
  // Whether this step of a round that missed the ship counts as a graze: it passed within 0.85 m
  // outside `hit_radius`, and no graze counted in the last 0.12 s.
  bool graze(glm::vec3 from, glm::vec3 to, glm::vec3 old_player, glm::vec3 player, double hit_radius);
  // A hostile crossed the ship's depth at this distance from it.
  void flyby(double distance);
  // Every simulation sub-step, in every mode. Seconds.
  void tick(double delta);
  // At every stage start and when the stage-clear sequence begins.
  void reset();

  // Mono 16-bit noise whoosh, gliding from 1.25 to 0.5 times `frequency`.
  static engine::AudioStream whoosh(double duration, double frequency);

  double graze_time = 0.0;  // s left of the HUD's graze mark
  double graze_side = 1.0;  // sign of (round x − ship x) of the last graze
  double cooldown = 0.0;    // s before another graze may count
  engine::AudioPlayer voice;
  engine::AudioPlayer flyby_voice;
};
