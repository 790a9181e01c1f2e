// Draws the showcase scene (tests/support/render_showcase.h) on SDL's offscreen driver with Mesa
// and writes PNGs into the build folder: render_showcase_desktop.png (4x MSAA, shadows),
// render_showcase_no_shadows.png and render_showcase_web.png (no MSAA, 3D scale 0.72, no
// shadows), and render_repeated_meshes.png (a crowd of repeated meshes). Look at them.
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtx/string_cast.hpp>

#include "engine/app/app.h"
#include "engine/app/paths.h"
#include "engine/mesh/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"
#include "tests/engine/render/offscreen_shader_copy.h"
#include "tests/support/render_showcase.h"

namespace {

using namespace engine;

constexpr int WIDTH = 1280, HEIGHT = 800;

std::vector<uint8_t> read_window(int width, int height) {
  std::vector<uint8_t> rows(size_t(width) * size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> top_first(rows.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(&rows[size_t(height - 1 - y) * size_t(width) * 4], size_t(width) * 4,
                &top_first[size_t(y) * size_t(width) * 4]);
  return top_first;
}

struct Picture {
  std::vector<uint8_t> rgba;
  glm::vec3 at(glm::vec2 pixel) const {
    const int x = std::clamp(int(pixel.x), 0, WIDTH - 1), y = std::clamp(int(pixel.y), 0, HEIGHT - 1);
    const uint8_t* p = &rgba[(size_t(y) * WIDTH + size_t(x)) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }
  glm::vec3 mean_near(glm::vec2 pixel, int radius) const {
    glm::vec3 sum(0.0f);
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) sum += at(pixel + glm::vec2(dx, dy));
    return sum / float((2 * radius + 1) * (2 * radius + 1));
  }
  // The brightest pixel within `radius` of a point, so thin or moving things are found.
  glm::vec3 brightest_near(glm::vec2 pixel, int radius) const {
    glm::vec3 best(0.0f);
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const glm::vec3 c = at(pixel + glm::vec2(dx, dy));
        if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
      }
    return best;
  }
};

class RenderShowcase : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<OffscreenShaderCopy>("rovavedur_render", WIDTH, HEIGHT);
    if (!window_->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
    // The custom shader is a real file under shaders/, read through the shader loader.
    std::ofstream(window_->data() / "shaders/showcase_rings.glsl") << showcase::RING_SHADER;
  }

  Picture render(const RenderSettings& settings, const std::string& file, showcase::Showcase& show) {
    Renderer renderer(settings);
    EXPECT_TRUE(renderer.ok());
    show.emitters[1]->restart();
    for (int frame = 0; frame < 40; ++frame) {
      show.step(1.0 / 60.0);
      renderer.advance(1.0 / 60.0);
    }
    renderer.draw(show.scene.root(), *show.camera, WIDTH, HEIGHT);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    for (const auto& error : renderer.shader_errors()) ADD_FAILURE() << error;
    stats_ = renderer.stats();
    Picture picture{read_window(WIDTH, HEIGHT)};
    EXPECT_TRUE(stbi_write_png(file.c_str(), WIDTH, HEIGHT, 4, picture.rgba.data(), WIDTH * 4)) << file;
    return picture;
  }

  glm::vec2 pixel_of(const showcase::Showcase& show, glm::vec3 world) const {
    return show.camera->unproject_position(world, glm::vec2(WIDTH, HEIGHT));
  }

  std::unique_ptr<OffscreenShaderCopy> window_;
  RenderStats stats_;
};

TEST_F(RenderShowcase, EveryFeatureShowsOnDesktopAndWebSettings) {
  const auto ring_shader = load_shader("shaders/showcase_rings");
  ASSERT_NE(ring_shader, nullptr);
  ASSERT_EQ(load_shader("shaders/no_such_effect"), nullptr);
  auto show = showcase::build(ring_shader);

  const Picture desktop = render({}, "render_showcase_desktop.png", *show);
  // One call for the 2,400 instances and one per emitter: far fewer calls than objects.
  EXPECT_LT(stats_.draw_calls, 80);
  EXPECT_EQ(stats_.omni_lights, 20);
  EXPECT_GT(stats_.particles, 100);

  const glm::vec3 background = desktop.at({4, 4});
  const auto brightness = [](glm::vec3 c) { return c.r + c.g + c.b; };
  // The lit box (reddish), the green-cyan rings of the file shader, a glowing light marker, the
  // instance field, the ribbon and the spark fountain each stand out from the background.
  const glm::vec3 box = desktop.mean_near(pixel_of(*show, {-6, 1.0f, -2.0f}), 3);
  EXPECT_GT(box.r, box.b + 0.05f) << "lit top of the red box";
  EXPECT_GT(brightness(desktop.brightest_near(pixel_of(*show, show->ring_node->global_position()), 6)), 1.2f)
      << "rings";
  EXPECT_GT(brightness(desktop.brightest_near(pixel_of(*show, show->lights[5]->global_position()), 4)), 2.0f)
      << "marker";
  EXPECT_GT(brightness(desktop.brightest_near(pixel_of(*show, {0, 8, -30}), 8)), brightness(background) + 0.3f)
      << "field";
  EXPECT_GT(brightness(desktop.brightest_near(pixel_of(*show, {0, 2.6f, 4}), 14)), 1.5f) << "ribbon";
  EXPECT_GT(brightness(desktop.brightest_near(pixel_of(*show, {2.5f, 2.5f, 2.0f}), 30)), 1.5f) << "sparks";
  // Shadows: with them off, the floor where the sphere's shadow falls (the key light shines from
  // behind it towards the camera) is brighter.
  const Picture unshadowed = render({.shadows = false}, "render_showcase_no_shadows.png", *show);
  const glm::vec2 shadow_spot = pixel_of(*show, {-3.1f, -1.0f, 0.1f});
  EXPECT_LT(brightness(desktop.mean_near(shadow_spot, 8)) + 0.1f, brightness(unshadowed.mean_near(shadow_spot, 8)))
      << "at " << shadow_spot.x << ", " << shadow_spot.y;

  const Picture web =
      render({.msaa_samples = 0, .resolution_scale = 0.72f, .shadows = false}, "render_showcase_web.png", *show);
  const glm::vec3 web_box = web.mean_near(pixel_of(*show, {-6, 1.0f, -2.0f}), 3);
  EXPECT_GT(web_box.r, web_box.b + 0.05f) << "the scaled 3D picture fills the window";
}

// Preparing a tree builds what it can draw, hidden parts included, and leaves no trace on the
// picture the next frame draws.
TEST_F(RenderShowcase, PreparingATreeKeepsThePictureAndReachesHiddenNodes) {
  auto show = showcase::build(load_shader("shaders/showcase_rings"));
  for (int frame = 0; frame < 20; ++frame) show->step(1.0 / 60.0);
  Renderer unprepared;
  unprepared.draw(show->scene.root(), *show->camera, WIDTH, HEIGHT);
  const std::vector<uint8_t> drawn = read_window(WIDTH, HEIGHT);

  auto hidden = std::make_shared<MeshInstanceNode>("HiddenBroken", make_box());
  hidden->visible = false;
  hidden->material_override =
      std::make_shared<ShaderMaterial>(Shader::from_source("broken_effect", "void fragment() { ALBEDO = nope; }"));
  Node* broken = show->scene.root().add_child(hidden);
  Renderer prepared;
  EXPECT_FALSE(prepared.prepare(show->scene.root(), WIDTH, HEIGHT));
  ASSERT_FALSE(prepared.shader_errors().empty());
  for (const auto& error : prepared.shader_errors()) EXPECT_NE(error.find("broken_effect"), std::string::npos) << error;
  broken->free_now();

  Renderer clean;
  EXPECT_TRUE(clean.prepare(show->scene.root(), WIDTH, HEIGHT));
  for (const auto& error : clean.shader_errors()) ADD_FAILURE() << error;
  clean.draw(show->scene.root(), *show->camera, WIDTH, HEIGHT);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_TRUE(read_window(WIDTH, HEIGHT) == drawn) << "a prepared renderer draws the same picture";
}

// A standard material samples only the maps it has and may cut only when it cuts by alpha; each
// map still changes the picture as the value it stands for would.
TEST_F(RenderShowcase, StandardMaterialsUseEachMapTheyHaveAndCutOnlyByAlphaScissor) {
  const auto flat_texture = [](glm::u8vec4 texel) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 4; ++i) pixels.insert(pixels.end(), {texel.r, texel.g, texel.b, texel.a});
    return Texture::from_pixels(2, 2, std::move(pixels));
  };
  const auto material = [](float metallic, float roughness) {
    return showcase::lit({0.8f, 0.3f, 0.2f}, metallic, roughness);
  };
  // The colour at the middle of a quad that fills the view, lit head-on; no quad for no material.
  const auto centre_of = [](std::shared_ptr<StandardMaterial> surface) {
    Scene scene;
    auto* camera = scene.root().add_child(std::make_shared<CameraNode>("Camera"));
    camera->position = {0.0f, 0.0f, 3.0f};
    camera->look_at({0.0f, 0.0f, 0.0f});
    scene.root().add_child(std::make_shared<DirectionalLightNode>("Key"));
    if (surface) {
      auto quad = std::make_shared<MeshInstanceNode>("Quad", make_quad({.size = {4.0f, 4.0f}}));
      quad->material_override = std::move(surface);
      scene.root().add_child(std::move(quad));
    }
    Renderer renderer({.shadows = false});
    renderer.draw(scene.root(), *camera, WIDTH, HEIGHT);
    return Picture{read_window(WIDTH, HEIGHT)}.mean_near({WIDTH / 2, HEIGHT / 2}, 2);
  };
  struct Case {
    const char* name;
    std::function<std::shared_ptr<StandardMaterial>()> with_map, like;
    bool same;
  };
  const Case cases[] = {
      {"an albedo map tints like an albedo colour",
       [&] {
         auto m = showcase::lit({1.0f, 1.0f, 1.0f}, 0.2f, 0.5f);
         m->albedo_texture = flat_texture({204, 77, 51, 255});
         return m;
       },
       [&] { return material(0.2f, 0.5f); }, true},
      {"a black metallic map makes a metal dielectric",
       [&] {
         auto m = material(1.0f, 0.5f);
         m->metallic_texture = flat_texture({255, 255, 0, 255});
         return m;
       },
       [&] { return material(0.0f, 0.5f); }, true},
      {"the metal without its map stays metal", [&] { return material(1.0f, 0.5f); },
       [&] { return material(0.0f, 0.5f); }, false},
      {"a roughness map scales the roughness",
       [&] {
         auto m = material(0.2f, 1.0f);
         m->roughness_texture = flat_texture({255, 51, 255, 255});
         return m;
       },
       [&] { return material(0.2f, 0.2f); }, true},
      {"the rough surface without its map stays rough", [&] { return material(0.2f, 1.0f); },
       [&] { return material(0.2f, 0.2f); }, false},
      {"alpha scissor cuts a clear texel",
       [&] {
         auto m = material(0.2f, 0.5f);
         m->albedo_texture = flat_texture({255, 255, 255, 0});
         m->transparency = Transparency::AlphaScissor;
         return m;
       },
       [] { return std::shared_ptr<StandardMaterial>(); }, true},
      {"an opaque material keeps a clear texel",
       [&] {
         auto m = material(0.2f, 0.5f);
         m->albedo_texture = flat_texture({255, 255, 255, 0});
         return m;
       },
       [&] { return material(0.2f, 0.5f); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 with_map = centre_of(c.with_map());
    const glm::vec3 expected = centre_of(c.like());
    const float difference = glm::length(with_map - expected);
    if (c.same)
      EXPECT_LT(difference, 0.02f) << glm::to_string(with_map) << " vs " << glm::to_string(expected);
    else
      EXPECT_GT(difference, 0.05f) << glm::to_string(with_map) << " vs " << glm::to_string(expected);
  }
}

// A crowd of repeated meshes among differing ones: lit and shadowed boxes near and far from
// omni lights, a lit shader that moves its vertices, opaque quads that write no depth, blended
// panes and additive billboards at many depths, hit flashes over some boxes. With `shared`,
// repeats share one material; without, each has its own copy, which no draw may share.
std::unique_ptr<Scene> crowd_scene(bool shared, CameraNode*& camera) {
  auto scene = std::make_unique<Scene>();
  Node& root = scene->root();
  const auto own = [shared](const auto& material) { return shared ? material : material->copy(); };
  const auto add = [&root](const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material, glm::vec3 at) {
    auto* node = root.add_child(std::make_shared<MeshInstanceNode>("Crowd", mesh));
    node->material_override = std::move(material);
    node->position = at;
    return node;
  };
  auto environment = std::make_shared<Environment>();
  environment->ambient_color = {0.4f, 0.45f, 0.5f};
  environment->ambient_energy = 0.4f;
  environment->fog_enabled = true;
  environment->fog_density = 0.01f;
  root.add_child(std::make_shared<EnvironmentNode>("Environment", environment));
  auto* key = root.add_child(std::make_shared<DirectionalLightNode>("Key"));
  key->rotation = glm::radians(glm::vec3(-50.0f, 30.0f, 0.0f));
  key->shadow_enabled = true;
  camera = root.add_child(std::make_shared<CameraNode>("Camera"));
  camera->position = {0.0f, 7.0f, 14.0f};
  camera->look_at({0.0f, 0.0f, -8.0f});
  for (int i = 0; i < 6; ++i) {
    auto* light = root.add_child(std::make_shared<OmniLightNode>("Omni"));
    light->position = {-10.0f + 4.0f * float(i), 1.5f, -2.0f - 2.5f * float(i % 3)};
    light->color = {1.0f, 0.4f + 0.1f * float(i), 0.3f};
    light->energy = 4.0f;
    light->range = 4.0f;
  }
  // Its centre is near, so it is drawn before what stands on it.
  add(make_plane({.size = {40, 40}}), showcase::lit({0.6f, 0.6f, 0.6f}), {0, -0.5f, 2});

  const auto box = make_box({.size = {0.8f, 0.8f, 0.8f}});
  const auto ball = make_sphere({.radius = 0.45f, .height = 0.9f});
  const auto pane = make_quad({.size = {1.2f, 1.2f}});
  const auto box_material = showcase::lit({0.8f, 0.3f, 0.2f});
  const auto ball_material = showcase::lit({0.2f, 0.5f, 0.9f}, 0.6f, 0.3f);
  auto flash = std::make_shared<StandardMaterial>();
  flash->shading = Shading::Unshaded;
  flash->blend_mode = BlendMode::Add;
  flash->albedo_color = {0.9f, 0.9f, 1.0f, 0.3f};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 10; ++column) {
      const glm::vec3 at(-9.0f + 2.0f * float(column), 0.0f, -1.0f - 3.0f * float(row));
      auto* node = add(box, own(box_material), at);
      node->rotation = {0.0f, 0.3f * float(column), 0.0f};
      if ((row + column) % 7 == 0) node->overlay = own(flash);
      if (column % 3 == 1) add(ball, own(ball_material), at + glm::vec3(1.0f, 0.0f, 0.0f));
    }
  // Beyond the shadow map's reach.
  for (int i = 0; i < 6; ++i)
    add(box, own(box_material), {-25.0f + 10.0f * float(i), 4.0f, -160.0f})->scale = glm::vec3(8);

  auto wobble = std::make_shared<ShaderMaterial>(Shader::from_source("wobble", R"(
void vertex() { VERTEX += NORMAL * 0.06 * sin(VERTEX.y * 9.0); }
void fragment() { ALBEDO = vec3(0.3, 0.8, 0.4); ROUGHNESS = 0.4; }
)"));
  for (int i = 0; i < 8; ++i) add(ball, own(wobble), {-7.0f + 2.0f * float(i), 1.6f, -4.0f});
  auto no_depth =
      std::make_shared<ShaderMaterial>(Shader::from_source("no_depth", R"(render_mode unshaded, depth_draw_never;
void fragment() { ALBEDO = vec3(0.9, 0.8, 0.2); }
)"));
  // Beacons before and behind quads that write no depth: the ones behind are drawn after the
  // quads and so cover them.
  const auto wide = make_quad({.size = {3.0f, 1.5f}});
  auto beacon = std::make_shared<StandardMaterial>();
  beacon->shading = Shading::Unshaded;
  beacon->albedo_color = {0.2f, 1.0f, 0.9f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    const float x = -6.0f + 4.0f * float(i);
    add(wide, own(no_depth), {x, 0.3f, -5.5f});
    add(box, own(beacon), {x, 0.3f, 0.5f})->scale = glm::vec3(0.5f);
    add(box, own(beacon), {x, 0.3f, -7.5f});
  }

  // Pairs of overlapping tiles in one plane, where the one drawn later shows: one of each pair
  // nearer, the other farther than the other tile.
  const auto tile = make_plane({.size = {1.0f, 1.0f}});
  auto red = std::make_shared<StandardMaterial>();
  red->shading = Shading::Unshaded;
  red->albedo_color = {1.0f, 0.1f, 0.1f, 1.0f};
  auto green = red->copy();
  green->albedo_color = {0.1f, 1.0f, 0.1f, 1.0f};
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 at(-7.0f + 2.0f * float(i), -0.45f, 4.0f);
    add(tile, own(red), at);
    add(tile, own(green), at + glm::vec3(0.0f, 0.0f, i % 2 ? -0.3f : 0.3f));
  }

  auto glass = showcase::lit({0.5f, 0.8f, 1.0f});
  glass->transparency = Transparency::Alpha;
  glass->albedo_color.a = 0.45f;
  auto smoke = showcase::lit({0.7f, 0.7f, 0.7f});
  smoke->transparency = Transparency::Alpha;
  smoke->albedo_color.a = 0.6f;
  smoke->cull_mode = CullMode::Disabled;
  for (int i = 0; i < 12; ++i)
    add(pane, i % 4 == 3 ? own(smoke) : own(glass), {-6.0f + 1.1f * float(i), 1.2f, 1.0f - 1.3f * float(i)});
  auto spark = std::make_shared<StandardMaterial>();
  spark->shading = Shading::Unshaded;
  spark->blend_mode = BlendMode::Add;
  spark->billboard = BillboardMode::Enabled;
  spark->albedo_texture = showcase::dot_texture();
  spark->albedo_color = {2.5f, 1.6f, 0.6f, 1.0f};
  auto ember = spark->copy();
  ember->albedo_color = {0.6f, 1.2f, 2.5f, 1.0f};
  for (int i = 0; i < 30; ++i) {
    auto* node = add(pane, i % 5 == 4 ? own(ember) : own(spark),
                     {-8.0f + 0.55f * float(i), 2.8f + 0.3f * std::sin(float(i)), 2.0f - 0.7f * float(i)});
    node->cast_shadow = false;
  }
  return scene;
}

// Repeated meshes with one material are drawn as one instanced call each run, and the picture
// is the one drawing them one by one gives.
TEST_F(RenderShowcase, RepeatedMeshesDrawTogetherAndKeepThePicture) {
  struct Drawn {
    std::vector<uint8_t> rgba;
    RenderStats stats;
  };
  const auto draw = [](bool shared) {
    CameraNode* camera = nullptr;
    const auto scene = crowd_scene(shared, camera);
    Renderer renderer;
    renderer.draw(scene->root(), *camera, WIDTH, HEIGHT);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    for (const auto& error : renderer.shader_errors()) ADD_FAILURE() << error;
    return Drawn{read_window(WIDTH, HEIGHT), renderer.stats()};
  };
  const Drawn together = draw(true);
  const Drawn apart = draw(false);
  EXPECT_TRUE(stbi_write_png("render_repeated_meshes.png", WIDTH, HEIGHT, 4, together.rgba.data(), WIDTH * 4));
  ASSERT_EQ(together.rgba.size(), apart.rgba.size());
  // Sparks drawn together add their light in another order than one by one, which the picture's
  // half floats may round a level apart; anything more is a fault.
  size_t differing = 0;
  int largest = 0;
  for (size_t i = 0; i < together.rgba.size(); i += 4) {
    differing += !std::equal(&together.rgba[i], &together.rgba[i] + 4, &apart.rgba[i]);
    for (size_t channel = i; channel < i + 4; ++channel)
      largest = std::max(largest, std::abs(int(together.rgba[channel]) - int(apart.rgba[channel])));
  }
  EXPECT_LE(largest, 1) << differing << " pixels differ";
  EXPECT_EQ(together.stats.items, apart.stats.items);
  // Each item and each shadow caster is a call of its own without sharing.
  EXPECT_GT(apart.stats.draw_calls, together.stats.items);
  EXPECT_LT(together.stats.draw_calls * 2, apart.stats.draw_calls)
      << together.stats.draw_calls << " calls against " << apart.stats.draw_calls;
}

// A flat additive overlay over an opaque surface (a hit flash) is drawn in the surface's own
// call; it must look as the second pass it stands for, which an overlay with a shader of its own
// still gets, fog and all.
TEST_F(RenderShowcase, AFlatHitFlashLooksAsTheSecondPassItStandsFor) {
  const auto flat = std::make_shared<StandardMaterial>();
  flat->shading = Shading::Unshaded;
  flat->blend_mode = BlendMode::Add;
  flat->albedo_color = {0.9f, 0.8f, 1.0f, 0.3f};
  const auto second_pass = std::make_shared<ShaderMaterial>(Shader::from_source("flash", R"(
render_mode unshaded, blend_add, depth_draw_never;
void fragment() { ALBEDO = pow(vec3(0.9, 0.8, 1.0), vec3(2.2)); ALPHA = 0.3; }
)"));
  const auto draw = [](const std::shared_ptr<Material>& overlay) {
    Scene scene;
    auto environment = std::make_shared<Environment>();
    environment->fog_enabled = true;
    environment->fog_density = 0.03f;
    scene.root().add_child(std::make_shared<EnvironmentNode>("Environment", environment));
    scene.root().add_child(std::make_shared<DirectionalLightNode>("Key"))->rotation =
        glm::radians(glm::vec3(-40.0f, 20.0f, 0.0f));
    auto* camera = scene.root().add_child(std::make_shared<CameraNode>("Camera"));
    camera->position = {0.0f, 3.0f, 8.0f};
    camera->look_at({0.0f, 0.0f, -4.0f});
    for (int i = 0; i < 6; ++i) {
      auto box = std::make_shared<MeshInstanceNode>("Box", make_box());
      box->material_override = showcase::lit({0.7f, 0.3f, 0.2f});
      box->position = {-5.0f + 2.0f * float(i), 0.0f, -2.0f * float(i)};
      box->rotation = {0.4f, 0.5f * float(i), 0.0f};
      box->overlay = overlay;
      scene.root().add_child(std::move(box));
    }
    Renderer renderer;
    renderer.draw(scene.root(), *camera, WIDTH, HEIGHT);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    for (const auto& error : renderer.shader_errors()) ADD_FAILURE() << error;
    return Picture{read_window(WIDTH, HEIGHT)};
  };
  const Picture folded = draw(flat), drawn_twice = draw(second_pass), plain = draw(nullptr);
  int largest = 0;
  for (size_t i = 0; i < folded.rgba.size(); ++i)
    largest = std::max(largest, std::abs(int(folded.rgba[i]) - int(drawn_twice.rgba[i])));
  EXPECT_LE(largest, 1) << "levels apart at most";
  CameraNode camera("Camera");
  camera.position = {0.0f, 3.0f, 8.0f};
  camera.look_at({0.0f, 0.0f, -4.0f});
  for (int i = 0; i < 6; ++i) {
    const glm::vec2 box = camera.unproject_position({-5.0f + 2.0f * float(i), 0.0f, -2.0f * float(i)}, {WIDTH, HEIGHT});
    EXPECT_GT(folded.mean_near(box, 3).r, plain.mean_near(box, 3).r + 0.05f) << "the flash shows on box " << i;
  }
}

// Every effect shader shipped in shaders/ compiles against the renderer's templates.
TEST_F(RenderShowcase, EveryShaderFileCompiles) {
  Renderer renderer;
  ASSERT_TRUE(renderer.ok());
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(window_->data() / "shaders")) {
    if (entry.path().extension() != ".glsl") continue;
    const auto shader = load_shader("shaders/" + entry.path().stem().string());
    ASSERT_NE(shader, nullptr) << entry.path();
    EXPECT_TRUE(renderer.prepare(ShaderMaterial(shader))) << entry.path();
    ++checked;
  }
  for (const auto& error : renderer.shader_errors()) ADD_FAILURE() << error;
  EXPECT_GT(checked, 0);
}

}  // namespace
