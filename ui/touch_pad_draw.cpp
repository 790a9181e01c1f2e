// TouchControls: the virtual controller's painter, in design units: the floating move stick, the
// aim pad (hidden with tilt aim on) and the four buttons with their live labels.
#include <array>
#include <cstdio>
#include <glm/vec2.hpp>
#include <string>

#include "flight/flight.h"
#include "ui/palette.h"
#include "ui/touch_controls.h"
#include "ui/touch_vectors.h"

namespace {

constexpr float STICK_BASE_RADIUS = 96.0f;
constexpr float STICK_KNOB_RADIUS = 34.0f;
constexpr float AIM_KNOB_RADIUS = 35.0f;
// At full strength the knob's edge reaches 82 + 35 = 117 units, past the pad's 100-unit rim.
constexpr float AIM_KNOB_TRAVEL = 82.0f;
// Smaller than ui::BUTTON_HIT_RADIUS, so a press up to 10 units outside the drawn rim still
// counts.
constexpr float BUTTON_RADIUS = 48.0f;
constexpr float LABEL_SIZE = 18.0f;

// A direction (x right, y forward) as a design-canvas offset (+y down).
glm::vec2 on_screen(glm::vec2 direction) { return {direction.x, -direction.y}; }

std::string button_label(const Flight& game, TouchAction action) {
  char text[32];
  switch (action) {
    // The button names the weapon it switches to.
    case TouchAction::Weapon: return game.attack_type == AttackType::Laser ? "子弹" : "激光";
    // Fits the buffer for any 32-bit count: 10 bytes of UTF-8 text and space, at most 11
    // characters of number and the terminator make 22 of 32.
    case TouchAction::Bomb: std::snprintf(text, sizeof text, "冲击波 %d", game.bombs); return text;
    case TouchAction::Fast:
      if (game.phase_dash_ready()) return "闪避";
      // The remaining cooldown with one decimal: 2.34 reads "2.3s".
      std::snprintf(text, sizeof text, "%.1fs", game.phase_dash_cd);
      return text;
    case TouchAction::Pause: return "暂停";
  }
  // Reached only by a value outside the enumerators; the cases above all return.
  return "";
}

}  // namespace

void TouchControls::draw_virtual_controller() {
  canvas.disc(stick_origin, STICK_BASE_RADIUS, ui::faded(ui::TEAL, 0.14f));
  canvas.circle(stick_origin, STICK_BASE_RADIUS, ui::faded(ui::TEAL, 0.55f), 2.0f);
  // Multiplying by the STICK_TRAVEL that stick_vector divided by puts the knob right under the
  // finger, up to 80 units out. Inside the dead zone it stays at the centre.
  canvas.disc(stick_origin + on_screen(game.touch_direction) * ui::STICK_TRAVEL, STICK_KNOB_RADIUS,
              ui::faded(ui::TEAL, 0.72f));

  if (!game.mobile_gyro_aim_enabled) {
    canvas.disc(aim_center, ui::AIM_PAD_RADIUS, ui::faded(ui::AMBER, 0.12f));
    canvas.circle(aim_center, ui::AIM_PAD_RADIUS, ui::faded(ui::AMBER, 0.5f), 2.0f);
    // The four ticks are symmetric, so they need no y flip through on_screen.
    constexpr std::array<glm::vec2, 4> tick_directions = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (const glm::vec2 direction : tick_directions) {
      canvas.line(aim_center + direction * 72.0f, aim_center + direction * 88.0f, ui::faded(ui::AMBER, 0.6f), 2.0f);
    }
    // The knob shows the aim strength after dead zone and curve, not the finger: a finger 59 units
    // out gives about 0.39, which draws the knob about 32 units out.
    const glm::vec2 knob = aim_center + on_screen(game.touch_aim_direction) * AIM_KNOB_TRAVEL;
    canvas.disc(knob, AIM_KNOB_RADIUS, ui::faded(ui::AMBER, 0.7f));
    canvas.disc(knob, 6.0f, ui::IVORY);
  }

  for (const TouchButton& button : actions) {
    canvas.disc(button.center, BUTTON_RADIUS, ui::faded(ui::GRAPHITE, 0.78f));
    canvas.circle(button.center, BUTTON_RADIUS, ui::faded(ui::TEAL, 0.7f), 2.0f);
    const std::string label = button_label(game, button.id);
    // Measured on each draw because the labels change with weapon, bomb count and cooldown; half
    // the width is then taken off to centre the text.
    const float width = font.width(label, LABEL_SIZE);
    canvas.text(font, label, {button.center.x - width * 0.5f, button.center.y + 7.0f}, LABEL_SIZE, ui::AQUAMARINE);
  }
}
