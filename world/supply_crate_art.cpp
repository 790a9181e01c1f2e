// The supply crate: a dark hexagonal casing showing one flat face to the camera, two rails and
// the kind's icon raised on that face in its accent colour.
#include <algorithm>
#include <array>
#include <span>

#include "engine/maths/maths.h"
#include "engine/mesh/primitives.h"
#include "world/colour.h"
#include "world/flight_art.h"

namespace {

// One bar of an icon: its centre and its size in the plane of the crate's face.
struct IconStroke {
  float x, y, width, height;
};

// The span only views its strokes, so it must point at arrays that outlive the table, as the
// constants below do.
struct CrateLook {
  const char* accent;
  std::span<const IconStroke> strokes;
  float tilt = 0.0f;  // about z, rad
};

constexpr std::array<IconStroke, 2> PLUS{{{0.0f, 0.0f, 0.65f, 0.16f}, {0.0f, 0.0f, 0.16f, 0.65f}}};
constexpr std::array<IconStroke, 3> BARS{
    {{-0.2f, 0.0f, 0.13f, 0.5f}, {0.0f, 0.08f, 0.13f, 0.5f}, {0.2f, 0.0f, 0.13f, 0.5f}}};
constexpr std::array<IconStroke, 2> BOLT{{{-0.1f, 0.16f, 0.16f, 0.45f}, {0.1f, -0.16f, 0.16f, 0.45f}}};
constexpr std::array<IconStroke, 3> CREST{
    {{-0.24f, -0.05f, 0.12f, 0.42f}, {0.0f, -0.18f, 0.12f, 0.34f}, {0.24f, -0.05f, 0.12f, 0.42f}}};

// By kind: repair, EMP charge, overdrive, shield.
constexpr std::array<CrateLook, 4> CRATE_LOOKS{{
    {.accent = "65ddb0", .strokes = PLUS},
    {.accent = "dfbd76", .strokes = BARS},
    {.accent = "86b9f5", .strokes = BOLT, .tilt = -0.65f},
    {.accent = "ffe56b", .strokes = CREST},
}};

std::shared_ptr<engine::MeshInstanceNode> part(const char* name, std::shared_ptr<engine::Mesh> mesh,
                                               std::shared_ptr<engine::Material> material, glm::vec3 at) {
  auto node = std::make_shared<engine::MeshInstanceNode>(name, std::move(mesh));
  node->material_override = std::move(material);
  node->position = at;
  return node;
}

}  // namespace

namespace FlightArt {

// Builds a new crate that the caller must attach. An unknown kind still gives a crate: -1 becomes
// 0 and 9 becomes 3.
std::shared_ptr<engine::Node> pickup(int kind) {
  kind = std::clamp(kind, 0, int(CRATE_LOOKS.size()) - 1);
  const CrateLook& look = CRATE_LOOKS[size_t(kind)];
  auto shell = std::make_shared<engine::StandardMaterial>();
  shell->albedo_color = hex_rgba("344047");
  shell->metallic = 0.55f;
  shell->roughness = 0.4f;
  // Rails and icon share this one material, made anew for each crate, so changing it recolours or
  // dims this crate alone.
  auto trim = std::make_shared<engine::StandardMaterial>();
  trim->albedo_color = hex_rgba(look.accent);
  trim->emission_enabled = true;
  trim->emission = hex_rgb(look.accent);
  trim->emission_energy = 2.6f;

  auto crate = std::make_shared<engine::Node>("SupplyCrate");
  auto casing =
      part("Casing",
           engine::make_cylinder(
               {.top_radius = 0.78f, .bottom_radius = 0.78f, .height = 0.65f, .radial_segments = 6, .rings = 0}),
           shell, {});
  casing->rotation.x = engine::PI_F * 0.5f;  // the casing's axis along z: a flat face toward the camera
  crate->add_child(std::move(casing));
  // Depths are set against the casing's face, at half its height, z 0.325. The rails span
  // 0.28..0.44 and so sink into it, while the icon bars span 0.35..0.45 and stand just in front.
  const auto rail = engine::make_box({.size = {0.12f, 0.65f, 0.16f}});
  crate->add_child(part("Rail", rail, trim, {-0.58f, 0.0f, 0.36f}));
  crate->add_child(part("Rail", rail, trim, {0.58f, 0.0f, 0.36f}));
  for (const IconStroke& stroke : look.strokes) {
    auto icon =
        part("Icon", engine::make_box({.size = {stroke.width, stroke.height, 0.1f}}), trim, {stroke.x, stroke.y, 0.4f});
    // Each bar turns about its own centre, not the icon's, so the offsets in the table hold after
    // the tilt. For BOLT, -0.65 rad is about -37 degrees.
    icon->rotation.z = look.tilt;
    crate->add_child(std::move(icon));
  }
  // Stores the clamped kind, so it agrees with the icon shown.
  crate->set_meta("kind", int64_t(kind));
  return crate;
}

}  // namespace FlightArt
