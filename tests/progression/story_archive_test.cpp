/*
 * Drives the story archive panel through its input handlers and checks what it draws and which
 * state it leaves behind. The fixture boots a game on a headless display, opens the archive at a
 * chosen tape, and sends made-up key, mouse or pad input. A drawing check needs update() and then
 * draw() first, because it reads the texts and textures recorded on the canvas. A press or key
 * returns whether the archive took the event, which is separate from whether the event changed
 * anything. Two parameterised suites cover how keys and pad buttons move the selection.
 */
#include <SDL_keycode.h>

#include <optional>
#include <string>
#include <utility>

#include "progression/story_archive.h"
#include "progression/story_data.h"
#include "tests/flight/flight_fixture.h"
#include "tests/ui/hud_recording.h"
#include "ui/ceramic_ui.h"
#include "ui/palette.h"
#include "ui/touch_controls.h"

namespace {

using engine::CanvasRecord;
using engine::CanvasRecordKind;
using engine::GamepadButton;
using engine::InputEvent;
using hud_recording::drew_text;
using hud_recording::text_record;

class StoryArchivePanel : public FlightTest {
 protected:
  // The member order matters: host is bound to the controls owned by game, so game has to be
  // declared, and therefore initialised, before host.
  StoryArchivePanel() : game(boot(headless_display())), host(*game.touch_controls) {}

  // Writes the selection straight into the controls after opening, so a locked tape can be shown
  // without a press. Indices count from 0, so open_at(5) shows TAPE-06.
  void open_at(int tape) {
    game.open_archive();
    host.archive_selected = tape;
  }
  void draw() {
    host.update();
    host.draw();
  }
  // Goes straight to the archive's own handler, bypassing the game's general input routing. The
  // result is the handler's answer, "event taken"; what the press did has to be read from game and
  // host afterwards.
  bool press(glm::vec2 design_point) {
    InputEvent event;
    event.type = InputEvent::Type::MouseButton;
    event.mouse_button = engine::MouseButton::Left;
    event.pressed = true;
    event.position = design_point;  // the test window is the design canvas at scale 1
    return StoryArchive::handle_archive_input(host, event);
  }
  bool key(int32_t keycode, bool echo = false) {
    InputEvent event;
    event.type = InputEvent::Type::Key;
    event.keycode = keycode;
    event.pressed = true;
    event.echo = echo;
    return StoryArchive::handle_archive_input(host, event);
  }
  // The still drawn over the reader's banner, if any.
  std::optional<CanvasRecord> banner_still() const {
    // Finds the still by its exact place: the banner starts 40 below the top of the reader, spans
    // its full width and is 168 high. The comparison is exact, so these numbers have to follow the
    // panel's layout or a drawn still goes unrecognised.
    const engine::Rect2 reader = StoryArchive::ARCH_READER;
    const engine::Rect2 banner{reader.x, reader.y + 40.0f, reader.w, 168.0f};
    for (const CanvasRecord& record : hud_recording::of_kind(host.canvas, CanvasRecordKind::Texture)) {
      if (record.rect == banner) return record;
    }
    return std::nullopt;
  }
  // A point 4 units in from the top left corner, enough to land in a control without depending on
  // its size.
  static glm::vec2 inside(const engine::Rect2& r) { return {r.x + 4.0f, r.y + 4.0f}; }
  static const ArchiveLogDef& tape(int index) { return StoryData::ARCHIVE_LOGS[size_t(index)]; }

