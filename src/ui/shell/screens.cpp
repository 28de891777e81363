/*
 * Switches screens on and off, or posts their popup to the bus to wait its turn, and logs those
 * shown under a name.
 */
#include "ui/shell/screens.h"

#include "analytics/log_manager.h"
#include "ui/shell/popups/popup.h"

namespace ui::screens {
namespace {

void LogShown(std::string_view name) {
    analytics::LogManager* log = analytics::LogManager::SharedInstance;
    if (log && !name.empty()) log->LogUIShowEvent(name);
}

}  // namespace

void Show(engine::SceneObject* screen, std::string_view loggedName) {
    if (!screen) return;
    screen->SetActive(true);
    LogShown(loggedName);
}

void Queue(const engine::SceneObject* screen, std::string_view loggedName) {
    IPopup* popup = PartOf<IPopup>(screen);
    if (!popup) return;
    // The popup may be shown before this returns or be left waiting; the log entry below is
    // written either way.
    app::GlobalObserver::NotifyObservers(OnShowPopupEvent(popup, true));
    LogShown(loggedName);
}

void Hide(std::initializer_list<engine::SceneObject*> screens) {
    for (engine::SceneObject* screen : screens) {
        if (screen) screen->SetActive(false);
    }
}

}  // namespace ui::screens
