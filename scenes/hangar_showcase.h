// scenes/hangar_showcase.h: the live 3D showcase of the selected fighter in the hangar.
#pragma once

#include <functional>

#include <glm/vec3.hpp>

class HangarShowcase {
 public:
  // Every sub-step outside "play" while the hangar view is shown.
  void tick(double /*delta*/, const glm::vec3& /*combat_home*/, const glm::vec3& /*combat_focus*/) {}
  void select_fighter(int /*slot*/, bool /*animate*/ = true) {}
  void apply_livery(int /*livery*/) {}
  // Turns the orbit camera by yaw and pitch in radians.
  void add_orbit_delta(double /*yaw*/, double /*pitch*/) {}
  // Off while a stage is flown; the hangar view needs it on.
  void set_active(bool active) { active_ = active; }
  bool is_active() const { return active_; }
  // Which hangar screen the camera frames.
  bool debrief_framing = false;
  bool workshop_framing = false;
  bool home_framing = false;
  // The exploded view of the fighter's parts; `instant` skips the animation.
  void toggle_exploded() {}
  void set_exploded(bool /*exploded*/, bool /*instant*/) {}
  void reset_fly_in() {}
  // The launch transition; the continuation starts the run when it ends. Without the transition
  // built yet, the run starts at once.
  void begin_launch_transition(const std::function<void()>& continuation) { continuation(); }
  // Camera framings 0 and 1.
  void set_camera_preset(int preset) { camera_preset_ = preset; }
  int camera_preset() const { return camera_preset_; }

 private:
  bool active_ = true;
  int camera_preset_ = 0;
};
