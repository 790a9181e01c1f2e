// The bounty cruiser (pods, tethers, dome, barrier, fans, counterstroke, jump) and the drone
// swarm (formation, gather, lock, dive). Both spawn and remove records inside the hostile update,
// so these also run under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/bounty.h"
#include "engine/maths/maths.h"
#include "engine/mesh/material.h"
#include "tests/combat/combat_fixture.h"

namespace {

// Plays the bounty cruiser and the drone swarm through the real enemy update, checking the
// records, notices and rewards they leave behind. A test spawns one of them, bends its state by
// hand (position, health, cooldown or countdown) and then lets steps() run the update at a fixed
// rate. Pod damage goes through hit_pod and so through the same entry as player weapons. An update
// may add or remove enemies, so the flagship is looked up again after stepping instead of being
// kept by reference.
constexpr double STEP = 1.0 / 60.0;

struct BountyTest : CombatTest {
  void SetUp() override {
    CombatTest::SetUp();
    tactics();
  }

  // Scans the list on each call, since spawns and removals can move the records. With no flagship
  // it records a failure and returns the first enemy, which needs a list that is not empty.
  EnemyRecord& flagship() {
    for (EnemyRecord& enemy : game->enemies)
      if (enemy.is_bounty) return enemy;
    ADD_FAILURE() << "no flagship on the field";
    return game->enemies.front();
  }

  void steps(double seconds) {
    // The 1e-9 keeps rounding in the summed time from adding a step: steps(STEP) runs the update
    // once, because t = STEP is no longer below the limit.
    for (double t = 0.0; t < seconds - 1e-9; t += STEP) game->_update_enemies(STEP);
  }

  // Takes a pointer to a bool member, so one helper counts swarm drones, flagships or whatever
  // else a record flags.
  int count(bool EnemyRecord::*flag) const {
    return int(
        std::count_if(game->enemies.begin(), game->enemies.end(), [&](const EnemyRecord& e) { return e.*flag; }));
  }

  int hostile_rounds() const {
    return int(
        std::count_if(game->bullets.begin(), game->bullets.end(), [](const BulletRecord& b) { return !b.friendly; }));
  }

