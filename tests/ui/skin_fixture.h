// The interface tests' data folder: a fresh temporary folder, set as the data root before any
// test loads the skin kit. It holds the build's generated assets and shaders, plus the optional
// interface images listed below in place of the generated ones, so the fallbacks are exercised.
#pragma once

namespace skin_fixture {

inline constexpr int CARD_IMAGES[] = {0, 12};        // cards/card_00.png, cards/card_12.png
inline constexpr int FIGHTER_BLUEPRINTS[] = {0, 2};  // bp_fighter_1.png is missing
inline constexpr int STILLS[] = {1, 3};              // story/still_01.png and still_03.png

}  // namespace skin_fixture
