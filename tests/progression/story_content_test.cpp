/*
 * Checks the story tables themselves, without starting a game. One helper gathers the displayed
 * texts into a flat list, each with a name for failure messages and the length range its view
 * allows; the length and repetition tests both walk that list. The other tests read the tables
 * directly and check ids, references between tables, speakers, quotation marks and how lookups
 * answer unknown keys. A new kind of text has to be added to the list before the first two tests
 * cover it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/canvas/utf8.h"
#include "progression/story_data.h"

namespace {

// Counts code points, not bytes: next_codepoint moves i past one whole character, and the loop
// adds one for each. "「a」" takes 7 bytes in UTF-8 but counts as 3.
size_t characters(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) engine::next_codepoint(text, i);
  return count;
}

// Both limits are inclusive. The text is an owned string because some entries are formatted in
// local buffers that are gone once the list is returned.
struct TextCase {
  std::string where;
  std::string text;
  size_t min_chars;
  size_t max_chars;
  bool narrative;  // a line of the story itself, never said twice
};

// Every text the story shows, with the length its view is laid out for.
std::vector<TextCase> story_texts() {
  std::vector<TextCase> texts;
  // Entries are labels unless the last argument says otherwise, so a story line has to pass true
  // to take part in the repetition test.
  const auto add = [&texts](std::string where, std::string_view text, size_t min_chars, size_t max_chars,
                            bool narrative = false) {
    texts.push_back({std::move(where), std::string(text), min_chars, max_chars, narrative});
  };
  const auto add_slides = [&add](const char* show, std::span<const SlideDef> slides) {
    for (size_t i = 0; i < slides.size(); ++i) {
      const std::string where = std::string(show) + " " + std::to_string(i);
      add(where + " stamp", slides[i].stamp, 1, 64);
      add(where + " title", slides[i].title, 1, 24);
      for (size_t line = 0; line < 2; ++line) {
        add(where + " line " + std::to_string(line), slides[i].lines[line], 24, 42, true);
      }
    }
  };
  add_slides("prologue", StoryData::PROLOGUE_SLIDES);
  add_slides("ending", StoryData::ENDING_SLIDES);
  // Stages count from 1, as the lookups expect, while turns index the deck from 0.
  for (int stage = 1; stage <= STORY_STAGE_COUNT; ++stage) {
    const std::string deck = "deck " + std::to_string(stage);
    for (int turn = 0; turn < CLEAR_DIALOGUE_TURNS; ++turn) {
      add(deck + " turn " + std::to_string(turn), StoryData::clear_dialogue(stage)[size_t(turn)].text, 45, 67, true);
    }
    const ClearNextMetaDef& next = StoryData::clear_next_meta(stage);
    add(deck + " sector", next.sector, 1, 24);
    add(deck + " continue", next.continue_label, 1, 32);
    add(deck + " hangar", next.hangar_label, 1, 32);
  }
  for (const RadioLineDef& line : StoryData::COMMS) {
    add(std::string(line.id) + " line 1", line.line1, 11, 38, true);
    add(std::string(line.id) + " line 2", line.line2, 15, 29, true);
  }
  for (const ArchiveLogDef& log : StoryData::ARCHIVE_LOGS) {
    for (std::string_view label : {log.code, log.category, log.title, log.stamp, log.unlock_hint}) {
      add(std::string(log.id) + " label", label, 1, 40);
    }
    // A tape has three paragraphs. The reader sets each apart, so each has its own length range
    // rather than one for the whole body.
    for (size_t paragraph = 0; paragraph < 3; ++paragraph) {
      add(std::string(log.id) + " paragraph " + std::to_string(paragraph), log.body[paragraph], 35, 72, true);
    }
  }
  for (const ChapterDef& chapter : StoryData::CHAPTERS) {
    for (const std::string& line : {chapter.en, chapter.cn, chapter.sub}) add("chapter " + chapter.en, line, 1, 48);
  }
  const HangarLinesDef& hangar = StoryData::HANGAR_LINES;
  char endless[256];
  // The table's text is itself the format, so it is measured with a number filled in; 12 gives the
  // length for two digits. The std::string copy supplies the terminating zero that a string_view
  // doesn't promise. A text of 48 characters is at most 192 bytes, so the buffer holds any that
  // passes the limit.
  std::snprintf(endless, sizeof endless, std::string(hangar.endless_record.text).c_str(), 12);
  add("hangar endless record", endless, 37, 48, true);
  add("hangar all S", hangar.all_stages_s.text, 37, 48, true);
  add("hangar fresh", hangar.fresh.text, 37, 48, true);
  for (size_t i = 0; i < hangar.stage_cleared.size(); ++i) {
    add("hangar stage " + std::to_string(i + 1), hangar.stage_cleared[i].text, 37, 48, true);
  }
  // The word after a sortie takes the same hangar card.
  const SortieReactionsDef& reactions = StoryData::SORTIE_REACTIONS;
  for (size_t i = 0; i < reactions.stage_won.size(); ++i) {
    add("stage " + std::to_string(i + 1) + " won", reactions.stage_won[i], 37, 48, true);
  }
  char lost[256];
  // The format takes two numbers, and their order here has to match the placeholders in the text.
  std::snprintf(lost, sizeof lost, std::string(reactions.lost).c_str(), 3, 47);
  add("sortie lost", lost, 37, 48, true);
  return texts;
}

// Searches the table itself. StoryData::channel() answers an unknown id with "orion", so asking it
// would make a bad reference look good.
bool has_channel(std::string_view id) {
  return std::any_of(StoryData::CHANNELS.begin(), StoryData::CHANNELS.end(),
                     [id](const ChannelDef& row) { return row.id == id; });
}

// Uses expectations that don't abort, so a single run names each text that is out of range.
TEST(StoryContent, EveryTextIsPresentAndFitsItsView) {
  for (const TextCase& c : story_texts()) {
    EXPECT_FALSE(c.text.empty()) << c.where;
    const size_t length = characters(c.text);
    EXPECT_GE(length, c.min_chars) << c.where << ": " << c.text;
    EXPECT_LE(length, c.max_chars) << c.where << ": " << c.text;
  }
}

TEST(StoryContent, NoNarrativeLineIsSaidTwice) {
  std::set<std::string> seen;
  for (const TextCase& c : story_texts()) {
    if (!c.narrative) continue;  // labels repeat by design, like the return-to-hangar key
    // insert() reports false in second when the text is already in the set, so the later of two
    // equal lines is the one named.
    EXPECT_TRUE(seen.insert(c.text).second) << c.where << " repeats: " << c.text;
  }
}

TEST(StoryContent, TablesHoldEveryIdOnceAndEveryReferenceResolves) {
  // Together with the uniqueness check in the loop below, finding each of these 25 ids and
  // matching the count means the table holds exactly this set. Adding a radio line means adding
  // its id here.
  const std::vector<std::string> radio_ids = {
      "tut_0_ai", "tut_0_mono", "tut_2_mono",    "tut_2_ai",    "tut_4_mono", "tut_6_ai", "tut_6_mono",
      "s1_start", "s1_mid",     "s1_boss",       "s1_boss_p2",  "s2_start",   "s2_aegis", "s2_mid",
      "s2_boss",  "s3_start",   "s3_mid",        "s3_boss",     "s3_boss_p2", "s4_start", "s4_mid",
      "s4_boss",  "s4_boss_p3", "endless_start", "endless_twin"};
  std::set<std::string_view> comm_ids;
  for (const RadioLineDef& line : StoryData::COMMS) {
    EXPECT_TRUE(comm_ids.insert(line.id).second) << line.id;
    EXPECT_TRUE(has_channel(line.ch)) << line.id << " speaks on " << line.ch;
    // A line may have no voice, but a voice that is named has to follow from the id: "s2_mid" goes
    // with "vo_s2_mid".
    EXPECT_TRUE(line.vo.empty() || line.vo == "vo_" + std::string(line.id)) << line.id;
    EXPECT_GT(line.dur, 0.0) << line.id;
  }
  for (const std::string& id : radio_ids) EXPECT_NE(StoryData::comm(id), nullptr) << id;
  EXPECT_EQ(comm_ids.size(), radio_ids.size());

  for (size_t i = 0; i < StoryData::ARCHIVE_LOGS.size(); ++i) {
    char id[16], code[16];
    // Ids and codes follow the position in the table, from 1 and with two digits: index 0 is
    // "log_01" and "TAPE-01". Reordering the table would therefore break both.
    std::snprintf(id, sizeof id, "log_%02zu", i + 1);
    std::snprintf(code, sizeof code, "TAPE-%02zu", i + 1);
    EXPECT_EQ(StoryData::ARCHIVE_LOGS[i].id, id);
    EXPECT_EQ(StoryData::ARCHIVE_LOGS[i].code, code);
    // Compares addresses: the lookup has to return the entry in the table, not an equal one
    // elsewhere.
    EXPECT_EQ(StoryData::archive_log(id), &StoryData::ARCHIVE_LOGS[i]);
  }

  // The empty string is allowed, so a channel may open without a cue.
  const std::set<std::string_view> cues = {"", "radio_open_orion", "radio_open_intercept", "radio_open_earth",
                                           "radio_open_alert"};
  std::set<std::string_view> channel_ids;
  for (const ChannelDef& row : StoryData::CHANNELS) {
    EXPECT_TRUE(channel_ids.insert(row.id).second) << row.id;
    EXPECT_TRUE(cues.count(row.sfx)) << row.id << " cue " << row.sfx;
    // Exactly six characters; only the length is checked here.
    EXPECT_EQ(row.color.size(), 6u) << row.id;
  }
  const HangarLinesDef& hangar = StoryData::HANGAR_LINES;
  for (const TelemetryLineDef* line :
       {&hangar.all_stages_s, &hangar.endless_record, &hangar.fresh, &hangar.stage_cleared[0], &hangar.stage_cleared[1],
        &hangar.stage_cleared[2], &hangar.stage_cleared[3]}) {
    EXPECT_TRUE(has_channel(line->ch)) << line->text;
    // The colon is the full-width one, so a line written with an ASCII colon fails.
    EXPECT_TRUE(line->text.starts_with("VAZAZ-9：")) << line->text;
  }
  const SortieReactionsDef& reactions = StoryData::SORTIE_REACTIONS;
  for (std::string_view line : reactions.stage_won) EXPECT_TRUE(line.starts_with("VAZAZ-9：")) << line;
  EXPECT_TRUE(reactions.lost.starts_with("VAZAZ-9：")) << reactions.lost;
}

TEST(StoryContent, ClearDecksFollowTheirSpeakersAndEndOnTheChoice) {
  struct Turn {
    const char* speaker;
    const char* ch;
  };
  // VAZAZ-9 speaks on two channels: "orion" in the decks of stages 1 and 2, "earth" in those of
  // stages 3 and 4. The speaker's name alone therefore doesn't settle the channel.
  const Turn PILOT{"PILOT", "pilot"}, AI{"VAZAZ-9", "orion"}, RELAY{"VAZAZ-9", "earth"}, INNER{"内心独白", "thought"};
  const std::array<std::array<Turn, 5>, 4> decks = {{
      {PILOT, PILOT, AI, PILOT, AI},
      {PILOT, AI, PILOT, AI, AI},
      {INNER, RELAY, INNER, RELAY, RELAY},
      {INNER, RELAY, INNER, RELAY, PILOT},
  }};
  for (int stage = 1; stage <= 4; ++stage) {
    const auto& deck = StoryData::clear_dialogue(stage);
    for (int turn = 0; turn < 5; ++turn) {
      const ClearDialogueDef& said = deck[size_t(turn)];
      const Turn& expected = decks[size_t(stage - 1)][size_t(turn)];
      EXPECT_EQ(said.speaker, expected.speaker) << stage << "/" << turn;
      EXPECT_EQ(said.ch, expected.ch) << stage << "/" << turn;
      // The stage counts from 1 and the turn from 0, so the names run from "vo_c1_0" to "vo_c4_4".
      EXPECT_EQ(said.vo, "vo_c" + std::to_string(stage) + "_" + std::to_string(turn));
      EXPECT_TRUE(said.text.starts_with("「") && said.text.ends_with("」")) << said.text;
    }
    // The last turn asks whether to go on, naming the next leg.
    const std::string_view last = deck[4].text;
    EXPECT_NE(last.find("『"), std::string_view::npos) << stage;
    EXPECT_TRUE(last.ends_with("？」")) << stage;
  }
  // Stages outside 1..4 read their nearest stage.
  EXPECT_EQ(&StoryData::clear_dialogue(0), &StoryData::clear_dialogue(1));
  EXPECT_EQ(&StoryData::clear_next_meta(5), &StoryData::clear_next_meta(4));
}

TEST(StoryContent, QuotedSpeechSitsWhereTheViewsSetItApart) {
  int slides_with_speech = 0;
  // Spans let one loop walk both shows, which have three and two slides.
  for (std::span<const SlideDef> show :
       {std::span<const SlideDef>(StoryData::PROLOGUE_SLIDES), std::span<const SlideDef>(StoryData::ENDING_SLIDES)}) {
    for (const SlideDef& slide : show) {
      // A slide counts once, however many of its lines hold speech, and both quotation marks have
      // to be in the same line.
      const bool speech = std::any_of(slide.lines.begin(), slide.lines.end(), [](std::string_view line) {
        return line.find("“") != std::string_view::npos && line.find("”") != std::string_view::npos;
      });
      slides_with_speech += speech ? 1 : 0;
    }
  }
  EXPECT_EQ(slides_with_speech, 4);

  // Tape 2's last paragraph, tape 8's last two and all of tape 9 are quoted documents.
  const std::set<std::pair<int, int>> quoted = {{2, 2}, {8, 1}, {8, 2}, {9, 0}, {9, 1}, {9, 2}};
  for (int tape = 1; tape <= 12; ++tape) {
    for (int paragraph = 0; paragraph < 3; ++paragraph) {
      const std::string_view text = StoryData::ARCHIVE_LOGS[size_t(tape - 1)].body[size_t(paragraph)];
      const bool opens_quote = text.starts_with("「") || text.starts_with("“");
      // Works both ways: a listed paragraph has to open with a quotation mark, and an unlisted one
      // must not.
      EXPECT_EQ(opens_quote, quoted.count({tape, paragraph}) > 0) << "tape " << tape << " paragraph " << paragraph;
    }
  }
}

TEST(StoryContent, UnknownChannelsReadAsTheShipComputer) {
  // "ORION" is among the unknown ids to show that the answer is a fallback, which the empty id
  // gets as well.
  for (std::string_view id : {"", "nobody", "ORION"}) {
    EXPECT_EQ(StoryData::channel(id).id, "orion") << id;
  }
  EXPECT_EQ(StoryData::channel("alert").tag, "TACTICAL ALERT  //  防线威胁");
  // Unlike channel(), comm() has no fallback: an unknown id gives null, which a caller has to
  // expect.
  EXPECT_EQ(StoryData::comm("s9_start"), nullptr);
  EXPECT_EQ(StoryData::cutscene_slides("ending").size(), 2u);
  // An unknown kind gets three slides rather than an empty show.
  EXPECT_EQ(StoryData::cutscene_slides("anything").size(), 3u);
}

}  // namespace
