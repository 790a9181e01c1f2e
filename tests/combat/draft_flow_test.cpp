// A level-up in flight opens a draft, and the keys take cards and reroll until
// play resumes.
#include <SDL_keycode.h>

#include <set>

#include "tests/flight/flight_fixture.h"

namespace {

using DraftFlowTest = FlightTest;

// Drives the draft through real input events and frames: a full experience bar opens it, number
// keys take a card, and R swaps the offer without closing it. The two drafts run in one flight, so
// the second builds on the stacks and counters left by the first.
void press(Flight& game, int32_t keycode) {
  engine::InputEvent event;
  event.type = engine::InputEvent::Type::Key;
  event.keycode = keycode;
  event.pressed = true;
  game.handle_input(event);
}

// Fills the experience bar and runs frames until the draft opens.
void level_up(Flight& game) {
  // Ten frames bound the wait; if no draft opens, the mode check after the call reports it.
  game.upgrade_xp = game.upgrade_xp_needed;
  for (int frame = 0; frame < 10 && game.mode == GameMode::Play; ++frame) game.process(1.0 / 60.0);
}

TEST_F(DraftFlowTest, LevelUpsOpenDraftsThatTheKeysClose) {
  Flight& game = boot();
  game.start();
  ASSERT_EQ(game.mode, GameMode::Play);

  level_up(game);
  ASSERT_EQ(game.mode, GameMode::Upgrade);
  EXPECT_EQ(game.upgrade_options, (std::array<Card, 3>{Card::ArcLaser, Card::MissileRack, Card::FanCannons}));
  press(game, SDLK_2);
  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_EQ(game.evolution_route, "missile");
  // The pick adds one to the racks the fighter starts with.
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::MissileRack)], 1 + game.current_fighter().start_missiles);
  EXPECT_DOUBLE_EQ(game.upgrade_xp_needed, 35.0);

  level_up(game);
  ASSERT_EQ(game.mode, GameMode::Upgrade);
  // A set drops repeats, so a size of three proves three different cards.
  const std::set<Card> first_offer(game.upgrade_options.begin(), game.upgrade_options.end());
  EXPECT_EQ(first_offer.size(), 3u);
  const int rerolls = game.rerolls;
  ASSERT_GT(rerolls, 0);
  press(game, SDLK_r);
  EXPECT_EQ(game.rerolls, rerolls - 1);
  EXPECT_EQ(game.mode, GameMode::Upgrade);
  // Read after the reroll, because the key takes from the offer now on show.
  const Card taken = game.upgrade_options[0];
  const int stacks_before = game.upgrade_stacks[size_t(taken)];
  press(game, SDLK_1);
  EXPECT_EQ(game.mode, GameMode::Play);
  // One per card taken; the reroll adds nothing.
  EXPECT_EQ(game.run_upgrades, 2);
  EXPECT_EQ(game.upgrade_stacks[size_t(taken)], stacks_before + 1);
}

}  // namespace
