// Draws a sample panel through the GL backend on SDL's offscreen driver and writes PNGs into the
// build folder (canvas_panel_1440x900.png, canvas_panel_720x450.png) to be looked at.
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// A 64 × 64 frame: a dark 12-pixel rim with a light bevel around a pale centre.
std::shared_ptr<Texture> frame_image() {
  std::vector<uint8_t> px(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Distance to the nearest edge, which gives concentric bands: pixel (5, 30) has rim 5 and
      // shade 70. Shades turn pale at 12, matching the 12-unit texture margins used when the frame
      // is drawn. The outermost ring is half transparent to soften the border.
      const int rim = std::min({x, y, 63 - x, 63 - y});
      uint8_t* p = &px[(y * 64 + x) * 4];
      const uint8_t shade = rim < 2 ? 40 : rim < 10 ? 70 : rim < 12 ? 200 : 236;
      p[0] = shade, p[1] = shade, p[2] = static_cast<uint8_t>(std::min(255, shade + 10));
      p[3] = rim == 0 ? 128 : 255;
    }
  }
  return Texture::from_pixels(64, 64, std::move(px), {.repeat = true, .mipmaps = true});
}

// A white-to-grey checker, to show the tint multiplying it.
std::shared_ptr<Texture> checker_image() {
  std::vector<uint8_t> px(32 * 32 * 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const uint8_t v = ((x / 8 + y / 8) % 2) ? 255 : 150;
      uint8_t* p = &px[(y * 32 + x) * 4];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  }
  return Texture::from_pixels(32, 32, std::move(px), {.repeat = true, .mipmaps = false, .nearest = true});
}

// Declaration order matters, since members are initialised in that order: semi and bold are made
// from regular, and system_bold is given bold. The font path is relative, so the test depends on
// its working directory.
struct SampleFonts {
  Font regular = Font::from_file("assets/NotoSansSC-Regular.otf");
  Font semi = regular.emboldened(0.16f);
  Font bold = regular.emboldened(0.34f);
  Font system_bold = Font::from_system(std::vector<std::string>{"Noto Sans CJK SC"}, 600, bold);
};

// All coordinates are in a 1440 × 900 space that the caller's transform scales, so one panel
// serves both sizes. The calls only fill the canvas; GL drawing happens later in
// CanvasRenderer::draw, so both textures must live until then. Later shapes cover earlier ones,
// which is why the background comes first.
void draw_sample_panel(Canvas& canvas, const SampleFonts& fonts, const Texture& frame, const Texture& checker) {
  canvas.rect({0, 0, 1440, 900}, rgb_hex(0x20242a));
  canvas.nine_slice({.texture = &frame, .texture_margins = {12, 12, 12, 12}, .expand_margins = {6, 6, 6, 6}},
                    {40, 40, 1360, 820});

  const Font* rows[] = {&fonts.regular, &fonts.semi, &fonts.bold, &fonts.system_bold};
  const char* labels[] = {"常规", "半粗 0.16", "粗 0.34", "系统粗体"};
  float y = 110;
  for (int row = 0; row < 4; ++row) {
    float x = 80;
    for (float size : {10.0f, 12.0f, 16.0f, 24.0f, 32.0f, 48.0f}) {
      canvas.text(*rows[row], std::string(labels[row]) + " 战机", {x, y}, size, rgb_hex(0x1a1d22));
      // Measures the same string that was just drawn, so the next size starts 24 units after it.
      // Changing one string without the other would make the samples overlap or drift apart.
      x += rows[row]->width(std::string(labels[row]) + " 战机", size) + 24;
    }
    y += 70;
  }
  canvas.text(fonts.bold, "0123456789 ODC 07:42.5 ×3 ↺ 重试", {80, 420}, 36.0f, rgb_hex(0xd63e22));
  canvas.text(fonts.regular, "剪切的文字被截断在最大宽度之内", {80, 470}, 24.0f, rgb_hex(0x3e434b),
              {.clip_width = 260});
  canvas.text(fonts.bold, "描边与阴影", {420, 470}, 32.0f, rgb_hex(0xeff1ec),
              {.outline_width = 2.0f,
               .outline_color = rgb_hex(0x1a1d22),
               .shadow_offset = {3, 3},
               .shadow_color = Color(0, 0, 0, 0.45f)});

  // Thin lines: 0.5 to 3 units wide, straight and slanted.
  for (int i = 0; i < 6; ++i) {
    const float width = 0.5f + 0.5f * static_cast<float>(i);
    canvas.line({80, 520.0f + i * 12.0f}, {400, 520.0f + i * 12.0f}, rgb_hex(0x1a1d22), width);
    canvas.line({420.0f + i * 20.0f, 520}, {480.0f + i * 20.0f, 590}, rgb_hex(0x1a1d22), width);
  }
  // Arcs and rings.
  canvas.arc({800, 560}, 50, -PI / 2, PI, 48, rgb_hex(0x84c6d4), 6.0f);
  canvas.arc({800, 560}, 38, -PI / 2, 0.4f, 24, rgb_hex(0xe4a52e), 1.5f);
  canvas.circle({930, 560}, 40, rgb_hex(0x1a1d22), 1.0f);
  canvas.disc({930, 560}, 12, rgb_hex(0xd63e22));
  // Gradients: polygons with a colour per vertex.
  const glm::vec2 bar[] = {{1000, 520}, {1360, 520}, {1360, 560}, {1000, 560}};
  // Colours pair with the points by index: blue to red from left to right, fading to 0.2 alpha
  // along the bottom edge.
  const Color bar_colors[] = {rgb_hex(0x84c6d4), rgb_hex(0xd63e22), rgb_hex(0xd63e22, 0.2f), rgb_hex(0x84c6d4, 0.2f)};
  canvas.polygon(bar, bar_colors);
  const glm::vec2 fan[] = {{1100, 580}, {1180, 600}, {1160, 660}, {1060, 650}};
  const Color fan_colors[] = {rgb_hex(0xe4a52e), rgb_hex(0xffffff), rgb_hex(0x1a1d22), rgb_hex(0xd63e22)};
  canvas.polygon(fan, fan_colors);
  // A small nine-slice box smaller than its margins, and tinted textures.
  canvas.nine_slice({.texture = &frame, .texture_margins = {12, 12, 12, 12}, .expand_margins = {}}, {80, 640, 16, 120});
  canvas.nine_slice({.texture = &frame, .texture_margins = {12, 12, 12, 12}, .expand_margins = {}},
                    {120, 640, 300, 120}, rgb_hex(0xd6e4ff));
  canvas.texture_rect(checker, {460, 640, 120, 120}, rgb_hex(0xe4a52e));
  canvas.texture_rect(checker, {600, 640, 120, 120}, Color(1.0f), {0, 0, 16, 16});
  // Opacity stays in force for later calls, so it has to go back to 1 before the outline and bar
  // below.
  canvas.set_opacity(0.4f);
  canvas.texture_rect(checker, {740, 640, 120, 120}, rgb_hex(0x84c6d4));
  canvas.text(fonts.bold, "40% 不透明", {740, 790}, 24.0f, rgb_hex(0x1a1d22));
  canvas.set_opacity(1.0f);
  canvas.rect_outline({900, 640, 200, 120}, rgb_hex(0x1a1d22), 1.0f);
  canvas.rect({910, 650, 180 * 0.62f, 20}, rgb_hex(0xd63e22));
}

