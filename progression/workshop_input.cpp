// The research workshop's input: keys, pointer and touch presses, and pad buttons, each turned
// into the economy's purchases, a tab or fighter switch, the two-press respec or closing. The
// focus it moves lives in the panel host.
#include <SDL_keycode.h>

#include <algorithm>

#include "flight/flight.h"
#include "progression/meta_tables.h"
#include "scenes/hangar_showcase.h"
#include "ui/hit_rect.h"
#include "ui/touch_controls.h"

namespace {

using engine::GamepadButton;
using engine::InputEvent;
using W = MetaWorkshop;

enum class Step { Left, Right, Up, Down };

// The open tab's focusable items: six protocols or three liveries; the mastery tab has none.
int focus_limit(int tab) { return tab == W::PROTOCOLS_TAB ? META_PROTOCOL_COUNT - 1 : LIVERY_COUNT - 1; }

void open_tab(TouchControls& ui, int tab) {
  ui.workshop_tab = (tab + W::TAB_COUNT) % W::TAB_COUNT;
  ui.workshop_focus = 0;
  ui.game.play_ui_click();
}

void switch_fighter(Flight& game, int by) {
  game.select_fighter(fighter_at((int(game.selected_fighter) + by + FIGHTER_COUNT) % FIGHTER_COUNT), false);
}

// Arrows, WASD and the d-pad. A fighter switch clicks by itself; every other step clicks here,
// even when the focus stays put.
void step_focus(TouchControls& ui, Step step) {
  ui.workshop_kb_nav = true;
  Flight& game = ui.game;
  const int tab = ui.workshop_tab;
  if (tab != W::PROTOCOLS_TAB && (step == Step::Left || step == Step::Right)) {
    return switch_fighter(game, step == Step::Left ? -1 : 1);
  }
  game.play_ui_click();
  if (tab == W::MASTERY_TAB) return;
  // Protocols sit two to a row; liveries are one column.
  const int row = tab == W::PROTOCOLS_TAB ? 2 : 1;
  int by = 0;
  switch (step) {
    case Step::Left: by = -1; break;
    case Step::Right: by = 1; break;
    case Step::Up: by = -row; break;
    case Step::Down: by = row; break;
  }
  ui.workshop_focus = std::clamp(ui.workshop_focus + by, 0, focus_limit(tab));
}

void toggle_exploded(Flight& game) {
  if (!game.hangar_showcase) return;
  game.hangar_showcase->toggle_exploded();
  game.play_ui_click();
}

bool handle_key(TouchControls& ui, const InputEvent& event) {
  if (!event.pressed || event.echo) return false;
  Flight& game = ui.game;
  switch (event.keycode) {
    case SDLK_ESCAPE:
    case SDLK_u: game.close_workshop(); break;
    case SDLK_TAB:
      ui.workshop_tab = (ui.workshop_tab + 1) % W::TAB_COUNT;
      ui.workshop_respec_confirm = false;
      W::clamp_focus(ui);
      game.play_ui_click();
      break;
    case SDLK_x: toggle_exploded(game); break;
    case SDLK_LEFT:
    case SDLK_a: step_focus(ui, Step::Left); break;
    case SDLK_RIGHT:
    case SDLK_d: step_focus(ui, Step::Right); break;
    case SDLK_UP:
    case SDLK_w: step_focus(ui, Step::Up); break;
    case SDLK_DOWN:
    case SDLK_s: step_focus(ui, Step::Down); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: W::_activate_focused(ui); break;
    default: break;
  }
  return true;
}

// The press on the open tab's body, after the header keys had their turn.
void press_tab_body(TouchControls& ui, glm::vec2 point) {
  Flight& game = ui.game;
  const auto on = [&](const engine::Rect2& rect) { return ui::contains(rect, point); };
  if (ui.workshop_tab == W::PROTOCOLS_TAB) {
    for (int i = 0; i < META_PROTOCOL_COUNT; ++i) {
      if (on(W::protocol_card_rect(i))) {
        game.buy_meta_protocol(i);
        return;
      }
    }
    return;
  }
  for (int i = 0; i < FIGHTER_COUNT; ++i) {
    if (on(W::fighter_pill_rect(i))) return game.select_fighter(fighter_at(i), false);
  }
  if (ui.workshop_tab == W::MASTERY_TAB) {
    if (on(W::MASTERY_BUY_RECT)) game.upgrade_fighter_mastery(game.selected_fighter);
    return;
  }
  for (int l = 0; l < LIVERY_COUNT; ++l) {
    if (on(W::livery_card_rect(l))) {
      game.select_or_buy_livery(game.selected_fighter, l);
      return;
    }
  }
}

bool handle_press(TouchControls& ui, glm::vec2 point) {
  Flight& game = ui.game;
  const engine::Rect2 frame = W::FRAME;
  if (!ui::contains(frame, point)) {
    // The showcase on the right stays free to orbit.
    if (point.x >= frame.x + frame.w && point.y >= frame.y && point.y < frame.y + frame.h) return false;
    game.close_workshop();
    return true;
  }
  ui.workshop_kb_nav = false;
  const auto on = [&](const engine::Rect2& rect) { return ui::contains(rect, point); };
  if (on(W::CLOSE_RECT)) {
    game.close_workshop();
    return true;
  }
  // With nothing invested the respec key takes no part: the press carries on below.
  if (on(W::RESPEC_RECT) && game.meta_total_spent_chips() > 0) {
    if (ui.workshop_respec_confirm) {
      ui.workshop_respec_confirm = false;
      game.respec_meta_upgrades();
    } else {
      ui.workshop_respec_confirm = true;
      game.play_ui_click();
    }
    return true;
  }
  ui.workshop_respec_confirm = false;
  for (int i = 0; i < W::TAB_COUNT; ++i) {
    if (on(W::tab_rect(i))) {
      open_tab(ui, i);
      return true;
    }
  }
  press_tab_body(ui, point);
  return true;
}

}  // namespace

