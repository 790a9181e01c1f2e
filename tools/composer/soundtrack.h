// tools/composer: the game's music and story cues, and the files they are written to.
#pragma once

#include <filesystem>

#include "tools/composer/score.h"

namespace composer {

// The hangar's calm theme.
Piece hangar_theme();
// The two combat layers: they share tempo, bars and chords and play in step, the tension layer
// adding drums and drive over the base.
Piece combat_base();
Piece combat_tension();
// The boss and elite theme, a piece of its own.
Piece boss_theme();

// audio/bgm/bgm_hangar.wav, bgm_combat_base.wav, bgm_combat_tension.wav and bgm_boss.wav under
// the assets folder: 16-bit stereo loops. Renders the pieces side by side.
bool write_soundtrack(const std::filesystem::path& assets);
// audio/story/: the seven story cues, 16-bit mono.
bool write_story_cues(const std::filesystem::path& assets);

}  // namespace composer
