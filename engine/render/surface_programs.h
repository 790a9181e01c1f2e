// engine/render (internal): GL programs of the 3D surfaces, built on demand from the engine's
// templates in shaders/engine/ and each material's code, and kept for the renderer's life.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/mesh/material.h"
#include "engine/render/gl_program.h"

namespace engine {

// A lit surface wholly outside the shadow map's reach is drawn with Color, which leaves out the
// map's lookups: software GL runs both sides of a branch, so an early return saves nothing.
enum class SurfacePass { Color, ShadowedColor, DepthOnly };

class SurfacePrograms {
 public:
  // Reads the templates; false when any is missing (errors() names them).
  bool load();
  // The program for a material: its custom shader, or the standard one. Null when it fails to
  // compile; each failure is compiled and reported once.
  const GlProgram* program_for(const Material& material, SurfacePass pass);
  // Messages of every shader that failed, in order.
  const std::vector<std::string>& errors() const { return errors_; }

  // Shared full-screen programs of the post-process chain; `samples` > 0 defines MULTISAMPLE as
  // that count, for the variant that reads a multisampled picture; `defines` are further
  // #define lines a variant is built with.
  const GlProgram* fullscreen(const std::string& fragment_file, int samples = 0, const std::string& defines = "");

 private:
  // What a program is built for: the shader, its lighting and pass, and for the standard
  // material which of its optional parts it uses, one bit per map or alpha cut.
  struct Variant {
    uint64_t shader_id;
    bool unshaded;
    SurfacePass pass;
    unsigned standard_parts;
    auto operator<=>(const Variant&) const = default;
  };
  const GlProgram* build(const Shader& shader, const Variant& variant);
  std::string expand(const std::string& stage_template, const Shader& shader, const Variant& variant) const;

  std::string vertex_template_, fragment_template_, common_, fullscreen_vertex_;
  std::shared_ptr<const Shader> standard_;
  std::map<Variant, std::unique_ptr<GlProgram>> programs_;
  std::map<std::string, std::unique_ptr<GlProgram>> fullscreen_programs_;
  std::vector<std::string> errors_;
};

}  // namespace engine
