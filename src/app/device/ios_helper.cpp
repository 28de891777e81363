/*
 * Answers both requests with an entry in the engine's log and leaves the given state unread.
 */
#include "app/device/ios_helper.h"

#include "engine/base/log.h"

namespace app {

void iOSHelper::OpenAppSettings() {
    engine::LogError("OpenAppSettings is not implemented on this platform");
}

void iOSHelper::OpenGameCenterDashboard(int /*state*/) {
    engine::LogError("OpenGameCenterDashboard is not implemented on this platform");
}

}  // namespace app
