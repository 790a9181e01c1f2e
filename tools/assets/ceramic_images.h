// tools/assets: the interface skin's plain (not nine-slice) images: rarity crests, fader cap,
// toggles, LEDs, screw, speaker grille, route blueprints and the flight HUD's avionics faces.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assets/image.h"

namespace assetgen {

struct CeramicImage {
  std::string file;  // relative to textures/ui_ceramic/
  std::function<Image()> draw;
};

std::vector<CeramicImage> ceramic_images();
// The workshop's protocol icons and livery swatches (workshop/).
std::vector<CeramicImage> workshop_images();
// The upgrade cards' own blueprints (cards/), one per card number.
std::vector<CeramicImage> card_images();

// The ink of every blueprint drawing.
inline const glm::vec4 kBlueprintInk{0.75f, 0.94f, 1.0f, 0.9f};
// A blueprint's empty plate: a faint grid and corner brackets.
Image blueprint_plate(int width, int height);

}  // namespace assetgen
