// Telling the story while the game runs: the cutscenes and the action waiting behind them, the
// in-flight radio with its short waiting list, the chapter banner, the archive tapes with their
// toast and the timed radio beats of a campaign stage. Every clock here runs on frame time,
// except the beats, which follow stage time. Story sound is optional throughout: without a mixer
// or a clip everything runs silent with the lengths of the tables.
#include <algorithm>
#include <cstdio>
#include <string>

#include "audio/combat_mix.h"
#include "flight/flight.h"
#include "progression/story_data.h"
#include "scenes/hangar_showcase.h"
#include "ui/touch_controls.h"

namespace {

// With a table length of 1.5 s and a loaded voice of 4.0 s, a slide holds for the largest of 2.0,
// 1.5 and 4.0 + 0.75, so 4.75 s.
constexpr double SLIDE_MIN_SECONDS = 2.0;
constexpr double SLIDE_VOICE_TAIL = 0.75;
constexpr double RADIO_VOICE_TAIL = 0.85;
constexpr double RADIO_DEFAULT_SECONDS = 5.2;
constexpr size_t RADIO_QUEUE_LIMIT = 2;
constexpr double CHAPTER_BANNER_SECONDS = 2.8;
constexpr double NEW_LOG_TOAST_SECONDS = 4.2;
constexpr double BEAT_START_AT = 3.2;
constexpr double BEAT_MID_AT = 44.0;
constexpr double BEAT_MID_AT_SHORT = 20.0;

constexpr double SLIDE_VOICE_DB = -2.0;
constexpr double SLIDE_CUE_DB = -4.0;
constexpr double RADIO_VOICE_DB = -1.6;
constexpr double RADIO_CUE_DB = -4.5;
constexpr double ARCHIVE_OPEN_DB = -6.0;
constexpr double CHAPTER_SWELL_DB = -6.5;
constexpr double CUTSCENE_CLOSE_DB = -7.0;
constexpr double RADIO_CLOSE_DB = -8.0;

// False without a mixer, for an empty key and for a clip that is not loaded. A true answer also
// proves combat_mix is set, which lets story_cutscene_slide_duration use it without a check of its
// own.
bool clip_loaded(const Flight& game, std::string_view key) {
  return game.combat_mix && !key.empty() && game.combat_mix->story_streams.count(std::string(key)) > 0;
}

// The index is clamped to the slide list, so index 5 in the three-slide prologue still gives slide
// 2. Null comes back only for an empty list, and callers test for it.
const SlideDef* slide_on_show(const Flight& game) {
  const std::span<const SlideDef> slides = StoryData::cutscene_slides(game.story_cutscene_kind);
  if (slides.empty()) return nullptr;
  return &slides[size_t(std::clamp(game.story_cutscene_index, 0, int(slides.size()) - 1))];
}

// Puts a message on air whether or not one is showing; trigger_story_radio decides between waiting
// and replacing. Text and table length are set before the mixer check, so without sound the card
// still runs its full time.
void show_radio_line(Flight& game, const RadioLineDef& line) {
  game.story_radio_active = true;
  game.story_radio_id = std::string(line.id);
  game.story_radio_ch = std::string(line.ch.empty() ? FALLBACK_CHANNEL : line.ch);
  game.story_radio_line1 = std::string(line.line1);
  game.story_radio_line2 = std::string(line.line2);
  game.story_radio_duration = line.dur > 0.0 ? line.dur : RADIO_DEFAULT_SECONDS;
  game.story_radio_clock = 0.0;
  if (!game.combat_mix) return;
  if (clip_loaded(game, line.vo)) {
    const std::string voice(line.vo);
    // A voice can only lengthen the message: 4.0 s in the table with a 5.0 s clip gives 5.85 s,
    // while a 2.0 s clip leaves 4.0 s.
    game.story_radio_duration =
        std::max(game.story_radio_duration, game.combat_mix->story_vo_duration(voice) + RADIO_VOICE_TAIL);
    game.combat_mix->play_story_vo(voice, RADIO_VOICE_DB);
    return;
  }
  // The players are not stopped: a voice left from a replaced message runs on under the cue.
  const std::string_view cue = StoryData::channel(game.story_radio_ch).sfx;
  if (!cue.empty()) game.play_story_sfx(std::string(cue), RADIO_CUE_DB);
}

// Builds a radio id such as "s2_mid", which is both the lookup key for the message and the key in
// story_stage_beats_fired. Stage 6 is clamped and gives "s4_mid".
std::string stage_beat(int stage, const char* suffix) {
  char beat[24];
  std::snprintf(beat, sizeof beat, "s%d_%s", std::clamp(stage, 1, STORY_STAGE_COUNT), suffix);
  return beat;
}

// The voice or cue of the slide now on show, after any earlier slide's.
void play_cutscene_slide_audio(Flight& game) {
  if (!game.combat_mix) return;
  // Stopped before the new slide is looked at, so a slide with no sound of its own also ends the
  // previous one's.
  game.combat_mix->stop_story_audio();
  const SlideDef* slide = slide_on_show(game);
  if (!slide || slide->vo.empty()) return;
  const std::string key(slide->vo);
  if (key.starts_with("vo_")) {
    game.combat_mix->play_story_vo(key, SLIDE_VOICE_DB);
  } else {
    game.play_story_sfx(key, SLIDE_CUE_DB);
  }
}
}  // namespace

