// The settings console under the mouse and a finger: presses on every kind of control, the tab
// keys, the close key and the space around the deck, the campaign keys' confirmations, and fader
// drags with their bounded profile writes.
#include <cmath>
#include <functional>
#include <optional>

#include "engine/app/wall_clock.h"
#include "settings_fixture.h"

namespace {

using engine::InputEvent;
using Phase = InputEvent::TouchPhase;

using settings_saved::flag;
using settings_saved::real;

// One press on a control: the setting it must change, where it must leave the focus, and the
// profile entry that must hold the new value afterwards.
struct PressCase {
  const char* name;
  int tab;
  bool touch_device;
  // Runs before the console opens; empty when the case needs no preparation.
  std::function<void(Flight&)> before;
  // Where to press, in design units, so a change of the deck's layout has to be followed here.
  glm::vec2 at;
  std::function<bool(const Flight&)> setting_changed;
  // The whole focus after the press, zone included, so a press must also bring the focus into the
  // rows.
  SettingsConsoleTest::Focus focus;
  const char* section;
  const char* key;
  // Gets an empty optional when the file lacks the entry. A case that expects a switch to be off
  // has to test for presence first, because flag() gives false for a missing entry as well and
  // would pass on a profile that was not written.
  std::function<bool(const std::optional<engine::StoreValue>&)> saved_right;
};

// Each case runs with a mouse click and with a finger's tap.
class PointerPresses : public SettingsConsoleTest, public ::testing::WithParamInterface<std::tuple<PressCase, bool>> {};

// Prepares the game, opens the tab, presses once, then checks the live setting, the focus and the
// file on disk in turn. The profile is read back from disk, so a change that stays in memory fails
// the case.
TEST_P(PointerPresses, ChangeTheSettingTheFocusAndTheProfile) {
  const auto& [c, by_finger] = GetParam();
  game().mobile_controls = c.touch_device;
  // The preparation has to come before open_settings, so that the console opens on the state the
  // case wants.
  if (c.before) c.before(game());
  game().open_settings(c.tab);
  // Set by hand, so that finding it false afterwards shows that the pointer press ended keyboard
  // navigation.
  ui().settings_kb_nav = true;
  if (by_finger) {
    finger(Phase::Press, c.at);
    finger(Phase::Release, c.at);
  } else {
    click(c.at);
  }
  EXPECT_TRUE(c.setting_changed(game()));
  EXPECT_EQ(focus(), c.focus);
  EXPECT_TRUE(c.saved_right(saved(c.section, c.key)));
  EXPECT_FALSE(ui().settings_kb_nav);
  EXPECT_TRUE(game().mobile_settings_open);
}

// A null pointer makes an empty std::function, which the test skips before calling.
constexpr auto nothing = nullptr;

// Thirteen presses, each by mouse and by finger, make 26 tests. The faders' track starts at x 662
// and is 444 units wide. Aim sensitivity runs over it from 0.5 to 1.5, so three quarters of the
// way gives 0.5 + 0.75 = 1.25 and one quarter gives 0.75. A press at x 645 is left of the track
// and is held at 0.5. Volume runs from 0 to 1, so a quarter of the way is 0.25.
INSTANTIATE_TEST_SUITE_P(
    Controls, PointerPresses,
    ::testing::Combine(
        ::testing::Values(PressCase{"difficulty_key",
                                    0,
                                    false,
                                    nothing,
                                    {1090, 280},
                                    [](const Flight& g) { return g.difficulty == 2; },
                                    {0, 1, 0, 2},
                                    "game",
                                    "difficulty",
                                    [](const auto& v) { return v && v->as_int() == 2; }},
                          PressCase{"camera_shake_switch",
                                    0,
                                    false,
                                    nothing,
                                    {700, 612},
                                    [](const Flight& g) { return !g.camera_shake_enabled; },
                                    {0, 1, 3, 0},
                                    "game",
                                    "camera_shake",
                                    [](const auto& v) { return v && !flag(v); }},
                          PressCase{"vibration_switch",
                                    0,
                                    false,
                                    nothing,
                                    {1100, 670},
                                    [](const Flight& g) { return !g.haptics_enabled; },
                                    {0, 1, 3, 1},
                                    "controls",
                                    "haptics_enabled",
                                    [](const auto& v) { return v && !flag(v); }},
                          PressCase{"aim_fader_on_desktop",
                                    1,
                                    false,
                                    nothing,
                                    {662 + 444 * 0.75f, 540},
                                    [](const Flight& g) { return std::abs(g.aim_sensitivity - 1.25) < 1e-6; },
                                    {1, 1, 0, 0},
                                    "controls",
                                    "aim_sensitivity",
                                    [](const auto& v) { return std::abs(real(v) - 1.25) < 1e-6; }},
                          PressCase{"aim_fader_past_its_left_end",
                                    1,
                                    false,
                                    nothing,
                                    {645, 500},
                                    [](const Flight& g) { return g.aim_sensitivity == 0.5; },
                                    {1, 1, 0, 0},
                                    "controls",
                                    "aim_sensitivity",
                                    [](const auto& v) { return real(v) == 0.5; }},
                          PressCase{"hint_reset_key",
                                    1,
                                    false,
                                    [](Flight& g) { g.hint_q_done = true; },
                                    {1100, 670},
                                    [](const Flight& g) { return !g.hint_q_done && g.selected_start_stage == 0; },
                                    {1, 1, 1, 0},
                                    "hints",
                                    "q_done",
                                    [](const auto& v) { return v && !flag(v); }},
                          PressCase{"aim_fader_on_touch",
                                    1,
                                    true,
                                    nothing,
                                    {662 + 444 * 0.25f, 450},
                                    [](const Flight& g) { return std::abs(g.aim_sensitivity - 0.75) < 1e-6; },
                                    {1, 1, 0, 0},
                                    "controls",
                                    "aim_sensitivity",
                                    [](const auto& v) { return std::abs(real(v) - 0.75) < 1e-6; }},
                          // The touch devices' keys leave the focus where it was.
                          PressCase{"tilt_aim_key",
                                    1,
                                    true,
                                    [](Flight& g) { g.mobile_gyro_aim_enabled = false; },
                                    {700, 300},
                                    [](const Flight& g) { return g.mobile_gyro_aim_enabled; },
                                    {1, 1, 0, 0},
                                    "controls",
                                    "gyro_aim_enabled",
                                    [](const auto& v) { return flag(v); }},
                          PressCase{"stick_aim_key",
                                    1,
                                    true,
                                    [](Flight& g) { g.mobile_gyro_aim_enabled = true; },
                                    {1100, 300},
                                    [](const Flight& g) { return !g.mobile_gyro_aim_enabled; },
                                    {1, 1, 0, 0},
                                    "controls",
                                    "gyro_aim_enabled",
                                    [](const auto& v) { return v && !flag(v); }},
                          PressCase{"touch_vibration_switch",
                                    1,
                                    true,
                                    nothing,
                                    {700, 602},
                                    [](const Flight& g) { return !g.haptics_enabled; },
                                    {1, 1, 0, 0},
                                    "controls",
                                    "haptics_enabled",
                                    [](const auto& v) { return v && !flag(v); }},
                          PressCase{"calibration_key",
                                    1,
                                    true,
                                    [](Flight& g) {
                                      // Any direction but zero will do: the press must bring it
                                      // back to zero. Calibration changes no stored value, so the
                                      // case just asks that the aim entry is present in the file.
                                      g.touch_aim_direction = {1, 0};
                                    },
                                    {1000, 650},
                                    [](const Flight& g) { return g.touch_aim_direction == glm::vec2(0.0f); },
                                    {1, 1, 0, 0},
                                    "controls",
                                    "gyro_aim_enabled",
                                    [](const auto& v) { return v.has_value(); }},
                          PressCase{"volume_fader",
                                    2,
                                    false,
                                    nothing,
                                    {662 + 444 * 0.25f, 320},
                                    [](const Flight& g) { return std::abs(g.master_volume - 0.25) < 1e-6; },
                                    {2, 1, 0, 0},
                                    "audio",
                                    "volume",
                                    [](const auto& v) { return std::abs(real(v) - 0.25) < 1e-6; }},
                          PressCase{"mute_switch",
                                    2,
                                    false,
                                    nothing,
                                    {700, 566},
                                    [](const Flight& g) { return g.audio_muted; },
                                    {2, 1, 1, 0},
                                    "audio",
                                    "muted",
                                    [](const auto& v) { return flag(v); }}),
        ::testing::Bool()),
    [](const auto& info) {
      // The suffix keeps the two runs of a case apart, as test names within a suite must be
      // unique.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_by_finger" : "_by_mouse");
    });

TEST_F(SettingsConsoleTest, TabKeysOpenTheirTabAndTheCloseKeyAndTheSpaceAroundCloseIt) {
  // Opening the flight tab puts the focus on the chosen difficulty, so 2 here must show up as
  // column 2 after the click on the first tab.
  game().difficulty = 2;
  ui().settings_tab = 2;
  ui().settings_zone = 0;
  // An armed action and a turned statistics page are planted here to show that changing the tab
  // drops both.
  ui().settings_confirm_action = "clear_save";
  ui().settings_stats_page = 1;
  click({330, 260});  // tab 01
  EXPECT_EQ(focus(), (Focus{0, 1, 0, 2}));
  EXPECT_EQ(ui().settings_confirm_action, "");
  EXPECT_EQ(ui().settings_stats_page, 0);
  click({330, 650});  // tab 04
  EXPECT_EQ(focus(), (Focus{3, 1, 0, 0}));

  struct Case {
    const char* name;
    glm::vec2 at;
  };
  const Case closing[] = {{"close key", {1186, 193}},
                          {"above the deck", {720, 100}},
                          {"left of the deck", {150, 450}},
                          {"on the deck's right edge", {1240, 450}},
                          // The HUD's settings gear lies outside the deck: it must not open the console again.
                          {"on the gear", {1380, 50}}};
  for (const Case& c : closing) {
    // The click before has closed the console, so each spot starts from an open one with an action
    // armed again.
    game().open_settings();
    ui().settings_confirm_action = "new_run";
    click(c.at);
    EXPECT_FALSE(game().mobile_settings_open) << c.name;
    EXPECT_EQ(ui().settings_confirm_action, "") << c.name;
  }
}

TEST_F(SettingsConsoleTest, APressThatHitsNoControlDisarmsAndSavesButADragKeepsTheArmedAction) {
  game().saved_stage = 2;
  // In the hangar the third campaign key clears the save. The first click arms it and puts the
  // focus there; nothing is cleared yet.
  click({1090, 498});  // campaign key 2
  EXPECT_EQ(ui().settings_confirm_action, "clear_save");
  EXPECT_EQ(focus(), (Focus{0, 1, 2, 2}));
  // With the file gone, a difficulty entry found below must have been written after this point, by
  // the press on the empty spot or the move that follows.
  std::filesystem::remove(profile_file());
  mouse_button({600, 580}, true);
  mouse_move({620, 590});
  EXPECT_EQ(ui().settings_confirm_action, "");
  EXPECT_TRUE(saved("game", "difficulty"));
  mouse_button({620, 590}, false);

  // Arms the key afresh. Had the press on the empty spot left it armed, this click would count as
  // the confirmation and clear the save.
  click({1090, 498});
  finger(Phase::Press, {600, 580});
  EXPECT_EQ(ui().settings_confirm_action, "");
  finger(Phase::Release, {600, 580});
  click({1090, 498});
  // A drag with no press before it: movement alone must not disarm, so the next click still counts
  // as the confirming one.
  finger(Phase::Drag, {620, 590});
  EXPECT_EQ(ui().settings_confirm_action, "clear_save");
  // The second press on the armed key clears the save; the console stays open.
  click({1090, 498});
  EXPECT_EQ(game().saved_stage, 0);
  EXPECT_EQ(ui().settings_confirm_action, "");
  EXPECT_TRUE(game().mobile_settings_open);
}

TEST_F(SettingsConsoleTest, SectorKeyOnlySelectsInTheHangarButRestartsARunAtOnce) {
  // The text of the whole file is kept, so the later comparison notices a write to any section,
  // not just to one entry.
  const std::string profile_before = profile_text();
  // The sector keys stand 142 units apart from x 624, and 60 more lands inside a key. Index 2
  // gives x 968, which is sector 3 and column 2.
  click({624 + 142 * 2 + 60, 380});
  EXPECT_EQ(game().selected_start_stage, 3);
  EXPECT_EQ(focus(), (Focus{0, 1, 1, 2}));
  EXPECT_EQ(game().mode, GameMode::Ready);
  EXPECT_TRUE(game().mobile_settings_open);
  EXPECT_EQ(profile_text(), profile_before);

  game().start_at_stage(1);
  // Sets the mode by hand, so the Upgrade mode expected at the end can come from the restart
  // alone.
  game().mode = GameMode::Play;
  game().open_settings(0);
  // Index 3 is sector 4. The same press that just selects in the hangar now closes the console and
  // starts the run over at stage 4, without arming first.
  click({624 + 142 * 3 + 60, 380});
  EXPECT_FALSE(game().mobile_settings_open);
  EXPECT_EQ(game().stage, 4);
  EXPECT_EQ(game().mode, GameMode::Upgrade);  // with its opening drafts
}

TEST_F(SettingsConsoleTest, CampaignKeysByPointerActAtOnceDuringARun) {
  game().start_at_stage(2);
  // The campaign keys depend on the mode: the third key, which arms clearing the save in the
  // hangar, leads back to the hangar during a run.
  game().mode = GameMode::Pause;
  game().open_settings(0);
  click({720, 498});  // new campaign: armed first, even without a save
  EXPECT_EQ(ui().settings_confirm_action, "new_run");
  // The first key is still armed here. The press on another key must carry out its own action at
  // once and not confirm the new run.
  click({1090, 498});  // back to the hangar, ungraded
  EXPECT_FALSE(game().mobile_settings_open);
  EXPECT_EQ(game().mode, GameMode::Ready);
}

// Opens the audio tab under a clock that the tests move by hand, because the time between profile
// writes decides which drag steps reach the file.
class FaderDrag : public SettingsConsoleTest {
 protected:
  FaderDrag() {
    // The clock stands still until a test sets it again, so no real time passes between two
    // pointer events.
    engine::set_wall_clock_for_tests(10'000);
    game().open_settings(SettingsMenu::AUDIO_TAB);
  }
  // The point on the volume track for a fraction of its width: 0.5 gives x 662 + 222 = 884. The
  // height lies on the fader's line, so a move along it counts as a drag.
  static glm::vec2 volume_at(float fraction) { return {662 + 444 * fraction, 344}; }
  static void at_ms(uint64_t msec) { engine::set_wall_clock_for_tests(msec); }
  // Reads the file again on each call; -1 when the entry is missing, which no expected volume
  // matches.
  double saved_volume() const { return real(saved("audio", "volume")); }
};

// Compares the live volume with the stored one at each step. The press at 10'000 stores 0.5 at
// once, the moves 50 and 100 ms later change the game but not the file, and the first move past
// the interval stores 0.8.
TEST_F(FaderDrag, AppliesEveryMoveButWritesTheProfileAtABoundedRateAndOnRelease) {
  mouse_button(volume_at(0.5f), true);
  EXPECT_NEAR(saved_volume(), 0.5, 1e-6);
  at_ms(10'050);
  mouse_move(volume_at(0.6f));
  EXPECT_NEAR(game().master_volume, 0.6, 1e-6);
  EXPECT_NEAR(saved_volume(), 0.5, 1e-6);
  at_ms(10'100);
  mouse_move(volume_at(0.7f));
  EXPECT_NEAR(saved_volume(), 0.5, 1e-6);
  // The interval counts from the write at 10'000, so this move comes 100 ms after the next write
  // is due.
  at_ms(10'100 + SettingsMenu::DRAG_SAVE_INTERVAL_MS);
  mouse_move(volume_at(0.8f));
  EXPECT_NEAR(saved_volume(), 0.8, 1e-6);
  // Must fall within one interval of the write just made. It is 300 ms after 10'100, so raising or
  // lowering the interval constant can upset this step.
  at_ms(10'400);
  mouse_move(volume_at(0.9f));
  EXPECT_NEAR(saved_volume(), 0.8, 1e-6);
  // The clock has not moved since the last step: the release stores the value without waiting for
  // the interval.
  mouse_button(volume_at(0.9f), false);
  EXPECT_NEAR(saved_volume(), 0.9, 1e-6);
  // Off the fader's line the drag leaves the value alone; without the button held, moves do nothing.
  mouse_button(volume_at(0.9f), true);
  // This point is 76 units below the fader's line. Its x alone would mean 0.2, so an unchanged 0.9
  // shows that the height counts too.
  mouse_move({662 + 444 * 0.2f, 420});
  EXPECT_NEAR(game().master_volume, 0.9, 1e-6);
  mouse_button({662 + 444 * 0.2f, 420}, false);
  mouse_move(volume_at(0.1f));
  EXPECT_NEAR(game().master_volume, 0.9, 1e-6);
}

// In both cases the drag comes 10 ms after the press has stored 0.6, too early for a write of its
// own. The last value, 0.3, reaches the file just through the lift or the closing.
TEST_F(FaderDrag, TheLastValueIsWrittenWhenTheFingerLiftsOrTheConsoleCloses) {
  struct Case {
    const char* name;
    bool lift_finger;  // else the pad's BACK closes the console under the finger
  };
  const Case cases[] = {{"finger lifted", true}, {"console closed", false}};
  uint64_t now = 20'000;
  for (const Case& c : cases) {
    game().open_settings(SettingsMenu::AUDIO_TAB);
    at_ms(now);
    finger(Phase::Press, volume_at(0.6f));
    at_ms(now + 10);
    finger(Phase::Drag, volume_at(0.3f));
    EXPECT_NEAR(saved_volume(), 0.6, 1e-6) << c.name;
    if (c.lift_finger) {
      finger(Phase::Release, volume_at(0.3f));
    } else {
      pad(engine::GamepadButton::Back);
    }
    EXPECT_NEAR(saved_volume(), 0.3, 1e-6) << c.name;
    // Moves the next case a full second on, clear of the writes made in this one.
    now += 1'000;
  }
}

TEST_F(SettingsConsoleTest, AClickHandsThePromptsBackToKeyboardAndMouse) {
  plug_pad();
  // A pad press has to make the pad active first, or the click would have nothing to hand back.
  // The same click must also do its normal work and open the tab.
  pad(engine::GamepadButton::DpadDown);
  EXPECT_TRUE(game().gamepad_active);
  click({330, 530});  // tab 03
  EXPECT_FALSE(game().gamepad_active);
  EXPECT_EQ(ui().settings_tab, SettingsMenu::AUDIO_TAB);
}

}  // namespace
