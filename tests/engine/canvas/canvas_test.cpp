/*
 * Drives a Canvas with drawing calls and compares what it builds up: records, which describe the
 * calls in the caller's units, vertices and indices, which hold the transformed geometry in window
 * pixels, and commands, which split the indices into draw calls. The transform and opacity act on
 * calls made after they are set, so tests set them first. Nothing is rendered; the checks read the
 * arrays directly.
 */
#include "engine/canvas/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Colours are packed with alpha in the top byte and red in the lowest, so opaque red is
// 0xff0000ff.
uint32_t alpha_of(const CanvasVertex& v) { return v.color >> 24; }

struct Bounds {
  // Starts inside out so that the first vertex replaces both corners; a canvas without vertices
  // leaves min above max.
  glm::vec2 min{1e9f}, max{-1e9f};
};

Bounds bounds_of(const Canvas& canvas) {
  Bounds b;
  for (const CanvasVertex& v : canvas.vertices()) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

// GoogleTest builds a new fixture for each test, so no transform, opacity or geometry carries over
// from one to the next.
class CanvasTest : public ::testing::Test {
 protected:
  Canvas canvas;
  // The path is relative, so it depends on the directory the tests run from.
  Font font = Font::from_file("assets/NotoSansSC-Regular.otf");
};

TEST_F(CanvasTest, RecordsWhatEachCallDrewInCallerUnits) {
  // A transform other than the identity shows that records ignore it: the first rect must come
  // back as {10, 20, 30, 40}, not as {105, 10, 15, 20}.
  canvas.set_transform({100.0f, 0.0f}, 0.5f);
  const glm::vec2 zigzag[] = {{0, 0}, {10, 10}, {20, 0}};
  const glm::vec2 tri[] = {{0, 0}, {10, 0}, {0, 10}};
  const Color tri_colors[] = {rgb_hex(0xff0000), rgb_hex(0x00ff00), rgb_hex(0x0000ff)};
  canvas.rect({10, 20, 30, 40}, rgb_hex(0xd63e22));
  canvas.rect_outline({1, 2, 3, 4}, rgb_hex(0x84c6d4), 2.0f);
  canvas.line({0, 0}, {5, 5}, rgb_hex(0xeff1ec), 1.4f);
  canvas.polyline(zigzag, rgb_hex(0xeff1ec));
  canvas.arc({50, 50}, 20, 0.0f, std::numbers::pi_v<float>, 24, rgb_hex(0xe4a52e), 3.0f);
  canvas.circle({60, 60}, 8, rgb_hex(0xffffff));
  canvas.disc({70, 70}, 4, rgb_hex(0x000000));
  canvas.polygon(tri, tri_colors);
  canvas.text(font, "暂停 01", {200, 300}, 24.0f, rgb_hex(0x1a1d22));

  const auto& r = canvas.records();
  // Stops here on a wrong count, since the loop below indexes kinds by record number.
  ASSERT_EQ(r.size(), 9u);
  const CanvasRecordKind kinds[] = {CanvasRecordKind::Rect,     CanvasRecordKind::RectOutline, CanvasRecordKind::Line,
                                    CanvasRecordKind::Polyline, CanvasRecordKind::Arc,         CanvasRecordKind::Circle,
                                    CanvasRecordKind::Disc,     CanvasRecordKind::Polygon,     CanvasRecordKind::Text};
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].kind, kinds[i]) << i;
  EXPECT_EQ(r[0].rect, (Rect2{10, 20, 30, 40}));
  EXPECT_EQ(r[0].color, rgb_hex(0xd63e22));
  EXPECT_EQ(r[1].width, 2.0f);
  EXPECT_EQ(r[3].points.size(), 3u);
  EXPECT_EQ(r[4].radius, 20.0f);
  EXPECT_EQ(r[7].points.size(), 3u);
  EXPECT_EQ(r[8].text, "暂停 01");
  EXPECT_EQ(r[8].font, font.name());
  EXPECT_EQ(r[8].size, 24.0f);
  EXPECT_EQ(r[8].points.front(), glm::vec2(200, 300));
  // The recorded width is the measured one at size 24, not halved by the transform.
  EXPECT_NEAR(r[8].rect.w, font.width("暂停 01", 24.0f), 1e-3f);
}

TEST_F(CanvasTest, ClearDropsEverythingAndResetsState) {
  canvas.set_transform({5, 5}, 2.0f);
  canvas.set_opacity(0.5f);
  canvas.rect({0, 0, 1, 1}, Color(1.0f));
  canvas.clear();
  EXPECT_TRUE(canvas.records().empty());
  EXPECT_TRUE(canvas.vertices().empty());
  EXPECT_TRUE(canvas.commands().empty());
  EXPECT_EQ(canvas.scale(), 1.0f);
  EXPECT_EQ(canvas.opacity(), 1.0f);
}

