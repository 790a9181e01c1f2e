// The store's TOML reader on any text; whatever it accepts, its writer must write back as a text
// that reads the same.
#include <cstdint>
#include <string>

#include "engine/store/store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::StoreLoadResult first =
      engine::parse_store_text(std::string(reinterpret_cast<const char*>(data), size));
  if (!first.ok()) return 0;
  const std::string written = first.file.to_text();
  const engine::StoreLoadResult again = engine::parse_store_text(written);
  fuzz::require(again.ok(), "the store's own text parses");
  fuzz::require(again.file.to_text() == written, "the store's own text reads back unchanged");
  return 0;
}
