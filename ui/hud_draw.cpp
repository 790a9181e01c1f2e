// Hud: the draw pass, the screen dispatcher of the whole interface. It decides from the mode and
// the overlay flags which layers are visible, draws them in a fixed order (later layers cover
// earlier ones) and exactly one mode screen, then the settings gear on top. It changes no state.
#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"

void Hud::update_drawing() {
  if (!redraw_queued_) return;
  redraw_queued_ = false;
  draw();
}

void Hud::present(int drawable_width, int drawable_height, engine::CanvasRenderer* renderer) {
  viewport_size = {static_cast<float>(drawable_width), static_cast<float>(drawable_height)};
  update_drawing();
  if (renderer) renderer->draw(canvas, drawable_width, drawable_height);
}

std::vector<HudLayer> Hud::visible_layers() const {
  using enum HudLayer;
  // The cutscene view and the archive cover the whole window from the touch overlay.
  if (game.story_cutscene_active || game.archive_open) return {};
  // The stage-clear screen stands alone while its sequence runs, whatever the mode.
  if (game.clear_active) return {ClearScreen};

  const GameMode mode = game.mode;
  const bool play = mode == GameMode::Play;
  const bool flight = play || mode == GameMode::Pause;
  std::vector<HudLayer> layers;
  if (flight) {
    layers.insert(layers.end(), {FlightHeader, TopWidgets});
    if (play) layers.push_back(StoryRadio);
  }
  if (play) {
    layers.push_back(WorldMarkers);
    if (game.bounty_active && !game.boss_spawned) layers.push_back(BountyHeader);
    if (game.resonance_banner_time > 0.0) layers.push_back(ResonanceBanner);
    if (game.boss_spawned) layers.push_back(BossHeader);
  }
  if (flight) {
    layers.push_back(BottomPanels);
    if (play) {
      layers.push_back(TutorialGuidance);
      if (game.tutorial_mode) layers.push_back(TutorialSkipPill);
    }
  }
  if (play) layers.push_back(ShipRings);
  // Each flash gates itself by mode: the EMP flash and the damage glow show in every mode.
  layers.push_back(Flashes);

  switch (mode) {
    case GameMode::Upgrade: layers.push_back(UpgradeScreen); break;
    case GameMode::Ready:
      layers.push_back(HangarCallouts);
      layers.push_back(game.hangar_view_mode == HangarView::Home ? HomeScreen : HangarConsole);
      if (!game.workshop_open && !game.mobile_settings_open) layers.push_back(InspectBar);
      break;
    case GameMode::Won:
    case GameMode::Lost: layers.insert(layers.end(), {HangarCallouts, DebriefBuildCard, DebriefConsole}); break;
    case GameMode::Pause: layers.push_back(PauseDeck); break;
    case GameMode::Play: break;
  }
  if (!game.mobile_settings_open && !game.workshop_open && mode != GameMode::Upgrade) {
    layers.push_back(SettingsGear);
  }
  return layers;
}

void Hud::draw() {
  canvas.clear();
  const std::vector<HudLayer> layers = visible_layers();
  if (layers.empty()) return;
  const HudFrame frame = frame_values();
  // A minimised window has no area to draw into.
  if (frame.scale <= 0.0f) return;

  CeramicUI::ensure_loaded();
  font = CeramicUI::font_regular;
  num_font = CeramicUI::font_num;
  canvas.set_transform(frame.offset, frame.scale);
  for (const HudLayer layer : layers) draw_layer(layer, frame);
}

void Hud::draw_layer(HudLayer layer, const HudFrame& frame) {
  using namespace ui;
  const auto paint = [&](auto... painters) { (painters(*this, game, frame), ...); };
  switch (layer) {
    case HudLayer::ClearScreen: paint(_draw_clear_screen); break;
    case HudLayer::FlightHeader: paint(_draw_flight_header); break;
    case HudLayer::TopWidgets: paint(_draw_combo_hud, _draw_overdrive_hud, _draw_perfect_dodge_hud); break;
    case HudLayer::StoryRadio: paint(_draw_story_radio_hud, _draw_chapter_banner); break;
    case HudLayer::WorldMarkers: paint(draw_hazards, _draw_world_markers, _draw_notice_line); break;
    case HudLayer::BountyHeader: paint(_draw_bounty_header); break;
    case HudLayer::ResonanceBanner: paint(_draw_resonance_banner); break;
    case HudLayer::BossHeader: paint(_draw_boss_header); break;
    case HudLayer::BottomPanels: paint(_draw_bottom_panels); break;
    case HudLayer::TutorialGuidance:
      paint(_draw_tutorial_spotlight_scrim, _draw_tutorial_spotlights, _draw_top_tactical_cue);
      break;
    case HudLayer::TutorialSkipPill: paint(_draw_tutorial_skip_pill); break;
    case HudLayer::ShipRings: paint(_draw_ship_rings); break;
    case HudLayer::Flashes: paint(_draw_flashes); break;
    case HudLayer::UpgradeScreen: paint(_draw_upgrade_screen); break;
    case HudLayer::HangarCallouts: paint(_draw_hangar_callouts); break;
    case HudLayer::HomeScreen: paint(_draw_home_screen); break;
    case HudLayer::HangarConsole: paint(_draw_hangar_console); break;
    case HudLayer::InspectBar: paint(_draw_right_viewport_inspect_bar); break;
    case HudLayer::DebriefBuildCard: paint(_draw_debrief_build_card); break;
    case HudLayer::DebriefConsole: paint(_draw_debrief_hangar_console); break;
    case HudLayer::PauseDeck: paint(_draw_pause_deck); break;
    case HudLayer::SettingsGear: paint(_draw_settings_gear); break;
  }
}
