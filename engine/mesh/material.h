// engine/mesh: materials as plain data. The renderer turns them into GL state and programs; here
// they are only values, so meshes, models and scenes carry them with no window.
//   Material          common base: name, kind, the draw state the renderer needs
//   StandardMaterial  lit or unshaded surface: albedo, metallic/roughness, emission, blending
//   Shader            custom GLSL source (from shaders/ or held in the program) + its render modes
//   ShaderMaterial    a Shader with named parameters (float, vec2, vec3, vec4, texture)
// Textures are engine/render's; materials only hold them.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class Texture;

enum class MaterialKind { Standard, Shader };
enum class Transparency { Disabled, Alpha, AlphaScissor };
enum class BlendMode { Mix, Add };
enum class CullMode { Back, Front, Disabled };
enum class Shading { Lit, Unshaded };
// Enabled faces the camera keeping the node's scale; Particles also keeps each particle's roll.
enum class BillboardMode { Disabled, Enabled, Particles };

// What the renderer needs to pick a pass and set GL state.
struct DrawState {
  bool blended = false;  // drawn in the sorted transparent pass (Mix) or the additive pass (Add)
  BlendMode blend = BlendMode::Mix;
  CullMode cull = CullMode::Back;
  bool depth_write = true;
  bool depth_test = true;
  bool unshaded = false;
  bool reads_screen = false;  // samples a copy of the picture behind it (refraction)
  BillboardMode billboard = BillboardMode::Disabled;
};

class Material {
 public:
  virtual ~Material() = default;
  MaterialKind kind() const { return kind_; }
  bool is_custom() const { return kind_ == MaterialKind::Shader; }
  virtual DrawState draw_state() const = 0;
  // Unique for the life of the program; the renderer keys its caches on it.
  uint64_t id() const { return id_; }

  std::string name;
  int render_priority = 0;  // among blended materials, higher draws later

 protected:
  explicit Material(MaterialKind kind);
  Material(const Material& other);
  Material& operator=(const Material& other);

 private:
  MaterialKind kind_;
  uint64_t id_;
};

class StandardMaterial : public Material {
 public:
  StandardMaterial() : Material(MaterialKind::Standard) {}
  StandardMaterial(const StandardMaterial&) = default;
  StandardMaterial& operator=(const StandardMaterial&) = default;
  // An independent copy with a new id; textures stay shared.
  std::shared_ptr<StandardMaterial> copy() const;
  DrawState draw_state() const override;

  glm::vec4 albedo_color{1.0f};
  std::shared_ptr<Texture> albedo_texture;
  bool vertex_color_as_albedo = false;  // multiplies the albedo by the vertex (or particle) colour
  float metallic = 0.0f;
  float roughness = 1.0f;
  std::shared_ptr<Texture> metallic_texture;   // blue channel, as glTF packs it
  std::shared_ptr<Texture> roughness_texture;  // green channel
  bool emission_enabled = false;               // adds emission * energy to the colour, lit or unshaded (HDR: glows)
  glm::vec3 emission{0.0f};
  float emission_energy = 1.0f;
  Shading shading = Shading::Lit;
  Transparency transparency = Transparency::Disabled;
  float alpha_scissor_threshold = 0.5f;
  BlendMode blend_mode = BlendMode::Mix;
  CullMode cull_mode = CullMode::Back;
  BillboardMode billboard = BillboardMode::Disabled;
  bool depth_test = true;
};

// GLSL source of a custom material. The source defines `void vertex()` and/or `void fragment()`,
// declares its parameters as `uniform`s (initialisers give the defaults; an unset sampler reads
// white) and its varyings with `varying`. An optional line
//   render_mode unshaded, blend_mix, blend_add, cull_disabled, cull_front, depth_draw_never,
//               depth_test_disabled, billboard, billboard_particles;
// picks the draw state. The built-in names it can use are listed in engine/render/shader_api.h.
class Shader {
 public:
  // `name` is for messages (the file it came from, or the effect that made it).
  static std::shared_ptr<const Shader> from_source(std::string name, std::string source);

  const std::string& name() const { return name_; }
  // The source with the render_mode line removed.
  const std::string& body() const { return body_; }
  const DrawState& draw_state() const { return state_; }
  uint64_t id() const { return id_; }

 private:
  Shader() = default;
  std::string name_;
  std::string body_;
  DrawState state_;
  uint64_t id_ = 0;
};

using ShaderParam = std::variant<float, glm::vec2, glm::vec3, glm::vec4, std::shared_ptr<Texture>>;

class ShaderMaterial : public Material {
 public:
  explicit ShaderMaterial(std::shared_ptr<const Shader> shader);
  ShaderMaterial(const ShaderMaterial&) = default;
  std::shared_ptr<ShaderMaterial> copy() const;
  DrawState draw_state() const override;

  const std::shared_ptr<const Shader>& shader() const { return shader_; }
  void set_param(const std::string& name, ShaderParam value) { params_[name] = std::move(value); }
  std::optional<ShaderParam> param(const std::string& name) const;
  const std::map<std::string, ShaderParam>& params() const { return params_; }

 private:
  std::shared_ptr<const Shader> shader_;
  std::map<std::string, ShaderParam> params_;
};

}  // namespace engine
