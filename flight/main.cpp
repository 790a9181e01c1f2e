// The executable: open the window (or none), build the game root, run its frames.
#include "engine/app/app.h"
#include "flight/flight.h"

int main(int argc, char** argv) {
  engine::PlatformFlags flags;
  engine::apply_command_line(flags, argc, argv);
  engine::AppConfig config;
  // A browser gets no multisampling; everywhere else 4x.
  config.msaa_samples = flags.web ? 0 : 4;
  auto app = engine::App::open(config, flags);
  Flight game(flags, app->input());
  game.start_up();
  app->run(game);
  return 0;
}
