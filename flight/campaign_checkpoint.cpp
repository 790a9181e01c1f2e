// The campaign checkpoint: the run state of the last stage start (or clear), held in memory and
// mirrored in campaign.cfg. The file is read all-or-nothing: one bad value ignores it whole.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>

#include "flight/flight.h"

using engine::StoreList;
using engine::StoreMap;
using engine::StoreValue;

namespace {

constexpr int CHECKPOINT_VERSION = 1;

// What a record may hold: far above anything a campaign reaches, low enough that no sum of them
// overflows and the HUD shows every number whole. A file outside them was not written by the game.
constexpr int MAX_WEAPON = 3;
constexpr int MAX_HELD_COUNT = 999;  // rerolls and bombs
constexpr int MAX_SCORE = 1'000'000'000;
constexpr int MAX_KILLS = 10'000'000;
constexpr int MAX_RUN_UPGRADES = 99'999;
constexpr double MIN_MAX_HEALTH = 1.0;
constexpr double MAX_HULL = 1e6;  // max health and defense
constexpr double MAX_RUN_SECONDS = 1e7;
constexpr double MAX_MULTIPLIER = 1000.0;

StoreList to_int_list(const std::vector<int>& values) { return StoreList(values.begin(), values.end()); }

StoreList to_int_list(const std::vector<Card>& cards) {
  StoreList list;
  for (Card card : cards) list.emplace_back(int(card));
  return list;
}

StoreMap record_to_store(const StageCheckpointRecord& record) {
  StoreMap map{{"stage", record.stage},
               {"upgrade_stacks", to_int_list(record.upgrade_stacks)},
               {"evolution_route", record.evolution_route},
               {"recent_upgrades", to_int_list(record.recent_upgrades)},
               {"rerolls", record.rerolls},
               {"attack_type", std::string(record.attack_type == AttackType::Laser ? "laser" : "bullets")},
               {"max_health", record.max_health},
               {"defense", record.defense},
               {"health", record.health},
               {"run_time", record.run_time},
               {"score", record.score},
               {"kills", record.kills},
               {"bombs", record.bombs},
               {"damage_multiplier", record.damage_multiplier},
               {"fire_multiplier", record.fire_multiplier},
               {"weapon", record.weapon},
               {"laser_tutorial_seen", record.laser_tutorial_seen},
               {"run_upgrades", record.run_upgrades}};
  if (record.cleared) map.emplace("cleared", true);
  return map;
}

// Reads one record's values, remembering whether any check failed.
class RecordReader {
 public:
  explicit RecordReader(const StoreMap& map) : map_(map) {}
  bool ok() const { return ok_; }

  const StoreValue* find(const char* key) const {
    auto found = map_.find(key);
    return found == map_.end() ? nullptr : &found->second;
  }

  // An integer (never a real) within [low, high].
  int integer(const char* key, int low, int high = INT_MAX) {
    const StoreValue* value = find(key);
    return value ? checked_integer(*value, low, high) : fail(0);
  }

  // An integer or a real within [low, high].
  double number(const char* key, double low, double high) {
    const StoreValue* value = find(key);
    if (!value || !(value->is_int() || value->is_real())) return fail(0.0);
    double read = *value->as_real();
    return read >= low && read <= high ? read : fail(0.0);
  }

