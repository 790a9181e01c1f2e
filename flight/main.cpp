// The executable: open the window (or none), build the game root, run its frames.
#include <iostream>
#include <optional>

#include "engine/app/app.h"
#include "engine/store/store.h"
#include "flight/flight.h"

int main(int argc, char** argv) {
  engine::PlatformFlags flags;
  engine::apply_command_line(flags, argc, argv);
  // The renderer multisamples its own 3D target; the window's framebuffer only takes the result
  // and the overlay.
  auto app = engine::App::open({.msaa_samples = 0}, flags);
  Flight game(flags, app->input());
  // Two games writing one data folder would tear each other's files: the second plays unsaved.
  std::optional<engine::DataFolderLock> data_lock;
  if (game.persist_results) {
    data_lock.emplace(engine::user_data_dir());
    if (data_lock->state() == engine::DataFolderLock::State::HeldElsewhere) {
      std::cerr << "rovavedur: another game is using " << engine::user_data_dir().string()
                << "; this one runs without saving\n";
      game.persist_results = false;
    }
  }
  if (app->has_window()) game.attach_display();
  game.start_up();
  app->run(game);
  return 0;
}
