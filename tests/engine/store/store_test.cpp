#include "engine/store/store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::StoreFile;
using engine::StoreList;
using engine::StoreMap;
using engine::StoreValue;

class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("rovavedur_store_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

StoreFile round_trip(const StoreFile& file) {
  auto result = engine::parse_store_text(file.to_text());
  EXPECT_TRUE(result.ok()) << result.message << "\n" << file.to_text();
  return result.file;
}

TEST(StoreValues, EveryTypeReadsBackWithItsType) {
  struct Case {
    const char* name;
    StoreValue value;
  };
  const Case cases[] = {
      {"integer", StoreValue(3)},
      {"whole_real", StoreValue(3.0)},
      {"fraction", StoreValue(0.72)},
      {"negative_real", StoreValue(-1e-7)},
      {"large_int", StoreValue(int64_t(9007199254740993))},
      {"flag", StoreValue(true)},
      {"quotes", StoreValue("he said \"go\" \\ now")},
      {"newlines", StoreValue("line one\nline two\ttabbed")},
      {"cjk", StoreValue("编队突破 · 装甲命中 32%伤害")},
      {"control", StoreValue(std::string("a\x01"
                                         "b"))},
      {"list", StoreValue(StoreList{1, 2.5, "three", false})},
      {"nested", StoreValue(StoreMap{{"a", 1}, {"b", StoreMap{{"deep", StoreList{1.0, 2}}}}})},
      {"empty_list", StoreValue(StoreList{})},
      {"empty_map", StoreValue(StoreMap{})},
  };
  StoreFile file;
  for (const Case& c : cases) file.set("values", c.name, c.value);
  const StoreFile back = round_trip(file);
  for (const Case& c : cases) {
    const StoreValue* read = back.get("values", c.name);
    ASSERT_NE(read, nullptr) << c.name;
    EXPECT_EQ(*read, c.value) << c.name;
  }
  EXPECT_TRUE(back.get("values", "integer")->is_int());
  EXPECT_TRUE(back.get("values", "whole_real")->is_real());
}

TEST(StoreValues, KeysThatNeedQuotingAndTopLevelKeysSurvive) {
  StoreFile file;
  file.set("", "top", 1);
  file.set("section with space", "key.with.dots", "x");
  file.set("score", "best", 10);
  const StoreFile back = round_trip(file);
  EXPECT_EQ(back.get("", "top")->as_int(), 1);
  EXPECT_EQ(*back.get("section with space", "key.with.dots")->as_text(), "x");
  EXPECT_EQ(back.get("score", "best")->as_int(), 10);
  EXPECT_FALSE(back.has("score", "top"));
}

TEST(StoreParsing, MalformedTextIsAnErrorNotACrash) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "[";
  const std::pair<const char*, std::string> cases[] = {
      {"truncated table", "[score\nbest = 1"}, {"truncated string", "[a]\nk = \"open"},
      {"bad escape", "[a]\nk = \"\\q\""},      {"huge integer", "[a]\nk = 99999999999999999999999999"},
      {"deep nesting", "[a]\nk = " + deep},    {"binary garbage", std::string("\x00\xff\xfe[\x01\x02=\x03", 9)},
      {"duplicate key", "[a]\nk = 1\nk = 2"},  {"bare value", "= 3"},
  };
  for (const auto& [name, text] : cases) {
    const auto result = engine::parse_store_text(text);
    EXPECT_FALSE(result.ok()) << name;
    EXPECT_EQ(result.error, engine::StoreError::ParseError) << name;
  }
}

TEST_F(TempFolder, OversizedFileIsRefusedBeforeParsing) {
  const auto path = folder_ / "big.cfg";
  std::ofstream(path) << std::string(engine::kStoreMaxFileBytes + 1, '#');
  EXPECT_EQ(engine::load_store(path).error, engine::StoreError::TooLarge);
}

TEST_F(TempFolder, MissingFileIsReportedAsMissing) {
  EXPECT_EQ(engine::load_store(folder_ / "none.cfg").error, engine::StoreError::Missing);
}

TEST_F(TempFolder, UnknownSectionsAndKeysSurviveARewrite) {
  const auto path = folder_ / "best.cfg";
  std::ofstream(path) << "[future]\nshiny = [1, 2]\n\n[score]\nbest = 5\nmystery = \"keep\"\n";
  auto loaded = engine::load_store(path);
  ASSERT_TRUE(loaded.ok());
  loaded.file.set("score", "best", 9);
  ASSERT_EQ(engine::save_store(path, loaded.file), engine::StoreError::None);
  const auto again = engine::load_store(path);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.file.get("score", "best")->as_int(), 9);
  EXPECT_EQ(*again.file.get("score", "mystery")->as_text(), "keep");
  EXPECT_EQ(*again.file.get("future", "shiny"), StoreValue(StoreList{1, 2}));
}

TEST_F(TempFolder, FailedWriteLeavesTheOldFileIntact) {
  const auto path = folder_ / "campaign.cfg";
  StoreFile original;
  original.set("campaign", "version", 1);
  ASSERT_EQ(engine::save_store(path, original), engine::StoreError::None);
  // A directory where the temporary file must go makes the write fail.
  std::filesystem::create_directory(path.string() + ".tmp");
  StoreFile replacement;
  replacement.set("campaign", "version", 2);
  EXPECT_EQ(engine::save_store(path, replacement), engine::StoreError::WriteFailed);
  const auto back = engine::load_store(path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.file.get("campaign", "version")->as_int(), 1);
}

TEST_F(TempFolder, WriteCreatesTheFolderAndLeavesNoTemporary) {
  const auto path = folder_ / "new" / "best.cfg";
  StoreFile file;
  file.set("game", "difficulty", 1);
  ASSERT_EQ(engine::save_store(path, file), engine::StoreError::None);
  EXPECT_TRUE(engine::store_exists(path));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  EXPECT_TRUE(engine::delete_store(path));
  EXPECT_FALSE(engine::store_exists(path));
}

TEST(StoreFolder, FollowsXdgDataHome) {
  engine::set_user_data_dir_for_tests({});
  setenv("XDG_DATA_HOME", "/tmp/xdg_probe", 1);
  EXPECT_EQ(engine::user_data_dir(), std::filesystem::path("/tmp/xdg_probe/rovavedur"));
  setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored, as the XDG rules say
  setenv("HOME", "/home/pilot", 1);
  EXPECT_EQ(engine::user_data_dir(), std::filesystem::path("/home/pilot/.local/share/rovavedur"));
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
