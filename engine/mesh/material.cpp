/*
 * Turns material settings and shader source into the DrawState the renderer reads.
 * StandardMaterial works it out from its fields on each call, while Shader parses it once in
 * from_source and ShaderMaterial passes that result on. Materials and shaders take their ids from
 * one counter, so a material and a shader never share an id either.
 */
#include "engine/mesh/material.h"

#include <atomic>
#include <sstream>

namespace engine {
namespace {

// Counting starts at 1, so 0 stays free as the value of a Shader whose id is not yet set. The
// atomic keeps ids distinct across threads.
uint64_t next_id() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

std::string trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Tokens apply in the order given, so a later one wins over an earlier one on the same field.
// Unknown tokens change nothing.
void apply_render_mode(const std::string& token, DrawState& state) {
  if (token == "unshaded")
    state.unshaded = true;
  else if (token == "blend_mix")
    state.blended = true, state.blend = BlendMode::Mix;
  else if (token == "blend_add")
    state.blended = true, state.blend = BlendMode::Add;
  else if (token == "cull_disabled")
    state.cull = CullMode::Disabled;
  else if (token == "cull_front")
    state.cull = CullMode::Front;
  else if (token == "cull_back")
    state.cull = CullMode::Back;
  else if (token == "depth_draw_never")
    state.depth_write = false;
  else if (token == "depth_test_disabled")
    state.depth_test = false;
  else if (token == "billboard")
    state.billboard = BillboardMode::Enabled;
  else if (token == "billboard_particles")
    state.billboard = BillboardMode::Particles;
}

}  // namespace

Material::Material(MaterialKind kind) : kind_(kind), id_(next_id()) {}
Material::Material(const Material& other)
    : name(other.name), render_priority(other.render_priority), kind_(other.kind_), id_(next_id()) {}
// id_ is left as it is: the target remains the same material to a cache keyed on its id, and no
// two materials come to share one.
Material& Material::operator=(const Material& other) {
  name = other.name;
  render_priority = other.render_priority;
  kind_ = other.kind_;
  return *this;
}

std::shared_ptr<StandardMaterial> StandardMaterial::copy() const { return std::make_shared<StandardMaterial>(*this); }

DrawState StandardMaterial::draw_state() const {
  DrawState state;
  state.blended = transparency == Transparency::Alpha || blend_mode == BlendMode::Add;
  state.blend = blend_mode;
  state.cull = cull_mode;
  // A blended surface must not hide what is drawn behind it later. AlphaScissor does not count as
  // blended here, so it goes on writing depth.
  state.depth_write = !state.blended;
  state.depth_test = depth_test;
  state.unshaded = shading == Shading::Unshaded;
  state.billboard = billboard;
  return state;
}

std::shared_ptr<const Shader> Shader::from_source(std::string name, std::string source) {
  auto shader = std::shared_ptr<Shader>(new Shader());
  shader->name_ = std::move(name);
  shader->id_ = next_id();
  std::istringstream lines(source);
  std::string line, body;
  while (std::getline(lines, line)) {
    const std::string stripped = trim(line);
    if (stripped.rfind("render_mode", 0) == 0) {
      // 11 is the length of the word render_mode. With separators turned into spaces, " unshaded,
      // blend_add;" splits into the tokens unshaded and blend_add.
      std::string modes = stripped.substr(11);
      for (char& c : modes)
        if (c == ',' || c == ';') c = ' ';
      std::istringstream tokens(modes);
      std::string token;
      while (tokens >> token) apply_render_mode(token, shader->state_);
      body += '\n';  // keep line numbers of compiler messages true to the file
      continue;
    }
    body += line;
    body += '\n';
  }
  // Done after the last line is read, so the order of blend and depth tokens does not matter.
  if (shader->state_.blended) shader->state_.depth_write = false;
  shader->state_.reads_screen = body.find("SCREEN_TEXTURE") != std::string::npos;
  shader->body_ = std::move(body);
  return shader;
}

ShaderMaterial::ShaderMaterial(std::shared_ptr<const Shader> shader)
    : Material(MaterialKind::Shader), shader_(std::move(shader)) {}

std::shared_ptr<ShaderMaterial> ShaderMaterial::copy() const { return std::make_shared<ShaderMaterial>(*this); }

DrawState ShaderMaterial::draw_state() const { return shader_ ? shader_->draw_state() : DrawState{}; }

std::optional<ShaderParam> ShaderMaterial::param(const std::string& name) const {
  const auto found = params_.find(name);
  if (found == params_.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
