#include "scenes/vfx/explosion_burst.h"

ExplosionBurst::ExplosionBurst() : engine::Node("ExplosionBurst") { add_to_group(GROUP); }

void ExplosionBurst::configure(bool is_heavy, bool is_mobile, bool cascade, bool is_compact) {
  heavy = is_heavy;
  compact = is_compact && !is_heavy;
  mobile_mode = is_mobile;
  cascade_enabled = cascade;
  if (heavy) {
    base_scale = 2.15;
    duration = 1.48;
  } else if (compact) {
    base_scale = 0.85;
    duration = 0.64;
  } else {
    base_scale = 1.12;
    duration = 0.92;
  }
}

void ExplosionBurst::on_frame(double frame_delta) {
  age += frame_delta;
  if (age >= duration) free_now();
}
