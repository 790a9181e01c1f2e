// Sound effect files under "assets/audio/sfx/". Every one is optional: a missing, unreadable or
// malformed file is an empty stream, which callers take as "no file" and fall back.
#pragma once

#include <string>

#include "engine/audio/audio_stream.h"

// A looping clip loops forward over all its frames.
engine::AudioStream load_effect_file(const std::string& file_name, bool looping);
