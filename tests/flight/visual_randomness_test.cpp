// Effects draw from their own generator, so sparks, pitch jitter and camera shake never shift the
// game's seeded sequence: the same seed plays the same fight whatever the effects did, and shows
// it alike on every run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/boss.h"
#include "engine/scene/world_nodes.h"
#include "flight/catalogues.h"
#include "flight_fixture.h"

namespace {

using VisualRandomnessTest = FlightTest;

constexpr glm::vec3 BLAST_AT{2.0f, 0.0f, -20.0f};
constexpr double FRAME = 1.0 / 60.0;

struct EffectCase {
  const char* name;
  std::function<void(Flight&)> fire;
};

// Every producer of a purely visual or audible draw.
const EffectCase EFFECTS[] = {
    {"sparks", [](Flight& g) { g.explode(BLAST_AT, WHITE, 4); }},
    {"stone chip and impact voice", [](Flight& g) { g.impact_effect(BLAST_AT, DamageSource::Stone); }},
    {"armoured impact voice", [](Flight& g) { g.impact_effect(BLAST_AT, DamageSource::Kinetic, true); }},
    {"light explosion", [](Flight& g) { g.destroy_effect(BLAST_AT, false); }},
    {"mid-heavy explosion", [](Flight& g) { g.destroy_effect(BLAST_AT, false, false, true); }},
    {"heavy explosion", [](Flight& g) { g.destroy_effect(BLAST_AT, true); }},
    {"cannon shot", [](Flight& g) { g.play_sound("laser"); }},
    {"effect sound", [](Flight& g) { g.play_sound("hit"); }},
    {"interface click", [](Flight& g) { g.play_ui_click(); }},
    {"camera shake",
     [](Flight& g) {
       g.shake = 0.5;
       g._update_camera(FRAME);
     }},
};

TEST_F(VisualRandomnessTest, NoEffectDrawsFromTheGamesGenerator) {
  for (const EffectCase& effect : EFFECTS) {
    Flight& game = boot();
    game.start_at_stage(1);
    engine::Rng untouched = game.rng;
    const engine::Rng looks_before = game.visual_rng;
    effect.fire(game);
    EXPECT_EQ(game.rng.randi(), untouched.randi()) << effect.name;
    // The effect did draw: from the looks' generator.
    engine::Rng looks_unused = looks_before;
    EXPECT_NE(game.visual_rng.randi(), looks_unused.randi()) << effect.name;
  }
}

TEST_F(VisualRandomnessTest, TheSameSeedPlaysTheSameFightWithOrWithoutEffects) {
  // A headless display: no hit-stop, so the effects change no timing either.
  Flight& noisy = boot(headless_display());
  Flight quiet(headless_display(), input_);
  quiet.use_fixed_seed(1234);
  quiet.start_up();
  for (Flight* game : {&noisy, &quiet}) {
    game->persist_results = false;
    game->start_at_stage(1);
  }
  for (int frame = 0; frame < 600; ++frame) {
    for (const EffectCase& effect : EFFECTS) effect.fire(noisy);
    noisy.process(FRAME);
    quiet.process(FRAME);
  }
  ASSERT_FALSE(quiet.enemies.empty());
  ASSERT_EQ(noisy.enemies.size(), quiet.enemies.size());
  for (size_t i = 0; i < quiet.enemies.size(); ++i) {
    EXPECT_EQ(noisy.enemies[i].kind, quiet.enemies[i].kind) << i;
    EXPECT_EQ(noisy.enemies[i].position, quiet.enemies[i].position) << i;
  }
  EXPECT_EQ(noisy.rng.randi(), quiet.rng.randi());
  // The rocks are targets too: the same seed lays them out alike.
  ASSERT_EQ(noisy.scenery.size(), quiet.scenery.size());
  for (size_t i = 0; i < quiet.scenery.size(); ++i)
    EXPECT_EQ(noisy.scenery[i]->position, quiet.scenery[i]->position) << i;
}

// What a node shows that an effect may pick at random or set by a clock: its place, turn, size,
// whether it shows, and a lamp's energy; one entry per node, depth first.
struct NodeLook {
  std::string name;
  glm::vec3 position, rotation, scale;
  bool visible;
  float energy;
  bool operator==(const NodeLook&) const = default;
};

void collect_looks(const engine::Node& node, std::vector<NodeLook>& looks) {
  const auto* lamp = node.as<engine::OmniLightNode>();
  looks.push_back({node.name, node.position, node.rotation, node.scale, node.visible, lamp ? lamp->energy : 0.0f});
  for (const auto& child : node.children()) collect_looks(*child, looks);
}

// The last boss brought in at once with its turrets shot away, so its craters arc and its core
// glows, while the cannon fires its muzzle flashes and blasts, heavy ones cascading, go off.
std::vector<NodeLook> fixed_seed_boss_fight(engine::Input& input) {
  Flight game(engine::PlatformFlags{}, input);
  game.use_fixed_seed(7);
  game.start_up();
  game.persist_results = false;
  game.start_at_stage(MAX_STAGE);
  for (int guard = 0; game.mode == GameMode::Upgrade && guard < 16; ++guard) game.choose_upgrade(0);
  game.attack_type = AttackType::Bullets;
  game.stage_started_at = game.run_time - BOSS_ARRIVAL;
  bool turrets_down = false;
  for (int frame = 0; frame < 150; ++frame) {
    game.invulnerable = 1e9;
    game.upgrade_xp = 0.0;
    game.next_upgrade_at = game.run_time + 1e6;
    for (EnemyRecord& enemy : game.enemies)
      if (enemy.kind == HostileKind::Boss && !turrets_down) {
        for (BossTurretRecord& turret : enemy.turrets) combat::_hit_turret(game, enemy, turret, 1e6);
        turrets_down = true;
      }
    if (frame % 20 == 0) game.destroy_effect(BLAST_AT, frame % 40 == 0);
    game.process(FRAME);
  }
  EXPECT_TRUE(turrets_down);
  EXPECT_GT(game.boss_exposure, 0.0);
  std::vector<NodeLook> looks;
  collect_looks(game.scene.root(), looks);
  return looks;
}

TEST_F(VisualRandomnessTest, TheSameSeedShowsTheSameFight) {
  // One run after the other, so a generator shared between runs or a look set by the wall clock
  // shows as a difference.
  const std::vector<NodeLook> first = fixed_seed_boss_fight(input_);
  const std::vector<NodeLook> second = fixed_seed_boss_fight(input_);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << i << " " << first[i].name;
}

}  // namespace
