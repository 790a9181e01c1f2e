// Draws the showcase scene (tests/support/render_showcase.h) on SDL's offscreen driver with Mesa
// and writes PNGs into the build folder: render_showcase_desktop.png (4x MSAA, shadows),
// render_showcase_no_shadows.png and render_showcase_web.png (no MSAA, 3D scale 0.72, no
// shadows). Look at them.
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
  const auto material = [](float metallic, float roughness) { return showcase::lit({0.8f, 0.3f, 0.2f}, metallic, roughness); };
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
