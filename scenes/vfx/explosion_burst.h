// scenes/vfx/explosion_burst: the self-timed visual of one destruction: a flash
// flare, a pyroclastic fireball, a refraction shell, a flash light and four
// one-shot particle emitters, and for heavy blasts a cook-off cascade of five
// secondary breaches. It builds its layers on its first frame, counts its own
// age on frame time (through pause, hit-stop and slow motion), stays in the
// group "explosion_burst_vfx" while it lives and frees itself when its duration
// is up. The destruction effect reads `age` and `heavy` for its budgets.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/mesh/material.h"
#include "engine/rng/rng.h"
#include "engine/scene/particles.h"
#include "engine/scene/visual_nodes.h"
#include "engine/scene/world_nodes.h"

// One scheduled breach of the cook-off cascade.
struct CookoffEventRecord {
  double at = 0.0;                  // burst age at which it fires, s
  glm::vec3 offset{0.0f};           // from the burst centre, world axes, not scaled
  glm::vec3 dir{0.0f, 1.0f, 0.0f};  // unit direction of the plasma jet
  bool blue = false;                // blue-hot colours, else orange
  bool fired = false;
};

enum class SubFxKind { Jet, Core, Flare };

// One live piece of a fired breach.
struct SubFxRecord {
  SubFxKind kind = SubFxKind::Core;
  engine::Handle<engine::MeshInstanceNode> node;  // a child of the burst
  std::shared_ptr<engine::ShaderMaterial> mat;
  double age = 0.0;
  double life = 0.0;
};

class ExplosionBurst : public engine::Node {
 public:
  static constexpr const char* GROUP = "explosion_burst_vfx";
  static constexpr int COOKOFF_COUNT = 5;

  // The seed fixes the burst's looks (fireball turn and noise, cook-off layout), so the game hands
  // each burst one from its looks' generator and a fixed-seed run blows up alike every time.
  explicit ExplosionBurst(uint64_t look_seed);
  // Before the burst enters the scene: heavy overrides compact and always
  // cascades.
  void configure(bool is_heavy, bool is_mobile, bool cascade = false, bool is_compact = false);
  void on_frame(double frame_delta) override;

  double age = 0.0;        // s since it entered the scene
  double duration = 1.25;  // s
  double base_scale = 1.0;
  bool heavy = false;
  bool compact = false;
  bool mobile_mode = false;
  bool cascade_enabled = false;
  bool built = false;             // layers exist (from the first frame on)
  bool headless_display = false;  // read from the effect root when the layers are built

  engine::Handle<engine::MeshInstanceNode> flare_mesh;
  std::shared_ptr<engine::ShaderMaterial> flare_mat;
  engine::Handle<engine::MeshInstanceNode> core_mesh;
  std::shared_ptr<engine::ShaderMaterial> core_mat;
  engine::Handle<engine::MeshInstanceNode> refr_mesh;  // absent when compact, on touch or headless
  std::shared_ptr<engine::ShaderMaterial> refr_mat;
  engine::Handle<engine::OmniLightNode> flash_light;                  // absent when compact
  std::vector<engine::Handle<engine::ParticleEmitterNode>> emitters;  // the burst's own four (or two)
  std::vector<CookoffEventRecord> cookoff_events;
  std::vector<SubFxRecord> active_sub_fx;

 private:
  void build_layers();
  void build_emitters();
  void schedule_cookoff();
  void _spawn_cookoff_breach(glm::vec3 offset, glm::vec3 dir, bool blue);
  void update_layers(double frame_delta);
  void update_sub_fx(double frame_delta);

  engine::Rng looks_;
};
