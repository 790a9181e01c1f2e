/*
 * Converts StoreValue data to the type asked for and keeps a StoreFile's sections and entries in
 * the order they were first added, found by searching front to back. Keys outside any section live
 * in a section named "". A name may be a section or a key of "", not both, so set and
 * ensure_section call make_room before they add anything.
 */
#include <algorithm>

#include "engine/store/store.h"

namespace engine {

std::optional<int64_t> StoreValue::as_int() const {
  if (auto* integer = std::get_if<int64_t>(&data)) return *integer;
  if (auto* real = std::get_if<double>(&data)) {
    // The bound sits just under the int64_t limit of about 9.223e18, since casting a real outside
    // the range is undefined. Inside it the cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (!(*real >= -9.2e18 && *real <= 9.2e18)) return std::nullopt;  // also rejects NaN
    return int64_t(*real);
  }
  return std::nullopt;
}

std::optional<double> StoreValue::as_real() const {
  if (auto* real = std::get_if<double>(&data)) return *real;
  // Integers beyond 2^53 may be rounded here.
  if (auto* integer = std::get_if<int64_t>(&data)) return double(*integer);
  return std::nullopt;
}

std::optional<bool> StoreValue::as_bool() const {
  if (auto* flag = std::get_if<bool>(&data)) return *flag;
  return std::nullopt;
}

StoreFile::Section* StoreFile::find_section(const std::string& name) {
  auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == name; });
  return found == sections_.end() ? nullptr : &*found;
}

const StoreFile::Section* StoreFile::find_section(const std::string& name) const {
  auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == name; });
  return found == sections_.end() ? nullptr : &*found;
}

bool StoreFile::has(const std::string& section, const std::string& key) const { return get(section, key) != nullptr; }

// The pointer leads into the store itself, so do not keep it across a set or erase.
const StoreValue* StoreFile::get(const std::string& section, const std::string& key) const {
  const Section* found = find_section(section);
  if (!found) return nullptr;
  for (const auto& [entry_key, value] : found->entries) {
    if (entry_key == key) return &value;
  }
  return nullptr;
}

// The newcomer wins: setting audio/volume drops a top-level key "audio", and setting a top-level
// key "audio" drops the whole section [audio].
void StoreFile::make_room(const std::string& section, const std::string& key) {
  if (!section.empty())
    erase("", section);
  else
    std::erase_if(sections_, [&](const Section& s) { return !s.name.empty() && s.name == key; });
}

void StoreFile::ensure_section(const std::string& section) {
  // For the section "" the empty key matches no named section, so nothing is dropped.
  make_room(section, {});
  if (!find_section(section)) sections_.push_back({section, {}});
}

void StoreFile::set(const std::string& section, const std::string& key, StoreValue value) {
  make_room(section, key);
  // Looked up only after make_room, which may erase sections and so move the others.
  Section* found = find_section(section);
  if (!found) {
    sections_.push_back({section, {}});
    found = &sections_.back();
  }
  for (auto& [entry_key, entry_value] : found->entries) {
    if (entry_key == key) {
      // Overwriting in place keeps the key's position in the written file.
      entry_value = std::move(value);
      return;
    }
  }
  found->entries.emplace_back(key, std::move(value));
}

void StoreFile::erase(const std::string& section, const std::string& key) {
  Section* found = find_section(section);
  if (!found) return;
  std::erase_if(found->entries, [&](const auto& entry) { return entry.first == key; });
}

bool StoreFile::has_section(const std::string& section) const { return find_section(section) != nullptr; }

std::vector<std::string> StoreFile::sections() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

std::vector<std::string> StoreFile::keys(const std::string& section) const {
  std::vector<std::string> names;
  if (const Section* found = find_section(section)) {
    for (const auto& entry : found->entries) names.push_back(entry.first);
  }
  return names;
}

}  // namespace engine
