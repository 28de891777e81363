/*
 * Answers questions about the running game by name. Each small reader fetches one fact from a
 * manager, a stored metric or the engine, and the table near the end pairs it with the name that
 * scripts use; Probes hands that table out. The readers look their managers up anew at each call
 * and keep nothing between calls. Where a manager pointer may be null, the reader tests it first
 * and answers "unset", 0, -1 or an empty text, depending on the fact. The theme probe is the
 * costly one: it walks the scenes with a helper that collects what it finds.
 */
#include "main/probes.h"

#include <set>
#include <unordered_map>

#include "engagement/notifications/notification_center.h"
#include "engine/base/log.h"
#include "engine/describe/enum_names.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/kinds.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/match/core_game_controller.h"
#include "game/pellets/pellet.h"
#include "game/pellets/pellet_manager.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "player/settings/global_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins/quests/skin_quest_system.h"
#include "ui/localization/localization_manager.h"

namespace wrigglehall {
namespace {

using Value = Probe::Value;

constexpr char Unset[] = "unset";

Value State() {
    const auto& match = game::CoreGameController::current;
    // A controller that exists but is not initialised yet also reads "unset", so a script can wait
    // for the first real state.
    return match && match->isInited ? engine::EnumName(match->state()) : Unset;
}
Value Score() {
    const auto& match = game::CoreGameController::current;
    // Without a match or a player this is 0, the same as a match in which nothing was scored.
    return match && match->player ? match->player->GetScore() : 0;
}
Value Best() {
    return player::GlobalGameMetricManager::ValueOf(player::MetricType::Score).Best;
}
Value Games() {
    return player::GlobalGameMetricManager::ValueOf(player::MetricType::GamesAI).Total;
}
Value Deaths() {
    return player::GlobalGameMetricManager::ValueOf(player::MetricType::Die).Total;
}
Value Snakes() {
    const auto& spawner = game::PlayerSpawnManager::Current;
    // The cast is needed: Value holds an int64_t, and the variant does not take a size_t, whose
    // range does not fit. An int widens without loss.
    return spawner ? static_cast<int>(spawner->playerList.size()) : 0;
}
Value Pellets() {
    const auto& manager = game::PelletManager::Current;
    return manager ? static_cast<int>(manager->AllPellets().size()) : 0;
}
Value Skin() {
    const auto& catalogue = skins::SkinController::Current;
    // Both sides are wrapped in Value because a number and a text have no common type for ?: to
    // pick. Rank does the same.
    return catalogue ? Value(catalogue->EquippedSkinID) : Value(Unset);
}
Value Profile() {
    const auto& center = sdk::HalvaneSdkCenter::Current;
    // Two cases end in "unset": there is no center, or it has no profile id cached.
    return center ? center->GetCachedProfileId().value_or(Unset) : Unset;
}
Value Language() {
    return ui::LocalizationManager::Instance().LoadedLanguageCode();
}
/// "x y" in whole arena units, for a script that steers by what it sees.
Value PlaceOf(const game::SnakeController& snake) {
    // Rounded to whole units and parted by one space: a head at (12.6, -3.2) reads "13 -3". Head,
    // Leader and Boss share this form, so a script can compare them.
    const Vec2 head = snake.HeadPosition();
    return fmt::format("{} {}", engine::RoundToInt(head.x), engine::RoundToInt(head.y));
}
Value Head() {
    const auto& match = game::CoreGameController::current;
    // The player must be active as well as present; a disabled snake reads "unset" instead of
    // giving a position to steer by.
    return match && match->player && match->player->IsActiveAndEnabled() ? PlaceOf(*match->player) : Unset;
}
Value Leader() {
    const auto& spawner = game::PlayerSpawnManager::Current;
    // The spawner may exist and still have no leader, so both steps can end in null.
    const game::SnakeController* leader = spawner ? spawner->Leader() : nullptr;
    return leader ? PlaceOf(*leader) : Unset;
}
Value Boosting() {
    const auto& match = game::CoreGameController::current;
    return match && match->player && match->player->IsSpeedBurstActive() ? 1 : 0;
}
Value Boss() {
    const auto& cycle = game::BossSpawnManager::Current;
    // The boss must exist and its fight be active; outside that this reads "unset" even while the
    // manager holds a snake.
    return cycle && cycle->BossSnake && cycle->IsBossActive() ? PlaceOf(*cycle->BossSnake) : Unset;
}
Value Music() {
    const auto& settings = player::GlobalGameSettings::Instance;
    return settings ? Value(settings->IsMusicEnabled() ? "on" : "off") : Value(Unset);
}
Value BoardTotal() {
    return player::LocalUser::EventLeaderboardScoreTotal();
}
Value Rank() {
    const auto& board = leaderboards::EventLeaderboardManager::current;
    // The board may be missing or may show no rank for the player. Both leave the optional empty,
    // which reads "unset" rather than a number that could pass for a rank.
    const auto rank = board ? board->ShownPlayerRank() : std::nullopt;
    return rank ? Value(*rank) : Value(Unset);
}
Value GameTypeName() {
    const auto& match = game::CoreGameController::current;
    return match ? engine::EnumName(match->GameType()) : Unset;
}
/// Today's challenge skin while the challenge is on offer.
Value Daily() {
    const auto& challenge = skins::DailySkinChallengeManager::Current;
    // -1 stands for no challenge manager as well as for a panel that is not to be shown.
    return challenge && challenge->ShouldShowChallengePanel() ? challenge->SkinID() : -1;
}
Value DailyScore() {
    return player::LocalUser::DailyChallengeScore();
}
Value Quest() {
    const auto& quests = skins::SkinQuestSystem::Current;
    const skins::SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    // A quest without a skin to unlock counts as no quest and gives -1. QuestScore applies the
    // same test, so the two probes turn -1 on the same condition.
    return quest && quest->SkinToUnlock ? quest->SkinToUnlock->ID : -1;
}
/// What the running quest's skin has banked towards its goal.
Value QuestScore() {
    const auto& quests = skins::SkinQuestSystem::Current;
    const skins::SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    return quest && quest->SkinToUnlock ? quest->SkinToUnlock->UnlockConditionCurrentValue() : -1;
}
/// The notifications that the system displays, reminders and push messages alike.
Value Tray() {
    return static_cast<int>(engagement::NotificationCenter::GetAllDisplayedNotifications().size());
}
Value Errors() {
    return engine::LoggedErrorCount();
}
Value Event() {
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::RunningEvent();
    return event ? event->ID : -1;
}
Value EventPhase() {
    const auto& events = liveevents::LiveEventManager::Current;
    return events ? engine::EnumName(events->EventState()) : Unset;
}
/// The ended event whose second try is on offer or in play.
Value LastChance() {
    const auto& events = liveevents::LiveEventManager::Current;
    // The event is asked for only while the last chance is active; otherwise this is -1, whatever
    // the manager remembers.
    const liveevents::SnakeLiveEvent* event =
        events && events->IsLastChanceActive() ? events->LastChanceEvent() : nullptr;
    return event ? event->ID : -1;
}
Value Ladder() {
    const auto& events = liveevents::LiveEventManager::Current;
    // Leaves early without an active skin, so that the search below never looks for a null entry.
    if (!events || !events->ActiveSkin()) return -1;
    const skins::SkinList& ladder = events->ActiveLiveEventSkins();
    const auto place = std::ranges::find(ladder, events->ActiveSkin());
    // The place counts from 0: on a ladder of three skins with the second one active this is 1. An
    // active skin that is not on the ladder gives -1, the same as no active skin.
    return place == ladder.end() ? -1 : static_cast<int>(place - ladder.begin());
}

/// The ladder skin being worked towards.
Value LadderSkin() {
    const auto& events = liveevents::LiveEventManager::Current;
    const skins::SkinPtr skin = events ? events->ActiveSkin() : nullptr;
    return skin ? skin->ID : -1;
}

/// What the ladder skin being worked towards has banked.
Value EventScore() {
    const auto& events = liveevents::LiveEventManager::Current;
    const skins::SkinPtr skin = events ? events->ActiveSkin() : nullptr;
    // -1 means that no skin is being worked towards, while 0 can mean that nothing is banked yet.
    return skin ? skin->ProgressCurrentValue() : -1;
}

/// Notes "Parent/Object:bundle" for each object that shows a picture of an event's theme, once each.
class ThemedObjects {
public:
    /// Which event's bundle each of its pictures came from, the first event's where they share one.
    ThemedObjects() {
        const auto& events = liveevents::LiveEventManager::Current;
        if (!events) return;
        for (const liveevents::SnakeLiveEvent* event : events->EnabledLiveEvents()) {
            event->Sprites.ForEachSprite([&](const engine::SpritePtr& sprite) {
                // Only the addresses of the sprite and of the bundle name are kept, so this object
                // must not outlive the events. Theme builds and drops it within one call.
                // try_emplace leaves an entry that is already there alone.
                if (sprite) _themes.try_emplace(sprite.get(), &event->AssetBundle());
            });
        }
    }

