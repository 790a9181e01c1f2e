// The executable: open the window (or none), build the game root, run its frames.
#include "engine/app/app.h"
#include "flight/flight.h"

int main(int argc, char** argv) {
  engine::PlatformFlags flags;
  engine::apply_command_line(flags, argc, argv);
  // The renderer multisamples its own 3D target; the window's framebuffer only takes the result
  // and the overlay.
  auto app = engine::App::open({.msaa_samples = 0, .fit_display = true}, flags);
  Flight game(flags, app->input());
  game.claim_data_folder();
  if (app->has_window()) game.attach_display();
  game.start_up();
  app->run(game);
  return 0;
}
