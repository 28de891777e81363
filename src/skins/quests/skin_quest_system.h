#pragma once

#include <cstdint>

#include "core/runtime/komponent_singleton.h"
#include "skins/catalogue/skin.h"

namespace skins {

/// A skin that can be earned for a while.
class SkinQuest {
public:
    SkinPtr SkinToUnlock;

    /// In Unix seconds; -1 for a quest that has not been started.
    std::int64_t GetEndTime() const { return -1; }
};

/// The rotation of skin quests. The game has none yet, so no quest ever runs.
class SkinQuestSystem : public core::KomponentSingleton<SkinQuestSystem> {
public:
    static inline engine::Event<const SkinQuest&> OnSkinQuestStartedEvent;
    static inline engine::Event<> OnSkinQuestEndedEvent;
    static inline engine::Event<bool> SkinQuestProgressionPaused;

    SkinQuest* CurrentSkinQuest() const { return nullptr; }
    /// Ends the running quest if it is for this skin.
    void EndSkinQuest(int /*skinID*/) {}

private:
    DESCRIBE(SkinQuestSystem, (KomponentSingleton))
};

/// The running quest's line in a match; idle without a quest.
class SkinQuestInGameTaskTextController : public core::KomponentSingleton<SkinQuestInGameTaskTextController> {
public:
    bool IsQuestOngoing = false;

    void UpdateScoreTaskTextIfNeeded() {}
    void UpdateKillTaskTextIfNeeded() {}

private:
    DESCRIBE(SkinQuestInGameTaskTextController, (KomponentSingleton))
};

/// The main menu's quest panel, which has nothing to show without a quest.
class SkinQuestUI : public engine::Component {
public:
    void StartHideAnimation() {}

private:
    DESCRIBE(SkinQuestUI, (engine::Component))
};

}  // namespace skins
