// The pool of hazard rocks: built once, switched between the stage kinds, brought in line with
// the stage's rock count and drifted toward the ship every sub-step. Rocks are never created or
// freed during play; only a rock's kind visual is replaced when its kind changes.
#include <algorithm>
#include <string>

#include "flight/flight.h"
#include "world/scenery.h"

namespace {

constexpr double POOL_DIAMETER_MIN = 1.15, POOL_DIAMETER_MAX = 2.75;
constexpr float FIELD_HALF_WIDTH = 18.5f;
constexpr float BUILD_Z_NEAR = -34.0f, BUILD_Z_FAR = -60.0f;
constexpr float ENABLE_Z_FAR = -58.0f;  // a rock the sync brings in starts out of view
constexpr float RESPAWN_Z_NEAR = -38.0f, RESPAWN_Z_FAR = -52.0f;
constexpr float PASSED_SHIP_Z = 20.0f;
constexpr float DRIFT_SPEED = 8.5f;
constexpr float HIT_RADII_MARGIN = 0.1f;
constexpr float MAX_START_ROTATION = 3.0f;

// Every fifth rock is lumpier and tumbles faster.
constexpr int LUMPY_EVERY = 5;
constexpr glm::vec3 LUMPY_SCALE{1.22f, 0.86f, 0.94f};
constexpr glm::vec3 LUMPY_SPIN{0.22f, 0.38f, 0.45f};
constexpr glm::vec3 PLAIN_SPIN{0.12f, 0.22f, 0.08f};

float uniform(engine::Rng& random, float lo, float hi) { return float(random.randf_range(lo, hi)); }

// z_far is the more negative bound and so comes first as the low end; y is 0 because the rocks fly
// in one plane.
glm::vec3 field_point(engine::Rng& random, float z_far, float z_near) {
  return {uniform(random, -FIELD_HALF_WIDTH, FIELD_HALF_WIDTH), 0.0f, uniform(random, z_far, z_near)};
}

void set_kind_meta(engine::Node& rock, HazardKind kind) {
  rock.set_meta("hazard_kind", std::string(hazard_kind_name(kind)));
}

void refill_hp(engine::Node& rock) { rock.set_meta("hp", rock.meta<double>("max_hp", 0.0)); }

// Back in at the far edge with full hit points; the contact sweep starts from here.
void replace_far_out(engine::Node& rock, engine::Rng& random) {
  // The move comes before the transform is stored. Otherwise the swept contact test would cover
  // the whole jump from behind the ship to the far edge.
  rock.position = field_point(random, RESPAWN_Z_FAR, RESPAWN_Z_NEAR);
  rock.set_meta("previous_transform", rock.global_transform());
  refill_hp(rock);
}

}  // namespace

// Fills the pool with meteors; other kinds come later through _set_hazard_kind. A rock's place in
// `scenery` follows the same order as variant_idx. stage_enabled is left unset on purpose of its
// two defaults: _advance_hazard_rocks reads it as true, so new rocks drift, and
// _sync_stage_asteroids as false, so it can bring them in.
void world::_build_hazard_rocks(Flight& game) {
  for (int i = 0; i < SCENERY_POOL_SIZE; ++i) {
    const double diameter = game.scenery_rng.randf_range(POOL_DIAMETER_MIN, POOL_DIAMETER_MAX);
    engine::Node* rock = game.model(hazard_model(HazardKind::Meteor, i), diameter);
    rock->set_meta("variant_idx", int64_t(i));
    game._paint_hazard(*rock, HazardKind::Meteor);
    // active_hazard_visual and _set_hazard_kind find the meteor look by this name only.
    if (engine::Node* visual = rock->child(0)) visual->name = METEOR_VISUAL;
    rock->set_meta("diameter", diameter);
    set_kind_meta(*rock, HazardKind::Meteor);

    rock->position = field_point(game.scenery_rng, BUILD_Z_FAR, BUILD_Z_NEAR);
    rock->set_meta("initial_position", rock->position);
    rock->set_meta("radius", diameter / 2.0);
    // Must be set before refill_hp, which copies it. A diameter of 2 gives 4 + 2 * 2 = 8.
    rock->set_meta("max_hp", hazard_max_hp(HazardKind::Meteor, diameter));
    refill_hp(*rock);
    rock->set_meta("respawn", 0.0);
    for (int axis = 0; axis < 3; ++axis) rock->rotation[axis] = uniform(game.scenery_rng, 0.0f, MAX_START_ROTATION);
    const bool lumpy = i % LUMPY_EVERY == 0;
    if (lumpy) rock->scale = LUMPY_SCALE;
    rock->set_meta("spin", lumpy ? LUMPY_SPIN : PLAIN_SPIN);
    game.scenery.emplace_back(rock);
  }
}

// The rock index is ignored: the stage alone decides, so every rock brought in during a stage gets
// the same kind. Stages other than 1 to 3 use satellites.
HazardKind Flight::_stage_hazard_kind(int) const {
  switch (stage) {
    case 1: return HazardKind::Meteor;
    case 2: return HazardKind::Ice;
    case 3: return HazardKind::Crystal;
    default: return HazardKind::Satellite;
  }
}

