#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/store/store.h"

namespace engine {
namespace {

std::filesystem::path data_dir_override;

bool write_all(int descriptor, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += size_t(count);
  }
  return true;
}

}  // namespace

StoreLoadResult load_store(const std::filesystem::path& path) {
  StoreLoadResult result;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    result.error = StoreError::Missing;
    result.message = "no such file";
    return result;
  }
  // Refuse before reading, so a huge file never reaches memory or the parser.
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kStoreMaxFileBytes) {
    result.error = error ? StoreError::Unreadable : StoreError::TooLarge;
    result.message = error ? error.message() : "file larger than the limit";
    return result;
  }
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  if (!stream && !stream.eof()) {
    result.error = StoreError::Unreadable;
    result.message = "read failed";
    return result;
  }
  return parse_store_text(text.str());
}

StoreError write_file_atomically(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  const std::filesystem::path temporary = path.string() + ".tmp";
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return StoreError::WriteFailed;
  const bool written = write_all(descriptor, text) && ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    std::filesystem::remove(temporary, error);
    return StoreError::WriteFailed;
  }
  return StoreError::None;
}

StoreError save_store(const std::filesystem::path& path, const StoreFile& file) {
  return write_file_atomically(path, file.to_text());
}

bool store_exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool delete_store(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::remove(path, error) && !error;
}

std::filesystem::path user_data_dir() {
  if (!data_dir_override.empty()) return data_dir_override;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "rovavedur";
  const char* home = std::getenv("HOME");
  const std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::path("/tmp");
  return base / ".local" / "share" / "rovavedur";
}

void set_user_data_dir_for_tests(const std::filesystem::path& folder) { data_dir_override = folder; }

}  // namespace engine
