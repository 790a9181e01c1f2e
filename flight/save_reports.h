// flight/save_reports: what the player is told on stderr about the save files. A failed write is
// one line naming the file and the reason, told once per file until a write of it succeeds
// again, so a writer that fails on every change does not flood the console.
//   note_write  after each write of a file: `why` is empty when it succeeded
//   set_aside   moves an unusable file out of the way, never over an earlier copy, and says so
#pragma once

#include <filesystem>
#include <set>
#include <string>

class SaveReports {
 public:
  void note_write(const std::filesystem::path& file, const std::string& why);
  // `problem` says what is wrong with the file; false (told once) when it could not be moved,
  // and the caller must then leave it in place.
  bool set_aside(const std::filesystem::path& file, const std::string& label, const std::string& problem);

 private:
  std::set<std::filesystem::path> failing_;
};
