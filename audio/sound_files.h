// Sound files of the game under "assets/audio/": effects in sfx/, music in bgm/, story clips in
// story/. Every one is optional: a missing, unreadable or malformed file is an empty stream, which
// callers take as "no file" and fall back.
#pragma once

#include <string>

#include "engine/audio/audio_stream.h"

// `relative_path` below the executable's folder; a looping clip loops forward over all its frames.
engine::AudioStream load_sound_clip(const std::string& relative_path, bool looping);
engine::AudioStream load_effect_file(const std::string& file_name, bool looping);
