// One game at a time saves in a data folder: two writing at once would tear each other's files.
#include <iostream>
#include <memory>

#include "flight/flight.h"

void Flight::claim_data_folder() {
  if (!persist_results || data_folder_lock) return;
  const std::filesystem::path folder = engine::user_data_dir();
  data_folder_lock = std::make_unique<engine::DataFolderLock>(folder);
  switch (data_folder_lock->state()) {
    case engine::DataFolderLock::State::Held: break;
    case engine::DataFolderLock::State::HeldElsewhere:
      std::cerr << "rovavedur: another game is using " << folder.string() << "; this one plays without saving\n";
      persist_results = false;
      break;
    case engine::DataFolderLock::State::Unavailable:
      // Saving may still work (the writes say so if not); only the guard against a second game is missing.
      std::cerr << "rovavedur: cannot lock the data folder: " << data_folder_lock->reason() << "\n";
      break;
  }
}
