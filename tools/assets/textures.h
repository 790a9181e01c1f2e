// tools/assets: every texture the game loads, written under the assets folder. Each returns
// false when a file cannot be written.
#pragma once

#include <filesystem>

namespace assetgen {

// jupiter.jpg, saturn.jpg, uranus.jpg, neptune.jpg and saturn_ring.png.
bool write_planet_textures(const std::filesystem::path& assets);
// textures/vfx_*.png and textures/vfx_explosion/*.png.
bool write_effect_textures(const std::filesystem::path& assets);
// textures/ui_ceramic/**: the interface skin's nine-slice shells and plain images, the workshop's
// protocol icons and livery swatches among them.
bool write_ceramic_textures(const std::filesystem::path& assets);
// textures/story/still_01.png to still_04.png: the story's slide pictures.
bool write_story_stills(const std::filesystem::path& assets);
// textures/ui_ceramic/avionics/bp_fighter_0.png to bp_fighter_2.png, drawn from the fighter models.
bool write_fighter_blueprints(const std::filesystem::path& assets);

// All of the above. They share nothing, so each is written on a thread of its own.
bool write_textures(const std::filesystem::path& assets);

}  // namespace assetgen
