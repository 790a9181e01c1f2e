/*
 * Checks how a story cutscene is drawn and how input moves it on. The fixture boots a game on a
 * headless display and keeps its touch controls as the host; play() puts a reel at a chosen slide
 * and time and draws one frame, and the tests then search the canvas records for texts, rectangles
 * and textures. The input tests draw nothing: they hand made-up events to
 * StoryArchive::handle_cutscene_input() and read the slide index and the active flag from the
 * game.
 */
#include <SDL_keycode.h>

#include <string>
#include <utility>

#include "progression/story_archive.h"
#include "progression/story_data.h"
#include "tests/flight/flight_fixture.h"
#include "tests/ui/hud_recording.h"
#include "ui/ceramic_ui.h"
#include "ui/dialogue_wrap.h"
#include "ui/touch_controls.h"

namespace {

using engine::CanvasRecordKind;
using engine::InputEvent;
using hud_recording::drew_text;
using hud_recording::text_record;

class CutsceneView : public FlightTest {
 protected:
  // The host refers to an object owned through the game, so game must stay declared before host:
  // members are initialised in declaration order.
  CutsceneView() : game(boot(headless_display())), host(*game.touch_controls) {}

  // Starting comes first because it puts the reel at its first slide; an index or clock set before
  // it would be lost. The single update and draw then show exactly the requested moment.
  void play(const char* kind, int slide, double clock) {
    game.start_story_cutscene(kind, "");
    game.story_cutscene_index = slide;
    game.story_cutscene_clock = clock;
    host.update();
    host.draw();
  }

  // Only a left press; a test that needs the release flips the pressed flag on the result.
  static InputEvent click_at(glm::vec2 window_point) {
    InputEvent event;
    event.type = InputEvent::Type::MouseButton;
    event.mouse_button = engine::MouseButton::Left;
    event.pressed = true;
    event.position = window_point;
    return event;
  }

  // An echo is the repeat that a held key sends, still marked as pressed.
  static InputEvent key(int32_t keycode, bool echo = false) {
    InputEvent event;
    event.type = InputEvent::Type::Key;
    event.keycode = keycode;
    event.pressed = true;
    event.echo = echo;
    return event;
  }

