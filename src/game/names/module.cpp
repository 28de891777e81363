/*
 * Registers the component classes concerned with names and the word filter, as the names' share of
 * RegisterClasses.
 */
#include "game/names/module.h"

#include "engine/scene/registry.h"
#include "engine/text/world_text.h"
#include "game/names/forbidden_words_manager.h"
#include "game/names/name_script.h"
#include "game/names/player_name_text_controller.h"

namespace game {

void RegisterNameClasses() {
    engine::Registry::Add<nameScript, playerNameTextController, ForbiddenWordsManager>();
}

}  // namespace game