  std::string text_of(const char* key, std::initializer_list<const char*> allowed) {
    const StoreValue* value = find(key);
    const std::string* text = value ? value->as_text() : nullptr;
    if (!text || std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return *text == a; })) {
      return fail(std::string());
    }
    return *text;
  }

  std::vector<int> int_list(const char* key, size_t min_size, size_t max_size, int low, int high) {
    const StoreValue* value = find(key);
    const StoreList* list = value ? value->as_list() : nullptr;
    if (!list || list->size() < min_size || list->size() > max_size) return fail(std::vector<int>());
    std::vector<int> read;
    for (const StoreValue& entry : *list) read.push_back(checked_integer(entry, low, high));
    return read;
  }

  // Absent reads as `fallback`; present, it must be of the key's type.
  int optional_integer(const char* key, int fallback, int high) { return find(key) ? integer(key, 0, high) : fallback; }
  bool optional_flag(const char* key) {
    const StoreValue* value = find(key);
    if (!value) return false;
    return value->is_bool() ? *value->as_bool() : fail(false);
  }

 private:
  int checked_integer(const StoreValue& value, int low, int high) {
    if (!value.is_int()) return fail(0);
    int64_t read = *value.as_int();
    return read >= low && read <= high ? int(read) : fail(0);
  }
  template <typename T>
  T fail(T fallback) {
    ok_ = false;
    return fallback;
  }

  const StoreMap& map_;
  bool ok_ = true;
};

std::optional<StageCheckpointRecord> record_from_store(const Flight& game, const StoreMap& map) {
  RecordReader reader(map);
  StageCheckpointRecord record;
  record.stage = reader.integer("stage", 1, MAX_STAGE);
  record.rerolls = reader.integer("rerolls", 0, MAX_HELD_COUNT);
  record.weapon = reader.integer("weapon", 1, MAX_WEAPON);
  record.score = reader.integer("score", 0, MAX_SCORE);
  record.kills = reader.integer("kills", 0, MAX_KILLS);
  record.bombs = reader.integer("bombs", 0, MAX_HELD_COUNT);
  record.max_health = reader.number("max_health", MIN_MAX_HEALTH, MAX_HULL);
  record.defense = reader.number("defense", 0.0, MAX_HULL);
  record.health = reader.number("health", 0.0, record.max_health);
  record.run_time = reader.number("run_time", 0.0, MAX_RUN_SECONDS);
  record.damage_multiplier = reader.number("damage_multiplier", 0.0, MAX_MULTIPLIER);
  record.fire_multiplier = reader.number("fire_multiplier", 0.0, MAX_MULTIPLIER);
  record.evolution_route = reader.text_of("evolution_route", {"", "electric", "missile", "bullets"});
  record.attack_type =
      reader.text_of("attack_type", {"bullets", "laser"}) == "laser" ? AttackType::Laser : AttackType::Bullets;
  record.run_upgrades = reader.optional_integer("run_upgrades", 0, MAX_RUN_UPGRADES);
  record.laser_tutorial_seen = reader.optional_flag("laser_tutorial_seen");
  record.cleared = reader.optional_flag("cleared");
  // Older saves knew fewer cards: their stacks are padded with zeros.
  record.upgrade_stacks = reader.int_list("upgrade_stacks", 26, UPGRADE_COUNT, 0, MAX_CHECKPOINT_CARD_STACKS);
  record.upgrade_stacks.resize(UPGRADE_COUNT, 0);
  for (int card : reader.int_list("recent_upgrades", 0, SIZE_MAX, 0, UPGRADE_COUNT - 1))
    record.recent_upgrades.push_back(Card(card));
  if (!reader.ok()) return std::nullopt;
  for (int card = 0; card < UPGRADE_COUNT; ++card) {
    const int cap = game.upgrade_max_stacks(Card(card));
    if (cap >= 0 && record.upgrade_stacks[size_t(card)] > cap) return std::nullopt;
  }
  if (record.damage_multiplier <= 0.0 || record.fire_multiplier <= 0.0) return std::nullopt;
  return record;
}

// What campaign.cfg holds: a record to resume, or why it cannot be used (nothing when there is no
// file), with the label its set-aside copy takes.
struct CampaignFile {
  std::optional<StageCheckpointRecord> record;
  std::string problem;
  const char* label = "bad";
};

