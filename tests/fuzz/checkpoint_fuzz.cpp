// The checkpoint reader on any campaign.cfg: a record it adopts is one the game could have
// written, and the game writes it back as a file that reads the same.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tests/fuzz/game_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Flight& game = fuzz::game();
  fuzz::clear_scratch_folder();
  fuzz::write_file(game.run_save_path, data, size);
  game.stage_checkpoint.reset();
  if (!game.load_campaign()) return 0;
  const StageCheckpointRecord read = *game.stage_checkpoint;
  fuzz::require(read.stage >= 1 && read.stage <= MAX_STAGE, "a stage that exists");
  fuzz::require(read.upgrade_stacks.size() == size_t(UPGRADE_COUNT), "a stack for every card");
  for (int card = 0; card < UPGRADE_COUNT; ++card) {
    const int cap = game.upgrade_max_stacks(Card(card));
    fuzz::require(read.upgrade_stacks[size_t(card)] >= 0, "no negative stack");
    fuzz::require(cap < 0 || read.upgrade_stacks[size_t(card)] <= cap, "no stack above its card's cap");
  }
  for (double value :
       {read.max_health, read.health, read.defense, read.run_time, read.damage_multiplier, read.fire_multiplier})
    fuzz::require(std::isfinite(value) && value >= 0.0 && value < 1e9, "finite, sane reals");
  fuzz::require(read.max_health >= 1.0 && read.health <= read.max_health, "a hull within its maximum");
  game._restore_stage_checkpoint();
  game.save_campaign();
  game.stage_checkpoint.reset();
  fuzz::require(game.load_campaign(), "the game's own checkpoint reads back");
  fuzz::require(*game.stage_checkpoint == read, "and reads back unchanged");
  return 0;
}
