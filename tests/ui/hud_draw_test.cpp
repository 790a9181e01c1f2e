/*
 * Checks which HUD layers a game state shows, and how the draw pass treats redraw requests, blank
 * states, fonts and the settings gear. The gating suite compares the layer list itself and draws
 * nothing, while the other tests draw and search the canvas records. The gear has no label of its
 * own in those records, so two helpers find its key by rectangle and its tooltip by text.
 */
#include <algorithm>
#include <span>

#include "hud_fixture.h"
#include "ui/ceramic_ui.h"

namespace {

using enum HudLayer;
using Layers = std::vector<HudLayer>;

// One game state and the layers the draw pass shows in it.
struct GateCase {
  // Doubles as the test's name through the generator at the end of the suite, so it has to be
  // unique and made of letters, digits and underscores.
  const char* name;
  void (*arrange)(Flight&);
  Layers layers;
};

class HudGating : public HudTest, public ::testing::WithParamInterface<GateCase> {};

// The lists are compared as whole vectors, so a layer in the wrong place fails just like a missing
// or extra one.
TEST_P(HudGating, LayersFollowModeAndFlags) {
  GetParam().arrange(game);
  EXPECT_EQ(hud.visible_layers(), GetParam().layers);
}

// Shared by the plain play case; the variants below write their lists out in full, so a layer
// added to normal play has to be added to them too.
const Layers PLAY_LAYERS = {FlightHeader,     TopWidgets, StoryRadio, WorldMarkers, BottomPanels,
                            TutorialGuidance, ShipRings,  Flashes,    SettingsGear};

INSTANTIATE_TEST_SUITE_P(
    States, HudGating,
    ::testing::Values(GateCase{"hangar_home",
                               [](Flight& g) { g.mode = GameMode::Ready; },
                               {Flashes, HangarCallouts, HomeScreen, InspectBar, SettingsGear}},
                      GateCase{"hangar_prep",
                               [](Flight& g) {
                                 g.mode = GameMode::Ready;
                                 g.hangar_view_mode = HangarView::Prep;
                               },
                               {Flashes, HangarCallouts, HangarConsole, InspectBar, SettingsGear}},
                      GateCase{"workshop_over_home",
                               [](Flight& g) {
                                 g.mode = GameMode::Ready;
                                 // An open workshop removes the inspect bar and the gear but
                                 // leaves the home screen beneath it.
                                 g.workshop_open = true;
                               },
                               {Flashes, HangarCallouts, HomeScreen}},
                      GateCase{"settings_over_prep",
                               [](Flight& g) {
                                 g.mode = GameMode::Ready;
                                 g.hangar_view_mode = HangarView::Prep;
                                 // Settings have the same effect over the prep console as the
                                 // workshop has over home.
                                 g.mobile_settings_open = true;
                               },
                               {Flashes, HangarCallouts, HangarConsole}},
                      GateCase{"play", [](Flight& g) { g.mode = GameMode::Play; }, PLAY_LAYERS},
                      GateCase{"play_settings_open",
                               [](Flight& g) {
                                 g.mode = GameMode::Play;
                                 // During play, open settings take away the gear and nothing else.
                                 g.mobile_settings_open = true;
                               },
                               {FlightHeader, TopWidgets, StoryRadio, WorldMarkers, BottomPanels, TutorialGuidance,
                                ShipRings, Flashes}},
                      GateCase{"play_tutorial",
                               [](Flight& g) {
                                 g.mode = GameMode::Play;
                                 // Adds just the skip pill; the guidance layer is present in
                                 // ordinary play as well.
                                 g.tutorial_mode = true;
                               },
                               {FlightHeader, TopWidgets, StoryRadio, WorldMarkers, BottomPanels, TutorialGuidance,
                                TutorialSkipPill, ShipRings, Flashes, SettingsGear}},
                      GateCase{"play_bounty_resonance",
                               [](Flight& g) {
                                 g.mode = GameMode::Play;
                                 g.bounty_active = true;
                                 // Both banners fit between the world markers and the bottom
                                 // panels, with the bounty header first.
                                 g.resonance_banner_time = 2.0;
                               },
                               {FlightHeader, TopWidgets, StoryRadio, WorldMarkers, BountyHeader, ResonanceBanner,
                                BottomPanels, TutorialGuidance, ShipRings, Flashes, SettingsGear}},
                      GateCase{"play_boss_hides_bounty",
                               [](Flight& g) {
                                 g.mode = GameMode::Play;
                                 g.bounty_active = true;
                                 // The bounty is still active, but the boss header takes its place
                                 // in the list.
                                 g.boss_spawned = true;
                               },
                               {FlightHeader, TopWidgets, StoryRadio, WorldMarkers, BossHeader, BottomPanels,
                                TutorialGuidance, ShipRings, Flashes, SettingsGear}},
                      GateCase{"pause",
                               [](Flight& g) {
                                 g.mode = GameMode::Pause;
                                 g.tutorial_mode = true;
                                 // Tutorial and boss are both set to show that pausing drops their
                                 // layers, along with the radio, markers and ship rings, while the
                                 // flight header and panels stay.
                                 g.boss_spawned = true;
                               },
                               {FlightHeader, TopWidgets, BottomPanels, Flashes, PauseDeck, SettingsGear}},
                      GateCase{"upgrade_has_no_gear",
                               [](Flight& g) {
                                 g.mode = GameMode::Upgrade;
                                 // The tutorial flag adds nothing to the upgrade screen, which
                                 // also goes without the gear.
                                 g.tutorial_mode = true;
                               },
                               {Flashes, UpgradeScreen}},
                      GateCase{"debrief",
                               [](Flight& g) { g.mode = GameMode::Lost; },
                               {Flashes, HangarCallouts, DebriefBuildCard, DebriefConsole, SettingsGear}},
                      GateCase{"stage_clear_alone",
                               [](Flight& g) {
                                 g.mode = GameMode::Won;
                                 // With the clear sequence active, even the flashes and the gear
                                 // are left out.
                                 g.clear_active = true;
                               },
                               {ClearScreen}},
                      GateCase{"cutscene_blank",
                               [](Flight& g) {
                                 g.mode = GameMode::Ready;
                                 g.story_cutscene_active = true;
                               },
                               {}},
                      GateCase{"archive_blank",
                               [](Flight& g) {
                                 g.mode = GameMode::Won;
                                 g.clear_active = true;
                                 // The clear flag is set too, so this proves that an open archive
                                 // overrides the clear screen.
                                 g.archive_open = true;
                               },
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The gear's key: the nine-slice drawn on its rectangle (flight screens draw beneath it).
const engine::CanvasRecord* gear_key(const Hud& hud) {
  for (const auto& record : hud.canvas.records()) {
    if (record.kind == engine::CanvasRecordKind::NineSlice && record.rect == hud.settings_button_rect()) {
      return &record;
    }
  }
  return nullptr;
}

// Whether the gear's tooltip was drawn; an empty `label` accepts any tooltip text.
bool drew_gear_tooltip(const engine::Canvas& canvas, std::string_view label) {
  for (const auto& record : canvas.records()) {
    if (record.kind != engine::CanvasRecordKind::Text) continue;
    // With an empty label the opening "设置 [" is enough, so the tests for an absent tooltip do not
    // depend on which key it would name.
    if (label.empty() ? record.text.starts_with("设置 [") : record.text == label) return true;
  }
  return false;
}

TEST_F(HudTest, RedrawRunsOnlyWhenQueued) {
  game.mode = GameMode::Ready;
  // Nothing has been queued yet, so this call must leave the canvas empty; the same call after
  // queue_redraw() fills it.
  hud.update_drawing();
  EXPECT_TRUE(hud.canvas.records().empty());
  hud.queue_redraw();
  hud.update_drawing();
  EXPECT_FALSE(hud.canvas.records().empty());
}

TEST_F(HudTest, GearIsDrawnOnItsRectangleUnderTheTransform) {
  game.mode = GameMode::Ready;
  // Exactly twice the 1440 by 900 design in both directions, which gives a scale of 2 with no
  // margin to offset.
  hud.viewport_size = {2880, 1800};
  hud.draw();
  EXPECT_EQ(hud.canvas.scale(), 2.0f);
  EXPECT_EQ(hud.canvas.offset(), glm::vec2(0, 0));
  // The gear is the last thing the pass draws: its key, then its ring, hub and eight teeth.
  const engine::CanvasRecord* key = gear_key(hud);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->texture, CeramicUI::style_key_white.texture);
  const std::span<const engine::CanvasRecord> records = hud.canvas.records();
  // Counting starts at the gear's key, so lines drawn earlier by the hangar layers cannot be taken
  // for teeth. The pointer difference gives the key's index in the records.
  const std::span<const engine::CanvasRecord> after_key = records.subspan(size_t(key - records.data()));
  const auto count = [&](engine::CanvasRecordKind kind) {
    return std::count_if(after_key.begin(), after_key.end(), [&](const auto& record) { return record.kind == kind; });
  };
  EXPECT_EQ(count(engine::CanvasRecordKind::Line), 8);  // the teeth
  EXPECT_FALSE(drew_gear_tooltip(hud.canvas, ""));
}

TEST_F(HudTest, HoveredGearTurnsDarkAndShowsItsKey) {
  game.mode = GameMode::Play;
  // Ten units inside the corner is enough to count as hovering, and the pointer has to be placed
  // before the draw that reads it.
  point_at(hud.settings_button_rect().position() + glm::vec2(10, 10));
  hud.draw();
  ASSERT_NE(gear_key(hud), nullptr);
  EXPECT_EQ(gear_key(hud)->texture, CeramicUI::style_key_dark.texture);
  EXPECT_TRUE(drew_gear_tooltip(hud.canvas, "设置 [F1]"));
}

TEST_F(TouchHudTest, TouchDevicesShowNoGearTooltip) {
  game.mode = GameMode::Play;
  // The same hover as in the desktop test, so the missing tooltip comes from the touch controls
  // and not from the pointer's place.
  point_at(hud.settings_button_rect().position() + glm::vec2(10, 10));
  hud.draw();
  ASSERT_NE(gear_key(hud), nullptr);
  EXPECT_FALSE(drew_gear_tooltip(hud.canvas, ""));
}

TEST_F(HudTest, BlankStatesAndMinimisedWindowDrawNothing) {
  game.mode = GameMode::Ready;
  game.story_cutscene_active = true;
  hud.draw();
  EXPECT_TRUE(hud.canvas.records().empty());

  game.story_cutscene_active = false;
  // A window of zero width leaves no scale to draw at. The cutscene flag is cleared first so that
  // the size alone explains the empty canvas.
  hud.viewport_size = {0, 900};
  hud.draw();
  EXPECT_TRUE(hud.canvas.records().empty());
  hud.viewport_size = {1440, 900};
  // Drawing again at a normal size shows that the blank results came from the state and the
  // window, and that the HUD recovers from both.
  hud.draw();
  EXPECT_FALSE(hud.canvas.records().empty());
}

TEST_F(HudTest, DrawPassTakesTheKitFonts) {
  // The fonts are compared after a draw because the pass is what must leave the kit's fonts in the
  // HUD's own fields.
  hud.draw();
  EXPECT_EQ(hud.font, CeramicUI::font_regular);
  EXPECT_EQ(hud.num_font, CeramicUI::font_num);
}

}  // namespace
