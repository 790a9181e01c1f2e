// The hangar showcase on the generated exploded-view models: parts and plumes per fighter,
// switching, liveries, the staggered explode and the label anchors.
#include "scenes/hangar_showcase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/visual_nodes.h"
#include "scenes/hangar_showcase_tables.h"
#include "scenes/vfx/engine_exhaust.h"
#include "world/colour.h"

namespace {

constexpr glm::vec2 VIEWPORT{1440.0f, 900.0f};

// The members' declaration order matters: they are destroyed in reverse, so the showcase goes
// first, while the camera, model cache and scene it was given still exist.
struct ShowcaseFixture : ::testing::Test {
  engine::Scene scene;
  engine::ModelCache models;
  std::shared_ptr<engine::CameraNode> camera = std::make_shared<engine::CameraNode>("MainCamera");
  std::unique_ptr<HangarShowcase> showcase;

  // The camera joins the scene before the showcase is built around a handle to it. Construction
  // alone already mounts the slot 0 model, hidden, so tests can read parts without activating
  // anything.
  void SetUp() override {
    scene.root().add_child(camera);
    showcase = std::make_unique<HangarShowcase>(scene.root(), models, engine::Handle<engine::CameraNode>(camera));
  }
  // Activates the showcase and lets one step place the camera and the parts.
  void show(float explode_t) {
    showcase->set_active(true);
    // Writing explode_t directly skips the easing. The exploded flag is set to agree with it, and
    // the zero-second tick then places everything without moving the blend on, so tests see
    // exactly the value they asked for.
    showcase->explode_t = explode_t;
    showcase->exploded = explode_t > 0.0f;
    showcase->tick(0.0, {}, {});
  }
  // The lookup goes through part_nodes on each call, so after a fighter switch it returns the new
  // model's node. A pointer kept from an earlier call belongs to the old model.
  engine::Node* part(const char* name) const { return showcase->part_nodes.at(name); }
};

// The expected share of a part's travel, as a quartic ease-out over its own window. The clamp
// holds a part at 0 before start and at 1 after end, and halfway through the window it has already
// covered 1 - 0.5^4 = 0.9375. The window must have a length, because it is the divisor.
float eased(float explode_t, float start, float end) {
  const float p = std::clamp((explode_t - start) / (end - start), 0.0f, 1.0f);
  return 1.0f - std::pow(1.0f - p, 4.0f);
}

TEST_F(ShowcaseFixture, StartsHiddenWithSlotZeroLightsAndRing) {
  engine::Node* root = showcase->root();
  EXPECT_EQ(root->name, "HangarShowcase");
  EXPECT_EQ(root->position, STAGE_ORIGIN);
  EXPECT_FALSE(showcase->is_active());
  EXPECT_FALSE(root->visible);
  ASSERT_NE(showcase->model_root, nullptr);
  EXPECT_EQ(showcase->model_root->name, "ExplodedFighter_0");
  EXPECT_EQ(showcase->model_root->parent()->name, "ShipFlyInHolder");
  ASSERT_NE(showcase->scale_ring, nullptr);
  EXPECT_EQ(showcase->scale_ring->name, "CadReferenceRing");
  EXPECT_EQ(showcase->scale_ring->parent()->name, "ShowcasePivot");
  EXPECT_FALSE(showcase->scale_ring->visible);
  // 96 circle segments and 24 ticks, two points each.
  EXPECT_EQ(showcase->scale_ring->mesh->surface(0).positions.size(), size_t(2 * (96 + 24)));
  for (const char* light : {"HangarKeyLight", "HangarRimLight", "HangarUnderFill"}) {
    engine::Node* found = showcase->studio_lights->find_child(light);
    // A missing light ends the test here, before the pointer is read on the next line.
    ASSERT_NE(found, nullptr) << light;
    EXPECT_FALSE(found->cast_shadow) << light;
  }
}

TEST_F(ShowcaseFixture, EveryFighterMountsItsPartsPlumesAndCoreLight) {
  // Counts by slot, written out rather than taken from the attach table, so a change to that table
  // shows up here. The assertion on them also protects the indexing of exhaust_nodes below.
  const size_t plume_counts[] = {2, 4, 3};
  for (int slot = 0; slot < SHOWCASE_FIGHTER_COUNT; ++slot) {
    SCOPED_TRACE(slot);
    // Slot 0 is already mounted on the first pass, so only slots 1 and 2 exercise the replacement
    // of a model.
    showcase->select_fighter(Fighter(slot), false);
    EXPECT_EQ(showcase->model_root->name, "ExplodedFighter_" + std::to_string(slot));
    EXPECT_EQ(showcase->part_nodes.size(), EXPLODE_SPEC.size());
    ASSERT_EQ(showcase->exhaust_nodes.size(), plume_counts[slot]);
    const auto& plumes = EXHAUST_ATTACH_BY_FIGHTER[size_t(slot)];
    for (size_t i = 0; i < plumes.size(); ++i) {
      // The number in the name is the plume's index in the fighter's whole table, not a count per
      // part.
      EXPECT_EQ(showcase->exhaust_nodes[i]->name, std::string(plumes[i].part) + "_Exhaust_" + std::to_string(i));
      EXPECT_EQ(showcase->exhaust_nodes[i]->parent()->name, plumes[i].part);
    }
    ASSERT_NE(showcase->core_light, nullptr);
    EXPECT_EQ(showcase->core_light->parent()->name, "Part_FusionCore");
    EXPECT_EQ(showcase->core_light->color, hex_rgb(CORE_LIGHT_COLORS[size_t(slot)]));
    // Exactly one model below the holder: the old one is gone.
    EXPECT_EQ(showcase->model_root->parent()->child_count(), 1u);
    // The fit puts the centre of the model's box on the holder's origin.
    EXPECT_EQ(showcase->model_root->scale, glm::vec3(showcase->hull_scale));
    // A model point p ends up at p * hull_scale + position, so the box centre lands on zero only
    // if the offset is scaled as well.
    EXPECT_EQ(showcase->model_root->position, -showcase->hull_center * showcase->hull_scale);
  }
}

// Falcon is slot 0, the one mounted at construction. Asking for it again must keep the same node
// even with the fly-in argument set, and an out-of-range value such as 7 ends at the last slot, 2.
TEST_F(ShowcaseFixture, SelectingTheMountedSlotKeepsTheModel) {
  engine::Node* mounted = showcase->model_root;
  showcase->select_fighter(Fighter::Falcon, true);
  EXPECT_EQ(showcase->model_root, mounted);
  showcase->select_fighter(Fighter(7), false);
  EXPECT_EQ(showcase->selected_slot, 2);
}

TEST_F(ShowcaseFixture, PartsTravelOnTheirOwnWindows) {
  // With the second argument true the blend jumps to its end, so the parts can be compared with
  // rest position plus full offset without a tick.
  showcase->set_exploded(true, true);
  EXPECT_FLOAT_EQ(showcase->explode_t, 1.0f);
  for (const ExplodePart& motion : EXPLODE_SPEC) {
    EXPECT_EQ(part(motion.part)->position, showcase->part_rest_pos.at(motion.part) + motion.offset) << motion.part;
  }
  showcase->explode_t = 0.5f;
  // Assigning explode_t moves no node by itself; the parts follow when place_parts runs.
  showcase->place_parts();
  struct Case {
    const char* part;
    // The share of the full offset covered at explode_t 0.5. For the fusion core, 0.81 = 1 - (1 -
    // p)^4 gives p of about 0.34, so it is roughly a third of the way through its window while the
    // fuselage has nearly arrived.
    float expected;
  };
  for (const Case& row :
       {Case{"Part_CoreFuselage", 0.997f}, Case{"Part_FusionCore", 0.81f}, Case{"Part_Nozzle_L", 0.79f}}) {
    // The string wrapper compares the names by content instead of by pointer. The result is
    // dereferenced directly, so each row must name a part listed in EXPLODE_SPEC.
    const ExplodePart& motion = *std::find_if(EXPLODE_SPEC.begin(), EXPLODE_SPEC.end(),
                                              [&](const ExplodePart& p) { return std::string(p.part) == row.part; });
    // Dividing by the offset's length turns distance into a share of travel, which lets parts with
    // different offsets use the same kind of expectation.
    const float travelled = glm::length(part(row.part)->position - showcase->part_rest_pos.at(row.part));
    EXPECT_NEAR(travelled / glm::length(motion.offset), row.expected, 0.01f) << row.part;
    // The same number is checked against the table's window, so a changed start or end fails here
    // even if the placement code follows it faithfully.
    EXPECT_NEAR(eased(0.5f, motion.start, motion.end), row.expected, 0.01f) << row.part;
  }
  showcase->set_exploded(false, true);
  for (const ExplodePart& motion : EXPLODE_SPEC) {
    EXPECT_EQ(part(motion.part)->position, showcase->part_rest_pos.at(motion.part)) << motion.part;
  }
  // Closing also hides both core parts and puts out the core light, besides returning the parts to
  // rest.
  EXPECT_FALSE(part("Part_FusionCore")->visible);
  EXPECT_FALSE(part("Part_InternalCore")->visible);
  EXPECT_FLOAT_EQ(showcase->core_light->energy, 0.0f);
}

// Reversing midway continues from the current value. At 2.25 per second, 0.2 s opens to 0.45 and
// 0.1 s back leaves 0.225; the last second would overshoot to below zero and has to stop at 0.
TEST_F(ShowcaseFixture, ExplodeEasesBothWaysWithoutJumps) {
  showcase->set_active(true);
  showcase->toggle_exploded();
  showcase->tick(0.2, {}, {});
  EXPECT_NEAR(showcase->explode_t, 0.45f, 1e-5f);
  showcase->toggle_exploded();
  showcase->tick(0.1, {}, {});
  EXPECT_NEAR(showcase->explode_t, 0.225f, 1e-5f);
  showcase->tick(1.0, {}, {});
  EXPECT_FLOAT_EQ(showcase->explode_t, 0.0f);
}

// The blend value outlives the model, so the replacement must be posed from it during the switch
// itself. There is no tick here, and the rest positions read below are the new model's.
TEST_F(ShowcaseFixture, SwitchingWhileExplodedOpensTheNewModelAtOnce) {
  showcase->set_exploded(true, true);
  showcase->select_fighter(Fighter::Vanguard, true);
  EXPECT_FLOAT_EQ(showcase->explode_t, 1.0f);
  for (const ExplodePart& motion : EXPLODE_SPEC) {
    EXPECT_EQ(part(motion.part)->position, showcase->part_rest_pos.at(motion.part) + motion.offset) << motion.part;
  }
}

// Searches depth first, a node before its children, and returns the first non-null material of a
// surface 0, or null if there is none. The pointer is borrowed and serves only to tell whether a
// material was exchanged.
const engine::Material* first_material(engine::Node& node) {
  if (auto* mesh = node.as<engine::MeshInstanceNode>(); mesh && mesh->surface_count() > 0) {
    return mesh->active_material(0).get();
  }
  for (const auto& child : node.children()) {
    if (const engine::Material* found = first_material(*child)) return found;
  }
  return nullptr;
}

TEST_F(ShowcaseFixture, LiveryRecoloursTheHullButNotTheCoreOrPlumes) {
  engine::Node* core = part("Part_FusionCore");
  engine::Node* wing = part("Part_Wing_L");
  const engine::Material* core_before = first_material(*core);
  const engine::Material* wing_before = first_material(*wing);
  ASSERT_NE(wing_before, nullptr);
  // Holding shared pointers keeps the original materials alive, so a replacement could not turn up
  // at the same address and pass for the original.
  std::vector<std::shared_ptr<engine::Material>> plume_looks;
  for (EngineExhaust* plume : showcase->exhaust_nodes) plume_looks.push_back(plume->material_override);
  showcase->apply_livery(3);  // clamped to 2
  ASSERT_NE(core_before, nullptr);
  EXPECT_EQ(first_material(*core), core_before);
  EXPECT_NE(first_material(*wing), wing_before);
  EXPECT_EQ(showcase->core_light->color, hex_rgb("ffbe46"));
  // The studio lights are separate from the fighter model, so this pointer is still used after the
  // switch to another fighter further down.
  auto* key = showcase->studio_lights->find_child("HangarKeyLight")->as<engine::OmniLightNode>();
  EXPECT_EQ(key->color, hex_rgb("fff2cc"));
  EXPECT_FLOAT_EQ(key->energy, 3.45f * STUDIO_ENERGY_SCALE);
  for (size_t i = 0; i < plume_looks.size(); ++i) {
    EXPECT_EQ(showcase->exhaust_nodes[i]->material_override, plume_looks[i]);
  }

  // A new model takes the current livery at once; livery 0 brings the authored look back.
  showcase->select_fighter(Fighter::Aegis, false);
  EXPECT_EQ(showcase->core_light->color, hex_rgb("ffbe46"));
  const engine::Material* painted = first_material(*part("Part_Wing_L"));
  showcase->apply_livery(0);
  EXPECT_NE(first_material(*part("Part_Wing_L")), painted);
  // Aegis is slot 2, so without a livery the core returns to that fighter's own colour, not to the
  // one of the fighter shown at the start.
  EXPECT_EQ(showcase->core_light->color, hex_rgb(CORE_LIGHT_COLORS[2]));
  EXPECT_FLOAT_EQ(key->energy, 2.85f * STUDIO_ENERGY_SCALE);
}

// The threshold is inclusive: at 0.2 the list is empty, while at 0.22 all six entries exist but
// are fully transparent. At 0.445, which is 0.225 further on, the first has reached half opacity.
// A null camera or an inactive showcase gives an empty list whatever the blend.
TEST_F(ShowcaseFixture, CalloutsAppearFromTheThresholdAndFadeIn) {
  show(0.2f);
  EXPECT_TRUE(showcase->get_callout_items(camera.get(), VIEWPORT).empty());
  show(0.22f);
  auto items = showcase->get_callout_items(camera.get(), VIEWPORT);
  ASSERT_EQ(items.size(), 6u);
  const char* codes[] = {"01", "02", "03", "04", "05", "06"};
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].code, codes[i]);
    EXPECT_FLOAT_EQ(items[i].alpha, 0.0f);
  }
  EXPECT_EQ(items[0].title, "偏振座舱盖");
  show(0.445f);
  items = showcase->get_callout_items(camera.get(), VIEWPORT);
  ASSERT_FALSE(items.empty());
  EXPECT_NEAR(items[0].alpha, 0.5f, 1e-5f);
  EXPECT_TRUE(showcase->get_callout_items(nullptr, VIEWPORT).empty());
  showcase->set_active(false);
  EXPECT_TRUE(showcase->get_callout_items(camera.get(), VIEWPORT).empty());
}

