// Damaged shader files on SDL's offscreen driver with Mesa: each failure is named in
// shader_errors, and what can still be drawn is drawn.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/mesh/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "tests/engine/render/offscreen_shader_copy.h"

namespace {

using namespace engine;

constexpr int WIDTH = 160, HEIGHT = 100;

// Each test damages the copied shader files first and only then builds its Renderer, so the
// renderer meets the files in their damaged state.
class RenderFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<OffscreenShaderCopy>("rovavedur_render_failures", WIDTH, HEIGHT);
    // GTEST_SKIP returns from SetUp, so shaders_ stays empty, and the test body does not run.
    if (!window_->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
    shaders_ = window_->data() / "shaders";
  }

  // A red box on the left and, on the right, a box drawn with `right_shader`.
  void build_scene(const std::string& right_shader) {
    // The tree keeps the nodes; camera_ only points into it and is valid as long as scene_ holds
    // the camera.
    Node& root = scene_.root();
    camera_ = root.add_child(std::make_shared<CameraNode>("Camera"));
    camera_->position = {0, 0, 8};
    camera_->look_at({0, 0, 0});
    auto red = std::make_shared<StandardMaterial>();
    // The scene has no light, so the box must be unshaded for its red to show.
    red->shading = Shading::Unshaded;
    red->albedo_color = {1, 0, 0, 1};
    auto* left = root.add_child(std::make_shared<MeshInstanceNode>("Left", make_box({.size = {2, 2, 2}})));
    left->material_override = red;
    left->position = {-2.5f, 0, 0};
    auto* right = root.add_child(std::make_shared<MeshInstanceNode>("Right", make_box({.size = {2, 2, 2}})));
    right->material_override = std::make_shared<ShaderMaterial>(Shader::from_source("broken_effect", right_shader));
    right->position = {2.5f, 0, 0};
  }

  // The window's pixel where the left box is drawn.
  glm::vec3 left_box_color(Renderer& renderer) {
    renderer.draw(scene_.root(), *camera_, WIDTH, HEIGHT);
    // The box is 2 deep and centred on z = 0, so z = 1 is the middle of its front face, towards
    // the camera at z = 8.
    const glm::vec2 at = camera_->unproject_position({-2.5f, 0, 1}, glm::vec2(WIDTH, HEIGHT));
    uint8_t pixel[4] = {};
    // GL counts rows from the bottom and the projected point from the top: y = 50 is read from row
    // 100 - 1 - 50 = 49.
    glReadPixels(int(at.x), HEIGHT - 1 - int(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return glm::vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
  }

  bool errors_name(const Renderer& renderer, const std::string& name) {
    for (const std::string& error : renderer.shader_errors())
      if (error.find(name) != std::string::npos) return true;
    return false;
  }

  // Members are destroyed in reverse order, so the scene goes before the window.
  std::unique_ptr<OffscreenShaderCopy> window_;
  std::filesystem::path shaders_;
  Scene scene_;
  CameraNode* camera_ = nullptr;
};

TEST_F(RenderFailures, ABrokenMaterialShaderHidesOnlyItsOwnMaterial) {
  build_scene("void fragment() { ALBEDO = not_a_thing; }");
  Renderer renderer;
  ASSERT_TRUE(renderer.ok());
  // The errors are read after this call because the material's shader is first met when the scene
  // is drawn.
  const glm::vec3 left = left_box_color(renderer);
  EXPECT_GT(left.r, 0.5f);
  EXPECT_LT(left.g, 0.2f);
  EXPECT_TRUE(errors_name(renderer, "broken_effect"));
}

TEST_F(RenderFailures, ABrokenToneMappingShaderStillShowsThePicture) {
  // The temporary stream closes at the end of this statement, so the new content is on disk before
  // the renderer is built.
  std::ofstream(shaders_ / "engine/tonemap.frag") << "this is no shader";
  build_scene("void fragment() { ALBEDO = vec3(0.0, 0.0, 1.0); }");
  Renderer renderer;
  ASSERT_TRUE(renderer.ok());
  EXPECT_GT(left_box_color(renderer).r, 0.5f);
  EXPECT_TRUE(errors_name(renderer, "tonemap.frag"));
}

TEST_F(RenderFailures, MissingEngineShadersAreNamed) {
  std::filesystem::remove(shaders_ / "engine/surface.frag");
  std::filesystem::remove(shaders_ / "engine/common.glsl");
  // No scene is drawn here: construction alone must report the missing files.
  const Renderer renderer;
  EXPECT_FALSE(renderer.ok());
  // One error has to carry both missing names, while surface.vert, which is still there, must not
  // be blamed.
  ASSERT_EQ(renderer.shader_errors().size(), 1u);
  const std::string& error = renderer.shader_errors()[0];
  EXPECT_NE(error.find("surface.frag"), std::string::npos) << error;
  EXPECT_NE(error.find("common.glsl"), std::string::npos) << error;
  EXPECT_EQ(error.find("surface.vert"), std::string::npos) << error;
}

}  // namespace
