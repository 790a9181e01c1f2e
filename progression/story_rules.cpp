// What the player's progress lets the story show: the chapter banner's lines, which archive
// tapes can be read and the ship computer's hangar report.
#include <algorithm>
#include <cstdio>

#include "flight/flight.h"
#include "progression/story_data.h"

namespace {

// Stage n (1..4) counts as cleared only when the list reaches it and holds true there.
bool stage_cleared(const Flight& game, int stage) {
  // The size test must come first, as it keeps the index in range: with two entries, stage 3 is
  // simply not cleared. Callers pass 1 or more.
  return int(game.cleared_stages.size()) >= stage && game.cleared_stages[size_t(stage - 1)];
}

// The format must hold exactly one integer placeholder. Cycles below 1 are shown as 1, so 0 gives
// "01" under "%02d", and text beyond 191 bytes is cut off.
std::string with_cycle(std::string_view format, int cycle) {
  char text[192];
  std::snprintf(text, sizeof text, std::string(format).c_str(), std::max(1, cycle));
  return text;
}

// A tape's own condition, for tapes not yet stored as unlocked.
bool live_rule(std::string_view log_id, const Flight& game) {
  // The fighter half of this rule follows the current selection: switching away closes the tape
  // again unless stage 1 is cleared or the id is stored.
  if (log_id == "log_04") return stage_cleared(game, 1) || game.selected_fighter == Fighter::Vanguard;
  if (log_id == "log_05") return stage_cleared(game, 2) || game.selected_fighter == Fighter::Aegis;
  if (log_id == "log_06") return stage_cleared(game, 1);
  if (log_id == "log_07") return stage_cleared(game, 2) || game.bounty_ever_killed;
  if (log_id == "log_08") return stage_cleared(game, 2);
  if (log_id == "log_09") return stage_cleared(game, 3);
  if (log_id == "log_10" || log_id == "log_11") return stage_cleared(game, 4);
  if (log_id == "log_12") return game.endless_best_cycle >= 3 || game.all_stages_s_rank();
  return false;
}

TelemetryLineRecord record_of(const TelemetryLineDef& line) {
  return {.ch = std::string(line.ch), .text = std::string(line.text)};
}

}  // namespace

// Tutorial is tested before endless, so it wins if both are set. A campaign stage is clamped to
// 1..4 and cannot reach entry 0, the calibration banner: stage 0 reads as 1, stage 6 as 4.
ChapterDef StoryData::chapter_meta(int stage, bool tutorial_mode, bool endless_mode, int endless_cycle) {
  if (tutorial_mode) return CHAPTERS[0];
  if (endless_mode) {
    return {.en = with_cycle("EPILOGUE  //  ETERNAL VIGIL · CYCLE %02d", endless_cycle),
            .cn = "无尽澜钺 · 永恒守望",
            .sub = with_cycle("海王星外缘深空  ·  周期 %02d 孤舰值守中", endless_cycle)};
  }
  return CHAPTERS[size_t(std::clamp(stage, 1, STORY_STAGE_COUNT))];
}

bool StoryData::is_log_unlocked(std::string_view log_id, const Flight& game) {
  if (log_id == "log_01" || log_id == "log_02" || log_id == "log_03") return true;
  // A stored id keeps its tape readable even when the live condition no longer holds.
  const auto& stored = game.unlocked_story_logs;
  if (std::find(stored.begin(), stored.end(), log_id) != stored.end()) return true;
  return live_rule(log_id, game);
}

int StoryData::unlocked_log_count(const Flight& game) {
  // Counts over the table rather than the stored list, so tapes open by rule are included and a
  // stored id outside the table adds nothing.
  return int(std::count_if(ARCHIVE_LOGS.begin(), ARCHIVE_LOGS.end(),
                           [&game](const ArchiveLogDef& log) { return is_log_unlocked(log.id, game); }));
}

// The first match wins: a best endless cycle of 5 hides both the last sortie's reaction and the
// stage reports.
TelemetryLineRecord StoryData::hangar_telemetry_line(const Flight& game) {
  if (game.all_stages_s_rank()) return record_of(HANGAR_LINES.all_stages_s);
  if (game.endless_best_cycle >= 1) {
    return {.ch = std::string(HANGAR_LINES.endless_record.ch),
            .text = with_cycle(HANGAR_LINES.endless_record.text, game.endless_best_cycle)};
  }
  if (!game.last_story_reaction.empty()) return {.ch = "orion", .text = game.last_story_reaction};
  // Walks down from stage 4, so with stages 1 and 3 cleared the report is the one for stage 3, at
  // index 2.
  for (int stage = STORY_STAGE_COUNT; stage >= 1; --stage) {
    if (stage_cleared(game, stage)) return record_of(HANGAR_LINES.stage_cleared[size_t(stage - 1)]);
  }
  return record_of(HANGAR_LINES.fresh);
}
