/*
 * Builds the set of meshes, textures and particle materials that bursts share, once, and hands it
 * out by reference. Two meshes are assembled vertex by vertex, the rest come from engine
 * primitives. Callers can reach the shared materials through the pointers, so a parameter changed
 * on one shows in every burst that uses it; values animated per burst belong in a material of its
 * own.
 */
#include "scenes/vfx/explosion_shared.h"

#include <array>

#include "engine/mesh/primitives.h"
#include "world/art_resources.h"

std::shared_ptr<engine::Mesh> make_crossed_jet_mesh() {
  engine::MeshBuilder builder;
  // One quad runs across x, the other across z; u across, v from base (0) to
  // tip (1).
  for (glm::vec3 across : {glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)}) {
    // Each quad is 1 wide and centred on the y axis, so the two cross along their middle lines.
    const glm::vec3 base_l = -0.5f * across, base_r = 0.5f * across;
    const glm::vec3 tip_l = base_l + glm::vec3(0.0f, 1.0f, 0.0f), tip_r = base_r + glm::vec3(0.0f, 1.0f, 0.0f);
    // Two triangles per quad share the diagonal from base_l to tip_r; the corners are repeated,
    // not indexed, giving 12 vertices in all.
    builder.set_uv({0.0f, 0.0f}).add_vertex(base_l).set_uv({1.0f, 0.0f}).add_vertex(base_r);
    builder.set_uv({1.0f, 1.0f}).add_vertex(tip_r);
    builder.set_uv({0.0f, 0.0f}).add_vertex(base_l).set_uv({1.0f, 1.0f}).add_vertex(tip_r);
    builder.set_uv({0.0f, 1.0f}).add_vertex(tip_l);
  }
  return builder.generate_normals().build();
}

std::shared_ptr<engine::Mesh> make_armour_shard_mesh() {
  // A thin, irregular five-sided plate: a top and a bottom ring around a centre
  // point each.
  constexpr std::array<glm::vec3, 5> top{glm::vec3(-0.18f, 0.025f, -0.34f), glm::vec3(0.14f, 0.036f, -0.26f),
                                         glm::vec3(0.24f, 0.018f, 0.06f), glm::vec3(0.05f, 0.03f, 0.36f),
                                         glm::vec3(-0.16f, 0.015f, 0.14f)};
  constexpr std::array<glm::vec3, 5> bottom{glm::vec3(-0.16f, -0.025f, -0.3f), glm::vec3(0.12f, -0.02f, -0.24f),
                                            glm::vec3(0.21f, -0.028f, 0.05f), glm::vec3(0.04f, -0.022f, 0.32f),
                                            glm::vec3(-0.14f, -0.025f, 0.12f)};
  const glm::vec3 top_centre(0.0f, 0.032f, 0.0f), bottom_centre(0.0f, -0.028f, 0.0f);
  engine::MeshBuilder builder;
  const auto corner = [&builder](glm::vec3 point, glm::vec2 uv) { builder.set_uv(uv).add_vertex(point); };
  // The rim runs clockwise seen from above, so each triangle takes its corners
  // (first, third, second) to face outward with counter-clockwise fronts: the
  // top up, the bottom down.
  for (size_t i = 0; i < 5; ++i) {
    // Wraps the last corner back to the first (4 to 0) to close the plate. Each step adds one top,
    // one bottom and two rim triangles, so the shard has 20.
    const size_t j = (i + 1) % 5;
    corner(top_centre, {0.5f, 0.5f}), corner(top[j], {0.96f, 0.04f}), corner(top[i], {0.04f, 0.04f});
    corner(bottom_centre, {0.5f, 0.5f}), corner(bottom[i], {0.04f, 0.04f}), corner(bottom[j], {0.96f, 0.04f});
    // The rim face between corners i and j is split along the diagonal from top[i] to bottom[j],
    // which both triangles must use to leave no gap.
    corner(top[i], {0.0f, 0.0f}), corner(bottom[j], {1.0f, 1.0f}), corner(bottom[i], {0.0f, 1.0f});
    corner(top[i], {0.0f, 0.0f}), corner(top[j], {1.0f, 0.0f}), corner(bottom[j], {1.0f, 1.0f});
  }
  return builder.generate_normals().build();
}

namespace {

std::shared_ptr<engine::ShaderMaterial> textured(const char* shader, const char* sampler, const char* texture,
                                                 float hdr_boost) {
  auto material = game_shader_material(shader);
  material->set_param(sampler, game_texture(texture));
  material->set_param("hdr_boost", hdr_boost);
  return material;
}

ExplosionShared build_shared() {
  ExplosionShared shared;
  shared.unit_quad = engine::make_quad({.size = {1.0f, 1.0f}});
  // The height is twice the radius, which keeps it a true sphere; explosion_burst scales it from
  // this 0.65 radius.
  shared.fireball_sphere = engine::make_sphere({.radius = 0.65f, .height = 1.3f, .radial_segments = 40, .rings = 24});
  shared.refraction_sphere = engine::make_sphere({.radius = 1.0f, .height = 2.0f, .radial_segments = 28, .rings = 16});
  shared.crossed_jet = make_crossed_jet_mesh();
  shared.armour_shard = make_armour_shard_mesh();
  shared.needle_quad = engine::make_quad({.size = {0.088f, 1.55f}});
  shared.ember_quad = engine::make_quad({.size = {0.06f, 0.96f}});
  shared.noise_tex = game_texture("assets/textures/vfx_noise_tile.png");
  shared.flare_tex = game_texture("assets/textures/vfx_explosion/vfx_anamorphic_flare.png");
  shared.flipbook_mat = textured("shaders/explosion_flipbook", "flipbook_tex",
                                 "assets/textures/vfx_explosion/vfx_explosion_flipbook_8x8.png", 4.0f);
  shared.flipbook_mat->set_param("opacity_scale", 0.9f);
  // Sparks and embers share shader and texture and differ in brightness, so they need two
  // materials.
  shared.spark_mat = make_spark_material(5.2f);
  shared.ember_mat = make_spark_material(3.2f);
  shared.shrapnel_mat = game_shader_material("shaders/explosion_shrapnel");
  return shared;
}

}  // namespace

std::shared_ptr<engine::ShaderMaterial> make_spark_material(float hdr_boost) {
  return textured("shaders/explosion_spark", "spark_tex", "assets/textures/vfx_explosion/vfx_spark_needle.png",
                  hdr_boost);
}

const ExplosionShared& explosion_shared() {
  // A function-local static is built on the first call and only once, even if threads race for it.
  // That call loads textures and shaders, so it must not come before they can be loaded.
  static const ExplosionShared shared = build_shared();
  return shared;
}
