// The inspect bar under the showcase: labels and marks follow the showcase and the input device.
#include <string>
#include <vector>

#include "hangar_hud_fixture.h"
#include "hud_recording.h"
#include "progression/story_data.h"
#include "scenes/hangar_showcase.h"
#include "ui/palette.h"

namespace {

using hud_recording::drew_text;

// The mark check reads what was recorded on hud.canvas, so each test has to call hud.draw() after
// its last change to the game or the showcase and before asking.
class InspectBar : public HangarHudTest {
 protected:

  // Whether the vermilion marking bar runs along the left edge of the key.
  bool marked(const engine::Rect2& key) const {
    for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect)) {
      // The match is exact: the key's own corner and height, 3 units wide, in ui::VERMILION. A bar
      // of another width or tint counts as no mark.
      if (record.rect == engine::Rect2{key.x, key.y, 3.0f, key.h} && record.color == ui::VERMILION) return true;
    }
    return false;
  }
};

struct BarCase {
  const char* name;
  bool exploded;
  int preset;
  const char* pad_style;  // empty: keyboard and mouse
  std::vector<std::string> labels;
  bool explode_marked, preset_marked;
};

class InspectBarStates : public InspectBar, public ::testing::WithParamInterface<BarCase> {};

TEST_P(InspectBarStates, LabelsAndMarksFollowTheShowcase) {
  const BarCase& c = GetParam();
  // With true as the second argument the parts are at the end of their travel at once: the replay
  // test below reads explode_t as 1.0 after the same call with no time step.
  showcase.set_exploded(c.exploded, true);
  showcase.set_camera_preset(c.preset);
  // This reads the first character, so pad_style must point to a string and never be null.
  if (*c.pad_style) {
    game.gamepad_style = c.pad_style;
    game.set_gamepad_active(true);
  }
  hud.draw();
  for (const std::string& label : c.labels) EXPECT_TRUE(drew_text(hud.canvas, label)) << label;
  EXPECT_EQ(marked(hud.right_inspect_rect(0)), c.explode_marked);
  EXPECT_EQ(marked(hud.right_inspect_rect(1)), c.preset_marked);
  EXPECT_FALSE(marked(hud.right_inspect_rect(2)));
  EXPECT_FALSE(marked(hud.right_archive_rect()));
}

// Only the first two prompts change with the pad: X and TAB become X and Y on xbox, □ and △ on
// playstation, while the replay key stays [R]. On xbox the first prompt looks the same as on the
// keyboard, so [Y] is the label that tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Showcase, InspectBarStates,
    ::testing::Values(
        BarCase{"assembled_three_quarter", false, 0, "", {"[X] 拆解 19 组件", "[TAB] 3/4 鉴赏", "[R] 重播入场"}, false,
                false},
        BarCase{"exploded_blueprint", true, 1, "", {"[X] 收拢整机", "[TAB] 俯视蓝图"}, true, true},
        BarCase{"xbox_pad", false, 0, "xbox", {"[X] 拆解 19 组件", "[Y] 3/4 鉴赏", "[R] 重播入场"}, false, false},
        BarCase{"playstation_pad", true, 0, "playstation", {"[□] 收拢整机", "[△] 3/4 鉴赏", "[R] 重播入场"}, true,
                false}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(InspectBar, ArchiveKeyCountsTapesInTwoDigits) {
  hud.draw();
  const int unlocked = StoryData::unlocked_log_count(game);
  // The expected text puts a fixed 0 before the count, which gives two digits only below ten; a
  // count of 10 would be looked for as 010.
  ASSERT_LT(unlocked, 10);
  EXPECT_TRUE(drew_text(hud.canvas, "[L] 黑匣子 0" + std::to_string(unlocked) + "/12"));
}

TEST_F(InspectBar, ReplayWhileExplodedUnmarksAtOnceWhileThePartsStillTravel) {
  showcase.set_exploded(true, true);
  const glm::vec2 replay = hud.right_inspect_rect(2).position() + glm::vec2(10.0f);
  engine::InputEvent press;
  press.type = engine::InputEvent::Type::MouseButton;
  press.mouse_button = engine::MouseButton::Left;
  press.pressed = true;
  press.position = replay;
  EXPECT_TRUE(hud.handle_pointer(press));
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "[X] 拆解 19 组件"));
  EXPECT_FALSE(marked(hud.right_inspect_rect(0)));
  // The label and the mark follow the new target at once, while explode_t has not moved because no
  // time passes between the press and the check.
  EXPECT_EQ(showcase.explode_t, 1.0f);
}

TEST_F(InspectBar, HiddenWhileAPanelCoversTheHangar) {
  for (const bool workshop : {true, false}) {
    // The two flags are set to opposite values, so each pass has one of the two panels open and
    // shows that it hides the bar by itself.
    game.workshop_open = workshop;
    game.mobile_settings_open = !workshop;
    hud.draw();
    EXPECT_FALSE(drew_text(hud.canvas, "[R] 重播入场")) << (workshop ? "workshop" : "settings");
  }
}

}  // namespace
