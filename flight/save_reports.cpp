/*
 * Prints save-file trouble to stderr once per file: inserting into the set of failing files
 * decides whether a line is printed, an empty reason removes the file again, and a failed move
 * shares that gate.
 */
#include "flight/save_reports.h"

#include <iostream>

#include "engine/store/store.h"

void SaveReports::note_write(const std::filesystem::path& file, const std::string& why) {
  if (why.empty()) {
    failing_.erase(file);
    return;
  }
  if (failing_.insert(file).second) std::cerr << "rovavedur: not saved: " << why << "\n";
}

bool SaveReports::set_aside(const std::filesystem::path& file, const std::string& label, const std::string& problem) {
  if (const auto kept = engine::set_aside(file, label)) {
    std::cerr << "rovavedur: " << file.string() << " " << problem << "; kept as " << kept->string() << "\n";
    return true;
  }
  note_write(file, file.string() + ": " + problem + ", and it could not be moved aside; left as it is");
  return false;
}
