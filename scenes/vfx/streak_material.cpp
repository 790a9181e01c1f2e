/*
 * Sets two colours and a brightness on a cannon-bolt material; nothing is cached here, so each
 * call requests one anew.
 */
#include "scenes/vfx/streak_material.h"

#include "world/art_resources.h"

std::shared_ptr<engine::ShaderMaterial> streak_material(glm::vec3 core_color, glm::vec3 outer_color, float hdr_boost) {
  auto material = game_shader_material("shaders/cannon_bolt");
  material->set_param("core_color", core_color);
  material->set_param("outer_color", outer_color);
  material->set_param("hdr_boost", hdr_boost);
  return material;
}
