// The four looks and hit-point rules a hazard rock can take, one per stage, and the metadata a
// rock node carries. Rocks keep their state on their own node so that the pool is ten plain
// nodes; these are the keys (the AsteroidRecord):
//   variant_idx           int     pool index 0..9; even takes the "_a" ice and crystal model, odd "_b"
//   diameter              double  m, what the meteor model was fitted to; other kinds scale it
//   radius                double  m, diameter / 2: the meteor's hit sphere
//   hazard_kind           string  hazard_kind_name(); absent reads as "meteor"
//   hit_radii             vec3    m, hit ellipsoid half-axes in the rock's frame (non-meteor kinds)
//   initial_position      vec3    where the build put it; every stage start puts it back there
//   max_hp, hp            double  full and remaining hit points of the current kind
//   respawn               double  s until a destroyed rock returns
//   spin                  vec3    rad/s about x, y, z
//   stage_enabled         bool    takes part in the current stage; absent before the first stage
//   previous_transform    mat4    world transform before this step's move, for swept contact tests
//   hit_time              double  s left of the white hit flash
// The visual of the current kind is a child: "MeteorVisual" (always there, shown for meteors) or
// "ActiveHazardVisual" (replaced on every change to another kind); see active_hazard_visual().
// Background rocks (DistantRockRecord) carry `speed` (double, m/s toward +z) and `spin` (vec3).
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"

enum class HazardKind { Meteor, Ice, Crystal, Satellite };

struct HazardKindDef {
  const char* name;
  std::array<const char*, 3> models;  // chosen by pool index modulo model_count
  int model_count;
  const char* shader;  // the shared material's; null for the satellite's own metals
  double size_factor;  // the visual is fitted to the rock's diameter times this
  double hp_base;      // max_hp = hp_base + hp_per_diameter * diameter
  double hp_per_diameter;
};

// By HazardKind.
inline constexpr HazardKindDef HAZARD_KINDS[] = {
    {.name = "meteor",
     .models = {"hazard_asteroid_a", "hazard_asteroid_b", "hazard_asteroid_c"},
     .model_count = 3,
     .shader = "shaders/asteroid_regolith",
     .size_factor = 1.0,
     .hp_base = 4.0,
     .hp_per_diameter = 2.0},
    {.name = "ice",
     .models = {"hazard_ice_a", "hazard_ice_b"},
     .model_count = 2,
     .shader = "shaders/space_ice",
     .size_factor = 1.24,
     .hp_base = 3.0,
     .hp_per_diameter = 1.4},
    {.name = "crystal",
     .models = {"hazard_crystal_a", "hazard_crystal_b"},
     .model_count = 2,
     .shader = "shaders/space_crystal",
     .size_factor = 1.28,
     .hp_base = 4.0,
     .hp_per_diameter = 2.0},
    {.name = "satellite",
     .models = {"satelliteDish_detailed"},
     .model_count = 1,
     .shader = nullptr,
     .size_factor = 1.32,
     .hp_base = 7.0,
     .hp_per_diameter = 2.0},
};

inline const HazardKindDef& hazard_kind_def(HazardKind kind) { return HAZARD_KINDS[int(kind)]; }
// The model a rock of this pool index shows for the kind.
inline const char* hazard_model(HazardKind kind, int variant_idx) {
  const HazardKindDef& def = hazard_kind_def(kind);
  return def.models[size_t(variant_idx % def.model_count)];
}
inline double hazard_max_hp(HazardKind kind, double diameter) {
  const HazardKindDef& def = hazard_kind_def(kind);
  return def.hp_base + def.hp_per_diameter * diameter;
}

inline constexpr const char* METEOR_VISUAL = "MeteorVisual";
inline constexpr const char* ACTIVE_HAZARD_VISUAL = "ActiveHazardVisual";

inline std::string_view hazard_kind_name(HazardKind kind) { return hazard_kind_def(kind).name; }
// Unknown or empty text reads as a meteor, as an absent key does.
HazardKind hazard_kind_from_name(std::string_view name);
// The rock's current kind from its metadata.
HazardKind hazard_kind_of(const engine::Node& rock);
// The child that shows the rock's current kind; null when it is gone.
engine::Node* active_hazard_visual(const engine::Node& rock);
