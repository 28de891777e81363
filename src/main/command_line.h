#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/engine.h"

namespace wrigglehall {

struct Options {
    engine::EngineOptions engine;
    /// An address, or "off". Without one the setting holds, and without that the local back end.
    std::optional<std::string> backend;
    /// A file, or "-" for standard input.
    std::optional<std::string> script;
    /// The whole log on standard error too.
    bool isVerbose = false;
    /// Where the log of this run is kept.
    std::filesystem::path logPath;
};

/// The options, or the exit code when there is nothing left to do: the help, the version or a mistake has been printed.
std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace wrigglehall