TEST_F(CanvasTest, TransformMapsCanvasUnitsToWindowPixels) {
  canvas.set_transform({100.0f, 50.0f}, 0.5f);
  canvas.rect({0, 0, 1440, 900}, Color(1.0f));
  const Bounds b = bounds_of(canvas);
  // The fringe reaches half a pixel past the edge.
  EXPECT_NEAR(b.min.x, 99.5f, 1e-3f);
  EXPECT_NEAR(b.min.y, 49.5f, 1e-3f);
  // 1440 × 0.5 + 100 = 820 and 900 × 0.5 + 50 = 500; the fringe is added after scaling, so it
  // stays half a pixel at any scale.
  EXPECT_NEAR(b.max.x, 820.5f, 1e-3f);
  EXPECT_NEAR(b.max.y, 500.5f, 1e-3f);
}

TEST_F(CanvasTest, OpacityMultipliesAlphaWhileSet) {
  canvas.set_opacity(0.5f);
  canvas.rect({0, 0, 10, 10}, Color(1, 1, 1, 0.8f));
  // Looks for the strongest alpha because vertices on the soft edge may carry less than the body
  // of the rect.
  const uint32_t faded = std::ranges::max(canvas.vertices(), {}, alpha_of).color >> 24;
  EXPECT_EQ(faded, 102u);  // 0.8 × 0.5 × 255
  EXPECT_EQ(canvas.records().back().opacity, 0.5f);
  canvas.set_opacity(1.0f);
  // Vertices are appended, so the old count is the index of the second rect's first vertex. Its
  // alpha is 0.8 × 255 = 204, with no trace of the earlier opacity.
  const size_t first = canvas.vertices().size();
  canvas.rect({0, 0, 10, 10}, Color(1, 1, 1, 0.8f));
  EXPECT_EQ(alpha_of(canvas.vertices()[first]), 204u);
  // Opacity below zero is clamped to zero.
  canvas.set_opacity(-3.0f);
  EXPECT_EQ(canvas.opacity(), 0.0f);
}

TEST_F(CanvasTest, ThinLinesAtHalfScaleKeepASoftFringe) {
  canvas.set_transform({0, 0}, 0.5f);
  canvas.line({10, 10}, {300, 10}, Color(1.0f), 1.0f);  // half a pixel wide on screen
  std::vector<uint32_t> alphas;
  for (const CanvasVertex& v : canvas.vertices()) alphas.push_back(alpha_of(v));
  // A fainter core and transparent outer edge instead of a line that drops out.
  EXPECT_EQ(std::ranges::min(alphas), 0u);
  // A line covering half a pixel would have an alpha near 0.5 × 255, or about 128, which lies
  // between these limits.
  EXPECT_GT(std::ranges::max(alphas), 100u);
  EXPECT_LT(std::ranges::max(alphas), 200u);
  const Bounds b = bounds_of(canvas);
  EXPECT_NEAR(b.max.y - b.min.y, 2.0f, 1e-3f);
  // The ends fade over a pixel centred on them too.
  EXPECT_NEAR(b.min.x, 4.5f, 1e-3f);
  EXPECT_NEAR(b.max.x, 150.5f, 1e-3f);
  for (const CanvasVertex& v : canvas.vertices()) {
    // The ends at x 10 and 300 land on pixels 5 and 150; whatever lies beyond them must be fully
    // transparent.
    if (v.position.x < 5.0f || v.position.x > 150.0f) {
      EXPECT_EQ(alpha_of(v), 0u);
    }
  }
}

// Bad input is tolerated: each of the six calls still leaves a record, but none adds a triangle to
// draw.
TEST_F(CanvasTest, DegenerateShapesDrawNothing) {
  const glm::vec2 one[] = {{1, 1}};
  const glm::vec2 tri[] = {{0, 0}, {10, 0}, {0, 10}};
  const Color two_colors[] = {Color(1.0f), Color(1.0f)};
  canvas.polyline(one, Color(1.0f));
  canvas.line({0, 0}, {10, 10}, Color(1.0f), 0.0f);
  canvas.circle({0, 0}, -4.0f, Color(1.0f));
  canvas.disc({0, 0}, 0.0f, Color(1.0f));
  canvas.polygon(tri, two_colors);  // colours do not match the points
  canvas.text(font, "x", {0, 0}, 0.0f, Color(1.0f));
  EXPECT_EQ(canvas.records().size(), 6u);
  EXPECT_TRUE(canvas.indices().empty());
}

