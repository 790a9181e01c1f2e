#include "engine/canvas/glyph_atlas.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/canvas.h"

namespace engine {
namespace {

const Font& font() {
  static const Font f = Font::from_file("assets/NotoSansSC-Regular.otf");
  return f;
}

// Width of the first glyph quad, in window pixels and in atlas texels.
struct QuadSize {
  float pixels;
  float texels;
};

QuadSize first_glyph(float scale) {
  Canvas canvas;
  canvas.set_transform({0, 0}, scale);
  canvas.text(font(), "中", {10, 40}, 20.0f, Color(1.0f));
  const auto& v = canvas.vertices();
  EXPECT_EQ(v.size(), 4u);
  return {v[1].position.x - v[0].position.x, (v[1].uv.x - v[0].uv.x) * GlyphAtlas::PAGE_SIZE};
}

TEST(GlyphAtlas, TextIsRasterisedAtTheSizeItIsShown) {
  const QuadSize small = first_glyph(1.0f);
  const QuadSize large = first_glyph(2.0f);
  EXPECT_NEAR(large.pixels / small.pixels, 2.0f, 0.15f);
  // A new bitmap at twice the size, not the small one stretched.
  EXPECT_NEAR(large.texels / small.texels, 2.0f, 0.15f);
  EXPECT_NEAR(large.pixels, large.texels, 0.01f);
}

TEST(GlyphAtlas, EmptyingAFullAtlasMarksTheCanvasThatLostItsGlyphs) {
  GlyphAtlas& atlas = GlyphAtlas::shared();
  Canvas canvas;
  const uint64_t start = atlas.generation();
  // Large distinct CJK glyphs until the atlas runs out of pages and starts again.
  char32_t character = U'一';
  for (int i = 0; i < 2000 && atlas.generation() == start; ++i, ++character) {
    const char utf8[] = {static_cast<char>(0xe0 | (character >> 12)),
                         static_cast<char>(0x80 | ((character >> 6) & 0x3f)),
                         static_cast<char>(0x80 | (character & 0x3f)), 0};
    canvas.text(font(), utf8, {0, 300}, 300.0f, Color(1.0f));
  }
  ASSERT_NE(atlas.generation(), start) << "the atlas never filled";
  EXPECT_EQ(canvas.atlas_generation(), 0u);
  EXPECT_LE(atlas.pages().size(), static_cast<size_t>(GlyphAtlas::MAX_PAGES));

  canvas.clear();
  canvas.text(font(), "重试", {0, 40}, 20.0f, Color(1.0f));
  EXPECT_EQ(canvas.atlas_generation(), atlas.generation());
  EXPECT_EQ(canvas.vertices().size(), 8u);
}

}  // namespace
}  // namespace engine
