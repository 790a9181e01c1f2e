// A booted game in the hangar with its panel host, for the settings console's tests: pad
// buttons, keys and pointer events reach the console the way the game root routes them.
#pragma once

#include <SDL_keycode.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "../flight/flight_fixture.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"

// A saved setting read as a number (-1 when missing) or a switch (false when missing).
namespace settings_saved {
inline double real(const std::optional<engine::StoreValue>& value) {
  return value ? value->as_real().value_or(-1.0) : -1.0;
}
inline bool flag(const std::optional<engine::StoreValue>& value) { return value && value->as_bool().value_or(false); }
}  // namespace settings_saved

class SettingsConsoleTest : public FlightTest {
 public:
  struct Focus {
    int tab, zone, row, col;
    bool operator==(const Focus&) const = default;
  };

 protected:
  SettingsConsoleTest() {
    boot();
    game().open_settings(0);
  }

  Flight& game() { return *game_; }
  TouchControls& ui() { return *game_->touch_controls; }

  void pad(engine::GamepadButton button) { FlightTest::pad(game(), button); }
  void key(int32_t keycode) { FlightTest::key(game(), keycode); }
  void plug_pad() { input_.add_synthetic_pad(0, "Xbox Wireless Controller"); }

  // Pointer events in design units (the test window is as large as the design canvas).
  void mouse_button(glm::vec2 at, bool pressed) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::MouseButton;
    event.pressed = pressed;
    event.position = at;
    game().handle_input(input_.inject(event));
  }
  void click(glm::vec2 at) {
    mouse_button(at, true);
    mouse_button(at, false);
  }
  void mouse_move(glm::vec2 to) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::MouseMotion;
    event.position = to;
    game().handle_input(input_.inject(event));
  }
  void finger(engine::InputEvent::TouchPhase phase, glm::vec2 at) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::Touch;
    event.touch_phase = phase;
    event.position = at;
    game().handle_input(input_.inject(event));
  }

  Focus focus() { return {ui().settings_tab, ui().settings_zone, ui().settings_row, ui().settings_col}; }

  // The profile file as it stands; empty when there is none.
  std::string profile_text() const {
    std::ifstream file(profile_file());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // The setting as the profile file holds it now; none when the file lacks it.
  std::optional<engine::StoreValue> saved(const std::string& section, const std::string& name) const {
    if (!std::filesystem::exists(profile_file())) return std::nullopt;
    const engine::StoreFile profile = read_profile();
    const engine::StoreValue* value = profile.get(section, name);
    return value ? std::optional(*value) : std::nullopt;
  }
};

inline std::ostream& operator<<(std::ostream& out, const SettingsConsoleTest::Focus& f) {
  return out << "tab " << f.tab << " zone " << f.zone << " row " << f.row << " col " << f.col;
}
