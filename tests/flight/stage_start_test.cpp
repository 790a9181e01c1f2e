/*
 * Tests _begin_stage, the reset that every stage opening relies on. A booted game has its fields
 * pushed off their opening values, the reset runs, and the fields are compared with the expected
 * opening. Its argument picks between two outcomes: false also gives the selected fighter a new
 * loadout, while true keeps the build, score and run time and resets only what belongs to the
 * stage. The remaining tests vary the inputs it reads, namely fighter, protocol ranks, mission
 * length and stage number.
 */
#include <gtest/gtest.h>

#include "flight_fixture.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"

namespace {

// Holds the shared way of spoiling a game before the reset. A field that _begin_stage starts to
// own should be added to dirty as well, with a value unlike its opening one, or its check could
// pass without any reset.
class StageStartTest : public FlightTest {
 protected:
  // Every field the stage reset owns, pushed off its opening value.
  void dirty(Flight& game) {
    // A stage can begin from an odd state, so the mode, the clear sequence and an open settings
    // console are all left active.
    game.mode = GameMode::Pause;
    game.clear_active = true;
    game.clear_clock = 3.0;
    game.mobile_settings_open = true;
    game.boss_zone_visible = game.boss_zone_active = game.boss_zone_inward = true;
    game.boss_zone_secondary_radius = 4.0;
    game.boss_phase = 3;
    game.boss_special_round = 5;
    game.boss_spawned = true;
    game.boss_health = 1.0;
    game.boss_laser_active = true;
    game.escort_timer = 1.0;
    game.boss_enraged = true;
    game.phase_dash_cd = 2.0;
    game.perfect_slowmo_time = 0.5;
    game.bounty_spawned = game.bounty_active = true;
    game.bounty_max_hp = 900.0;
    game.swarm_waves_triggered = 2;
    game.break_gauge = 70.0;
    game.supply_timer = 1.0;
    game.supply_index = 4;
    game.shield_time = 3.0;
    game.overdrive_time = 3.0;
    game.encounter_index = 7;
    game.formation_index = 3;
    game.combo = 12;
    game.combo_timer = 2.0;
    game.fire_timer = 0.3;
    game.spawn_timer = 5.0;
    // Zero is the spoiled value here, because a stage opens with 2.0 of invulnerability.
    game.invulnerable = 0.0;
    game.heat = 80.0;
    game.overheated = true;
    game.velocity = {3.0f, 4.0f};
    game.touch_direction = {1.0f, 0.0f};
    game.shake = game.flash = game.pickup_flash = 0.7;
    game.upgrades_pending = 2;
    game.stage_max_combo = 40;
    game.stage_hits_taken = 9;
    game.stage_dmg_cannon = 500.0;
    game.story_radio_active = true;
    game.story_radio_queue = {"s1_mid"};
    game.stage_name = "母舰决战";
    game.upgrade_xp = 12.0;
    // Scene nodes keep their state between stages just as plain fields do, so ship, camera and
    // backdrop are disturbed too.
    game.ship->position = {5.0f, 0.0f, -3.0f};
    game.ship->visible = false;
    game.cam->fov_degrees = 30.0f;
    game.jupiter->visible = true;
    game.star_field->visible = false;
    // The run's build.
    game.upgrade_stacks[size_t(Card::RapidCannon)] = 3;
    game.health = 42.0;
    game.max_health = 160.0;
    game.score = 9000;
    game.kills = 77;
    game.bombs = 1;
    game.run_time = 300.0;
    game.weapon = 3;
    game.run_upgrades = 6;
    game.attack_type = AttackType::Laser;
    game.run_dmg_cannon = 1234.0;
  }
};

TEST_F(StageStartTest, ADirtyRootComesOutAtTheStageOpening) {
  Flight& game = boot();
  dirty(game);
  // False asks for a fresh run, so both the stage state and the build from dirty have to go.
  game._begin_stage(false);

  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_FALSE(game.clear_active);
  EXPECT_FALSE(game.mobile_settings_open);
  EXPECT_FALSE(game.hangar_showcase->is_active());
  EXPECT_FALSE(game.boss_zone_visible || game.boss_zone_active || game.boss_zone_inward);
  // The resting value is -1, not zero.
  EXPECT_EQ(game.boss_zone_secondary_radius, -1.0);
  EXPECT_EQ(game.boss_phase, 1);
  EXPECT_FALSE(game.boss_spawned);
  // Compared with boss_max and not a number, because the pool depends on stage and difficulty;
  // what matters is that it is full.
  EXPECT_EQ(game.boss_health, game.boss_max);
  // Several timers open with a delay instead of zero: 12 for the escort, 16 for supplies and 0.4
  // for the first spawn.
  EXPECT_EQ(game.escort_timer, 12.0);
  EXPECT_FALSE(game.boss_enraged);
  EXPECT_EQ(game.phase_dash_cd, 0.0);
  EXPECT_EQ(game.perfect_slowmo_time, 0.0);
  EXPECT_FALSE(game.bounty_spawned || game.bounty_active);
  // It rests at 1, so a health fraction taken over it stays defined when there is no bounty.
  EXPECT_EQ(game.bounty_max_hp, 1.0);
  EXPECT_EQ(game.swarm_waves_triggered, 0);
  EXPECT_EQ(game.break_gauge, 0.0);
  EXPECT_EQ(game.supply_timer, 16.0);
  EXPECT_EQ(game.supply_index, 0);
  EXPECT_EQ(game.encounter_index, -1);
  EXPECT_EQ(game.combo, 0);
  EXPECT_EQ(game.fire_timer, 0.0);
  EXPECT_EQ(game.spawn_timer, 0.4);
  EXPECT_EQ(game.invulnerable, 2.0);
  EXPECT_EQ(game.heat, 0.0);
  EXPECT_FALSE(game.overheated);
  EXPECT_EQ(game.velocity, glm::vec2(0.0f));
  EXPECT_EQ(game.touch_direction, glm::vec2(0.0f));
  EXPECT_EQ(game.shake, 0.0);
  EXPECT_EQ(game.upgrades_pending, 0);
  EXPECT_EQ(game.stage_max_combo, 0);
  EXPECT_EQ(game.stage_dmg_cannon, 0.0);
  EXPECT_FALSE(game.story_radio_active);
  EXPECT_TRUE(game.story_radio_queue.empty());
  EXPECT_EQ(game.stage_name, "编队突破");
  EXPECT_EQ(game.upgrade_xp, 0.0);
  EXPECT_TRUE(game.enemies.empty());  // the hangar decor hostiles are gone
  EXPECT_TRUE(game.bullets.empty());
  // Scene.
  EXPECT_EQ(game.ship->position, glm::vec3(0.0f, 0.0f, 4.0f));
  // Both positions have to agree, or the ship would seem to have moved before its first frame.
  EXPECT_EQ(game.previous_ship_position, glm::vec3(0.0f, 0.0f, 4.0f));
  EXPECT_TRUE(game.ship->visible);
  EXPECT_FLOAT_EQ(game.cam->fov_degrees, 38.0f);
  EXPECT_FALSE(game.jupiter->visible);
  EXPECT_TRUE(game.star_field->visible);
  EXPECT_EQ(game.camera_anchor, CAMERA_HOME);
  // The notice joins the stage number and the stage's name.
  EXPECT_EQ(game.notice, "第 1 关 / 木星前哨");
  // A fresh run takes fighter 0's loadout.
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::RapidCannon)], 0);
  // The one card of the three checked here that fighter 0 starts with.
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::MissileRack)], 1);
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::ArcLaser)], 0);
  EXPECT_EQ(game.health, 100.0);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.bombs, 3);
  EXPECT_EQ(game.run_time, 0.0);
  EXPECT_EQ(game.weapon, 1);
  EXPECT_EQ(game.run_upgrades, 0);
  EXPECT_EQ(game.attack_type, AttackType::Bullets);
  EXPECT_EQ(game.run_dmg_cannon, 0.0);
  EXPECT_EQ(game.stage_elapsed(), 0.0);
  // The first draft is due 44 s after the run time at which the stage starts, here 0 + 44.
  EXPECT_EQ(game.next_upgrade_at, 44.0);
}

