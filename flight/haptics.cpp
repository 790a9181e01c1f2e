// Vibration through the one call every subsystem uses, and the live gamepad with its button style.
#include "flight/haptics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/app/wall_clock.h"
#include "flight/flight.h"

namespace {

// One spacing shared by all callers: a pulse that comes sooner is dropped, not queued.
constexpr int64_t HAPTIC_MIN_SPACING_MS = 100;
constexpr size_t PAD_LABEL_CHARACTERS = 24;

// An empty result means the device is not in the list or has no name; callers treat both alike.
std::string pad_name(const std::vector<engine::PadInfo>& pads, int device) {
  for (const engine::PadInfo& pad : pads) {
    if (pad.device == device) return pad.name;
  }
  return "";
}

bool names_playstation_pad(std::string name) {
  // The name is a by-value copy, lowered in place. The unsigned char parameter matters:
  // std::tolower is undefined for negative values, which bytes of non-ASCII names can be.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  constexpr std::array<std::string_view, 6> style_words = {"dualsense", "dualshock", "playstation",
                                                           "ps5",       "ps4",       "sony"};
  return std::any_of(style_words.begin(), style_words.end(),
                     [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

// The first `count` characters of UTF-8 text, never splitting a character.
std::string utf8_prefix(const std::string& text, size_t count) {
  size_t end = 0;
  for (size_t characters = 0; end < text.size() && characters < count; ++characters) {
    // Steps over the lead byte, then over continuation bytes (10xxxxxx). For two three-byte
    // characters and a count of 1, end stops at 3.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

// An unknown device or an unrecognised name falls back to "xbox".
std::string detect_gamepad_style(const Flight& game, int device) {
  if (device < 0) return "xbox";
  return names_playstation_pad(pad_name(game.input().connected_pads(), device)) ? "playstation" : "xbox";
}
}  // namespace

// For 12 ms, amplitude 0.14 and ratio 0.1: 0.0456 s is raised to 0.06 s, weak is 0.133 and strong
// 0.014. The weak floor means even amplitude 0 is felt as 0.08.
PadPulse pad_pulse(int duration_ms, double amplitude, double strong_ratio) {
  return {.seconds = std::clamp(duration_ms / 1000.0 * 3.8, 0.06, 0.45),
          .weak = std::clamp(amplitude * 0.95, 0.08, 1.0),
          .strong = std::clamp(amplitude * strong_ratio, 0.0, 1.0)};
}

void Flight::haptic_feedback(int duration_ms, double amplitude, double strong_ratio) {
  if (!haptics_enabled) return;
  // A headless display considers no pad at all.
  const std::vector<engine::PadInfo> pads = headless() ? std::vector<engine::PadInfo>{} : input().connected_pads();
  const bool pad_present = !headless() && (gamepad_active || !pads.empty());
  if (!mobile_controls && !pad_present) return;  // nothing to vibrate: the slot stays free

  const int64_t now = int64_t(engine::wall_clock_msec());
  if (now - last_haptic_ms < HAPTIC_MIN_SPACING_MS) return;
  // Taken after the checks above, so a rejected pulse does not push back the next one.
  last_haptic_ms = now;

  if (mobile_controls && (platform().android || platform().ios)) {
    // The handheld motor gets the nominal duration and amplitude; the scaling of pad_pulse applies
    // to pads.
    input().vibrate_handheld(duration_ms, float(amplitude));
  }
  if (pad_present) {
    const PadPulse pulse = pad_pulse(duration_ms, amplitude, strong_ratio);
    for (const engine::PadInfo& pad : pads) {
      input().rumble(pad.device, float(pulse.weak), float(pulse.strong), int(pulse.seconds * 1000.0));
    }
  }
}

void Flight::set_haptics_enabled(bool enabled, bool save) {
  haptics_enabled = enabled;
  if (save) {
    rewrite_profile([&](engine::StoreFile& profile) { profile.set("controls", "haptics_enabled", haptics_enabled); });
  }
  // A sample pulse confirms switching on. The flag has to be set by now, or haptic_feedback would
  // return at once.
  if (enabled) haptic_feedback(18, 0.18);
}

// Switching off keeps the last device and style, and a negative device changes just the flag.
void Flight::set_gamepad_active(bool active, int device) {
  gamepad_active = active;
  if (active && device >= 0) {
    gamepad_device = device;
    gamepad_style = detect_gamepad_style(*this, device);
  }
}

void Flight::_on_joy_connection_changed(int device, bool connected) {
  // A newly connected pad takes over at once, even from one already in use.
  if (connected) {
    gamepad_active = true;
    gamepad_device = device;
    gamepad_style = detect_gamepad_style(*this, device);
    return;
  }
  std::vector<engine::PadInfo> remaining = input().connected_pads();
  // Drops the departing pad in case the list still holds it, so it cannot be chosen as its own
  // successor.
  std::erase_if(remaining, [&](const engine::PadInfo& pad) { return pad.device == device; });
  if (remaining.empty()) {
    gamepad_active = false;
    gamepad_device = -1;
    return;
  }
  // The first remaining pad inherits the role, and its style is detected anew; gamepad_active
  // stays as it was.
  gamepad_device = remaining.front().device;
  gamepad_style = detect_gamepad_style(*this, gamepad_device);
}

std::string Flight::gamepad_connected_label() const {
  const std::vector<engine::PadInfo> pads = input_.connected_pads();
  if (pads.empty() && !gamepad_active) return "";
  // Prefers the remembered device, then the first connected pad; -1 matches no pad and leads to
  // the generic label for the current style.
  const int device = gamepad_device >= 0 ? gamepad_device : pads.empty() ? -1 : pads.front().device;
  const std::string name = pad_name(pads, device);
  if (!name.empty()) return utf8_prefix(name, PAD_LABEL_CHARACTERS);
  return gamepad_style == "playstation" ? "PlayStation 手柄" : "标准游戏手柄";
}
