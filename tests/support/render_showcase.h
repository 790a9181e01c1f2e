// One scene that uses every feature of the renderer, for the render test and the frame-time
// benchmark: lit and shadowed shapes, omni lights, additive billboards, a multi-instance field
// with custom data, two particle emitters, fog, glow, custom shaders (one from a file), a line
// mesh, a ribbon rebuilt every step, a refraction sphere and an overlay (hit flash) on the torus. Header-only so both
// programs share it.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "engine/mesh/primitives.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace showcase {

using namespace engine;

// The custom shader the render test reads from a file: rings scrolling over a surface, driven by
// named uniforms, with an unset sampler that must read white.
inline const char* RING_SHADER = R"(render_mode unshaded;
uniform vec3 ring_color = vec3(0.2, 0.9, 1.0);
uniform float ring_count = 6.0;
uniform float hdr_boost = 1.0;
uniform sampler2D unset_map;
varying float height;
void vertex() {
  VERTEX += NORMAL * 0.08 * sin(VERTEX.y * 12.0 + TIME * 4.0);  // displacement
  height = VERTEX.y;
}
void fragment() {
  float ring = step(0.5, fract(height * ring_count + TIME * 0.5));
  ALBEDO = mix(vec3(0.05), ring_color * hdr_boost, ring) * texture(unset_map, UV).rgb;
}
)";

// Instance custom data drives each instance: x lifts it, y tints, z pulses with time.
inline const char* FIELD_SHADER = R"(render_mode unshaded;
void vertex() {
  VERTEX *= 0.6 + 0.6 * INSTANCE_CUSTOM.w;
  VERTEX.y += INSTANCE_CUSTOM.x;
}
void fragment() {
  ALBEDO = COLOR.rgb * (1.0 + 2.5 * INSTANCE_CUSTOM.y * (0.5 + 0.5 * sin(TIME * 3.0 + INSTANCE_CUSTOM.z)));
}
)";

// Samples the picture already on screen at a shifted place. The x and y of a unit normal are at
// most 1 long together, so a strength of 0.03 moves the sample by no more than 3 percent of the
// screen. The factors tint it slightly blue. ALPHA stays 1, because anything less would let the
// unbent picture show through.
inline const char* REFRACTION_SHADER = R"(render_mode blend_mix, unshaded;
uniform float strength = 0.03;
void fragment() {
  vec2 offset = NORMAL.xy * strength;
  ALBEDO = texture(SCREEN_TEXTURE, SCREEN_UV - offset).rgb * vec3(0.8, 0.95, 1.1) + vec3(0.02, 0.05, 0.08);
  ALPHA = 1.0;
}
)";

// Builds the floor's pattern as 8 by 8 squares of 32 pixels each, with no image file needed.
inline std::shared_ptr<Texture> checker_texture() {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // Integer division gives the square's column and row, and an even sum is light. Pixel (40,
      // 10) gives 1 + 0, so dark; (40, 40) gives 1 + 1, so light.
      const bool light = ((x / 32) + (y / 32)) % 2 == 0;
      pixels.insert(pixels.end(),
                    {uint8_t(light ? 230 : 70), uint8_t(light ? 230 : 80), uint8_t(light ? 220 : 95), 255});
    }
  return Texture::from_pixels(256, 256, std::move(pixels));
}

// A soft round dot, for billboards and particles.
inline std::shared_ptr<Texture> dot_texture() {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // 15.5 is the exact middle of pixels 0 to 31, so the dot is symmetric. The distance is 0
      // there and 1 at the middle of each edge.
      const float d = std::hypot(x - 15.5f, y - 15.5f) / 15.5f;
      // The clamp matters in the corners, where d is about 1.41. Unclamped, -0.41 would turn
      // positive when squared and leave a faint alpha of about 43 instead of 0.
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // Only alpha falls off while the colour stays white, so a material can tint the dot freely.
      // Squaring makes the falloff softer towards the rim.
      pixels.insert(pixels.end(), {255, 255, 255, uint8_t(a * a * 255)});
    }
  // Repeat is off so that filtering at one edge does not pick up texels from the opposite edge.
  return Texture::from_pixels(32, 32, std::move(pixels), {.repeat = false});
}