  Flight& game;
  TouchControls& host;
};

TEST_F(CutsceneView, TypesTheLinesInOrderFromFourCharactersOn) {
  const SlideDef& slide = StoryData::PROLOGUE_SLIDES[0];
  const std::string line1(slide.lines[0]);
  const int line1_length = ui::character_count(line1);

  // At the first frame four characters already stand, at opacity 0, and line 2 is hidden.
  play("prologue", 0, 0.0);
  // The opacity is read from the record, since a text at opacity 0 is still recorded as drawn.
  const std::string opening = ui::first_characters(line1, 4);
  ASSERT_TRUE(drew_text(host.canvas, opening));
  EXPECT_FLOAT_EQ(text_record(host.canvas, opening).color.a, 0.0f);
  EXPECT_FALSE(drew_text(host.canvas, ui::first_characters(slide.lines[1], 1)));

  // Five characters past line 1 at 38 a second from 0.18 s: line 1 whole, line 2 begun.
  play("prologue", 0, 0.18 + (line1_length + 5) / 38.0 + 0.001);
  EXPECT_TRUE(drew_text(host.canvas, line1));
  EXPECT_TRUE(drew_text(host.canvas, ui::first_characters(slide.lines[1], 5)));
  // A partly typed line grows from the centre.
  const engine::CanvasRecord partial = text_record(host.canvas, ui::first_characters(slide.lines[1], 5));
  // 720 is the middle of the 1440-wide canvas. A line laid out at its full width and filled from
  // the left would have its centre further left at this point.
  EXPECT_NEAR(partial.rect.x + partial.rect.w * 0.5f, 720.0f, 1.0f);
}

// A slide to show and the two footer texts expected on it; the slide index counts from 0, the reel
// number on screen from 1.
struct FooterCase {
  const char* kind;
  int slide;
  const char* hint;
  const char* counter;
};

class CutsceneFooter : public CutsceneView, public ::testing::WithParamInterface<FooterCase> {};

// One second in, the footer must already be there, and the skip label is the same on every slide.
// The hint changes on the last slide, with a different text for each kind of reel.
TEST_P(CutsceneFooter, NamesTheNextStepAndTheReel) {
  play(GetParam().kind, GetParam().slide, 1.0);
  EXPECT_TRUE(drew_text(host.canvas, GetParam().hint));
  EXPECT_TRUE(drew_text(host.canvas, GetParam().counter));
  EXPECT_TRUE(drew_text(host.canvas, "[ESC] 跳过放映"));
}

INSTANTIATE_TEST_SUITE_P(Slides, CutsceneFooter,
                         ::testing::Values(FooterCase{"prologue", 0, "[点击 / ENTER] 下一幕  →", "REEL 01 / 03"},
                                           FooterCase{"prologue", 2, "[点击 / ENTER] 进入航程  →", "REEL 03 / 03"},
                                           FooterCase{"ending", 1, "[点击 / ENTER] 开启无尽守望  →", "REEL 02 / 02"},
                                           // An index past the table shows the last slide.
                                           FooterCase{"ending", 7, "[点击 / ENTER] 开启无尽守望  →", "REEL 02 / 02"}));

TEST_F(CutsceneView, WithNoStillTheBandBetweenTheBarsStaysBlackAndTheTextIsDrawn) {
  const size_t slot = size_t(StoryData::PROLOGUE_SLIDES[1].still);
  // The still table is static and so shared with other tests. It is put back right after the frame
  // is drawn, before any expectation looks at the result.
  const engine::Texture* shipped = std::exchange(CeramicUI::tex_story_stills[slot], nullptr);
  play("prologue", 1, 3.0);
  CeramicUI::tex_story_stills[slot] = shipped;
  // No texture at all may be recorded, so a missing still is not replaced by another picture.
  EXPECT_TRUE(hud_recording::of_kind(host.canvas, CanvasRecordKind::Texture).empty());
  EXPECT_TRUE(drew_text(host.canvas, std::string(StoryData::PROLOGUE_SLIDES[1].title)));
  EXPECT_TRUE(drew_text(host.canvas, std::string(StoryData::PROLOGUE_SLIDES[1].stamp)));
}

TEST_F(CutsceneView, AWideWindowIsBlackToItsEdgesWhileTheTitleStaysCentred) {
  host.viewport_size = {2400.0f, 900.0f};  // scale 1, 480 units beyond the canvas on each side
  play("prologue", 0, 3.0);
  // The first rectangle recorded is the one painted below everything else. It must start at -(2400
  // - 1440) / 2 = -480 and span the whole window, not just the canvas.
  const engine::CanvasRecord backdrop = hud_recording::of_kind(host.canvas, CanvasRecordKind::Rect).front();
  EXPECT_EQ(backdrop.rect, (engine::Rect2{-480.0f, 0.0f, 2400.0f, 900.0f}));
  EXPECT_TRUE(drew_text(host.canvas, "REEL 01 / 03"));
  // The counter follows the window's edge instead of the canvas's: -480 plus a margin of 44.
  EXPECT_FLOAT_EQ(text_record(host.canvas, "REEL 01 / 03").rect.x, -436.0f);
  const engine::CanvasRecord title = text_record(host.canvas, std::string(StoryData::PROLOGUE_SLIDES[0].title));
  EXPECT_NEAR(title.rect.x + title.rect.w * 0.5f, 720.0f, 1.0f);
}

// The point (100, 400) lies off the skip key, so the first press moves from slide 0 to 1. The
// second lands two units inside the key and ends the show with a slide still to come, which a
// plain step could not do.
TEST_F(CutsceneView, APressOnTheSkipKeySkipsAndAnyOtherPressStepsOn) {
  game.start_story_cutscene("prologue", "");
  const engine::Rect2 skip = StoryArchive::cutscene_skip_rect(1440.0f);
  EXPECT_TRUE(StoryArchive::handle_cutscene_input(host, click_at({100.0f, 400.0f})));
  EXPECT_EQ(game.story_cutscene_index, 1);
  EXPECT_TRUE(StoryArchive::handle_cutscene_input(host, click_at({skip.x + 2.0f, skip.y + 2.0f})));
  EXPECT_FALSE(game.story_cutscene_active);

  // On the last slide a press off the key ends the show the same way.
  game.start_story_cutscene("ending", "");
  // Goes straight to the second and last slide of the ending.
  game.story_cutscene_index = 1;
  StoryArchive::handle_cutscene_input(host, click_at({100.0f, 400.0f}));
  EXPECT_FALSE(game.story_cutscene_active);
}

// A false result means the event was not taken. If repeats counted, holding Enter would race
// through the reel; if releases counted, one click would step twice. The index and the flag at the
// end confirm that nothing moved.
TEST_F(CutsceneView, RepeatsMotionAndReleasesAreLeftAlone) {
  game.start_story_cutscene("prologue", "");
  EXPECT_FALSE(StoryArchive::handle_cutscene_input(host, key(SDLK_RETURN, true)));
  InputEvent motion;
  motion.type = InputEvent::Type::MouseMotion;
  EXPECT_FALSE(StoryArchive::handle_cutscene_input(host, motion));
  InputEvent release = click_at({100.0f, 400.0f});
  release.pressed = false;
  EXPECT_FALSE(StoryArchive::handle_cutscene_input(host, release));
  EXPECT_EQ(game.story_cutscene_index, 0);
  EXPECT_TRUE(game.story_cutscene_active);
}

}  // namespace
