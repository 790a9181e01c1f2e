// The game's shaders and textures by their names under the executable's folder, each loaded once
// and shared while in use: "shaders/engine_exhaust" reads shaders/engine_exhaust.glsl.
#pragma once

#include <memory>
#include <string>

#include "engine/mesh/material.h"

std::shared_ptr<const engine::Shader> game_shader(const std::string& name);
// A new material of a shared game shader.
std::shared_ptr<engine::ShaderMaterial> game_shader_material(const std::string& name);
// Null when the file is missing; a sampler left unset reads white.
std::shared_ptr<engine::Texture> game_texture(const std::string& path);
