#include "engine/app/command_line.h"

#include <limits>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr int UsageError = 2;

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        return app.exit(done);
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