// Stores the action that skip_story_cutscene runs at the end. Starting over a cutscene that is
// still playing overwrites its pending action, which then never runs.
void Flight::start_story_cutscene(const std::string& kind, const std::string& pending_action) {
  story_cutscene_kind = kind == "ending" ? "ending" : "prologue";
  story_cutscene_active = true;
  story_cutscene_index = 0;
  story_cutscene_clock = 0.0;
  story_cutscene_pending_action = pending_action;
  mobile_settings_open = false;
  workshop_open = false;
  archive_open = false;
  (story_cutscene_kind == "ending" ? story_ending_seen : story_prologue_seen) = true;
  // The seen flag goes up at the start, not the end, so a cutscene skipped on its first slide
  // still counts as seen.
  save_meta_progress();
  play_cutscene_slide_audio(*this);
}

double Flight::story_cutscene_slide_duration() const {
  const SlideDef* slide = slide_on_show(*this);
  if (!slide) return 5.0;
  double seconds = std::max(SLIDE_MIN_SECONDS, slide->dur);
  if (clip_loaded(*this, slide->vo)) {
    seconds = std::max(seconds, combat_mix->story_vo_duration(std::string(slide->vo)) + SLIDE_VOICE_TAIL);
  }
  return seconds;
}

void Flight::advance_story_cutscene() {
  if (!story_cutscene_active) return;
  const int slides = int(StoryData::cutscene_slides(story_cutscene_kind).size());
  // Running out of slides and skipping share one path, so the pending action runs either way. In
  // the prologue the index goes 0, 1, 2; the next call finds 2 + 1 >= 3 and ends it.
  if (story_cutscene_index + 1 >= slides) return skip_story_cutscene();
  story_cutscene_index += 1;
  story_cutscene_clock = 0.0;
  play_cutscene_slide_audio(*this);
}

void Flight::skip_story_cutscene() {
  if (!story_cutscene_active) return;
  const std::string action = story_cutscene_pending_action;
  // Lowered before the action runs, so a repeated skip returns at the guard above and cannot run
  // the same action twice.
  story_cutscene_active = false;
  story_cutscene_pending_action.clear();
  story_cutscene_clock = 0.0;
  if (combat_mix) combat_mix->stop_story_audio();
  play_story_sfx("radio_close", CUTSCENE_CLOSE_DB);
  _run_cutscene_pending_action(action);
}

// Without replace, a message on air is left alone: with A showing and B and C waiting, D is
// dropped, and so is a repeat of A, B or C. With replace, the waiting list is emptied and the
// message starts from zero, even if it is the one on air. An unknown id changes nothing, not even
// the list.
void Flight::trigger_story_radio(const std::string& id, bool replace) {
  const RadioLineDef* line = StoryData::comm(id);
  if (!line) return;
  if (story_radio_active && !replace) {
    const bool waiting = std::find(story_radio_queue.begin(), story_radio_queue.end(), id) != story_radio_queue.end();
    if (id == story_radio_id || waiting) return;
    if (story_radio_queue.size() < RADIO_QUEUE_LIMIT) story_radio_queue.push_back(id);
    return;
  }
  if (replace) story_radio_queue.clear();
  show_radio_line(*this, *line);
}