TEST_F(ShowcaseFixture, MirroredCalloutsTakeThePartFartherOutOnScreen) {
  show(1.0f);
  const glm::vec2 centre = camera->unproject_position(STAGE_ORIGIN, VIEWPORT);
  const auto items = showcase->get_callout_items(camera.get(), VIEWPORT);
  // Row 3 of fighter 0, the slot mounted at construction, has both a main and an alternate point
  // to choose from.
  const CalloutDef& wing = CALLOUT_DEFS_BY_FIGHTER[0][3];
  // The offset is in the part's local space, so the anchor moves with the part when the model is
  // exploded.
  const auto anchor = [&](const PartPoint& point) {
    return camera->unproject_position(part(point.part)->to_global(point.offset), VIEWPORT);
  };
  const glm::vec2 main = anchor(wing.main), alternate = anchor(wing.alternate);
  // Squared distances from the projected stage centre are enough for the comparison. On a tie the
  // main point is kept.
  const glm::vec2 expected =
      glm::dot(alternate - centre, alternate - centre) > glm::dot(main - centre, main - centre) ? alternate : main;
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[3].screen, expected);
}

// The orbit direction of the default preset, from the stage towards the camera.
glm::vec3 default_direction() {
  // Yaw 0 would point along negative z. These angles give about (-0.57, 0.38, -0.73), a unit
  // vector, so a dot product with it reads directly as orbit distance.
  const float yaw = -0.66f, pitch = 0.39f;
  return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch)};
}

