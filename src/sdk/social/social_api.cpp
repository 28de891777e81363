/*
 * Carries friend, block and presence events from the platform to the game's listeners.
 * AddSocialEvent parses and queues them; Tick drains the queue in order, picks a parser by event
 * id and passes the outcome to the matching Emit method. Friend and block messages share the shape
 * of a profile message, so the profile parser reads them, while presence has its own record and
 * mapping here.
 */
#include "sdk/social/social_api.h"

#include "engine/describe/enum_names.h"
#include "sdk/base/event_message.h"
#include "sdk/profiles/profiles_api.h"

namespace sdk {
namespace {

struct PresenceData {
    std::string playerId;
    std::string status;
    // A number in the message, turned into a bool by PresenceFromEventMsg: 1 gives true, while 0,
    // 2 or -1 give false.
    int isPlayingSameGame = 0;

    DESCRIBE(PresenceData, (), playerId, status, isPlayingSameGame)
};

}  // namespace

std::string PresenceInfo::ToString() const {
    return fmt::format("PresenceInfo({}, {}, {})", PlayerID, engine::EnumName(Status), FlagText(IsPlayingSameGame));
}

std::optional<Profile> SocialEventParser::ProfileFromEventMsg(std::string_view eventMsg) {
    return ProfilesEventParser::ProfileFromEventMsg(eventMsg);
}

std::optional<PresenceInfo> SocialEventParser::PresenceFromEventMsg(std::string_view eventMsg) {
    const auto data = TryReadEventMessage<PresenceData>(eventMsg);
    // A missing player id discards the whole message, but an unknown status does not: it passes on
    // as Offline.
    if (!data || data->playerId.empty()) return std::nullopt;
    return PresenceInfo{data->playerId, MapPresenceStatus(data->status), data->isPlayingSameGame == 1};
}

PresenceStatus SocialEventParser::MapPresenceStatus(std::string_view text) {
    // Case does not matter, and whatever is not "online" counts as Offline: "Online" gives Online,
    // while "AWAY" or an empty text gives Offline.
    return engine::EqualsIgnoringCase(text, "ONLINE") ? PresenceStatus::Online : PresenceStatus::Offline;
}

void SocialApi::AddSocialEvent(std::string_view hvEvent) {
    // Text that does not parse as an event is dropped here and never reaches the queue.
    if (auto event = HalvaneEvent::Parse(hvEvent)) eventQueue.Enqueue(std::move(*event));
}

void SocialApi::DispatchSocialEventsToGameApp() {
    while (const auto event = eventQueue.TryDequeue()) {
        if (event->eventId == "onFriendAdded") {
            EmitFriendAddedEvent(SocialEventParser::ProfileFromEventMsg(event->eventMsg));
        } else if (event->eventId == "onFriendRemoved") {
            EmitFriendRemovedEvent(SocialEventParser::ProfileFromEventMsg(event->eventMsg));
        } else if (event->eventId == "onPresenceUpdated") {
            EmitPresenceUpdatedEvent(SocialEventParser::PresenceFromEventMsg(event->eventMsg));
        } else if (event->eventId == "onBlockAdded") {
            EmitBlockAddedEvent(SocialEventParser::ProfileFromEventMsg(event->eventMsg));
        } else if (event->eventId == "onBlockRemoved") {
            EmitBlockRemovedEvent(SocialEventParser::ProfileFromEventMsg(event->eventMsg));
        } else {
            // A new event id needs a branch above. The unknown event is already off the queue when
            // this throws, so the next Tick goes on with the one after it.
            throw NotImplementedError(*event);
        }
    }
}

void SocialApi::EmitPresenceUpdatedEvent(const std::optional<PresenceInfo>& presence) const {
    EmitRecord("onPresenceUpdatedEvent ", presence, OnPresenceUpdated);
}

void SocialApi::EmitFriendAddedEvent(const std::optional<Profile>& profile) const {
    EmitRecord("onFriendAddedEvent ", profile, OnFriendAdded);
}

void SocialApi::EmitFriendRemovedEvent(const std::optional<Profile>& profile) const {
    EmitRecord("onFriendRemovedEvent ", profile, OnFriendRemoved);
}

void SocialApi::EmitBlockAddedEvent(const std::optional<Profile>& profile) const {
    EmitRecord("onBlockAddedEvent ", profile, OnBlockAdded);
}

void SocialApi::EmitBlockRemovedEvent(const std::optional<Profile>& profile) const {
    EmitRecord("onBlockRemovedEvent ", profile, OnBlockRemoved);
}

}  // namespace sdk
