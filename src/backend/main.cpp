/*
 * Runs the back end as a program of its own until SIGINT or SIGTERM comes. The command line fills
 * the server's options, and Serve then prepares the data folder, starts the server and writes the
 * settings file that a game needs to reach it. An exception on the way is printed and makes the
 * exit code 1.
 */
#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "backend/keys.h"
#include "backend/server.h"
#include "engine/app/command_line.h"
#include "engine/app/data_folder.h"
#include "engine/app/settings.h"
#include "engine/base/files.h"

namespace {

constexpr int DefaultPort = 8470;

void Serve(const backend::ServerOptions& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    engine::MakeDataFolder(options.dataPath);
    engine::Settings::Load(options.dataPath / "settings.json");
    // Must follow the load, since it looks for secrets in the settings that are now in memory.
    backend::KeepSecretsPrivate(options.dataPath / "settings.json");
    const backend::Server server(options);
    // Written once the server is up, because with port 0 the URL is not known before, and the keys
    // come from the server too.
    const auto settings = options.dataPath / "client-settings.json";
    if (const auto error =
            engine::WriteFile(settings, server.GetKeys().ClientSettings(server.Url()), {.ownerOnly = true})) {
        throw std::system_error(error, "cannot write " + settings.string());
    }
    fmt::print("Listening on {}\nTo point a game here, copy {} into its data folder as settings.json.\n", server.Url(),
               settings.string());
    // Output to a pipe is held back in a buffer, and the wait below could keep these lines from a
    // reader for as long as the server runs.
    std::fflush(stdout);

    int received = 0;
    // Once a signal is taken, Serve returns, which destroys the server, and main ends with 0.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    backend::ServerOptions options{.assetsPath = WRIGGLEHALL_ASSETS, .port = DefaultPort};
    std::int64_t now = 0;

    CLI::App app("Wrigglehall's back end, on loopback. Games with different data folders can share it as devices do.",
                 "wrigglehall-backend");
    app.set_version_flag("--version", "wrigglehall-backend " WRIGGLEHALL_VERSION);
    app.add_option("--data-dir", options.dataPath, "Folder for its keys and its database (required)")->type_name("DIR");
    app.add_option("--port", options.port, "Port to listen on; 0 takes any free one")
        ->type_name("PORT")
        ->check(engine::WholeNumber(0, 65535))
        ->capture_default_str();
    // The option is kept so that the clock is set when --now was given, even as 0, and left alone
    // otherwise.
    const CLI::Option* nowOption = app.add_option("--now", now, "Start its clock at this time, in Unix seconds")
                                       ->type_name("UNIX_SECONDS")
                                       ->check(engine::WholeNumber(0, engine::LatestUnixSeconds));
    app.add_option("--seed", options.seed, "Fix the chance of what it makes up, such as the rivals on its boards")
        ->type_name("N")
        ->check(engine::WholeNumber());
    if (const auto exitCode = engine::ParseCommandLine(app, argc, argv)) return *exitCode;
    if (options.dataPath.empty()) return engine::CommandLineMistake(app, "--data-dir is required");

    try {
        // Set before Serve, so that the server starts with this time already in force.
        if (*nowOption) engine::WallClock::Set(now);
        Serve(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wrigglehall-backend: {}\n", error.what());
        return 1;
    }
}
