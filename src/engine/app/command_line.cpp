/*
 * Turns a command line into either a go-ahead or an exit code, and makes the checks that options
 * run on their values. The parser's exceptions end here: a request such as help is answered by the
 * parser itself, while a mistake goes to stderr through the same function that the program calls
 * for faults it finds later. The number checks return an empty string for a good value and a
 * message for a bad one, which the parser then raises as a mistake.
 */
#include "engine/app/command_line.h"

#include <limits>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr int UsageError = 2;

/// The option given more often than it may be, in words that say what to do, or the parser's own when it is another
/// mistake.
std::string Mistake(const CLI::App& app, const CLI::ParseError& error) {
    for (const CLI::Option* option : app.get_options()) {
        // Options with another policy accept repeats, so a high count is no mistake there.
        if (option->get_multi_option_policy() == CLI::MultiOptionPolicy::Throw &&
            option->get_expected_max() < static_cast<int>(option->count())) {
            return fmt::format("{} is given {} times; give it once", option->get_name(), option->count());
        }
    }
    return error.what();
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        // Success and ArgumentMismatch derive from ParseError, so their handlers must stand before
        // the general one; otherwise a request for help would be reported as a mistake.
        return app.exit(done);
    } catch (const CLI::ArgumentMismatch& error) {
        return CommandLineMistake(app, Mistake(app, error));
    } catch (const CLI::ParseError& error) {
        return CommandLineMistake(app, error.what());
    }
}

int CommandLineMistake(const CLI::App& app, std::string_view fault) {
    fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), fault);
    return UsageError;
}

CLI::Validator WholeNumber(std::int64_t least, std::int64_t most) {
    return {[least, most](const std::string& text) -> std::string {
                const auto number = ParseNumber<std::int64_t>(text);
                // Both ends are included: with 1 to 5, "5" passes and "6" gets the message, as
                // does text that is no number.
                if (number && *number >= least && *number <= most) return "";
                return fmt::format("expected a whole number from {} to {}, not \"{}\"", least, most, text);
            },
            ""};
}

CLI::Validator WholeNumber() {
    return {[](const std::string& text) -> std::string {
                if (ParseNumber<std::uint64_t>(text)) return "";
                return fmt::format("expected a whole number from 0 to {}, not \"{}\"",
                                   std::numeric_limits<std::uint64_t>::max(), text);
            },
            ""};
}

}  // namespace engine
