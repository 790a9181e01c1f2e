// Every optional file the game looks for is made by the build, read through the game's own
// loaders, except those left out on purpose:
//   - the 40 story voice lines: the story is read, not spoken, and a key without a clip is silent;
//   - the sound effect files (assets/audio/sfx/): every effect is synthesized at start-up.
#include <gtest/gtest.h>

#include <string>

#include "audio/combat_mix.h"
#include "engine/audio/mixer.h"
#include "flight/catalogues.h"
#include "ui/ceramic_ui.h"

namespace {

TEST(LoadedAssets, EveryInterfaceImageSlotIsFilled) {
  CeramicUI::ensure_loaded();
  const auto all_filled = [](const auto& slots, const char* what) {
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_NE(slots[i], nullptr) << what << " " << i << " is missing";
  };
  all_filled(CeramicUI::tex_bp_fighters, "fighter blueprint");
  all_filled(CeramicUI::tex_workshop_protos, "protocol icon");
  all_filled(CeramicUI::tex_workshop_swatches, "livery swatch");
  all_filled(CeramicUI::tex_story_stills, "story still");
  for (int card = 0; card < UPGRADE_COUNT; ++card) {
    EXPECT_EQ(CeramicUI::tex_card_blueprints.count(Card(card)), 1u) << "card " << card << " has no blueprint";
  }
}

TEST(LoadedAssets, TheMixLoadsEveryMusicFileAndStoryCue) {
  engine::Mixer mixer{engine::MixerConfig{.open_device = false}};
  const CombatMix mix(mixer);
  // The synthesized stand-bys last 8 seconds; the missing hangar and boss music would reuse the
  // combat layers.
  EXPECT_GT(mix.ambience.length(), 8.0);
  EXPECT_GT(mix.rhythm.length(), 8.0);
  EXPECT_FALSE(mix.hangar_bgm.stream().same_data(mix.ambience.stream()));
  EXPECT_FALSE(mix.boss_bgm.stream().same_data(mix.rhythm.stream()));
  for (const char* cue : {"radio_open_orion", "radio_open_intercept", "radio_open_earth", "radio_open_alert",
                          "radio_close", "telegraph_tick", "chapter_swell"}) {
    EXPECT_EQ(mix.story_streams.count(cue), 1u) << cue << " is missing";
  }
  // Left out on purpose: the voice lines stay silent, as the README says.
  EXPECT_EQ(mix.story_streams.size(), 7u);
}

}  // namespace
