/*
 * Resolves a resource path, loads the file and sets looping only on a stream that loaded, so an
 * empty result reaches the caller unchanged.
 */
#include "audio/sound_files.h"

#include "engine/app/paths.h"
#include "engine/audio/sound_file.h"

engine::AudioStream load_sound_clip(const std::string& relative_path, bool looping) {
  engine::AudioStream stream = engine::load_sound_file(engine::resource_path(relative_path));
  if (stream && looping) stream.loop_whole();
  return stream;
}

engine::AudioStream load_effect_file(const std::string& file_name, bool looping) {
  return load_sound_clip("assets/audio/sfx/" + file_name, looping);
}
