/*
 * Copies every argument after the program name into user_args, recognised ones too, and switches
 * on the flags it knows; a null entry becomes an empty string.
 */
#include "engine/app/platform.h"

namespace engine {

void apply_command_line(PlatformFlags& flags, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i] ? argv[i] : "";
    flags.user_args.push_back(argument);
    if (argument == "--touch-preview") flags.touch_preview = true;
    if (argument == "--autotest") flags.autotest = true;
  }
}

}  // namespace engine
