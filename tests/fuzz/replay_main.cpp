// Runs a fuzz target once on every file of the folders or files given, as libFuzzer does with a
// corpus: the regression run of builds without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Present in sanitizer builds only. There every allocation passes the hook below, so a reader that
// sizes a buffer by what a file merely claims is caught on the seed that once made it do so, as
// libFuzzer's malloc limit catches it in scripts/fuzz.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

namespace {

constexpr size_t MALLOC_LIMIT = size_t(1) << 30;  // far above what any file the game accepts needs

void refuse_huge_allocation(const volatile void*, size_t size) {
  if (size <= MALLOC_LIMIT) return;
  std::fprintf(stderr, "replay: an allocation of %zu bytes\n", size);
  std::abort();
}

void no_free_hook(const volatile void*) {}

}  // namespace

int main(int argc, char** argv) {
  if (__sanitizer_install_malloc_and_free_hooks) {
    __sanitizer_install_malloc_and_free_hooks(refuse_huge_allocation, no_free_hook);
  }
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path given(argv[i]);
    if (std::filesystem::is_directory(given)) {
      for (const auto& entry : std::filesystem::directory_iterator(given))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.push_back(given);
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "replay: no inputs\n");
    return 1;
  }
  for (const auto& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
      return 1;
    }
    std::fprintf(stderr, "replay: %s\n", input.c_str());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  std::fprintf(stderr, "replay: %zu inputs passed\n", inputs.size());
  return 0;
}
