#include <csignal>
#include <fstream>
#include <iostream>

#include <unistd.h>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "main/game.h"
#include "main/script_driver.h"

namespace wrigglehall {
namespace {

int Play(const Options& options) {
    std::ifstream file;
    if (options.script && *options.script != "-") {
        file.open(*options.script);
        if (!file || std::filesystem::is_directory(*options.script)) {
            throw std::runtime_error(fmt::format("cannot read the script {}", *options.script));
        }
    }

    Game game(options);
    // Only once the game is up, so that a launch that cannot start leaves nothing behind.
    engine::OpenLogFile(options.logPath);
    game.Engine().Launch();
    if (options.script) {
        engine::Engine::CatchStopSignals(file.is_open() ? -1 : STDIN_FILENO);
        ScriptDriver(game.Engine(), std::cout, &game.Backend())
            .Run(file.is_open() ? file : std::cin, file.is_open() ? *options.script : "script");
    } else {
        game.Engine().Run();
    }
    const int exitCode = game.Engine().Close();
    if (!options.isVerbose && !options.script && engine::LoggedErrorCount() > 0) {
        fmt::print(stderr, "wrigglehall: something went wrong in this run; {} tells what\n", options.logPath.string());
    }
    return exitCode;
}

}  // namespace
}  // namespace wrigglehall

int main(int argc, char** argv) {
    // A peer that hangs up is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        engine::KeepLogForFile();
        const auto parsed = wrigglehall::ParseCommandLine(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        const auto& options = std::get<wrigglehall::Options>(parsed);
        // A player needs nothing of the log on the terminal; a script's author and its tests need its errors.
        engine::SetTerminalLevel(options.isVerbose ? std::optional(engine::LogLevel::Info)
                                 : options.script  ? std::optional(engine::LogLevel::Error)
                                                   : std::nullopt);
        return wrigglehall::Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "wrigglehall: {}\n", error.what());
        return 1;
    }
}
