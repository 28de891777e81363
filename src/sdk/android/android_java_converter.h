/*
 * Declares the readers that turn the Android library's answers into SDK types, and the two entry
 * points that wrap them. toHalvaneResult looks for an error first, then gives the data object to
 * the reader it was passed, and turns a std::exception into an error result. ResultProxy picks the
 * reader and makes the call when an answer arrives.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/java/java.h"
#include "sdk/access/player_access.h"
#include "sdk/achievements/achievements_api.h"
#include "sdk/base/halvane_result.h"
#include "sdk/social/social_api.h"
#include "sdk/social/standings.h"

namespace sdk {

/// Turns the Android side's objects into the SDK's results and records. A reader throws when it misses a member.
class AndroidJavaConverter {
public:
    // A plain function pointer, so a reader keeps no state between calls, and T is deduced from
    // its return type.
    template <class T>
    using DataParser = T (*)(const engine::JavaObject&);

    /// The code of the error for a result that cannot be read.
    static constexpr int UnreadableResult = -1;

    /// An error wins over data. Never throws.
    template <class T>
    static HalvaneResult<T> toHalvaneResult(const engine::JavaObject& result, DataParser<T> dataParser) {
        try {
            // Returning here keeps the reader away from the data of a failed request.
            if (auto error = ToError(result)) return *error;
            // The data may be null, and the reader decides what that means: ToAchievementEntry
            // takes it as no achievement.
            return dataParser(result.Get<engine::JavaObject>("data"));
        } catch (const std::exception& failure) {
            return ToUnreadableError(failure);
        }
    }
    // For requests that answer without a value; just the error is read.
    static HalvaneResult<> toUntypedHalvaneResult(const engine::JavaObject& result);

    static std::string ToText(const engine::JavaObject& data);
    static bool ToFlag(const engine::JavaObject& data);

    static PlayerAccessInfo ToPlayerAccessInfo(const engine::JavaObject& data);
    static PlayerTransferInfo ToPlayerTransferInfo(const engine::JavaObject& data);

    // The overall result can succeed while single entries hold errors of their own, so callers
    // must check each entry.
    static std::map<std::string, ProfileResult> ToProfilesResult(const engine::JavaObject& map);
    static std::vector<Profile> ToFriendsResult(const engine::JavaObject& list);
    static std::vector<Profile> ToBlocksResult(const engine::JavaObject& list);
    static std::map<std::string, PresenceInfoResult> ToPresenceResult(const engine::JavaObject& map);
    static std::string ToRemoveFriendResult(const engine::JavaObject& data);

    static std::optional<Achievement> ToAchievementEntry(const engine::JavaObject& data);
    static std::vector<Achievement> ToAchievementsResult(const engine::JavaObject& list);

    static std::optional<StatRecord> ToStatItem(const engine::JavaObject& data);
    static std::optional<AggregatedStat> ToAggregatedStat(const engine::JavaObject& data);
    static SubmitStatRecordResult ToSubmitStatResult(const engine::JavaObject& data);

    static LeaderboardEntry ToLeaderboardEntry(const engine::JavaObject& data);
    static LeaderboardEntryPage ToLeaderboardEntriesResult(const engine::JavaObject& data);
    static LeaderboardInfo ToLeaderboardInfo(const engine::JavaObject& data);

private:
    static std::optional<HalvaneError> ToError(const engine::JavaObject& holder);
    static HalvaneError ToUnreadableError(const std::exception& failure);
    // The body is in the source file, so the template can be instantiated just there.
    template <class Entry, class Record>
    static std::map<std::string, Entry> ReadResultMap(const engine::JavaObject& map, const char* field,
                                                      DataParser<Record> reader);
};

}  // namespace sdk
