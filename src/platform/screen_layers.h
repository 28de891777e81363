#pragma once

namespace engine {
class SceneObject;
}

namespace platform {

/// Canvas orders: the tray from 15, popups from 20 and the game's overlays up to the debugging tools', then the SDK's
/// own screens, which keep clear of the top, and the alerts from 30000.
inline constexpr int TrayOrder = 15;
inline constexpr int PopupOrder = 20;
inline constexpr int DebuggingOrder = 27990;
inline constexpr int AlertOrder = 30000;

/// Whether a canvas other than `own`'s, from `lowestOrder` up to the debugging tools' or among the alerts, shows
/// something now. A canvas that stays on with nothing in it shows nothing.
bool IsShownFrom(int lowestOrder, const engine::SceneObject& own);

}  // namespace platform
