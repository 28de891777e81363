/*
 * Turns the access channel's JSON into typed events and classifies a change by comparing who had
 * access with who has it now. The text is first read into message records that hold plain strings,
 * and those are then mapped to the public types. On the way an absent side becomes an empty
 * optional, which is what EventType relies on.
 */
#include "sdk/access/player_access.h"

#include "sdk/base/event_message.h"

namespace sdk {
namespace {

struct AccessInfoMessage {
    std::string playerId;
    std::string membershipStatus;

    DESCRIBE(AccessInfoMessage, (), playerId, membershipStatus)
};

struct AccessEventMessage {
    AccessInfoMessage current;
    AccessInfoMessage previous;

    DESCRIBE(AccessEventMessage, (), current, previous)
};

// An empty id marks the absent side; its membership text is then ignored.
std::optional<PlayerAccessInfo> FixEmptyObjects(const AccessInfoMessage& side) {
    if (side.playerId.empty()) return std::nullopt;
    return PlayerAccessInfo{side.playerId, EventParser::MapMembershipStatus(side.membershipStatus)};
}

}  // namespace

PlayerAccessEventType PlayerAccessEvent::EventType() const {
    // Tested first, so an event with both sides absent reports AccessLost.
    if (!Current) return PlayerAccessEventType::AccessLost;
    if (!Previous) return PlayerAccessEventType::AccessGained;
    // "p1" going from Guest to Member is a status change; "p1" giving way to "p2" is a switch,
    // even if the membership differs too.
    if (Current->PlayerId == Previous->PlayerId && Current->Membership != Previous->Membership) {
        return PlayerAccessEventType::MembershipStatusChanged;
    }
    return PlayerAccessEventType::PlayerSwitched;
}

PlayerAccessEvent EventParser::EventFromString(std::string_view eventString) {
    const auto message = ReadEventMessage<AccessEventMessage>(eventString);
    HvLog::Log("  currentPlayerId=" + message.current.playerId);
    HvLog::Log("  previousPlayerId=" + message.previous.playerId);
    return {FixEmptyObjects(message.current), FixEmptyObjects(message.previous)};
}

PlayerTransferInfo EventParser::PlayerTransferFromString(std::string_view eventString) {
    const auto info = ReadEventMessage<PlayerTransferInfo>(eventString);
    HvLog::Log("  memberPlayerId=" + info.MemberPlayerId);
    HvLog::Log("  guestPlayerId=" + info.GuestPlayerId);
    HvLog::LogF("  transferFromGuest={0}", FlagText(info.TransferFromGuest));
    return info;
}

MembershipStatus EventParser::MapMembershipStatus(std::string_view text) {
    // Upper-casing first lets "Registered_Guest" and "RegisteredGuest" both match.
    const std::string name = engine::AsciiUpper(text);
    if (name == "MEMBER") return MembershipStatus::Member;
    if (name == "REGISTERED_GUEST" || name == "REGISTEREDGUEST") return MembershipStatus::RegisteredGuest;
    return MembershipStatus::Guest;
}

}  // namespace sdk