  // A sure hit on pod `index` of the flagship, through the one damage entry.
  void hit_pod(size_t index, double amount, DamageSource source = DamageSource::Kinetic) {
    EnemyRecord& ship = flagship();
    // The pod's offset is in the ship's space. The segment runs half a metre to either side of the
    // pod along z, so it passes through the pod's centre.
    const glm::vec3 at = enemy_point_to_world(ship, ship.shield_pods[index].offset);
    game->_apply_segment_hit(ship, at + glm::vec3(0, 0, 0.5f), at - glm::vec3(0, 0, 0.5f), amount, source);
  }
};

TEST_F(BountyTest, TheCruiserArrivesWithPodsTethersDomeAndTwoSniperEscorts) {
  game->stage = 2;
  game->_spawn_bounty_cruiser();
  ASSERT_EQ(game->enemies.size(), 3u);
  const EnemyRecord& ship = flagship();
  // Health is compared through the game's own scale, so the base values 255, 50 and 24 are what is
  // tested, whatever the stage adds.
  const double scale = game->enemy_health_scale();
  EXPECT_EQ(ship.position, glm::vec3(0.0f, 0.0f, -46.0f));
  EXPECT_DOUBLE_EQ(ship.hp, 255.0 * scale);
  EXPECT_DOUBLE_EQ(ship.max_hp, ship.hp);
  EXPECT_EQ(ship.path, EnemyPath::Bounty);
  EXPECT_EQ(ship.timer, 999.0);
  ASSERT_EQ(ship.shield_pods.size(), 2u);
  EXPECT_EQ(ship.shield_pods[0].offset, glm::vec3(-3.45f, 0.1f, -1.1f)) << "the left pod first";
  for (const ShieldPodRecord& pod : ship.shield_pods) {
    EXPECT_DOUBLE_EQ(pod.hp, 50.0 * scale);
    EXPECT_TRUE(pod.link.alive());
    EXPECT_TRUE(pod.node->parent() == ship.node.get());
  }
  ASSERT_TRUE(ship.shield_barrier.alive());
  EXPECT_TRUE(ship.shield_barrier->meta<bool>("skip_hit_overlay"));
  // The flagship is first in the list, which leaves its escorts at 1 and 2.
  for (size_t i = 1; i < 3; ++i) {
    const EnemyRecord& escort = game->enemies[i];
    EXPECT_EQ(escort.kind, HostileKind::Charger);
    EXPECT_EQ(escort.role, EnemyRole::Sniper);
    EXPECT_FLOAT_EQ(std::abs(escort.position.x), 9.5f);
    EXPECT_DOUBLE_EQ(escort.hp, 24.0 * scale);
  }
  EXPECT_TRUE(game->bounty_active);
  EXPECT_EQ(game->bounty_pods_alive, 2);
  EXPECT_EQ(game->bounty_timer, 26.0);
  EXPECT_EQ(game->notice, "精英截击战 · AEGIS-G9 护航旗舰进场 · 击毁双侧护盾翼舱破盾");
  EXPECT_TRUE(game->story_stage_beats_fired["s2_aegis"]);
}

TEST_F(BountyTest, BreakingBothPodsFreezesTheJumpForSixSecondsAndAddsFour) {
  game->_spawn_bounty_cruiser();
  flagship().position.z = -18.0f;
  steps(1.0);
  const double before = flagship().bounty_timer;
  EXPECT_NEAR(before, 25.0, 0.02);
  hit_pod(0, 1000.0);
  EXPECT_EQ(game->bounty_pods_alive, 1);
  steps(STEP);
  EXPECT_FALSE(flagship().shield_pods[0].link->visible) << "a fallen pod's tether goes with it";
  EXPECT_TRUE(flagship().shield_barrier->visible);
  hit_pod(1, 1000.0);
  EXPECT_EQ(game->bounty_pods_alive, 0);
  EXPECT_EQ(game->bounty_shield_break_time, 6.0);
  const double frozen = flagship().bounty_timer;
  // One update ran between the two pod kills, so the countdown lost one STEP before the break
  // added 4 s: about 25 − 0.017 + 4 = 28.98.
  EXPECT_NEAR(frozen, before - STEP + 4.0, 1e-9);
  EXPECT_FALSE(flagship().shield_barrier->visible);
  // 5.9 s stays just inside the 6 s freeze. The next second spends its first 0.1 s on the rest of
  // the freeze and counts down for 0.9 s; the tolerance of 0.05 leaves room for three steps.
  steps(5.9);
  EXPECT_DOUBLE_EQ(flagship().bounty_timer, frozen);
  steps(1.0);
  EXPECT_NEAR(flagship().bounty_timer, frozen - 0.9, 0.05);
  EXPECT_EQ(game->bounty_shield_break_time, 0.0);
}

TEST_F(BountyTest, PodHitsCountInTheBucketOfTheWeaponThatDealtThem) {
  game->_spawn_bounty_cruiser();
  // Two different amounts show which bucket each hit went to. The second hit uses the default
  // source, Kinetic, which counts as cannon damage.
  hit_pod(0, 5.0, DamageSource::Missile);
  hit_pod(1, 3.0);
  EXPECT_EQ(game->stage_dmg_missile, 5.0);
  EXPECT_EQ(game->stage_dmg_cannon, 3.0);
  EXPECT_EQ(game->stage_dmg_laser, 0.0);
}

TEST_F(BountyTest, FansFireOnlyWithinRangeAlternatingFiveAndFourShots) {
  game->_spawn_bounty_cruiser();
  // The escorts' lances aside.
  for (size_t i = game->enemies.size(); i-- > 1;) {
    // With three records this handles index 2, then 1, and stops before the flagship at 0. The
    // node is freed first, because popping the record drops the test's way to reach it.
    game->_free_node(game->enemies[i].node);
    game->enemies.pop_back();
  }
  steps(2.0);  // still on its way in: the cooldown has run out but nothing is fired
  EXPECT_EQ(hostile_rounds(), 0);
  flagship().position.z = -20.4f;
  steps(STEP);
  EXPECT_EQ(hostile_rounds(), 5) << "at once, its cooldown having run out on the way";
  EXPECT_DOUBLE_EQ(flagship().elite_fire_cd, 1.55);
  // 1.6 s outlasts the 1.55 s cooldown by about three steps, so exactly one more fan goes out: 5 +
  // 4 = 9.
  steps(1.6);
  EXPECT_EQ(hostile_rounds(), 9);
  hit_pod(0, 1000.0);
  hit_pod(1, 1000.0);
  // Clearing the cooldown makes the third fan due on the next step. It is a five again, giving 9 +
  // 5 = 14, and the total counts on the earlier rounds still being in the list.
  flagship().elite_fire_cd = 0.0;
  steps(STEP);
  EXPECT_EQ(hostile_rounds(), 14);
  EXPECT_DOUBLE_EQ(flagship().elite_fire_cd, 1.25) << "faster once the pods are gone";
}

TEST_F(BountyTest, AtHalfHealthItStrikesBackOnceWithSixDronesAndTwoMines) {
  game->_spawn_bounty_cruiser();
  EnemyRecord& ship = flagship();
  ship.position.z = -30.0f;
  // Just above half health, so this first step must bring no drones.
  ship.hp = 0.53 * ship.max_hp;
  steps(STEP);
  EXPECT_EQ(count(&EnemyRecord::is_swarm), 0);
  // Far below half but still above zero: at zero the step would treat the flagship as killed
  // instead of letting it strike back.
  flagship().hp = 0.01;
  const std::string before = game->notice;
  game->enemies.shrink_to_fit();  // the swarm must reallocate under the flagship's step
  steps(STEP);
  EXPECT_EQ(count(&EnemyRecord::is_swarm), 6);
  EXPECT_EQ(tactics().mines.size(), 2u);
  EXPECT_EQ(game->notice, "AEGIS-G9 半血反扑 · 投放俯冲蜂群与磁雷")
      << "the counterstroke's swarm has no notice of its own";
  EXPECT_FLOAT_EQ(game->enemies.back().start_z, float(flagship().position.z) + 1.5f - 1.4f * 2.0f);
  steps(1.0);
  EXPECT_EQ(count(&EnemyRecord::is_swarm), 6) << "once only";
}

TEST_F(BountyTest, WhenTheCountdownRunsOutItJumpsAwayUnpaid) {
  game->_spawn_bounty_cruiser();
  // Half a step is left, so the single update below carries the countdown past zero.
  flagship().bounty_timer = STEP * 0.5;
  const int score = game->score;
  game->enemies.shrink_to_fit();
  steps(STEP);
  EXPECT_EQ(count(&EnemyRecord::is_bounty), 0);
  EXPECT_FALSE(game->bounty_active);
  EXPECT_EQ(game->bounty_pods_alive, 0);
  EXPECT_EQ(game->score, score);
  EXPECT_EQ(game->notice, "AEGIS-G9 精英旗舰已跃迁脱离");
  EXPECT_EQ(game->enemies.size(), 2u) << "the escorts fly on";
}

TEST_F(BountyTest, ADeflectedKineticHitFlashesTheDomeWhereItStruck) {
  game->_spawn_bounty_cruiser();
  EnemyRecord& ship = flagship();
  ship.position = {0.0f, 0.0f, -20.0f};
  // The position was written by hand, so the node is brought into line with it before the shot;
  // the strike point checked below is in the dome's own space.
  game->_sync_enemy_node(ship);
  const double hp = ship.hp;
  game->_apply_segment_hit(ship, {0.0f, 0.0f, -14.0f}, {0.0f, 0.0f, -22.0f}, 10.0);
  // With both pods standing, a kinetic hit keeps 28%: 10 × 0.28 = 2.8.
  EXPECT_NEAR(ship.hp, hp - 2.8, 1e-9);
  EXPECT_EQ(ship.shield_hit_age, 0.0);
  auto* dome = dynamic_cast<engine::ShaderMaterial*>(
      ship.shield_barrier->as<engine::MeshInstanceNode>()->material_override.get());
  ASSERT_NE(dome, nullptr);
  EXPECT_EQ(std::get<float>(*dome->param("hit_age")), 0.0f);
  const glm::vec3 local = std::get<glm::vec3>(*dome->param("hit_local"));
  EXPECT_NEAR(glm::length(local), 1.0f, 1e-4f);
  EXPECT_LT(local.z, -0.9f) << "toward the hull's front, the player's side";
}

// One swarm to spawn and what it should give. A count_override of 0 leaves the number to the
// difficulty (8 at 0, 10 at 1); a positive one sets it and the swarm arrives without a notice.
struct SwarmCase {
  int difficulty, count_override, drones;
  bool announced;
};

TEST_F(BountyTest, ItsKillPaysHealsAndOpensARareDraftWhileTheWalkGoesOn) {
  game->stage = 2;
  game->health = 50.0;
  // Walked after the flagship, as the list is walked from its end: a razor shot down this step
  // and one flying on.
  place_enemy(HostileKind::Razor, {6.0f, 0.0f, -30.0f}).hp = 0.0;
  place_enemy(HostileKind::Razor, {-6.0f, 0.0f, -30.0f});
  game->_spawn_bounty_cruiser();
  // Zero health alone removes nothing; the kill and its rewards are handled by the next enemy
  // update.
  flagship().hp = 0.0;
  // The flier is at index 1 now. Once the dead razor ahead of it is removed it is at index 0,
  // where its age is compared.
  const double flier_age = game->enemies[1].age;

  game->_update_enemies(STEP);

  EXPECT_EQ(count(&EnemyRecord::is_bounty), 0);
  EXPECT_EQ(game->kills, 2);
  // 1500 and 2200 per stage for the flagship, then the razor's 100 at combo 2.
  EXPECT_EQ(game->score, 1500 * 2 + 2200 * 2 + 100);
  EXPECT_EQ(game->health, 70.0);
  // The flagship's kill brings 55. Its draft then switches the mode to Upgrade, and the gauge
  // grows only in Play, so the razor's usual 3.5 is missing.
  EXPECT_EQ(game->break_gauge, 25.0 + 30.0) << "the razor's kill came after the draft: no gauge";
  EXPECT_FALSE(game->bounty_active);
  EXPECT_EQ(game->bounty_pods_alive, 0);
  EXPECT_TRUE(game->stage_bounty_killed);
  EXPECT_TRUE(game->bounty_ever_killed);
  EXPECT_NE(std::find(game->unlocked_story_logs.begin(), game->unlocked_story_logs.end(), "log_07"),
            game->unlocked_story_logs.end());
  EXPECT_EQ(game->mode, GameMode::Upgrade);
  EXPECT_EQ(game->upgrades_pending, 1);
  EXPECT_TRUE(game->bounty_draft_active);
  EXPECT_EQ(game->upgrade_options.size(), 3u);
  EXPECT_EQ(game->notice, "AEGIS-G9 精英旗舰击毁 · 夺得高阶模块空投");
  ASSERT_EQ(game->enemies.size(), 3u) << "the flier and the two escorts";
  EXPECT_GT(game->enemies[0].age, flier_age) << "updated after the draft opened";
}

TEST_F(BountyTest, WipingOutASwarmPaysEightHundredFiftyPerStage) {
  game->stage = 3;
  game->_spawn_drone_swarm(2);
  // Both drones die in the same update, and the squad bonus comes with the last of them.
  for (EnemyRecord& drone : game->enemies) drone.hp = 0.0;
  game->_update_enemies(STEP);
  EXPECT_TRUE(game->active_squads.empty());
  // 100 for each drone and 850 × 3 for the squad at stage 3, which is the 2550 named in the
  // notice.
  EXPECT_EQ(game->score, 100 + 100 + 850 * 3);
  EXPECT_EQ(game->notice, "蜂群全歼 · +2550 分 · 过载 +10%");
  EXPECT_NEAR(game->break_gauge, 3.5 + 3.5 + 10.0, 1e-9);
}

TEST_F(BountyTest, ASwarmIsOneSquadOfDronesInAPincerOfRanks) {
  for (const SwarmCase c : {SwarmCase{0, 0, 8, true}, SwarmCase{1, 0, 10, true}, SwarmCase{2, 6, 6, false}}) {
    // Each case starts with empty lists and no notice, so that index 3, the only squad and the
    // announcement all belong to the swarm just spawned.
    game->enemies.clear();
    game->active_squads.clear();
    game->notice.clear();
    game->difficulty = c.difficulty;
    game->_spawn_drone_swarm(c.count_override);
    ASSERT_EQ(int(game->enemies.size()), c.drones);
    EXPECT_EQ(!game->notice.empty(), c.announced);
    ASSERT_EQ(game->active_squads.size(), 1u);
    const SquadRecord& squad = game->active_squads.begin()->second;
    EXPECT_TRUE(squad.is_swarm);
    EXPECT_EQ(squad.total, c.drones);
    const EnemyRecord& fourth = game->enemies[3];  // rank 1, from the right
    EXPECT_EQ(fourth.path, EnemyPath::SwarmRight);
    EXPECT_FLOAT_EQ(fourth.position.x, 28.9f);
    // Rank 1 stands one spacing of 1.4 behind the front rank at −25.5.
    EXPECT_FLOAT_EQ(fourth.position.z, -26.9f);
    EXPECT_DOUBLE_EQ(fourth.swarm_hold_x, 10.2);
    EXPECT_DOUBLE_EQ(fourth.swarm_hold_z, -15.5);
    EXPECT_EQ(fourth.squad_id, game->active_squads.begin()->first);
    EXPECT_EQ(game->enemies[0].path, EnemyPath::SwarmLeft);
    EXPECT_NEAR(game->enemies[0].yaw, -engine::PI / 2, 1e-9);
  }
}

TEST_F(BountyTest, DronesGatherLockBehindADiveLineAndDiveThroughTheShip) {
  game->_spawn_drone_swarm(2);
  EnemyRecord& left = game->enemies[0];
  // Half a metre short of its hold point, so drone 0 locks on the next step while drone 1 is still
  // flying in.
  left.position = {float(left.swarm_hold_x) - 0.5f, 0.0f, float(left.swarm_hold_z)};
  steps(STEP);
  EXPECT_EQ(game->enemies[0].swarm_stage, 1) << "within 0.8 of its hold point";
  EXPECT_EQ(game->enemies[1].swarm_stage, 0);
  steps(0.1);
  ASSERT_EQ(game->swarm_dive_lines.size(), 1u);
  const SwarmDiveLineRecord line = game->swarm_dive_lines[0];
  EXPECT_EQ(line.alpha, 0.25);
  EXPECT_NEAR(glm::length(line.to - line.from), 22.0f, 1e-3f);

  const glm::vec3 locked = game->ship->position;
  steps(0.3);
  game->ship->position += glm::vec3(5.0f, 0.0f, 0.0f);  // too late: the target stopped following at 0.28 s
  steps(0.2);
  const EnemyRecord& diver = game->enemies[0];
  ASSERT_EQ(diver.swarm_stage, 2);
  // Measured from where the diver is now. It has been flying straight at the locked point, so the
  // direction to that point has not changed, while the ship itself now stands 5 m to the side.
  const glm::vec3 expected = glm::normalize(glm::vec3(locked.x, 0.0f, locked.z) - diver.position);
  EXPECT_GT(glm::dot(glm::normalize(diver.dive_vel), expected), 0.99f);
  EXPECT_NEAR(glm::length(diver.dive_vel), 24.0f, 1e-3f);
  EXPECT_EQ(hostile_rounds(), 1) << "drone 0 fires as it dives";
  EXPECT_TRUE(std::none_of(game->swarm_dive_lines.begin(), game->swarm_dive_lines.end(),
                           [&](const SwarmDiveLineRecord& l) { return l.from == diver.position; }));
}

}  // namespace
