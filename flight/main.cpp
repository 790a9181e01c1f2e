// Until the game root lands, the executable opens the window and clears it each frame.
#include <epoxy/gl.h>

#include "engine/app/app.h"

namespace {

class ClearScreen : public engine::FrameClient {
 public:
  void handle_input(const engine::InputEvent&) override {}
  void process(double) override {}
  void draw(int width, int height) override {
    glViewport(0, 0, width, height);
    glClearColor(0.02f, 0.03f, 0.06f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};

}  // namespace

int main(int argc, char** argv) {
  engine::PlatformFlags flags;
  engine::apply_command_line(flags, argc, argv);
  auto app = engine::App::open({}, flags);
  ClearScreen client;
  app->run(client);
  return 0;
}
