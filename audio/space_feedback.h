// audio/space_feedback.h: fly-by and graze sound feedback.
#pragma once

class SpaceFeedback {
 public:
  // Every simulation sub-step, in every mode. Seconds.
  void tick(double /*delta*/) {}
};
