// engine/audio: reading sound files into sample streams.
//   WAV: RIFF/WAVE with 8-bit or 16-bit PCM, mono or stereo, any rate
//   Ogg Vorbis: decoded whole through libvorbisfile, up to MAX_DECODED_SOUND_SAMPLES
// A file that is missing, unreadable, oversized or malformed gives an empty stream; callers treat
// that as "no file" and fall back. Nothing here throws or logs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/audio/audio_stream.h"

namespace engine {

// Files above this size are refused before they are read.
inline constexpr std::uintmax_t MAX_SOUND_FILE_BYTES = 256u * 1024u * 1024u;
// A stream that decodes to more samples than this (about eleven minutes of 48 kHz stereo) is
// refused, however small its file.
inline constexpr size_t MAX_DECODED_SOUND_SAMPLES = size_t(64) * 1024 * 1024;

AudioStream decode_wav(std::span<const uint8_t> bytes);
AudioStream load_wav_file(const std::filesystem::path& path);
// A stream that decodes to more than `max_samples` samples is refused whole.
AudioStream decode_ogg(std::span<const uint8_t> bytes, size_t max_samples = MAX_DECODED_SOUND_SAMPLES);
AudioStream load_ogg_file(const std::filesystem::path& path);
// Chooses the decoder by the extension (".wav" or ".ogg", any case); other extensions are empty.
AudioStream load_sound_file(const std::filesystem::path& path);

}  // namespace engine
