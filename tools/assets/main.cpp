// make_assets: writes every stand-in model and texture the game reads into OUTPUT/assets/.
// Usage: make_assets OUTPUT_FOLDER. The output depends on nothing but this program, so two runs
// write the same bytes.
#include <cstdio>
#include <filesystem>

#include "tools/assets/catalog.h"
#include "tools/assets/glb_writer.h"
#include "tools/assets/textures.h"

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
  bool ok = write_models(assets);
  ok = assetgen::write_textures(assets) && ok;
  return ok ? 0 : 1;
}
