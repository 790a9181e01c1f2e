/*
 * Tests a key-value store from text parsing up to files on disk and the lock on their folder. The
 * value and parsing tests stay in memory, where text goes through parse_store_text and a StoreFile
 * goes back out through to_text. The TempFolder tests work on real files, chiefly through
 * save_store and load_store, and also inspect what is left beside the target: a temporary, a copy
 * set aside or the previous version. Failures are expected as StoreError values, with the reason
 * text checked where the test asks for it.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::StoreFile;
using engine::StoreList;
using engine::StoreMap;
using engine::StoreValue;

// Gives each test a folder named after it, so tests of different names running side by side do not
// share files.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("rovavedur_store_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted run may have left, since TearDown does not run when the process dies.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

// Writes the file to text and parses it again. A parse failure is recorded without stopping the
// test, because a fatal assertion cannot be used in a function that returns a value; callers then
// check the file they get back.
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
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an integer passing through one
  // would come back as 9007199254740992. The literal with the control character is split in two
  // because a hex escape would otherwise take the following b as another digit.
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
    // Stops here on a missing key, since the next line dereferences the pointer.
    ASSERT_NE(read, nullptr) << c.name;
    EXPECT_EQ(*read, c.value) << c.name;
  }
  EXPECT_TRUE(back.get("values", "integer")->is_int());
  // 3.0 must be written in a form that still reads as a real, not as the integer 3.
  EXPECT_TRUE(back.get("values", "whole_real")->is_real());
}

TEST(StoreValues, KeysThatNeedQuotingAndTopLevelKeysSurvive) {
  StoreFile file;
  // An empty section name addresses the top level.
  file.set("", "top", 1);
  // Written without quotes, the dots would split this key into three nested parts.
  file.set("section with space", "key.with.dots", "x");
  file.set("score", "best", 10);
  const StoreFile back = round_trip(file);
  EXPECT_EQ(back.get("", "top")->as_int(), 1);
  EXPECT_EQ(*back.get("section with space", "key.with.dots")->as_text(), "x");
  EXPECT_EQ(back.get("score", "best")->as_int(), 10);
  EXPECT_FALSE(back.has("score", "top"));
}

// A top-level key named like a section the writer fills (or the other way round) is replaced:
// keeping both would write a name twice, and the next read would refuse the whole file.
TEST(StoreValues, ASectionAndATopLevelKeyOfOneNameNeverCoexist) {
  const struct {
    const char* name;
    const char* text;
    const char* section;
  } cases[] = {
      {"text in a section's place", "progress = \"all\"\n[hints]\nq_done = true\n", "progress"},
      {"integer in a section's place", "score = 5\n", "score"},
      {"inline table in a section's place", "meta = { chips = 3 }\n", "meta"},
      {"list of tables in a section's place", "[[endless]]\nbest_cycle = 2\n", "endless"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto loaded = engine::parse_store_text(c.text);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    // Two copies, because set and ensure_section can both bring a section into being and both have
    // to remove the top-level key of that name.
    StoreFile first = loaded.file, second = loaded.file;
    first.set(c.section, "written", 1);
    second.ensure_section(c.section);
    for (const StoreFile& written : {first, second}) {
      const StoreFile back = round_trip(written);
      // The old value must be gone after a write and a read, not just hidden in memory.
      EXPECT_FALSE(back.has("", c.section));
      EXPECT_TRUE(back.has_section(c.section));
    }
    // Removing the old key must not cost the entry whose write caused the removal.
    EXPECT_EQ(round_trip(first).get(c.section, "written")->as_int(), 1);
  }
  StoreFile file;
  file.set("score", "best", 1);
  file.set("", "score", 2);  // the other way round: the key replaces the section
  EXPECT_EQ(round_trip(file).get("", "score")->as_int(), 2);
  EXPECT_FALSE(round_trip(file).has_section("score"));
}

// A table named "" is not the top level: its entries must not join the top-level keys, and the
// writer's text must read back as the same text.
TEST(StoreParsing, ATableWithAnEmptyNameStaysAMapOfItsOwn) {
  auto loaded = engine::parse_store_text("top = 1\n\"\".tail = \"x\"\n");
  ASSERT_TRUE(loaded.ok()) << loaded.message;
  EXPECT_FALSE(loaded.file.has("", "tail"));
  // The empty section is the top level and the empty key is the table's name, so this fetches the
  // table as one map value.
  ASSERT_NE(loaded.file.get("", ""), nullptr);
  EXPECT_EQ(*loaded.file.get("", ""), StoreValue(StoreMap{{"tail", "x"}}));
  const std::string written = loaded.file.to_text();
  auto again = engine::parse_store_text(written);
  ASSERT_TRUE(again.ok()) << again.message << "\n" << written;
  // Text is compared with text: writing what was just read has to give the same bytes, or a file
  // would change with repeated saves.
  EXPECT_EQ(again.file.to_text(), written);
}

TEST(StoreParsing, MalformedTextIsAnErrorNotACrash) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "[";
  // The parser builds one table per part of a dotted key by recursion: these would overflow its stack.
  std::string long_key = "k", long_header = "[h";
  // Each pass adds one part, so the key ends up with 30001 parts, and so does the header.
  for (int i = 0; i < 30000; ++i) long_key += ".k", long_header += ".h";
  std::string keys_in_inline_tables = "a = ";
  // The first 401 characters of the long key hold 201 parts. With 200 tables inside one another
  // that makes 200 * 201 = 40200 levels, although no single key comes near the length of the other
  // cases.
  for (int i = 0; i < 200; ++i) keys_in_inline_tables += "{ " + std::string(long_key, 0, 401) + " = ";
  keys_in_inline_tables += "1" + std::string(200, '}');
  // The binary case passes its length explicitly, because a zero byte at the start would otherwise
  // end the string at once.
  const std::pair<const char*, std::string> cases[] = {
      {"truncated table", "[score\nbest = 1"},
      {"truncated string", "[a]\nk = \"open"},
      {"bad escape", "[a]\nk = \"\\q\""},
      {"huge integer", "[a]\nk = 99999999999999999999999999"},
      {"deep nesting", "[a]\nk = " + deep},
      {"binary garbage", std::string("\x00\xff\xfe[\x01\x02=\x03", 9)},
      {"duplicate key", "[a]\nk = 1\nk = 2"},
      {"bare value", "= 3"},
      {"a dotted key of 30000 parts", "[a]\n" + long_key + " = 1\n"},
      {"a header of 30000 parts", long_header + "]\nk = 1\n"},
      {"dotted keys in nested inline tables", keys_in_inline_tables},
  };
  for (const auto& [name, text] : cases) {
    const auto result = engine::parse_store_text(text);
    EXPECT_FALSE(result.ok()) << name;
    // Limits on depth report the same error as broken syntax, so a caller needs one branch for
    // text that cannot be used.
    EXPECT_EQ(result.error, engine::StoreError::ParseError) << name;
  }
}

TEST_F(TempFolder, OversizedFileIsRefusedBeforeParsing) {
  const auto path = folder_ / "big.cfg";
  // The stream is a temporary that closes at the end of the statement, so the whole file is on
  // disk before it is loaded. One byte over the limit must be enough.
  std::ofstream(path) << std::string(engine::kStoreMaxFileBytes + 1, '#');
  EXPECT_EQ(engine::load_store(path).error, engine::StoreError::TooLarge);
}

TEST_F(TempFolder, MissingFileIsReportedAsMissing) {
  // The folder exists and the file does not. This has its own code, so a first start can be told
  // from a damaged file.
  EXPECT_EQ(engine::load_store(folder_ / "none.cfg").error, engine::StoreError::Missing);
}

TEST_F(TempFolder, UnknownSectionsAndKeysSurviveARewrite) {
  const auto path = folder_ / "best.cfg";
  std::ofstream(path) << "[future]\nshiny = [1, 2]\n\n[score]\nbest = 5\nmystery = \"keep\"\n";
  auto loaded = engine::load_store(path);
  ASSERT_TRUE(loaded.ok());
  // Changes one known key. The save writes the loaded file back whole, so the entries this code
  // does not know go along with it.
  loaded.file.set("score", "best", 9);
  ASSERT_EQ(engine::save_store(path, loaded.file), engine::StoreError::None);
  const auto again = engine::load_store(path);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.file.get("score", "best")->as_int(), 9);
  EXPECT_EQ(*again.file.get("score", "mystery")->as_text(), "keep");
  EXPECT_EQ(*again.file.get("future", "shiny"), StoreValue(StoreList{1, 2}));
}

// A dotted key reads as maps nested one level per part, and the writer spells those maps inline,
// which the reader takes only so deep: a key deeper than that is dropped, never written into a file
// that the next start would refuse, and the rest of the file survives a save and a restart.
TEST_F(TempFolder, KeysNestedDeeperThanTheReaderTakesAreDroppedAndTheRestSurvives) {
  const struct {
    // A key with n dots has n + 1 parts: 255 dots make 256 levels, the deepest kept, and 256 dots
    // make 257, the first dropped.
    int dots;
    bool kept;
  } cases[] = {{254, true}, {255, true}, {256, false}, {400, false}};
  for (const auto& [dots, kept] : cases) {
    std::string deep_key = "k";
    for (int i = 0; i < dots; ++i) deep_key += ".k";
    const auto path = folder_ / "best.cfg";
    std::ofstream(path) << "[score]\nbest = 5\n" << deep_key << " = 1\n";
    auto loaded = engine::load_store(path);
    // The reader takes dotted keys deeper than the writer can spell inline, so even 400 dots load
    // here; the loss happens on saving.
    ASSERT_TRUE(loaded.ok()) << dots << ": " << loaded.message;
    // Dropping a key that is too deep does not count as a failed save.
    ASSERT_EQ(engine::save_store(path, loaded.file), engine::StoreError::None) << dots;
    const auto again = engine::load_store(path);
    ASSERT_TRUE(again.ok()) << dots << ": " << again.message;
    EXPECT_EQ(again.file.get("score", "best")->as_int(), 5) << dots;
    // The outermost part, k, is looked up under score. It must be absent altogether, not present
    // with its lower levels cut off.
    EXPECT_EQ(again.file.has("score", "k"), kept) << dots;
  }
}

// Values the game itself sets are held to the same depth when written.
TEST(StoreValues, AValueNestedTooDeepIsLeftOutOfTheText) {
  StoreValue deep = 1;
  // Each pass wraps the previous value in a list of one element, which leaves the number under 300
  // lists.
  for (int i = 0; i < 300; ++i) deep = StoreValue(StoreList{deep});
  StoreFile file;
  file.set("future", "deep", deep);
  file.set("future", "plain", 2);
  const StoreFile again = round_trip(file);
  // round_trip has already required the text to parse, so the deep value was left out by the
  // writer and not refused by the reader.
  EXPECT_FALSE(again.has("future", "deep"));
  ASSERT_TRUE(again.has("future", "plain"));
  EXPECT_EQ(again.get("future", "plain")->as_int(), 2);
}

TEST_F(TempFolder, FailedWriteLeavesTheOldFileIntact) {
  const auto path = folder_ / "campaign.cfg";
  StoreFile original;
  original.set("campaign", "version", 1);
  ASSERT_EQ(engine::save_store(path, original), engine::StoreError::None);
  // A folder holding something where the temporary file must go makes the write fail.
  std::filesystem::create_directory(path.string() + ".tmp");
  // The file inside matters: an empty folder at the temporary name is cleared and the save
  // succeeds, as the next test shows, but one with contents must stay.
  std::ofstream(path.string() + ".tmp/someone_elses") << "kept";
  StoreFile replacement;
  replacement.set("campaign", "version", 2);
  std::string why;
  EXPECT_EQ(engine::save_store(path, replacement, &why), engine::StoreError::WriteFailed);
  // The reason names the temporary, which is the path that could not be written, and not the final
  // file.
  EXPECT_NE(why.find("campaign.cfg.tmp"), std::string::npos) << why;
  const auto back = engine::load_store(path);
  ASSERT_TRUE(back.ok());
  // The old version survives because the new data goes to the temporary first and replaces the
  // target only once it is complete.
  EXPECT_EQ(back.file.get("campaign", "version")->as_int(), 1);
  EXPECT_TRUE(std::filesystem::exists(path.string() + ".tmp/someone_elses"));
}

// What a crash or another program left at the temporary name is cleared, never written through.
TEST_F(TempFolder, StaleTemporariesAreClearedBeforeWriting) {
  const auto path = folder_ / "best.cfg";
  const std::filesystem::path temporary = path.string() + ".tmp";
  const std::filesystem::path elsewhere = folder_ / "elsewhere.txt";
  const std::function<void()> leave_behind[] = {
      [&] { std::ofstream(temporary) << "[half"; },
      [&] { std::filesystem::create_directory(temporary); },
      [&] {
        std::ofstream(elsewhere) << "untouched";
        // Opening the temporary name for writing would follow this link and overwrite the other
        // file, so the link itself has to be removed first.
        std::filesystem::create_symlink(elsewhere, temporary);
      },
  };
  int version = 0;
  for (const auto& leave : leave_behind) {
    SCOPED_TRACE(version);
    leave();
    StoreFile file;
    // The version rises before each save, giving 1, 2 and 3, so a file left from an earlier pass
    // cannot satisfy the check below.
    file.set("game", "version", ++version);
    std::string why;
    ASSERT_EQ(engine::save_store(path, file, &why), engine::StoreError::None) << why;
    EXPECT_EQ(engine::load_store(path).file.get("game", "version")->as_int(), version);
    // symlink_status looks at the name itself. A plain exists() follows links and would miss one
    // whose target is gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
  }
  // Checked after the loop, once the save that met the link has run.
  std::ifstream kept(elsewhere);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "untouched");
}

// A failed write says which file failed and why, for the player's console.
TEST_F(TempFolder, FailedWritesNameTheFileAndTheReason) {
  // A file cannot be renamed over a folder, so this save gets as far as its last step and fails
  // there.
  std::filesystem::create_directory(folder_ / "best.cfg");
  // A regular file stands where a parent folder is needed, so this save fails before anything can
  // be written.
  std::ofstream(folder_ / "not_a_folder") << "x";
  const struct {
    const char* name;
    std::filesystem::path path;
    const char* named;
  } cases[] = {
      {"a folder in the file's place", folder_ / "best.cfg", "best.cfg: cannot replace the file"},
      {"a file in the folder's place", folder_ / "not_a_folder" / "best.cfg", "not_a_folder: cannot create"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    // An empty store is enough, as the failure comes from the path and not from the contents.
    EXPECT_EQ(engine::save_store(c.path, StoreFile{}, &why), engine::StoreError::WriteFailed);
    EXPECT_NE(why.find(c.named), std::string::npos) << why;
    // In the first case the temporary could be created and has to be cleaned up after the failed
    // replacement. In the second nothing can exist below a regular file.
    EXPECT_FALSE(std::filesystem::exists(c.path.string() + ".tmp"));
  }
}

// Every unusable file moved aside keeps its own copy.
TEST_F(TempFolder, SetAsideNeverReplacesAnEarlierCopy) {
  const auto path = folder_ / "best.cfg";
  const char* const damaged[] = {"first", "second", "third"};
  std::vector<std::filesystem::path> kept;
  for (const char* text : damaged) {
    std::ofstream(path) << text;
    const auto moved = engine::set_aside(path, "bad");
    ASSERT_TRUE(moved) << text;
    kept.push_back(*moved);
  }
  // The first copy takes the bare suffix and counting starts at 2 when that name is taken, giving
  // .bad, .bad-2 and .bad-3.
  EXPECT_EQ(kept, (std::vector<std::filesystem::path>{path.string() + ".bad", path.string() + ".bad-2",
                                                      path.string() + ".bad-3"}));
  for (size_t i = 0; i < kept.size(); ++i) {
    std::ifstream in(kept[i]);
    // Comparing contents in order shows that a later move did not overwrite or rename an earlier
    // copy.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged[i]);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(engine::set_aside(path, "bad"));  // nothing left to move
}

TEST_F(TempFolder, OneLockPerDataFolder) {
  const auto data = folder_ / "data";
  {
    // Taking the lock also creates the folder, which is why the directory check below can pass
    // without any setup.
    engine::DataFolderLock first(data);
    EXPECT_EQ(first.state(), engine::DataFolderLock::State::Held);
    EXPECT_TRUE(std::filesystem::is_directory(data));
    // Both holders live in this process, so the lock has to conflict between objects. A POSIX
    // fcntl record lock belongs to the process and would be granted twice.
    engine::DataFolderLock second(data);
    EXPECT_EQ(second.state(), engine::DataFolderLock::State::HeldElsewhere);
    // A different folder has its own lock, even while the first is held.
    EXPECT_EQ(engine::DataFolderLock(folder_ / "other").state(), engine::DataFolderLock::State::Held);
  }
  EXPECT_EQ(engine::DataFolderLock(data).state(), engine::DataFolderLock::State::Held);  // released with its holder
  std::ofstream(folder_ / "a_file") << "x";
  // The folder cannot be created below a regular file. That is reported apart from HeldElsewhere,
  // so a caller can tell a broken location from a second running instance.
  engine::DataFolderLock impossible(folder_ / "a_file" / "data");
  EXPECT_EQ(impossible.state(), engine::DataFolderLock::State::Unavailable);
  EXPECT_NE(impossible.reason().find("a_file"), std::string::npos);
}

TEST_F(TempFolder, WriteCreatesTheFolderAndLeavesNoTemporary) {
  // The parent folder "new" does not exist yet, so the save has to create it before writing the
  // temporary.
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
  // Clears any folder set for tests, so that user_data_dir() goes by the environment variables set
  // below.
  engine::set_user_data_dir_for_tests({});
  setenv("XDG_DATA_HOME", "/tmp/xdg_probe", 1);
  EXPECT_EQ(engine::user_data_dir(), std::filesystem::path("/tmp/xdg_probe/rovavedur"));
  setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored, as the XDG rules say
  // The fallback is built from HOME, so it is set to a known value as well.
  setenv("HOME", "/home/pilot", 1);
  EXPECT_EQ(engine::user_data_dir(), std::filesystem::path("/home/pilot/.local/share/rovavedur"));
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
