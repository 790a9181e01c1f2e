// The explosion burst: its variants, the layers each builds, the cook-off
// cascade and its self-timed life.
#include "scenes/vfx/explosion_burst.h"

#include "scenes/vfx/explosion_shared.h"
#include "tests/scenes/explosion_fixture.h"

namespace {

struct ExplosionBurstTest : EffectSceneTest {
  engine::Handle<ExplosionBurst> burst(bool heavy, bool mobile, bool cascade, bool compact) {
    auto made = std::make_shared<ExplosionBurst>(1);
    made->configure(heavy, mobile, cascade, compact);
    return add(std::move(made));
  }
  static std::vector<int> emitter_counts(const ExplosionBurst& burst) {
    std::vector<int> counts;
    for (const auto& emitter : burst.emitters) counts.push_back(emitter->settings.amount);
    return counts;
  }
};

TEST_F(ExplosionBurstTest, ConfigurePicksTheVariant) {
  struct Case {
    bool heavy, cascade, compact;
    bool want_heavy, want_compact, want_cascade;
    double scale, duration;
  };
  const Case cases[] = {
      {true, false, true, true, false, true, 2.15, 1.48},      // heavy overrides compact and always cascades
      {false, false, true, false, true, false, 0.85, 0.64},    // compact
      {false, true, false, false, false, true, 1.12, 0.92},    // a normal burst may cascade too
      {false, false, false, false, false, false, 1.12, 0.92},  // normal
  };
  for (const Case& c : cases) {
    ExplosionBurst made(1);
    made.configure(c.heavy, false, c.cascade, c.compact);
    EXPECT_EQ(made.heavy, c.want_heavy);
    EXPECT_EQ(made.compact, c.want_compact);
    EXPECT_EQ(made.cascade_enabled, c.want_cascade);
    EXPECT_DOUBLE_EQ(made.base_scale, c.scale);
    EXPECT_DOUBLE_EQ(made.duration, c.duration);
  }
  ExplosionBurst unconfigured(1);
  EXPECT_DOUBLE_EQ(unconfigured.duration, 1.25);
  EXPECT_DOUBLE_EQ(unconfigured.base_scale, 1.0);
}

TEST_F(ExplosionBurstTest, EachVariantBuildsItsLayersAndParticleCounts) {
  struct Case {
    bool heavy, mobile, compact;
    bool shell, light;
    std::vector<int> counts;  // plumes, fast sparks, embers, shrapnel
  };
  const Case cases[] = {
      {false, false, false, true, true, {9, 10, 5, 4}}, {true, false, false, true, true, {18, 20, 12, 9}},
      {false, false, true, false, false, {5, 5}},       {true, true, false, false, true, {10, 12, 6, 5}},
      {false, true, false, false, true, {5, 6, 3, 3}},  {false, true, true, false, false, {3, 3}},
  };
  for (const Case& c : cases) {
    auto made = burst(c.heavy, c.mobile, c.heavy, c.compact);
    scene.advance(0.001);
    ASSERT_TRUE(made.alive());
    EXPECT_TRUE(made->flare_mesh.alive());
    EXPECT_TRUE(made->core_mesh.alive());
    EXPECT_EQ(made->refr_mesh.alive(), c.shell);
    EXPECT_EQ(made->flash_light.alive(), c.light);
    EXPECT_EQ(emitter_counts(*made.get()), c.counts);
    made->free_now();
  }
}

TEST_F(ExplosionBurstTest, ItsLayersAnimateAndHideOnTheirOwnClocks) {
  auto made = burst(false, false, false, false);
  scene.advance(0.045);  // half the flare's 0.09 s
  const float half_flare = float(6.2 * std::pow(0.5, 2.3));
  EXPECT_NEAR(float_param(*made->flare_mat, "core_intensity"), half_flare, 1e-4f);
  EXPECT_NEAR(made->core_mesh->scale.x, float((0.62 + 1.1 * std::pow(0.15, 0.42)) * 1.12), 1e-4f);
  EXPECT_NEAR(made->flash_light->energy, float(7.0 * std::pow(1.0 - 0.045 / 0.22, 2.5)), 1e-4f);
  scene.advance(0.3);
  EXPECT_FALSE(made->flare_mesh->visible);
  EXPECT_FALSE(made->core_mesh->visible);
  EXPECT_TRUE(made->refr_mesh->visible);  // 0.345 of its 0.38 s
  scene.advance(0.2);
  EXPECT_FALSE(made->refr_mesh->visible);
  EXPECT_FLOAT_EQ(made->flash_light->energy,
                  0.0f);  // stays, dark, until the burst goes
}

TEST_F(ExplosionBurstTest, AHeadlessDisplayKeepsOnlyFlareFireballAndLight) {
  use_headless_display();
  auto made = burst(true, false, true, false);
  scene.advance(0.3);
  EXPECT_TRUE(made->flare_mesh.alive());
  EXPECT_TRUE(made->core_mesh.alive());
  EXPECT_TRUE(made->flash_light.alive());
  EXPECT_FALSE(made->refr_mesh.alive());
  EXPECT_TRUE(made->emitters.empty());
  EXPECT_TRUE(made->cookoff_events.empty());
  EXPECT_TRUE(made->active_sub_fx.empty());
  scene.advance(1.2);
  EXPECT_FALSE(made.alive());
}

TEST_F(ExplosionBurstTest, TheCascadeFiresOnScheduleAroundTheCentre) {
  auto made = burst(false, false, true, false);  // a normal burst sized by its own 1.12
  scene.advance(0.01);
  ASSERT_EQ(made->cookoff_events.size(), 5u);
  // The breach due at 0 fires on the first frame: a jet, a fireball and a mini
  // flare, plus a plume.
  EXPECT_TRUE(made->cookoff_events[0].fired);
  EXPECT_FALSE(made->cookoff_events[1].fired);
  EXPECT_EQ(made->active_sub_fx.size(), 3u);
  EXPECT_EQ(children_named(*made.get(), "BreachPlume").size(), 1u);
  for (const CookoffEventRecord& event : made->cookoff_events) {
    EXPECT_NEAR(glm::length(event.dir), 1.0f, 1e-5f);
    EXPECT_GE(std::abs(event.offset.x) + std::abs(event.offset.z),
              1.0f);  // on the ellipse, off the centre
  }
  EXPECT_EQ(
      std::vector<bool>({made->cookoff_events[0].blue, made->cookoff_events[1].blue, made->cookoff_events[4].blue}),
      std::vector<bool>({true, false, true}));
  // The jet's length runs along its breach's direction.
  const SubFxRecord& jet = made->active_sub_fx[0];
  ASSERT_EQ(jet.kind, SubFxKind::Jet);
  const glm::vec3 along = glm::normalize(jet.node->basis()[1]);
  EXPECT_NEAR(glm::dot(along, made->cookoff_events[0].dir), 1.0f, 1e-4f);
}

TEST_F(ExplosionBurstTest, OneLongFrameFiresEveryBreachAndFreesPiecesAlreadyOver) {
  auto made = burst(true, false, true, false);
  scene.advance(0.001);
  scene.advance(0.3);  // past 0.29 s: the four later breaches fire in this frame
  for (const CookoffEventRecord& event : made->cookoff_events) EXPECT_TRUE(event.fired);
  // The first breach's pieces have lived 0.301 s: its flare (0.16 s) is gone;
  // the newest four each have this whole frame on them already, so their 0.16 s
  // flares are gone too.
  size_t flares = 0, cores = 0;
  for (const SubFxRecord& piece : made->active_sub_fx) {
    flares += piece.kind == SubFxKind::Flare;
    cores += piece.kind == SubFxKind::Core;
  }
  EXPECT_EQ(flares, 0u);
  EXPECT_EQ(cores, 5u);
  EXPECT_EQ(children_named(*made.get(), "BreachFlare").size(), 0u);
  EXPECT_EQ(children_named(*made.get(), "BreachPlume").size(), 5u);
  scene.advance(0.5);
  EXPECT_TRUE(made->active_sub_fx.empty());
  EXPECT_TRUE(made.alive());  // a heavy burst outlives its breaches
}

TEST_F(ExplosionBurstTest, TouchDevicesBuildNoBreachPlumes) {
  auto made = burst(true, true, true, false);
  scene.advance(0.01);
  EXPECT_EQ(made->active_sub_fx.size(),
            3u);  // the first breach's jet, fireball and flare
  EXPECT_TRUE(children_named(*made.get(), "BreachPlume").empty());
}

TEST_F(ExplosionBurstTest, ItFreesItselfInTheFrameThatReachesItsDuration) {
  auto made = burst(false, false, false, true);
  scene.advance(0.3);
  scene.advance(0.3);
  ASSERT_TRUE(made.alive());
  EXPECT_EQ(engine::group_members(*vfx_root, ExplosionBurst::GROUP).size(), 1u);
  scene.advance(0.05);
  EXPECT_FALSE(made.alive());
  EXPECT_TRUE(engine::group_members(*vfx_root, ExplosionBurst::GROUP).empty());
}

TEST_F(ExplosionBurstTest, HiddenBurstsStillFinish) {
  auto made = burst(false, false, false, false);
  vfx_root->visible = false;
  scene.advance(0.5);
  scene.advance(0.5);
  EXPECT_FALSE(made.alive());
}

TEST_F(ExplosionBurstTest, BurstsShareTheirMeshesAndParticleMaterials) {
  auto first = burst(false, false, false, false);
  auto second = burst(false, false, false, false);
  scene.advance(0.01);
  EXPECT_EQ(first->core_mesh->mesh, second->core_mesh->mesh);
  EXPECT_NE(first->core_mat, second->core_mat);
  for (size_t i = 0; i < first->emitters.size(); ++i)
    EXPECT_EQ(first->emitters[i]->settings.material, second->emitters[i]->settings.material);
}

TEST(ExplosionMeshes, TheJetRunsFromBaseToTipAndTheShardIsAThinPlate) {
  auto jet = make_crossed_jet_mesh();
  const engine::Aabb jet_box = jet->bounds();
  EXPECT_FLOAT_EQ(jet_box.position.y, 0.0f);
  EXPECT_FLOAT_EQ(jet_box.size.y, 1.0f);
  EXPECT_FLOAT_EQ(jet_box.size.x, 1.0f);
  EXPECT_FLOAT_EQ(jet_box.size.z, 1.0f);
  auto shard = make_armour_shard_mesh();
  const engine::Aabb shard_box = shard->bounds();
  EXPECT_LT(shard_box.size.y, 0.07f);
  EXPECT_GT(shard_box.size.z, 0.6f);
  // Twelve vertices for the two quads; four triangles per rim point of the
  // shard, the top ones facing up and the bottom ones down.
  EXPECT_EQ(jet->surface(0).element_count(), 12u);
  const engine::Surface& plate = shard->surface(0);
  ASSERT_EQ(plate.element_count(), 60u);
  EXPECT_GT(plate.normals[0].y, 0.9f);
  EXPECT_LT(plate.normals[3].y, -0.9f);
}

}  // namespace
