/*
 * Dresses a bullet node as either a round orb with a halo or a long lance with a glowing tip. The
 * meshes and materials are built once and shared by every bullet, so setup only assigns pointers
 * and adds one child node. Nothing here moves the bullet.
 */
#include "scenes/vfx/hostile_bullet.h"

#include "engine/mesh/primitives.h"
#include "scenes/vfx/crossed_strips.h"
#include "scenes/vfx/effect_materials.h"
#include "scenes/vfx/streak_material.h"
#include "world/art_resources.h"
#include "world/colour.h"

namespace {

std::shared_ptr<engine::ShaderMaterial> orb_material() {
  auto material = game_shader_material("shaders/hostile_orb");
  material->set_param("core_color", glm::vec3(1.0f, 0.99f, 0.9f));
  material->set_param("rim_color", glm::vec3(1.0f, 0.22f, 0.14f));
  material->set_param("hdr_boost", 3.1f);
  return material;
}

// Additive and turned to the camera, so the halo brightens what is behind it from any viewing
// angle.
std::shared_ptr<engine::StandardMaterial> halo_material() {
  return additive_glow({.albedo = {1.0f, 0.34f, 0.14f, 0.68f},
                        .texture = game_texture("assets/textures/vfx_spark_streak.png"),
                        .emission = hex_rgb("ff4824"),
                        .energy = 2.2f,
                        .billboard = engine::BillboardMode::Enabled});
}

std::shared_ptr<engine::MeshInstanceNode> glow_part(const char* name, std::shared_ptr<engine::Mesh> mesh,
                                                    std::shared_ptr<engine::Material> material) {
  auto part = std::make_shared<engine::MeshInstanceNode>(name, std::move(mesh));
  part->material_override = std::move(material);
  part->cast_shadow = false;
  return part;
}

}  // namespace

HostileBullet::HostileBullet() : engine::MeshInstanceNode("HostileBullet") { cast_shadow = false; }

const HostileBullet::Looks& HostileBullet::shared_looks() {
  // Built on the first setup call and kept. Changing a parameter on one of these materials would
  // recolour every bullet using it.
  static const Looks looks{
      .orb_mesh = engine::make_disc({.radius = 0.24f, .segments = 14}),
      .halo_mesh = engine::make_quad({.size = {0.86f, 0.86f}}),
      .lance_mesh =
          crossed_strips_mesh({.start_z = -0.78f, .end_z = 0.78f, .start_half_width = 0.16f, .end_half_width = 0.16f}),
      .orb_material = orb_material(),
      .halo_material = halo_material(),
      .lance_material = streak_material({1.0f, 0.97f, 0.88f}, {1.0f, 0.18f, 0.32f}, 3.4f),
  };
  return looks;
}

// Meant to run once per bullet: mesh and material are replaced, but each call adds another child.
void HostileBullet::setup(bool is_lance) {
  const Looks& looks = shared_looks();
  if (is_lance) {
    mesh = looks.lance_mesh;
    material_override = looks.lance_material;
    // The tip reuses the orb's mesh and material, resized and moved along z, the axis on which the
    // lance runs from -0.78 to 0.78.
    auto tip = glow_part("LanceTip", looks.orb_mesh, looks.orb_material);
    tip->scale = glm::vec3(LANCE_TIP_SCALE);
    tip->position = {0.0f, 0.0f, LANCE_TIP_Z};
    add_child(std::move(tip));
  } else {
    mesh = looks.orb_mesh;
    material_override = looks.orb_material;
    // The halo quad is 0.86 wide against the orb's 0.48 diameter, so it shows all round it.
    add_child(glow_part("Halo", looks.halo_mesh, looks.halo_material));
  }
}
