// scenes/vfx/effect_materials: materials several effects and rigs build alike: lit metal, an
// additive glow, and the billboarded smoke puff of particle trails and vents.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/mesh/material.h"

std::shared_ptr<engine::StandardMaterial> lit_metal(std::string_view albedo_hex, float metallic, float roughness);

// What an additive glow shows; every glow is unlit and alpha-blended with additive blending.
struct GlowLook {
  glm::vec4 albedo{1.0f};
  std::shared_ptr<engine::Texture> texture{};
  std::optional<glm::vec3> emission{};  // none: no emission
  float energy = 1.0f;
  engine::BillboardMode billboard = engine::BillboardMode::Disabled;
};
std::shared_ptr<engine::StandardMaterial> additive_glow(const GlowLook& look);
// Unlit, alpha-blended, turned to the camera with each particle's roll, tinted by the particle colour.
std::shared_ptr<engine::StandardMaterial> smoke_puff_material();