  Flight& game;
  TouchControls& host;
};

// Counts tapes, replays and campaign progress on a newly booted game. The same control is drawn
// with its unlock condition in place of the replay label while the ending is closed.
TEST_F(StoryArchivePanel, AtTheFirstStartThreeTapesAreOpenAndTheEndingKeyIsAWell) {
  open_at(0);
  ASSERT_TRUE(game.archive_open);
  draw();
  EXPECT_TRUE(drew_text(host.canvas, "03 / 12"));
  EXPECT_TRUE(drew_text(host.canvas, "通第4关解锁结局"));
  EXPECT_FALSE(drew_text(host.canvas, "▶ 重播真结局"));
  EXPECT_TRUE(drew_text(host.canvas, "▶ 重播剧情序幕"));
  EXPECT_TRUE(drew_text(host.canvas, "主线进度：已通 0 / 4 星区"));

  // A press on the well does nothing: the archive stays, no cutscene starts.
  EXPECT_TRUE(press(inside(StoryArchive::ARCH_REPLAY_END)));
  EXPECT_TRUE(game.archive_open);
  EXPECT_FALSE(game.story_cutscene_active);
}

TEST_F(StoryArchivePanel, TheEndingKeyOpensOnceStageFourIsWonOrTheEndingSeen) {
  // Each pass sets exactly one of the two conditions and clears the other, which proves that
  // either is enough alone.
  for (const bool by_stage : {true, false}) {
    SCOPED_TRACE(by_stage ? "stage 4 won" : "ending seen");
    game.cleared_stages[MAX_STAGE - 1] = by_stage;
    game.story_ending_seen = !by_stage;
    open_at(0);
    draw();
    EXPECT_TRUE(drew_text(host.canvas, "▶ 重播真结局"));
    EXPECT_TRUE(press(inside(StoryArchive::ARCH_REPLAY_END)));
    EXPECT_FALSE(game.archive_open);
    EXPECT_TRUE(game.story_cutscene_active);
    EXPECT_EQ(game.story_cutscene_kind, "ending");
    // An empty pending action marks a plain replay: no run or debrief follows the slides.
    EXPECT_EQ(game.story_cutscene_pending_action, "");
    // Ends the cutscene so the second pass can open the archive again; open_archive refuses while
    // one is playing.
    game.skip_story_cutscene();
  }
}

TEST_F(StoryArchivePanel, ALockedTapeShowsItsConditionAndADimmedStill) {
  // Guards the premise. If tape 6 were open on a new profile, the checks below would describe the
  // wrong view.
  ASSERT_FALSE(StoryData::is_log_unlocked(tape(5).id, game));
  open_at(5);
  draw();
  const std::string hint(tape(5).unlock_hint);
  EXPECT_TRUE(drew_text(host.canvas, "加密黑匣子磁带  //  SIGNAL LOCKED"));
  EXPECT_TRUE(drew_text(host.canvas, "ENCRYPTED"));
  EXPECT_TRUE(drew_text(host.canvas, "磁带频段受澜钺静默协议加密"));
  EXPECT_TRUE(drew_text(host.canvas, "解密条件：" + hint));
  // The first paragraph stands for the body: none of its text may appear while the tape is locked.
  EXPECT_FALSE(drew_text(host.canvas, std::string(tape(5).body[0])));
  // The selected locked cell carries the locked texts; the reader's top line is grey.
  EXPECT_TRUE(drew_text(host.canvas, "████████  [加密磁带]"));
  EXPECT_EQ(text_record(host.canvas, std::string(tape(5).code) + "  //  " + std::string(tape(5).stamp)).color,
            ui::MUTED);
  // Tape 6 shows the first still, dimmed.
  ASSERT_NE(CeramicUI::tex_story_stills[0], nullptr);
  // Asserted because the next line dereferences the optional.
  ASSERT_TRUE(banner_still());
  EXPECT_FLOAT_EQ(banner_still()->color.a, 0.35f);
}

TEST_F(StoryArchivePanel, AnOpenTapeIsReadParagraphByParagraphWithQuotationsWarm) {
  // Tape 2 ends on a quoted protocol.
  open_at(1);
  draw();
  EXPECT_TRUE(drew_text(host.canvas, std::string(tape(1).title)));
  EXPECT_TRUE(drew_text(host.canvas, "DECRYPTED · OK"));
  EXPECT_TRUE(drew_text(host.canvas, "OSA ORBITAL MAGNETIC ARCHIVE  //  REEL 02/12"));
  // Holds the y of the paragraph before. With one row each the step is 26 + 14 = 40, and the first
  // paragraph has nothing to compare with.
  float previous_baseline = 0.0f;
  for (size_t i = 0; i < tape(1).body.size(); ++i) {
    const std::string paragraph(tape(1).body[i]);
    ASSERT_TRUE(drew_text(host.canvas, paragraph)) << "paragraph " << i;
    const CanvasRecord row = text_record(host.canvas, paragraph);
    // The colour follows the opening 「 alone, so a quotation has to start its paragraph to be set
    // in WHEAT.
    EXPECT_EQ(row.color, paragraph.starts_with("「") ? ui::WHEAT : ui::GLACIER) << "paragraph " << i;
    EXPECT_FLOAT_EQ(row.rect.x, StoryArchive::ARCH_READER.x + 28.0f);
    // One row each, 26 apart plus 14 after each paragraph.
    if (i > 0) {
      EXPECT_NEAR(row.rect.y - previous_baseline, 40.0f, 0.01f);
    }
    previous_baseline = row.rect.y;
  }
  EXPECT_FALSE(drew_text(host.canvas, "磁带频段受澜钺静默协议加密"));
}

TEST_F(StoryArchivePanel, WithNoStillTheBannerKeepsItsBaseFrameAndCaption) {
  // The stills are static and shared by every test in the process, so the texture is put back
  // right after drawing, before any check runs.
  const engine::Texture* shipped = std::exchange(CeramicUI::tex_story_stills[1], nullptr);
  open_at(1);
  draw();
  CeramicUI::tex_story_stills[1] = shipped;
  EXPECT_FALSE(banner_still());
  EXPECT_TRUE(drew_text(host.canvas, std::string(tape(1).title)));
  EXPECT_TRUE(drew_text(host.canvas, "DECRYPTED · OK"));
}

// One key press and the selection it should give. Both indices count from 0, while the case names
// count tapes from 1. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits.
struct SelectionCase {
  const char* name;
  int from;
  int32_t keycode;
  int to;
};

class ArchiveSelection : public StoryArchivePanel, public ::testing::WithParamInterface<SelectionCase> {};

// The cells lie two to a row, so left and right step by 1 and up and down by 2, and the result is
// held within 0..11. Down from index 10 would give 12 and stops at 11; up from index 1 would give
// -1 and stops at 0.
TEST_P(ArchiveSelection, MovesByIndexAndStopsAtTheEnds) {
  open_at(GetParam().from);
  EXPECT_TRUE(key(GetParam().keycode));
  EXPECT_EQ(host.archive_selected, GetParam().to);
  EXPECT_TRUE(game.archive_open);
}

// Arrow keys and WASD letters are mixed across the cases. The last one shows that an unrelated key
// is still swallowed, so it can't reach what lies behind the panel.
INSTANTIATE_TEST_SUITE_P(Keys, ArchiveSelection,
                         ::testing::Values(SelectionCase{"RightWrapsToTheNextRow", 1, SDLK_RIGHT, 2},
                                           SelectionCase{"LeftWrapsToTheRowAbove", 2, SDLK_a, 1},
                                           SelectionCase{"DownGoesAColumnDown", 4, SDLK_s, 6},
                                           SelectionCase{"UpGoesAColumnUp", 5, SDLK_w, 3},
                                           SelectionCase{"DownOnTapeTwelveStays", 11, SDLK_DOWN, 11},
                                           SelectionCase{"DownFromTapeElevenStopsAtTwelve", 10, SDLK_DOWN, 11},
                                           SelectionCase{"UpOnTapeTwoStopsAtOne", 1, SDLK_UP, 0},
                                           SelectionCase{"LeftOnTapeOneStays", 0, SDLK_LEFT, 0},
                                           SelectionCase{"AnOtherKeyIsTakenAndDoesNothing", 3, SDLK_RETURN, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A held key arrives again as an echo. The handler declines it and leaves the archive open; the
// fresh press is taken and closes it.
TEST_F(StoryArchivePanel, EscapeAndLCloseItAndRepeatsPassThrough) {
  for (const int32_t closing : {SDLK_ESCAPE, SDLK_l}) {
    open_at(0);
    EXPECT_FALSE(key(closing, true));
    EXPECT_TRUE(game.archive_open);
    EXPECT_TRUE(key(closing));
    EXPECT_FALSE(game.archive_open);
  }
}

// One pad button and the state it leaves, starting from index 4. Closing buttons keep the
// selection, so their target is 4 as well.
struct PadCase {
  const char* name;
  GamepadButton button;
  bool stays_open;
  int to;  // the selection from tape 5 (index 4)
};

class ArchivePad : public StoryArchivePanel, public ::testing::WithParamInterface<PadCase> {};

TEST_P(ArchivePad, ClosesOrMovesTheSelection) {
  open_at(4);
  host.handle_archive_gamepad(GetParam().button);
  EXPECT_EQ(game.archive_open, GetParam().stays_open);
  EXPECT_EQ(host.archive_selected, GetParam().to);
  // No pad button starts a replay, whether it closes the panel, moves the selection or does
  // nothing.
  EXPECT_FALSE(game.story_cutscene_active);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ArchivePad,
                         ::testing::Values(PadCase{"B", GamepadButton::B, false, 4},
                                           PadCase{"Back", GamepadButton::Back, false, 4},
                                           PadCase{"X", GamepadButton::X, false, 4},
                                           PadCase{"DpadLeft", GamepadButton::DpadLeft, true, 3},
                                           PadCase{"DpadRight", GamepadButton::DpadRight, true, 5},
                                           PadCase{"DpadUp", GamepadButton::DpadUp, true, 2},
                                           PadCase{"DpadDown", GamepadButton::DpadDown, true, 6},
                                           // Neither A nor START replays or closes anything.
                                           PadCase{"A", GamepadButton::A, true, 4},
                                           PadCase{"Start", GamepadButton::Start, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryArchivePanel, PressesCloseSelectOrReplayByWhereTheyLand) {
  const engine::Rect2 frame = StoryArchive::ARCH_FRAME;
  open_at(0);
  // Inside the frame between two cells: nothing.
  const engine::Rect2 first = StoryArchive::tape_rect(0);
  // 4 past the right edge of the first cell falls in the gap between the columns. The press is
  // still taken, so it doesn't pass through the panel.
  EXPECT_TRUE(press({first.x + first.w + 4.0f, first.y + 10.0f}));
  EXPECT_TRUE(game.archive_open);
  EXPECT_EQ(host.archive_selected, 0);
  // A cell selects its tape, a locked one too.
  EXPECT_TRUE(press(inside(StoryArchive::tape_rect(9))));
  EXPECT_EQ(host.archive_selected, 9);
  // Just outside the frame closes it.
  EXPECT_TRUE(press({frame.x - 1.0f, frame.y + 100.0f}));
  EXPECT_FALSE(game.archive_open);
  // So does the close key, which lies inside the frame.
  open_at(0);
  EXPECT_TRUE(press(inside(StoryArchive::ARCH_CLOSE)));
  EXPECT_FALSE(game.archive_open);
  // The prologue replay closes the archive and plays the prologue with nothing behind it; the
  // hangar is back afterwards with the archive closed and the selection kept.
  open_at(7);
  EXPECT_TRUE(press(inside(StoryArchive::ARCH_REPLAY_PRO)));
  EXPECT_FALSE(game.archive_open);
  ASSERT_TRUE(game.story_cutscene_active);
  EXPECT_EQ(game.story_cutscene_kind, "prologue");
  game.skip_story_cutscene();
  EXPECT_EQ(game.mode, GameMode::Ready);
  EXPECT_FALSE(game.archive_open);
  // Opening the archive doesn't reset the selection: tape 8, chosen before the replay, is still
  // selected.
  game.open_archive();
  EXPECT_EQ(host.archive_selected, 7);
}

TEST_F(StoryArchivePanel, OpensOnlyOverTheHangarAndClosesTheOtherPanels) {
  // The flags are set directly, so two other panels count as open at once and both have to be
  // closed by open_archive.
  game.mobile_settings_open = true;
  game.workshop_open = true;
  game.open_archive();
  EXPECT_TRUE(game.archive_open);
  EXPECT_FALSE(game.mobile_settings_open);
  EXPECT_FALSE(game.workshop_open);
  EXPECT_EQ(host.open_panel(), OpenPanel::Archive);
  game.close_archive();

  game.start_story_cutscene("prologue", "");
  // The prologue plays with the mode still at Ready, so the mode alone can't refuse this call; the
  // running cutscene has to be looked at too.
  game.open_archive();
  EXPECT_FALSE(game.archive_open);
  game.skip_story_cutscene();

  game.start_at_stage(1);
  // Confirms that a run is really under way, so the refusal below comes from the mode.
  ASSERT_EQ(game.mode, GameMode::Play);
  game.open_archive();
  EXPECT_FALSE(game.archive_open);
}

}  // namespace