// One camera setup: the three framing flags, the fighter and the explode blend go in, and the
// settled camera distance and drop are expected out.
struct FramingCase {
  const char* name;
  bool debrief, workshop, home;
  Fighter fighter;
  float explode_t;
  float distance;
  float drop;  // how far camera and aim sit below the orbit along the camera's up
};

class ShowcaseFraming : public ShowcaseFixture, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(ShowcaseFraming, DistanceFollowsTheEasedBlends) {
  const FramingCase& c = GetParam();
  showcase->select_fighter(c.fighter, false);
  showcase->set_active(true);
  showcase->debrief_framing = c.debrief;
  showcase->workshop_framing = c.workshop;
  showcase->home_framing = c.home;
  // A fractional explode_t cannot be set through this call, which goes straight to 0 or 1. The
  // one-second tick would also drive it to an end, so the fraction is written afterwards and
  // applied by a tick of no duration.
  showcase->set_exploded(c.explode_t > 0.0f, true);
  showcase->tick(1.0, {}, {});  // the framings are fully in
  showcase->explode_t = c.explode_t;
  showcase->tick(0.0, {}, {});
  const glm::vec3 direction = default_direction();
  const glm::vec3 offset = camera->position - STAGE_ORIGIN;
  EXPECT_NEAR(glm::dot(offset, direction), c.distance, 1e-3f);
  // The offset is split along the view's own axes. Any shift to the side is perpendicular to both
  // direction and up, so it affects neither the distance nor the drop.
  const glm::vec3 right = glm::normalize(glm::cross(-direction, glm::vec3(0.0f, 1.0f, 0.0f)));
  const glm::vec3 up = glm::cross(right, -direction);
  EXPECT_NEAR(glm::dot(offset, up), -c.drop, 1e-3f);
  EXPECT_FLOAT_EQ(camera->fov_degrees, 34.0f);
}

