#include "main/game.h"

#include "main/wiring.h"
#include "platform/android_host.h"
#include "platform/notifications/notification_tray.h"
#include "ui/shell/global_game_controller.h"

namespace wrigglehall {

Game::Game(const Options& options) : _engine(options.engine) {
    _android = std::make_unique<platform::AndroidHost>();
    _backend = std::make_unique<backend::LocalBackend>(options.backend.value_or(""), options.engine.assetsPath,
                                                       options.engine.seed);
    RegisterClasses();
    AddStartupHooks();
    // The shade of the stand-in comes once the menu stands, not over the splash or between the menu's popups.
    platform::NotificationTray::IsScreenReady = [] { return ui::GlobalGameController::IsMenuStandingAlone(); };
}

Game::~Game() {
    platform::NotificationTray::IsScreenReady = nullptr;
}

}  // namespace wrigglehall
