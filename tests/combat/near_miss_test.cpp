// Near misses through the real updates: a hostile round passing just outside the hull grazes (the
// break gauge fills and the whoosh plays) unless the ship is dashing through it; a hostile that
// crosses the ship's line plays the fly-by.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "audio/space_feedback.h"
#include "tests/combat/combat_fixture.h"

namespace {

constexpr double STEP = 1.0 / 60.0;

struct NearMissTest : CombatTest {
  void SetUp() override {
    flags.display_name = "headless";
    CombatTest::SetUp();
    game->space_feedback = std::make_unique<SpaceFeedback>(&game->audio_mixer());
  }

  // Mixes the next quarter second as the speakers would get it and gives its loudest sample: a
  // voice that starts but is silent or muted shows here.
  float loudest_next_quarter_second() {
    engine::Mixer& mixer = game->audio_mixer();
    std::vector<float> stereo(size_t(mixer.mix_rate() / 4) * 2);
    EXPECT_TRUE(mixer.render(stereo));
    float loudest = 0.0f;
    for (float sample : stereo) loudest = std::max(loudest, std::fabs(sample));
    return loudest;
  }
};

TEST_F(NearMissTest, ARoundJustOutsideTheHullGrazesUnlessTheShipDashesThroughIt) {
  struct Case {
    const char* name;
    float offset;  // sideways from the ship as the round passes
    bool dashing;
    bool grazes;
    bool hits = false;
  };
  for (Case c : {Case{"just outside the hull", 1.0f, false, true}, Case{"too far out", 2.0f, false, false},
                 Case{"during a dash", 1.0f, true, false}, Case{"on the hull's edge", 0.6f, false, false, true},
                 Case{"on the band's outer edge", 1.45f, false, true}}) {
    game->bullets.clear();
    game->break_gauge = 0.0;
    game->stage_grazes = 0;
    game->stage_hits_taken = 0;
    game->space_feedback->reset();
    game->phase_dash_iframe = c.dashing ? 0.2 : 0.0;
    game->phase_dash_perfect_triggered = c.dashing;  // this dash has had its perfect dodge
    // One step carries the round from half a metre ahead of the ship to half a metre behind it.
    place_hostile_round(game->ship_position() + glm::vec3(c.offset, 0.0f, -0.5f)).vel = {0.0f, 0.0f, 60.0f};

    game->_update_bullets(STEP);

    EXPECT_EQ(game->stage_grazes, c.grazes ? 1 : 0) << c.name;
    EXPECT_EQ(game->stage_hits_taken, c.hits ? 1 : 0) << c.name;
    EXPECT_EQ(game->break_gauge, c.grazes ? 9.0 : 0.0) << c.name;
    EXPECT_EQ(game->space_feedback->graze_time > 0.0, c.grazes) << c.name;
    EXPECT_EQ(game->space_feedback->voice.playing(), c.grazes) << c.name;
    const float loudest = loudest_next_quarter_second();
    if (c.grazes) {
      EXPECT_GT(loudest, 0.01f) << c.name;
    } else {
      EXPECT_EQ(loudest, 0.0f) << c.name;
    }
  }
}

TEST_F(NearMissTest, AHostileCrossingTheShipsLinePlaysTheFlyBy) {
  const glm::vec3 ship = game->ship_position();
  place_enemy(HostileKind::Razor, ship + glm::vec3(5.0f, 0.0f, -6.0f));
  game->_update_enemies(STEP);
  EXPECT_FALSE(game->space_feedback->flyby_voice.playing()) << "still ahead of the ship";

  game->enemies.back().position.z = ship.z - 0.001f;
  game->_sync_enemy_node(game->enemies.back());
  game->_update_enemies(STEP);
  ASSERT_GE(game->enemies.back().position.z, ship.z);
  EXPECT_TRUE(game->space_feedback->flyby_voice.playing());
  EXPECT_GT(loudest_next_quarter_second(), 0.01f);
  EXPECT_NEAR(game->space_feedback->flyby_voice.volume_db(), -15.0 - 10.0 * 5.0 / 14.0, 0.05);
}

}  // namespace
