#include "scenes/vfx/explosion_burst.h"

#include <algorithm>
#include <cmath>

#include "scenes/vfx/stand_in_looks.h"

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

// Stand-in look: a hot orb that swells and then collapses over the burst's life.
void ExplosionBurst::on_frame(double frame_delta) {
  age += frame_delta;
  if (age >= duration) {
    free_now();
    return;
  }
  if (!flash_) {
    auto orb = std::make_shared<engine::MeshInstanceNode>("BurstFlash", stand_in_orb_mesh());
    orb->material_override = stand_in_glow(heavy ? glm::vec3{1.0f, 0.82f, 0.55f} : glm::vec3{1.0f, 0.58f, 0.22f});
    orb->cast_shadow = false;
    flash_ = add_child(std::move(orb));
  }
  double t = std::clamp(age / duration, 0.0, 1.0);
  float size = float(base_scale * 2.6 * std::sin(3.14159265 * std::sqrt(t)));
  flash_->scale = glm::vec3(std::max(size, 0.01f));
}
