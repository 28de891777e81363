/*
 * Declares the program's options to CLI11, lets the engine's helper parse them, and then derives
 * the settings that depend on the result. The parser writes straight into local variables through
 * references, so these must outlive the parse, and nothing may be derived from them before it is
 * over. A text that fails its check ends in an exit code instead of options.
 */
#include "main/command_line.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/app/command_line.h"
#include "engine/assets/resources.h"
#include "engine/base/strings.h"

namespace wrigglehall {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;
const std::filesystem::path LogFileInDataFolder = "logs/wrigglehall.log";

std::filesystem::path DefaultDataPath() {
    // A relative one is ignored, as the base directory rules ask: the folder would move with the working directory.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "wrigglehall";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/wrigglehall";
}

Vec2i ParseSize(const std::string& text) {
    const auto sides = engine::Split(text, 'x');
    const Vec2i size(engine::ParseNumber<int>(sides.front()).value_or(0),
                     engine::ParseNumber<int>(sides.back()).value_or(0));
    // The count of parts has to be tested as well as the range: "1280" has a single part that is
    // both front and back and would pass as 1280 by 1280, and "1280x5x720" would lose its middle.
    // A side that isn't a number has become 0 above, which the lower limit refuses.
    if (sides.size() != 2 || std::min(size.x, size.y) < SmallestSide || std::max(size.x, size.y) > LargestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, such as 1280x720, with sides from {} to {}",
                                                         SmallestSide, LargestSide));
    }
    return size;
}

// CLI11 takes the returned text as the error message, and an empty one as acceptance.
std::string CheckBackend(const std::string& text) {
    const bool isValid = text == "off" || text.starts_with("http://") || text.starts_with("https://");
    return isValid ? "" : "expected an http(s) address or \"off\"";
}

}  // namespace

std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv) {
    Options options;
    // Filled before the option is declared, since capture_default_str copies the value into the
    // help at that moment.
    std::string dataPath = DefaultDataPath();

    CLI::App app("Wrigglehall: steer, eat, boost and outlast the other snakes.", "wrigglehall");
    app.set_version_flag("--version", "Wrigglehall " WRIGGLEHALL_VERSION);
    app.add_option("--data-dir", dataPath, "Where saves and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.engine.windowSize = ParseSize(text); },
           "The window's size at start (default 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.engine.fullscreen, "Fill the display");
    app.add_option("--backend", options.backend, "Another back end, or none (default: the local one)")
        ->type_name("URL|off")
        ->check(CheckBackend);
    app.add_option("--script", options.script, "Play from commands, one a line; - is standard input")
        ->type_name("FILE");
    app.add_flag("--headless", options.engine.headless, "No window and no sound");
    app.add_option("--seed", options.engine.seed, "Fix chance")->type_name("N")->check(engine::WholeNumber());
    app.add_option("--now", options.engine.unixTime, "Fix the wall clock")
        ->type_name("UNIX_SECONDS")
        ->check(engine::WholeNumber(0, engine::LatestUnixSeconds));
    app.add_flag("--verbose", options.isVerbose, "The whole log on standard error too");
    app.footer(fmt::format("The log of each run is kept in the data folder, as {}.", LogFileInDataFolder.string()));

    if (const auto exitCode = engine::ParseCommandLine(app, argc, argv)) return *exitCode;
    options.engine.dataPath = dataPath;
    // Built from the parsed folder, so the log moves along with --data-dir.
    options.logPath = options.engine.dataPath / LogFileInDataFolder;
    options.engine.assetsPath = engine::Resources::FindShipped();
    options.engine.virtualTime = options.script.has_value();
    return options;
}

}  // namespace wrigglehall