    bool IsEmpty() const { return _themes.empty(); }

    // Looks the sprite up by address, so only the very sprite object that an event lists counts,
    // not an equal picture. A null sprite or one outside the themes is passed over. For example,
    // an object "Icon" under "Menu" with a picture from bundle "x" adds "Menu/Icon:x", and one
    // without a parent adds "Icon:x".
    void Note(const engine::Component& shower, const engine::SpritePtr& sprite) {
        const auto theme = sprite ? _themes.find(sprite.get()) : _themes.end();
        if (theme == _themes.end()) return;
        const engine::SceneObject& owner = shower.Owner();
        const engine::SceneObject* parent = owner.Parent();
        // The pellets come one after another with the same name and parent.
        if (_last.theme == theme->second && _last.parent == parent && _last.name == owner.Name()) return;
        // This only spares the formatting for repeats in a row; the set drops those that return
        // later.
        _last = {theme->second, parent, owner.Name()};
        _shown.insert(
            fmt::format("{}{}{}:{}", parent ? parent->Name() : "", parent ? "/" : "", owner.Name(), *theme->second));
    }

    /// The components of every active object below `object` that are enabled and show a sprite.
    void NoteShownBelow(const engine::SceneObject& object) {
        using namespace engine;
        for (const auto& component : object.Components()) {
            // The cheaper question first.
            if (!component->IsActiveAndEnabled()) continue;
            // Each bit stands for a type by its place in the list: 1, 2, 4 and 8 for the first to
            // the fourth. The casts below are unchecked and rely on it, so a change to the list
            // must change the masks too. An Image gives 8 and reaches the last line alone.
            const unsigned kind = KindsOf<SpriteRenderer, ParticleSystem, TrailRenderer, Image>(*component);
            if (kind & 1u) Note(*component, static_cast<const SpriteRenderer&>(*component).sprite);
            if (kind & 2u) Note(*component, static_cast<const ParticleSystem&>(*component).sprite);
            if (kind & 4u) Note(*component, static_cast<const TrailRenderer&>(*component).sprite);
            if (kind & 8u) Note(*component, static_cast<const Image&>(*component).sprite);
        }
        for (const SceneObject* child : object.Children()) {
            // An inactive child cuts off everything below it. Testing the child's own flag is
            // enough, since the walk only comes here through active parents.
            if (child->ActiveSelf()) NoteShownBelow(*child);
        }
    }