CampaignFile read_campaign_file(const Flight& game, const std::filesystem::path& path) {
  const engine::StoreLoadResult loaded = engine::load_store(path);
  if (loaded.error == engine::StoreError::Missing) return {};
  if (!loaded.ok()) return {std::nullopt, "could not be read (" + loaded.message + ")"};
  const StoreValue* version = loaded.file.get("campaign", "version");
  if (!version || !version->is_int()) return {std::nullopt, "has no version"};
  if (*version->as_int() > CHECKPOINT_VERSION) return {std::nullopt, "is from a newer version of the game", "newer"};
  if (*version->as_int() != CHECKPOINT_VERSION) return {std::nullopt, "has an unknown version"};
  const StoreValue* checkpoint = loaded.file.get("campaign", "checkpoint");
  const StoreMap* map = checkpoint ? checkpoint->as_map() : nullptr;
  if (!map) return {std::nullopt, "holds no checkpoint"};
  std::optional<StageCheckpointRecord> record = record_from_store(game, *map);
  if (!record) return {std::nullopt, "holds a checkpoint the game cannot resume"};
  return {std::move(record), {}};
}

// The combat fields a checkpoint keeps, each with its member of the record: the capture and the
// restore walk this one list, in opposite directions.
template <class Game, class Record, class Copy>
void pair_combat_fields(Game& game, Record& record, Copy copy) {
  copy(game.upgrade_stacks, record.upgrade_stacks);
  copy(game.evolution_route, record.evolution_route);
  copy(game.recent_upgrades, record.recent_upgrades);
  copy(game.rerolls, record.rerolls);
  copy(game.attack_type, record.attack_type);
  copy(game.score, record.score);
  copy(game.kills, record.kills);
  copy(game.bombs, record.bombs);
  copy(game.damage_multiplier, record.damage_multiplier);
  copy(game.fire_multiplier, record.fire_multiplier);
  copy(game.weapon, record.weapon);
  copy(game.laser_tutorial_seen, record.laser_tutorial_seen);
  copy(game.run_upgrades, record.run_upgrades);
}

}  // namespace

void Flight::_capture_stage_checkpoint() {
  StageCheckpointRecord record;
  static_cast<FlightCoreCheckpoint&>(record) = *this;
  pair_combat_fields(*this, record, [](const auto& field, auto& kept) { kept = field; });
  stage_checkpoint = std::move(record);
  checkpoint_pending = false;
  save_campaign();
}

void Flight::save_campaign() {
  if (short_mission || !persist_results || !stage_checkpoint) return;
  // A file this game cannot use (damaged, or from a newer game) may still matter to the player:
  // it is kept aside, never written over.
  if (const CampaignFile found = read_campaign_file(*this, run_save_path);
      !found.problem.empty() && !save_reports.set_aside(run_save_path, found.label, found.problem))
    return;
  engine::StoreFile file;
  file.set("campaign", "version", CHECKPOINT_VERSION);
  file.set("campaign", "checkpoint", record_to_store(*stage_checkpoint));
  // A failed write leaves the previous file and the stage it shows.
  std::string why;
  const bool saved = engine::save_store(run_save_path, file, &why) == engine::StoreError::None;
  save_reports.note_write(run_save_path, why);
  if (saved) saved_stage = stage_checkpoint->stage;
}

bool Flight::load_campaign() {
  CampaignFile found = read_campaign_file(*this, run_save_path);
  if (!found.record) return false;
  stage_checkpoint = std::move(found.record);
  saved_stage = stage_checkpoint->stage;
  return true;
}

void Flight::_restore_stage_checkpoint() {
  if (!stage_checkpoint) return;
  const StageCheckpointRecord& saved = *stage_checkpoint;
  static_cast<FlightCoreCheckpoint&>(*this) = saved;
  pair_combat_fields(*this, saved, [](auto& field, const auto& kept) { field = kept; });
  upgrade_stacks.resize(UPGRADE_COUNT, 0);
  checkpoint_pending = false;
}

void Flight::clear_saved_campaign() {
  stage_checkpoint.reset();
  saved_stage = 0;
  new_run_confirmation = false;
  selected_start_stage = 1;
  story_prologue_seen = false;
  save_meta_progress();
  if (persist_results && engine::store_exists(run_save_path)) engine::delete_store(run_save_path);
  play_sound("power");
  haptic_feedback(18, 0.22, 0.2);
}
