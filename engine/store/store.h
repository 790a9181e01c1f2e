// engine/store: typed sectioned key-value files (TOML), the per-user data folder, atomic writes.
//   StoreValue     integer, real, bool, text, list, keyed map; each reads back with its type
//   StoreFile      sections of keys; unknown sections and keys survive a rewrite. Keys outside
//                  any section live in the section named ""; a section replaces a top-level key
//                  of its name (and the other way round), so the text always parses. A value
//                  nested deeper than the reader takes (a long dotted key) is dropped, with a
//                  message on stderr, when read and when written.
//   load / save    never throw: a bad or oversized file, or one whose keys nest deeper than the
//                  parser can follow, is an error result
//   set_aside      moves an unusable file out of the way, never over an earlier copy
//   user_data_dir  $XDG_DATA_HOME/rovavedur (default ~/.local/share/rovavedur)
//   DataFolderLock one process at a time writes in a data folder
// It knows nothing of the game's keys or defaults.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct StoreValue;
using StoreList = std::vector<StoreValue>;
using StoreMap = std::map<std::string, StoreValue>;

struct StoreValue {
  std::variant<int64_t, double, bool, std::string, StoreList, StoreMap> data = int64_t{0};

  StoreValue() = default;
  StoreValue(int v) : data(int64_t{v}) {}
  StoreValue(int64_t v) : data(v) {}
  StoreValue(double v) : data(v) {}
  StoreValue(bool v) : data(v) {}
  StoreValue(const char* v) : data(std::string(v)) {}
  StoreValue(std::string v) : data(std::move(v)) {}
  StoreValue(StoreList v) : data(std::move(v)) {}
  StoreValue(StoreMap v) : data(std::move(v)) {}

  bool is_int() const { return std::holds_alternative<int64_t>(data); }
  bool is_real() const { return std::holds_alternative<double>(data); }
  bool is_bool() const { return std::holds_alternative<bool>(data); }
  bool is_text() const { return std::holds_alternative<std::string>(data); }
  bool is_list() const { return std::holds_alternative<StoreList>(data); }
  bool is_map() const { return std::holds_alternative<StoreMap>(data); }
  // Numbers read as either kind; other types give nullopt.
  std::optional<int64_t> as_int() const;
  std::optional<double> as_real() const;
  std::optional<bool> as_bool() const;
  const std::string* as_text() const { return std::get_if<std::string>(&data); }
  const StoreList* as_list() const { return std::get_if<StoreList>(&data); }
  const StoreMap* as_map() const { return std::get_if<StoreMap>(&data); }

  bool operator==(const StoreValue&) const = default;
};

class StoreFile {
 public:
  bool has(const std::string& section, const std::string& key) const;
  const StoreValue* get(const std::string& section, const std::string& key) const;
  void set(const std::string& section, const std::string& key, StoreValue value);
  void erase(const std::string& section, const std::string& key);
  bool has_section(const std::string& section) const;
  void ensure_section(const std::string& section);
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(const std::string& section) const;

  // TOML text of the whole file.
  std::string to_text() const;

  bool operator==(const StoreFile&) const = default;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, StoreValue>> entries;
    bool operator==(const Section&) const = default;
  };
  // A name is a section or a top-level key, never both (the text would not parse): what is
  // written now replaces the other.
  void make_room(const std::string& section, const std::string& key);
  Section* find_section(const std::string& name);
  const Section* find_section(const std::string& name) const;
  std::vector<Section> sections_;
};

enum class StoreError { None, Missing, TooLarge, Unreadable, ParseError, WriteFailed };

struct StoreLoadResult {
  StoreFile file;
  StoreError error = StoreError::None;
  std::string message;
  bool ok() const { return error == StoreError::None; }
};

constexpr std::uintmax_t kStoreMaxFileBytes = 1 << 20;

StoreLoadResult parse_store_text(const std::string& text);
StoreLoadResult load_store(const std::filesystem::path& path);
// Writes path + ".tmp" (a stale file or empty folder of that name is cleared first), fsyncs it,
// renames it over path and fsyncs the folder, so that the new file survives a power cut. On
// failure the old file is left as it was and `why` (when given) names the file and the reason.
StoreError save_store(const std::filesystem::path& path, const StoreFile& file, std::string* why = nullptr);
// Writes any text atomically the same way (creates the parent folder).
StoreError write_file_atomically(const std::filesystem::path& path, const std::string& text,
                                 std::string* why = nullptr);
// Renames `path` to path + "." + label, or path + "." + label + "-2", "-3", ... when that name is
// taken, never replacing a file; the name it now has, or none when it could not be moved.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path, const std::string& label);
bool store_exists(const std::filesystem::path& path);
bool delete_store(const std::filesystem::path& path);

// $XDG_DATA_HOME/rovavedur or ~/.local/share/rovavedur; not created until something is written.
std::filesystem::path user_data_dir();
// Tests point the game at a temporary folder; an empty path returns to the default.
void set_user_data_dir_for_tests(const std::filesystem::path& folder);

// An advisory lock (flock) on a data folder, made if missing, held while the object lives. A
// second holder of the same folder, in this process or another, is refused.
class DataFolderLock {
 public:
  enum class State { Held, HeldElsewhere, Unavailable };
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // Why the lock is not held (Unavailable), for a message.
  const std::string& reason() const { return reason_; }

 private:
  int descriptor_ = -1;
  State state_ = State::Unavailable;
  std::string reason_;
};

}  // namespace engine
