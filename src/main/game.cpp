#include "main/game.h"

#include "engine/scene/scene.h"
#include "main/wiring.h"
#include "platform/android_host.h"
#include "platform/notifications/notification_tray.h"
#include "ui/shell/global_game_controller.h"

namespace wrigglehall {
namespace {

using platform::NotificationTray;

/// The stand-in's notification shade is the last of the menu's popups: it comes once the others are done, lies
/// beside the menu rather than over it, and goes when the menu does.
void AddTrayToMenuPopups() {
    const Ref<ui::GlobalGameController>& menu = ui::GlobalGameController::current;
    if (!menu || !NotificationTray::Current) return;
    menu->AddMenuPopup({.name = "notification tray",
                        .about = ui::MenuPopupQueue::About::Device,
                        .isDue = [] { return NotificationTray::Current && NotificationTray::Current->HasNews(); },
                        .isReady = [] { return true; },
                        .show = [] { NotificationTray::Current->TakeTurn(); },
                        .putAside =
                            [] {
                                if (NotificationTray::Current) NotificationTray::Current->EndTurn();
                            }});
}

}  // namespace

Game::Game(const Options& options) : _engine(options.engine) {
    _android = std::make_unique<platform::AndroidHost>();
    _backend = std::make_unique<backend::LocalBackend>(options.backend.value_or(""), options.engine.assetsPath,
                                                       options.engine.seed);
    RegisterClasses();
    AddStartupHooks();
    // Whichever comes second, the menu's popups or the shade, joins the two.
    _trayListeners = {
        engine::Scenes::SceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { AddTrayToMenuPopups(); }),
        NotificationTray::NewsArrived.Add(&AddTrayToMenuPopups)};
}

Game::~Game() {
    engine::Scenes::SceneLoaded.Remove(_trayListeners[0]);
    NotificationTray::NewsArrived.Remove(_trayListeners[1]);
}

}  // namespace wrigglehall
