/*
 * Runs each emitter as a fixed pool of slots on the emitter's own clock. reset_schedule gives
 * every slot a birth time; simulate then ages and moves the living, and calls spawn for slots
 * whose time has come. A continuous emitter moves that slot's next birth one lifetime on, while a
 * one-shot marks it with a negative time. Scale and colour are not stored per frame but sampled
 * from the curves by age when asked for.
 */
#include "engine/scene/particles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float DEGREES = 3.14159265358979f / 180.0f;

// Needs the points sorted; offsets outside them hold the end values. With points at 0.2 and 0.6,
// offset 0.3 gives t = 0.1 / 0.4 = 0.25. Two points at one offset make a step: that offset gives
// the earlier value, anything beyond starts from the later.
template <class P, class V>
V sample_points(const std::vector<P>& points, float offset, V fallback, auto value_of, auto blend) {
  if (points.empty()) return fallback;
  if (offset <= points.front().offset) return value_of(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    if (offset <= points[i].offset) {
      const float span = points[i].offset - points[i - 1].offset;
      const float t = span > 0.0f ? (offset - points[i - 1].offset) / span : 1.0f;
      return blend(value_of(points[i - 1]), value_of(points[i]), t);
    }
  }
  return value_of(points.back());
}

}  // namespace

float Curve::sample(float offset) const {
  const bool smooth = interpolation == Interpolation::Smooth;
  return sample_points(
      points, offset, 1.0f, [](const Point& p) { return p.value; },
      [smooth](float a, float b, float t) {
        const float eased = smooth ? t * t * (3.0f - 2.0f * t) : t;
        return a + (b - a) * eased;
      });
}

glm::vec4 ColorRamp::sample(float offset) const {
  return sample_points(
      points, offset, glm::vec4(1.0f), [](const Point& p) { return p.color; },
      [](glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * t; });
}

ParticleEmitterNode::ParticleEmitterNode(std::string node_name, ParticleSettings particle_settings)
    : Node(NodeKind::Particles, std::move(node_name)), settings(std::move(particle_settings)) {
  random_state_ = 0x9E3779B97F4A7C15ull ^ (id() * 0xBF58476D1CE4E5B9ull);
  reset_schedule();
}

void ParticleEmitterNode::seed_stream(uint64_t seed) {
  random_state_ = 0x9E3779B97F4A7C15ull ^ (seed * 0xBF58476D1CE4E5B9ull);
  stream_seeded_ = true;
}

void ParticleEmitterNode::set_emitting(bool on) {
  // Only the change from off to on reschedules, so passing true every frame does not hold births
  // back at the start.
  if (on && !emitting_) reset_schedule();
  emitting_ = on;
}

void ParticleEmitterNode::restart() {
  particles_.clear();
  // Must come before reset_schedule, which counts births from clock_.
  clock_ = 0.0;
  emitting_ = true;
  reset_schedule();
}

bool ParticleEmitterNode::finished() const {
  if (!settings.one_shot) return false;
  const bool all_born = std::all_of(next_birth_.begin(), next_birth_.end(), [](double t) { return t < 0.0; });
  return (all_born || !emitting_) && live_count() == 0;
}

void ParticleEmitterNode::reset_schedule() {
  const int amount = std::max(0, settings.amount);
  const float lifetime = std::max(1e-3f, settings.lifetime);
  // Amount 4, lifetime 2 and burst 0.5 give a window of 1 s, with births 0, 0.25, 0.5 and 0.75 s
  // after clock_; burst 1 puts them all at clock_.
  const float window = lifetime * (1.0f - std::clamp(settings.burst_factor, 0.0f, 1.0f));
  particles_.resize(size_t(amount));
  next_birth_.resize(size_t(amount));
  for (int i = 0; i < amount; ++i) next_birth_[size_t(i)] = clock_ + double(window) * i / amount;
}

