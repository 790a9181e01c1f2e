// Effects draw from their own generator, so sparks, pitch jitter and camera shake never shift the
// game's seeded sequence: the same seed plays the same fight whatever the effects did.
#include <gtest/gtest.h>

#include <functional>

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

}  // namespace
