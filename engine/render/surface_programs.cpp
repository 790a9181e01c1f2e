/*
 * Turns the engine's GLSL templates and each material's code into GL programs, and caches them.
 * load() has to succeed first, since program_for dereferences standard_ and expand pastes the
 * loaded templates. A request then runs from program_for, which reduces the material and pass to a
 * Variant, to build, which looks that up and on a miss has expand write the text of both stages.
 * The maps own the programs, so callers get plain pointers, and a failed build stays in its map as
 * null.
 */
#include "engine/render/surface_programs.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/app/paths.h"

namespace engine {
namespace {

// Only a failure to open gives false, and `out` is then left as it was; an empty file counts as
// read.
bool read_engine_shader(const std::string& file, std::string& out) {
  std::ifstream in(resource_path(std::filesystem::path("shaders/engine") / file));
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// The search resumes after the inserted text, so a replacement that itself contains `from` is not
// expanded again. `from` must not be empty.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// `varying` becomes the stage's out or in; the rest of the line is left as written.
std::string with_varyings(const std::string& body, bool vertex_stage) {
  std::istringstream lines(body);
  std::string line, out;
  while (std::getline(lines, line)) {
    // A blank line gives npos, which the test below must rule out before `first` is used as an
    // offset.
    const size_t first = line.find_first_not_of(" \t");
    // The match is textual, at the start of a line and with single spaces. In the vertex stage "
    // flat varying int id;" becomes "  flat out int id;", and in the fragment stage "  flat in int
    // id;".
    for (const std::string prefix : {"flat varying ", "varying "}) {
      if (first != std::string::npos && line.compare(first, prefix.size(), prefix) == 0) {
        const std::string qualifier = prefix[0] == 'f' ? "flat " : "";
        line = line.substr(0, first) + qualifier + (vertex_stage ? "out " : "in ") + line.substr(first + prefix.size());
        break;
      }
    }
    // getline drops the line break, so it is put back; the line count has to hold for compiler
    // messages to point at the right line.
    out += line + '\n';
  }
  return out;
}

// Blanks out `void NAME() { ... }` (braces matched), keeping the line breaks, so each stage
// compiles only its own function: fragment() may discard, vertex() writes varyings.
std::string without_function(const std::string& body, const std::string& name) {
  // This is the same spelling expand looks for when it sets USER_VERTEX and USER_FRAGMENT, one
  // space and no gap before the parenthesis, so the two must change together.
  const size_t start = body.find("void " + name + "(");
  if (start == std::string::npos) return body;
  const size_t open = body.find('{', start);
  if (open == std::string::npos) return body;
  // For `{ if (a) { b; } }` the depth runs 1, 2, 1, 0 and `end` stops on the last brace. Without a
  // matching brace `end` reaches body.size(), and everything from `start` on is blanked.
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

// The standard shader's optional parts, as bits of a variant and the `#define`s that turn them on.
constexpr const char* STANDARD_PART_DEFINES[] = {"ALBEDO_MAP", "METALLIC_MAP", "ROUGHNESS_MAP", "ALPHA_SCISSOR"};

// Bit n stands for STANDARD_PART_DEFINES[n], so `used` must keep that array's order. An albedo map
// with alpha scissor gives 1 | 8 = 9.
unsigned standard_parts(const StandardMaterial& material) {
  const bool used[] = {material.albedo_texture != nullptr, material.metallic_texture != nullptr,
                       material.roughness_texture != nullptr, material.transparency == Transparency::AlphaScissor};
  unsigned parts = 0;
  for (unsigned bit = 0; bit < std::size(used); ++bit)
    if (used[bit]) parts |= 1u << bit;
  return parts;
}

}  // namespace

bool SurfacePrograms::load() {
  // The standard shader's text is needed only to create the Shader below, so it stays local while
  // the other four fill members.
  std::string standard;
  const std::pair<const char*, std::string*> files[] = {{"surface.vert", &vertex_template_},
                                                        {"surface.frag", &fragment_template_},
                                                        {"common.glsl", &common_},
                                                        {"standard.glsl", &standard},
                                                        {"fullscreen.vert", &fullscreen_vertex_}};
  std::string missing;
  // Every file is tried before reporting, so a single message lists all the missing ones.
  for (const auto& [file, text] : files)
    if (!read_engine_shader(file, *text)) missing += std::string(missing.empty() ? "" : ", ") + file;
  if (!missing.empty()) {
    errors_.push_back("engine shaders missing from " + resource_path("shaders/engine").string() + ": " + missing);
    return false;
  }
  standard_ = Shader::from_source("standard", standard);
  return true;
}

// Writes one stage's full source: version line, defines, then the template with its two markers
// filled in. The version line has to come first, as GLSL allows no other directive before it.
std::string SurfacePrograms::expand(const std::string& stage_template, const Shader& shader,
                                    const Variant& variant) const {
  // The stage is recognised by address, so callers must pass the member vertex_template_ itself; a
  // copy would be treated as the fragment stage.
  const bool vertex_stage = &stage_template == &vertex_template_;
  const std::string& body = shader.body();
  std::string header = "#version 330 core\n";
  for (unsigned bit = 0; bit < std::size(STANDARD_PART_DEFINES); ++bit)
    if (variant.standard_parts & (1u << bit)) header += std::string("#define ") + STANDARD_PART_DEFINES[bit] + "\n";
  // Both tests read the whole body, so each stage sees both defines even though the other stage's
  // function is blanked out below.
  if (body.find("void vertex(") != std::string::npos) header += "#define USER_VERTEX\n";
  if (body.find("void fragment(") != std::string::npos) header += "#define USER_FRAGMENT\n";
  if (variant.unshaded) header += "#define UNSHADED\n";
  if (variant.pass == SurfacePass::ShadowedColor) header += "#define RECEIVES_SHADOW\n";
  if (variant.pass == SurfacePass::DepthOnly) header += "#define DEPTH_ONLY\n";
  std::string source = header + stage_template;
  // The include is filled in before the material's code goes in, so the same line written inside a
  // material is not expanded.
  replace_all(source, "#include \"common.glsl\"", common_);
  // #line keeps the compiler's line numbers those of the material's own file.
  const std::string own = without_function(body, vertex_stage ? "fragment" : "vertex");
  // Both stages get the same declarations, `out` in one and `in` in the other, which is what lets
  // the linker pair them by name.
  replace_all(source, "USER_CODE", "#line 1\n" + with_varyings(own, vertex_stage));
  return source;
}

// The key holds the shader's id, not its text, so shaders sharing an id would share a program.
const GlProgram* SurfacePrograms::build(const Shader& shader, const Variant& variant) {
  const auto found = programs_.find(variant);
  if (found != programs_.end()) return found->second.get();
  std::string error;
  auto program =
      GlProgram::build(expand(vertex_template_, shader, variant), expand(fragment_template_, shader, variant), error);
  if (!program) errors_.push_back(shader.name() + ": " + error);
  // Taken before the move, which leaves `program` null.
  const GlProgram* result = program.get();
  // A null program is stored too: the next request for this variant finds it and neither compiles
  // nor reports again.
  programs_.emplace(variant, std::move(program));
  return result;
}

const GlProgram* SurfacePrograms::program_for(const Material& material, SurfacePass pass) {
  const DrawState state = material.draw_state();
  // Folding the pass here makes both color passes of an unshaded material give the same Variant,
  // and so one program instead of two. DepthOnly is kept.
  if (state.unshaded && pass == SurfacePass::ShadowedColor) pass = SurfacePass::Color;  // no lighting, no shadow
  if (const auto* custom = dynamic_cast<const ShaderMaterial*>(&material)) {
    // A material with no shader set yields null without adding to errors_.
    if (!custom->shader()) return nullptr;
    return build(*custom->shader(), {custom->shader()->id(), state.unshaded, pass, 0});
  }
  const auto* standard = dynamic_cast<const StandardMaterial*>(&material);
  // A material that is neither class gets the standard shader with no optional parts.
  return build(*standard_, {standard_->id(), state.unshaded, pass, standard ? standard_parts(*standard) : 0});
}

const GlProgram* SurfacePrograms::fullscreen(const std::string& fragment_file, int samples,
                                             const std::string& variant_defines) {
  // The extra defines are pasted in as they come, so they must end in a line break, or the
  // fragment file's first line would join the last define.
  const std::string defines =
      (samples > 0 ? "#define MULTISAMPLE " + std::to_string(samples) + "\n" : "") + variant_defines;
  // The defines are part of the key, so one file with 0 and with 4 samples gives two separate
  // programs.
  const std::string key = fragment_file + defines;
  const auto found = fullscreen_programs_.find(key);
  if (found != fullscreen_programs_.end()) return found->second.get();
  std::string fragment, error;
  std::unique_ptr<GlProgram> program;
  // These fragment files are read on first request, not in load(). A missing one is reported here
  // once and then cached as null, like a failed compile.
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
