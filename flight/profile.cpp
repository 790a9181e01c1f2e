// The profile best.cfg: read once at start-up with defaults and clamps; every writer rewrites the
// whole file through the store's atomic write, changing only its own keys.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/store/store.h"
#include "flight/flight.h"

namespace {

using engine::StoreFile;
using engine::StoreList;
using engine::StoreValue;

// Moves the saved profile between the file and the game's fields. Loading goes through small
// readers that leave a field untouched when its key is absent or unusable, so the defaults set
// beforehand survive. Saving goes through rewrite_profile, which loads the file again, lets a
// callback set some keys on that copy and stores the whole. The savers differ in which keys they
// set and in whether they run on a headless display.
std::optional<int64_t> read_int(const StoreFile& file, const char* section, const char* key) {
  const StoreValue* value = file.get(section, key);
  return value ? value->as_int() : std::nullopt;
}

// Non-finite reals are treated as absent: a clamp cannot bring NaN into range.
std::optional<double> read_real(const StoreFile& file, const char* section, const char* key) {
  const StoreValue* value = file.get(section, key);
  if (!value) return std::nullopt;
  const std::optional<double> real = value->as_real();
  if (!real || !std::isfinite(*real)) return std::nullopt;
  return real;
}

// Takes a bool or a number, any non-zero number counting as true, so a stored 0.5 switches a flag
// on. An empty result tells the caller to keep its default.
std::optional<bool> truth_value(const StoreValue& value) {
  if (auto flag = value.as_bool()) return flag;
  if (auto number = value.as_real()) return *number != 0.0;
  return std::nullopt;
}

void load_bool(const StoreFile& file, const char* section, const char* key, bool& field) {
  if (const StoreValue* value = file.get(section, key)) {
    if (auto flag = truth_value(*value)) field = *flag;
  }
}

// The clamp runs in 64 bits before the cast, so a huge stored number lands on a bound instead of
// wrapping: 5000000000 with hi 3 gives 3. lo must not exceed hi, as std::clamp requires.
void load_clamped_int(const StoreFile& file, const char* section, const char* key, int lo, int hi, int& field) {
  if (auto number = read_int(file, section, key)) field = int(std::clamp<int64_t>(*number, lo, hi));
}

// The upper bound only protects the narrowing to int; a stored -5 becomes 0.
void load_at_least_zero(const StoreFile& file, const char* section, const char* key, int& field) {
  load_clamped_int(file, section, key, 0, INT32_MAX, field);
}

void load_clamped_real(const StoreFile& file, const char* section, const char* key, double lo, double hi,
                       double& field) {
  if (auto number = read_real(file, section, key)) field = std::clamp(*number, lo, hi);
}

// Null stands both for an absent key and for a value that is no list, so callers need one check.
const StoreList* read_list(const StoreFile& file, const char* section, const char* key) {
  const StoreValue* value = file.get(section, key);
  return value ? value->as_list() : nullptr;
}

// A stored list fills the field's entries in order, up to the field's own length; entries of the
// wrong type keep their default.
template <typename Field, typename Convert>
void load_list_entries(const StoreFile& file, const char* section, const char* key, Field& field, Convert convert) {
  const StoreList* list = read_list(file, section, key);
  if (!list) return;
  // The shorter length wins: two stored entries for a field of four leave the last two at their
  // defaults, and a longer list loses its tail.
  const size_t count = std::min(list->size(), field.size());
  for (size_t i = 0; i < count; ++i) convert((*list)[i], field[i]);
}

void load_clamped_int_list(const StoreFile& file, const char* section, const char* key, int lo, int hi, auto& field) {
  load_list_entries(file, section, key, field, [&](const StoreValue& value, int& entry) {
    if (auto number = value.as_int()) entry = int(std::clamp<int64_t>(*number, lo, hi));
  });
}

// The two text lists replace the field whole, every entry as text.
void load_text_list(const StoreFile& file, const char* section, const char* key, std::vector<std::string>& field) {
  const StoreList* list = read_list(file, section, key);
  if (!list) return;
  // Clearing waits until the list is known to exist: an absent key keeps the default, while a
  // stored empty list empties the field.
  field.clear();
  for (const StoreValue& value : *list) {
    if (const std::string* text = value.as_text()) {
      field.push_back(*text);
    } else if (value.is_int()) {
      field.push_back(std::to_string(*value.as_int()));
    } else if (value.is_real()) {
      // std::to_string writes six decimals, so 1.5 becomes "1.500000".
      field.push_back(std::to_string(*value.as_real()));
    } else if (value.is_bool()) {
      field.push_back(*value.as_bool() ? "true" : "false");
    }
  }
}

// Works for arrays and vectors alike, as long as a store value can be built from the element type.
template <typename Field>
StoreList to_store_list(const Field& field) {
  return StoreList(field.begin(), field.end());
}

}  // namespace

