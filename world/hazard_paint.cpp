// The material pass of a hazard kind. Meteor, ice and crystal rocks share one shader material per
// kind; a satellite wreck gets its own pair of metals and a red navigation beacon.
#include <string>

#include "engine/scene/visual_nodes.h"
#include "flight/flight.h"
#include "world/art_resources.h"
#include "world/colour.h"

namespace {

constexpr const char* NOISE_TEXTURE = "assets/textures/vfx_noise_tile.png";
constexpr const char* BASALT_MARK = "Basalt";  // crystal meshes that stay plain rock
constexpr const char* SAT_NAV_BEACON = "SatNavBeacon";
constexpr glm::vec3 BEACON_POSITION{0.0f, 0.42f, 0.0f};
constexpr float BEACON_SCALE = 0.075f;

std::shared_ptr<engine::StandardMaterial> satellite_metal(const char* name, const char* albedo, float metallic,
                                                          float roughness) {
  auto metal = std::make_shared<engine::StandardMaterial>();
  metal->name = name;
  metal->albedo_color = hex_rgba(albedo);
  metal->metallic = metallic;
  metal->roughness = roughness;
  return metal;
}

std::shared_ptr<engine::ShaderMaterial> _hazard_material(Flight& game, HazardKind kind) {
  const HazardKindDef& def = hazard_kind_def(kind);
  if (!def.shader) return nullptr;
  auto& shared = game.hazard_materials[def.name];
  if (!shared) {
    shared = game_shader_material(def.shader);
    shared->name = def.name;
    // Without the texture the shader's unset sampler reads white; the rock still draws.
    if (auto noise = game_texture(NOISE_TEXTURE)) shared->set_param("noise_tex", noise);
  }
  return shared;
}

}  // namespace

void Flight::_paint_hazard(engine::Node& node, HazardKind kind) {
  if (kind == HazardKind::Satellite) {
    const auto titanium = satellite_metal("sat_titanium", "4a535c", 0.86f, 0.34f);
    const auto gold = satellite_metal("sat_gold", "cfa14e", 0.92f, 0.26f);
    engine::walk_meshes(node, [&](engine::MeshInstanceNode& mesh) {
      for (size_t surface = 0; surface < mesh.surface_count(); ++surface) {
        mesh.set_surface_override(surface, surface % 2 == 1 ? gold : titanium);
      }
    });
    if (!node.find_child(SAT_NAV_BEACON)) {
      auto beacon = sphere(BEACON_POSITION, glm::vec3(BEACON_SCALE), mat("sat_nav_led", hex_rgba("ff3b28"), 3.2),
                           SphereDetail::Small);
      beacon->name = SAT_NAV_BEACON;
      node.add_child(std::move(beacon));
    }
    return;
  }
  const auto shared = _hazard_material(*this, kind);
  const auto regolith = kind == HazardKind::Crystal ? _hazard_material(*this, HazardKind::Meteor) : nullptr;
  engine::walk_meshes(node, [&](engine::MeshInstanceNode& mesh) {
    const bool basalt = regolith && mesh.name.find(BASALT_MARK) != std::string::npos;
    mesh.material_override = basalt ? regolith : shared;
  });
}
