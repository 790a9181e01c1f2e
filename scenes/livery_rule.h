// The livery recolour rule: which class a hull surface falls in (from its material's name, colour
// and flags) and the look each livery gives that class. Shared by the ship rig and the hangar
// showcase's exploded model; the rig applies it to materials, this file only decides.
#pragma once

#include <glm/vec3.hpp>
#include <string>

enum class LiverySurfaceClass { Emitter, Glass, Accent, LightBody, MidBody, DarkBody };

// What the rule reads of one surface's working material.
struct LiverySurface {
  std::string material_name;  // as authored; compared lower-cased
  std::string object_name;    // the mesh object's own name
  glm::vec3 albedo{1.0f};
  bool emission_enabled = false;
  bool has_albedo_texture = false;
  bool transparent = false;  // any transparency mode other than opaque
};

struct LiveryLook {
  glm::vec3 albedo{1.0f};
  float metallic = 0.0f;   // ignored for emitters, which keep their own
  float roughness = 0.0f;  // ignored for emitters
};

constexpr int LIVERY_COUNT = 3;
constexpr float LIVERY_EMITTER_MIN_ENERGY = 2.2f;

std::string lower_case(std::string text);
LiverySurfaceClass classify_livery_surface(const LiverySurface& surface);
// The look of a class under livery 1 or 2 (livery 0 restores the authored materials).
LiveryLook livery_look(int livery, LiverySurfaceClass surface_class);
// Objects whose name holds "exhaust" (any case) keep their own look.
bool livery_skips_object(const std::string& object_name);
// HSV saturation: (max - min) / max, 0 for black.
float colour_saturation(const glm::vec3& colour);