// Exploding adds 3.8 to Falcon's 11.85 through a cubic ease: at 0.25 that is 3.8 * 4 * 0.25^3 =
// 0.2375, hence 12.0875. Home takes off 1.2. With the workshop on, Falcon stands at 15.65 with no
// drop, whether debrief or home is also set. The case name becomes part of the test name, so it
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Screens, ShowcaseFraming,
    ::testing::Values(FramingCase{"prep_assembled", false, false, false, Fighter::Falcon, 0.0f, 11.85f, 0.0f},
                      FramingCase{"prep_exploded", false, false, false, Fighter::Falcon, 1.0f, 15.65f, 0.0f},
                      FramingCase{"prep_quarter_exploded_eases", false, false, false, Fighter::Falcon, 0.25f, 12.0875f,
                                  0.0f},
                      FramingCase{"home", false, false, true, Fighter::Falcon, 0.0f, 10.65f, 0.0f},
                      FramingCase{"debrief_assembled", true, false, false, Fighter::Falcon, 0.0f, 13.2f, 1.32f},
                      // Half exploded the clearance is half: the product of what is left assembled.
                      FramingCase{"debrief_half_exploded", true, false, false, Fighter::Falcon, 0.5f, 14.0875f, 0.66f},
                      FramingCase{"debrief_with_workshop", true, true, false, Fighter::Falcon, 0.0f, 15.65f, 0.0f},
                      FramingCase{"workshop_second_fighter", false, true, false, Fighter::Vanguard, 0.0f, 16.95f, 0.0f},
                      FramingCase{"workshop_exploded", false, true, false, Fighter::Vanguard, 1.0f, 19.25f, 0.0f},
                      // The workshop wins over the home framing.
                      FramingCase{"home_under_workshop", false, true, true, Fighter::Falcon, 0.0f, 15.65f, 0.0f}),
    [](const ::testing::TestParamInfo<FramingCase>& info) { return std::string(info.param.name); });