    std::string Joined() const { return fmt::format("{}", fmt::join(_shown, " ")); }

private:
    // What the last noted object looked like. It borrows its pointers and the name, so the objects
    // must stay in place during the walk. A fresh key matches nothing, as its null theme never
    // equals a found one.
    struct Key {
        const std::string* theme = nullptr;
        const engine::SceneObject* parent = nullptr;
        std::string_view name;
    };

    std::unordered_map<const engine::Sprite*, const std::string*> _themes;
    // An ordered set, which gives Joined its sorted, repeat-free list.
    std::set<std::string> _shown;
    Key _last;
};

/// "Parent/Object:bundle" for each object that shows a picture of an event's theme, sorted, once each: the menus, the
/// arena and every pellet in it, also those out of view.
Value Theme() {
    ThemedObjects themed;
    // With no event pictures nothing could match, so the whole walk is skipped.
    if (themed.IsEmpty()) return "";
    // One walk for every kind of picture.
    for (const engine::Scene* scene : engine::Scenes::All()) {
        for (const engine::SceneObject* root : scene->Roots()) {
            if (root->ActiveSelf()) themed.NoteShownBelow(*root);
        }
    }
    // The pellets come from the manager's own list, where inactive ones are passed over, and go
    // straight to Note without a look at their components.
    if (const auto& pellets = game::PelletManager::Current) {
        for (const Ref<game::Pellet>& pellet : pellets->AllPellets()) {
            if (pellet->Active()) themed.Note(*pellet, pellet->Renderer().sprite);
        }
    }
    return themed.Joined();
}

/// What the last picture cost, as "shapes covered", covered in screens.
Value Drawn() {
    const engine::Painter::Tally tally = engine::Screen::LastPictureTally();
    // 412 shapes that cover 1.756 screens read "412 1.76".
    return fmt::format("{} {:.2f}", tally.shapes, tally.coveredScreens);
}

Value Pages() {
    return engine::Screen::LastPictureTally().atlasPages;
}

// The order here is the order in a dump, whatever order the script names them in. Names must be
// unique, since a lookup stops at the first match. A new reader stays unreachable for scripts
// until it has a row here; one that walks the scenes should pass false, as "theme" does, to stay
// out of a dump without names.
constexpr Probe AllProbes[] = {
    {"state", State},
    {"score", Score},
    {"best", Best},
    {"games", Games},
    {"deaths", Deaths},
    {"snakes", Snakes},
    {"pellets", Pellets},
    {"skin", Skin},
    {"profile", Profile},
    {"language", Language},
    {"music", Music},
    {"errors", Errors},
    {"head", Head},
    {"leader", Leader},
    {"boss", Boss},
    {"boosting", Boosting},
    {"gametype", GameTypeName},
    {"daily", Daily},
    {"dailyscore", DailyScore},
    {"quest", Quest},
    {"questscore", QuestScore},
    {"tray", Tray},
    {"drawn", Drawn},
    {"pages", Pages},
    {"rank", Rank},
    {"boardtotal", BoardTotal},
    {"event", Event},
    {"eventphase", EventPhase},
    {"lastchance", LastChance},
    {"ladder", Ladder},
    {"ladderskin", LadderSkin},
    {"eventscore", EventScore},
    {"theme", Theme, false},
};

}  // namespace

// The table lasts as long as the program, so callers may keep pointers to its entries, as a dump
// does while it selects them.
std::span<const Probe> Probes() {
    return AllProbes;
}

}  // namespace wrigglehall