void Flight::_tick_story_radio(double frame_delta) {
  if (mode != GameMode::Upgrade) chapter_banner_waits_for_draft = false;
  // The banner counts up and returns to 0, its hidden value, while the toast counts down to 0.
  // Both come before the radio's early return, so they keep running with no message on air.
  if (chapter_banner_clock > 0.0 && !chapter_banner_waits_for_draft) {
    chapter_banner_clock += frame_delta;
    if (chapter_banner_clock >= chapter_banner_duration) chapter_banner_clock = 0.0;
  }
  if (new_log_toast_clock > 0.0) new_log_toast_clock = std::max(0.0, new_log_toast_clock - frame_delta);
  if (!story_radio_active) return;
  story_radio_clock += frame_delta;
  if (story_radio_clock < story_radio_duration) return;
  // The line ends here, once: the next one follows at once, or the channel closes.
  story_radio_active = false;
  story_radio_id.clear();
  // An id without a table line is passed over instead of blocking those behind it. Time past the
  // old line's end is not carried into the next one.
  while (!story_radio_queue.empty()) {
    const std::string next = story_radio_queue.front();
    story_radio_queue.erase(story_radio_queue.begin());
    if (const RadioLineDef* line = StoryData::comm(next)) return show_radio_line(*this, *line);
  }
  if (mode == GameMode::Play) play_story_sfx("radio_close", RADIO_CLOSE_DB);
}

void Flight::trigger_chapter_banner() {
  ChapterDef lines = StoryData::chapter_meta(stage, tutorial_mode, endless_mode, endless_cycle);
  chapter_banner_en = std::move(lines.en);
  chapter_banner_cn = std::move(lines.cn);
  chapter_banner_sub = std::move(lines.sub);
  chapter_banner_duration = CHAPTER_BANNER_SECONDS;
  // Any earlier hold is dropped here, so a caller that wants the banner to wait for the draft must
  // set the flag after this call.
  chapter_banner_waits_for_draft = false;
  // Above zero from this very frame, so the banner counts as up at once.
  chapter_banner_clock = 0.001;
  play_story_sfx("chapter_swell", CHAPTER_SWELL_DB);
}

void Flight::unlock_story_log(const std::string& id, bool toast) {
  if (std::find(unlocked_story_logs.begin(), unlocked_story_logs.end(), id) != unlocked_story_logs.end()) return;
  unlocked_story_logs.push_back(id);
  // Saved at once: a quit right after a win must not lose the tape.
  save_meta_progress();
  if (!toast) return;
  if (const ArchiveLogDef* log = StoryData::archive_log(id)) {
    // There is one title slot: a second tape unlocked while the toast is up replaces the first
    // title and restarts the 4.2 s.
    new_log_toast_title = std::string(log->code) + " · " + std::string(log->title);
    new_log_toast_clock = NEW_LOG_TOAST_SECONDS;
  }
}

void Flight::_tick_stage_story_beats() {
  if (tutorial_mode || endless_mode || mode != GameMode::Play) return;
  const double stage_time = stage_elapsed();
  // The time tests below stay true on later frames, so the map is what keeps a beat from
  // repeating. A missing entry reads as false, and begin_stage empties the map for the next stage.
  // A beat counts as fired even if the radio drops it.
  const auto fire_once = [this](const std::string& beat) {
    bool& fired = story_stage_beats_fired[beat];
    if (fired) return;
    fired = true;
    trigger_story_radio(beat);
  };
  if (stage_time >= BEAT_START_AT) fire_once(stage_beat(stage, "start"));
  // A boss that spawns before the mark, 44 s or 20 s in a short mission, suppresses a mid beat
  // that has not fired yet.
  if (stage_time >= (short_mission ? BEAT_MID_AT_SHORT : BEAT_MID_AT) && !boss_spawned) {
    fire_once(stage_beat(stage, "mid"));
  }
}

void Flight::open_archive() {
  if (!in_hangar_view() || clear_active || story_cutscene_active || launch_transition_running()) return;
  mobile_settings_open = false;
  workshop_open = false;
  if (hangar_showcase) hangar_showcase->workshop_framing = false;
  archive_open = true;
  if (touch_controls) touch_controls->reset_archive_focus();
  play_story_sfx("telegraph_tick", ARCHIVE_OPEN_DB);
}

void Flight::close_archive(bool click) {
  if (!archive_open) return;
  archive_open = false;
  if (click) play_ui_click();
}
