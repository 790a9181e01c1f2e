/*
 * Reads a shader's source text from disk anew on each call and hands it to Shader::from_source.
 */
#include "engine/render/shader_library.h"

#include <fstream>
#include <sstream>

#include "engine/app/paths.h"

namespace engine {

std::shared_ptr<const Shader> load_shader(const std::string& name) {
  std::filesystem::path relative(name);
  // Appends, not replaces: "shaders/a.b" becomes "shaders/a.b.glsl".
  if (relative.extension() != ".glsl") relative += ".glsl";
  std::ifstream in(resource_path(relative));
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  return Shader::from_source(name, text.str());
}

}  // namespace engine
