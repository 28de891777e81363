/*
 * Gathers the modules' registration calls into two functions, so that the start of the program
 * needs no knowledge of the single modules.
 */
#include "main/wiring.h"

#include "analytics/module.h"
#include "app/module.h"
#include "core/module.h"
#include "devtools/module.h"
#include "engagement/module.h"
#include "game/module.h"
#include "leaderboards/module.h"
#include "liveevents/module.h"
#include "player/module.h"
#include "sdk/module.h"
#include "skins/module.h"
#include "ui/module.h"

namespace wrigglehall {

void RegisterClasses() {
    core::RegisterClasses();
    sdk::RegisterClasses();
    app::RegisterClasses();
    player::RegisterClasses();
    game::RegisterClasses();
    ui::RegisterClasses();
    skins::RegisterClasses();
    liveevents::RegisterClasses();
    leaderboards::RegisterClasses();
    analytics::RegisterClasses();
    engagement::RegisterClasses();
    devtools::RegisterClasses();
}

// Only six of the twelve modules above have hooks to add here; a module that gains some must be
// listed as well.
void AddStartupHooks() {
    core::AddStartupHooks();
    sdk::AddStartupHooks();
    app::AddStartupHooks();
    ui::AddStartupHooks();
    analytics::AddStartupHooks();
    devtools::AddStartupHooks();
}

}  // namespace wrigglehall
