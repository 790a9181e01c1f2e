#include "skin_fixture.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/paths.h"

namespace skin_fixture {
namespace {

std::filesystem::path root;

void write_png(const std::filesystem::path& file, int width, int height) {
  std::filesystem::create_directories(file.parent_path());
  // Four bytes per pixel, so one row is width * 4 bytes, the stride passed to the writer.
  const std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 200);
  ASSERT_NE(stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4), 0) << file;
}

std::string numbered(const char* pattern, int index) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, index);
  return name;
}

class SkinFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/rovavedur_ui_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    // Read before set_data_root below, or the copy's source would be the new folder itself.
    const std::filesystem::path build = engine::data_root();
    const std::filesystem::path ui = "assets/textures/ui_ceramic";
    ASSERT_TRUE(std::filesystem::is_directory(build / ui)) << "the build generates " << ui;
    // The music and the story cues are large and no screen reads them.
    std::filesystem::create_directories(root / "assets");
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(build / "assets")) {
      if (entry.path().filename() == "audio") continue;
      std::filesystem::copy(entry.path(), root / "assets" / entry.path().filename(),
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::copy(build / "shaders", root / "shaders", std::filesystem::copy_options::recursive);

    // Only the fixture's own optional images, so the missing ones show as empty slots.
    for (int fighter = 0; fighter < 3; ++fighter) {
      // Removing a file that does not exist is no error here.
      std::filesystem::remove(root / ui / numbered("avionics/bp_fighter_%d.png", fighter));
    }
    std::filesystem::remove_all(root / ui / "workshop");
    std::filesystem::remove_all(root / ui / "cards");
    // Must follow the removals; write_png recreates the cards folder. Index 0 gives card_00.png.
    for (int card : CARD_IMAGES) write_png(root / ui / numbered("cards/card_%02d.png", card), 40, 30);
    for (int fighter : FIGHTER_BLUEPRINTS) {
      write_png(root / ui / numbered("avionics/bp_fighter_%d.png", fighter), 48, 48);
    }
    // Only the fixture's own stills, so the missing ones show as empty slots.
    std::filesystem::remove_all(root / "assets/textures/story");
    for (int still : STILLS) write_png(root / numbered("assets/textures/story/still_%02d.png", still), 64, 36);
    engine::set_data_root(root);
  }

  void TearDown() override {
    // With an error code, a failed removal does not throw out of tear-down.
    std::error_code error;
    std::filesystem::remove_all(root, error);
  }
};

// The initializer registers the environment before main runs; GoogleTest owns and deletes the
// object.
const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new SkinFolder);

}  // namespace

}  // namespace skin_fixture