// Returns a new material on each call, so a caller can go on changing it, as the floor does with
// its texture, without touching other shapes.
inline std::shared_ptr<StandardMaterial> lit(glm::vec3 color, float metallic = 0.2f, float roughness = 0.5f) {
  auto material = std::make_shared<StandardMaterial>();
  material->albedo_color = glm::vec4(color, 1.0f);
  material->metallic = metallic;
  material->roughness = roughness;
  return material;
}

// Owns the scene and keeps plain pointers into it for the programs that drive it. The nodes belong
// to the tree, so these pointers are valid only while the scene lives and the nodes stay in it.
struct Showcase {
  Scene scene;
  CameraNode* camera = nullptr;
  // The same Mesh object that the Ribbon node draws. It is refilled in place; pointing this member
  // at a new mesh would leave the node drawing the old one.
  std::shared_ptr<Mesh> ribbon;
  MeshInstanceNode* ring_node = nullptr;
  MultiMeshNode* field = nullptr;
  std::vector<ParticleEmitterNode*> emitters;
  std::vector<OmniLightNode*> lights;
  double clock = 0.0;

  // Rebuilds the ribbon: a strip that follows a moving sine wave, as trails do every step.
  void rebuild_ribbon() {
    // The old strip is cleared first, because the new one is committed into the same mesh.
    ribbon->clear_surfaces();
    MeshBuilder builder;
    constexpr int SAMPLES = 40;
    // Forty samples make 39 pieces of two triangles each, so a rebuild produces 39 * 6 = 234
    // vertices. The i + 1 in the condition keeps point(i + 1) within the samples.
    for (int i = 0; i + 1 < SAMPLES; ++i) {
      const auto point = [this](int k) {
        // k reaches 39 at most, so t ends at 0.975 and the strip stops at x = 8.55, a little short
        // of 9.
        const float t = float(k) / SAMPLES;
        return glm::vec3(-9.0f + 18.0f * t, 2.6f + 0.8f * std::sin(t * 9.0f + float(clock) * 3.0f), 4.0f);
      };
      const glm::vec3 a = point(i), b = point(i + 1), up(0.0f, 0.22f, 0.0f);
      // Alpha rises from 0 at the left end to 0.975 at the right. One piece's fade_b is the next
      // one's fade_a, so no step shows at the joints.
      const float fade_a = float(i) / SAMPLES, fade_b = float(i + 1) / SAMPLES;
      const glm::vec4 ca(1.0f, 0.45f, 0.15f, fade_a), cb(1.0f, 0.45f, 0.15f, fade_b);
      // The colour is set before each vertex it belongs to. The two triangles share the diagonal
      // from a - up to b + up and together fill the piece.
      builder.set_color(ca).add_vertex(a - up).set_color(cb).add_vertex(b - up).set_color(cb).add_vertex(b + up);
      builder.set_color(ca).add_vertex(a - up).set_color(cb).add_vertex(b + up).set_color(ca).add_vertex(a + up);
    }
    builder.commit(*ribbon);
  }

  // The clock moves first, so the ribbon is built for the time this step reaches, and the scene
  // then advances by the same amount.
  void step(double frame_delta) {
    clock += frame_delta;
    rebuild_ribbon();
    scene.advance(frame_delta);
  }
};

