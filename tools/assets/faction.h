// tools/assets: the hostile faction's look: dark gunmetal plates and hot lamps, with one accent
// colour per craft, shared by the regular hostiles and the bosses.
#pragma once

#include "tools/assets/palette.h"

namespace assetgen {

struct FactionKit {
  FactionKit(Model& model, const Material& accent_material,
             const Material& glow_material = lamp("hostile_glow", 0xff6a2a)) {
    armor = model.material(body("hostile_armor", 0x646b76, 0.6f, 0.4f));
    dark = model.material(body("hostile_plate_dark", 0x2a2e35, 0.55f, 0.5f));
    pale = model.material(body("hostile_plate_pale", 0x9a948a, 0.4f, 0.5f));
    accent = model.material(accent_material);
    glow = model.material(glow_material);
  }
  int armor, dark, pale, accent, glow;
};

}  // namespace assetgen
