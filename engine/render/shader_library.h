// engine/render: custom shaders from the shaders/ folder beside the executable.
// The shader file format and the built-in names a shader may use are in shader_api.h.
#pragma once

#include <memory>
#include <string>

#include "engine/mesh/material.h"

namespace engine {

// Reads "shaders/NAME.glsl" for load_shader("shaders/NAME") (a name that already ends in ".glsl"
// is taken as it is). None when the file is missing; compile errors surface when first drawn
// (Renderer::shader_errors) and such a material draws nothing. Callers keep what they load.
std::shared_ptr<const Shader> load_shader(const std::string& name);

}  // namespace engine
