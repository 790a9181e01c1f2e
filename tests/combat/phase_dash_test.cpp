// The phase dash and the perfect dodge: refusals, the choice of direction, the motion inside its
// invulnerability, the threat check and the rewards of a perfect dodge.
#include <SDL_keycode.h>

#include <cmath>
#include <functional>

#include "engine/maths/maths.h"
#include "scenes/vfx/phase_dash_vfx.h"
#include "tests/combat/combat_fixture.h"

namespace {

constexpr double STEP = 1.0 / 60.0;

struct DashTest : CombatTest {
  // Injects a press with no release, so the key counts as held from here on, even after another
  // SetUp.
  void hold_key(int32_t key) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::Key;
    event.keycode = key;
    event.pressed = true;
    input.inject(event);
  }

  void run_dash(double seconds) {
    // The small margin keeps rounding in the running sum from adding a step: 0.3 s gives 18 steps
    // and 0.1 s gives 6. A time that is no whole number of steps is rounded up, so 0.22 s gives
    // 14.
    for (double t = 0.0; t < seconds - 1e-9; t += STEP) game->_update_phase_dash(STEP);
  }

  // Returns a copy, so a position saved before a dash stays put while the ship moves.
  glm::vec3 ship() const { return game->ship->position; }

  // A boss danger zone of the stage's pattern centred `offset` from the ship: a ring of `radius`
  // (stage 2) or an unturned cross (stage 3).
  void set_boss_zone(int stage, glm::vec3 offset, double radius, bool live) {
    game->stage = stage;
    game->boss_zone_center = ship() + offset;
    game->boss_zone_radius = radius;
    game->boss_zone_angle = 0.0;
    game->boss_zone_visible = true;
    // A zone that is visible but not active is the warning before the strike, which must not count
    // as a threat.
    game->boss_zone_active = live;
  }
};

TEST_F(DashTest, ADashStartsItsMotionInvulnerabilityAndCooldown) {
  game->trigger_phase_dash();
  // The timers are compared exactly because the trigger sets them without running any of them
  // down.
  EXPECT_EQ(game->phase_dash_time, PHASE_DASH_DURATION);
  EXPECT_EQ(game->phase_dash_iframe, PHASE_DASH_IFRAMES);
  EXPECT_EQ(game->phase_dash_cd, PHASE_DASH_COOLDOWN);
  EXPECT_FALSE(game->phase_dash_perfect_triggered);
  EXPECT_TRUE(game->hint_space_done);
}

TEST_F(DashTest, APressDuringTheCooldownIsRefusedAndOneDuringTheMotionIgnored) {
  game->trigger_phase_dash();
  game->trigger_phase_dash();
  EXPECT_EQ(game->phase_dash_reject_time, 0.0) << "a dash in motion: nothing at all";
  // Long enough to end the motion. The cooldown is still running, so the next press takes the
  // refusal path instead of being ignored.
  run_dash(0.3);
  ASSERT_GT(game->phase_dash_cd, 0.0);
  const glm::vec3 before = ship();
  game->trigger_phase_dash();
  EXPECT_EQ(game->phase_dash_reject_time, 0.24);
  EXPECT_EQ(game->phase_dash_time, 0.0);
  EXPECT_EQ(ship(), before);
}

TEST_F(DashTest, TheLastHundredthsOfTheCooldownAlreadyCountAsReady) {
  for (const auto& [cooldown, ready] : {std::pair{0.02, true}, std::pair{0.01, true}, std::pair{0.021, false}}) {
    // A fresh fight for each case, so the dash and refusal timers of the last one cannot leak into
    // the next.
    SetUp();
    game->phase_dash_cd = cooldown;
    EXPECT_EQ(game->phase_dash_ready(), ready) << "cooldown " << cooldown;
    // The trigger must agree with phase_dash_ready at the boundary: 0.02 s left still dashes,
    // 0.021 s is refused.
    game->trigger_phase_dash();
    EXPECT_EQ(game->phase_dash_time > 0.0, ready) << "cooldown " << cooldown;
    EXPECT_EQ(game->phase_dash_reject_time > 0.0, !ready) << "cooldown " << cooldown;
  }
}