inline MultiMeshNode* add_field(Node& root) {
  // 2,400 instances with colours and custom data, in one draw.
  auto field_material = std::make_shared<ShaderMaterial>(Shader::from_source("field", FIELD_SHADER));
  // 8 segments and 4 rings keep the sphere coarse, since its vertices are processed once per
  // instance, 2,400 times over.
  auto* field = root.add_child(std::make_shared<MultiMeshNode>(
      "CelestialField", make_sphere({.radius = 0.09f, .height = 0.18f, .radial_segments = 8, .rings = 4})));
  field->material_override = field_material;
  // Set by hand because the shader moves the instances. They span x from -24 to 23.2 and z from
  // -38 to -22, and y from 6 to 9.9 with a lift of up to 0.6 either way. Any change to the layout
  // below has to stay inside this box.
  field->culling_box = {{-30, -5, -40}, {60, 30, 50}};
  field->cast_shadow = false;
  // The count comes first so that the slots written in the loop exist.
  field->set_instance_count(2400);
  for (size_t i = 0; i < 2400; ++i) {
    // Lays the index out as 60 columns by 40 rows. Instance 125 is column 5, row 2, so u is about
    // 0.083 and v is 0.05.
    const float u = float(i % 60) / 60.0f, v = float(i / 60) / 40.0f;
    glm::mat4 transform(1.0f);
    transform[3] = glm::vec4(-24.0f + 48.0f * u, 6.0f + 4.0f * v, -30.0f + 8.0f * std::sin(u * 12.0f), 1.0f);
    field->set_instance_transform(i, transform);
    field->set_instance_color(i, {0.6f + 0.4f * u, 0.7f, 1.0f - 0.5f * v, 1.0f});
    // The order must match FIELD_SHADER. The fourth value, u, sets the size there, from 0.6 up to
    // about 1.2 times. The third is a phase that grows by 0.37 per instance, so neighbours do not
    // pulse in step.
    field->set_instance_custom(i, {std::sin(u * 30.0f) * 0.6f, v, float(i) * 0.37f, u});
  }
  return field;
}

inline void add_emitters(Showcase& show, Node& root, const std::shared_ptr<StandardMaterial>& glow_dot, int crowd) {
  // Two emitters: a continuous fountain of additive sparks stretched along their motion, and a
  // one-shot smoke burst with a colour ramp and roll, restarted by the caller.
  auto spark_material = glow_dot->copy();
  // Changed on a copy, because the original belongs to the light markers' look.
  spark_material->billboard = BillboardMode::Particles;
  // Red and green go well above 1, which is where the environment's glow starts.
  spark_material->albedo_color = {4.0f, 2.2f, 0.8f, 1.0f};
  // Meshes are made before the settings: a call that may throw inside the designated
  // initializer trips a false -Wmaybe-uninitialized in GCC 12.
  const auto needle = make_quad({.size = {0.12f, 0.7f}}), puff = make_quad();
  // The needle is 0.12 wide and 0.7 tall, and aligning its y axis with the velocity is what turns
  // it into a streak along the flight path.
  auto* fountain =
      root.add_child(std::make_shared<ParticleEmitterNode>("Fountain", ParticleSettings{.amount = 160 * crowd,
                                                                                        .lifetime = 1.4f,
                                                                                        .emission_sphere_radius = 0.2f,
                                                                                        .direction = {0, 1, 0},
                                                                                        .spread_degrees = 25,
                                                                                        .initial_speed_min = 5,
                                                                                        .initial_speed_max = 8,
                                                                                        .damping_min = 0.5f,
                                                                                        .damping_max = 1.0f,
                                                                                        .gravity = {0, -6, 0},
                                                                                        .scale_min = 0.4f,
                                                                                        .scale_max = 0.7f,
                                                                                        .align_y_to_velocity = true,
                                                                                        .mesh = needle,
                                                                                        .material = spark_material}));
  fountain->position = {2.5f, -0.5f, 2.0f};
  auto smoke_material = std::make_shared<StandardMaterial>();
  smoke_material->shading = Shading::Unshaded;
  smoke_material->transparency = Transparency::Alpha;
  smoke_material->billboard = BillboardMode::Particles;
  smoke_material->vertex_color_as_albedo = true;
  smoke_material->albedo_texture = dot_texture();
  ParticleSettings smoke_settings{.amount = 60 * crowd,
                                  .lifetime = 2.5f,
                                  .one_shot = true,
                                  .burst_factor = 0.6f,
                                  .emission_sphere_radius = 0.6f,
                                  .direction = {0, 1, 0},
                                  .spread_degrees = 70,
                                  .initial_speed_min = 0.6f,
                                  .initial_speed_max = 1.6f,
                                  .gravity = {0, 0.3f, 0},
                                  .scale_min = 1.0f,
                                  .scale_max = 1.8f,
                                  .roll_min_degrees = -180,
                                  .roll_max_degrees = 180,
                                  .spin_min_degrees = -40,
                                  .spin_max_degrees = 40,
                                  .mesh = puff,
                                  .material = smoke_material};
  // Keys run from 0 to 1 over the particle's life. With a lifetime of 2.5, a puff grows from 0.4
  // to full size in the first 0.75 seconds and then swells slowly to 1.4.
  smoke_settings.scale_curve.points = {{0, 0.4f}, {0.3f, 1.0f}, {1, 1.4f}};
  // Alpha starts and ends at 0 and peaks at 0.7 after 15 percent of the life, so puffs neither pop
  // into view nor vanish abruptly.
  smoke_settings.color_ramp.points = {
      {0, {0.9f, 0.85f, 0.8f, 0.0f}}, {0.15f, {0.8f, 0.8f, 0.85f, 0.7f}}, {1, {0.3f, 0.3f, 0.4f, 0.0f}}};
  auto* smoke = root.add_child(std::make_shared<ParticleEmitterNode>("Smoke", smoke_settings));
  smoke->position = {-1.0f, 0.5f, 3.0f};
  // The order is fixed as fountain, then smoke, so a caller that restarts the burst finds it at
  // index 1.
  show.emitters = {fountain, smoke};
}