TEST_F(ShowcaseFixture, PrepViewAimsSlightlyAboveTheStage) {
  show(0.0f);
  const glm::vec3 aim(1.61f, 48.06f, -1.25f);
  EXPECT_NEAR(glm::distance(camera->position, glm::vec3(-5.11f, 52.51f, -9.91f)), 0.0f, 0.02f);
  const glm::vec3 expected_forward = glm::normalize(aim - camera->position);
  // For unit vectors this bound allows an error of about a quarter of a degree.
  EXPECT_GT(glm::dot(camera->forward(), expected_forward), 0.99999f);
}

TEST_F(ShowcaseFixture, FramingsBlendAtTheirOwnRates) {
  showcase->set_active(true);
  // A tick of no duration places the camera, so that the starting distance can be read before any
  // framing begins to blend.
  showcase->tick(0.0, {}, {});
  const float prep = glm::dot(camera->position - STAGE_ORIGIN, default_direction());
  showcase->home_framing = true;
  showcase->tick(0.1, {}, {});  // home_t 0.45, eased 0.3645
  EXPECT_NEAR(glm::dot(camera->position - STAGE_ORIGIN, default_direction()), 11.85f - 1.2f * 0.3645f, 1e-3f);
  EXPECT_NEAR(prep, 11.85f, 1e-3f);
  // The workshop takes over; closing it brings the home framing back at 4.5 per second.
  showcase->workshop_framing = true;
  showcase->tick(1.0, {}, {});
  showcase->workshop_framing = false;
  // At 6.5 per second this is exactly the time the workshop blend needs to fall from 1 to 0, so
  // only the home blend is left in the distance.
  showcase->tick(1.0 / 6.5, {}, {});  // workshop_t back to 0, home_t up to 0.6923 from 0
  const float home_t = 4.5f / 6.5f;
  // home_t is past one half, so the second branch of the cubic ease applies: 1 - 0.6154^3 / 2 is
  // about 0.8835, which puts the camera near 10.79.
  const float hm = 1.0f - std::pow(2.0f - 2.0f * home_t, 3.0f) / 2.0f;
  EXPECT_NEAR(glm::dot(camera->position - STAGE_ORIGIN, default_direction()), 11.85f - 1.2f * hm, 1e-3f);
}

