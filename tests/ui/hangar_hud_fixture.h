// A booted game in the hangar's prep view with its showcase on, and its overlay, for the tests of
// the hangar screens that read the showcase.
#pragma once

#include "scenes/hangar_showcase.h"
#include "tests/flight/flight_fixture.h"
#include "ui/hud.h"

class HangarHudTest : public FlightTest {
 protected:
  HangarHudTest() : game(boot()), hud(*game.hud), showcase(*game.hangar_showcase) {
    game.story_prologue_seen = true;
    game.tutorial_done = true;
    game.selected_start_stage = 1;
    game.mode = GameMode::Ready;
    game.set_hangar_view_mode(HangarView::Prep);
    showcase.set_active(true);
  }

  Flight& game;
  Hud& hud;
  HangarShowcase& showcase;
};
