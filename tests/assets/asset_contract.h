// What the game asks of the generated models, as the asset tests check it: every model name it
// loads, and the parts of the hangar's exploded view with the distance each travels when the
// view is fully open (in the frame of the part's parent, in the model's own units).
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

inline const std::vector<std::string>& all_model_names() {
  static const std::vector<std::string> names = {
      "enemy_razor",
      "enemy_flanker_k12",
      "enemy_bastion",
      "enemy_escort_e07",
      "enemy_drone_v04",
      "enemy_elite_aegis",
      "enemy_shield_pod",
      "boss_rift",
      "boss_kronos",
      "boss_trident",
      "boss_neptune",
      "rift_turret",
      "hazard_asteroid_a",
      "hazard_asteroid_b",
      "hazard_asteroid_c",
      "hazard_ice_a",
      "hazard_ice_b",
      "hazard_crystal_a",
      "hazard_crystal_b",
      "satelliteDish_detailed",
      "falcon_interceptor",
      "vanguard_assault",
      "aegis_escort",
      "falcon_interceptor_exploded",
      "vanguard_assault_exploded",
      "aegis_escort_exploded",
  };
  return names;
}

struct ExplodedPart {
  std::string name;
  glm::vec3 travel;
};

inline const std::vector<ExplodedPart>& exploded_parts() {
  static const std::vector<ExplodedPart> parts = {
      {"Part_CoreFuselage", {0.0f, -0.2f, 0.0f}},   {"Part_InternalCore", {0.0f, 0.24f, 0.0f}},
      {"Part_FusionCore", {0.0f, 0.96f, 0.1f}},     {"Part_Canopy", {0.0f, 1.96f, -0.06f}},
      {"Part_NoseFairing", {0.0f, 0.06f, -1.55f}},  {"Part_DorsalSpine", {0.0f, 1.48f, 0.34f}},
      {"Part_VentralKeel", {0.0f, -1.16f, 0.0f}},   {"Part_Canard_L", {-0.98f, 0.12f, -0.64f}},
      {"Part_Canard_R", {0.98f, 0.12f, -0.64f}},    {"Part_Wing_L", {-1.42f, 0.06f, 0.08f}},
      {"Part_Wing_R", {1.42f, 0.06f, 0.08f}},       {"Part_Ordnance_L", {-1.12f, -0.96f, -0.16f}},
      {"Part_Ordnance_R", {1.12f, -0.96f, -0.16f}}, {"Part_Nacelle_L", {-0.84f, 0.1f, 0.98f}},
      {"Part_Nacelle_R", {0.84f, 0.1f, 0.98f}},     {"Part_Nozzle_L", {-0.94f, 0.1f, 2.18f}},
      {"Part_Nozzle_R", {0.94f, 0.1f, 2.18f}},      {"Part_TailFin_L", {-1.05f, 1.02f, 0.98f}},
      {"Part_TailFin_R", {1.05f, 1.02f, 0.98f}},
  };
  return parts;
}
