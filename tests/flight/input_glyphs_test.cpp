/*
 * Checks that a prompt's label depends on the action and on whether the pad is live, and on the
 * pad's style only while it is; an unknown action comes back as its own name, so a prompt is never
 * blank.
 */
#include "flight_fixture.h"

TEST_F(FlightTest, PromptLabelsFollowTheLiveDeviceStyle) {
  Flight& game = boot();
  struct Case {
    bool pad_live;
    const char* style;
    const char* action;
    const char* label;
  };
  const Case cases[] = {
      {false, "xbox", "settings", "F1"},
      {true, "xbox", "settings", "BACK"},
      {true, "playstation", "settings", "SHARE"},
      {false, "playstation", "dash", "SPACE"},  // the remembered style does not matter off the pad
      {true, "playstation", "dash", "× / R2"},
      {true, "xbox", "stage_pair", "LB / RB"},
      {true, "xbox", "no_such_action", "no_such_action"},
  };
  for (const Case& c : cases) {
    game.gamepad_active = c.pad_live;
    game.gamepad_style = c.style;
    EXPECT_EQ(game.input_glyph(c.action), c.label) << c.action << " " << c.style;
  }
}