// Reads the bottom-left width × height of the framebuffer, top row first.
std::vector<uint8_t> read_pixels(int width, int height) {
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> flipped(rows.size());
  // GL returns the bottom row first, while PNG files and the checks count from the top. With a
  // height of 450, output row 0 is copied from row 449.
  for (int y = 0; y < height; ++y) {
    std::copy_n(&rows[static_cast<size_t>(height - 1 - y) * width * 4], width * 4,
                &flipped[static_cast<size_t>(y) * width * 4]);
  }
  return flipped;
}

// Counts the different green values in the region, which stands in for grey on neutral colours.
// The right and bottom edges are excluded, and the region must lie inside the image, as nothing
// checks it.
int distinct_greys(const std::vector<uint8_t>& rgba, int width, const Rect2& region) {
  std::vector<bool> seen(256);
  int count = 0;
  for (int y = static_cast<int>(region.y); y < static_cast<int>(region.y + region.h); ++y) {
    for (int x = static_cast<int>(region.x); x < static_cast<int>(region.x + region.w); ++x) {
      const uint8_t g = rgba[(static_cast<size_t>(y) * width + x) * 4 + 1];
      if (!seen[g]) seen[g] = true, ++count;
    }
  }
  return count;
}

TEST(CanvasRender, SamplePanelAtTwoWindowSizes) {
  // SDL reads this variable when its video starts, so it must be set before the window opens. It
  // is removed again so that it doesn't affect later code in the process.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  PlatformFlags flags;
  auto app = App::open({.width = 1440, .height = 900, .msaa_samples = 0}, flags);
  unsetenv("SDL_VIDEODRIVER");
  if (!app->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  auto renderer = CanvasRenderer::create();
  ASSERT_NE(renderer, nullptr) << "canvas shaders missing or not compiling";

  const SampleFonts fonts;
  const auto frame = frame_image();
  const auto checker = checker_image();
  // Both passes share one 1440 × 900 window. The second draws 720 × 450 and reads it back from the
  // bottom-left corner, so each pass clears what the one before left.
  for (const float scale : {1.0f, 0.5f}) {
    const int width = static_cast<int>(1440 * scale), height = static_cast<int>(900 * scale);
    Canvas canvas;
    canvas.set_transform({0, 0}, scale);
    draw_sample_panel(canvas, fonts, *frame, *checker);
    glViewport(0, 0, 1440, 900);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer->draw(canvas, width, height);
    // The panel has more than 24 text runs besides its shapes, so staying within 12 draw calls
    // requires the renderer to merge them.
    EXPECT_LE(renderer->last_draw_calls(), 12);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const std::vector<uint8_t> pixels = read_pixels(width, height);
    const std::string name = "canvas_panel_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(stbi_write_png(name.c_str(), width, height, 4, pixels.data(), width * 4)) << name;

    // Not empty: the panel's pale centre, text with smooth edges, and the red number row.
    const auto at = [&](float x, float y) {
      // Takes panel units and returns the pixel's four bytes: at scale 0.5, (700, 300) reads pixel
      // (350, 150).
      return &pixels[(static_cast<size_t>(y * scale) * width + static_cast<size_t>(x * scale)) * 4];
    };
    EXPECT_GT(at(700, 300)[0], 200);
    // Smooth glyph edges mix text and background into many in-between values; hard edges would
    // leave only a handful.
    EXPECT_GT(distinct_greys(pixels, width, Rect2{80 * scale, 80 * scale, 600 * scale, 240 * scale}), 40);
    bool red_found = false;
    // Looks along a line through the number row, drawn in 0xd63e22: red 214 and green 62 pass, the
    // pale centre fails on green and dark text fails on red. Half-unit steps are finer than a
    // pixel at both scales, so thin strokes aren't missed.
    for (float x = 80; x < 700 && !red_found; x += 0.5f) {
      const uint8_t* p = at(x, 408);
      red_found = p[0] > 150 && p[1] < 120;
    }
    EXPECT_TRUE(red_found);
  }
}

// A one-colour 4 x 4 image.
std::shared_ptr<Texture> solid_image(uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> px;
  for (int i = 0; i < 16; ++i) px.insert(px.end(), {r, g, b, 255});
  return Texture::from_pixels(4, 4, std::move(px), {.repeat = false});
}

std::unique_ptr<App> open_offscreen_window() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  PlatformFlags flags;
  auto app = App::open({.width = 64, .height = 64, .msaa_samples = 0}, flags);
  unsetenv("SDL_VIDEODRIVER");
  return app;
}