// `crowd` multiplies the particles and the omni lights (the benchmark's heavy variant).
inline std::unique_ptr<Showcase> build(std::shared_ptr<const Shader> ring_shader, int crowd = 1) {
  auto show = std::make_unique<Showcase>();
  Node& root = show->scene.root();

  auto environment = std::make_shared<Environment>();
  environment->background_color = {0.02f, 0.025f, 0.05f};
  environment->ambient_color = {0.35f, 0.4f, 0.5f};
  environment->ambient_energy = 0.5f;
  environment->fog_enabled = true;
  environment->fog_color = {0.05f, 0.06f, 0.12f};
  environment->fog_density = 0.02f;
  // Glow picks up what is brighter than the threshold of 1.0. That is why several materials below
  // use colours beyond 1, such as the ribbon's 1.8 and the wire circle's 2.4.
  environment->glow_enabled = true;
  environment->glow_intensity = 0.9f;
  environment->glow_threshold = 1.0f;
  root.add_child(std::make_shared<EnvironmentNode>("SpaceEnvironment", environment));

  auto* key = root.add_child(std::make_shared<DirectionalLightNode>("KeyLight"));
  key->rotation = glm::radians(glm::vec3(-45.0f, 150.0f, 0.0f));  // from behind: shadows fall towards the camera
  key->color = {1.0f, 0.96f, 0.89f};
  key->energy = 1.1f;
  key->shadow_enabled = true;
  auto* rim = root.add_child(std::make_shared<DirectionalLightNode>("RimLight"));
  rim->rotation = glm::radians(glm::vec3(20.0f, 150.0f, 0.0f));
  rim->color = {0.46f, 0.84f, 1.0f};
  rim->energy = 0.5f;

  auto* camera = root.add_child(std::make_shared<CameraNode>("MainCamera"));
  camera->position = {0.0f, 9.0f, 17.0f};
  // Must follow the position, because the direction is worked out from where the camera stands.
  camera->look_at({0.0f, 0.5f, -2.0f});
  camera->fov_degrees = 50.0f;
  show->camera = camera;

  // Lit, shadowed shapes on a textured floor.
  auto floor_material = lit({0.75f, 0.75f, 0.75f}, 0.0f, 0.8f);
  floor_material->albedo_texture = checker_texture();
  auto* floor = root.add_child(std::make_shared<MeshInstanceNode>("Floor", make_plane({.size = {40, 30}})));
  floor->material_override = floor_material;
  // The floor lies at y = -1, and the shapes are placed to rest on it: the box at 0 - 1, the
  // sphere at 0.2 - 1.2 and the cylinder at 0.1 - 1.1 all have their lowest point there.
  floor->position = {0, -1, -3};
  const struct {
    std::shared_ptr<Mesh> mesh;
    glm::vec3 position, color;
  } shapes[] = {
      {make_box({.size = {2, 2, 2}}), {-6, 0, -2}, {0.84f, 0.24f, 0.13f}},
      {make_sphere({.radius = 1.2f, .height = 2.4f}), {-2.5f, 0.2f, -1}, {0.9f, 0.9f, 0.95f}},
      {make_cylinder({.top_radius = 0.3f, .bottom_radius = 1.0f, .height = 2.2f}),
       {1.5f, 0.1f, -2},
       {0.3f, 0.75f, 0.4f}},
      {make_torus({.inner_radius = 0.6f, .outer_radius = 1.3f}), {5.5f, 0.5f, -1}, {0.95f, 0.75f, 0.2f}},
  };
  auto flash = std::make_shared<StandardMaterial>();  // the hit flash laid over a mesh's own look
  flash->shading = Shading::Unshaded;
  flash->transparency = Transparency::Alpha;
  flash->blend_mode = BlendMode::Add;
  // Added at an alpha of 0.14, this near-white brightens each channel by only about 0.13, so the
  // torus keeps its own colour underneath.
  flash->albedo_color = {0.95f, 0.96f, 1.0f, 0.14f};
  for (const auto& shape : shapes) {
    auto* node = root.add_child(std::make_shared<MeshInstanceNode>("Shape", shape.mesh));
    node->material_override = lit(shape.color, 0.35f, 0.35f);
    node->position = shape.position;
    // Picks the torus by its x of 5.5. Moving another shape beyond 5 would give it the flash too.
    if (shape.position.x > 5.0f) node->overlay = flash;  // the torus
  }
  // All four shapes carry the name Shape, so this reaches just one of them. The box was added
  // first, and its tilt shows more than one lit face.
  root.find_descendant("Shape")->rotation = {0.3f, 0.6f, 0.0f};

  // Custom shader from a file, with uniforms and vertex displacement.
  auto rings = std::make_shared<ShaderMaterial>(ring_shader);
  rings->set_param("ring_color", glm::vec3(0.2f, 1.0f, 0.7f));
  rings->set_param("hdr_boost", 2.4f);
  // The 24 rings are needed by the shader, which pushes vertices out along a sine of their height.
  // With vertices at the two ends only, the wave would not appear on the side.
  show->ring_node = root.add_child(std::make_shared<MeshInstanceNode>(
      "Rings",
      make_cylinder({.top_radius = 0.7f, .bottom_radius = 0.7f, .height = 3.0f, .radial_segments = 32, .rings = 24})));
  show->ring_node->material_override = rings;
  show->ring_node->position = {8.5f, 0.5f, -4};

  // Refraction: a sphere that bends the picture behind it.
  auto refraction = std::make_shared<ShaderMaterial>(Shader::from_source("refraction", REFRACTION_SHADER));
  auto* lens = root.add_child(std::make_shared<MeshInstanceNode>("Lens", make_sphere({.radius = 1, .height = 2})));
  lens->material_override = refraction;
  lens->position = {-7.5f, 0.8f, 2.5f};
  lens->cast_shadow = false;

  // Omni lights in a ring, each marked by an additive billboard.
  auto glow_dot = std::make_shared<StandardMaterial>();
  glow_dot->shading = Shading::Unshaded;
  glow_dot->blend_mode = BlendMode::Add;
  glow_dot->billboard = BillboardMode::Enabled;
  glow_dot->albedo_texture = dot_texture();
  glow_dot->vertex_color_as_albedo = true;
  glow_dot->albedo_color = {1.0f, 1.0f, 1.0f, 1.0f};
  auto dot_mesh = make_quad({.size = {0.9f, 0.9f}});
  // 20 lights normally; a crowd of 3 gives 60 on the same ring, packed closer together.
  const int light_count = 20 * crowd;
  for (int i = 0; i < light_count; ++i) {
    const float angle = 6.2831853f * float(i) / float(light_count);
    // The radius cycles through 8, 9 and 10, so neighbouring lights do not sit on one line.
    const float radius = 8.0f + float(i % 3);
    // The shifts of 2.1 and 4.2 are close to a third and two thirds of a turn, so the hue runs
    // once round the ring. At angle 0 the colour is about (1.0, 0.25, 0.25), a red.
    const glm::vec3 color = {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::cos(angle + 2.1f),
                             0.5f + 0.5f * std::cos(angle + 4.2f)};
    auto* light = root.add_child(std::make_shared<OmniLightNode>("Omni"));
    // The factor 0.6 flattens the ring in depth to an ellipse centred on z = -3.
    light->position = {std::cos(angle) * radius, 0.2f, -3.0f + std::sin(angle) * radius * 0.6f};
    light->color = color;
    light->energy = 3.0f;
    light->range = 5.0f;
    light->attenuation = 1.5f;
    show->lights.push_back(light);
    // Each marker needs a material of its own because the colour differs per light; the quad mesh
    // is shared by all of them.
    auto material = glow_dot->copy();
    // Tripling the colour lifts its strong channels over the glow threshold, so the marker blooms
    // in the colour of its light.
    material->albedo_color = glm::vec4(color * 3.0f, 1.0f);
    // The marker is a child of the light with no offset of its own, so it stays on the light
    // wherever that moves.
    auto* marker = light->add_child(std::make_shared<MeshInstanceNode>("Marker", dot_mesh));
    marker->material_override = material;
    marker->cast_shadow = false;
  }

  show->field = add_field(root);
  add_emitters(*show, root, glow_dot, crowd);

  // A line mesh: a wire circle on the floor.
  MeshBuilder lines(Primitive::Lines);
  auto line_material = std::make_shared<StandardMaterial>();
  line_material->shading = Shading::Unshaded;
  line_material->albedo_color = {0.4f, 1.6f, 2.4f, 1.0f};
  lines.set_material(line_material);
  // The last piece ends at 64 / 64 of a turn, which is where the first one starts, so the circle
  // closes.
  for (int i = 0; i < 64; ++i) {
    const float a = 6.2831853f * float(i) / 64.0f, b = 6.2831853f * float(i + 1) / 64.0f;
    lines.add_line({std::cos(a) * 3.85f, 0.0f, std::sin(a) * 3.85f}, {std::cos(b) * 3.85f, 0.0f, std::sin(b) * 3.85f});
  }
  auto* circle = root.add_child(std::make_shared<MeshInstanceNode>("CadRing", lines.build()));
  // It sits 0.05 above the floor at y = -1. At the same height the two would fight for the same
  // depth and the line would flicker.
  circle->position = {0, -0.95f, 1.0f};

  // The ribbon, rebuilt on every step.
  show->ribbon = std::make_shared<Mesh>();
  auto ribbon_material = std::make_shared<StandardMaterial>();
  ribbon_material->shading = Shading::Unshaded;
  ribbon_material->blend_mode = BlendMode::Add;
  // The strip is flat and has no back faces of its own, so culling is off to keep it visible from
  // both sides.
  ribbon_material->cull_mode = CullMode::Disabled;
  ribbon_material->vertex_color_as_albedo = true;
  ribbon_material->albedo_color = {1.8f, 1.8f, 1.8f, 1.0f};
  auto* ribbon = root.add_child(std::make_shared<MeshInstanceNode>("Ribbon", show->ribbon));
  ribbon->material_override = ribbon_material;
  ribbon->cast_shadow = false;
  // Fills the mesh for clock 0, so the scene can be drawn before the first step.
  show->rebuild_ribbon();
  return show;
}

}  // namespace showcase
