// TouchControls: every input event, before the HUD sees it. A lifted finger always frees its
// control; an open panel then takes the event; in flight on a touch device the virtual controller
// reads touches. What it handles goes no further.
#include <glm/geometric.hpp>

#include "flight/flight.h"
#include "ui/touch_controls.h"
#include "ui/touch_vectors.h"

namespace {

using engine::InputEvent;

bool is_touch(const InputEvent& event, InputEvent::TouchPhase phase) {
  return event.type == InputEvent::Type::Touch && event.touch_phase == phase;
}

}  // namespace

bool TouchControls::handle_input(const InputEvent& event) {
  const OpenPanel panel = open_panel();
  if (!game.mobile_controls && panel == OpenPanel::None) return false;
  update_layout_positions();

  // Wherever the finger is lifted, its control lets go: the stick recentres, the aim stays put.
  if (is_touch(event, InputEvent::TouchPhase::Release) || is_touch(event, InputEvent::TouchPhase::Cancel)) {
    if (event.finger == stick_finger) {
      stick_finger = -1;
      stick_origin = stick_center;
      game.touch_direction = glm::vec2(0.0f);
    }
    if (event.finger == aim_finger) aim_finger = -1;
    // The console never sees a lifted finger: the last value of a fader drag is written here.
    if (panel == OpenPanel::Settings) SettingsMenu::flush_pending_save(*this);
    return false;
  }
  if (panel != OpenPanel::None) return forward_to_panel(panel, event);
  if (game.mode != GameMode::Play || game.clear_active || event.type != InputEvent::Type::Touch) return false;

  const glm::vec2 point = screen_to_design(event.position);
  if (event.touch_phase == InputEvent::TouchPhase::Press) return press_virtual_controller(event.finger, point);
  if (event.finger == stick_finger) {
    move_stick(point);
    return true;
  }
  if (event.finger == aim_finger) {
    move_aim(point);
    return true;
  }
  return false;
}

bool TouchControls::press_virtual_controller(int finger, glm::vec2 point) {
  for (const TouchButton& button : actions) {
    if (glm::distance(point, button.center) > ui::BUTTON_HIT_RADIUS) continue;
    switch (button.id) {
      case TouchAction::Weapon: game.switch_weapon(); break;
      case TouchAction::Bomb: game.bomb(); break;
      case TouchAction::Fast: game.trigger_phase_dash(); break;
      case TouchAction::Pause:
        game.pause_game();
        reset_touches();
        break;
    }
    return true;
  }
  const float extent = horizontal_extent();
  const bool in_stick_zone = -extent + 60.0f < point.x && point.x < 500.0f && 360.0f < point.y && point.y < 810.0f;
  if (in_stick_zone && stick_finger < 0) {
    stick_finger = finger;
    stick_origin = point;
    game.touch_direction = glm::vec2(0.0f);
    return true;
  }
  if (!game.mobile_gyro_aim_enabled && aim_finger < 0 && glm::distance(point, aim_center) < ui::AIM_PAD_REACH) {
    aim_finger = finger;
    move_aim(point);
    return true;
  }
  return false;
}
