// TOML reading (toml++) and writing (our own emitter, so that reals always keep a decimal point
// and texts keep their UTF-8 as written).
#include <toml++/toml.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/store/store.h"

namespace engine {
namespace {

StoreValue from_toml(const toml::node& node) {
  if (auto integer = node.as_integer()) return StoreValue(int64_t(integer->get()));
  if (auto real = node.as_floating_point()) return StoreValue(real->get());
  if (auto flag = node.as_boolean()) return StoreValue(flag->get());
  if (auto text = node.as_string()) return StoreValue(text->get());
  if (auto array = node.as_array()) {
    StoreList list;
    for (const toml::node& element : *array) list.push_back(from_toml(element));
    return StoreValue(std::move(list));
  }
  if (auto table = node.as_table()) {
    StoreMap map;
    for (const auto& [key, value] : *table) map[std::string(key.str())] = from_toml(value);
    return StoreValue(std::move(map));
  }
  // Dates and times have no game meaning; keep them readable as text.
  std::ostringstream text;
  node.visit([&](const auto& leaf) { text << leaf; });
  return StoreValue(text.str());
}

// toml++ refuses a list or inline map nested deeper than TOML_MAX_NESTED_VALUES (each value
// counting as one level, the innermost included), yet builds deeper maps from long dotted keys.
// The writer spells every map inside a section inline, so only values within that many levels can
// be written and read back.
bool nests_within(const StoreValue& value, int levels) {
  if (levels < 1) return false;
  if (const StoreList* list = value.as_list()) {
    for (const StoreValue& element : *list)
      if (!nests_within(element, levels - 1)) return false;
  } else if (const StoreMap* map = value.as_map()) {
    for (const auto& [key, element] : *map)
      if (!nests_within(element, levels - 1)) return false;
  }
  return true;
}

// False (with a message) for a value the reader would refuse once written.
bool writable(const std::string& section, const std::string& key, const StoreValue& value) {
  if (nests_within(value, TOML_MAX_NESTED_VALUES)) return true;
  std::cerr << "rovavedur: store: dropped key \"" << key << "\" of [" << section << "]: nested deeper than "
            << TOML_MAX_NESTED_VALUES << " levels\n";
  return false;
}

// toml++ builds the tables of a dotted key or header by recursion with no limit of its own (a key
// of some ten thousand parts overflows the stack), so the text is measured before it is parsed.
// Text within this many levels parses; deeper keys than TOML_MAX_NESTED_VALUES are then dropped.
constexpr int MAX_KEY_NESTING = 4 * TOML_MAX_NESTED_VALUES;

bool is_bare_key_char(unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; }

// Where the string opening at `at` ends (just past its closing quote); basic strings take escapes,
// and a multi-line string may end in up to two quotes of its own.
size_t string_end(const std::string& text, size_t at) {
  const char quote = text[at];
  const std::string delimiter(text.compare(at, 3, std::string(3, quote)) == 0 ? 3 : 1, quote);
  for (size_t i = at + delimiter.size(); i < text.size(); ++i) {
    if (quote == '"' && text[i] == '\\') {
      ++i;
    } else if (delimiter.size() == 1 && text[i] == '\n') {
      return i;  // unterminated: the parser refuses it
    } else if (text.compare(i, delimiter.size(), delimiter) == 0) {
      size_t end = i + delimiter.size();
      while (delimiter.size() == 3 && end < text.size() && text[end] == quote && end - i < 5) ++end;
      return end;
    }
  }
  return text.size();
}

// The deepest nesting of tables, inline tables and arrays that the text's headers, keys and values
// would build: a header of n parts is n levels, a key of n parts n levels below its table, and each
// inline table or array one level below the key or list that holds it. Strings and comments are
// skipped; nothing is parsed.
int deepest_nesting(const std::string& text) {
  std::vector<int> open;  // the depth of each inline table or array not yet closed
  int header_depth = 0, dots = 0, value_depth = 0, deepest = 0;
  bool line_start = true, in_header = false, after_equals = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = text[i];
    if (c == '"' || c == '\'') {
      i = string_end(text, i) - 1;
      line_start = after_equals = false;
      continue;
    }
    if (c == '#') {
      i = std::min(text.find('\n', i), text.size()) - 1;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') continue;
    if (c == '.') {
      ++dots;
      continue;
    }
    if (is_bare_key_char(c)) {
      line_start = after_equals = false;
      continue;
    }
    const int table_depth = open.empty() ? header_depth : open.back();
    if (c == '=') {
      value_depth = table_depth + dots + 1;
      deepest = std::max(deepest, value_depth);
    } else if (c == '[' && (in_header || (open.empty() && line_start))) {
      in_header = true;  // a header, or the second bracket of an array of tables' header
    } else if (c == ']' && in_header) {
      header_depth = dots + 1;
      deepest = std::max(deepest, header_depth);
      in_header = text.compare(i + 1, 1, "]") == 0;  // the second bracket of an array of tables
    } else if (c == '{' || c == '[') {
      open.push_back(after_equals ? value_depth : table_depth + 1);
      deepest = std::max(deepest, open.back());
    } else if ((c == '}' || c == ']') && !open.empty()) {
      open.pop_back();
    }
    if (!in_header) dots = 0;
    after_equals = c == '=';
    line_start = c == '\n' && open.empty();
    if (deepest > MAX_KEY_NESTING) break;
  }
  return deepest;
}

bool is_bare_key(const std::string& key) {
  if (key.empty()) return false;
  for (unsigned char c : key) {
    if (!is_bare_key_char(c)) return false;
  }
  return true;
}

void write_text(std::string& out, const std::string& text) {
  out += '"';
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
          out += escaped;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
}

void write_key(std::string& out, const std::string& key) {
  if (is_bare_key(key)) {
    out += key;
  } else {
    write_text(out, key);
  }
}

void write_real(std::string& out, double real) {
  if (std::isnan(real)) {
    out += "nan";
    return;
  }
  if (std::isinf(real)) {
    out += real < 0 ? "-inf" : "inf";
    return;
  }
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, real);
  std::string digits(buffer, end);
  // A whole real must stay a real when read back.
  if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
  out += digits;
}

void write_value(std::string& out, const StoreValue& value) {
  if (auto* integer = std::get_if<int64_t>(&value.data)) {
    out += std::to_string(*integer);
  } else if (auto* real = std::get_if<double>(&value.data)) {
    write_real(out, *real);
  } else if (auto* flag = std::get_if<bool>(&value.data)) {
    out += *flag ? "true" : "false";
  } else if (auto* text = std::get_if<std::string>(&value.data)) {
    write_text(out, *text);
  } else if (auto* list = std::get_if<StoreList>(&value.data)) {
    out += '[';
    for (size_t i = 0; i < list->size(); ++i) {
      if (i) out += ", ";
      write_value(out, (*list)[i]);
    }
    out += ']';
  } else if (auto* map = std::get_if<StoreMap>(&value.data)) {
    out += '{';
    bool first = true;
    for (const auto& [key, element] : *map) {
      out += first ? " " : ", ";
      first = false;
      write_key(out, key);
      out += " = ";
      write_value(out, element);
    }
    out += map->empty() ? "}" : " }";
  }
}

}  // namespace

