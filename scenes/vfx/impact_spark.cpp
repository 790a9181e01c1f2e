#include "scenes/vfx/impact_spark.h"

ImpactSpark::ImpactSpark() : engine::Node("ImpactSpark") { add_to_group(GROUP); }

void ImpactSpark::configure(glm::vec4 tint, bool missile_hit, bool is_mobile) {
  color = tint;
  is_missile = missile_hit;
  mobile_mode = is_mobile;
  duration = missile_hit ? 0.24 : 0.14;
}

void ImpactSpark::on_frame(double frame_delta) {
  age += frame_delta;
  if (age >= duration) free_now();
}
