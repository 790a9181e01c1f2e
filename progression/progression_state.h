// progression/progression_state.h: the meta economy's and the story's fields of the game root.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "flight/catalogues.h"
#include "progression/progression_records.h"

// Fighter selection and what the player keeps between runs.
struct MetaState {
  Fighter selected_fighter = Fighter::Falcon;
  int orbital_chips = 0;
  int total_chips_earned = 0;
  std::array<int, 6> meta_protocols{};  // level 0..3 by protocol index
  std::array<int, 3> fighter_mastery{1, 1, 1};
  std::vector<std::string> unlocked_liveries;  // "fighter_livery", e.g. "1_2"
  std::array<int, 3> equipped_liveries{};
  bool all_s_reward_claimed = false;
  std::optional<ChipBreakdownRecord> last_chip_breakdown;  // none before the first award and after a tutorial
  bool workshop_open = false;
};

// The radio and the stage's story beats as every stage starts them: silent, none fired.
struct StoryStageStart {
  bool story_radio_active = false;
  std::vector<std::string> story_radio_queue;  // at most 2, oldest first
  std::map<std::string, bool> story_stage_beats_fired;
};

// Cutscenes, radio, chapter banner, archive tapes.
struct StoryState : StoryStageStart {
  bool story_cutscene_active = false;
  std::string story_cutscene_kind;  // "prologue" or "ending"
  int story_cutscene_index = 0;
  double story_cutscene_clock = 0.0;
  std::string story_cutscene_pending_action;
  bool story_prologue_seen = false;
  bool story_ending_seen = false;
  bool bounty_ever_killed = false;
  std::vector<std::string> unlocked_story_logs;  // "log_01".."log_12", in unlock order

  std::string story_radio_id;
  std::string story_radio_ch = "orion";
  std::string story_radio_line1;
  std::string story_radio_line2;
  double story_radio_clock = 0.0;
  double story_radio_duration = 4.8;

  double chapter_banner_clock = 0.0;  // 0 means hidden
  double chapter_banner_duration = 2.8;
  bool chapter_banner_waits_for_draft = false;  // the clock stands while the draft it opened with is up
  std::string chapter_banner_en;
  std::string chapter_banner_cn;
  std::string chapter_banner_sub;
  double new_log_toast_clock = 0.0;
  std::string new_log_toast_title;
  bool archive_open = false;
  std::string last_story_reaction;

  void begin_stage() { static_cast<StoryStageStart&>(*this) = {}; }
};

struct ProgressionState : MetaState, StoryState {};
