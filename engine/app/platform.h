// engine/app: platform flags and the command line.
// The display named "headless" is the game's own rule (no cutscenes, no hit-stop, ...); it is
// independent of whether a window exists, so tests choose it separately.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct PlatformFlags {
  std::string display_name = "x11";  // "headless" when no display can be opened or SDL's driver is "dummy"
  bool web = false;
  bool android = false;
  bool ios = false;
  bool touch_preview = false;  // "--touch-preview"
  bool autotest = false;       // "--autotest"
  std::vector<std::string> user_args;

  bool headless() const { return display_name == "headless"; }
  bool touch_controls() const { return android || ios || touch_preview; }
};

// Reads the user arguments (argv[1..]) into the flags; unknown arguments are kept in user_args.
void apply_command_line(PlatformFlags& flags, int argc, const char* const* argv);

}  // namespace engine
