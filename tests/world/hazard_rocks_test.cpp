/*
 * Boots a headless-style Flight through the shared fixture and drives its hazard rock pool from
 * outside, calling the stage reset, the kind switch, the stage sync and the drift step directly.
 * The rocks are plain scene nodes whose state lives in metadata such as hit points, kind, hit
 * half-axes, respawn time and whether they take part in the stage, so the checks read and
 * overwrite that metadata. A test sets the stage and resets its hazards before it syncs or
 * advances them, because the reset is what writes the taking-part flag. Random placements are
 * checked against ranges, while drift, damage and timers are checked with worked numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/flight/flight_fixture.h"

namespace {

using HazardRocksTest = FlightTest;

// The bounds-checked at() throws for an index outside the pool, which fails the test instead of
// reading past the end. The handle itself is dereferenced unchecked, so the rock must still be
// alive.
engine::Node& rock_at(Flight& game, size_t index) { return *game.scenery.at(index).get(); }

// Walks depth first and includes the node itself, with a parent listed before its children. Mesh
// nodes without a mesh assigned are left out. The raw pointers own nothing and are good only while
// the tree they came from lives.
std::vector<engine::MeshInstanceNode*> meshes_below(engine::Node& node) {
  std::vector<engine::MeshInstanceNode*> found;
  if (auto* mesh = node.as<engine::MeshInstanceNode>(); mesh && mesh->mesh) found.push_back(mesh);
  for (const auto& child : node.children()) {
    for (auto* mesh : meshes_below(*child)) found.push_back(mesh);
  }
  return found;
}

// Counts direct children only, so a node of the same name deeper inside a model does not add to
// the result.
int children_named(const engine::Node& node, const std::string& name) {
  int count = 0;
  for (const auto& child : node.children()) count += child->name == name;
  return count;
}

// The false default matters before the first stage reset, when the rocks do not carry the flag
// yet.
int enabled_rocks(Flight& game) {
  int count = 0;
  for (auto& rock : game.scenery) count += rock->meta<bool>("stage_enabled", false);
  return count;
}

// A pooled rock given a known size, as if the build had drawn a diameter of 2.
engine::Node& rock_of_diameter_two(Flight& game, size_t index) {
  // Diameter and radius are stored separately, so both must be set together. The hit points do not
  // follow by themselves: max_hp keeps its old value until a switch to another kind works it out
  // again from the diameter.
  engine::Node& rock = rock_at(game, index);
  rock.set_meta("diameter", 2.0);
  rock.set_meta("radius", 1.0);
  return rock;
}

TEST_F(HazardRocksTest, ThePoolIsTenMeteorsPlacedAheadOfTheShip) {
  Flight& game = boot();
  ASSERT_EQ(game.scenery.size(), size_t(SCENERY_POOL_SIZE));
  const auto& regolith = game.hazard_materials.at("meteor");
  EXPECT_TRUE(regolith->param("noise_tex").has_value());
  for (size_t i = 0; i < game.scenery.size(); ++i) {
    engine::Node& rock = rock_at(game, i);
    SCOPED_TRACE(i);
    // The default of -1 matches no index, so a rock that lacks the entry fails here even at index
    // 0.
    EXPECT_EQ(rock.meta<int64_t>("variant_idx", -1), int64_t(i));
    const double diameter = rock.meta<double>("diameter");
    EXPECT_GE(diameter, 1.15);
    EXPECT_LE(diameter, 2.75);
    EXPECT_DOUBLE_EQ(rock.meta<double>("radius"), diameter / 2.0);
    // Hit points grow with size: the smallest rock, 1.15 across, has 4 + 2.3 = 6.3 and the
    // largest, 2.75 across, has 9.5.
    EXPECT_DOUBLE_EQ(rock.meta<double>("max_hp"), 4.0 + 2.0 * diameter);
    EXPECT_DOUBLE_EQ(rock.meta<double>("hp"), rock.meta<double>("max_hp"));
    EXPECT_EQ(rock.meta<std::string>("hazard_kind"), "meteor");
    // Zero means no respawn is pending. The default of -1 keeps a missing entry from passing as
    // zero.
    EXPECT_EQ(rock.meta<double>("respawn", -1.0), 0.0);
    // Building the pool does not choose who takes part. The flag first appears with a stage reset,
    // which is why later tests read it without a default only after one.
    EXPECT_FALSE(rock.has_meta("stage_enabled"));

    // The fallback of 99 lies far outside the placement range, so a missing entry cannot pass for
    // a real position.
    const glm::vec3 at = rock.meta<glm::vec3>("initial_position", glm::vec3(99.0f));
    EXPECT_EQ(at, rock.position);
    EXPECT_LE(std::abs(at.x), 18.5f);
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_GE(at.z, -60.0f);
    EXPECT_LE(at.z, -34.0f);

    // Indexes 0 and 5 get the stretched shape and the faster tumble. The stretch sits on the rock
    // node, while the fit at the end of this loop is measured on its child, so the longest side
    // there equals the diameter for lumpy rocks as well.
    const bool lumpy = i % 5 == 0;
    EXPECT_EQ(rock.scale, lumpy ? glm::vec3(1.22f, 0.86f, 0.94f) : glm::vec3(1.0f));
    EXPECT_EQ(rock.meta<glm::vec3>("spin"), lumpy ? glm::vec3(0.22f, 0.38f, 0.45f) : glm::vec3(0.12f, 0.22f, 0.08f));

    ASSERT_GT(rock.child_count(), 0u);
    EXPECT_EQ(rock.child(0)->name, "MeteorVisual");
    EXPECT_EQ(active_hazard_visual(rock), rock.child(0));
    const auto meshes = meshes_below(rock);
    ASSERT_FALSE(meshes.empty());
    for (auto* mesh : meshes) EXPECT_EQ(mesh->material_override, regolith) << "one shared regolith material";
    // The meteor model is fitted to the diameter.
    EXPECT_NEAR(game.model_bounds(*rock.child(0)).longest_side(), diameter, 1e-3);
  }
}

TEST_F(HazardRocksTest, DistantRocksAreTwoOnTouchDevicesAndThreeElsewhere) {
  engine::PlatformFlags touch;
  touch.touch_preview = true;
  // The Flight is booted anew for each device kind because the number of distant rocks is settled
  // while the game is built.
  for (const auto& [flags, expected] : {std::pair{desktop(), size_t(3)}, std::pair{touch, size_t(2)}}) {
    Flight& game = boot(flags);
    ASSERT_EQ(game.distant_scenery.size(), expected);
    for (auto& handle : game.distant_scenery) {
      engine::Node& rock = *handle.get();
      const double speed = rock.meta<double>("speed");
      EXPECT_GE(speed, 4.0);
      EXPECT_LE(speed, 7.5);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(rock.meta<glm::vec3>("spin")[axis], 0.05f);
        EXPECT_LE(rock.meta<glm::vec3>("spin")[axis], 0.2f);
      }
      // The distant field lies to the left of and below the flight plane, which the hazard rocks
      // keep at y = 0, so the two groups do not share space when placed.
      EXPECT_GE(rock.position.x, -46.0f);
      EXPECT_LE(rock.position.x, -10.0f);
      EXPECT_GE(rock.position.y, -26.0f);
      EXPECT_LE(rock.position.y, -12.0f);
      EXPECT_GE(rock.position.z, -95.0f);
      EXPECT_LE(rock.position.z, -50.0f);
      for (auto* mesh : meshes_below(rock)) EXPECT_EQ(mesh->material_override, game.hazard_materials.at("meteor"));
    }
  }
}

TEST_F(HazardRocksTest, EachStageHasItsKind) {
  Flight& game = boot();
  // Stages 0 and 5 probe either side of the regular range: both fall through to satellites, just
  // as stage 4 does.
  const std::pair<int, HazardKind> cases[] = {{0, HazardKind::Satellite}, {1, HazardKind::Meteor},
                                              {2, HazardKind::Ice},       {3, HazardKind::Crystal},
                                              {4, HazardKind::Satellite}, {5, HazardKind::Satellite}};
  for (const auto& [stage, kind] : cases) {
    game.stage = stage;
    EXPECT_EQ(game._stage_hazard_kind(0), kind) << stage;
    EXPECT_EQ(game._stage_hazard_kind(7), kind) << "the index never changes the answer";
  }
}

TEST_F(HazardRocksTest, SwitchingKindShowsItsModelWithItsHitPointsAndShape) {
  Flight& game = boot();
  // The expected hit points belong to a diameter of 2. For the meteor that is 4 + 2 * 2 = 8; the
  // other kinds have their own sums, so equal values for crystal and meteor do not mean a shared
  // formula.
  struct Case {
    HazardKind kind;
    size_t index;
    double hp;
  } cases[] = {{HazardKind::Ice, 2, 5.8},
               {HazardKind::Crystal, 3, 8.0},
               {HazardKind::Satellite, 4, 11.0},
               {HazardKind::Meteor, 5, 8.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(hazard_kind_name(c.kind)));
    engine::Node& rock = rock_of_diameter_two(game, c.index);
    // Start from another kind so that every case really switches.
    game._set_hazard_kind(rock, c.kind == HazardKind::Ice ? HazardKind::Crystal : HazardKind::Ice);
    // A nearly dead rock makes the refill visible: if the switch kept the old hit points, 0.5
    // would remain.
    rock.set_meta("hp", 0.5);
    game._set_hazard_kind(rock, c.kind);

    EXPECT_EQ(rock.meta<std::string>("hazard_kind"), hazard_kind_name(c.kind));
    EXPECT_NEAR(rock.meta<double>("max_hp"), c.hp, 1e-9);
    EXPECT_NEAR(rock.meta<double>("hp"), c.hp, 1e-9);
    // The meteor model is hidden, not freed, while another kind is shown, so that switching back
    // needs no rebuild.
    engine::Node* meteor = rock.find_child("MeteorVisual");
    ASSERT_NE(meteor, nullptr);
    EXPECT_EQ(meteor->visible, c.kind == HazardKind::Meteor);
    if (c.kind == HazardKind::Meteor) {
      EXPECT_EQ(children_named(rock, "ActiveHazardVisual"), 0);
      EXPECT_EQ(active_hazard_visual(rock), meteor);
      continue;
    }
    ASSERT_EQ(children_named(rock, "ActiveHazardVisual"), 1);
    engine::Node* visual = active_hazard_visual(rock);
    ASSERT_NE(visual, nullptr);
    ASSERT_GT(visual->child_count(), 0u);
    EXPECT_EQ(visual->child(0)->name, hazard_model(c.kind, int(c.index)));
    // The visual's local transform is passed in so that the box is measured in the rock's space,
    // after the visual has scaled and shifted the model. Without it the size and centre would be
    // those of the model inside its wrapper.
    const engine::Aabb model_box = game.model_bounds(*visual->child(0), visual->local_transform());
    EXPECT_NEAR(model_box.longest_side(), 2.0 * hazard_kind_def(c.kind).size_factor, 1e-3);
    EXPECT_NEAR(glm::length(model_box.center()), 0.0f, 1e-3) << "centred on the rock";
    // The half-axes take in everything the visual shows, the satellite's beacon included.
    const engine::Aabb box = game.model_bounds(*visual);
    const glm::vec3 radii = rock.meta<glm::vec3>("hit_radii");
    // Each half-axis is half the box side plus a margin of 0.1, so a side of 2.0 gives 1.1.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(radii[axis], box.size[axis] / 2.0f + 0.1f, 1e-4);
    EXPECT_EQ(game._hazard_radii(rock), radii);
  }
}

TEST_F(HazardRocksTest, IceAndCrystalPickTheirModelByPoolIndexParity) {
  Flight& game = boot();
  // Instances share their model's meshes, so a mesh tells which model a visual shows.
  auto shows_model = [&](engine::Node& visual, const std::string& asset) {
    // Node pointers differ between instances, so the comparison goes through the mesh each node
    // refers to.
    const auto shown = meshes_below(visual);
    // The instance must outlive the node pointers taken from it.
    const auto instance = game.model_cache.get(asset)->instantiate();
    const auto reference = meshes_below(*instance);
    // The empty checks come first because front() on an empty vector is undefined behaviour.
    return !shown.empty() && !reference.empty() && shown.front()->mesh == reference.front()->mesh;
  };
  // Both ends of the pool are tried with an even and an odd index each, so a rule based on halves
  // of the pool would fail.
  for (size_t index : {0u, 1u, 6u, 7u}) {
    engine::Node& rock = rock_at(game, index);
    const std::string suffix = index % 2 == 0 ? "_a" : "_b";
    game._set_hazard_kind(rock, HazardKind::Ice);
    EXPECT_TRUE(shows_model(*active_hazard_visual(rock), "hazard_ice" + suffix)) << index;
    game._set_hazard_kind(rock, HazardKind::Crystal);
    EXPECT_TRUE(shows_model(*active_hazard_visual(rock), "hazard_crystal" + suffix)) << index;
  }
}

TEST_F(HazardRocksTest, SwitchingToTheSameKindKeepsTheDamage) {
  Flight& game = boot();
  engine::Node& rock = rock_of_diameter_two(game, 1);
  // The pool starts out as meteors, so the first pass finds the kind already set, while the second
  // makes a real switch to ice before it repeats the call.
  for (HazardKind kind : {HazardKind::Meteor, HazardKind::Ice}) {
    game._set_hazard_kind(rock, kind);
    // Taken after the first call, since a real switch replaces the visual and would leave an
    // earlier pointer dangling.
    engine::Node* visual = active_hazard_visual(rock);
    rock.set_meta("hp", 1.5);
    game._set_hazard_kind(rock, kind);
    EXPECT_EQ(rock.meta<double>("hp"), 1.5) << hazard_kind_name(kind);
    EXPECT_EQ(active_hazard_visual(rock), visual) << "the visual is kept too";
  }
  // A lost visual is rebuilt, and the hit points with it.
  active_hazard_visual(rock)->free_now();
  // The kind entry still says ice here, so matching kinds alone are not enough to skip the work:
  // the visual must exist too. The damaged 1.5 goes back to the full 5.8 for a diameter of 2.
  game._set_hazard_kind(rock, HazardKind::Ice);
  EXPECT_NE(active_hazard_visual(rock), nullptr);
  EXPECT_NEAR(rock.meta<double>("hp"), 5.8, 1e-9);
}

TEST_F(HazardRocksTest, AKindChangeFreesTheOldVisual) {
  Flight& game = boot();
  engine::Node& rock = rock_at(game, 2);
  game._set_hazard_kind(rock, HazardKind::Ice);
  // A handle can be asked whether its node is still alive, which a raw pointer cannot once the
  // node is freed.
  engine::Handle<engine::Node> ice(active_hazard_visual(rock));
  const size_t children = rock.child_count();
  game._set_hazard_kind(rock, HazardKind::Satellite);
  EXPECT_FALSE(ice.alive());
  // An equal child count shows that the satellite replaced the ice. A visual merely hidden would
  // have left one child more.
  EXPECT_EQ(rock.child_count(), children);
  game._set_hazard_kind(rock, HazardKind::Meteor);
  EXPECT_EQ(children_named(rock, "ActiveHazardVisual"), 0);
  // Only the meteor visual remains, the child the rock was built with.
  EXPECT_EQ(rock.child_count(), 1u);
}

TEST_F(HazardRocksTest, CrystalBasaltStaysRegolith) {
  Flight& game = boot();
  engine::Node& rock = rock_at(game, 3);
  game._set_hazard_kind(rock, HazardKind::Crystal);
  int basalt = 0, crystal = 0;
  for (auto* mesh : meshes_below(*active_hazard_visual(rock))) {
    // A crystal model mixes two materials, and the mesh name decides which one a part gets.
    // Renaming the basalt meshes in the model would therefore turn them into crystal.
    const bool is_basalt = mesh->name.find("Basalt") != std::string::npos;
    EXPECT_EQ(mesh->material_override, game.hazard_materials.at(is_basalt ? "meteor" : "crystal")) << mesh->name;
    (is_basalt ? basalt : crystal) += 1;
  }
  EXPECT_GT(basalt, 0);
  EXPECT_GT(crystal, 0);
}

TEST_F(HazardRocksTest, SatellitesWearTheirOwnMetalsAndOneBeacon) {
  Flight& game = boot();
  engine::Node& first = rock_at(game, 4);
  engine::Node& second = rock_at(game, 5);
  game._set_hazard_kind(first, HazardKind::Satellite);
  game._set_hazard_kind(second, HazardKind::Satellite);
  engine::Node& visual = *active_hazard_visual(first);
  // The kind switch has already painted this visual, so these are the second and third passes.
  // Painting must be repeatable without adding another beacon.
  game._paint_hazard(visual, HazardKind::Satellite);
  game._paint_hazard(visual, HazardKind::Satellite);
  EXPECT_EQ(children_named(visual, "SatNavBeacon"), 1);
  auto* beacon = visual.find_child("SatNavBeacon")->as<engine::MeshInstanceNode>();
  EXPECT_EQ(beacon->material_override, game.materials.at("sat_nav_led"));
  EXPECT_EQ(beacon->position, glm::vec3(0.0f, 0.42f, 0.0f));
  EXPECT_EQ(beacon->scale, glm::vec3(0.075f));

  std::set<engine::Material*> first_metals, second_metals;
  for (auto [rock, metals] : {std::pair{&first, &first_metals}, std::pair{&second, &second_metals}}) {
    for (auto* mesh : meshes_below(*active_hazard_visual(*rock))) {
      // The beacon wears a single override for the whole mesh, not one per surface, so it has no
      // metals to collect.
      if (mesh->name == "SatNavBeacon") continue;
      ASSERT_GE(mesh->surface_count(), 2u) << mesh->name;
      for (size_t surface = 0; surface < mesh->surface_count(); ++surface) {
        auto metal = std::dynamic_pointer_cast<engine::StandardMaterial>(mesh->surface_override(surface));
        ASSERT_NE(metal, nullptr);
        // Surfaces alternate by index: even ones take the plain metal and odd ones the gold. The
        // order of surfaces in the model thus decides the look.
        const bool gold = surface % 2 == 1;
        EXPECT_FLOAT_EQ(metal->metallic, gold ? 0.92f : 0.86f);
        EXPECT_FLOAT_EQ(metal->roughness, gold ? 0.26f : 0.34f);
        metals->insert(metal.get());
      }
    }
  }
  // Pointers are collected in a set, so two entries mean that all the meshes of one satellite
  // share one plain and one gold metal.
  EXPECT_EQ(first_metals.size(), 2u);
  for (auto* metal : first_metals) EXPECT_EQ(second_metals.count(metal), 0u) << "each satellite owns its metals";
}

TEST_F(HazardRocksTest, AMeteorsHitShapeIsItsSphere) {
  Flight& game = boot();
  engine::Node& rock = rock_of_diameter_two(game, 6);
  game._set_hazard_kind(rock, HazardKind::Satellite);
  ASSERT_TRUE(rock.has_meta("hit_radii"));
  game._set_hazard_kind(rock, HazardKind::Meteor);
  EXPECT_EQ(game._hazard_radii(rock), glm::vec3(1.0f)) << "hit_radii left from the satellite is ignored";
  // Another kind without its half-axes falls back to the sphere too.
  rock.set_meta("hazard_kind", std::string("ice"));
  rock.remove_meta("hit_radii");
  EXPECT_EQ(game._hazard_radii(rock), glm::vec3(1.0f));
}

TEST_F(HazardRocksTest, TheSyncFollowsTheStagesRockCount) {
  engine::PlatformFlags touch;
  touch.touch_preview = true;
  struct Case {
    bool touch;
    int stage;
    bool ring_storm;
    bool meteor_storm;
    int expected;
  } cases[] = {{false, 1, false, false, 3}, {true, 1, false, false, 2}, {false, 2, true, false, 7},
               {true, 2, true, false, 5},   {false, 3, false, true, 8}, {true, 3, false, true, 5},
               {false, 4, false, false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "touch " << c.touch << " stage " << c.stage);
    Flight& game = boot(c.touch ? touch : desktop());
    game.stage = c.stage;
    // The reset runs before the storm settings are applied, so it enables the ordinary count and
    // leaves the sync to bring in the rest.
    game._reset_stage_hazards();
    game.mode = GameMode::Play;
    game.endless_mode = c.meteor_storm;
    game.endless_affix_id = c.meteor_storm ? EndlessAffix::MeteorStorm : EndlessAffix::Overcharge;
    game.stage_started_at = 0.0;
    game.run_time = c.ring_storm ? 50.0 : 0.0;
    std::vector<bool> enabled_before;
    // Recorded before the sync, because only rocks it newly enables must have their previous
    // transform set to where they now are. Otherwise their first sweep would start from a stale
    // place.
    for (auto& rock : game.scenery) enabled_before.push_back(rock->meta<bool>("stage_enabled"));
    game._sync_stage_asteroids();
    EXPECT_EQ(enabled_rocks(game), c.expected);
    for (int i = 0; i < SCENERY_POOL_SIZE; ++i) {
      engine::Node& rock = rock_at(game, size_t(i));
      // Rocks are taken from the front of the pool, so with a count of 5 indexes 0 to 4 fly and
      // the others are off and hidden.
      EXPECT_EQ(rock.meta<bool>("stage_enabled"), i < c.expected) << i;
      EXPECT_EQ(rock.visible, i < c.expected) << i;
      if (i >= c.expected) continue;
      EXPECT_EQ(hazard_kind_of(rock), game._stage_hazard_kind(i));
      EXPECT_DOUBLE_EQ(rock.meta<double>("hp"), rock.meta<double>("max_hp"));
      if (!enabled_before[size_t(i)]) {
        EXPECT_EQ(rock.meta<glm::mat4>("previous_transform"), rock.global_transform()) << "enabled by the sync " << i;
      }
    }
  }
}

// Stage 2 in play, 50 s in: the ring storm has brought the count from 4 to 7.
Flight& in_the_ring_storm(Flight& game) {
  // Hands back the Flight it was given, so a test can wrap boot() in one expression. The sync has
  // already run when it returns.
  game.stage = 2;
  game._reset_stage_hazards();
  game.mode = GameMode::Play;
  game.stage_started_at = 0.0;
  game.run_time = 50.0;
  game._sync_stage_asteroids();
  return game;
}

TEST_F(HazardRocksTest, RocksTheSyncBringsInStartFarOut) {
  Flight& game = in_the_ring_storm(boot());
  // Rocks 0 to 3 came with the stage reset, so the sync added just these three.
  for (int i = 4; i < 7; ++i) {
    const glm::vec3 at = rock_at(game, size_t(i)).position;
    EXPECT_LE(std::abs(at.x), 18.5f);
    EXPECT_GE(at.z, -58.0f);
    EXPECT_LE(at.z, -34.0f);
  }
}

TEST_F(HazardRocksTest, SurplusRocksRetireOnlyOutOfView) {
  Flight& game = in_the_ring_storm(boot());
  ASSERT_EQ(enabled_rocks(game), 7);

  game.run_time = 80.0;  // the ring storm is over: back to 4
  engine::Node& far_out = rock_at(game, 4);
  engine::Node& in_view = rock_at(game, 5);
  engine::Node& destroyed = rock_at(game, 6);
  // Three surplus candidates, three outcomes: far away at -40 it can go, close by at -10 it must
  // stay, and equally close but already invisible it can go since nobody sees it vanish.
  far_out.position.z = -40.0f;
  in_view.position.z = -10.0f;
  destroyed.position.z = -10.0f;
  destroyed.visible = false;
  game._sync_stage_asteroids();
  EXPECT_FALSE(far_out.meta<bool>("stage_enabled"));
  EXPECT_FALSE(far_out.visible);
  EXPECT_TRUE(in_view.meta<bool>("stage_enabled"));
  EXPECT_TRUE(in_view.visible);
  EXPECT_FALSE(destroyed.meta<bool>("stage_enabled"));
  // Seven less the two retired leaves five, one above the target of 4, until the rock in view may
  // go as well.
  EXPECT_EQ(enabled_rocks(game), 5);
}

TEST_F(HazardRocksTest, EndlessCyclesKeepTheKindOfRocksAlreadyFlying) {
  Flight& game = boot();
  game.stage = 1;
  game._reset_stage_hazards();
  game.mode = GameMode::Play;
  game.endless_mode = true;
  // Rocks 0 to 2 were enabled as meteors under stage 1. The sync gives the current stage's kind
  // only to those it brings in, here 3 to 7, so a rock does not change its model in flight.
  game.stage = 3;  // the next cycle, without a stage start
  game.endless_affix_id = EndlessAffix::MeteorStorm;
  game._sync_stage_asteroids();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hazard_kind_of(rock_at(game, size_t(i))), HazardKind::Meteor) << i;
  for (int i = 3; i < 8; ++i) EXPECT_EQ(hazard_kind_of(rock_at(game, size_t(i))), HazardKind::Crystal) << i;
}

// ---- The drift of every sub-step ----

// Stage 1 in play: rocks 0 to 2 take part.
Flight& playing_stage_one(Flight& game) {
  game.stage = 1;
  game._reset_stage_hazards();
  game.mode = GameMode::Play;
  return game;
}

TEST_F(HazardRocksTest, EnabledRocksDriftTowardTheShipAndTumble) {
  Flight& game = playing_stage_one(boot());
  engine::Node& rock = rock_at(game, 1);
  // The height of 0.7 is deliberately off the flight plane, to show that the step puts the rock
  // back at y = 0.
  rock.position = {3.0f, 0.7f, -40.0f};
  const glm::vec3 turned = rock.rotation;
  const glm::mat4 before = rock.global_transform();
  engine::Node& idle = rock_at(game, 5);
  const glm::vec3 idle_at = idle.position;

  game._advance_hazard_rocks(0.1);
  EXPECT_EQ(rock.meta<glm::mat4>("previous_transform"), before);
  // In 0.1 s the rock covers 0.85, a speed of 8.5 per second at this stage: -40 + 0.85 = -39.15.
  EXPECT_NEAR(rock.position.z, -39.15f, 1e-4);
  EXPECT_EQ(rock.position.y, 0.0f);
  EXPECT_EQ(rock.position.x, 3.0f);
  const glm::vec3 spun = turned + glm::vec3(0.12f, 0.22f, 0.08f) * 0.1f;
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(rock.rotation[axis], spun[axis], 1e-5);
  EXPECT_EQ(idle.position, idle_at) << "a rock not taking part stays put";
}

TEST_F(HazardRocksTest, ARockThatPassedTheShipComesBackFarOutWhole) {
  Flight& game = playing_stage_one(boot());
  engine::Node& rock = rock_at(game, 0);
  // One step of 0.85 takes it to 20.8, beyond the point where a rock is sent back.
  rock.position.z = 19.95f;
  rock.set_meta("hp", 1.0);
  game._advance_hazard_rocks(0.1);
  EXPECT_LE(std::abs(rock.position.x), 18.5f);
  EXPECT_GE(rock.position.z, -52.0f);
  EXPECT_LE(rock.position.z, -38.0f);
  EXPECT_DOUBLE_EQ(rock.meta<double>("hp"), rock.meta<double>("max_hp"));
  // Had the old transform been kept, the movement between the two would span the whole field and
  // could hit things along the way.
  EXPECT_EQ(rock.meta<glm::mat4>("previous_transform"), rock.global_transform()) << "no sweep across the field";
}

TEST_F(HazardRocksTest, ADestroyedRockReturnsAfterItsRespawnTimeInPlayOnly) {
  Flight& game = playing_stage_one(boot());
  engine::Node& rock = rock_at(game, 2);
  rock.visible = false;
  // At 0.1 s a step the timer goes 0.15, 0.05 and then runs out, so the rock returns on the second
  // step in play.
  rock.set_meta("respawn", 0.15);
  rock.set_meta("hp", -2.0);
  rock.position.z = 5.0f;

  game.mode = GameMode::Ready;
  game._advance_hazard_rocks(0.1);
  EXPECT_FALSE(rock.visible);
  EXPECT_DOUBLE_EQ(rock.meta<double>("respawn"), 0.15) << "the hangar does not count it down";

  game.mode = GameMode::Play;
  game._advance_hazard_rocks(0.1);
  EXPECT_FALSE(rock.visible);
  EXPECT_NEAR(rock.meta<double>("respawn"), 0.05, 1e-9);
  // A waiting rock does not drift, so it is still at the 5.0 set above.
  EXPECT_EQ(rock.position.z, 5.0f);

  game._advance_hazard_rocks(0.1);
  EXPECT_TRUE(rock.visible);
  EXPECT_DOUBLE_EQ(rock.meta<double>("hp"), rock.meta<double>("max_hp"));
  // Placed far out, then moved on in the same step.
  EXPECT_GE(rock.position.z, -52.0f + 0.85f - 1e-4f);
  EXPECT_LE(rock.position.z, -38.0f + 0.85f + 1e-4f);
}

TEST_F(HazardRocksTest, TheHitFlashEndsWithItsTimer) {
  Flight& game = boot();
  game.stage = 4;  // satellites: their metals take the flash
  game._reset_stage_hazards();
  game.mode = GameMode::Play;
  engine::Node& rock = rock_at(game, 0);
  game._hit_overlay(rock, true);
  rock.set_meta("hit_time", 0.15);
  // One mesh with an overlay is enough to count as flashing, so the final check demands that the
  // flash is gone from every mesh of the rock.
  auto flashing = [&] {
    for (auto* mesh : meshes_below(rock)) {
      if (mesh->overlay) return true;
    }
    return false;
  };
  ASSERT_TRUE(flashing());
  game._advance_hazard_rocks(0.1);
  EXPECT_NEAR(rock.meta<double>("hit_time"), 0.05, 1e-9);
  EXPECT_TRUE(flashing());
  game._advance_hazard_rocks(0.1);
  // The remaining 0.05 is less than the step, and the timer stops at exactly zero instead of going
  // negative.
  EXPECT_EQ(rock.meta<double>("hit_time"), 0.0);
  EXPECT_FALSE(flashing());
}

TEST_F(HazardRocksTest, DistantRocksDriftAndComeBackFarAway) {
  Flight& game = boot();
  engine::Node& moving = *game.distant_scenery[0].get();
  engine::Node& passing = *game.distant_scenery[1].get();
  moving.position = {-20.0f, -15.0f, -60.0f};
  // Even the slowest speed of 4 moves it 2.0 in this half second, to 37.99, so it is sent back
  // whatever speed was drawn.
  passing.position = {-20.0f, -15.0f, 35.99f};
  game.mode = GameMode::Ready;  // they drift in the hangar too
  game._advance_distant_rocks(0.5);
  EXPECT_NEAR(moving.position.z, -60.0f + 0.5f * float(moving.meta<double>("speed")), 1e-4);
  EXPECT_GE(passing.position.z, -95.0f);
  EXPECT_LE(passing.position.z, -50.0f);
  EXPECT_LE(passing.position.x, -10.0f);
}

TEST_F(HazardRocksTest, ThePlayStepMovesTheRocksOfTheStage) {
  Flight& game = boot();
  game.start();
  // Starting may open the upgrade choice first. The mode is forced to play because the step below
  // has to move the rocks.
  if (game.mode == GameMode::Upgrade) game.mode = GameMode::Play;
  std::vector<glm::vec3> before;
  for (auto& rock : game.scenery) before.push_back(rock->position);
  game.process(1.0 / 60.0);
  for (size_t i = 0; i < game.scenery.size(); ++i) {
    const bool taking_part = int(i) < game.asteroid_count();
    EXPECT_EQ(game.scenery[i]->meta<bool>("stage_enabled"), taking_part) << i;
    // Comparing two truth values checks both directions: a rock taking part must have moved, and
    // one left out must not have.
    EXPECT_EQ(game.scenery[i]->position != before[i], taking_part) << i;
  }
}

}  // namespace
