#include "scenes/vfx/impact_spark.h"

#include <algorithm>

#include "scenes/vfx/stand_in_looks.h"

ImpactSpark::ImpactSpark() : engine::Node("ImpactSpark") { add_to_group(GROUP); }

void ImpactSpark::configure(glm::vec4 tint, bool missile_hit, bool is_mobile) {
  color = tint;
  is_missile = missile_hit;
  mobile_mode = is_mobile;
  duration = missile_hit ? 0.24 : 0.14;
}

// Stand-in look: a small flash of the hit's tint that shrinks away.
void ImpactSpark::on_frame(double frame_delta) {
  age += frame_delta;
  if (age >= duration) {
    free_now();
    return;
  }
  if (!flash_) {
    auto orb = std::make_shared<engine::MeshInstanceNode>("SparkFlash", stand_in_orb_mesh());
    orb->material_override = stand_in_glow(glm::vec3(color));
    orb->cast_shadow = false;
    flash_ = add_child(std::move(orb));
  }
  float size = float((is_missile ? 1.4 : 0.8) * (1.0 - std::clamp(age / duration, 0.0, 1.0)));
  flash_->scale = glm::vec3(std::max(size, 0.01f));
}