// Swaps the rock's look, hit shape and hit points. The meteor visual is only hidden, so going back
// to it needs no new model, while the other kinds share one replaceable child.
void Flight::_set_hazard_kind(engine::Node& rock, HazardKind kind) {
  // A matching kind whose visual is gone is built again. The early return leaves hp untouched, so
  // callers that want a full rock refill it themselves.
  if (hazard_kind_of(rock) == kind && active_hazard_visual(rock)) return;

  // Freed at once because the new visual takes the same name, and a lookup by name must not find
  // the old one.
  if (engine::Node* old_visual = rock.find_child(ACTIVE_HAZARD_VISUAL)) old_visual->free_now();
  engine::Node* meteor_visual = rock.find_child(METEOR_VISUAL);
  if (meteor_visual) meteor_visual->visible = kind == HazardKind::Meteor;

  if (kind != HazardKind::Meteor) {
    const int variant = int(rock.meta<int64_t>("variant_idx", 0));
    // For ice at diameter 2 the model is fitted to 2 * 1.24 = 2.48.
    const double size = rock.meta<double>("diameter", 0.0) * hazard_kind_def(kind).size_factor;
    engine::Node* visual = model(hazard_model(kind, variant), size);
    visual->reparent(rock);
    visual->name = ACTIVE_HAZARD_VISUAL;
    _paint_hazard(*visual, kind);
    const engine::Aabb box = model_bounds(*visual);
    // A model that failed to load has no box; the meteor sphere is the better guess then.
    if (box.is_empty()) {
      // Also drops the radii left from an earlier kind, so that _hazard_radii falls back to the
      // sphere.
      rock.remove_meta("hit_radii");
    } else {
      // Half-axes plus the margin: a box of 2 x 1 x 2 gives 1.1, 0.6, 1.1.
      rock.set_meta("hit_radii", box.size * 0.5f + glm::vec3(HIT_RADII_MARGIN));
    }
  }
  set_kind_meta(rock, kind);

  // Twice the radius is the diameter; ice at diameter 2 gets 3 + 1.4 * 2 = 5.8.
  rock.set_meta("max_hp", hazard_max_hp(kind, 2.0 * rock.meta<double>("radius", 0.0)));
  refill_hp(rock);
}

glm::vec3 Flight::_hazard_radii(const engine::Node& rock) const {
  const glm::vec3 sphere_radii(float(rock.meta<double>("radius", 0.0)));
  // The kind is checked first because a rock switched back to meteor still carries the hit_radii
  // of its former kind.
  if (hazard_kind_of(rock) == HazardKind::Meteor) return sphere_radii;
  return rock.meta<glm::vec3>("hit_radii", sphere_radii);
}

// The first asteroid_count() slots take part. Only rocks whose flag disagrees with that are
// touched, so repeated calls are harmless and an enabled rock keeps its kind, place and damage. A
// surplus rock that passes the ship is put back at z -52..-38, beyond BUILD_Z_NEAR, where the next
// sync retires it.
void Flight::_sync_stage_asteroids() {
  const int taking_part = asteroid_count();
  for (size_t i = 0; i < scenery.size(); ++i) {
    engine::Node* rock = scenery[i].get();
    if (!rock) continue;
    const bool enabled = rock->meta<bool>("stage_enabled", false);
    if (int(i) < taking_part && !enabled) {
      _set_hazard_kind(*rock, _stage_hazard_kind(int(i)));
      rock->position = field_point(scenery_rng, ENABLE_Z_FAR, BUILD_Z_NEAR);
      // Needed even after _set_hazard_kind, which returns without a refill when the kind already
      // matches.
      refill_hp(*rock);
      rock->set_meta("stage_enabled", true);
      rock->set_meta("previous_transform", rock->global_transform());
      rock->visible = true;
    } else if (int(i) >= taking_part && enabled && (!rock->visible || rock->position.z < BUILD_Z_NEAR)) {
      // A surplus rock in view flies on and is retired once destroyed or back out far.
      rock->set_meta("stage_enabled", false);
      rock->visible = false;
    }
  }
}

void Flight::_advance_hazard_rocks(double delta) {
  const bool playing = mode == GameMode::Play;
  for (auto& handle : scenery) {
    engine::Node* rock = handle.get();
    if (!rock || !rock->meta<bool>("stage_enabled", true)) continue;
    // Taken before this step's drift, so the contact sweep runs from the old place to the new one.
    rock->set_meta("previous_transform", rock->global_transform());

    const double hit_time = rock->meta<double>("hit_time", 0.0);
    if (hit_time > 0.0) {
      rock->set_meta("hit_time", std::max(0.0, hit_time - delta));
      // True in the very step that brings the timer to 0, so the flash is taken off once and not
      // on every later step.
      if (hit_time <= delta) _hit_overlay(*rock, false);
    }

    if (!rock->visible) {
      // Destroyed rocks wait out their respawn time only during play, while visible ones drift in
      // the other modes too.
      if (!playing) continue;
      const double respawn = rock->meta<double>("respawn", 0.0) - delta;
      rock->set_meta("respawn", std::max(0.0, respawn));
      if (respawn > 0.0) continue;
      rock->visible = true;
      // The returning rock then drifts in this same step. From z -52..-38 it needs about 7 to 8.5
      // s at 8.5 m/s to pass the ship and be put back again.
      replace_far_out(*rock, scenery_rng);
    }

    rock->position.z += DRIFT_SPEED * float(delta);
    // Holds the rock in the flight plane whatever else may have moved it.
    rock->position.y = 0.0f;
    rock->rotation += rock->meta<glm::vec3>("spin", glm::vec3(0.0f)) * float(delta);
    if (rock->position.z > PASSED_SHIP_Z) replace_far_out(*rock, scenery_rng);
  }
}