TEST_F(ShowcaseFixture, DragOrbitsTheTargetAndClampsThePitch) {
  // Ten seconds let the smoothing run out. The angles are then recovered from the view direction
  // by inverting default_direction: the cosine of the pitch cancels in atan2, which yields yaw,
  // and asin of the height yields pitch.
  const auto settled_angles = [&] {
    showcase->tick(10.0, {}, {});
    const glm::vec3 towards_camera = -camera->forward();
    return glm::vec2(std::atan2(towards_camera.x, -towards_camera.z), std::asin(towards_camera.y));
  };
  showcase->set_active(true);
  showcase->add_drag_delta({100.0f, 0.0f});
  // Each pixel turns the orbit by 0.0072 rad and a drag to the right lowers the yaw, so 100 pixels
  // take off 0.72.
  EXPECT_NEAR(settled_angles().x, -0.66f - 0.72f, 0.01f);
  showcase->add_drag_delta({0.0f, 10000.0f});
  EXPECT_NEAR(settled_angles().y, 1.3f, 0.01f);
  showcase->add_drag_delta({0.0f, -10000.0f});
  EXPECT_NEAR(settled_angles().y, -0.32f, 0.01f);
  // Yaw is never wrapped: a preset switch after whole turns swings back through them.
  showcase->add_drag_delta({2.0f * std::numbers::pi_v<float> / 0.0072f, 0.0f});
  showcase->set_camera_preset(0);
  showcase->tick(0.05, {}, {});
  const glm::vec3 mid_swing = -camera->forward();
  EXPECT_GT(std::abs(std::atan2(mid_swing.x, -mid_swing.z) - -0.66f), 0.3f);
}

