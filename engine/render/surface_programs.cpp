#include "engine/render/surface_programs.h"

#include <fstream>
#include <sstream>

#include "engine/app/paths.h"

namespace engine {
namespace {

bool read_engine_shader(const std::string& file, std::string& out) {
  std::ifstream in(resource_path(std::filesystem::path("shaders/engine") / file));
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// `varying` becomes the stage's out or in; the rest of the line is left as written.
std::string with_varyings(const std::string& body, bool vertex_stage) {
  std::istringstream lines(body);
  std::string line, out;
  while (std::getline(lines, line)) {
    const size_t first = line.find_first_not_of(" \t");
    for (const std::string prefix : {"flat varying ", "varying "}) {
      if (first != std::string::npos && line.compare(first, prefix.size(), prefix) == 0) {
        const std::string qualifier = prefix[0] == 'f' ? "flat " : "";
        line = line.substr(0, first) + qualifier + (vertex_stage ? "out " : "in ") + line.substr(first + prefix.size());
        break;
      }
    }
    out += line + '\n';
  }
  return out;
}

// Blanks out `void NAME() { ... }` (braces matched), keeping the line breaks, so each stage
// compiles only its own function: fragment() may discard, vertex() writes varyings.
std::string without_function(const std::string& body, const std::string& name) {
  const size_t start = body.find("void " + name + "(");
  if (start == std::string::npos) return body;
  const size_t open = body.find('{', start);
  if (open == std::string::npos) return body;
  size_t end = open;
  for (int depth = 0; end < body.size(); ++end) {
    if (body[end] == '{') ++depth;
    if (body[end] == '}' && --depth == 0) break;
  }
  std::string out = body;
  for (size_t i = start; i <= end && i < out.size(); ++i)
    if (out[i] != '\n') out[i] = ' ';
  return out;
}

}  // namespace

bool SurfacePrograms::load() {
  std::string standard;
  const std::pair<const char*, std::string*> files[] = {{"surface.vert", &vertex_template_},
                                                        {"surface.frag", &fragment_template_},
                                                        {"common.glsl", &common_},
                                                        {"standard.glsl", &standard},
                                                        {"fullscreen.vert", &fullscreen_vertex_}};
  std::string missing;
  for (const auto& [file, text] : files)
    if (!read_engine_shader(file, *text)) missing += std::string(missing.empty() ? "" : ", ") + file;
  if (!missing.empty()) {
    errors_.push_back("engine shaders missing from " + resource_path("shaders/engine").string() + ": " + missing);
    return false;
  }
  standard_ = Shader::from_source("standard", standard);
  return true;
}

std::string SurfacePrograms::expand(const std::string& stage_template, const Shader& shader, bool unshaded,
                                    SurfacePass pass) const {
  const bool vertex_stage = &stage_template == &vertex_template_;
  const std::string& body = shader.body();
  std::string header = "#version 330 core\n";
  if (body.find("void vertex(") != std::string::npos) header += "#define USER_VERTEX\n";
  if (body.find("void fragment(") != std::string::npos) header += "#define USER_FRAGMENT\n";
  if (unshaded) header += "#define UNSHADED\n";
  if (pass == SurfacePass::ShadowedColor) header += "#define RECEIVES_SHADOW\n";
  if (pass == SurfacePass::DepthOnly) header += "#define DEPTH_ONLY\n";
  std::string source = header + stage_template;
  replace_all(source, "#include \"common.glsl\"", common_);
  // #line keeps the compiler's line numbers those of the material's own file.
  const std::string own = without_function(body, vertex_stage ? "fragment" : "vertex");
  replace_all(source, "USER_CODE", "#line 1\n" + with_varyings(own, vertex_stage));
  return source;
}

const GlProgram* SurfacePrograms::build(const Shader& shader, bool unshaded, SurfacePass pass) {
  const auto key = std::make_tuple(shader.id(), unshaded, pass);
  const auto found = programs_.find(key);
  if (found != programs_.end()) return found->second.get();
  std::string error;
  auto program = GlProgram::build(expand(vertex_template_, shader, unshaded, pass),
                                  expand(fragment_template_, shader, unshaded, pass), error);
  if (!program) errors_.push_back(shader.name() + ": " + error);
  const GlProgram* result = program.get();
  programs_.emplace(key, std::move(program));
  return result;
}

const GlProgram* SurfacePrograms::program_for(const Material& material, SurfacePass pass) {
  const DrawState state = material.draw_state();
  if (state.unshaded && pass == SurfacePass::ShadowedColor) pass = SurfacePass::Color;  // no lighting, no shadow
  if (const auto* custom = dynamic_cast<const ShaderMaterial*>(&material)) {
    if (!custom->shader()) return nullptr;
    return build(*custom->shader(), state.unshaded, pass);
  }
  return build(*standard_, state.unshaded, pass);
}

const GlProgram* SurfacePrograms::fullscreen(const std::string& fragment_file, int samples) {
  const std::string defines = samples > 0 ? "#define MULTISAMPLE " + std::to_string(samples) + "\n" : "";
  const std::string key = fragment_file + defines;
  const auto found = fullscreen_programs_.find(key);
  if (found != fullscreen_programs_.end()) return found->second.get();
  std::string fragment, error;
  std::unique_ptr<GlProgram> program;
  if (read_engine_shader(fragment_file, fragment))
    program =
        GlProgram::build("#version 330 core\n" + fullscreen_vertex_, "#version 330 core\n" + defines + fragment, error);
  else
    error = "missing";
  if (!program) errors_.push_back(fragment_file + ": " + error);
  const GlProgram* result = program.get();
  fullscreen_programs_.emplace(key, std::move(program));
  return result;
}

}  // namespace engine