// The colour of the window's middle after drawing the texture over all of it.
std::array<int, 3> drawn_colour(CanvasRenderer& renderer, const Texture& texture) {
  // The black clear makes a texture that failed to draw show up as 0, 0, 0 instead of a colour
  // left from an earlier call.
  Canvas canvas;
  canvas.texture_rect(texture, {0, 0, 64, 64});
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  renderer.draw(canvas, 64, 64);
  const std::vector<uint8_t> pixels = read_pixels(64, 64);
  const uint8_t* p = &pixels[(32 * 64 + 32) * 4];
  return {p[0], p[1], p[2]};
}

// Images kept for the whole process outlive the window they were first drawn in: the next
// window shows them too, and dropping one made in the closed window leaves the new window's
// images alone, though GL may hand out the same names again.
TEST(CanvasRender, TexturesOutliveTheWindowTheyWereFirstDrawnIn) {
  // Made while this test has no window open, so the pixels have to be kept in memory until a first
  // draw can upload them.
  const auto kept = solid_image(250, 40, 20);
  auto dropped = solid_image(20, 40, 250);
  {
    auto first = open_offscreen_window();
    if (!first->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
    // Declared after the window, so it is destroyed before it, while the GL context still exists.
    // The same order holds for the second window.
    auto renderer = CanvasRenderer::create();
    ASSERT_NE(renderer, nullptr);
    // Drawing both here gives each a GL texture in the first window, which is what later becomes
    // out of date.
    EXPECT_EQ(drawn_colour(*renderer, *dropped), (std::array<int, 3>{20, 40, 250}));
    EXPECT_EQ(drawn_colour(*renderer, *kept), (std::array<int, 3>{250, 40, 20}));
  }
  auto second = open_offscreen_window();
  // Asserted, not skipped: the first window opened, so the driver is known to work.
  ASSERT_TRUE(second->has_window());
  auto renderer = CanvasRenderer::create();
  ASSERT_NE(renderer, nullptr);
  // Created and drawn first in the new window, so it may receive a name that dropped had in the
  // old one.
  const auto fresh = solid_image(40, 250, 20);
  EXPECT_EQ(drawn_colour(*renderer, *fresh), (std::array<int, 3>{40, 250, 20}));
  EXPECT_EQ(drawn_colour(*renderer, *kept), (std::array<int, 3>{250, 40, 20}));
  // Releasing the image must not delete its old name in the current context. If it did, fresh or
  // kept could lose its texture, and the two draws below would show another colour.
  dropped.reset();
  EXPECT_EQ(drawn_colour(*renderer, *fresh), (std::array<int, 3>{40, 250, 20}));
  EXPECT_EQ(drawn_colour(*renderer, *kept), (std::array<int, 3>{250, 40, 20}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine
