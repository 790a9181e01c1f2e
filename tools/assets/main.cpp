// make_assets: writes every stand-in model, texture and sound the game reads into OUTPUT/assets/.
// Usage: make_assets OUTPUT_FOLDER. The output depends on nothing but this program, so two runs
// write the same bytes.
#include <cstdio>
#include <filesystem>
#include <thread>

#include "tools/assets/catalog.h"
#include "tools/assets/glb_writer.h"
#include "tools/assets/textures.h"
#include "tools/composer/soundtrack.h"

namespace {

bool write_models(const std::filesystem::path& assets) {
  bool ok = true;
  for (auto build : {assetgen::build_fighter_models, assetgen::build_hostile_models, assetgen::build_boss_models,
                     assetgen::build_rock_models}) {
    for (const assetgen::Model& model : build()) {
      if (!assetgen::write_glb(model, assets / (model.name + ".glb"))) {
        std::fprintf(stderr, "make_assets: cannot write %s.glb\n", model.name.c_str());
        ok = false;
      }
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_assets OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path assets = std::filesystem::path(argv[1]) / "assets";
  std::error_code error;
  std::filesystem::create_directories(assets, error);
  if (error) {
    std::fprintf(stderr, "make_assets: cannot create %s: %s\n", assets.c_str(), error.message().c_str());
    return 1;
  }
  // The music takes as long as the pictures, so the two are made side by side.
  bool sounds_ok = false;
  std::jthread sounds([&] { sounds_ok = composer::write_soundtrack(assets) && composer::write_story_cues(assets); });
  bool ok = write_models(assets);
  ok = assetgen::write_textures(assets) && ok;
  sounds.join();
  if (!sounds_ok) std::fprintf(stderr, "make_assets: cannot write the music or the story cues\n");
  return ok && sounds_ok ? 0 : 1;
}
