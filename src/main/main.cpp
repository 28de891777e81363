#include <csignal>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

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
    game.Engine().Launch();
    if (options.script) {
        ScriptDriver(game.Engine(), std::cout)
            .Run(file.is_open() ? file : std::cin, file.is_open() ? *options.script : "script");
    } else {
        game.Engine().Run();
    }
    return game.Engine().Close();
}

}  // namespace
}  // namespace wrigglehall

int main(int argc, char** argv) {
    // A peer that hangs up is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto parsed = wrigglehall::ParseCommandLine(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        return wrigglehall::Play(std::get<wrigglehall::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "wrigglehall: {}\n", error.what());
        return 1;
    }
}
