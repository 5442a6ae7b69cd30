// The pattern loader: any text as a pattern file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSetup.h"
#include "recognition/PatternLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    std::string error;
    auto pattern = PatternLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
    if (!pattern && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
