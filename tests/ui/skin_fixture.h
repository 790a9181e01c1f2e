// The interface tests' data folder: a stand-in ceramic skin in a fresh temporary folder, set as
// the data root before any test loads the kit. Every required image exists; of the optional ones
// only those listed below do, so the fallbacks are exercised.
#pragma once

#include <filesystem>

namespace skin_fixture {

// Optional images present in the folder.
inline constexpr int CARD_IMAGES[] = {0, 12};      // cards/card_00.png, cards/card_12.png
inline constexpr int FIGHTER_BLUEPRINTS[] = {0, 2};  // bp_fighter_1.png is missing
inline constexpr int STILLS[] = {1, 3};            // story/still_01.png and still_03.png
// Size of every per-card image, distinct from the route blueprints' size.
inline constexpr int CARD_IMAGE_WIDTH = 40;
inline constexpr int BLUEPRINT_WIDTH = 64;

std::filesystem::path data_root();

}  // namespace skin_fixture
