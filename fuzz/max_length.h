#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace fuzz {

/// Has libFuzzer try inputs up to `bytes`, the most that the input's reader takes, unless the command line says
/// otherwise. Without it libFuzzer stops at the largest seed, or at 4 KB. Call it from LLVMFuzzerInitialize.
inline int MaxLength(int* argc, char*** argv, std::size_t bytes) {
    static std::vector<char*> arguments(*argv, *argv + *argc);
    if (std::none_of(arguments.begin(), arguments.end(),
                     [](const char* a) { return !std::strncmp(a, "-max_len=", 9); })) {
        static std::string maxLength = fmt::format("-max_len={}", bytes);
        arguments.insert(arguments.begin() + 1, maxLength.data());
        *argc = static_cast<int>(arguments.size());
        arguments.push_back(nullptr);
        *argv = arguments.data();
    }
    return 0;
}

}  // namespace fuzz
