// Every model the game loads exists after a build and carries what the game looks up in it:
// ship, turret and core sockets, the exploded view's parts, the names the livery rule and the
// hazard painter read. Socket placement is checked the way the rigs use it, after the game's
// own fitting, so turrets and cores land on the hull rather than being clamped into it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenes/livery_rule.h"
#include "tests/assets/asset_contract.h"
#include "tests/assets/model_view.h"

namespace {

// Base names of the flyable ships; the livery test adds "_exploded" to each to reach its showcase
// twin.
const char* const kFighters[] = {"falcon_interceptor", "vanguard_assault", "aegis_escort"};

// Takes the names from exploded_parts(), so a part added to that table is at once required of the
// models too. The travel distances are not used here.
std::vector<std::string> exploded_part_names() {
  std::vector<std::string> names;
  for (const ExplodedPart& part : exploded_parts()) names.push_back(part.name);
  return names;
}

// The nodes that one model must contain, matched by exact name.
struct NodeContract {
  const char* model;
  std::vector<std::string> nodes;
};

std::vector<NodeContract> node_contracts() {
  std::vector<NodeContract> rows = {
      {"falcon_interceptor", {"Engine_L", "Engine_R", "Gun_L", "Gun_R"}},
      {"vanguard_assault", {"Engine_L", "Engine_R", "Engine_L2", "Engine_R2", "Gun_L", "Gun_R"}},
      {"aegis_escort", {"Engine_L", "Engine_R", "Engine_C", "Gun_L", "Gun_R"}},
      {"boss_rift", {"Turret_L", "Turret_R", "Core"}},
      {"boss_kronos", {"Turret_0", "Turret_1", "Turret_2", "Turret_3", "Core"}},
      {"boss_trident", {"Turret_0", "Turret_1", "Turret_2", "Core"}},
      {"boss_neptune", {"Turret_0", "Turret_1", "Core"}},
  };
  // All three exploded models must carry the full part list, even though their ordinary versions
  // differ in engine count.
  for (const char* exploded : {"falcon_interceptor_exploded", "vanguard_assault_exploded", "aegis_escort_exploded"}) {
    rows.push_back({exploded, exploded_part_names()});
  }
  return rows;
}

TEST(ModelAssets, EveryModelLoadsWithGeometry) {
  for (const std::string& name : all_model_names()) {
    ModelView model = load_model_view(name);
    // An assertion ends the whole test at the first model that fails to load, so the names after
    // it go unchecked in that run.
    ASSERT_TRUE(model.loaded) << name << ".glb is missing or not a model";
    BoxView box = model.box();
    ASSERT_FALSE(box.empty()) << name;
    // Measured in the model's own units before any fitting. Only the longest side counts, so a
    // thin, flat model still passes while one shrunk almost to a point fails.
    EXPECT_GT(std::max({box.size().x, box.size().y, box.size().z}), 0.5f) << name;
  }
}

TEST(ModelAssets, EveryNodeTheGameLooksUpIsPresent) {
  for (const NodeContract& row : node_contracts()) {
    ModelView model = load_model_view(row.model);
    ASSERT_TRUE(model.loaded) << row.model;
    // An expectation rather than an assertion, so one run lists every missing node of every model
    // that loads.
    for (const std::string& node : row.nodes) EXPECT_NE(model.find(node), nullptr) << row.model << " lacks " << node;
  }
}

// How spawning places a boss model: fitted to its size and centred, then turned or squashed.
struct BossPlacement {
  const char* model;
  // Length of the model's longest side once fitted, not a scale factor.
  float size;
  // Applied after fitting and before y_scale, so the squash acts on the height the boss has once
  // turned.
  bool quarter_turn_about_x;
  float y_scale;
  std::vector<std::string> turrets;
};

// Maps a point from model space to the boss's placed frame, whose origin is the centre of the
// bounding box. For example, with a longest side of 7.4 and a size of 14.8 the factor is 2, so a
// point 0.5 above the centre lands at y = 1; a y_scale of 0.62 then lowers it to 0.62.
glm::vec3 placed(const BossPlacement& boss, const BoxView& box, glm::vec3 p) {
  const glm::vec3 extent = box.size();
  // The 0.01 floor keeps the division finite when the box has no extent.
  const float factor = boss.size / std::max(0.01f, std::max({extent.x, extent.y, extent.z}));
  glm::vec3 q = (p - box.center()) * factor;
  // A turn of +90° about x: (0, 1, 0) becomes (0, 0, 1) and (0, 0, 1) becomes (0, -1, 0). The side
  // that faced -z in the model ends up on top.
  if (boss.quarter_turn_about_x) q = glm::vec3(q.x, -q.z, q.y);
  q.y *= boss.y_scale;
  return q;
}

TEST(ModelAssets, BossTurretsAndCoreSitOnTheDeckApart) {
  const BossPlacement bosses[] = {
      {"boss_rift", 14.8f, false, 1.0f, {"Turret_L", "Turret_R"}},
      {"boss_kronos", 14.5f, true, 1.0f, {"Turret_0", "Turret_1", "Turret_2", "Turret_3"}},
      {"boss_trident", 14.8f, false, 0.62f, {"Turret_0", "Turret_1", "Turret_2"}},
      {"boss_neptune", 15.0f, false, 1.0f, {"Turret_0", "Turret_1"}},
  };
  // Footprint radii in placed units, which is why the distances below are taken after fitting.
  // They give a minimum of 1.4 + 1.84 = 3.24 between a turret and the core, and 2.8 between two
  // turrets.
  constexpr float kBarbetteRadius = 1.4f, kCoreCollarRadius = 1.84f;
  for (const BossPlacement& boss : bosses) {
    ModelView model = load_model_view(boss.model);
    ASSERT_TRUE(model.loaded) << boss.model;
    const BoxView box = model.box();
    // Column 3 of the transform is the node's translation. The lambda dereferences the result of
    // find, so each name must be asserted present before it is passed in.
    auto socket = [&](const std::string& name) { return placed(boss, box, glm::vec3(model.find(name)->transform[3])); };
    ASSERT_NE(model.find("Core"), nullptr) << boss.model;
    const glm::vec3 core = socket("Core");
    // Heights are relative to the centre of the hull's box, so 0 is mid-height and not the
    // underside.
    EXPECT_GE(core.y, 0.0f) << boss.model;
    EXPECT_LE(core.y, 0.8f) << boss.model;
    std::vector<glm::vec3> turrets;
    for (const std::string& name : boss.turrets) {
      ASSERT_NE(model.find(name), nullptr) << boss.model << " " << name;
      glm::vec3 t = socket(name);
      EXPECT_GE(t.y, -0.3f) << boss.model << " " << name;
      EXPECT_LE(t.y, 0.7f) << boss.model << " " << name;
      // Spacing is judged in the horizontal plane alone; a difference in height cannot make up for
      // footprints that overlap.
      glm::vec2 flat(t.x, t.z), core_flat(core.x, core.z);
      EXPECT_GT(glm::length(flat - core_flat), kBarbetteRadius + kCoreCollarRadius) << boss.model << " " << name;
      // The list holds only the turrets already handled, so each pair is compared once and no
      // turret is measured against itself.
      for (glm::vec3 other : turrets) {
        EXPECT_GT(glm::length(flat - glm::vec2(other.x, other.z)), 2.0f * kBarbetteRadius) << boss.model << " " << name;
      }
      turrets.push_back(t);
    }
  }
}

// The nose points along -z, so the tail is at the box's largest z. These checks use the model's
// own units, without fitting.
TEST(ModelAssets, FighterEnginesSitAtTheTailAndGunsAhead) {
  for (const char* fighter : kFighters) {
    ModelView model = load_model_view(fighter);
    ASSERT_TRUE(model.loaded) << fighter;
    const BoxView box = model.box();
    for (const char* engine : {"Engine_L", "Engine_R", "Engine_L2", "Engine_R2", "Engine_C"}) {
      const NodeView* node = model.find(engine);
      // Engine layouts differ: of the names tried here, only the ones a fighter has are measured.
      // Which ones it must have is settled by node_contracts().
      if (!node) continue;
      // There is no upper limit, so a mount may also sit behind the hull; it fails only when 0.3
      // or more ahead of the rearmost point.
      EXPECT_GT(node->transform[3].z, box.max.z - 0.3f) << fighter << " " << engine;
    }
    for (const char* gun : {"Gun_L", "Gun_R"}) {
      EXPECT_LT(model.find(gun)->transform[3].z, box.center().z) << fighter << " " << gun;
    }
    // Left is -x and right is +x, so this catches a mirrored or swapped pair.
    EXPECT_LT(model.find("Engine_L")->transform[3].x, 0.0f) << fighter;
    EXPECT_GT(model.find("Engine_R")->transform[3].x, 0.0f) << fighter;
  }
}

// Plume mounts and label anchors are given in each part's own frame; they must land on the part.
struct PartPoint {
  // Index into the exploded model list of the test below: 0 falcon, 1 vanguard, 2 aegis. The two
  // orders must stay in step.
  int slot;
  const char* part;
  // Relative to the part's own origin, so the point follows the part wherever its transform puts
  // it.
  glm::vec3 offset;
  // Largest distance allowed between the point and the part's bounding box.
  float tolerance;
};

std::vector<PartPoint> part_points() {
  // Plumes get the tighter limit of 0.15, while labels may stand off by up to 0.35. A part can
  // appear several times: each vanguard nozzle carries two plumes, and its right one a label as
  // well.
  constexpr float kPlume = 0.15f, kLabel = 0.35f;
  return {
      {0, "Part_Nozzle_L", {-1.28f, 0.12f, 3.45f}, kPlume},    {0, "Part_Nozzle_R", {1.28f, 0.12f, 3.45f}, kPlume},
      {1, "Part_Nozzle_L", {-1.24f, 0.1f, 3.42f}, kPlume},     {1, "Part_Nozzle_L", {-1.9f, 0.1f, 3.36f}, kPlume},
      {1, "Part_Nozzle_R", {1.24f, 0.1f, 3.42f}, kPlume},      {1, "Part_Nozzle_R", {1.9f, 0.1f, 3.36f}, kPlume},
      {2, "Part_Nozzle_L", {-1.28f, 0.08f, 3.42f}, kPlume},    {2, "Part_Nozzle_R", {1.28f, 0.08f, 3.42f}, kPlume},
      {2, "Part_CoreFuselage", {0.0f, 0.06f, 3.54f}, kPlume},  {0, "Part_Canopy", {0.0f, 0.65f, -2.55f}, kLabel},
      {0, "Part_FusionCore", {0.0f, 0.22f, 0.65f}, kLabel},    {0, "Part_NoseFairing", {0.0f, 0.22f, -4.85f}, kLabel},
      {0, "Part_Wing_R", {3.15f, 0.14f, 0.95f}, kLabel},       {0, "Part_Wing_L", {-3.15f, 0.14f, 0.95f}, kLabel},
      {0, "Part_Ordnance_L", {-2.65f, -0.4f, 0.8f}, kLabel},   {0, "Part_Ordnance_R", {2.65f, -0.4f, 0.8f}, kLabel},
      {0, "Part_Nozzle_R", {1.28f, 0.12f, 3.45f}, kLabel},     {1, "Part_Canopy", {0.0f, 0.72f, -1.95f}, kLabel},
      {1, "Part_FusionCore", {0.0f, 0.22f, 0.6f}, kLabel},     {1, "Part_NoseFairing", {0.7f, 0.16f, -4.85f}, kLabel},
      {1, "Part_DorsalSpine", {0.0f, 0.72f, 0.75f}, kLabel},   {1, "Part_Ordnance_L", {-2.88f, -0.44f, 0.82f}, kLabel},
      {1, "Part_Ordnance_R", {2.88f, -0.44f, 0.82f}, kLabel},  {1, "Part_Nozzle_R", {1.58f, 0.1f, 3.3f}, kLabel},
      {2, "Part_Canopy", {0.0f, 0.66f, -1.75f}, kLabel},       {2, "Part_FusionCore", {0.0f, 0.2f, 0.62f}, kLabel},
      {2, "Part_Canard_R", {0.62f, 0.14f, -4.55f}, kLabel},    {2, "Part_Canard_L", {-0.62f, 0.14f, -4.55f}, kLabel},
      {2, "Part_Wing_R", {3.25f, 0.12f, -0.45f}, kLabel},      {2, "Part_Wing_L", {-3.25f, 0.12f, -0.45f}, kLabel},
      {2, "Part_Ordnance_L", {-2.15f, -0.28f, 0.35f}, kLabel}, {2, "Part_Ordnance_R", {2.15f, -0.28f, 0.35f}, kLabel},
      {2, "Part_Nozzle_R", {1.28f, 0.08f, 3.35f}, kLabel},
  };
}

TEST(ModelAssets, ExplodedPlumesAndLabelsLandOnTheirParts) {
  const char* const exploded[] = {"falcon_interceptor_exploded", "vanguard_assault_exploded", "aegis_escort_exploded"};
  for (const PartPoint& point : part_points()) {
    ModelView model = load_model_view(exploded[point.slot]);
    const NodeView* part = model.find(point.part);
    ASSERT_NE(part, nullptr) << exploded[point.slot] << " " << point.part;
    // The w of 1 makes the part's translation count. For an unrotated, unscaled part at x = 2, an
    // offset of 1.28 gives x = 3.28 in the model, the frame in which the part's box is compared.
    glm::vec3 in_model = glm::vec3(part->transform * glm::vec4(point.offset, 1.0f));
    EXPECT_LE(model.box_below(point.part).distance(in_model), point.tolerance)
        << exploded[point.slot] << " " << point.part << " at (" << point.offset.x << ", " << point.offset.y << ", "
        << point.offset.z << ")";
  }
}

TEST(ModelAssets, FighterMaterialsFallInTheLiveryClassesTheirNamesPromise) {
  for (const char* fighter : kFighters) {
    for (const std::string& name : {std::string(fighter), std::string(fighter) + "_exploded"}) {
      ModelView model = load_model_view(name);
      ASSERT_TRUE(model.loaded) << name;
      int light = 0, dark = 0, accent = 0;
      for (const MaterialView& m : model.materials) {
        // Every material is given the same object name and no texture, so differences in class can
        // come only from its own name, colour, emission and transparency.
        LiverySurfaceClass c = classify_livery_surface({.material_name = m.name,
                                                        .object_name = "Hull_Mesh",
                                                        .albedo = m.albedo,
                                                        .emission_enabled = m.emissive,
                                                        .has_albedo_texture = false,
                                                        .transparent = m.transparent});
        const std::string lower = lower_case(m.name);
        const bool lamp = lower.find("emitter") != std::string::npos || lower.find("glow") != std::string::npos;
        // Checked in both directions: a material named as a lamp must be classed Emitter, and one
        // without such a name must not be.
        EXPECT_EQ(c == LiverySurfaceClass::Emitter, lamp) << name << " " << m.name;
        // Checked in one direction only; a material classed as Glass under another name is
        // accepted.
        if (lower.find("glass") != std::string::npos) {
          EXPECT_EQ(c, LiverySurfaceClass::Glass) << name << " " << m.name;
        }
        // Each comparison adds 0 or 1. The totals must all end above zero, so that every livery
        // class has a surface to paint on each model.
        light += c == LiverySurfaceClass::LightBody;
        dark += c == LiverySurfaceClass::DarkBody;
        accent += c == LiverySurfaceClass::Accent;
      }
      EXPECT_GT(light, 0) << name;
      EXPECT_GT(dark, 0) << name;
      EXPECT_GT(accent, 0) << name;
    }
  }
}

TEST(ModelAssets, HazardModelsCarryWhatTheirPaintersRead) {
  for (const char* crystal : {"hazard_crystal_a", "hazard_crystal_b"}) {
    ModelView model = load_model_view(crystal);
    int basalt = 0, shards = 0;
    for (const NodeView& node : model.nodes) {
      // Nodes that draw nothing, such as plain grouping nodes, must not count as shards, since any
      // name without "Basalt" falls into that group.
      if (node.surfaces == 0) continue;
      (node.name.find("Basalt") != std::string::npos ? basalt : shards) += 1;
    }
    EXPECT_GT(basalt, 0) << crystal << ": no stone foot for the regolith paint";
    EXPECT_GT(shards, 0) << crystal << ": nothing left for the crystal paint";
  }
  // The satellite's surfaces alternate titanium and gold, so every mesh needs at least two.
  ModelView satellite = load_model_view("satelliteDish_detailed");
  // Without this, an empty node list would let the loop below pass having checked nothing.
  ASSERT_TRUE(satellite.loaded);
  for (const NodeView& node : satellite.nodes) {
    if (node.surfaces > 0) {
      EXPECT_GE(node.surfaces, 2) << node.name;
    }
  }
}

}  // namespace
