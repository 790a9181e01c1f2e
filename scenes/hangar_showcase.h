// scenes/hangar_showcase.h: the live 3D showcase of the selected fighter in the hangar: the
// exploded-view model of the fighter on a lit stage above the play plane, its plumes and fusion
// core light, the CAD reference ring, the exploded view and the anchors of the part labels. While
// active it places the main camera on an orbit around the stage.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/mesh/material.h"
#include "engine/model/model.h"
#include "engine/scene/node.h"
#include "engine/scene/visual_nodes.h"
#include "engine/scene/world_nodes.h"
#include "flight/catalogues.h"
#include "scenes/livery_paint.h"

class EngineExhaust;

struct CalloutItemRecord {
  std::string code, title, sub;
  glm::vec2 screen{0.0f};  // window pixels
  float alpha = 0.0f;
};

class HangarShowcase {
 public:
  // Hangs the stage below `scene_root`; models come from `models`; `camera` is driven while active.
  HangarShowcase(engine::Node& scene_root, engine::ModelCache& models, engine::Handle<engine::CameraNode> camera);

  // Every sub-step outside "play" while the hangar view is shown.
  void tick(double delta, const glm::vec3& combat_home, const glm::vec3& combat_focus);
  void select_fighter(Fighter fighter, bool animate = true);
  void apply_livery(int livery);
  // Turns the orbit camera by yaw and pitch in radians.
  void add_orbit_delta(double yaw, double pitch);
  // A pointer drag's movement in window pixels turns the orbit target, as add_orbit_delta does.
  void add_drag_delta(glm::vec2 pixels);
  // Off while a stage is flown; the hangar view needs it on. Switching off drops a running launch
  // without its continuation; switching on with `play_fly_in` restarts the fly-in.
  void set_active(bool active, bool play_fly_in = false);
  bool is_active() const { return active_; }
  // Which hangar screen the camera frames.
  bool debrief_framing = false;
  bool workshop_framing = false;
  bool home_framing = false;
  // The exploded view of the fighter's parts; `instant` skips the animation.
  void toggle_exploded() { exploded = !exploded; }
  void set_exploded(bool value, bool instant);
  // Restarts the 1.48 s fly-in and cancels a running launch (its continuation never runs).
  void reset_fly_in();
  // The 0.48 s launch: the parts fold, the fighter shoots forward and the camera blends into the
  // combat pose; then the showcase switches off and runs the continuation. A second request while
  // one runs is ignored.
  void begin_launch_transition(const std::function<void()>& continuation);
  bool launch_active() const { return launch_active_; }
  float entry_t() const { return entry_t_; }
  // Camera framings 0 (three-quarter view) and 1 (top-down blueprint view); the orbit eases there,
  // or stands there at once with `instant`.
  void set_camera_preset(int preset, bool instant = false);
  int camera_preset() const { return camera_preset_; }
  // The label anchors of the current frame for a viewport of that size; empty while assembled.
  std::vector<CalloutItemRecord> get_callout_items(const engine::CameraNode* camera, glm::vec2 viewport) const;

  int selected_slot = 0;
  bool exploded = false;
  float explode_t = 0.0f;
  engine::Node* model_root = nullptr;
  float hull_scale = 1.0f;
  glm::vec3 hull_center{0.0f};
  std::map<std::string, engine::Node*> part_nodes;
  std::map<std::string, glm::vec3> part_rest_pos;
  std::vector<EngineExhaust*> exhaust_nodes;
  engine::OmniLightNode* core_light = nullptr;
  engine::Node* studio_lights = nullptr;
  engine::MeshInstanceNode* scale_ring = nullptr;
  std::shared_ptr<engine::StandardMaterial> scale_ring_mat;
  engine::Node* root() const { return root_.get(); }

  // Puts every found part where the current explode value and hover clock place it.
  void place_parts();

 private:
  void mount_model(Fighter fighter);
  void build_studio_lights();
  void build_scale_ring();
  // The fly-in pose of the holder (approach, hover, launch push) and the plumes' flare.
  void pose_holder();
  // Places the main camera on the orbit, blended by `blend` into the combat pose.
  void pose_camera(float blend, const glm::vec3& combat_home, const glm::vec3& combat_focus);

  engine::ModelCache& models_;
  engine::Handle<engine::CameraNode> camera_;
  std::shared_ptr<engine::Node> root_;
  engine::Node* holder_ = nullptr;
  SurfaceMaterialCache base_surface_mats_;
  int current_livery_ = 0;
  bool active_ = false;
  int camera_preset_ = 0;
  double hover_clock_ = 0.0;
  float entry_t_ = 0.0f;
  bool launch_active_ = false;
  float launch_t_ = 0.0f;
  std::function<void()> launch_callback_;
  float workshop_t_ = 0.0f, home_t_ = 0.0f;
  double orbit_yaw_, orbit_pitch_, target_yaw_, target_pitch_;
};
