/*
 * Keeps the game's record of buses, effects and players, and mirrors changes to it as MixCommands
 * for a MixGraph. Commands gather in outbox_; with a device they go through queue_ and
 * render_on_device applies them, without one flush applies them on the spot. Buses and effects are
 * addressed by index, so both sides must add them in the same order. Players are found by slot and
 * generation, and player commands carry a serial, which tells queries whether the graph's report
 * is current or the predicted state must answer.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/decibels.h"
#include "engine/audio/effect_dsp.h"
#include "engine/audio/mix_command_queue.h"
#include "engine/audio/mix_graph.h"

namespace engine {
namespace {

constexpr float MAX_VOLUME_DB = 24.0f;
constexpr float MIN_PLAYBACK_RATE = 1.0f / 64.0f;
constexpr float MAX_PLAYBACK_RATE = 16.0f;
constexpr size_t RESERVED_COMMANDS = 1024;

// Limits only the top: 30 dB becomes 24, while low values pass unchanged. A NaN would pass through
// too, so the setters reject it first.
float clamp_volume_db(float volume_db) { return std::min(volume_db, MAX_VOLUME_DB); }
float clamp_rate(float rate) { return std::clamp(rate, MIN_PLAYBACK_RATE, MAX_PLAYBACK_RATE); }

}  // namespace

Mixer::Mixer(const MixerConfig& config) {
  buses_.push_back(BusInfo{.name = std::string(MASTER_BUS)});
  const int wanted_rate = config.mix_rate > 0 ? config.mix_rate : MixerConfig{}.mix_rate;
  queue_ = std::make_unique<MixCommandQueue>();
  device_inbox_.reserve(RESERVED_COMMANDS);
  if (config.open_device) {
    // The device opens before the graph is built because its actual rate decides the graph's rate.
    // The callback uses queue_ and graph_, so start() has to come last.
    device_ = AudioDevice::open(wanted_rate, std::clamp(config.device_buffer_frames, 64, 8192),
                                [this](float* stereo, int frames) { render_on_device(stereo, frames); });
  }
  graph_ = std::make_unique<MixGraph>(device_ ? device_->mix_rate() : wanted_rate);
  if (device_) device_->start();
}

Mixer::~Mixer() { device_.reset(); }  // the callback stops before the graph goes

int Mixer::mix_rate() const { return graph_->mix_rate(); }

void Mixer::render_on_device(float* stereo, int frames) {
  // When nothing can be taken, the block is mixed with the state the graph already has. Clearing
  // the inbox keeps its reserved capacity for the next batch.
  if (queue_->try_take(device_inbox_)) {
    for (MixCommand& command : device_inbox_) graph_->apply(command);
    device_inbox_.clear();
  }
  graph_->mix(stereo, frames);
  graph_->publish();
}

// ---- commands

void Mixer::send(MixCommand command) {
  outbox_.push_back(std::move(command));
  flush();
}

void Mixer::flush() {
  if (outbox_.empty()) return;
  if (device_) {
    queue_->try_post(outbox_);  // on a miss the outbox waits for the next call or frame
    return;
  }
  for (MixCommand& command : outbox_) graph_->apply(command);
  outbox_.clear();
  // Publishing straight away lets queries made right after a call read the graph's own report.
  graph_->publish();
}

void Mixer::update(double frame_delta) {
  flush();
  // Written as !(x > 0) so that NaN is refused along with zero and negative times.
  if (device_ || !(frame_delta > 0.0) || !std::isfinite(frame_delta)) return;
  // The graph advances by whole frames, so the fraction is carried over. At 44100 Hz, steps of
  // 0.0167 s give 736.47 frames each: the first two calls advance 736, the third 737, and no time
  // is lost.
  pending_frames_ += frame_delta * double(graph_->mix_rate());
  const double whole = std::floor(pending_frames_);
  pending_frames_ -= whole;
  graph_->advance(int64_t(whole));
  graph_->publish();
}

bool Mixer::render(std::span<float> out) {
  if (device_) {
    std::fill(out.begin(), out.end(), 0.0f);
    return false;
  }
  flush();
  graph_->mix(out.data(), int(out.size() / 2));
  graph_->publish();
  return true;
}

// ---- buses

const std::string& Mixer::bus_name(int index) const {
  // A static empty string gives the returned reference something to refer to when the index is out
  // of range.
  static const std::string none;
  return index >= 0 && index < bus_count() ? buses_[size_t(index)].name : none;
}

int Mixer::bus_index(std::string_view name) const {
  for (size_t i = 0; i < buses_.size(); ++i) {
    if (buses_[i].name == name) return int(i);
  }
  return -1;
}

Mixer::BusInfo* Mixer::find_bus(std::string_view name) {
  const int index = bus_index(name);
  return index >= 0 ? &buses_[size_t(index)] : nullptr;
}

const Mixer::BusInfo* Mixer::find_bus(std::string_view name) const {
  const int index = bus_index(name);
  return index >= 0 ? &buses_[size_t(index)] : nullptr;
}

int Mixer::add_bus(std::string_view name) {
  if (const int existing = bus_index(name); existing >= 0) return existing;
  buses_.push_back(BusInfo{.name = std::string(name)});
  // The command carries no index or name. The new bus's number is simply its place in buses_,
  // which is why buses are appended and never reordered.
  send({.action = mix_command::AddBus{}});
  return bus_count() - 1;
}

void Mixer::send_bus_gain(int index) {
  const BusInfo& bus = buses_[size_t(index)];
  // Muting sends a gain of 0 but leaves volume_db alone. A volume set while muted is therefore
  // stored silently and takes effect on unmuting.
  send({.action = mix_command::SetBusGain{.bus = index, .gain = bus.muted ? 0.0f : db_to_linear(bus.volume_db)}});
}

void Mixer::set_bus_volume_db(std::string_view name, float volume_db) {
  BusInfo* bus = find_bus(name);
  if (!bus || std::isnan(volume_db)) return;
  bus->volume_db = clamp_volume_db(volume_db);
  send_bus_gain(bus_index(name));
}

float Mixer::bus_volume_db(std::string_view name) const {
  const BusInfo* bus = find_bus(name);
  return bus ? bus->volume_db : 0.0f;
}

void Mixer::set_bus_mute(std::string_view name, bool muted) {
  BusInfo* bus = find_bus(name);
  if (!bus) return;
  bus->muted = muted;
  send_bus_gain(bus_index(name));
}

bool Mixer::is_bus_mute(std::string_view name) const {
  const BusInfo* bus = find_bus(name);
  return bus && bus->muted;
}

void Mixer::add_bus_effect(std::string_view name, const BusEffect& effect) {
  BusInfo* bus = find_bus(name);
  if (!bus) return;
  bus->effects.push_back(effect);
  // The running effect is built here on the game's thread and handed over by pointer. Its position
  // in bus->effects is the index that later commands use.
  send({.action = mix_command::AddEffect{.bus = bus_index(name), .effect = make_effect_dsp(effect, mix_rate())}});
}

int Mixer::bus_effect_count(std::string_view name) const {
  const BusInfo* bus = find_bus(name);
  return bus ? int(bus->effects.size()) : 0;
}

const BusEffect* Mixer::bus_effect(std::string_view name, int index) const {
  const BusInfo* bus = find_bus(name);
  if (!bus || index < 0 || size_t(index) >= bus->effects.size()) return nullptr;
  // Points into the bus's own vector, so it must not be kept across calls that add buses or
  // effects.
  return &bus->effects[size_t(index)];
}

void Mixer::set_bus_effect(std::string_view name, int index, const BusEffect& effect) {
  BusInfo* bus = find_bus(name);
  if (!bus || index < 0 || size_t(index) >= bus->effects.size()) return;
  BusEffect& current = bus->effects[size_t(index)];
  // The kinds have to be compared before the assignment below overwrites the old one.
  const bool same_kind = current.index() == effect.index();
  current = effect;
  const int bus_number = bus_index(name);
  if (same_kind) {
    send({.action = mix_command::SetEffectParams{.bus = bus_number, .index = index, .params = effect}});
  } else {
    send({.action = mix_command::ReplaceEffect{
              .bus = bus_number, .index = index, .effect = make_effect_dsp(effect, mix_rate())}});
  }
}

// ---- players

std::string Mixer::resolved_bus(std::string_view name) const {
  return has_bus(name) ? std::string(name) : std::string(MASTER_BUS);
}

AudioPlayer Mixer::create_player(const PlayerSettings& settings) {
  uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = uint32_t(players_.size());
    players_.emplace_back();
  }
  PlayerSlot& slot = players_[index];
  // Raising the generation on reuse invalidates old handles: if slot 3 was destroyed at generation
  // 1, its next player gets 2, and a handle still holding 1 no longer matches in live_slot.
  const uint32_t generation = slot.generation + 1;
  // Resetting the slot restarts sent_serial at 0, so it needs a fresh PlayerStatus too. Reports
  // for the slot's former player then cannot be mistaken for this one's.
  slot = PlayerSlot{.generation = generation, .live = true, .status = std::make_shared<PlayerStatus>()};
  // AddVoice goes first, since the setters below send commands addressed to this voice. Using the
  // public setters gives the initial settings the same limits and bus fallback as later changes.
  send_to_player(index, slot, {.action = mix_command::AddVoice{std::make_unique<Voice>(slot.status, mix_rate())}});
  AudioPlayer player(this, index, generation);
  player.set_stream(settings.stream);
  player.set_volume_db(settings.volume_db);
  player.set_playback_rate(settings.playback_rate);
  player.set_bus(settings.bus);
  return player;
}

// Handles hold an index rather than a pointer because players_ can reallocate as it grows. The
// returned pointer is for immediate use only.
Mixer::PlayerSlot* Mixer::live_slot(const AudioPlayer& player) {
  Mixer* mixer = player.mixer_;
  if (!mixer || player.slot_ >= mixer->players_.size()) return nullptr;
  PlayerSlot& slot = mixer->players_[player.slot_];
  return slot.live && slot.generation == player.generation_ ? &slot : nullptr;
}

Mixer::PlayerView Mixer::view(const PlayerSlot& slot) const {
  // The serial is loaded first, with acquire, so that the relaxed reads after it cannot move ahead
  // of the check. A mismatch means some sent command is not yet in the report.
  if (slot.status->applied_serial.load(std::memory_order_acquire) != slot.sent_serial) return slot.predicted;
  return PlayerView{.playing = slot.status->playing.load(std::memory_order_relaxed),
                    .paused = slot.status->paused.load(std::memory_order_relaxed),
                    .position_frames = slot.status->position_frames.load(std::memory_order_relaxed)};
}

// Takes a snapshot before raising the serial, because afterwards view() would answer with the old
// prediction. With 5 sent and 5 applied at frame 1000, a volume change stores frame 1000 as
// predicted and sends 6; queries answer 1000 until 6 is reported.
void Mixer::send_to_player(uint32_t index, PlayerSlot& slot, MixCommand command) {
  slot.predicted = view(slot);
  command.voice = index;
  command.serial = ++slot.sent_serial;
  send(std::move(command));
}

bool AudioPlayer::valid() const { return Mixer::live_slot(*this) != nullptr; }

void AudioPlayer::set_stream(AudioStream stream) {
  Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  if (!slot) return;
  slot->settings.stream = stream;
  mixer_->send_to_player(slot_, *slot, {.action = mix_command::SetStream{std::move(stream)}});
  // Set after sending, because send_to_player overwrites predicted with the state before the call.
  // play, stop and set_paused follow the same order.
  slot->predicted = {};
}

const AudioStream& AudioPlayer::stream() const {
  static const AudioStream none;
  const Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  return slot ? slot->settings.stream : none;
}

void AudioPlayer::set_volume_db(float volume_db) {
  Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  if (!slot || std::isnan(volume_db)) return;
  slot->settings.volume_db = clamp_volume_db(volume_db);
  mixer_->send_to_player(slot_, *slot, {.action = mix_command::SetGain{db_to_linear(slot->settings.volume_db)}});
}

float AudioPlayer::volume_db() const {
  const Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  return slot ? slot->settings.volume_db : 0.0f;
}

void AudioPlayer::set_playback_rate(float rate) {
  Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  if (!slot || std::isnan(rate)) return;
  slot->settings.playback_rate = clamp_rate(rate);
  mixer_->send_to_player(slot_, *slot, {.action = mix_command::SetRate{slot->settings.playback_rate}});
}

float AudioPlayer::playback_rate() const {
  const Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  return slot ? slot->settings.playback_rate : 1.0f;
}

void AudioPlayer::set_bus(std::string_view bus) {
  Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  if (!slot) return;
  // The resolved name is what gets stored, so bus() reports the master bus after an unknown name
  // and bus_index below always finds a match.
  slot->settings.bus = mixer_->resolved_bus(bus);
  mixer_->send_to_player(slot_, *slot, {.action = mix_command::SetBus{mixer_->bus_index(slot->settings.bus)}});
}

const std::string& AudioPlayer::bus() const {
  static const std::string master(MASTER_BUS);
  const Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  return slot ? slot->settings.bus : master;
}

void AudioPlayer::play(double from_seconds) {
  Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  if (!slot) return;
  const AudioStream& stream = slot->settings.stream;
  // Positions count frames of the stream, not of the mixer: 1.5 s in a 44100 Hz stream is frame
  // 66150. Negative and non-finite times start at 0.
  const double from_frame = std::isfinite(from_seconds) ? std::max(0.0, from_seconds) * stream.mix_rate() : 0.0;
  mixer_->send_to_player(slot_, *slot, {.action = mix_command::Play{from_frame}});
  // A start at or beyond the last frame is predicted as not playing, at position 0.
  const bool starts = !stream.empty() && from_frame < double(stream.frame_count());
  slot->predicted = {.playing = starts, .paused = false, .position_frames = starts ? from_frame : 0.0};
}

void AudioPlayer::stop() {
  Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  if (!slot) return;
  mixer_->send_to_player(slot_, *slot, {.action = mix_command::Stop{}});
  slot->predicted = {};
}

void AudioPlayer::set_paused(bool paused) {
  Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  if (!slot) return;
  mixer_->send_to_player(slot_, *slot, {.action = mix_command::Pause{paused}});
  // Only the flag changes; playing and the position stay as the snapshot took them.
  slot->predicted.paused = paused;
}

bool AudioPlayer::paused() const {
  const Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  return slot && mixer_->view(*slot).paused;
}

bool AudioPlayer::playing() const {
  const Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  return slot && mixer_->view(*slot).playing;
}

double AudioPlayer::position() const {
  const Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  if (!slot || slot->settings.stream.empty()) return 0.0;
  return mixer_->view(*slot).position_frames / double(slot->settings.stream.mix_rate());
}

double AudioPlayer::length() const { return stream().length_seconds(); }

void AudioPlayer::destroy() {
  Mixer::PlayerSlot* slot = Mixer::live_slot(*this);
  if (!slot) return;
  // Has to be sent while the slot still has its status, which send_to_player reads through view().
  // Only then is the slot emptied and offered for reuse.
  mixer_->send_to_player(slot_, *slot, {.action = mix_command::RemoveVoice{}});
  slot->live = false;
  slot->settings = {};
  slot->status.reset();
  mixer_->free_slots_.push_back(slot_);
}

}  // namespace engine
