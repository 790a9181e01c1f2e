#include "engine/canvas/nine_slice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

const Margins DECK_MARGINS{44, 44, 44, 46};

TEST(NineSlice, CornersKeepTheirSizeAndTheCentreStretches) {
  const auto patches = nine_slice_patches(DECK_MARGINS, {}, {128, 128}, {100, 50, 400, 300});
  EXPECT_EQ(patches[0].target, (Rect2{100, 50, 44, 44}));
  EXPECT_EQ(patches[0].source, (Rect2{0, 0, 44, 44}));
  EXPECT_EQ(patches[2].target, (Rect2{456, 50, 44, 44}));
  EXPECT_EQ(patches[8].target, (Rect2{456, 304, 44, 46}));
  EXPECT_EQ(patches[8].source, (Rect2{84, 82, 44, 46}));
  EXPECT_EQ(patches[4].target, (Rect2{144, 94, 312, 210}));
  EXPECT_EQ(patches[4].source, (Rect2{44, 44, 40, 38}));
}

TEST(NineSlice, ExpandMarginsReachBeyondTheTarget) {
  const auto patches = nine_slice_patches(DECK_MARGINS, {14, 12, 14, 16}, {128, 128}, {100, 50, 400, 300});
  EXPECT_EQ(patches[0].target.position(), glm::vec2(86, 38));
  EXPECT_EQ(patches[8].target.end(), glm::vec2(514, 366));
  EXPECT_EQ(patches[0].target.size(), glm::vec2(44, 44));
}

TEST(NineSlice, TargetSmallerThanTheMarginsShrinksTheBorders) {
  struct Case {
    Rect2 target;
    glm::vec2 left_top;      // size of the top-left corner
    glm::vec2 right_bottom;  // size of the bottom-right corner
  };
  const std::vector<Case> cases = {
      {{0, 0, 44, 200}, {22, 44}, {22, 46}},  // half width: left and right borders halve
      {{0, 0, 200, 45}, {44, 22}, {44, 23}},  // in proportion to 44 : 46
      {{0, 0, 0, 0}, {0, 0}, {0, 0}},         // nothing left to draw
      {{0, 0, -20, -20}, {0, 0}, {0, 0}},     // a negative size draws nothing either
  };
  for (const Case& c : cases) {
    const auto patches = nine_slice_patches(DECK_MARGINS, {}, {128, 128}, c.target);
    EXPECT_EQ(patches[0].target.size(), c.left_top);
    EXPECT_EQ(patches[8].target.size(), c.right_bottom);
    // The middle bands vanish instead of turning inside out.
    EXPECT_GE(patches[4].target.w, 0.0f);
    EXPECT_GE(patches[4].target.h, 0.0f);
    // Borders still show the whole margin of the image.
    EXPECT_EQ(patches[0].source, (Rect2{0, 0, 44, 44}));
  }
}

// A middle band shorter than the image's middle samples a centred piece of it at one image pixel
// per canvas unit, never the whole middle squeezed (which the mipmaps would blur into the borders).
TEST(NineSlice, ShortMiddleBandsSampleACentredPieceOfTheMiddle) {
  struct Case {
    Rect2 target;
    Rect2 middle_source;
  };
  const std::vector<Case> cases = {
      {{0, 0, 92, 300}, {62, 44, 4, 38}},    // 4 wide where the image's middle is 40
      {{0, 0, 300, 100}, {44, 58, 40, 10}},  // 10 tall where it is 38
      {{0, 0, 88, 90}, {64, 63, 0, 0}},      // no middle at all
      {{0, 0, 128, 128}, {44, 44, 40, 38}},  // the image's own size: the whole middle
  };
  for (const Case& c : cases) {
    const auto patches = nine_slice_patches(DECK_MARGINS, {}, {128, 128}, c.target);
    EXPECT_EQ(patches[4].source, c.middle_source) << c.target.w << "x" << c.target.h;
    EXPECT_EQ(patches[1].source.w, c.middle_source.w);
    EXPECT_EQ(patches[3].source.h, c.middle_source.h);
    // The borders keep the whole margin.
    EXPECT_EQ(patches[2].source, (Rect2{84, 0, 44, 44}));
  }
}

TEST(NineSlice, MarginsLargerThanTheImageAreClamped) {
  const auto patches = nine_slice_patches({40, 40, 40, 40}, {}, {32, 32}, {0, 0, 200, 200});
  for (const auto& patch : patches) {
    EXPECT_GE(patch.source.w, 0.0f);
    EXPECT_LE(patch.source.x + patch.source.w, 32.0f);
  }
}

TEST(NineSlice, CanvasRecordsImagesAndBatchesOneTexture) {
  const auto image = Texture::from_pixels(128, 128, std::vector<uint8_t>(128 * 128 * 4, 255));
  ASSERT_NE(image, nullptr);
  Canvas canvas;
  canvas.nine_slice({.texture = image.get(), .texture_margins = DECK_MARGINS, .expand_margins = {14, 12, 14, 16}},
                    {100, 50, 400, 300}, rgb_hex(0xfff7f0));
  canvas.texture_rect(*image, {0, 0, 64, 32}, rgb_hex(0xe4a52e), {64, 0, 64, 32});
  const auto& records = canvas.records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, CanvasRecordKind::NineSlice);
  EXPECT_EQ(records[0].rect, (Rect2{100, 50, 400, 300}));
  EXPECT_EQ(records[0].texture, image.get());
  EXPECT_EQ(records[1].kind, CanvasRecordKind::Texture);
  EXPECT_EQ(records[1].color, rgb_hex(0xe4a52e));
  ASSERT_EQ(canvas.commands().size(), 1u);
  EXPECT_EQ(canvas.commands()[0].texture, image.get());
  EXPECT_EQ(canvas.indices().size(), 10u * 6u);
  // The source region picks the right half of the image.
  EXPECT_FLOAT_EQ(canvas.vertices()[36].uv.x, 0.5f);
  EXPECT_FLOAT_EQ(canvas.vertices()[37].uv.x, 1.0f);
}

TEST(NineSlice, BoxWithoutTextureIsRecordedButDrawsNothing) {
  Canvas canvas;
  canvas.nine_slice({}, {0, 0, 10, 10});
  ASSERT_EQ(canvas.records().size(), 1u);
  EXPECT_TRUE(canvas.indices().empty());
}

}  // namespace
}  // namespace engine
