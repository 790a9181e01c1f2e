/*
 * Checks what is gathered for drawing from a scene and a camera: which lights reach an object and
 * which items end up in the draw list. The light test calls lights_reaching on a plain list. The
 * others build a node tree, collect a DrawList from it and look at its items, lights and particle
 * data. Nothing is drawn; the order and the number of the items are the result under test.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/mesh/primitives.h"
#include "engine/render/gpu_meshes.h"
#include "engine/render/texture.h"

namespace {

using namespace engine;

TEST(LightsReaching, KeepsTheNearestThatReachUpToTheLimitInListOrder) {
  std::vector<OmniLight> lights;
  // Listed from x = 30 down to 1, so that list order and order of distance are opposite and the
  // checks can tell them apart.
  for (int i = 30; i >= 1; --i) lights.push_back({{float(i), 0, 0}, glm::vec3(1), 5.0f, 1.0f});  // far first
  lights.push_back({{100, 0, 0}, glm::vec3(1), 200.0f, 1.0f});  // far away but reaching
  // A LightSet holds indices into the light list, with only the first count entries in use. This
  // turns them into x positions, which name the lights here.
  const auto x_of = [&lights](const LightSet& set) {
    std::vector<float> xs;
    for (int i = 0; i < set.count; ++i) xs.push_back(lights[set.index[size_t(i)]].position.x);
    return xs;
  };
  // A sphere of radius 1 at the origin is reached by the lights at x <= 6 and the wide one.
  const LightSet reaching = lights_reaching(lights, {0, 0, 0}, 1.0f);
  // A light reaches the sphere when its distance is no more than its range plus the radius: 5 + 1
  // = 6, so the light at 6 just counts and the one at 7 does not. The wide light comes last
  // because it was added last.
  EXPECT_EQ(x_of(reaching), (std::vector<float>{6, 5, 4, 3, 2, 1, 100}));
  // With every light reaching, the sixteen nearest are kept.
  for (auto& light : lights) light.range = 500.0f;
  const LightSet crowded = lights_reaching(lights, {0, 0, 0}, 1.0f);
  // The nearest are chosen by distance, but they come back in list order, so 16 stands first and
  // the nearest light last.
  EXPECT_EQ(x_of(crowded), (std::vector<float>{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

// Holds a scene with one camera and helpers for adding boxes and collecting the list. The scene
// tree owns the nodes; camera_ and the pointers returned by add_mesh only refer to them and are
// valid as long as the nodes stay in the tree.
class DrawListScene : public ::testing::Test {
 protected:
  void SetUp() override {
    camera_ = scene_.root().add_child(std::make_shared<CameraNode>("camera"));
    camera_->position = {0, 0, 10};  // looking down -z at the origin
  }
  MeshInstanceNode* add_mesh(Node& parent, glm::vec3 position) {
    auto* node = parent.add_child(std::make_shared<MeshInstanceNode>("mesh", make_box()));
    node->position = position;
    return node;
  }
  DrawList collect() const { return collect_draw_list(scene_.root(), *camera_, 1.6f); }
  Scene scene_;
  CameraNode* camera_ = nullptr;
};

TEST_F(DrawListScene, HiddenAndUnseenMeshesAreLeftOutAndOverlaysAddAPass) {
  auto* seen = add_mesh(scene_.root(), {0, 0, 0});
  add_mesh(scene_.root(), {0, 0, 30});  // behind the camera
  auto* hidden_parent = scene_.root().add_child(std::make_shared<Node>("hidden"));
  // Only the parent is hidden. The mesh below it is itself visible and stands in full view at the
  // origin, so it can be left out only because of its parent.
  hidden_parent->visible = false;
  add_mesh(*hidden_parent, {0, 0, 0});
  auto flash = std::make_shared<StandardMaterial>();
  flash->blend_mode = BlendMode::Add;
  seen->overlay = flash;

  const DrawList list = collect();
  // Of three meshes one is left, and it gives two items: its surface first, then the overlay, so
  // the flash is drawn over a surface that is already there.
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_FALSE(list.items[0].overlay);
  EXPECT_FALSE(list.items[0].state.blended) << "no material: the default opaque one";
  EXPECT_TRUE(list.items[1].overlay);
  EXPECT_EQ(list.items[1].material, flash);
  // The overlay repeats the shape of the surface below it, which already casts the shadow.
  EXPECT_FALSE(list.items[1].cast_shadow);
}

// A flat additive overlay over an opaque standard surface becomes light added in the surface's
// own draw; any other overlay, or one over a surface it may not cover exactly, is a pass of its own.
TEST_F(DrawListScene, OnlyAFlatAdditiveOverlayOverAnOpaqueSurfaceJoinsItsDraw) {
  // Makes a new flash for each case, since the cases change it. This one meets all conditions for
  // joining: unshaded, additive and without a texture.
  const auto flat = [] {
    auto flash = std::make_shared<StandardMaterial>();
    flash->shading = Shading::Unshaded;
    flash->blend_mode = BlendMode::Add;
    flash->albedo_color = {1.0f, 1.0f, 1.0f, 0.25f};
    return flash;
  };
  struct Case {
    const char* name;
    // Gets both materials in their joining state and spoils one condition, so a case that does not
    // join shows that this condition alone is enough.
    std::function<void(StandardMaterial& flash, StandardMaterial& surface)> change;
    bool joins;
  };
  const Case cases[] = {
      {"flat over opaque", [](StandardMaterial&, StandardMaterial&) {}, true},
      {"lit flash", [](StandardMaterial& flash, StandardMaterial&) { flash.shading = Shading::Lit; }, false},
      {"textured flash",
       [](StandardMaterial& flash, StandardMaterial&) {
         flash.albedo_texture = Texture::from_pixels(1, 1, {255, 255, 255, 255});
       },
       false},
      {"over a transparent surface",
       [](StandardMaterial&, StandardMaterial& surface) { surface.transparency = Transparency::Alpha; }, false},
      {"over a surface cut by alpha",
       [](StandardMaterial&, StandardMaterial& surface) { surface.transparency = Transparency::AlphaScissor; }, false},
      {"over a two-sided surface",
       [](StandardMaterial&, StandardMaterial& surface) { surface.cull_mode = CullMode::Disabled; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case instead of the fixture's, as meshes left over from earlier cases
    // would add to the item count.
    Scene scene;
    auto* camera = scene.root().add_child(std::make_shared<CameraNode>("camera"));
    camera->position = {0, 0, 10};
    auto* node = scene.root().add_child(std::make_shared<MeshInstanceNode>("mesh", make_box()));
    auto surface = std::make_shared<StandardMaterial>();
    auto flash = flat();
    // The change has to come before collecting, because the list is worked out from the materials
    // as they are at that moment.
    c.change(*flash, *surface);
    node->material_override = surface;
    node->overlay = flash;
    const DrawList list = collect_draw_list(scene.root(), *camera, 1.6f);
    ASSERT_EQ(list.items.size(), c.joins ? 1u : 2u);
    // The glaze is the flash's colour times its alpha, 1.0 x 0.25 in each channel. When the
    // overlay keeps a pass of its own the glaze must be zero, or its light would be added twice.
    EXPECT_EQ(list.items[0].glaze, c.joins ? glm::vec3(0.25f) : glm::vec3(0.0f));
  }
}

TEST_F(DrawListScene, MultiMeshWithoutACullingBoxIsNeverCulled) {
  auto* dome = scene_.root().add_child(std::make_shared<MultiMeshNode>("dome", make_sphere()));
  dome->set_instance_count(3);
  dome->position = {0, 0, 500};  // its origin is behind the camera, its instances all around
  auto* boxed = scene_.root().add_child(std::make_shared<MultiMeshNode>("boxed", make_sphere()));
  boxed->set_instance_count(3);
  // The same place as the dome, but with a box of 2 units around its origin. That box lies wholly
  // behind the camera at z = 10, so this node can be culled while the dome cannot.
  boxed->culling_box = {{-1, -1, -1}, {2, 2, 2}};
  boxed->position = {0, 0, 500};
  const DrawList list = collect();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].multimesh, dome);
  // All three instances go into one item, not one item each.
  EXPECT_EQ(list.items[0].instance_count, 3u);
}

TEST_F(DrawListScene, LightsAndBlendedParticlesFarToNear) {
  auto* omni = scene_.root().add_child(std::make_shared<OmniLightNode>("omni"));
  omni->energy = 2.0f;
  omni->color = {1, 1, 1};
  auto* off = scene_.root().add_child(std::make_shared<OmniLightNode>("off"));
  // This light stays in the tree and is visible; zero energy alone must keep it out of the list.
  off->energy = 0.0f;
  scene_.root().add_child(std::make_shared<DirectionalLightNode>("key"));

  auto smoke = std::make_shared<StandardMaterial>();
  smoke->transparency = Transparency::Alpha;
  smoke->billboard = BillboardMode::Particles;
  auto* emitter =
      scene_.root().add_child(std::make_shared<ParticleEmitterNode>("smoke", ParticleSettings{.amount = 6,
                                                                                              .lifetime = 5.0f,
                                                                                              .one_shot = true,
                                                                                              .burst_factor = 1.0f,
                                                                                              .direction = {0, 0, 1},
                                                                                              .spread_degrees = 180,
                                                                                              .initial_speed_min = 1,
                                                                                              .initial_speed_max = 4,
                                                                                              .gravity = {0, 0, 0},
                                                                                              .material = smoke}));
  // Half a second into a life of five, so all six particles are still alive. Speeds of 1 to 4 in
  // all directions have spread them up to 2 units from the origin, which gives the sorting
  // different depths to work on.
  scene_.advance(0.5);

  const DrawList list = collect();
  ASSERT_EQ(list.omni_lights.size(), 1u) << "a light with no energy adds nothing";
  // The light's colour is multiplied by its energy and by pi: 1 x 2 x 3.14159 = 6.28319.
  EXPECT_NEAR(list.omni_lights[0].color.r, 2.0f * 3.14159265f, 1e-4f);
  EXPECT_EQ(list.directional_lights.size(), 1u);
  ASSERT_EQ(list.items.size(), 1u);
  const auto& floats = *list.items[0].particle_instances;
  // The particles share one item and lie in one flat array, INSTANCE_FLOATS numbers for each.
  // Particle i therefore starts at i * INSTANCE_FLOATS.
  ASSERT_EQ(floats.size(), 6u * INSTANCE_FLOATS);
  EXPECT_EQ(list.particle_count, 6u);
  for (size_t i = 1; i < 6; ++i) {
    // Float 14 of an instance is the z of its position. The camera stands at z = 10 and looks
    // towards -z, so a lower z is farther away.
    const float previous_z = floats[(i - 1) * INSTANCE_FLOATS + 14], z = floats[i * INSTANCE_FLOATS + 14];
    // Blended particles have to be drawn from far to near, as each one mixes with what is already
    // behind it. Equal depths are allowed.
    EXPECT_LE(previous_z, z) << "farther from the camera (lower z) first";
  }
  EXPECT_NEAR(floats[21], emitter->life_fraction(emitter->particles()[0]), 1e-5f) << "life fraction in the custom data";
}

}  // namespace