std::filesystem::path Flight::profile_path() { return engine::user_data_dir() / "best.cfg"; }

// mobile_controls must be settled before this runs, since it decides whether the tilt key is read.
// persist_results plays no part here; it gates writing only.
void Flight::load_profile() {
  const engine::StoreLoadResult loaded = engine::load_store(profile_path());
  if (!loaded.ok()) return;  // every field keeps its default
  const StoreFile& file = loaded.file;

  // Clamped to the range of int, not at zero, so a negative stored score is kept.
  if (auto stored = read_int(file, "score", "best")) best = int(std::clamp<int64_t>(*stored, INT32_MIN, INT32_MAX));
  load_clamped_int(file, "game", "difficulty", 0, 2, difficulty);
  load_clamped_real(file, "controls", "aim_sensitivity", 0.5, 1.5, aim_sensitivity);
  load_clamped_real(file, "audio", "volume", 0.0, 1.0, master_volume);
  load_bool(file, "audio", "muted", audio_muted);
  load_bool(file, "game", "camera_shake", camera_shake_enabled);
  // Stricter than load_bool: only a stored bool counts, so a number here leaves the default.
  if (const StoreValue* stored = file.get("controls", "haptics_enabled"); stored && stored->is_bool()) {
    haptics_enabled = *stored->as_bool();
  }
  // Tilt aim exists only with touch controls; elsewhere the stored key is ignored.
  if (mobile_controls) load_bool(file, "controls", "gyro_aim_enabled", mobile_gyro_aim_enabled);
  // The bool& parameter needs a container of real bools; the proxies of std::vector<bool> would
  // not bind to it.
  load_list_entries(file, "progress", "cleared_stages", cleared_stages, [](const StoreValue& value, bool& entry) {
    if (auto flag = truth_value(value)) entry = *flag;
  });
  load_list_entries(file, "progress", "best_stage_ranks", best_stage_ranks,
                    [](const StoreValue& value, std::string& entry) {
                      if (const std::string* text = value.as_text()) entry = *text;
                    });
  load_bool(file, "hints", "q_done", hint_q_done);
  load_bool(file, "hints", "e_done", hint_e_done);
  load_bool(file, "hints", "space_done", hint_space_done);
  load_bool(file, "hints", "tutorial_done", tutorial_done);

  // Keys read above this line load on every display. save_meta_progress has the matching check, so
  // the defaults left here do not overwrite the stored values.
  if (headless()) return;  // fighter, meta, endless and story stay at their defaults
  // The loader needs an int to write to. Starting from the current fighter means an absent key
  // changes nothing, and the clamp keeps the cast back below FIGHTER_COUNT.
  int fighter = int(selected_fighter);
  load_clamped_int(file, "progress", "fighter", 0, FIGHTER_COUNT - 1, fighter);
  selected_fighter = Fighter(fighter);
  load_at_least_zero(file, "meta", "chips", orbital_chips);
  load_at_least_zero(file, "meta", "total_chips_earned", total_chips_earned);
  load_clamped_int_list(file, "meta", "protocols", 0, 3, meta_protocols);
  // Mastery starts at 1, unlike the protocols, so a stored 0 is raised to 1.
  load_clamped_int_list(file, "meta", "fighter_mastery", 1, 3, fighter_mastery);
  load_text_list(file, "meta", "unlocked_liveries", unlocked_liveries);
  load_clamped_int_list(file, "meta", "equipped_liveries", 0, 2, equipped_liveries);
  load_bool(file, "meta", "all_s_reward_claimed", all_s_reward_claimed);
  load_at_least_zero(file, "endless", "best_cycle", endless_best_cycle);
  // Only a lower bound is applied, turning -3.0 into 0.0; read_real has already turned away
  // infinity and NaN.
  if (auto stored = read_real(file, "endless", "best_time")) endless_best_time = std::max(*stored, 0.0);
  load_at_least_zero(file, "endless", "best_score", endless_best_score);
  load_bool(file, "story", "prologue_seen", story_prologue_seen);
  load_bool(file, "story", "ending_seen", story_ending_seen);
  load_bool(file, "story", "bounty_ever_killed", bounty_ever_killed);
  load_text_list(file, "story", "unlocked_logs", unlocked_story_logs);
}

