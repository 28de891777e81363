// Lays a remote configuration over the running game's, and lets the arena behind the menu live with it for a moment.

#include "app/config/shared_app_config.h"
#include "core/foundation/exceptions.h"
#include "engine/net/web_request.h"
#include "max_length.h"
#include "running_game.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // As much as a reply holds: a configuration comes in a reply.
    return fuzz::MaxLength(argc, argv, engine::WebRequest::MaxReplyBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    engine::Engine& game = fuzz::RunningGame();
    app::SharedAppConfig& config = *app::SharedAppConfig::LocalConfig();
    try {
        config.Overwrite({data, size});
    } catch (const core::FormatException&) {
        return 0;
    }
    engine::Guarded("the update", [&] { config.OnConfigUpdated(); });
    game.RunFrame();
    return 0;
}