float ParticleEmitterNode::random01() {
  // splitmix64: each emitter has its own stream, so effects never disturb the game's generator.
  uint64_t z = (random_state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // 24 bits fit a float exactly, so the largest result stays just under 1 instead of rounding up
  // to it.
  return float(z >> 40) / float(1ull << 24);
}

void ParticleEmitterNode::spawn(Particle& particle, float excess, const glm::mat4& emitter_world) {
  auto range = [this](float lo, float hi) { return lo + (hi - lo) * random01(); };
  // A uniform point inside the sphere.
  glm::vec3 offset(0.0f);
  if (settings.emission_sphere_radius > 0.0f) {
    const float z = range(-1.0f, 1.0f), phi = range(0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    // The cube root makes up for volume growing with the cube of the radius; without it births
    // would crowd the centre.
    offset =
        glm::vec3(r * std::cos(phi), z, r * std::sin(phi)) * settings.emission_sphere_radius * std::cbrt(random01());
  }
  // A uniform direction inside the spread cone around the emission direction.
  const glm::vec3 axis =
      glm::length(settings.direction) > 0.0f ? glm::normalize(settings.direction) : glm::vec3(1, 0, 0);
  const float cos_spread = std::cos(std::clamp(settings.spread_degrees, 0.0f, 180.0f) * DEGREES);
  // Drawing the cosine evenly, not the angle, gives equal areas of the cone equal chances; a
  // spread of 180 gives -1 to 1, the whole sphere.
  const float cos_theta = range(cos_spread, 1.0f);
  const float sin_theta = std::sqrt(std::max(0.0f, 1.0f - cos_theta * cos_theta));
  const float phi = range(0.0f, 6.2831853f);
  // A helper nearly parallel to the axis would give a cross product near zero, which cannot be
  // normalised reliably.
  const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 side = glm::normalize(glm::cross(axis, helper));
  const glm::vec3 other = glm::cross(axis, side);
  const glm::vec3 direction = axis * cos_theta + (side * std::cos(phi) + other * std::sin(phi)) * sin_theta;

  particle.position = offset;
  particle.velocity = direction * range(settings.initial_speed_min, settings.initial_speed_max);
  if (!settings.local_coords) {
    particle.position = glm::vec3(emitter_world * glm::vec4(offset, 1.0f));
    // Velocity takes the emitter's rotation but not its scale, so a scaled emitter keeps its
    // speeds; the start offset above does scale.
    glm::mat3 turn(emitter_world);
    for (int i = 0; i < 3; ++i)
      if (glm::length(turn[i]) > 0.0f) turn[i] = glm::normalize(turn[i]);
    particle.velocity = turn * particle.velocity;
  }
  particle.base_scale = range(settings.scale_min, settings.scale_max);
  particle.roll = range(settings.roll_min_degrees, settings.roll_max_degrees) * DEGREES;
  particle.spin = range(settings.spin_min_degrees, settings.spin_max_degrees) * DEGREES;
  particle.damping = range(settings.damping_min, settings.damping_max);
  particle.seed = random01();
  particle.age = 0.0f;
  particle.alive = true;
  // Born partway into this step: catch up so a burst does not start as one clump.
  particle.position += particle.velocity * excess;
  particle.age = excess;
}

void ParticleEmitterNode::simulate(float delta, const glm::mat4& emitter_world) {
  if (particles_.size() != size_t(std::max(0, settings.amount))) reset_schedule();
  const float lifetime = std::max(1e-3f, settings.lifetime);
  // The living move before births are handled, so a particle born in this step is not advanced
  // twice.
  for (Particle& particle : particles_) {
    if (!particle.alive) continue;
    particle.age += delta;
    if (particle.age >= lifetime) {
      particle.alive = false;
      continue;
    }
    particle.velocity += settings.gravity * delta;
    const float speed = glm::length(particle.velocity);
    // Speed 3 with damping 2 over 0.5 s drops to 2; the floor at 0 stops a particle rather than
    // reversing it.
    if (particle.damping > 0.0f && speed > 0.0f)
      particle.velocity *= std::max(0.0f, speed - particle.damping * delta) / speed;
    particle.position += particle.velocity * delta;
    particle.roll += particle.spin * delta;
  }
  const double until = clock_ + delta;
  if (emitting_) {
    for (size_t slot = 0; slot < particles_.size(); ++slot) {
      double& birth = next_birth_[slot];
      if (birth < 0.0 || birth > until) continue;
      spawn(particles_[slot], float(until - birth), emitter_world);
      // Counted from the scheduled birth, not from the end of the step, so the rate does not drift
      // with frame length.
      birth = settings.one_shot ? -1.0 : birth + lifetime;
      // A step longer than a lifetime skips the births that would already be dead.
      while (birth >= 0.0 && birth <= until) birth += lifetime;
    }
    // Switching off here lets a later set_emitting(true) fire the one-shot again.
    if (settings.one_shot && std::all_of(next_birth_.begin(), next_birth_.end(), [](double t) { return t < 0.0; }))
      emitting_ = false;
  }
  clock_ = until;
}

size_t ParticleEmitterNode::live_count() const {
  return size_t(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

float ParticleEmitterNode::life_fraction(const Particle& particle) const {
  return std::clamp(particle.age / std::max(1e-3f, settings.lifetime), 0.0f, 1.0f);
}

float ParticleEmitterNode::scale_of(const Particle& particle) const {
  return particle.base_scale * settings.scale_curve.sample(life_fraction(particle));
}

glm::vec4 ParticleEmitterNode::color_of(const Particle& particle) const {
  return settings.color * settings.color_ramp.sample(life_fraction(particle));
}

}  // namespace engine
