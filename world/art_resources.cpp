#include "world/art_resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/paths.h"
#include "engine/render/texture.h"

namespace {
std::string read_text(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
}  // namespace

std::shared_ptr<const engine::Shader> game_shader(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const engine::Shader>> loaded;
  auto& shader = loaded[name];
  if (!shader) shader = engine::Shader::from_source(name, read_text(engine::resource_path(name + ".glsl")));
  return shader;
}

std::shared_ptr<engine::ShaderMaterial> game_shader_material(const std::string& name) {
  return std::make_shared<engine::ShaderMaterial>(game_shader(name));
}

std::shared_ptr<engine::Texture> game_texture(const std::string& path) {
  static std::map<std::string, std::shared_ptr<engine::Texture>> loaded;
  const auto found = loaded.find(path);
  if (found != loaded.end()) return found->second;
  return loaded[path] = engine::Texture::load(engine::resource_path(path));
}
