// Cost of one simulation sub-step in a busy stage with no window and a fixed seed: 40 hostiles,
// 600 guided friendly rounds and 250 hostile rounds, with the spark list at its limit; and an
// extreme variant with 1,000 friendly rounds, also with the electric laser's twin arcs, chain and
// loop burning, with an EMP wave always running through overdrive, and with every card at the most
// stacks a campaign checkpoint accepts (the laser burning). The field is topped up between
// sub-steps (outside the timing) so every measured step sees the same load, from four seconds in,
// when the first burst of rounds has flown. Reports the mean and the 99th percentile of one
// sub-step in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "bench/busy_field.h"
#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "flight/flight.h"
#include "tests/support/scratch_data_folder.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int SETTLE_STEPS = 240;  // four seconds, twice a friendly round's life

enum class Ability { None, ElectricLaser, EmpOverdrive, StackBound };

// The electric laser with every arc card: two twins, four chain jumps, a wider reach and the loop.
void arm_electric_laser(Flight& game) {
  const std::pair<Card, int> arc_cards[] = {{Card::ArcLaser, 1},
                                            {Card::TwinArc, 2},
                                            {Card::ChainConduction, 3},
                                            {Card::ConductionRange, 2},
                                            {Card::ClosedCircuit, 1}};
  for (auto [card, stacks] : arc_cards) game.upgrade_stacks[size_t(card)] = stacks;
  game.attack_type = AttackType::Laser;
}

// Every card at the most stacks a campaign checkpoint may hold, with the electric laser burning.
void arm_every_card_at_bound(Flight& game) {
  for (int card = 0; card < UPGRADE_COUNT; ++card) {
    const int cap = game.upgrade_max_stacks(Card(card));
    game.upgrade_stacks[size_t(card)] = cap >= 0 ? cap : MAX_CHECKPOINT_CARD_STACKS;
  }
  game.attack_type = AttackType::Laser;
}

// Between measured steps: the laser never overheats, and a new wave starts as soon as one ends.
void keep_ability_running(Flight& game, Ability ability) {
  if (ability == Ability::ElectricLaser || ability == Ability::StackBound) {
    game.heat = 0.0;
    game.overheated = false;
    game.attack_type = AttackType::Laser;
  } else if (ability == Ability::EmpOverdrive) {
    game.overdrive_time = 5.0;
    if (!game.emp_wave_active) {
      game.bombs = 1;
      game.bomb();
    }
  }
}

void run_busy_stage(benchmark::State& state, int friendly_rounds, Ability ability = Ability::None) {
  const ScratchDataFolder data("rovavedur_bench_combat");
  engine::PlatformFlags flags;
  flags.display_name = "headless";
  engine::Input input;
  {
    Flight game(flags, input);
    game.use_fixed_seed(11);
    game.start_up();
    game.start();
    game.upgrade_stacks[size_t(Card::HomingRounds)] = 1;    // smart-shot guidance on every friendly round
    game.upgrade_stacks[size_t(Card::PiercingRounds)] = 2;  // pierce, so rounds fly on through the crowd
    if (ability == Ability::ElectricLaser) arm_electric_laser(game);
    if (ability == Ability::StackBound) arm_every_card_at_bound(game);
    const FieldLoad load{.friendly_rounds = friendly_rounds};

    const auto keep_loaded = [&] {
      hold_stage_open(game, 30.0);
      top_up_field(game, load);
      keep_ability_running(game, ability);
    };
    // The first top-up sends every round into the field at once; the load is the steady one only
    // once those rounds have run out of life and the top-ups replace what each step spends.
    for (int step = 0; step < SETTLE_STEPS; ++step) {
      keep_loaded();
      game._simulate_step(kStep);
    }
    std::vector<double> micros;
    for (auto _ : state) {
      keep_loaded();
      auto begin = std::chrono::steady_clock::now();
      game._simulate_step(kStep);
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      state.SetIterationTime(seconds);
      micros.push_back(seconds * 1e6);
    }
    if (!micros.empty()) {
      std::sort(micros.begin(), micros.end());
      double sum = 0.0;
      for (double m : micros) sum += m;
      state.counters["mean_us"] = sum / double(micros.size());
      state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
  }
}

void BM_SubStepBusy(benchmark::State& state) { run_busy_stage(state, 600); }
void BM_SubStepExtreme(benchmark::State& state) { run_busy_stage(state, 1000); }
void BM_SubStepExtremeElectricLaser(benchmark::State& state) { run_busy_stage(state, 1000, Ability::ElectricLaser); }
void BM_SubStepExtremeEmpOverdrive(benchmark::State& state) { run_busy_stage(state, 1000, Ability::EmpOverdrive); }
void BM_SubStepExtremeAtStackBound(benchmark::State& state) { run_busy_stage(state, 1000, Ability::StackBound); }

}  // namespace

BENCHMARK(BM_SubStepBusy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubStepExtreme)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubStepExtremeElectricLaser)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubStepExtremeEmpOverdrive)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubStepExtremeAtStackBound)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
