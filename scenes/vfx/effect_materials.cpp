/*
 * Fills in standard materials for the effects and rigs. Every call returns a new material, so a
 * caller may change its copy without affecting others, and one that wants sharing must keep the
 * pointer itself.
 */
#include "scenes/vfx/effect_materials.h"

#include "world/art_resources.h"
#include "world/colour.h"

std::shared_ptr<engine::StandardMaterial> lit_metal(std::string_view albedo_hex, float metallic, float roughness) {
  auto material = std::make_shared<engine::StandardMaterial>();
  material->albedo_color = hex_rgba(albedo_hex);
  material->metallic = metallic;
  material->roughness = roughness;
  return material;
}

std::shared_ptr<engine::StandardMaterial> additive_glow(const GlowLook& look) {
  auto material = std::make_shared<engine::StandardMaterial>();
  material->shading = engine::Shading::Unshaded;
  material->transparency = engine::Transparency::Alpha;
  material->blend_mode = engine::BlendMode::Add;
  material->albedo_color = look.albedo;
  material->albedo_texture = look.texture;
  material->billboard = look.billboard;
  // The energy counts only together with an emission colour; without one, look.energy is ignored
  // and the albedo alone makes the glow.
  if (look.emission) {
    material->emission_enabled = true;
    material->emission = *look.emission;
    material->emission_energy = look.energy;
  }
  return material;
}

std::shared_ptr<engine::StandardMaterial> smoke_puff_material() {
  auto material = std::make_shared<engine::StandardMaterial>();
  material->shading = engine::Shading::Unshaded;
  material->transparency = engine::Transparency::Alpha;
  material->billboard = engine::BillboardMode::Particles;
  // Lets the particle's colour ramp set tint and alpha, which is how puffs fade in and out.
  material->vertex_color_as_albedo = true;
  material->albedo_texture = game_texture("assets/textures/vfx_smoke_puff.png");
  return material;
}
