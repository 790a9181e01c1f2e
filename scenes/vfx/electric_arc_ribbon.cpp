/*
 * Makes ribbon nodes that all point to one mesh and one material, both built when the first ribbon
 * is constructed.
 */
#include "scenes/vfx/electric_arc_ribbon.h"

#include "scenes/vfx/crossed_strips.h"
#include "world/art_resources.h"

namespace {

struct ArcLooks {
  std::shared_ptr<engine::Mesh> ribbon =
      crossed_strips_mesh({.start_half_width = 0.72f, .end_half_width = 0.72f, .sections = 4});
  std::shared_ptr<engine::ShaderMaterial> material = arc_material();

  // Sets every parameter once; a later change to this material would show on all ribbons at once.
  static std::shared_ptr<engine::ShaderMaterial> arc_material() {
    auto material = game_shader_material("shaders/electric_arc");
    material->set_param("noise_tex", game_texture("assets/textures/vfx_noise_tile.png"));
    material->set_param("outer_color", glm::vec3(0.14f, 0.64f, 1.0f));
    material->set_param("core_color", glm::vec3(0.94f, 0.99f, 1.0f));
    material->set_param("hdr_boost", 3.2f);
    return material;
  }
};

const ArcLooks& arc_looks() {
  static const ArcLooks looks;
  return looks;
}

}  // namespace

ElectricArcRibbon::ElectricArcRibbon() : engine::MeshInstanceNode("ElectricArcRibbon", arc_looks().ribbon) {
  material_override = arc_looks().material;
  cast_shadow = false;
  // Starts hidden, so a new segment does not show at the origin before it has been placed.
  visible = false;
}
