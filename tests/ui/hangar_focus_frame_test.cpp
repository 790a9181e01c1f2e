// The hangar focus indicator: which control each screen's focused row and column frame, over the
// selections that move the frame and the row lists that shrink under it; and the frame's pulse.
#include <cmath>
#include <string>

#include "engine/maths/maths.h"
#include "hangar_hud_fixture.h"
#include "hud_recording.h"
#include "ui/palette.h"

namespace {

using engine::Rect2;

// Isolates the focus frame from the controls it surrounds, so that any outline on the canvas
// belongs to the indicator.
class HangarFocusFrame : public HangarHudTest {
 protected:
  // Draws only the indicator, as each hangar screen does after its own controls.
  void draw_indicator(bool is_debrief) {
    // The indicator is called without hud.draw(), so the canvas has to be emptied here. Otherwise
    // the outlines of earlier draws would add up in the tests that draw in a loop.
    hud.canvas.clear();
    hud._draw_hangar_focus_indicator(is_debrief);
  }
  bool framed(const Rect2& control) const { return hud_recording::framed(hud.canvas, control); }
};

struct FrameCase {
  const char* name;
  void (*arrange)(Flight&);
  // Tells the indicator which screen's rows to use. It is passed separately from the game's mode,
  // so a case has to keep the two in step.
  bool is_debrief;
  // Asks the HUD for the control's rect after the game has been arranged, so the expectation
  // follows the layout instead of repeating coordinates.
  Rect2 (*control)(const Hud&);
};

// Leaves the mode at Ready from the fixture, since the prep screen needs the pad alone. Without an
// active pad no frame is drawn.
void prep_with_pad(Flight& game) { game.set_gamepad_active(true); }

void debrief_with_pad(Flight& game) {
  game.mode = GameMode::Won;
  game.set_gamepad_active(true);
}

class FramedControl : public HangarFocusFrame, public ::testing::WithParamInterface<FrameCase> {};

// Checks that the expected control is framed, not that it is the sole one; the pulse test counts
// the outlines.
TEST_P(FramedControl, IsTheOneTheFocusStandsFor) {
  GetParam().arrange(game);
  draw_indicator(GetParam().is_debrief);
  EXPECT_TRUE(framed(GetParam().control(hud)));
}

INSTANTIATE_TEST_SUITE_P(
    Focus, FramedControl,
    ::testing::Values(
        FrameCase{"tutorial_selected_frames_the_first_sector_key",
                  [](Flight& game) {
                    prep_with_pad(game);
                    // Start stage 0 has to land on key index 0, not on an index below it.
                    game.selected_start_stage = 0;
                    game.hangar_focus_row = 1;
                  },
                  false, [](const Hud& hud) { return hud.hangar_stage_rect(0); }},
        FrameCase{"endless_selected_frames_the_fifth_key",
                  [](Flight& game) {
                    prep_with_pad(game);
                    game.endless_best_cycle = 1;
                    // Selected through the game's own method, not by writing the field. The
                    // endless code is not a key index, yet the frame must land on the fifth key,
                    // index 4.
                    game.select_start_stage(ENDLESS_STAGE_CODE);
                    game.hangar_focus_row = 1;
                  },
                  false, [](const Hud& hud) { return hud.hangar_stage_rect(4); }},
        FrameCase{"fighter_row_follows_the_selection",
                  [](Flight& game) {
                    prep_with_pad(game);
                    // No row is set here, so the case relies on the focus row and the fighter that
                    // a booted game starts with. One step to the left from there must end on slot
                    // 2.
                    game._move_hangar_focus_x(-1);
                  },
                  false, [](const Hud& hud) { return hud.hangar_slot_rect(2); }},
        FrameCase{"cleared_save_under_the_secondary_row_frames_the_launch_key",
                  [](Flight& game) {
                    prep_with_pad(game);
                    // Without a saved stage the focused row 3 has nothing of its own to frame, and
                    // the frame falls back to the launch key.
                    game.saved_stage = 0;
                    game.hangar_focus_row = 3;
                  },
                  false, [](const Hud& hud) { return hud.title_cta_rect(); }},
        FrameCase{"debrief_inspect_row_frames_the_exploded_view_control",
                  [](Flight& game) {
                    debrief_with_pad(game);
                    // The column is left as booted, which stands for the first control of the row;
                    // the next case takes one step to the right from the same state.
                    game.hangar_focus_row = 1;
                  },
                  true, [](const Hud& hud) { return hud.hangar_explode_rect(); }},
        FrameCase{"debrief_inspect_row_after_right_frames_the_preset_control",
                  [](Flight& game) {
                    debrief_with_pad(game);
                    game.hangar_focus_row = 1;
                    game._move_hangar_focus_x(1);
                  },
                  true, [](const Hud& hud) { return hud.hangar_preset_rect(); }},
        FrameCase{"debrief_bottom_row_second_column_frames_the_replay_key",
                  [](Flight& game) {
                    debrief_with_pad(game);
                    // The row is set before the step, because the move takes just a direction and
                    // acts on the row in focus.
                    game.hangar_focus_row = 4;
                    game._move_hangar_focus_x(1);
                  },
                  true, [](const Hud& hud) { return hud.hangar_replay_rect(); }},
        FrameCase{"touch_debrief_has_no_bottom_row",
                  [](Flight& game) {
                    debrief_with_pad(game);
                    // With touch controls the debrief lacks the row that index 4 stands for, so
                    // the focus falls back to the new-run key and not to an empty place.
                    game.mobile_controls = true;
                    game.hangar_focus_row = 4;
                  },
                  true, [](const Hud& hud) { return hud.title_new_run_rect(); }}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// The fixture never turns the pad on, so rows 0 to 4 have to stay unframed in every mode tried.
// Won and Lost both count as debrief, Ready as prep.
TEST_F(HangarFocusFrame, PrepAndDebriefWithoutAPadFrameNothing) {
  for (const GameMode mode : {GameMode::Ready, GameMode::Won, GameMode::Lost}) {
    game.mode = mode;
    for (int row = 0; row < 5; ++row) {
      game.hangar_focus_row = row;
      draw_indicator(mode != GameMode::Ready);
      EXPECT_TRUE(hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::RectOutline).empty()) << row;
    }
  }
}

TEST_F(HangarFocusFrame, PulsesOnTheSimulationClock) {
  game.set_gamepad_active(true);
  game.hangar_focus_row = 2;
  struct Pulse {
    // At pi / 15 the sine's argument is 7.5 * pi / 15 = pi / 2, which gives 1; at pi / 5 it is 3 *
    // pi / 2, which gives -1.
    double clock;
    float opacity;
  };
  // sin(7.5 t) at its top and at its foot.
  for (const Pulse pulse : {Pulse{engine::PI / 15.0, 1.0f}, Pulse{engine::PI / 5.0, 0.6f}}) {
    // The clock is set by hand and nothing ticks, so each draw sees exactly this phase. The two
    // opacities fit 0.8 + 0.2 * sine: 1.0 at the top and 0.6 at the foot.
    game.clock = pulse.clock;
    draw_indicator(false);
    const auto outlines = hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::RectOutline);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_NEAR(outlines[0].color.a, pulse.opacity, 1e-4f) << pulse.clock;
    EXPECT_FLOAT_EQ(outlines[0].width, 2.4f);
    const auto fills = hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect);
    ASSERT_EQ(fills.size(), 1u);
    // The fill pulses along with the outline at 0.12 of its opacity, so it goes from 0.12 down to
    // 0.072.
    EXPECT_NEAR(fills[0].color.a, 0.12f * pulse.opacity, 1e-4f) << pulse.clock;
  }
}

}  // namespace
