// engine/scene: particle emitters, simulated on the CPU on frame time by Scene::advance and drawn
// by the renderer as instances of the emitter's mesh.
//   Curve / ColorRamp   values over a particle's life (0 at birth, 1 at death)
//   ParticleSettings    creation parameters with named defaults
//   ParticleEmitterNode emitting on/off, one-shot or continuous, local or world space particles
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/scene/node.h"

namespace engine {

// Points sorted by offset; Smooth eases between neighbours with flat tangents.
struct Curve {
  struct Point {
    float offset;
    float value;
  };
  enum class Interpolation { Linear, Smooth };
  std::vector<Point> points{};
  Interpolation interpolation = Interpolation::Smooth;
  // 1 when the curve has no points.
  float sample(float offset) const;
};

struct ColorRamp {
  struct Point {
    float offset;
    glm::vec4 color;
  };
  std::vector<Point> points{};  // sorted by offset, linear between neighbours
  // White when the ramp has no points.
  glm::vec4 sample(float offset) const;
};

struct ParticleSettings {
  int amount = 8;
  float lifetime = 1.0f;  // seconds
  bool one_shot = false;
  // 0 spreads the births evenly over one lifetime; f leaves them all within the first (1 - f).
  float burst_factor = 0.0f;
  float emission_sphere_radius = 0.0f;  // births anywhere inside this sphere
  glm::vec3 direction{1.0f, 0.0f, 0.0f};
  float spread_degrees = 45.0f;  // half angle of the cone around direction; 180 is every way
  float initial_speed_min = 0.0f, initial_speed_max = 0.0f;
  float damping_min = 0.0f, damping_max = 0.0f;  // deceleration, units/s^2
  glm::vec3 gravity{0.0f, -9.8f, 0.0f};
  float scale_min = 1.0f, scale_max = 1.0f;
  Curve scale_curve{};  // multiplies the scale over life
  glm::vec4 color{1.0f};
  ColorRamp color_ramp{};                                  // multiplies the colour over life
  float roll_min_degrees = 0.0f, roll_max_degrees = 0.0f;  // initial roll about the view axis
  float spin_min_degrees = 0.0f, spin_max_degrees = 0.0f;  // degrees per second
  bool align_y_to_velocity = false;                        // the mesh's long (y) axis follows the velocity
  bool local_coords = false;                               // particles move with the emitter when true
  std::shared_ptr<Mesh> mesh{};
  std::shared_ptr<Material> material{};  // overrides the mesh's own
};

struct Particle {
  glm::vec3 position{0.0f};  // world space, or the emitter's frame with local_coords
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float base_scale = 1.0f;
  float roll = 0.0f;  // radians
  float spin = 0.0f;  // radians per second
  float damping = 0.0f;
  float seed = 0.0f;  // uniform in [0, 1), fixed for the particle's life
  bool alive = false;
};

class ParticleEmitterNode : public Node {
 public:
  explicit ParticleEmitterNode(std::string node_name = "", ParticleSettings particle_settings = {});

  ParticleSettings settings;

  // Turning emission on (again) starts a new schedule of births from now.
  void set_emitting(bool on);
  bool emitting() const { return emitting_; }
  // Drops every particle and starts emitting from the beginning.
  void restart();
  // A one-shot emitter that has emitted everything and whose particles all died.
  bool finished() const;
  // Starts the emitter's random stream afresh from `seed`. Until then it draws a stream from its
  // node id; a Scene seeds each emitter before advancing it the first time.
  void seed_stream(uint64_t seed);
  bool stream_seeded() const { return stream_seeded_; }

  // Advances the particles; `emitter_world` is the node's world transform now.
  void simulate(float delta, const glm::mat4& emitter_world);
  const std::vector<Particle>& particles() const { return particles_; }
  size_t live_count() const;
  float life_fraction(const Particle& particle) const;
  float scale_of(const Particle& particle) const;
  glm::vec4 color_of(const Particle& particle) const;

 private:
  void reset_schedule();
  void spawn(Particle& particle, float excess, const glm::mat4& emitter_world);
  float random01();

  std::vector<Particle> particles_;
  std::vector<double> next_birth_;  // per slot, on the emitter's clock; negative once done
  double clock_ = 0.0;
  bool emitting_ = true;
  uint64_t random_state_;
  bool stream_seeded_ = false;
};

}  // namespace engine