TEST_F(DashTest, NoDashOutsidePlayDuringTheClearOrUnderTheSettingsConsole) {
  struct Case {
    const char* name;
    void (*set)(Flight&);
  };
  const Case cases[] = {
      {"paused", [](Flight& g) { g.mode = GameMode::Pause; }},
      {"stage clear", [](Flight& g) { g.clear_active = true; }},
      {"settings open", [](Flight& g) { g.mobile_settings_open = true; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(*game);
    game->trigger_phase_dash();
    EXPECT_EQ(game->phase_dash_time, 0.0) << c.name;
    // These states drop the press silently, unlike the cooldown, which shows a refusal.
    EXPECT_EQ(game->phase_dash_reject_time, 0.0) << c.name;
  }
}

// The order of preference is held keys, then the ship's drift, then away from the nearest hostile
// round, then the last movement, then right. The cases climb this order, and later ones leave a
// weaker source set to show that it loses.
TEST_F(DashTest, TheDirectionComesFromTheFirstSourceThatHasOne) {
  struct Case {
    const char* name;
    std::function<void(DashTest&)> set;
    glm::vec2 direction;
  };
  // Two keys together give (-1, -1), which is scaled to length 1, so a diagonal dash is no faster
  // than a straight one: about 0.707 on each axis.
  const float diagonal = std::sqrt(0.5f);
  // Held keys stay held from case to case, so the keys come last.
  const Case cases[] = {
      {"nothing at all: straight right", [](DashTest&) {}, {1.0f, 0.0f}},
      {"the last movement",
       [](DashTest& t) {
         t.game->last_move_dir = {0.0f, -1.0f};
       },
       {0.0f, -1.0f}},
      {"away from a round on the right",
       [](DashTest& t) {
         t.game->last_move_dir = {0.0f, -1.0f};
         // Three metres to the right, so the dash goes left. The 8 m of depth counts toward the
         // distance but not toward the direction.
         t.place_hostile_round(t.ship() + glm::vec3(3.0f, 0.0f, -8.0f));
       },
       {-1.0f, 0.0f}},
      {"a round beyond 12 m is ignored",
       [](DashTest& t) { t.place_hostile_round(t.ship() + glm::vec3(-3.0f, 0.0f, -12.5f)); },
       {1.0f, 0.0f}},
      {"the nearer of two rounds",
       [](DashTest& t) {
         t.place_hostile_round(t.ship() + glm::vec3(2.0f, 0.0f, -10.0f));
         // About 5.1 m away against 10.2 m for the other, and placed second, so taking the first
         // round found would send the ship the wrong way.
         t.place_hostile_round(t.ship() + glm::vec3(-1.0f, 0.0f, -5.0f));
       },
       {1.0f, 0.0f}},
      {"the ship's drift over a round",
       [](DashTest& t) {
         // On its own this round would send the ship left, as in the earlier case.
         t.place_hostile_round(t.ship() + glm::vec3(3.0f, 0.0f, -8.0f));
         t.game->velocity = {0.0f, 3.0f};
       },
       {0.0f, 1.0f}},
      {"keys over the drift",
       [](DashTest& t) {
         t.game->velocity = {0.0f, 3.0f};
         t.hold_key(SDLK_a);
         t.hold_key(SDLK_s);
       },
       {-diagonal, -diagonal}},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(*this);
    game->trigger_phase_dash();
    EXPECT_NEAR(game->phase_dash_dir.x, c.direction.x, 1e-5) << c.name;
    EXPECT_NEAR(game->phase_dash_dir.y, c.direction.y, 1e-5) << c.name;
    // A dash with no sideways part rolls as one to the right does, because zero counts as right.
    EXPECT_EQ(game->phase_dash_roll_sign, c.direction.x >= 0.0f ? -1.0 : 1.0) << c.name;
  }
}

// The expected path is summed here with the same steps as the game takes, since the speed changes
// during the dash and a closed formula would not match the stepped motion.
TEST_F(DashTest, TheDashCoversItsDistanceRollsOnceAndOutlastsItsMotionWithInvulnerability) {
  const glm::vec3 start = ship();
  game->trigger_phase_dash();
  double expected = 0.0, left = PHASE_DASH_DURATION;
  for (int i = 0; i < 14; ++i) {
    // The time is lowered before the speed is read, and stops at zero so that the progress p ends
    // at exactly 1 although 14 steps last slightly longer than the motion.
    left = std::max(0.0, left - STEP);
    const double p = 1.0 - left / PHASE_DASH_DURATION;
    // Over the dash the sine's argument runs from 0.1 to 0.95 of pi: the speed starts near 13.6
    // m/s, peaks at 44 a little before halfway and ends near 6.9. The last step still counts as a
    // full one.
    expected += 44.0 * std::sin(engine::PI * std::clamp(0.85 * p + 0.1, 0.05, 0.98)) * STEP;
    game->_update_phase_dash(STEP);
  }
  EXPECT_EQ(game->phase_dash_time, 0.0);
  EXPECT_NEAR(ship().x - start.x, expected, 1e-3);
  EXPECT_GT(expected, 5.0);
  EXPECT_NEAR(ship().z, start.z, 1e-6);
  // The remainder folds a full turn in either direction onto zero, so rounding just under or over
  // a turn gives a tiny value and not one near 2 pi.
  EXPECT_NEAR(std::remainder(game->ship->rotation.z, 2.0 * engine::PI), 0.0, 1e-4) << "one whole roll";
  EXPECT_NEAR(game->phase_dash_iframe, PHASE_DASH_IFRAMES - 14 * STEP, 1e-9);
  EXPECT_GT(game->phase_dash_iframe, 0.0) << "invulnerable 0.06 s past the motion";
}

TEST_F(DashTest, DashingIntoTheEdgeOfThePlayBoxStopsAtTheEdge) {
  // With nothing else to steer it the dash goes right, and its more than 5 m of travel would carry
  // the ship past the limit.
  game->ship->position = {15.0f, 0.0f, 0.0f};
  game->trigger_phase_dash();
  run_dash(0.22);
  // The position is stored as float, so the limit must be rounded the same way for an exact
  // comparison.
  EXPECT_EQ(ship().x, float(PLAYER_X_LIMIT));
}

TEST_F(DashTest, ADashWithNoThreatNearIsNoPerfectDodge) {
  // About 2.7 m away, outside the threat radius for rounds, yet near enough to steer the dash. The
  // ship goes right, away from it, so the gap grows.
  place_hostile_round(ship() + glm::vec3(-2.5f, 0.0f, -1.0f));
  game->trigger_phase_dash();
  run_dash(0.3);
  EXPECT_FALSE(game->phase_dash_perfect_triggered);
  // Still the full value after 0.3 s: _update_phase_dash runs down the motion and the
  // invulnerability but not the cooldown, so a lower value here would mean a perfect dodge had
  // trimmed it.
  EXPECT_EQ(game->phase_dash_cd, PHASE_DASH_COOLDOWN);
  EXPECT_EQ(game->stage_perfect_dodges, 0);
}

// The threat check runs inside the trigger itself, so no step follows it. The radius for rounds
// lies between 2.3 and 2.4 m, while hostiles count from at least 2.8 m; friendly rounds and
// hostiles without hp do not count.
TEST_F(DashTest, EachThreatWithinItsRadiusGrantsAPerfectDodge) {
  struct Case {
    const char* name;
    std::function<void(DashTest&)> set;
    bool perfect;
  };
  const Case cases[] = {
      {"a round at 2.3 m", [](DashTest& t) { t.place_hostile_round(t.ship() + glm::vec3(0.0f, 0.0f, -2.3f)); }, true},
      {"a round at 2.4 m", [](DashTest& t) { t.place_hostile_round(t.ship() + glm::vec3(0.0f, 0.0f, -2.4f)); }, false},
      {"a friendly round", [](DashTest& t) { t.game->shoot(t.ship() + glm::vec3(0.0f, 0.0f, -1.0f), {}, true); },
       false},
      {"a hostile at 2.8 m",
       [](DashTest& t) { t.place_enemy(HostileKind::Razor, t.ship() + glm::vec3(0.0f, 0.0f, -2.8f)); }, true},
      {"a dead hostile",
       [](DashTest& t) { t.place_enemy(HostileKind::Razor, t.ship() + glm::vec3(0.0f, 0.0f, -1.0f)).hp = 0.0; }, false},
      {"the live gravity ring over the ship",
       [](DashTest& t) {
         // The centre is 5 m to the left and the radius is 5, so the ship sits right on the rim.
         t.set_boss_zone(2, {-5.0f, 0.0f, 0.0f}, 5.0, true);
       },
       true},
      {"the gravity ring over the ship, only telegraphed",
       [](DashTest& t) {
         t.set_boss_zone(2, {-5.0f, 0.0f, 0.0f}, 5.0, false);
       },
       false},
      {"the live gravity ring 3 m off",
       [](DashTest& t) {
         // The centre is 8 m away, which leaves the ship 3 m outside a ring of radius 5.
         t.set_boss_zone(2, {-8.0f, 0.0f, 0.0f}, 5.0, true);
       },
       false},
      {"on an arm of the live magnetic cross",
       [](DashTest& t) {
         // The ship is 6 m from the centre with no sideways offset, so it lies along an arm of the
         // unturned cross. The radius of 0 does not matter to this pattern.
         t.set_boss_zone(3, {0.0f, 0.0f, -6.0f}, 0.0, true);
       },
       true},
      {"between the arms of the live magnetic cross",
       [](DashTest& t) {
         // Offset equally on both axes, the ship is on the diagonal, as far from one arm as from
         // the other.
         t.set_boss_zone(3, {-3.0f, 0.0f, -3.0f}, 0.0, true);
       },
       false},
      {"the dash lesson, nothing near",
       [](DashTest& t) {
         t.game->tutorial_mode = true;
         // The lesson grants the dodge without a threat, so the player can finish it by just
         // dashing.
         t.game->tutorial_step = 4;
       },
       true},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(*this);
    game->trigger_phase_dash();
    EXPECT_EQ(game->phase_dash_perfect_triggered, c.perfect) << c.name;
  }
}

TEST_F(DashTest, ARoundThatComesNearDuringTheInvulnerabilityIsAPerfectDodgeOnce) {
  game->trigger_phase_dash();
  run_dash(0.1);
  ASSERT_FALSE(game->phase_dash_perfect_triggered);
  // Placed around the ship where the dash has brought it by now. Both are in reach during the same
  // step, and together they must count as one dodge.
  place_hostile_round(ship() + glm::vec3(1.0f, 0.0f, -1.0f));
  place_hostile_round(ship() + glm::vec3(-1.0f, 0.0f, 1.0f));
  game->_update_phase_dash(STEP);
  EXPECT_TRUE(game->phase_dash_perfect_triggered);
  EXPECT_EQ(game->stage_perfect_dodges, 1);
  // Closer than the first two and still inside the invulnerability, so nothing but the
  // once-per-dash flag holds back a second reward.
  place_hostile_round(ship() + glm::vec3(0.5f, 0.0f, 0.0f));
  game->_update_phase_dash(STEP);
  EXPECT_EQ(game->stage_perfect_dodges, 1) << "at most once per dash";
}

// The first round, at 1 m, sets off the dodge; the others test how far the clearing reaches. No
// step is run, so distances are measured from where the ship stood at the press.
TEST_F(DashTest, APerfectDodgeClearsNearbyRoundsAndPaysItsRewards) {
  game->combo = 4;
  game->score = 1000;
  place_hostile_round(ship() + glm::vec3(1.0f, 0.0f, 0.0f));
  place_hostile_round(ship() + glm::vec3(0.0f, 0.0f, -5.0f));
  place_hostile_round(ship() + glm::vec3(0.0f, 0.0f, -5.5f));
  game->trigger_phase_dash();
  ASSERT_TRUE(game->phase_dash_perfect_triggered);
  EXPECT_EQ(game->perfect_dodge_cleared_count, 2);
  // Cleared rounds stay on the list with no life left, so the indices below still match the order
  // in which they were placed.
  EXPECT_EQ(game->bullets[0].life, 0.0);
  EXPECT_EQ(game->bullets[1].life, 0.0);
  EXPECT_GT(game->bullets[2].life, 0.0) << "beyond 5.2 m";
  EXPECT_EQ(game->score, 1000 + 360);
  // A perfect dodge adds 3 to the combo, here 4 to 7, and restarts the combo clock in full.
  EXPECT_EQ(game->combo, 7);
  EXPECT_EQ(game->stage_max_combo, 7);
  EXPECT_NEAR(game->combo_timer, game->combo_duration(), 1e-9);
  EXPECT_EQ(game->perfect_slowmo_time, PERFECT_SLOWMO_DURATION);
  EXPECT_EQ(game->perfect_dodge_ring_time, 0.52);
  EXPECT_EQ(game->perfect_dodge_callout_time, 1.45);
  EXPECT_EQ(game->hit_stop_timer, 0.055);
  EXPECT_EQ(game->pickup_flash, 0.38);
}

TEST_F(DashTest, APerfectDodgeWithNothingToClearStillScoresAndHeadlessSkipsTheHitStop) {
  // Set before SetUp runs again, so that the new fight is built with the headless display.
  flags.display_name = "headless";
  SetUp();
  place_enemy(HostileKind::Razor, ship() + glm::vec3(0.0f, 0.0f, -2.0f));
  game->trigger_phase_dash();
  EXPECT_EQ(game->perfect_dodge_cleared_count, 0);
  EXPECT_EQ(game->score, 180);
  // The same dodge with a display sets this to 0.055.
  EXPECT_EQ(game->hit_stop_timer, 0.0);
}

TEST_F(DashTest, ThePerfectDodgeTrimsTheCooldownByTheCapacitorProtocol) {
  // Each protocol level takes a further 0.2 s off: 2.8 at level 0, 2.8 - 3 x 0.2 = 2.2 at level 3.
  for (const auto& [level, cooldown] : {std::pair{0, 2.8}, std::pair{1, 2.6}, std::pair{3, 2.2}}) {
    SetUp();
    game->meta_protocols[3] = level;
    place_enemy(HostileKind::Razor, ship() + glm::vec3(0.0f, 0.0f, -2.0f));
    game->trigger_phase_dash();
    EXPECT_NEAR(game->phase_dash_cd, cooldown, 1e-9) << "level " << level;
  }
}

TEST_F(DashTest, TheFirstFighterAtTopMasteryStretchesARunningOverdriveAndNeverShortensIt) {
  // From 5.5 s the reward stops at 6 s; a firepower crate's 8 s is longer than the reward reaches.
  for (const auto& [running, stretched] : {std::pair{2.0, 3.0}, std::pair{5.5, 6.0}, std::pair{8.0, 8.0}}) {
    SetUp();
    game->selected_fighter = Fighter::Falcon;
    // Index 0 is this fighter's slot in the mastery list, and 3 is the top level that unlocks the
    // reward.
    game->fighter_mastery[0] = 3;
    game->overdrive_time = running;
    place_enemy(HostileKind::Razor, ship() + glm::vec3(0.0f, 0.0f, -2.0f));
    game->trigger_phase_dash();
    EXPECT_EQ(game->overdrive_time, stretched) << "overdrive " << running << " s";
  }
}

TEST_F(DashTest, TheDashLeavesAfterimagesAndStreaksAlongTheWay) {
  auto vfx = std::make_shared<PhaseDashVfx>();
  game->scene.root().add_child(vfx);
  game->phase_dash_vfx = vfx;
  game->trigger_phase_dash();
  // The press itself leaves one afterimage and three streaks, before any motion.
  EXPECT_EQ(vfx->_ghosts.size(), 1u);
  EXPECT_EQ(vfx->_streaks.size(), 3u);
  game->_update_phase_dash(STEP);
  EXPECT_EQ(vfx->_ghosts.size(), 2u) << "the first afterimage comes on the first step";
  // Runs on past the end of the motion, so the count covers the whole dash.
  run_dash(0.22);
  EXPECT_GE(vfx->_ghosts.size(), 5u);
}

}  // namespace
