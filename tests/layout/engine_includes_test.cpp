// The engine layer never includes the game: every header an engine source names is the engine's
// own or a system or library header. The build only catches this for headers that an engine
// target compiles; this scan reads every file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE_ROOT = ROVAVEDUR_SOURCE_DIR;

constexpr std::string_view GAME_FOLDERS[] = {"flight", "combat", "world", "scenes", "audio", "ui", "progression"};

struct IncludedHeader {
  std::string path;
  bool quoted = false;  // "..." rather than <...>
};

// The header an `#include` line names, or nothing for any other line.
std::optional<IncludedHeader> included_header(std::string_view line) {
  auto skip_blanks = [&] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skip_blanks();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skip_blanks();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(7);
  skip_blanks();
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
  const char close = line.front() == '"' ? '"' : '>';
  const size_t end = line.find(close, 1);
  if (end == std::string_view::npos) return std::nullopt;
  return IncludedHeader{std::string(line.substr(1, end - 1)), close == '"'};
}

bool under(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

// True when the file at `source` (under the engine folder) may include `header`.
bool engine_may_include(const fs::path& source, const IncludedHeader& header) {
  const fs::path engine = SOURCE_ROOT / "engine";
  if (header.quoted) {
    // A quoted name is found beside the including file first, then from the source root.
    const fs::path beside = source.parent_path() / header.path;
    if (fs::exists(beside)) return under(beside, engine);
    if (fs::exists(SOURCE_ROOT / header.path)) return under(SOURCE_ROOT / header.path, engine);
  }
  const std::string_view first_folder = std::string_view(header.path).substr(0, header.path.find('/'));
  for (std::string_view game_folder : GAME_FOLDERS) {
    if (first_folder == game_folder && header.path.size() > first_folder.size()) return false;
  }
  return true;
}

TEST(EngineIncludesTest, TheRuleTellsEngineHeadersFromGameHeaders) {
  const fs::path scene_source = SOURCE_ROOT / "engine/scene/node.cpp";
  const struct {
    const char* line;
    bool allowed;
  } cases[] = {
      {"#include \"engine/scene/node.h\"", true},
      {"#include \"node.h\"", true},  // beside the including file
      {"#include <glm/vec3.hpp>", true},
      {"#include <vector>", true},
      {"#include <SDL.h>", true},
      {"#include \"flight/flight.h\"", false},
      {"#include \"audio/combat_mix.h\"", false},  // the game's audio folder, not engine/audio
      {"  #  include \"ui/hud.h\"", false},
      {"#include <combat/combat_tables.h>", false},
      {"#include \"../../world/colour.h\"", false},
      {"#include \"progression/not_written_yet.h\"", false},
  };
  for (const auto& c : cases) {
    const std::optional<IncludedHeader> header = included_header(c.line);
    ASSERT_TRUE(header) << c.line;
    EXPECT_EQ(engine_may_include(scene_source, *header), c.allowed) << c.line;
  }
  for (const char* other :
       {"// #include \"flight/flight.h\"", "#pragma once", "#define INCLUDE_X", "int include = 0;"}) {
    EXPECT_FALSE(included_header(other)) << other;
  }
}

TEST(EngineIncludesTest, NoEngineFileIncludesAGameHeader) {
  const fs::path engine = SOURCE_ROOT / "engine";
  ASSERT_TRUE(fs::is_directory(engine)) << engine;
  std::vector<std::string> reached;
  bool scanned_any = false;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(engine)) {
    const fs::path extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    scanned_any = true;
    std::ifstream file(entry.path());
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      const std::optional<IncludedHeader> header = included_header(line);
      if (header && !engine_may_include(entry.path(), *header)) {
        reached.push_back(fs::relative(entry.path(), SOURCE_ROOT).string() + ":" + std::to_string(number) +
                          " includes " + header->path);
      }
    }
  }
  EXPECT_TRUE(scanned_any);
  EXPECT_TRUE(reached.empty()) << ::testing::PrintToString(reached);
}

}  // namespace
