#pragma once

#include "engine/base/event.h"

namespace engine {

/// The places in a frame where the engine's own systems do their work, in the order they come.
enum class FramePhase {
    Settle,     ///< on virtual time only: wait here for whatever the last frame set going
    Input,      ///< after posted actions and scene loads: devices are read, finished requests are delivered
    Interface,  ///< after pending Start calls: pointer and navigation events reach the UI
    Triggers,   ///< after the FixedUpdate calls of each fixed step
    Animation,  ///< after Update, delayed calls and routines
    Layout,     ///< after LateUpdate
    Draw,       ///< then come the end-of-frame routines and the destructions
    Count
};

/// Listeners are dropped when the engine stops; an exception from one is logged.
Event<>& OnFrame(FramePhase phase);

}  // namespace engine
