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

}  // namespace assetgen
