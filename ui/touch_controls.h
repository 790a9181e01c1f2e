// ui/touch_controls.h: TouchControls, the touch overlay above the HUD. On touch devices in flight
// it is the virtual controller (floating move stick, aim pad, four buttons); on every platform it
// hosts the four pop-up panels: it keeps their focus, draws whichever is open and feeds it input.
//   canvas maths  layout_scale, layout_offset, screen_to_design, horizontal_extent (always the
//                 real window edges, unlike the HUD's)
//   layout        update_layout_positions: stick rest, aim pad and button centres
//   frame         update (once per frame: layout, visibility, redraw), present
//   panels        open_panel by priority, the focus resets, the pad-button forwarding
//   input         handle_input: finger lifecycle, the open panel, then the virtual controller
// Of the game root it writes only `touch_direction` and `touch_aim_direction`; the rest of its
// state is fingers and panel focus.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/input/input_event.h"
#include "ui/design_canvas.h"
#include "ui/settings_menu.h"

class Flight;

// The four pop-up panels, in priority order: the first open one is drawn and takes input.
enum class OpenPanel { None, Cutscene, Archive, Workshop, Settings };

enum class TouchAction { Weapon, Bomb, Fast, Pause };

struct TouchButton {
  TouchAction id;
  glm::vec2 center;
};

class TouchControls : public SettingsConsoleFocus {
 public:
  explicit TouchControls(Flight& game);

  Flight& game;
  // Font of the button labels.
  engine::Font font;
  // The overlay's draw list, rendered above the HUD's.
  engine::Canvas canvas;
  // The visible viewport in window pixels, kept current by present().
  glm::vec2 viewport_size = ui::DESIGN_SIZE;
  bool visible = false;

  // ---- virtual controller (design units) ------------------------------------------------------
  int stick_finger = -1;         // touch index holding the move stick; -1 when none
  int aim_finger = -1;           // touch index holding the aim pad; -1 when none
  glm::vec2 stick_center{0.0f};  // rest position of the floating stick
  glm::vec2 stick_origin{0.0f};  // base of the stick: the press point while held, else the rest
  glm::vec2 aim_center{0.0f};
  // Button centres, in hit-test order.
  std::array<TouchButton, 4> actions{};

  // ---- panel focus, kept for the whole run --------------------------------------------------
  // The settings console's focus is the SettingsConsoleFocus base.
  int workshop_tab = 0;  // 0 protocols, 1 mastery, 2 liveries
  int workshop_focus = 0;
  bool workshop_kb_nav = false;
  bool workshop_respec_confirm = false;
  int archive_selected = 0;  // 0..11

  // ---- canvas maths ---------------------------------------------------------------------------
  ui::DesignCanvas design_canvas() const { return ui::DesignCanvas{viewport_size}; }
  float layout_scale() const { return design_canvas().scale(); }
  glm::vec2 layout_offset() const { return design_canvas().offset(); }
  glm::vec2 screen_to_design(glm::vec2 window_point) const { return design_canvas().to_design(window_point); }
  float horizontal_extent() const { return design_canvas().overflow_x(); }
  // The mouse pointer in design units.
  glm::vec2 pointer_position() const;

  // ---- layout and frame -----------------------------------------------------------------------
  void update_layout_positions();
  // Once per frame: layout, the visibility rule (hiding releases held fingers) and a redraw.
  void update();
  void queue_redraw() { redraw_queued_ = true; }
  // Takes the drawable size as the viewport, runs a queued redraw and, with a renderer, draws.
  void present(int drawable_width, int drawable_height, engine::CanvasRenderer* renderer);
  void draw();

  // ---- fingers ----------------------------------------------------------------------------------
  // Frees both fingers, puts the stick back at rest and zeroes both vectors.
  void reset_touches();
  // A design point to the stick or aim vector of the root.
  void move_stick(glm::vec2 point);
  void move_aim(glm::vec2 point);

  // ---- panels -----------------------------------------------------------------------------------
  OpenPanel open_panel() const;
  void reset_settings_focus();
  void reset_workshop_focus(int initial_tab = 0);
  // A negative index keeps the last selection.
  void reset_archive_focus(int initial_idx = -1);
  void handle_cutscene_gamepad(engine::GamepadButton button);
  void handle_archive_gamepad(engine::GamepadButton button);
  void handle_workshop_gamepad(engine::GamepadButton button);
  // `from_keyboard` marks key navigation, which shows the console's focus frame.
  void handle_settings_gamepad(engine::GamepadButton button, bool from_keyboard = false);
  void draw_settings_panel();

  // ---- input ------------------------------------------------------------------------------------
  // Sees every key, pointer and touch event before the HUD; true when it handled the event, which
  // then goes no further.
  bool handle_input(const engine::InputEvent& event);

 private:
  // Draws the open panel; false when none is open.
  bool draw_open_panel();
  bool forward_to_panel(OpenPanel panel, const engine::InputEvent& event);
  bool press_virtual_controller(int finger, glm::vec2 point);
  void draw_virtual_controller();

  bool redraw_queued_ = false;
};
