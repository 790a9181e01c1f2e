/*
 * Checks the meshes, materials and child nodes of the projectile visuals without opening a window.
 * The first test measures crossed_strips_mesh vertex by vertex. The others call setup on a bolt, a
 * hostile bullet or a missile and compare what it wears with the class's shared_looks. They
 * compare pointers, so a pass shows that instances share one resource and do not hold equal
 * copies. Colours and strengths are then read once, from the shared materials.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenes/vfx/cannon_bolt.h"
#include "scenes/vfx/crossed_strips.h"
#include "scenes/vfx/hostile_bullet.h"
#include "scenes/vfx/missile_vfx.h"

namespace {

glm::vec3 vec3_param(const engine::ShaderMaterial& material, const char* name) {
  return std::get<glm::vec3>(*material.param(name));
}
float float_param(const engine::ShaderMaterial& material, const char* name) {
  return std::get<float>(*material.param(name));
}

// A set makes the comparison independent of child order, but two children with the same name would
// count as one.
std::set<std::string> child_names(const engine::Node& node) {
  std::set<std::string> names;
  for (const auto& child : node.children()) names.insert(child->name);
  return names;
}

// Compares each component with gtest's small float tolerance, where == on the vectors would demand
// exact equality.
void expect_vec3(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(CrossedStrips, SpanTheirLengthWithVAlongAndTheGivenTaper) {
  const struct {
    const char* shape_name;
    CrossedStripsShape shape;
  } cases[] = {
      {"bolt", {}},
      {"lance", {.start_z = -0.78f, .end_z = 0.78f, .start_half_width = 0.16f, .end_half_width = 0.16f}},
      {"flame", {.start_z = 0.0f, .end_z = 0.95f, .start_half_width = 0.16f, .end_half_width = 0.03f}},
  };
  for (const auto& [shape_name, shape] : cases) {
    SCOPED_TRACE(shape_name);
    const auto mesh = crossed_strips_mesh(shape);
    ASSERT_EQ(mesh->surface_count(), 1u);
    const engine::Surface& surface = mesh->surface(0);
    // Two strips of two triangles each, three vertices per triangle: 2 * 2 * 3 = 12, with no
    // shared vertices.
    ASSERT_EQ(surface.positions.size(), 12u);
    int flat = 0, upright = 0;
    for (size_t i = 0; i < surface.positions.size(); ++i) {
      const glm::vec3 p = surface.positions[i];
      const glm::vec2 uv = surface.uvs[i];
      // One strip lies in x-z, the other in y-z.
      flat += p.y == 0.0f;
      // Adding a bool counts the matches. The half widths are above zero, so no vertex lies in
      // both planes, and the two counts must split the twelve into six and six.
      upright += p.x == 0.0f;
      // v is 0 at the start edge and picks which end's z and half width the vertex must have.
      const bool at_start = uv.y == 0.0f;
      EXPECT_FLOAT_EQ(p.z, at_start ? shape.start_z : shape.end_z);
      const float half_width = at_start ? shape.start_half_width : shape.end_half_width;
      // One of x and y is zero on either strip, so their sum is the signed offset from the centre
      // line. For the flame it is -0.16 or 0.16 at the start and -0.03 or 0.03 at the end, with u
      // = 0 on the negative side.
      const float across = p.x + p.y;
      EXPECT_FLOAT_EQ(across, uv.x == 0.0f ? -half_width : half_width);
    }
    EXPECT_EQ(flat, 6);
    EXPECT_EQ(upright, 6);
  }
}

TEST(CannonBolt, LooksAreSharedAndCarryTheirShaderColours) {
  CannonBolt cyan_bolt, amber_bolt, second_cyan;
  cyan_bolt.setup(false);
  amber_bolt.setup(true);
  // Called without an argument to check that the default is the cyan look.
  second_cyan.setup();
  EXPECT_FALSE(cyan_bolt.cast_shadow);
  // Both looks use one mesh and differ only in their material, which is what lets a bolt change
  // colour without being rebuilt.
  EXPECT_EQ(cyan_bolt.mesh, amber_bolt.mesh);
  EXPECT_EQ(cyan_bolt.material_override, second_cyan.material_override);
  EXPECT_NE(cyan_bolt.material_override, amber_bolt.material_override);

  const auto& looks = CannonBolt::shared_looks();
  const struct {
    const char* look;
    const engine::ShaderMaterial& material;
    glm::vec3 core, outer;
    float boost;
  } cases[] = {
      {"cyan", *looks.cyan, {1.0f, 0.99f, 0.97f}, {0.42f, 0.8f, 1.0f}, 2.85f},
      {"amber", *looks.amber, {1.0f, 0.99f, 0.92f}, {1.0f, 0.76f, 0.32f}, 3.4f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.look);
    EXPECT_EQ(c.material.shader()->name(), "shaders/cannon_bolt");
    expect_vec3(vec3_param(c.material, "core_color"), c.core);
    expect_vec3(vec3_param(c.material, "outer_color"), c.outer);
    EXPECT_FLOAT_EQ(float_param(c.material, "hdr_boost"), c.boost);
  }
}

TEST(CannonBolt, SwitchingToAmberKeepsMeshAndScale) {
  CannonBolt bolt;
  bolt.setup(false);
  bolt.scale = {0.11f, 0.11f, 0.95f};
  const auto mesh = bolt.mesh;
  // setup runs a second time on a bolt already in use. It may replace the material, but it must
  // not reset the scale or add children.
  bolt.setup(true);
  EXPECT_EQ(bolt.material_override, CannonBolt::shared_looks().amber);
  EXPECT_EQ(bolt.mesh, mesh);
  expect_vec3(bolt.scale, {0.11f, 0.11f, 0.95f});
  EXPECT_EQ(bolt.child_count(), 0u);
}

TEST(HostileBullet, AnOrbWearsOneHaloChild) {
  HostileBullet orb, other;
  orb.setup(false);
  other.setup();
  const auto& looks = HostileBullet::shared_looks();
  EXPECT_EQ(orb.mesh, looks.orb_mesh);
  EXPECT_EQ(orb.material_override, looks.orb_material);
  EXPECT_FALSE(orb.cast_shadow);
  ASSERT_EQ(orb.child_count(), 1u);
  auto* halo = orb.child(0)->as<engine::MeshInstanceNode>();
  ASSERT_NE(halo, nullptr);
  EXPECT_EQ(halo->mesh, looks.halo_mesh);
  EXPECT_EQ(halo->material_override, looks.halo_material);
  EXPECT_FALSE(halo->cast_shadow);
  // Each orb has a halo node of its own, but the halo mesh behind them is shared.
  EXPECT_EQ(other.child(0)->as<engine::MeshInstanceNode>()->mesh, halo->mesh);

  // The halo is checked on the shared material, so these values hold for every node that wears it.
  const engine::StandardMaterial& halo_look = *looks.halo_material;
  EXPECT_EQ(halo_look.blend_mode, engine::BlendMode::Add);
  EXPECT_EQ(halo_look.billboard, engine::BillboardMode::Enabled);
  EXPECT_EQ(halo_look.transparency, engine::Transparency::Alpha);
  EXPECT_FLOAT_EQ(halo_look.albedo_color.a, 0.68f);
  EXPECT_FLOAT_EQ(halo_look.emission_energy, 2.2f);
  EXPECT_EQ(looks.orb_material->shader()->name(), "shaders/hostile_orb");
  expect_vec3(vec3_param(*looks.orb_material, "rim_color"), {1.0f, 0.22f, 0.14f});
  EXPECT_FLOAT_EQ(float_param(*looks.orb_material, "hdr_boost"), 3.1f);
}

TEST(HostileBullet, ALanceWearsOneOrbTipAtItsFront) {
  HostileBullet lance;
  lance.setup(true);
  const auto& looks = HostileBullet::shared_looks();
  EXPECT_EQ(lance.mesh, looks.lance_mesh);
  EXPECT_EQ(lance.material_override, looks.lance_material);
  // The lance itself stays at scale 1, so the tip's 0.48 is its full size relative to the shared
  // orb mesh.
  expect_vec3(lance.scale, glm::vec3(1.0f));
  ASSERT_EQ(lance.child_count(), 1u);
  auto* tip = lance.child(0)->as<engine::MeshInstanceNode>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->mesh, looks.orb_mesh);
  EXPECT_EQ(tip->material_override, looks.orb_material);
  expect_vec3(tip->scale, glm::vec3(0.48f));
  // Forward is -z, so the negative offset puts the tip at the leading end.
  expect_vec3(tip->position, {0.0f, 0.0f, -0.52f});
  EXPECT_FALSE(tip->cast_shadow);
  expect_vec3(vec3_param(*looks.lance_material, "outer_color"), {1.0f, 0.18f, 0.32f});
  EXPECT_FLOAT_EQ(float_param(*looks.lance_material, "hdr_boost"), 3.4f);
}

TEST(MissileVFX, PartsFollowTheDeviceAndDisplay) {
  // Touch drops the nose and both fins and cuts the smoke from 48 particles to 16. Headless keeps
  // the full body but makes no smoke emitter at all.
  const struct {
    const char* device;
    bool mobile, headless;
    std::set<std::string> parts;
    int smoke_particles;  // 0: no smoke trail
  } cases[] = {
      {"desktop", false, false, {"Hull", "Nose", "FinFlat", "FinUpright", "Flame", "SmokeTrail"}, 48},
      {"touch", true, false, {"Hull", "Flame", "SmokeTrail"}, 16},
      {"headless", false, true, {"Hull", "Nose", "FinFlat", "FinUpright", "Flame"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    MissileVFX missile;
    missile.setup(c.mobile, c.headless);
    EXPECT_EQ(missile.mobile_mode, c.mobile);
    EXPECT_EQ(child_names(missile), c.parts);
    engine::ParticleEmitterNode* smoke = missile.smoke_trail.get();
    // Without a trail the handle must give null, and the row ends here because the checks below
    // read through the pointer.
    if (c.smoke_particles == 0) {
      EXPECT_EQ(smoke, nullptr);
      continue;
    }
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->settings.amount, c.smoke_particles);
    // Puffs stay where they were left, behind the missile.
    EXPECT_FALSE(smoke->settings.local_coords);
    expect_vec3(smoke->settings.direction, {0.0f, 0.0f, 1.0f});
    // Forward is -z, so z = 0.85 places the emitter behind the centre, and its +z direction blows
    // the puffs further back.
    expect_vec3(smoke->position, {0.0f, 0.0f, 0.85f});
    EXPECT_FALSE(smoke->cast_shadow);
  }
}

TEST(MissileVFX, PartsPointTheNoseForwardAndTheFlameBack) {
  MissileVFX missile, second;
  // Headless setup leaves out the smoke, which this test does not look at, and keeps every solid
  // part.
  missile.setup(false, true);
  second.setup(false, true);
  const auto* nose = missile.find_descendant("Nose")->as<engine::MeshInstanceNode>();
  const auto* flame = missile.find_descendant("Flame")->as<engine::MeshInstanceNode>();
  const auto* hull = missile.find_descendant("Hull")->as<engine::MeshInstanceNode>();
  // The thin end of the nose (+y of its cylinder) ends up forward, at -z.
  const glm::vec3 nose_tip = nose->local_transform() * glm::vec4(0.0f, 0.24f, 0.0f, 1.0f);
  // A point 0.24 up the cylinder's y axis must land at z = -1.2. With y turned to -z, that puts
  // the nose's centre at -1.2 + 0.24 = -0.96.
  EXPECT_NEAR(nose_tip.z, -1.2f, 1e-5f);
  const glm::vec3 hull_back = hull->local_transform() * glm::vec4(0.0f, 0.725f, 0.0f, 1.0f);
  // The hull is turned the other way from the nose: its +y end becomes the back, at +0.725.
  EXPECT_NEAR(hull_back.z, 0.725f, 1e-5f);
  const engine::Aabb flame_box = flame->mesh->bounds();
  // Adds the mesh's own far end to the node's position, so the check covers where the flame ends
  // and not just where it is mounted.
  EXPECT_NEAR(flame->position.z + flame_box.end().z, 1.67f, 1e-5f);
  EXPECT_FALSE(flame->cast_shadow);

  const auto& looks = MissileVFX::shared_looks();
  // The same mesh pointer in two separate missiles shows that the hull is built once.
  EXPECT_EQ(hull->mesh, second.find_descendant("Hull")->as<engine::MeshInstanceNode>()->mesh);
  EXPECT_EQ(nose->material_override, looks.nose_material);
  EXPECT_EQ(flame->material_override, looks.flame_material);
  EXPECT_EQ(looks.flame_material->shader()->name(), "shaders/engine_exhaust");
  EXPECT_FLOAT_EQ(float_param(*looks.flame_material, "thrust"), 1.3f);
  EXPECT_FLOAT_EQ(float_param(*looks.flame_material, "intensity"), 3.8f);
}

}  // namespace
