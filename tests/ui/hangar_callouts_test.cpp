// The exploded-view labels: lanes, biases, spacing and looks.
#include "ui/hangar_callouts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "hangar_hud_fixture.h"
#include "hud_recording.h"
#include "scenes/hangar_showcase.h"
#include "ui/palette.h"

namespace {

ui::CalloutLabel at(const char* code, float x, float y) {
  ui::CalloutLabel label;
  label.code = code;
  label.anchor = {x, y};
  label.alpha = 1.0f;
  return label;
}

std::vector<float> tops(const std::vector<ui::CalloutLabel>& labels, int side) {
  std::vector<float> found;
  for (const auto& label : labels) {
    if (label.side == side) found.push_back(label.box_top);
  }
  return found;
}

TEST(CalloutLayout, SplitsTheAnchorsByXIntoTwoLanes) {
  struct Case {
    int count;
    int left;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{5, 3}, Case{6, 3}}) {
    std::vector<ui::CalloutLabel> labels;
    // Given right to left, so the lanes come from the sort, not the order given.
    for (int i = 0; i < c.count; ++i) labels.push_back(at("01", 1200.0f - 100.0f * float(i), 120.0f * float(i + 1)));
    const auto laid = ui::layout_callout_labels(labels);
    ASSERT_EQ(laid.size(), size_t(c.count));
    float rightmost_left = -1.0f, leftmost_right = 1e9f;
    int left = 0;
    for (const auto& label : laid) {
      if (label.side < 0) {
        ++left;
        EXPECT_EQ(label.box_left, 574.0f);
        rightmost_left = std::max(rightmost_left, label.anchor.x);
      } else {
        EXPECT_EQ(label.box_left, 1236.0f);
        leftmost_right = std::min(leftmost_right, label.anchor.x);
      }
    }
    EXPECT_EQ(left, c.left) << c.count << " labels";
    EXPECT_LT(rightmost_left, leftmost_right) << c.count << " labels";
  }
}

TEST(CalloutLayout, BiasesByTheMeanAnchorAndTheMainWingSitsBelow) {
  // Mean y is 400: labels above rise 54, one at the mean counts as below, the wing drops 62.
  const auto laid = ui::layout_callout_labels(
      {at("01", 100, 200), at("04", 200, 200), at("03", 300, 500), at("05", 900, 400), at("06", 1000, 700)});
  ASSERT_EQ(laid.size(), size_t(5));
  const std::vector<float> expected = {146, 262, 522, 422, 722};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(laid[i].box_top, expected[i]) << laid[i].code;
}

TEST(CalloutLayout, CrowdedLanesKeepTheirPitchInsideTheRange) {
  struct Case {
    const char* name;
    std::vector<ui::CalloutLabel> labels;
    std::vector<float> left_tops;
  };
  const Case cases[] = {
      // Three anchors of one lane at one height: 68 apart from the first biased top.
      {"one_height",
       {at("01", 100, 500), at("03", 110, 500), at("05", 120, 500), at("06", 900, 500), at("04", 910, 300)},
       {522, 590, 658}},
      // Biased tops 750, 755 and 758 run past the foot and the lane moves up by 128.
      {"past_the_foot",
       {at("04", 100, 688), at("04", 110, 693), at("04", 120, 696), at("01", 900, 0), at("01", 910, 0)},
       {622, 690, 758}},
      // Tops above the range are held at its head before spreading.
      {"past_the_head",
       {at("01", 100, 0), at("03", 110, 20), at("05", 120, 900), at("06", 900, 0), at("02", 910, 0)},
       {102, 170, 758}},
  };
  for (const Case& c : cases) {
    const auto laid = ui::layout_callout_labels(c.labels);
    EXPECT_EQ(tops(laid, -1), c.left_tops) << c.name;
  }
}

class CalloutDraw : public HangarHudTest {
 protected:
  // Lets the showcase place the camera and the parts at this explode value.
  void explode_to(float explode_t) {
    showcase.exploded = true;
    showcase.explode_t = explode_t;
    showcase.tick(0.0, CAMERA_HOME, CAMERA_FOCUS);
    hud.draw();
  }
  std::vector<engine::CanvasRecord> boxes() const {
    std::vector<engine::CanvasRecord> found;
    for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect)) {
      if (record.rect.w == 174.0f && record.rect.h == 38.0f) found.push_back(record);
    }
    return found;
  }
};

bool overlap(const engine::Rect2& a, const engine::Rect2& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Parts low on screen, as the top-down blueprint view shows them: their boxes stop above the
// inspect bar's keys, which are drawn over the callouts.
TEST_F(CalloutDraw, LowPartsKeepTheirBoxesClearOfTheInspectBar) {
  const engine::Rect2 keys[] = {hud.right_archive_rect(), hud.right_inspect_rect(0), hud.right_inspect_rect(1),
                                hud.right_inspect_rect(2)};
  const auto laid = ui::layout_callout_labels(
      {at("01", 600, 860), at("03", 640, 880), at("04", 700, 840), at("05", 1100, 870), at("06", 1200, 890)});
  for (const auto& label : laid) {
    const engine::Rect2 box{label.box_left, label.box_top, 174, 38};
    for (const engine::Rect2& key : keys) EXPECT_FALSE(overlap(box, key)) << label.code << " at " << label.box_top;
  }
  showcase.set_camera_preset(1);
  for (int frame = 0; frame < 120; ++frame) showcase.tick(1.0 / 60.0, CAMERA_HOME, CAMERA_FOCUS);
  explode_to(1.0f);
  ASSERT_FALSE(boxes().empty());
  for (const auto& box : boxes()) {
    for (const engine::Rect2& key : keys) EXPECT_FALSE(overlap(box.rect, key)) << "box at " << box.rect.y;
  }
}

TEST_F(CalloutDraw, FadeInFromTheThresholdAndOnlyTheCoreIsVermilion) {
  explode_to(0.2f);
  EXPECT_TRUE(boxes().empty());
  explode_to(0.22f);
  ASSERT_FALSE(boxes().empty());
  for (const auto& box : boxes()) EXPECT_EQ(box.color.a, 0.0f);
  explode_to(0.445f);
  for (const auto& box : boxes()) EXPECT_NEAR(box.color.a, 0.86f * 0.5f, 1e-4f);
  explode_to(1.0f);
  int core_bars = 0;
  for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect)) {
    if (record.rect.w != 3.0f || record.rect.h != 38.0f) continue;
    const bool vermilion = record.color == ui::VERMILION;
    const bool warm = record.color == ui::faded(ui::OFF_WHITE, 0.9f);
    EXPECT_TRUE(vermilion || warm);
    core_bars += vermilion;
  }
  EXPECT_EQ(core_bars, 1);
  bool core_title = false;
  for (const std::string& text : hud_recording::texts(hud.canvas)) core_title |= text.rfind("02  ", 0) == 0;
  EXPECT_TRUE(core_title);
}

}  // namespace
