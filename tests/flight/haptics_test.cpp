/*
 * Checks how a vibration request becomes a pad pulse and when a request is let through. pad_pulse
 * is a plain calculation, tested from a table; the rest runs a booted Flight with synthetic pads.
 * Where timing matters, the wall clock is set by hand and last_haptic_ms is the witness, since it
 * moves when a request takes the slot. The last two tests cover which pad the game remembers and
 * how it is labelled.
 */
#include "flight/haptics.h"

#include "flight_fixture.h"

TEST(PadPulse, DurationAndMotorsAreClamped) {
  struct Case {
    int ms;
    double amplitude, ratio;
    PadPulse expected;
  };
  // Seconds stay within 0.06 to 0.45: 55 ms gives 0.209, a factor of 3.8, while 12 ms would give
  // 0.0456 and is raised to 0.06. The weak motor gets 0.95 of the amplitude but at least 0.08; the
  // strong one gets amplitude times ratio, at most 1.
  const Case cases[] = {
      {12, 0.14, 0.1, {0.06, 0.133, 0.014}},
      {55, 0.78, 0.95, {0.209, 0.741, 0.741}},
      {200, 1.0, 1.5, {0.45, 0.95, 1.0}},
      {5, 0.01, 0.72, {0.06, 0.08, 0.0072}},
  };
  for (const Case& c : cases) {
    const PadPulse pulse = pad_pulse(c.ms, c.amplitude, c.ratio);
    EXPECT_NEAR(pulse.seconds, c.expected.seconds, 1e-9) << c.ms;
    EXPECT_NEAR(pulse.weak, c.expected.weak, 1e-9) << c.ms;
    EXPECT_NEAR(pulse.strong, c.expected.strong, 1e-9) << c.ms;
  }
}

class HapticsTest : public FlightTest {
 protected:
  void at(uint64_t msec) { engine::set_wall_clock_for_tests(msec); }
};

TEST_F(HapticsTest, OnePulsePerHundredMillisecondsOfWallClock) {
  input_.add_synthetic_pad(0, "Xbox Wireless Controller");
  Flight& game = boot();
  at(5000);
  game.haptic_feedback(20, 0.5);
  EXPECT_EQ(game.last_haptic_ms, 5000);
  // The gap is 99 ms here and exactly 100 at 5100, which is enough. A dropped request must leave
  // last_haptic_ms alone, or steady requests would keep pushing the next pulse away.
  at(5099);
  game.haptic_feedback(20, 0.5);  // dropped, not queued
  EXPECT_EQ(game.last_haptic_ms, 5000);
  at(5100);
  game.haptic_feedback(20, 0.5);
  EXPECT_EQ(game.last_haptic_ms, 5100);
}

TEST_F(HapticsTest, NothingToVibrateLeavesTheSlotFree) {
  struct Case {
    const char* what;
    bool touch_preview;
    bool pad;
    bool headless;
    bool enabled;
    bool consumes_slot;
  };
  const Case cases[] = {
      {"desktop without a pad", false, false, false, true, false},
      {"touch preview on a desktop", true, false, false, true, true},
      {"pad on a headless display", false, true, true, true, false},
      {"vibration off", false, true, false, false, false},
  };
  for (const Case& c : cases) {
    engine::Input devices;
    if (c.pad) devices.add_synthetic_pad(1, "pad");
    engine::PlatformFlags flags = c.headless ? headless_display() : desktop();
    flags.touch_preview = c.touch_preview;
    Flight game(flags, devices);
    game.start_up();
    game.haptics_enabled = c.enabled;
    at(9000);
    game.haptic_feedback(20, 0.5);
    // A game holds -1000 until its first pulse, so that value shows the request left the slot
    // untouched.
    EXPECT_EQ(game.last_haptic_ms, c.consumes_slot ? 9000 : -1000) << c.what;
  }
}

TEST_F(HapticsTest, SwitchingVibrationOnConfirmsWithAPulse) {
  input_.add_synthetic_pad(0, "pad");
  Flight& game = boot();
  at(20000);
  game.set_haptics_enabled(false);
  EXPECT_EQ(game.last_haptic_ms, -1000);
  game.set_haptics_enabled(true);
  EXPECT_EQ(game.last_haptic_ms, 20000);
  EXPECT_EQ(*read_profile().get("controls", "haptics_enabled"), engine::StoreValue(true));
}

TEST_F(HapticsTest, PadStyleAndLabel) {
  struct Case {
    const char* name;
    const char* style;
    const char* label;
  };
  // Labels are cut at 24 characters: the Xbox Series name just fits, the generic one ends in
  // "Wit". A nameless pad still counts as a pad and gets a stock label, while having no pad gives
  // an empty one.
  const Case cases[] = {
      {"Wireless Controller PS5", "playstation", "Wireless Controller PS5"},
      {"DUALSHOCK 4", "playstation", "DUALSHOCK 4"},
      {"Xbox Series X Controller", "xbox", "Xbox Series X Controller"},
      {"", "xbox", "标准游戏手柄"},
      {"Generic USB Joystick With A Very Long Name", "xbox", "Generic USB Joystick Wit"},
  };
  for (const Case& c : cases) {
    engine::Input devices;
    devices.add_synthetic_pad(2, c.name);
    Flight game(desktop(), devices);
    game.start_up();
    EXPECT_EQ(game.gamepad_style, c.style) << c.name;
    EXPECT_EQ(game.gamepad_connected_label(), c.label) << c.name;
  }
  Flight game(desktop(), input_);
  game.start_up();
  EXPECT_EQ(game.gamepad_connected_label(), "");
}

TEST_F(HapticsTest, HotPlugFollowsTheRemainingPads) {
  Flight& game = boot();
  EXPECT_FALSE(game.gamepad_active);
  const auto plug = [&](int device, const char* name, bool connected) {
    engine::InputEvent event;
    event.type = connected ? engine::InputEvent::Type::GamepadAdded : engine::InputEvent::Type::GamepadRemoved;
    event.device = device;
    if (connected) input_.add_synthetic_pad(device, name);
    game.handle_input(input_.inject(event));
  };
  plug(1, "DualSense", true);
  plug(2, "Xbox Controller", true);
  EXPECT_EQ(game.gamepad_device, 2);
  game.set_gamepad_active(false);  // the keyboard takes over; the remembered pad stays
  EXPECT_EQ(game.gamepad_device, 2);
  // Losing the remembered pad falls back to the one still plugged in and takes its style, but does
  // not take control back from the keyboard. With none left the device is -1.
  plug(2, "", false);
  EXPECT_EQ(game.gamepad_device, 1);
  EXPECT_EQ(game.gamepad_style, "playstation");
  EXPECT_FALSE(game.gamepad_active);
  plug(1, "", false);
  EXPECT_EQ(game.gamepad_device, -1);
  EXPECT_FALSE(game.gamepad_active);
}
