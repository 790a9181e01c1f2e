// scenes/vfx/phase_dash_vfx.h: the glow effects of the phase dash and the rail-nova lance:
// translucent afterimages of the fighter, speed streaks and the rail lance. One node under the
// game root; its effects age on simulation time (`tick` runs in the play sub-step only), so they
// slow with the perfect-dodge slow motion and stand still in pause, drafts and hit-stop.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"
#include "engine/scene/node.h"

class PhaseDashVfx : public engine::Node {
 public:
  static constexpr size_t AFTERIMAGE_CAP = 10;
  static constexpr size_t STREAK_CAP = 18;

  PhaseDashVfx();

  // The fighter's hull to copy for afterimages; null empties the template (the dart stands in).
  // The template shares the hull's meshes, so afterimages outlive a hull swap.
  void set_fighter_template(const engine::Node* hull);
  // Rotation in the ship's Euler convention; the roll is held within ±0.45.
  void spawn_afterimage(glm::vec3 position, glm::vec3 rotation, glm::vec3 scale, glm::vec4 colour, double life = 0.34);
  // Three streaks behind `position` along `direction` on the plane (+x when it has none).
  void spawn_dash_streaks(glm::vec3 position, glm::vec3 direction, glm::vec4 colour, double life = 0.24);
  void spawn_rail_lance(glm::vec3 from, glm::vec3 to, glm::vec4 colour, double life = 0.28);
  // One simulation sub-step of "play"; seconds.
  void tick(double delta);
  // Frees every live effect: hangar entry, stage start, sortie end, stage-clear start.
  void reset();

  struct TemplatePart {
    std::shared_ptr<engine::Mesh> mesh;
    glm::mat4 transform{1.0f};  // relative to the ship rig's origin
  };
  struct Afterimage {
    engine::Handle<engine::Node> node;
    std::shared_ptr<engine::ShaderMaterial> mat;
    double age = 0.0, life = 0.0;
    glm::vec3 base_scale{1.0f};
  };
  struct Streak {
    engine::Handle<engine::Node> node;
    std::shared_ptr<engine::ShaderMaterial> mat;
    double age = 0.0, life = 0.0;
    float base_z = 1.0f;
  };
  struct Lance {
    engine::Handle<engine::Node> node, core, sheath;
    std::shared_ptr<engine::ShaderMaterial> core_mat, sheath_mat;
    double age = 0.0, life = 0.0;
    float dist = 1.0f;
  };

  // Oldest first.
  std::vector<TemplatePart> _template_parts;
  std::vector<Afterimage> _ghosts;
  std::vector<Streak> _streaks;
  std::vector<Lance> _beams;
};
