#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/describe/describe.h"

namespace sdk {

enum class MembershipStatus { Guest = 1, RegisteredGuest, Member };

struct PlayerAccessInfo {
    std::string PlayerId;
    MembershipStatus Membership = MembershipStatus::Guest;
};

enum class PlayerAccessEventType { AccessLost, AccessGained, PlayerSwitched, MembershipStatusChanged };
DESCRIBE_ENUM(PlayerAccessEventType, AccessLost, AccessGained, PlayerSwitched, MembershipStatusChanged)

/// Who had access before a change and who has it now.
struct PlayerAccessEvent {
    std::optional<PlayerAccessInfo> Current;
    std::optional<PlayerAccessInfo> Previous;

    /// The same player with the same membership on both sides counts as a switch.
    PlayerAccessEventType EventType() const;
};

struct PlayerTransferInfo {
    std::string MemberPlayerId;
    std::string GuestPlayerId;
    bool TransferFromGuest = false;

    std::string ToString() const { return "PlayerTransferInfo(" + MemberPlayerId + ", " + GuestPlayerId + ")"; }

    DESCRIBE(PlayerTransferInfo, (), MemberPlayerId, GuestPlayerId, TransferFromGuest)
};

/// Reads the messages of the access channel. Unreadable text throws.
class EventParser {
public:
    /// A side without a player id is absent.
    static PlayerAccessEvent EventFromString(std::string_view eventString);
    static PlayerTransferInfo PlayerTransferFromString(std::string_view eventString);
    /// Any unknown text is a guest.
    static MembershipStatus MapMembershipStatus(std::string_view text);
};

}  // namespace sdk
