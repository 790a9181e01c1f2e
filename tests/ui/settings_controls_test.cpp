/*
 * Drives the settings console by pad buttons, by keys and by direct calls, then checks the live
 * game and, for single controls, the saved profile. In the table, a case opens a tab, moves the
 * focus with its presses and changes one setting; it runs once with pad events handed to the
 * console and once with keys sent through the fixture. The later tests cover fader rounding and
 * limits, the campaign keys that need a second press, and sector keys in the hangar and during a
 * run. These place the focus or the values by hand, so row and column numbers there must match the
 * console's layout.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "settings_fixture.h"

namespace {

using B = engine::GamepadButton;

using settings_saved::flag;
using settings_saved::real;

// One control driven by the pad: where the focus goes, then what must change in the game and in
// the profile.
struct ControlCase {
  const char* name;
  int tab;
  // Counted from the focus that `open_settings` leaves. On tab 0 that is difficulty key 1, so one
  // step right and A must set difficulty 2. Moving a tab's first control breaks these paths.
  std::vector<B> presses;
  std::function<bool(const Flight&)> setting_changed;
  const char* section;
  const char* key;
  // Gets an optional, so a value that was never saved differs from a saved false. Cases that
  // expect false test `v` first for that reason.
  std::function<bool(const std::optional<engine::StoreValue>&)> saved_right;
};

// The keys the game root turns into those buttons while the console is open.
int32_t key_for(B button) {
  // Directions are split between WASD and the arrows, so both sets get used. A button without an
  // entry here turns into an unknown key, so a new case that uses one needs its key added.
  switch (button) {
    case B::DpadUp: return SDLK_w;
    case B::DpadDown: return SDLK_DOWN;
    case B::DpadLeft: return SDLK_a;
    case B::DpadRight: return SDLK_RIGHT;
    case B::A: return SDLK_SPACE;
    default: return SDLK_UNKNOWN;
  }
}

// Each case runs on the pad and on the keyboard.
class PadControls : public SettingsConsoleTest, public ::testing::WithParamInterface<std::tuple<ControlCase, bool>> {};

TEST_P(PadControls, ChangeTheSettingAndTheProfile) {
  const auto& [c, by_keys] = GetParam();
  game().open_settings(c.tab);
  for (const B button : c.presses) {
    if (by_keys) {
      // Keys take the longer way through the fixture's `key`, while the pad branch calls the
      // console's handler directly. Both must end in the same state.
      key(key_for(button));
    } else {
      ui().handle_settings_gamepad(button);
    }
  }
  EXPECT_TRUE(c.setting_changed(game()));
  EXPECT_TRUE(c.saved_right(saved(c.section, c.key)));
  // Changing a setting must not close the console.
  EXPECT_TRUE(game().mobile_settings_open);
}

// Seven controls, each by pad and by keys, make 14 tests. The faders show the step size: one press
// takes the volume from 0.80 to 0.85, and two take the aim from 1.0 to 0.9. They are compared with
// a small tolerance because such decimals have no exact binary form.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PadControls,
    ::testing::Combine(
        ::testing::Values(ControlCase{"stepper_difficulty",
                                      0,
                                      {B::DpadRight, B::A},
                                      [](const Flight& g) { return g.difficulty == 2; },
                                      "game",
                                      "difficulty",
                                      [](const auto& v) { return v && v->as_int() == 2; }},
                          ControlCase{"toggle_camera_shake",
                                      0,
                                      {B::DpadUp, B::DpadLeft, B::A},
                                      [](const Flight& g) { return !g.camera_shake_enabled; },
                                      "game",
                                      "camera_shake",
                                      [](const auto& v) { return v && !flag(v); }},
                          ControlCase{"toggle_vibration",
                                      0,
                                      {B::DpadUp, B::DpadRight, B::A},
                                      [](const Flight& g) { return !g.haptics_enabled; },
                                      "controls",
                                      "haptics_enabled",
                                      [](const auto& v) { return v && !flag(v); }},
                          ControlCase{"fader_volume_up",
                                      2,
                                      {B::DpadRight},
                                      [](const Flight& g) { return std::abs(g.master_volume - 0.85) < 1e-9; },
                                      "audio",
                                      "volume",
                                      [](const auto& v) { return std::abs(real(v) - 0.85) < 1e-9; }},
                          ControlCase{"fader_aim_down",
                                      1,
                                      {B::DpadLeft, B::DpadLeft},
                                      [](const Flight& g) { return std::abs(g.aim_sensitivity - 0.9) < 1e-9; },
                                      "controls",
                                      "aim_sensitivity",
                                      [](const auto& v) { return std::abs(real(v) - 0.9) < 1e-9; }},
                          ControlCase{"toggle_mute",
                                      2,
                                      {B::DpadDown, B::A},
                                      [](const Flight& g) { return g.audio_muted; },
                                      "audio",
                                      "muted",
                                      [](const auto& v) { return flag(v); }},
                          ControlCase{"action_reset_hints",
                                      1,
                                      {B::DpadDown, B::A},
                                      [](const Flight& g) { return !g.hint_q_done && g.selected_start_stage == 0; },
                                      "hints",
                                      "q_done",
                                      [](const auto& v) { return v && !flag(v); }}),
        ::testing::Bool()),
    [](const auto& info) {
      // The second tuple value is `by_keys`; the suffix keeps the two runs of a case apart, as
      // test names must be unique.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_by_keys" : "_by_pad");
    });

TEST_F(SettingsConsoleTest, FaderStepsLandOnTheGridAndStopAtTheEnds) {
  struct Case {
    double start;
    B button;
    double aim;
  };
  // A step is 0.05 and the result lies on a grid of 0.05. From 1.03, a step right is 1.08, which
  // rounds to 1.10, and a step left is 0.98, which rounds to 1.00. From 0.52, a step left would
  // fall below the lower end and stops at 0.5.
  const Case cases[] = {{1.03, B::DpadRight, 1.10},
                        {1.03, B::DpadLeft, 1.00},
                        {1.5, B::DpadRight, 1.5},
                        {0.5, B::DpadLeft, 0.5},
                        {0.52, B::DpadLeft, 0.5}};
  // Opening the tab puts the focus on its fader, so left and right change the value at once
  // without any moves before.
  game().open_settings(1);
  for (const Case& c : cases) {
    game().aim_sensitivity = c.start;
    ui().handle_settings_gamepad(c.button);
    EXPECT_NEAR(game().aim_sensitivity, c.aim, 1e-9) << c.start;
  }
  game().open_settings(2);
  game().master_volume = 0.0;
  ui().handle_settings_gamepad(B::DpadLeft);
  // Compared exactly, because at an end the value must be the limit itself.
  EXPECT_EQ(game().master_volume, 0.0);
  game().master_volume = 1.0;
  ui().handle_settings_gamepad(B::DpadRight);
  EXPECT_EQ(game().master_volume, 1.0);
}

// The campaign row by pad: what each key does in the hangar and during a run.
TEST_F(SettingsConsoleTest, CampaignKeysArmThenActOrActAtOnce) {
  // The clear key works only with a save, so one is needed before row 2, column 2 can arm
  // anything.
  game().saved_stage = 2;
  ui().settings_row = 2;
  ui().settings_col = 2;
  ui().handle_settings_gamepad(B::A);
  EXPECT_EQ(ui().settings_confirm_action, "clear_save");
  // Key 0 while clear_save is armed arms new_run instead and starts nothing.
  ui().handle_settings_gamepad(B::DpadLeft);
  ui().handle_settings_gamepad(B::DpadLeft);
  EXPECT_EQ(ui().settings_confirm_action, "");  // moving disarms
  // Moving the focus disarms, so the pad can't get to key 0 with this action still armed. The
  // state is set by hand and the key triggered directly.
  ui().settings_confirm_action = "clear_save";
  SettingsMenu::_trigger_campaign_action(ui(), 0);
  EXPECT_EQ(ui().settings_confirm_action, "new_run");
  EXPECT_EQ(game().mode, GameMode::Ready);
  // With new_run armed, the clear key only switches what is armed. It takes a second press of the
  // same key to delete the save.
  SettingsMenu::_trigger_campaign_action(ui(), 2);
  EXPECT_EQ(ui().settings_confirm_action, "clear_save");
  SettingsMenu::_trigger_campaign_action(ui(), 2);
  EXPECT_EQ(game().saved_stage, 0);
  // Clearing the save also moves the selection back to stage 1.
  EXPECT_EQ(game().selected_start_stage, 1);
  EXPECT_TRUE(game().mobile_settings_open);
  // Without a save the clear key is refused.
  SettingsMenu::_trigger_campaign_action(ui(), 2);
  EXPECT_EQ(ui().settings_confirm_action, "");

  // During a run key 1 restarts the stage at once and key 2 leaves for the hangar at once.
  game().start_at_stage(2);
  // The mode is forced to Pause so that the campaign keys take their meaning during a run, where
  // keys 1 and 2 differ from the hangar.
  game().mode = GameMode::Pause;
  game().open_settings(0);
  SettingsMenu::_trigger_campaign_action(ui(), 1);
  EXPECT_FALSE(game().mobile_settings_open);
  EXPECT_EQ(game().stage, 2);
  EXPECT_NE(game().mode, GameMode::Ready);
  // The restart closed the console, so it is opened again for the next key.
  game().open_settings(0);
  SettingsMenu::_trigger_campaign_action(ui(), 0);
  EXPECT_EQ(ui().settings_confirm_action, "new_run");
  // Leaving for the hangar needs no confirmation, and an armed new_run must not hold it up.
  SettingsMenu::_trigger_campaign_action(ui(), 2);
  EXPECT_FALSE(game().mobile_settings_open);
  EXPECT_EQ(game().mode, GameMode::Ready);
}

TEST_F(SettingsConsoleTest, SectorKeyRestartsARunButOnlySelectsInTheHangar) {
  // Row 1 holds the sector keys, with columns counted from 0: column 2 is stage 3, and column 3
  // further down is stage 4.
  ui().settings_row = 1;
  ui().settings_col = 2;
  ui().handle_settings_gamepad(B::A);
  EXPECT_EQ(game().selected_start_stage, 3);
  EXPECT_EQ(game().mode, GameMode::Ready);
  EXPECT_TRUE(game().mobile_settings_open);

  game().start_at_stage(1);
  // Set by hand so that the sector press below counts as one made during a run.
  game().mode = GameMode::Play;
  game().open_settings(0);
  ui().settings_row = 1;
  ui().settings_col = 3;
  ui().handle_settings_gamepad(B::A);
  EXPECT_FALSE(game().mobile_settings_open);
  EXPECT_EQ(game().stage, 4);
  EXPECT_EQ(game().mode, GameMode::Upgrade);  // with its opening drafts
}

}  // namespace