bool MetaWorkshop::handle_input(TouchControls& ui, const InputEvent& event) {
  clamp_focus(ui);
  if (event.type == InputEvent::Type::Key) return handle_key(ui, event);
  if (!ui::is_pointer_press(event)) return false;
  return handle_press(ui, ui.screen_to_design(event.position));
}

void MetaWorkshop::handle_gamepad(TouchControls& ui, GamepadButton button) {
  clamp_focus(ui);
  ui.workshop_kb_nav = true;
  switch (button) {
    case GamepadButton::B:
    case GamepadButton::Back:
    case GamepadButton::X: return ui.game.close_workshop();
    case GamepadButton::LeftShoulder: return open_tab(ui, ui.workshop_tab - 1);
    case GamepadButton::RightShoulder: return open_tab(ui, ui.workshop_tab + 1);
    case GamepadButton::DpadLeft: return step_focus(ui, Step::Left);
    case GamepadButton::DpadRight: return step_focus(ui, Step::Right);
    case GamepadButton::DpadUp: return step_focus(ui, Step::Up);
    case GamepadButton::DpadDown: return step_focus(ui, Step::Down);
    case GamepadButton::A: return _activate_focused(ui);
    default: return;
  }
}

void MetaWorkshop::clamp_focus(TouchControls& ui) {
  ui.workshop_tab = std::clamp(ui.workshop_tab, 0, TAB_COUNT - 1);
  if (ui.workshop_tab != MASTERY_TAB) ui.workshop_focus = std::clamp(ui.workshop_focus, 0, focus_limit(ui.workshop_tab));
}

void MetaWorkshop::_activate_focused(TouchControls& ui) {
  clamp_focus(ui);
  Flight& game = ui.game;
  switch (ui.workshop_tab) {
    case PROTOCOLS_TAB: game.buy_meta_protocol(ui.workshop_focus); break;
    case MASTERY_TAB: game.upgrade_fighter_mastery(game.selected_fighter); break;
    default: game.select_or_buy_livery(game.selected_fighter, ui.workshop_focus); break;
  }
}