TEST_F(CanvasTest, ArcUsesTheRequestedSegmentCount) {
  canvas.arc({0, 0}, 50, 0.0f, std::numbers::pi_v<float> / 2.0f, 6, Color(1.0f), 2.0f);
  // Four vertices across the stroke at each of the seven points and at the two faded ends;
  // three bands of two triangles along each of the six segments and the two ends.
  EXPECT_EQ(canvas.vertices().size(), 4u * (7u + 2u));
  // Eight spans of six triangles with three indices each make 144; the 36 vertices are shared
  // between neighbouring spans.
  EXPECT_EQ(canvas.indices().size(), (6u + 2u) * 6u * 3u);
}

TEST_F(CanvasTest, PolygonKeepsOneColourPerVertex) {
  const glm::vec2 quad[] = {{0, 0}, {100, 0}, {100, 10}, {0, 10}};
  const Color colors[] = {rgb_hex(0xff0000), rgb_hex(0xff0000), rgb_hex(0x0000ff), rgb_hex(0x0000ff)};
  canvas.polygon(quad, colors);
  const auto& v = canvas.vertices();
  // Two vertices for each of the four points, stored point by point, so vertex 4 belongs to the
  // third point, which is blue.
  ASSERT_EQ(v.size(), 8u);
  EXPECT_EQ(v[0].color, 0xff0000ffu);
  EXPECT_EQ(v[4].color, 0xffff0000u);
}

TEST_F(CanvasTest, ClipWidthDropsGlyphsThatWouldEndPastIt) {
  const float full = font.width("ABCDEFGH", 20.0f);
  canvas.text(font, "ABCDEFGH", {0, 50}, 20.0f, Color(1.0f));
  const size_t unclipped = canvas.indices().size();
  // Without this the clipped text would be added to the unclipped one and the index counts could
  // not be compared.
  canvas.clear();
  canvas.text(font, "ABCDEFGH", {0, 50}, 20.0f, Color(1.0f), {.clip_width = full / 2.0f});
  EXPECT_LT(canvas.indices().size(), unclipped);
  EXPECT_GT(canvas.indices().size(), 0u);
  // One pixel of slack, as a glyph's bitmap can reach slightly past the width it is laid out with.
  EXPECT_LE(bounds_of(canvas).max.x, full / 2.0f + 1.0f);
  EXPECT_NEAR(canvas.records().back().rect.w, full / 2.0f, 1e-3f);
}

TEST_F(CanvasTest, OutlineAndShadowDrawBeneathTheText) {
  canvas.text(font, "警告", {0, 50}, 30.0f, Color(1.0f));
  const size_t plain = canvas.indices().size();
  canvas.clear();
  canvas.text(font, "警告", {0, 50}, 30.0f, Color(1.0f),
              {.outline_width = 2.0f, .shadow_offset = {2, 2}, .shadow_color = Color(0, 0, 0, 0.5f)});
  // Shadow, outline and text each draw the same glyph quads once, hence three times the indices.
  EXPECT_EQ(canvas.indices().size(), 3u * plain);
  // One record: the text itself.
  EXPECT_EQ(canvas.records().size(), 1u);
  // Painter's order: the last quads carry the text colour.
  EXPECT_EQ(canvas.vertices().back().color, 0xffffffffu);
}

TEST_F(CanvasTest, AFullHudFrameIsAHandfulOfDrawCalls) {
  canvas.set_transform({0, 0}, 1.0f);
  for (int i = 0; i < 400; ++i) {
    canvas.rect({float(i % 40) * 30.0f, float(i / 40) * 30.0f, 20, 20}, rgb_hex(0x1a1d22, 0.8f));
    if (i % 2 == 0) canvas.text(font, "航速 " + std::to_string(i), {float(i % 40) * 30.0f, 40.0f}, 14.0f, Color(1.0f));
    if (i % 4 == 0) canvas.line({0, float(i)}, {100, float(i)}, Color(1.0f), 1.0f);
  }
  // 400 rects, 200 texts and 100 lines, interleaved, must merge into at most four commands. This
  // only works while shapes and text can share a batch.
  EXPECT_LE(canvas.commands().size(), 4u);
  size_t counted = 0;
  for (const CanvasCommand& c : canvas.commands()) counted += c.index_count;
  EXPECT_EQ(counted, canvas.indices().size());
}

}  // namespace
}  // namespace engine