// Starts from the file as it is on disk now, not as it was at start-up, so keys the callback does
// not set keep what other writers stored. The callback runs before this returns, at most once, and
// not at all when persistence is off or an unreadable file could not be set aside; that makes it
// fine for callers to capture by reference.
void Flight::rewrite_profile(const std::function<void(engine::StoreFile&)>& set_own_keys) {
  if (!persist_results) return;
  const std::filesystem::path path = profile_path();
  engine::StoreLoadResult current = engine::load_store(path);
  if (!current.ok()) {
    // A file that exists but cannot be read is kept aside, so a single bad byte does not make
    // this writer erase every other section without a trace.
    if (current.error != engine::StoreError::Missing &&
        !save_reports.set_aside(path, "bad", "could not be read (" + current.message + ")"))
      return;
    // Reached when the file is missing or was set aside. Starting empty drops whatever the failed
    // load left behind, so the new file holds just this writer's keys.
    current.file = StoreFile{};
  }
  set_own_keys(current.file);
  std::string why;
  engine::save_store(path, current.file, &why);  // a failed save changes nothing in memory
  // Called after good saves too; why stays empty unless save_store fills it.
  save_reports.note_write(path, why);
}

// Leaves the stage ranks alone: after a change to best_stage_ranks, _save_sortie_profile is the
// one that stores them.
void Flight::save_progress_and_hints() {
  rewrite_profile([&](StoreFile& profile) {
    profile.set("progress", "cleared_stages", to_store_list(cleared_stages));
    profile.set("hints", "q_done", hint_q_done);
    profile.set("hints", "e_done", hint_e_done);
    profile.set("hints", "space_done", hint_space_done);
    profile.set("hints", "tutorial_done", tutorial_done);
  });
}

// Cleared stages and ranks go out in the same write, so the file cannot hold one without the other
// from this call. There is no headless check, because load_profile reads the score and these two
// lists on every display.
void Flight::_save_sortie_profile() {
  rewrite_profile([&](StoreFile& profile) {
    profile.set("score", "best", best);
    profile.set("controls", "gyro_aim_enabled", mobile_gyro_aim_enabled);
    profile.set("progress", "cleared_stages", to_store_list(cleared_stages));
    profile.set("progress", "best_stage_ranks", to_store_list(best_stage_ranks));
  });
}

// Must run after load_profile, or the defaults would replace the stored progress. A key added here
// also needs its line in load_profile, below the headless check, or its saved value never comes
// back.
void Flight::save_meta_progress() {
  // The meta, endless and story keys were not read on a headless display: leave the file's own.
  if (headless()) return;
  rewrite_profile([&](StoreFile& profile) {
    profile.set("meta", "chips", orbital_chips);
    profile.set("meta", "total_chips_earned", total_chips_earned);
    profile.set("meta", "protocols", to_store_list(meta_protocols));
    profile.set("meta", "fighter_mastery", to_store_list(fighter_mastery));
    profile.set("meta", "unlocked_liveries", to_store_list(unlocked_liveries));
    profile.set("meta", "equipped_liveries", to_store_list(equipped_liveries));
    profile.set("meta", "all_s_reward_claimed", all_s_reward_claimed);
    profile.set("endless", "best_cycle", endless_best_cycle);
    profile.set("endless", "best_time", endless_best_time);
    profile.set("endless", "best_score", endless_best_score);
    profile.set("story", "prologue_seen", story_prologue_seen);
    profile.set("story", "ending_seen", story_ending_seen);
    profile.set("story", "bounty_ever_killed", bounty_ever_killed);
    profile.set("story", "unlocked_logs", to_store_list(unlocked_story_logs));
  });
}
