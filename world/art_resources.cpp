#include "world/art_resources.h"

#include <map>

#include "engine/app/paths.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"

std::shared_ptr<const engine::Shader> game_shader(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const engine::Shader>> loaded;
  auto& shader = loaded[name];
  if (!shader) shader = engine::load_shader(name);
  // A missing file still gives a material, which simply draws nothing.
  if (!shader) shader = engine::Shader::from_source(name, "");
  return shader;
}

std::shared_ptr<engine::ShaderMaterial> game_shader_material(const std::string& name) {
  return std::make_shared<engine::ShaderMaterial>(game_shader(name));
}

std::shared_ptr<engine::Texture> game_texture(const std::string& path) {
  // Held weakly: a texture lives as long as the materials that use it, so its GL copy is freed
  // while the context still exists.
  static std::map<std::string, std::weak_ptr<engine::Texture>> loaded;
  if (auto texture = loaded[path].lock()) return texture;
  auto texture = engine::Texture::load(engine::resource_path(path));
  loaded[path] = texture;
  return texture;
}