StoreLoadResult parse_store_text(const std::string& text) {
  StoreLoadResult result;
  if (text.size() > kStoreMaxFileBytes) {
    result.error = StoreError::TooLarge;
    result.message = "file larger than the limit";
    return result;
  }
  if (deepest_nesting(text) > MAX_KEY_NESTING) {
    result.error = StoreError::ParseError;
    result.message = "keys nested deeper than " + std::to_string(MAX_KEY_NESTING) + " levels";
    return result;
  }
  try {
    const toml::table root = toml::parse(text);
    for (const auto& [key, node] : root) {
      const std::string name(key.str());
      // A table named "" would merge into the keys above the first section (which the store
      // files under that name), so it stays a keyed map instead.
      const toml::table* section = node.as_table();
      if (section && !section->is_inline() && !name.empty()) {
        result.file.ensure_section(name);
        for (const auto& [entry_key, node_value] : *section) {
          const std::string entry(entry_key.str());
          StoreValue value = from_toml(node_value);
          if (writable(name, entry, value)) result.file.set(name, entry, std::move(value));
        }
      } else {
        StoreValue value = from_toml(node);
        if (writable("", name, value)) result.file.set("", name, std::move(value));  // keys above the first section
      }
    }
  } catch (const toml::parse_error& error) {
    result = StoreLoadResult{};
    result.error = StoreError::ParseError;
    result.message = std::string(error.description());
  } catch (const std::exception& error) {
    result = StoreLoadResult{};
    result.error = StoreError::ParseError;
    result.message = error.what();
  }
  return result;
}

std::string StoreFile::to_text() const {
  std::string out;
  const auto write_entries = [&](const Section& section) {
    for (const auto& [key, value] : section.entries) {
      if (!writable(section.name, key, value)) continue;
      write_key(out, key);
      out += " = ";
      write_value(out, value);
      out += '\n';
    }
  };
  // Keys outside any section must come before the first header, or they would join it.
  if (const Section* top = find_section("")) write_entries(*top);
  for (const Section& section : sections_) {
    if (section.name.empty()) continue;
    if (!out.empty()) out += '\n';
    out += '[';
    write_key(out, section.name);
    out += "]\n";
    write_entries(section);
  }
  return out;
}

}  // namespace engine
