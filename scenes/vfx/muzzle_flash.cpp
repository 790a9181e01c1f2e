/*
 * Plays a very short burst of light that can be fired again and again from the same nodes. The
 * constructor builds the star and its light once and hides them; `trigger` fills `flash_timer` and
 * shows the node, and `on_frame` runs the timer down, fading both until it hides the node again.
 * The star mesh is shared, but each flash has its own material, so several guns can fade
 * independently.
 */
#include "scenes/vfx/muzzle_flash.h"

#include <algorithm>
#include <numbers>

#include "world/art_resources.h"
#include "world/colour.h"
#include "world/effect_meshes.h"

namespace {

struct FlashLook {
  glm::vec3 tint;
  float intensity;
  const char* light_color;
  float light_energy;
};

constexpr float IDLE_INTENSITY = 1.5f;
constexpr float FULL_LIGHT_ENERGY = 0.55f;

const FlashLook NORMAL_LOOK{
    .tint = {0.78f, 0.9f, 1.0f}, .intensity = 1.45f, .light_color = "edf6ff", .light_energy = 0.55f};
const FlashLook OVERDRIVE_LOOK{
    .tint = {1.0f, 0.86f, 0.56f}, .intensity = 2.0f, .light_color = "ffe0a8", .light_energy = 0.85f};

const std::shared_ptr<engine::Mesh>& star_mesh() {
  static const auto mesh = muzzle_star_mesh();
  return mesh;
}

}  // namespace

MuzzleFlash::MuzzleFlash(std::string node_name) : Node(std::move(node_name)) {
  flash_mat = game_shader_material("shaders/muzzle_flash");
  flash_mat->set_param("flash_tex", game_texture("assets/textures/vfx_muzzle_star.png"));
  flash_mat->set_param("tint", glm::vec3(0.42f, 0.94f, 1.0f));
  flash_mat->set_param("intensity", 4.0f);

  auto mesh = std::make_shared<engine::MeshInstanceNode>("FlashMesh", star_mesh());
  mesh->material_override = flash_mat;
  mesh->cast_shadow = false;
  flash_mesh = mesh;
  add_child(std::move(mesh));

  auto light = std::make_shared<engine::OmniLightNode>("FlashLight");
  light->color = hex_rgb("76efff");
  light->energy = 0.0f;
  light->range = 6.5f;
  light->attenuation = 1.6f;
  light->cast_shadow = false;
  flash_light = light;
  add_child(std::move(light));

  visible = false;
}

void MuzzleFlash::trigger(engine::Rng& looks, bool overdrive) {
  const FlashLook& look = overdrive ? OVERDRIVE_LOOK : NORMAL_LOOK;
  flash_timer = FLASH_DURATION;
  visible = true;
  rotation.z = float(looks.randf_range(0.0, 2.0 * std::numbers::pi));
  flash_mat->set_param("tint", look.tint);
  flash_mat->set_param("intensity", look.intensity);
  if (auto* light = flash_light.get()) {
    light->color = hex_rgb(look.light_color);
    light->energy = look.light_energy;
  }
  // The overdrive size is fixed, so that look takes one number from `looks` and the normal one
  // takes two. Changing this shifts every later draw from the same generator.
  scale = glm::vec3(overdrive ? 0.52f : float(looks.randf_range(0.36, 0.46)));
}

void MuzzleFlash::on_frame(double frame_delta) {
  // An idle flash leaves here, before any material or light is touched.
  if (flash_timer <= 0.0) return;
  // Clamped at zero so that the ratio ends at exactly 0 even when a frame is longer than the
  // flash.
  flash_timer = std::max(0.0, flash_timer - frame_delta);
  const float ratio = float(flash_timer / FLASH_DURATION);
  flash_mat->set_param("intensity", IDLE_INTENSITY * ratio);
  auto* light = flash_light.get();
  // Squared, so the light dies faster than the star: with half the time left the star's intensity
  // is 0.75 and the light's energy about 0.14.
  if (light) light->energy = FULL_LIGHT_ENERGY * ratio * ratio;
  if (flash_timer <= 0.0) {
    visible = false;
    if (light) light->energy = 0.0f;
  }
}
