// Every model a hostile can wear is read before play: no spawn of any kind, in any stage or in
// the tutorial's drills, reads a model file inside a frame.
#include "combat/combat_tables.h"
#include "tests/flight/flight_fixture.h"

namespace {

class HostileModelsTest : public FlightTest {};

TEST_F(HostileModelsTest, NoSpawnReadsAModelFileAfterTheStageHasStarted) {
  Flight& game = boot(headless_display());
  for (int stage = 1; stage <= MAX_STAGE; ++stage) {
    game.start_at_stage(stage);
    const size_t read_by_stage_start = game.model_cache.size();
    for (int kind = 0; kind < combat::ENEMY_KIND_COUNT; ++kind) game.spawn_enemy(HostileKind(kind), -40.0);
    EXPECT_EQ(game.model_cache.size(), read_by_stage_start) << "stage " << stage;
  }
  game.start_tutorial();
  const size_t read_by_tutorial_start = game.model_cache.size();
  game._spawn_tutorial_bomb_spectacle(true);
  EXPECT_EQ(game.model_cache.size(), read_by_tutorial_start) << "tutorial";
}

}  // namespace
