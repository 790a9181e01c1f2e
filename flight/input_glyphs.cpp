// Prompt labels: every text that names a control asks here, so prompts follow the live device.
#include <array>
#include <string_view>

#include "flight/flight.h"

namespace {

// Turns an action name into the text a prompt shows for it, by walking a constant table with one
// row per action and one column per input device. The lookup reads gamepad_active and
// gamepad_style on each call and remembers nothing, so a caller that keeps the returned text has
// to ask again once the device changes.
struct InputGlyphRow {
  std::string_view action;
  std::string_view keyboard;
  std::string_view playstation;
  std::string_view xbox;
};

// Pad labels follow button positions: bottom "×"/"A", right "○"/"B", left "□"/"X", top "△"/"Y".
constexpr std::array<InputGlyphRow, 15> INPUT_GLYPHS{{
    {.action = "weapon", .keyboard = "Q", .playstation = "□ / L1", .xbox = "X / LB"},
    {.action = "weapon_short", .keyboard = "Q", .playstation = "□", .xbox = "X"},
    {.action = "bomb", .keyboard = "E", .playstation = "○ / R1", .xbox = "B / RB"},
    {.action = "bomb_short", .keyboard = "E", .playstation = "○", .xbox = "B"},
    {.action = "fast_forward", .keyboard = "SPACE", .playstation = "R2", .xbox = "RT"},
    {.action = "dash", .keyboard = "SPACE", .playstation = "× / R2", .xbox = "A / RT"},
    {.action = "confirm", .keyboard = "ENTER", .playstation = "×", .xbox = "A"},
    {.action = "cancel", .keyboard = "ESC", .playstation = "○", .xbox = "B"},
    {.action = "explode", .keyboard = "X", .playstation = "□", .xbox = "X"},
    {.action = "preset", .keyboard = "TAB", .playstation = "△", .xbox = "Y"},
    {.action = "reroll", .keyboard = "R", .playstation = "△", .xbox = "Y"},
    {.action = "pause", .keyboard = "ESC", .playstation = "OPTIONS", .xbox = "START"},
    {.action = "settings", .keyboard = "F1", .playstation = "SHARE", .xbox = "BACK"},
    {.action = "stats", .keyboard = "C", .playstation = "△", .xbox = "Y"},
    {.action = "stage_pair", .keyboard = "1-4", .playstation = "L1 / R1", .xbox = "LB / RB"},
}};

}  // namespace

std::string Flight::input_glyph(std::string_view action) const {
  for (const InputGlyphRow& row : INPUT_GLYPHS) {
    if (row.action != action) continue;
    if (!gamepad_active) return std::string(row.keyboard);
    // Any style other than exactly "playstation" takes the Xbox column, so an unknown style still
    // gets a label: "dash" gives "× / R2" or "A / RT".
    return std::string(gamepad_style == "playstation" ? row.playstation : row.xbox);
  }
  // An action without a row comes back as its own name, so a misspelt one shows in the prompt
  // instead of a blank.
  return std::string(action);
}
