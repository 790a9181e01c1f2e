// scenes/vfx/effect_materials: materials several effects and rigs build alike: lit metal, an
// additive glow, and the billboarded smoke puff of particle trails and vents.
#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

#include "engine/mesh/material.h"

std::shared_ptr<engine::StandardMaterial> lit_metal(std::string_view albedo_hex, float metallic, float roughness);
// Unlit, alpha-blended and additive.
std::shared_ptr<engine::StandardMaterial> additive_glow(glm::vec4 albedo, std::string_view emission_hex, float energy);
// Unlit, alpha-blended, turned to the camera with each particle's roll, tinted by the particle colour.
std::shared_ptr<engine::StandardMaterial> smoke_puff_material();
