/*
 * Moves store text between disk and memory, and settles where user data lives and who holds its
 * folder. Loading checks the file's kind and size, then passes its bytes to parse_store_text.
 * Saving goes the other way: the StoreFile becomes text, which reaches its final name through a
 * synced temporary and a rename. Failures come back as codes, messages or empty results, and text
 * about a system call must be taken from errno before the next call can change it.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/store/store.h"

namespace engine {
namespace {

// While this is empty, user_data_dir falls back to the environment, so setting an empty path again
// lifts the override.
std::filesystem::path data_dir_override;

// One write may take only part of the text, so the loop goes on from the offset reached: if 4 of
// 10 bytes are taken, the next call offers the 6 from offset 4. On false, errno still belongs to
// the failed write, and write_file_atomically reads it.
bool write_all(int descriptor, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
    if (count < 0) {
      // A signal came before any byte was taken, so the same range is offered again.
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
  // Links are followed, so a link to a regular file passes. A folder, or a path that cannot be
  // examined, is reported as Missing too.
  if (!std::filesystem::is_regular_file(path, error)) {
    result.error = StoreError::Missing;
    result.message = "no such file";
    return result;
  }
  // Refuse before reading, so a huge file never reaches memory or the parser.
  const auto size = std::filesystem::file_size(path, error);
  // A file of exactly kStoreMaxFileBytes is still accepted.
  if (error || size > kStoreMaxFileBytes) {
    result.error = error ? StoreError::Unreadable : StoreError::TooLarge;
    result.message = error ? error.message() : "file larger than the limit";
    return result;
  }
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  // A failed open sets failbit without eofbit and ends here. An empty file sets failbit on the
  // text stream only, so it reaches the parser as an empty string.
  if (!stream && !stream.eof()) {
    result.error = StoreError::Unreadable;
    result.message = "read failed";
    return result;
  }
  return parse_store_text(text.str());
}

StoreError write_file_atomically(const std::filesystem::path& path, const std::string& text, std::string* why) {
  const auto fail = [&](const std::filesystem::path& where, const std::string& reason) {
    if (why) *why = where.string() + ": " + reason;
    return StoreError::WriteFailed;
  };
  std::error_code error;
  // A bare file name has no parent path, and an empty path could be neither created nor opened for
  // the sync below.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, error);
  if (error) return fail(folder, "cannot create the folder: " + error.message());
  // A temporary left by a crash (or an empty folder in its place) is ours to clear; a folder with
  // something in it is not, and the write fails instead.
  const std::filesystem::path temporary = path.string() + ".tmp";
  if (std::filesystem::symlink_status(temporary, error).type() != std::filesystem::file_type::not_found) {
    std::filesystem::remove(temporary, error);
    if (error) return fail(temporary, "cannot clear a stale temporary: " + error.message());
  }
  // O_EXCL makes the open fail if the name has been taken again since it was cleared, so the text
  // never lands in somebody else's file.
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) return fail(temporary, std::strerror(errno));
  // The data must be on disk before the rename, or a power cut could leave the final name on a
  // file with missing contents. A failed write skips fsync, which keeps the write's errno.
  const bool written = write_all(descriptor, text) && ::fsync(descriptor) == 0;
  // Copied now because close may overwrite errno.
  const std::string write_error = written ? std::string() : std::strerror(errno);
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed) {
    const std::string reason = written ? std::strerror(errno) : write_error;
    std::filesystem::remove(temporary, error);
    return fail(temporary, reason);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::filesystem::remove(temporary, error);
    return fail(path, "cannot replace the file: " + reason);
  }
  // The rename lives in the folder: without this a power cut can bring back the old file.
  const int folder_descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Some file systems answer EINVAL to fsync on a folder, and that is accepted. Any other failure
  // returns WriteFailed although the rename is done, so the new text may already be in place.
  if (folder_descriptor < 0 || (::fsync(folder_descriptor) != 0 && errno != EINVAL)) {
    const std::string sync_error = std::strerror(errno);
    if (folder_descriptor >= 0) ::close(folder_descriptor);
    return fail(folder, "cannot sync the folder: " + sync_error);
  }
  ::close(folder_descriptor);
  return StoreError::None;
}

StoreError save_store(const std::filesystem::path& path, const StoreFile& file, std::string* why) {
  return write_file_atomically(path, file.to_text(), why);
}

// With label "old", the file a.toml becomes a.toml.old, then a.toml.old-2 if that is taken, and so
// on up to -9999. On nullopt the file has not been moved.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path, const std::string& label) {
  for (int copy = 1; copy < 10000; ++copy) {
    std::string name = path.string();
    name.append(".").append(label);
    if (copy > 1) name.append("-").append(std::to_string(copy));
    const std::filesystem::path kept(name);
    // The kernel checks for a free name and moves the file in one step, so nothing can take the
    // name in between.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return kept;
    if (errno == EEXIST) continue;
    // Folders that cannot refuse a replacement: take only a name that is free.
    std::error_code error;
    if (errno != EINVAL || std::filesystem::exists(std::filesystem::symlink_status(kept, error))) return std::nullopt;
    if (::rename(path.c_str(), kept.c_str()) == 0) return kept;
    return std::nullopt;
  }
  return std::nullopt;
}

bool store_exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool delete_store(const std::filesystem::path& path) {
  std::error_code error;
  // A missing file gives false, just as a failed removal does.
  return std::filesystem::remove(path, error) && !error;
}

std::filesystem::path user_data_dir() {
  if (!data_dir_override.empty()) return data_dir_override;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG convention asks; otherwise the data would move
  // with the working directory.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "rovavedur";
  const char* home = std::getenv("HOME");
  const std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::path("/tmp");
  return base / ".local" / "share" / "rovavedur";
}

void set_user_data_dir_for_tests(const std::filesystem::path& folder) { data_dir_override = folder; }

// Failure is not thrown: the caller learns the outcome from state_ and reason_. The descriptor
// stays open only when the lock is held.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    reason_ = folder.string() + ": cannot create the folder: " + error.message();
    return;
  }
  descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    reason_ = folder.string() + ": " + std::strerror(errno);
    return;
  }
  // LOCK_NB returns at once instead of waiting. The lock belongs to this open descriptor, so the
  // kernel drops it even after a crash, and a second DataFolderLock on the same folder is refused
  // within one process too.
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
  reason_ = folder.string() + ": " + std::strerror(errno);
  ::close(descriptor_);
  descriptor_ = -1;
}

DataFolderLock::~DataFolderLock() {
  // Closing the descriptor is what releases the lock.
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
