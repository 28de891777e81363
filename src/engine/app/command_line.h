#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace engine {

/// The latest start time that a --now may give, well inside what the system clock can count.
constexpr std::int64_t LatestUnixSeconds = 7'000'000'000;

/// Parses a program's command line as all of ours do: the help and the version are printed with exit code 0, and a
/// mistake as one line that names the program and the fault and points to --help, with exit code 2. Returns that exit
/// code, or nothing when the program goes on.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);
/// Says a mistake found after parsing in the same way, and returns the exit code for it.
int CommandLineMistake(const CLI::App& app, std::string_view fault);

/// Accepts a whole number from `least` to `most`, and says that one is wanted otherwise.
CLI::Validator WholeNumber(std::int64_t least, std::int64_t most);
/// Accepts any whole number from 0 that fits in 64 bits.
CLI::Validator WholeNumber();

}  // namespace engine
