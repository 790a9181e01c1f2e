/*
 * Draws random positions, sizes and colours for the two star layers. The dome makes its own
 * generator from a fixed seed, while the near field draws from the caller's and so moves that
 * sequence on. In both, stars take their values in draw order, so an added or removed draw changes
 * the stars after it.
 */
#include "world/star_layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/rng/rng.h"

namespace {
constexpr uint64_t DOME_SEED = 2001;
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
}  // namespace

std::vector<StarInstance> celestial_dome_stars(int count) {
  static const glm::vec3 tints[3] = {{1.0f, 1.0f, 1.0f}, {0.88f, 0.94f, 1.0f}, {1.0f, 0.96f, 0.88f}};
  engine::Rng rng(DOME_SEED);
  std::vector<StarInstance> stars(std::max(0, count));
  for (int i = 0; i < int(stars.size()); ++i) {
    const float z_u = float(rng.randf_range(-1.0, 1.0));
    const float phi = float(rng.randf_range(0.0, TAU));
    // A uniform height with a uniform angle spreads directions evenly over the sphere, without
    // crowding at the poles.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z_u * z_u));
    const glm::vec3 direction(r * std::cos(phi), z_u, r * std::sin(phi));
    const float distance = float(rng.randf_range(2100.0, 3100.0));
    // The power makes big, bright stars rare: a draw of 0.5 gives m of about 0.08, hence radius
    // 1.36 and luminance 0.47.
    const float m = std::pow(float(rng.randf()), 3.6f);
    const float luminance = 0.24f + (1.38f - 0.24f) * std::pow(m, 0.65f);
    StarInstance& star = stars[i];
    star.position = direction * distance;
    star.radius = 1.15f + (3.65f - 1.15f) * m;
    star.color = glm::vec4(tints[i % 3] * luminance, 1.0f);
  }
  return stars;
}

std::vector<StarInstance> near_field_stars(int count, engine::Rng& rng) {
  static const glm::vec3 tints[3] = {{0.92f, 0.96f, 1.0f}, {1.0f, 0.97f, 0.91f}, {1.0f, 1.0f, 1.0f}};
  std::vector<StarInstance> stars(std::max(0, count));
  for (int i = 0; i < int(stars.size()); ++i) {
    StarInstance& star = stars[i];
    star.position = glm::vec3(float(rng.randf_range(-155.0, 155.0)), float(rng.randf_range(-70.0, 55.0)),
                              float(rng.randf_range(-240.0, 70.0)));
    star.custom = glm::vec4(star.position.z, float(rng.randf_range(0.032, 0.082)), 0.0f, 1.0f);
    star.color = glm::vec4(tints[i % 3] * float(rng.randf_range(0.32, 0.95)), 1.0f);
  }
  return stars;
}
