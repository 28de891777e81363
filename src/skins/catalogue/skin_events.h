#pragma once

#include "app/events/global_observer.h"

namespace skins {

/// The catalogue has read every skin's progress from the profile; it does so again at each change of either.
struct OnFinishLoadingSkinEvent : app::Observable {};

/// A skin was unlocked through its condition.
struct OnSkinUnlockedEvent : app::Observable {
    int SkinID = 0;
};

struct OnSkinPackReadyEvent : app::Observable {
    int ID = 0;
};

struct OnSkinPackLoadingFailedEvent : app::Observable {
    int ID = 0;
};

/// The art of a single skin has been downloaded.
struct OnSkinReadyEvent : app::Observable {};

struct OnSkinLoadingFailedEvent : app::Observable {};

}  // namespace skins
