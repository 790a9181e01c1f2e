// Hazard rocks and the derelict satellite. Rocks are noise-displaced icospheres with craters,
// flat shaded so they read as irregular stone; ice is spiky and translucent; crystals are
// faceted prisms on a basalt foot (the game paints meshes named with "Basalt" as stone). The
// satellite's meshes each carry two surfaces, because the game paints even surfaces titanium
// and odd ones gold.
#include <stb_perlin.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/rng/rng.h"
#include "tools/assets/catalog.h"
#include "tools/assets/palette.h"
#include "tools/assets/placement.h"
#include "tools/assets/shapes.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

struct Crater {
  glm::vec3 direction;
  float radius;  // angular size, as a chord on the unit sphere
  float depth;
};

struct RockShape {
  int subdivisions;
  glm::vec3 stretch;
  float roughness;  // how far noise moves the surface, fraction of the radius
  float frequency;  // noise frequency on the unit sphere
  int seed;
  int craters;
};

// Unit icosphere triangles, subdivided.
std::vector<std::array<glm::vec3, 3>> icosphere(int subdivisions) {
  // The golden ratio: with it the twelve corners below form a regular icosahedron, all at the same
  // distance from the centre. The faces are listed counter-clockwise seen from outside.
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<glm::vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  const int faces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                            {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                            {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  std::vector<std::array<glm::vec3, 3>> tris;
  for (const auto& f : faces)
    tris.push_back({glm::normalize(v[f[0]]), glm::normalize(v[f[1]]), glm::normalize(v[f[2]])});
  // Each pass splits a triangle into four, so 1 subdivision gives 80 triangles and 2 give 320.
  for (int s = 0; s < subdivisions; ++s) {
    std::vector<std::array<glm::vec3, 3>> finer;
    for (const auto& [a, b, c] : tris) {
      // Normalizing lifts the midpoints onto the sphere. Neighbouring triangles compute the same
      // midpoint for their common edge, so no cracks open, and the four pieces keep the parent's
      // winding.
      glm::vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
      finer.push_back({a, ab, ca});
      finer.push_back({b, bc, ab});
      finer.push_back({c, ca, bc});
      finer.push_back({ab, bc, ca});
    }
    tris = std::move(finer);
  }
  return tris;
}

// A displaced sphere: every corner moves by the same rule, so shared corners stay joined.
void rock(MeshBuilder& mb, int material, const RockShape& shape, const glm::mat4& place = glm::mat4(1.0f)) {
  // Craters are drawn one after another from a generator seeded by the shape, so an extra draw in
  // the loop would change the craters that follow.
  engine::Rng rng(uint64_t(shape.seed));
  std::vector<Crater> craters;
  for (int i = 0; i < shape.craters; ++i) {
    glm::vec3 d(float(rng.randf_range(-1, 1)), float(rng.randf_range(-1, 1)), float(rng.randf_range(-1, 1)));
    // The small push along z keeps a draw of exactly zero from being normalized into NaN.
    craters.push_back({glm::normalize(d + glm::vec3(0.0f, 0.0f, 1e-3f)), float(rng.randf_range(0.35, 0.7)),
                       float(rng.randf_range(0.08, 0.16))});
  }
  // Moves each seed to another stretch of the noise field, for example 80.41 for seed 11, so rocks
  // of equal frequency still differ.
  const float offset = float(shape.seed) * 7.31f;
  auto displace = [&](glm::vec3 p) {
    float n = stb_perlin_fbm_noise3(p.x * shape.frequency + offset, p.y * shape.frequency, p.z * shape.frequency, 2.0f,
                                    0.5f, 4);
    float r = 1.0f + shape.roughness * n;
    for (const Crater& c : craters) {
      // Distance in units of the crater's radius, measured on the unsubtle sphere before
      // displacement. The bowl is deepest at 0 and level at 1; the rim starts at 35 % of the depth
      // and fades out by 1.3. With radius 0.5 and depth 0.1 the centre sinks by 0.1, and the rim
      // rises by 0.035 at chord 0.5 and ends at 0.65. Overlapping craters add up.
      float d = glm::length(p - c.direction) / c.radius;
      if (d < 1.0f)
        r -= c.depth * (1.0f - d * d);
      else if (d < 1.3f)
        r += c.depth * 0.35f * (1.0f - (d - 1.0f) / 0.3f);  // raised rim
    }
    // Stretching comes last, so noise and craters are worked out on a round body and then
    // flattened with it.
    return p * r * shape.stretch;
  };
  std::vector<glm::vec3> corners;
  for (const auto& [a, b, c] : icosphere(shape.subdivisions)) {
    corners.insert(corners.end(), {displace(a), displace(b), displace(c)});
  }
  mb.triangles(material, corners, place);
}

// A hexagonal crystal standing on +z from its foot, pointed at the far end.
void crystal_prism(MeshBuilder& mb, int material, float radius, float length, const glm::mat4& place) {
  // The first ring lies 0.2 behind the foot, so the base can be buried in the rock it grows from.
  // The prism widens up to 70 % of its length, and the last ring has radius 0, which closes it to
  // a point.
  mb.loft(material,
          {ellipse_ring(6, radius * 0.8f, radius * 0.8f, -0.2f), ellipse_ring(6, radius, radius, length * 0.7f),
           ellipse_ring(6, 0.0f, 0.0f, length)},
          {}, place);
}

Model asteroid(const char* name, RockShape shape) {
  Model model = make_model(name, "HazardAsteroid");
  int regolith = model.material(body("rock_regolith", 0x7a6f64, 0.05f, 0.92f));
  rock(model.root.add("Asteroid").mesh, regolith, shape);
  // Needs the finished mesh, since the scale comes from its bounds; the longest side becomes 2.
  model.fit_to(2.0f);
  return model;
}

Model ice(const char* name, int seed) {
  Model model = make_model(name, "HazardIce");
  int frost = model.material(
      {.name = "ice_glass", .color = rgb(0xbfe6ff, 0.78f), .metallic = 0.05f, .roughness = 0.3f, .blend = true});
  MeshBuilder& mb = model.root.add("IceChunk").mesh;
  rock(mb, frost,
       {.subdivisions = 1,
        .stretch = {1.3f, 0.8f, 0.9f},
        .roughness = 0.45f,
        .frequency = 1.6f,
        .seed = seed,
        .craters = 0});
  engine::Rng rng(uint64_t(seed) * 31u);
  for (int i = 0; i < 4; ++i) {
    // Pitch tips the spike up to 1.2 radians, about 69 degrees, above or below the horizontal, and
    // yaw then turns it anywhere around the vertical.
    glm::vec3 tilt(float(rng.randf_range(-1.2, 1.2)), float(rng.randf_range(0, 2 * kPi)), 0.0f);
    // Lengths of 1.5 to 2.0 exceed the chunk's largest stretch of 1.3, so the points can break
    // through its surface.
    crystal_prism(mb, frost, 0.2f, float(rng.randf_range(1.5, 2.0)), at({}, tilt));
  }
  model.fit_to(2.0f);
  return model;
}

Model crystal(const char* name, int seed) {
  Model model = make_model(name, "HazardCrystal");
  int stone = model.material(body("basalt_rock", 0x2e2b2a, 0.1f, 0.9f));
  int facet = model.material({.name = "crystal_facet",
                              .color = rgb(0xa070ff, 0.85f),
                              .metallic = 0.1f,
                              .roughness = 0.3f,
                              .emission = glm::vec3(0.18f, 0.1f, 0.35f),
                              .blend = true});
  // Lowered by 0.35 with a vertical stretch of 0.55, the stone tops out near y 0.2 before noise,
  // which buries the feet of the shards at −0.2 and −0.25.
  rock(model.root.add("CrystalBasalt").mesh, stone,
       {.subdivisions = 1,
        .stretch = {1.2f, 0.55f, 1.0f},
        .roughness = 0.3f,
        .frequency = 1.4f,
        .seed = seed,
        .craters = 0},
       at({0.0f, -0.35f, 0.0f}));
  MeshBuilder& shards = model.root.add("CrystalShards").mesh;
  engine::Rng rng(uint64_t(seed) * 17u);
  // A pitch of −π/2 turns the prism's +z axis to +y, so the main shard stands upright with its tip
  // at y 1.7.
  crystal_prism(shards, facet, 0.36f, 1.9f, at({0.0f, -0.2f, 0.0f}, {-kPi * 0.5f, 0.0f, 0.0f}));
  for (int i = 0; i < 6; ++i) {
    // One shard every 60 degrees, shifted by up to 17 either way, so neighbours stay at least 25
    // degrees apart.
    float yaw = 2.0f * kPi * float(i) / 6.0f + float(rng.randf_range(-0.3, 0.3));
    float lean = float(rng.randf_range(0.45, 0.9));
    // The right-hand transform acts first: it tips the shard 26 to 52 degrees from upright, and
    // the yaw then swings it around the main one.
    glm::mat4 place = at({0.0f, -0.25f, 0.0f}, {0.0f, yaw, 0.0f}) * at({}, {-kPi * 0.5f + lean, 0.0f, 0.0f});
    crystal_prism(shards, facet, float(rng.randf_range(0.16, 0.28)), float(rng.randf_range(0.8, 1.4)), place);
  }
  model.fit_to(2.0f);
  return model;
}

Model satellite() {
  Model model = make_model("satelliteDish_detailed", "SatelliteDish");
  int titanium = model.material(body("sat_titanium", 0x9aa3ab, 0.86f, 0.34f));
  int foil = model.material(body("sat_gold_foil", 0xcfa14e, 0.92f, 0.26f));
  int cells = model.material(body("sat_solar_cell", 0x1c2a52, 0.5f, 0.3f));

  MeshBuilder& bus = model.root.add("SatelliteBus").mesh;
  // Each of the three meshes uses titanium first and its second material after it. The game tells
  // the surfaces apart by even and odd position, so keep this order when adding shapes.
  bus.box(titanium, {}, {0.9f, 0.7f, 0.9f}, 0.06f);
  // The foil spans x 0.44 to 0.48 while the bus wall is at 0.45, so it is anchored inside and
  // stands clear of the wall.
  both_sides(bus, [&](MeshBuilder& side) { side.box(foil, {0.46f, 0.0f, 0.0f}, {0.04f, 0.5f, 0.7f}); });
  bus.box(foil, {0.0f, 0.0f, 0.46f}, {0.7f, 0.5f, 0.04f});

  MeshBuilder& dish = model.root.add("SatelliteReflector").mesh;
  std::vector<glm::vec2> front, back;
  for (int i = 0; i <= 5; ++i) {
    float r = 0.95f * float(i) / 5.0f;
    // A paraboloid, reaching a depth of about 0.29 at the rim. Its focus lies at 1 / (4 × 0.32) =
    // 0.78, just beyond the feed that ends at 0.74.
    back.push_back({r, 0.32f * r * r});
  }
  // Walking the profile from rim to axis reverses the winding, so this copy, raised by 0.03, faces
  // the open side while the back faces away.
  for (auto it = back.rbegin(); it != back.rend(); ++it) front.push_back({it->x, it->y + 0.03f});
  // The dish is described about +z; this aims it upwards, leaning 0.35 radians (20 degrees)
  // towards +z. Every part of the dish has to go through the same transform to stay attached.
  glm::mat4 aim = at({0.0f, 0.45f, -0.1f}, {-kPi * 0.5f + 0.35f, 0.0f, 0.0f});
  LoftOptions open{.smooth = true, .cap_start = false, .cap_end = false};
  dish.lathe(titanium, front, 16, open, aim);
  dish.lathe(foil, back, 16, open, aim);
  for (int i = 0; i < 3; ++i) {
    float a = 2.0f * kPi * float(i) / 3.0f;
    // At radius 0.85 the front surface has z 0.32 × 0.7225 + 0.03 = 0.26, so the struts start
    // right on it.
    strut(dish, titanium, {0.85f * std::cos(a), 0.85f * std::sin(a), 0.26f}, {0.0f, 0.0f, 0.64f}, 0.035f, aim);
  }
  dish.lathe(foil, {{0.08f, 0.62f}, {0.1f, 0.74f}}, 8, {}, aim);

  MeshBuilder& panels = model.root.add("SolarPanels").mesh;
  both_sides(panels, [&](MeshBuilder& side) {
    side.box(titanium, {0.75f, 0.0f, 0.0f}, {0.5f, 0.05f, 0.05f});
    side.plate(titanium, {{1.0f, -0.45f}, {2.4f, -0.45f}, {2.4f, 0.45f}, {1.0f, 0.45f}}, 0.04f, 0.0f);
    // The cells are 0.05 smaller on each side, which leaves a titanium frame, and 0.01 thicker
    // than the plate, so that their faces do not coincide with it and flicker.
    side.plate(cells, {{1.05f, -0.4f}, {2.35f, -0.4f}, {2.35f, 0.4f}, {1.05f, 0.4f}}, 0.05f, 0.0f);
  });
  model.fit_to(2.0f);
  return model;
}

}  // namespace

// Models are moved in one at a time because their nodes own children through unique_ptr and cannot
// be copied, which rules out a braced list.
std::vector<Model> build_rock_models() {
  std::vector<Model> models;
  models.push_back(asteroid("hazard_asteroid_a", {.subdivisions = 2,
                                                  .stretch = {1.0f, 0.82f, 0.9f},
                                                  .roughness = 0.32f,
                                                  .frequency = 1.3f,
                                                  .seed = 11,
                                                  .craters = 4}));
  models.push_back(asteroid("hazard_asteroid_b", {.subdivisions = 2,
                                                  .stretch = {1.25f, 0.72f, 0.86f},
                                                  .roughness = 0.4f,
                                                  .frequency = 1.1f,
                                                  .seed = 23,
                                                  .craters = 3}));
  models.push_back(asteroid("hazard_asteroid_c", {.subdivisions = 2,
                                                  .stretch = {0.92f, 0.88f, 1.12f},
                                                  .roughness = 0.28f,
                                                  .frequency = 1.7f,
                                                  .seed = 37,
                                                  .craters = 5}));
  models.push_back(ice("hazard_ice_a", 41));
  models.push_back(ice("hazard_ice_b", 53));
  models.push_back(crystal("hazard_crystal_a", 61));
  models.push_back(crystal("hazard_crystal_b", 79));
  models.push_back(satellite());
  return models;
}

}  // namespace assetgen