TEST_F(StageStartTest, ACarriedBuildKeepsTheRunAndResetsTheStage) {
  Flight& game = boot();
  dirty(game);
  // True carries the build over, so everything dirty wrote under the run's build must survive
  // unchanged.
  game._begin_stage(true);
  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::RapidCannon)], 3);
  EXPECT_EQ(game.health, 42.0);  // only the callers heal
  EXPECT_EQ(game.max_health, 160.0);
  EXPECT_EQ(game.score, 9000);
  EXPECT_EQ(game.kills, 77);
  EXPECT_EQ(game.bombs, 1);
  EXPECT_EQ(game.weapon, 3);
  EXPECT_EQ(game.run_upgrades, 6);
  EXPECT_EQ(game.attack_type, AttackType::Laser);
  EXPECT_EQ(game.run_dmg_cannon, 1234.0);
  // The run clock keeps going, so the stage notes where it began: 300 is its zero point and the
  // next draft falls at 300 + 44 = 344.
  EXPECT_EQ(game.stage_started_at, 300.0);
  // The score is noted in the same way, which lets the stage's own points be told apart from the
  // 9000 brought in.
  EXPECT_EQ(game.stage_start_score, 9000);
  EXPECT_EQ(game.next_upgrade_at, 344.0);
  // Stage statistics restart even though the run's totals continue, since grading looks at a
  // single stage.
  EXPECT_EQ(game.stage_hits_taken, 0);
}