TEST_F(ShowcaseFixture, APresetSwitchEasesOrStandsThereAtOnce) {
  struct Case {
    const char* name;
    bool instant;
    bool there_after_a_frame;
  };
  for (const Case& c : {Case{"eased", false, false}, Case{"instant", true, true}}) {
    showcase->set_active(true);
    // Each case starts settled on preset 0, so the swing left unfinished by the eased case cannot
    // help the instant one.
    showcase->set_camera_preset(0, true);
    showcase->set_camera_preset(1, c.instant);
    // The getter names the chosen preset at once, even while the camera is still on its way.
    EXPECT_EQ(showcase->camera_preset(), 1) << c.name;
    showcase->tick(1.0 / 60.0, {}, {});
    const glm::vec3 towards_camera = -camera->forward();
    const float pitch = std::asin(towards_camera.y);
    // Comparing the test's outcome with the flag covers both directions: the instant switch must
    // have arrived after one frame and the eased one must not.
    EXPECT_EQ(std::abs(pitch - 1.18f) < 0.01f, c.there_after_a_frame) << c.name << " pitch " << pitch;
  }
}

TEST_F(ShowcaseFixture, FlyInComesFromBehindAndSettles) {
  // The second argument starts the fly-in, and its opening pose has to be in place before any
  // tick, so no frame shows the model already at rest.
  showcase->set_active(true, true);
  engine::Node* holder = showcase->model_root->parent();
  EXPECT_NEAR(glm::distance(holder->position, glm::vec3(4.4f, 1.45f, 13.8f)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(holder->rotation, glm::vec3(-0.14f, -0.22f, -0.46f)), 0.0f, 1e-4f);
  ASSERT_FALSE(showcase->exhaust_nodes.empty());
  EXPECT_TRUE(showcase->exhaust_nodes[0]->visible);
  // Plume length is 0.65 + 0.95 * flare. The opening flare of 1.69 gives about 2.26, against 0.973
  // for the idle 0.34.
  EXPECT_NEAR(showcase->exhaust_nodes[0]->scale.z, 0.65f + 0.95f * 1.69f, 0.05f);
  showcase->tick(1.48, {}, {});
  EXPECT_FLOAT_EQ(showcase->entry_t(), 1.0f);
  EXPECT_NEAR(holder->position.x, 0.0f, 1e-5f);
  EXPECT_NEAR(holder->position.z, 0.0f, 1e-5f);
  EXPECT_LT(std::abs(holder->position.y), 0.09f);
}

TEST_F(ShowcaseFixture, SwitchingWithoutAFlyInPosesTheNewModelAtOnce) {
  show(0.0f);
  // Runs for the full length of an entry, so the showcase is at rest before the switch.
  showcase->tick(1.48, {}, {});
  showcase->select_fighter(Fighter::Vanguard, false);
  ASSERT_FALSE(showcase->exhaust_nodes.empty());
  for (EngineExhaust* plume : showcase->exhaust_nodes) {
    EXPECT_TRUE(plume->visible) << plume->name;
    // The idle plume at rest: flare 0.34, with its flicker of at most 0.04.
    EXPECT_FLOAT_EQ(plume->scale.x, 1.25f) << plume->name;
    EXPECT_NEAR(plume->scale.z, 0.65f + 0.95f * 0.34f, 0.041f) << plume->name;
  }
  EXPECT_FLOAT_EQ(showcase->entry_t(), 1.0f) << "no fly-in";
}

// Counts how often a launch continuation ran. The callback captures this object's address, so a
// Launch must stay in place and outlive any call to it.
struct Launch {
  int runs = 0;
  std::function<void()> continuation() {
    return [this] { ++runs; };
  }
};

TEST_F(ShowcaseFixture, LaunchBlendsIntoTheCombatCameraAndRunsOnce) {
  const glm::vec3 home(0.0f, 19.5f, 32.0f), focus(0.0f, -1.0f, -14.0f);
  showcase->set_active(true);
  showcase->set_exploded(true, true);
  Launch first, second;
  showcase->begin_launch_transition(first.continuation());
  EXPECT_TRUE(showcase->launch_active());
  // Starting a launch withdraws the exploded request at once, while explode_t itself still has to
  // fold over the following ticks.
  EXPECT_FALSE(showcase->exploded);
  showcase->begin_launch_transition(second.continuation());  // ignored
  showcase->tick(0.1, home, focus);
  EXPECT_NEAR(showcase->explode_t, 1.0f - 0.58f, 1e-5f);  // folds at 5.8 per second
  showcase->toggle_exploded();                            // stays requested, but cannot open while launching
  showcase->tick(0.14, home, focus);
  EXPECT_GT(camera->fov_degrees, 34.0f);
  EXPECT_LT(camera->fov_degrees, 38.0f);
  EXPECT_EQ(first.runs, 0);
  // This brings the total to 0.48 s and ends the transition. The continuation runs within this
  // tick, and the showcase has switched itself off by the time it returns.
  showcase->tick(0.24, home, focus);
  EXPECT_EQ(first.runs, 1);
  EXPECT_EQ(second.runs, 0);
  EXPECT_FALSE(showcase->launch_active());
  EXPECT_FALSE(showcase->is_active());
  // The toggle made during the launch was kept as a request, so it is still set afterwards.
  EXPECT_TRUE(showcase->exploded);
  EXPECT_NEAR(glm::distance(camera->position, home), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(camera->fov_degrees, 38.0f);
  EXPECT_GT(glm::dot(camera->forward(), glm::normalize(focus - home)), 0.99999f);
  showcase->tick(1.0, home, focus);
  EXPECT_EQ(first.runs, 1);
}

TEST_F(ShowcaseFixture, FlyInOrSwitchingOffCancelsTheLaunch) {
  struct Case {
    const char* name;
    // A plain function pointer suffices because the lambdas below capture nothing.
    void (*cancel)(HangarShowcase&);
    bool still_active;
  };
  const Case cases[] = {
      {"replay", [](HangarShowcase& s) { s.reset_fly_in(); }, true},
      {"fighter_change", [](HangarShowcase& s) { s.select_fighter(Fighter(1 - s.selected_slot), true); }, true},
      {"switched_off", [](HangarShowcase& s) { s.set_active(false); }, false},
  };
  for (const Case& c : cases) {
    showcase->set_active(true);
    Launch launch;
    showcase->begin_launch_transition(launch.continuation());
    // 0.2 s is well inside the 0.48 s transition, so the cancel hits a running launch. The further
    // second would have completed it had it survived.
    showcase->tick(0.2, {}, {});
    c.cancel(*showcase);
    showcase->tick(1.0, {}, {});
    EXPECT_EQ(launch.runs, 0) << c.name;
    EXPECT_FALSE(showcase->launch_active()) << c.name;
    EXPECT_EQ(showcase->is_active(), c.still_active) << c.name;
  }
}

TEST_F(ShowcaseFixture, ActiveShowcaseAimsTheCameraAtTheStage) {
  show(0.0f);
  // The default three-quarter view from the front left, the model right of centre.
  EXPECT_NEAR(camera->position.x, -5.11f, 0.05f);
  EXPECT_NEAR(camera->position.y, 52.51f, 0.1f);
  EXPECT_NEAR(camera->position.z, -9.91f, 0.05f);
  EXPECT_FLOAT_EQ(camera->fov_degrees, 34.0f);
  // Projecting the stage itself confirms the composition: its x must lie beyond 720, the middle of
  // the viewport.
  const glm::vec2 stage = camera->unproject_position(STAGE_ORIGIN, VIEWPORT);
  EXPECT_GT(stage.x, VIEWPORT.x * 0.5f);
}

}  // namespace
