// The store's writes are watched through fsync: this executable's own fsync notes what each
// descriptor is before handing the call to the C library.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/store.h"

namespace {

std::vector<std::filesystem::path> synced;  // in the order fsync was called

std::filesystem::path path_of(int descriptor) {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

}  // namespace

extern "C" int fsync(int descriptor) {
  synced.push_back(path_of(descriptor));
  using Fsync = int (*)(int);
  static const auto real_fsync = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  return real_fsync(descriptor);
}

namespace {

// Without the folder's own sync a power cut after the rename can bring the old file back.
TEST(FolderSync, TheFolderIsSyncedAfterTheFileIsRenamedIntoIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("rovavedur_sync_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  synced.clear();
  engine::StoreFile file;
  file.set("score", "best", 3);
  ASSERT_EQ(engine::save_store(folder / "best.cfg", file), engine::StoreError::None);
  const std::filesystem::path real_folder = std::filesystem::canonical(folder);
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[0], real_folder / "best.cfg.tmp");  // the data, before the rename
  EXPECT_EQ(synced[1], real_folder);                   // the rename, after it
  std::filesystem::remove_all(folder);
}

}  // namespace
