// TouchControls: layout, the per-frame visibility rule, the draw pass and the fingers.
#include "ui/touch_controls.h"

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/touch_vectors.h"

namespace {

// Offsets from the aim pad's centre, in hit-test order.
constexpr std::array<TouchButton, 4> BUTTON_OFFSETS = {{
    {TouchAction::Weapon, {-170.0f, 0.0f}},
    {TouchAction::Bomb, {-110.0f, -155.0f}},
    {TouchAction::Fast, {65.0f, -155.0f}},
    {TouchAction::Pause, {100.0f, -515.0f}},
}};

}  // namespace

TouchControls::TouchControls(Flight& game) : game(game) {
  CeramicUI::ensure_loaded();
  font = CeramicUI::font_base;
  // Runs against the default viewport, DESIGN_SIZE, until present() supplies the real one.
  update_layout_positions();
  stick_origin = stick_center;
  visible = game.mobile_controls;
}

glm::vec2 TouchControls::pointer_position() const { return screen_to_design(game.input().mouse_position()); }

// Places the controls relative to the window edges: with an extent of 100 the stick rests at x =
// 74 instead of 174, and the aim pad moves 100 to the right. Buttons are offsets from aim_center,
// so it has to be set before the loop.
void TouchControls::update_layout_positions() {
  const float extent = horizontal_extent();
  stick_center = {-extent + 174.0f, 618.0f};
  aim_center = {ui::DESIGN_SIZE.x + extent - 174.0f, 700.0f};
  for (size_t i = 0; i < actions.size(); ++i) {
    actions[i] = {BUTTON_OFFSETS[i].id, aim_center + BUTTON_OFFSETS[i].center};
  }
  // A held stick keeps its press point as base. This method also runs on input events and draws,
  // so resetting the base here would make the move vector jump mid-drag.
  if (stick_finger < 0) stick_origin = stick_center;
}

void TouchControls::update() {
  update_layout_positions();
  const bool flying = game.mobile_controls && game.mode == GameMode::Play && !game.clear_active;
  // An open panel shows the overlay even outside flight or without touch controls.
  const bool now_visible = open_panel() != OpenPanel::None || flying;
  // A finger left on a control that hides would hold the ship's stick or aim forever.
  if (!now_visible && (stick_finger >= 0 || aim_finger >= 0)) reset_touches();
  visible = now_visible;
  queue_redraw();
}

void TouchControls::present(int drawable_width, int drawable_height, engine::CanvasRenderer* renderer) {
  // Must come before draw(), which derives the layout and transform from the viewport. With no
  // redraw queued, the existing draw list is rendered again.
  viewport_size = {float(drawable_width), float(drawable_height)};
  if (redraw_queued_) {
    redraw_queued_ = false;
    draw();
  }
  if (renderer) renderer->draw(canvas, drawable_width, drawable_height);
}

void TouchControls::draw() {
  // Cleared before the early return, so a hidden overlay leaves an empty list and not its last
  // picture.
  canvas.clear();
  if (!visible || !design_canvas().has_area()) return;
  // The viewport may have changed since the frame's update.
  update_layout_positions();
  canvas.set_transform(layout_offset(), layout_scale());
  if (!draw_open_panel()) draw_virtual_controller();
}

void TouchControls::reset_touches() {
  stick_finger = -1;
  aim_finger = -1;
  // Relies on a current stick_center; update() refreshes the layout before calling this.
  stick_origin = stick_center;
  game.touch_direction = glm::vec2(0.0f);
  game.touch_aim_direction = glm::vec2(0.0f);
}

void TouchControls::move_stick(glm::vec2 point) { game.touch_direction = ui::stick_vector(point - stick_origin); }

void TouchControls::move_aim(glm::vec2 point) {
  if (game.mobile_gyro_aim_enabled) return;
  game.touch_aim_direction = ui::aim_vector(point - aim_center);
}