TEST_F(StageStartTest, FreshLoadoutsFollowTheFighterAndProtocols) {
  struct Case {
    Fighter fighter;
    int contingency, reroll;
    double hull, defense;
    int bombs, missiles, arcs, rerolls;
    bool parry_ready;
  } cases[] = {
      {Fighter::Falcon, 0, 0, 100.0, 0.0, 3, 1, 0, 1, false},
      {Fighter::Vanguard, 1, 2, 140.0, 1.0, 5, 2, 0, 3, false},
      {Fighter::Aegis, 3, 0, 100.0, 0.0, 4, 1, 1, 1, true},
  };
  Flight& game = boot();
  for (const Case& c : cases) {
    game.selected_fighter = c.fighter;
    game.meta_protocols[4] = c.contingency;
    game.meta_protocols[0] = c.reroll;
    // The same game is reused, so the hull has to fall from Vanguard's 140 back to 100 for Aegis;
    // a loadout must replace the previous one, not add to it.
    game._begin_stage(false);
    EXPECT_EQ(game.max_health, c.hull) << int(c.fighter);
    EXPECT_EQ(game.health, c.hull) << int(c.fighter);
    EXPECT_EQ(game.defense, c.defense) << int(c.fighter);
    EXPECT_EQ(game.bombs, c.bombs) << int(c.fighter);
    EXPECT_EQ(game.upgrade_stacks[size_t(Card::MissileRack)], c.missiles) << int(c.fighter);
    EXPECT_EQ(game.upgrade_stacks[size_t(Card::ArcLaser)], c.arcs) << int(c.fighter);
    EXPECT_EQ(game.rerolls, c.rerolls) << int(c.fighter);
    EXPECT_EQ(game.aegis_shield_ready, c.parry_ready) << int(c.fighter);
    // The emergency save needs rank 3 in slot 4; rank 1 in the Vanguard row is not enough.
    EXPECT_EQ(game.contingency_save_ready, c.contingency >= 3) << int(c.fighter);
    EXPECT_EQ(game.attack_type, AttackType::Bullets) << int(c.fighter);  // fighter 2's arc waits for the laser key
  }
}

TEST_F(StageStartTest, ShortMissionsOpenTheirFirstDraftSooner) {
  Flight& game = boot();
  game.short_mission = true;
  game._begin_stage(false);
  // The wait before the first draft is 24 s here, against 44 s at full length.
  EXPECT_EQ(game.next_upgrade_at, 24.0);
}

TEST_F(StageStartTest, EachStageDressesTheBackdrop) {
  Flight& game = boot();
  struct Case {
    int stage;
    glm::vec3 rotation_degrees;
    bool ring;
  } cases[] = {{1, {8, -22, -16}, false}, {2, {12, 16, -20}, true}, {3, {6, 18, 22}, false}, {4, {10, 20, -14}, false}};
  for (const Case& c : cases) {
    // The stage number has to be set first, because _begin_stage picks the planet, ring and notice
    // from it.
    game.stage = c.stage;
    game._begin_stage(false);
    // The node stores radians, so the angles are converted back before they are compared with the
    // table.
    const glm::vec3 rotation = glm::degrees(game.backdrop_planet->rotation);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(rotation[axis], c.rotation_degrees[axis], 1e-3f) << c.stage;
    EXPECT_EQ(game.backdrop_ring->visible, c.ring) << c.stage;
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(game.notice.rfind("第 " + std::to_string(c.stage) + " 关 / ", 0), 0u) << game.notice;
  }
  // Both atmosphere shells take the stage's colour, the hidden clear-scene shell too.
  auto halo = [](engine::MeshInstanceNode& shell) {
    // The colour is read from the material's parameter, the value handed to the shader, and
    // std::get throws if that parameter holds another type.
    auto* material = dynamic_cast<engine::ShaderMaterial*>(shell.material_override.get());
    return std::get<glm::vec3>(*material->param("halo_color"));
  };
  EXPECT_EQ(halo(*game.backdrop_atmosphere.get()), halo(*game.clear_atmosphere.get()));
  // Stage 4 was the last row, so this is its colour: the final byte ff is 255 / 255 = 1.0 in blue.
  EXPECT_NEAR(halo(*game.clear_atmosphere.get()).b, 1.0f, 1e-4f);  // "4a8eff"
}

}  // namespace
