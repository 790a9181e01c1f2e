// progression/story_data.h: the story's content, constant for the whole run, and the four
// queries that turn the player's progress into what the story shows. The game root, the
// overlay and the archive reach it as STORY_DATA.
//   CHANNELS          the six radio channels; every lookup falls back to "orion"
//   PROLOGUE_SLIDES   the three slides of the prologue; ENDING_SLIDES the two of the ending
//   CHAPTERS          chapter banners: 0 the live-fire calibration, 1..4 the stages
//   CLEAR_NEXT_META   the choice labels after a won stage, by stage 1..4
//   CLEAR_DIALOGUES   the five turns spoken after a won stage, by stage 1..4
//   COMMS             the in-flight radio messages, looked up by radio id
//   ARCHIVE_LOGS      the twelve black-box tapes in archive order; ids are saved in the profile
//   HANGAR_LINES      the ship computer's one-line status reports on the hangar home screen
//   SORTIE_REACTIONS  what it says in the hangar after a sortie, won by stage or lost
// It never changes state and keeps no cache: each query reads the progress fields afresh.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

class Flight;

struct ChannelDef {
  std::string_view id;
  std::string_view tag;    // the radio card's header label
  std::string_view color;  // hexadecimal RGB accent
  std::string_view sfx;    // the cue of a message that opens without a voice clip; "" for none
};

struct SlideDef {
  int still;   // 0..3: assets/textures/story/still_%02d.png numbered still + 1
  double dur;  // seconds, before the floor and the voice length raise it
  double zoom_from;
  double zoom_to;
  double pan_x;         // design units of drift over the slide
  std::string_view vo;  // "vo_…" is a voice clip, any other key a story cue
  std::string_view stamp;
  std::string_view title;
  std::array<std::string_view, 2> lines;
};

struct ChapterDef {
  std::string en;
  std::string cn;
  std::string sub;
};

struct ClearNextMetaDef {
  std::string_view sector;
  std::string_view continue_label;
  std::string_view hangar_label;
};

struct ClearDialogueDef {
  std::string_view speaker;  // "PILOT", "VAZAZ-9" or "内心独白"
  std::string_view ch;       // channel id
  std::string_view vo;       // "vo_c<stage>_<turn>"
  std::string_view text;     // one utterance in 「」
};

struct RadioLineDef {
  std::string_view id;
  std::string_view ch;
  std::string_view vo;  // "vo_" + id, or "" for a message without voice
  double dur;           // seconds on screen at least
  std::string_view line1;
  std::string_view line2;
};

struct ArchiveLogDef {
  std::string_view id;  // "log_01".."log_12", stored in the profile: never renamed
  std::string_view code;
  std::string_view category;
  std::string_view title;
  std::string_view stamp;
  std::string_view unlock_hint;
  std::array<std::string_view, 3> body;  // a paragraph opening with 「 or “ is a quoted document
};

// What the hangar home screen's ship-computer card shows.
struct TelemetryLineRecord {
  std::string ch;
  std::string text;
};

struct TelemetryLineDef {
  std::string_view ch;
  std::string_view text;
};

// The ship computer's hangar reports, from the highest claim down.
struct HangarLinesDef {
  TelemetryLineDef all_stages_s;
  TelemetryLineDef endless_record;                // "%02d" is the best endless cycle
  std::array<TelemetryLineDef, 4> stage_cleared;  // by the highest cleared stage, 1..4
  TelemetryLineDef fresh;
};

inline constexpr int STORY_STAGE_COUNT = 4;

// The ship computer's word on the sortie just ended, shown in the hangar until the next one.
struct SortieReactionsDef {
  std::array<std::string_view, STORY_STAGE_COUNT> stage_won;  // by the stage won, 1..4
  std::string_view lost;                                      // "%02d" the stage, "%d" the chips brought back
};

inline constexpr int CLEAR_DIALOGUE_TURNS = 5;
inline constexpr int ARCHIVE_LOG_COUNT = 12;
inline constexpr std::string_view FALLBACK_CHANNEL = "orion";

struct StoryData {
  static const std::array<ChannelDef, 6> CHANNELS;
  static const std::array<SlideDef, 3> PROLOGUE_SLIDES;
  static const std::array<SlideDef, 2> ENDING_SLIDES;
  static const std::array<ChapterDef, 5> CHAPTERS;
  static const std::array<ClearNextMetaDef, STORY_STAGE_COUNT> CLEAR_NEXT_META;
  static const std::array<std::array<ClearDialogueDef, CLEAR_DIALOGUE_TURNS>, STORY_STAGE_COUNT> CLEAR_DIALOGUES;
  static const std::array<RadioLineDef, 25> COMMS;
  static const std::array<ArchiveLogDef, ARCHIVE_LOG_COUNT> ARCHIVE_LOGS;
  static const HangarLinesDef HANGAR_LINES;
  static const SortieReactionsDef SORTIE_REACTIONS;

  // Lookups. A missing or empty channel id reads as "orion"; a missing radio or tape id is null.
  static const ChannelDef& channel(std::string_view id);
  static const RadioLineDef* comm(std::string_view id);
  static const ArchiveLogDef* archive_log(std::string_view id);
  // "ending" gives the ending, anything else the prologue.
  static std::span<const SlideDef> cutscene_slides(std::string_view kind);
  // By stage, clamped to 1..4.
  static const ClearNextMetaDef& clear_next_meta(int stage);
  static const std::array<ClearDialogueDef, CLEAR_DIALOGUE_TURNS>& clear_dialogue(int stage);

  // Progress queries (progression/story_rules.cpp).
  static ChapterDef chapter_meta(int stage, bool tutorial_mode, bool endless_mode, int endless_cycle);
  static bool is_log_unlocked(std::string_view log_id, const Flight& game);
  static int unlocked_log_count(const Flight& game);
  static TelemetryLineRecord hangar_telemetry_line(const Flight& game);
};

inline constexpr StoryData STORY_DATA{};
