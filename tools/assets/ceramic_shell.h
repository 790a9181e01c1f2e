// tools/assets: the moulded look of the interface skin: rounded shells lit from the upper left,
// raised (keys, decks) or recessed (wells, grooves), plus screws and LEDs.
#pragma once

#include "tools/assets/image.h"

namespace assetgen {

// How a surface looks under the light.
struct Finish {
  glm::vec3 face;
  float grain = 0.03f;   // fine mottling of ceramic
  float brushed = 0.0f;  // horizontal brushing of metal
  float gloss = 0.0f;    // a bright lip along the upper bevel (glass, lacquer, polished metal)
};

struct Shell {
  glm::vec2 min, max;  // the shell's outline in the image, pixels
  float radius = 8.0f;
  float bevel = 5.0f;   // width of the rounded edge
  float depth = 1.0f;   // > 0 raised, < 0 recessed; scales the bevel's light and shade
  float skirt = 0.0f;   // keys: a darker front face this tall below the top face
  float shadow = 0.0f;  // opacity of the soft drop shadow below a raised shell
};

void draw_shell(Image& image, const Shell& shell, const Finish& finish);
void draw_screw(Image& image, glm::vec2 center, float radius);
void draw_led(Image& image, glm::vec2 center, float radius, bool lit, glm::vec3 color);

}  // namespace assetgen
