// The two star layers of the space scene as instance data: the far dome, the same sky on every
// run (fixed seed), and the near field that scrolls toward the player in its shader.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {
class Rng;
}

struct StarInstance {
  glm::vec3 position{0.0f};
  float radius = 1.0f;  // the dome's uniform scale; the near field's size is in `custom`
  glm::vec4 color{1.0f};
  glm::vec4 custom{0.0f};  // near field: (own z, size, 0, 1)
};

constexpr int DOME_STARS = 2400;
constexpr int DOME_STARS_TOUCH = 950;
constexpr int NEAR_STARS = 750;
constexpr int NEAR_STARS_TOUCH = 350;
// Near stars live in z -240..70 and wrap over this span.
constexpr float NEAR_FIELD_SPAN = 310.0f;
constexpr float NEAR_FIELD_SCROLL_SPEED = 9.5f;

std::vector<StarInstance> celestial_dome_stars(int count);
std::vector<StarInstance> near_field_stars(int count, engine::Rng& rng);
