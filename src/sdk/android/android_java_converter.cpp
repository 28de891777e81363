/*
 * Reads the Android library's Java objects into the SDK's records, looking fields and methods up
 * by name. The public readers run inside toHalvaneResult once no error was found, and let
 * exceptions pass for it to catch. Shared shapes go through helpers: ReadList for Java lists,
 * ReadResultMap for maps whose values carry their own error or record, and ReadStat for pairs of
 * name and value.
 */
#include "sdk/android/android_java_converter.h"

#include "sdk/base/hv_log.h"

namespace sdk {
namespace {

using engine::JavaObject;

// Null items are skipped, so the result can be shorter than the list: a, null, b gives two
// records, while the log shows the indexes 0 to 2. Positions in the result therefore need not
// match those in Java.
template <class Record>
std::vector<Record> ReadList(const JavaObject& list, Record (*reader)(const JavaObject&)) {
    std::vector<Record> records;
    const int size = list.Call<int>("size");
    for (int index = 0; index < size; ++index) {
        const auto item = list.Call<JavaObject>("get", index);
        HvLog::LogF("[{0}]", index);
        if (item) records.push_back(reader(item));
    }
    return records;
}

Profile ToProfile(const JavaObject& data) {
    return {data.Get<std::string>("playerId"), data.Get<std::string>("handle")};
}

std::vector<Profile> ReadProfiles(const JavaObject& list, std::string_view logPrefix) {
    std::vector<Profile> profiles = ReadList(list, ToProfile);
    std::string line(logPrefix);
    for (const Profile& profile : profiles) line += profile.ToString() + ", ";
    HvLog::Log(line);
    return profiles;
}

PresenceInfo ToPresenceInfo(const JavaObject& data) {
    // The Java method returns a boxed Boolean, which may be null; that reads as false.
    const auto isPlaying = data.Call<JavaObject>("isPlayingSameGame");
    // The ordinal is cast as it stands, so PresenceStatus must keep the order and numbering of the
    // Java enum.
    return {data.Get<std::string>("playerId"),
            static_cast<PresenceStatus>(data.Get<JavaObject>("status").Call<int>("ordinal")),
            isPlaying && isPlaying.Call<bool>("booleanValue")};
}

// Fits a record that can be built from a name and an int. A null object is no failure but simply
// no stat.
template <class Stat>
std::optional<Stat> ReadStat(const JavaObject& data) {
    if (!data) return std::nullopt;
    return Stat{data.Get<std::string>("name"), data.Get<int>("value")};
}

Achievement ReadAchievement(const JavaObject& data) {
    const Achievement achievement{data.Get<std::string>("name"), data.Get<bool>("isLocked")};
    HvLog::LogF("ToAchievementEntry name: {0}, isLocked: {1}", achievement.Name, FlagText(achievement.IsLocked));
    return achievement;
}

}  // namespace

// Serves whole results and single map values alike, since both keep their failure in the same
// field. A null field means success.
std::optional<HalvaneError> AndroidJavaConverter::ToError(const JavaObject& holder) {
    const auto error = holder.Get<JavaObject>("error");
    if (!error) return std::nullopt;
    return HalvaneError{error.Get<int>("code"), error.Get<std::string>("message")};
}

// The code tells callers that the answer could not be read, as opposed to an error the library
// reported; the message is the exception's text.
HalvaneError AndroidJavaConverter::ToUnreadableError(const std::exception& failure) {
    engine::LogWarning("Cannot read a result of the SDK: {}", failure.what());
    return {UnreadableResult, failure.what()};
}

HalvaneResult<> AndroidJavaConverter::toUntypedHalvaneResult(const JavaObject& result) {
    try {
        // Without an error this builds a result whose error is empty, which is how success looks.
        return {ToError(result)};
    } catch (const std::exception& failure) {
        return {ToUnreadableError(failure)};
    }
}

// Entry is what the map holds for a key, an error followed by an optional record; Record is what
// the reader makes.
template <class Entry, class Record>
std::map<std::string, Entry> AndroidJavaConverter::ReadResultMap(const JavaObject& map, const char* field,
                                                                 DataParser<Record> reader) {
    std::map<std::string, Entry> results;
    // A Java map has no access by index, so its entries are walked with an iterator, and hasNext
    // must be asked before each next.
    const auto iterator = map.Call<JavaObject>("entrySet").Call<JavaObject>("iterator");
    while (iterator.Call<bool>("hasNext")) {
        const auto entry = iterator.Call<JavaObject>("next");
        const auto key = entry.Call<std::string>("getKey");
        const auto value = entry.Call<JavaObject>("getValue");
        // The error wins if a value has both. A value with neither is left out, so callers must
        // expect a key to be missing. An exception while reading one value fails the whole map.
        if (const auto error = ToError(value)) {
            results[key] = {error, std::nullopt};
        } else if (const auto record = value.Get<JavaObject>(field)) {
            results[key] = {std::nullopt, reader(record)};
        }
    }
    return results;
}

std::string AndroidJavaConverter::ToText(const JavaObject& data) {
    return data.Call<std::string>("toString");
}

bool AndroidJavaConverter::ToFlag(const JavaObject& data) {
    // A Java Boolean prints as "true" or "false". The match is exact, so other text gives false.
    return ToText(data) == "true";
}

PlayerAccessInfo AndroidJavaConverter::ToPlayerAccessInfo(const JavaObject& data) {
    // Java's name() gives the constant as declared, which toString() need not do. The text goes
    // through the same mapping as access events, so both routes agree on the membership.
    const auto membership = data.Get<JavaObject>("membershipStatus").Call<std::string>("name");
    return {data.Get<std::string>("playerId"), EventParser::MapMembershipStatus(membership)};
}

PlayerTransferInfo AndroidJavaConverter::ToPlayerTransferInfo(const JavaObject& data) {
    return {data.Get<std::string>("memberPlayerId"), data.Get<std::string>("guestPlayerId"),
            data.Get<bool>("transferFromGuest")};
}

std::map<std::string, ProfileResult> AndroidJavaConverter::ToProfilesResult(const JavaObject& map) {
    return ReadResultMap<ProfileResult>(map, "profile", ToProfile);
}

std::vector<Profile> AndroidJavaConverter::ToFriendsResult(const JavaObject& list) {
    return ReadProfiles(list, "ToFriendsResult friends: ");
}

std::vector<Profile> AndroidJavaConverter::ToBlocksResult(const JavaObject& list) {
    return ReadProfiles(list, "ToBlocksResult blocks: ");
}

std::map<std::string, PresenceInfoResult> AndroidJavaConverter::ToPresenceResult(const JavaObject& map) {
    return ReadResultMap<PresenceInfoResult>(map, "presence", ToPresenceInfo);
}

std::string AndroidJavaConverter::ToRemoveFriendResult(const JavaObject& data) {
    const std::string text = ToText(data);
    HvLog::Log("RemoveFriendResult: " + text);
    return text;
}

std::optional<Achievement> AndroidJavaConverter::ToAchievementEntry(const JavaObject& data) {
    // Null data is a success without an achievement, not an error.
    if (!data) return std::nullopt;
    return ReadAchievement(data);
}

std::vector<Achievement> AndroidJavaConverter::ToAchievementsResult(const JavaObject& list) {
    // ReadList drops null items itself and needs a reader that returns a plain record, hence not
    // ToAchievementEntry, which returns an optional.
    std::vector<Achievement> achievements = ReadList(list, ReadAchievement);
    std::string line = "ToAchievementsResult achievements: ";
    for (const Achievement& achievement : achievements) line += achievement.Name + ", ";
    HvLog::Log(line);
    return achievements;
}

std::optional<StatRecord> AndroidJavaConverter::ToStatItem(const JavaObject& data) {
    return ReadStat<StatRecord>(data);
}

std::optional<AggregatedStat> AndroidJavaConverter::ToAggregatedStat(const JavaObject& data) {
    return ReadStat<AggregatedStat>(data);
}

SubmitStatRecordResult AndroidJavaConverter::ToSubmitStatResult(const JavaObject& data) {
    // The two stats are read independently, so either may be absent.
    return {ToStatItem(data.Get<JavaObject>("submittedStat")),
            ToAggregatedStat(data.Get<JavaObject>("aggregatedStat"))};
}

LeaderboardEntry AndroidJavaConverter::ToLeaderboardEntry(const JavaObject& data) {
    // The score needs 64 bits, as it may exceed 2147483647; position and rank are plain ints. The
    // values follow the field order of LeaderboardEntry.
    const LeaderboardEntry entry{data.Get<int>("position"), data.Get<int>("rank"), data.Get<std::int64_t>("score"),
                                 ToProfile(data.Get<JavaObject>("profile"))};
    // Rank is printed before position, the reverse of the order in which they are read.
    HvLog::LogF("rank= {0},({1}), score:{2}, playerID={3}, handle={4}", entry.Rank, entry.Position, entry.Score,
                entry.Profile.PlayerID, entry.Profile.Handle);
    return entry;
}

LeaderboardEntryPage AndroidJavaConverter::ToLeaderboardEntriesResult(const JavaObject& data) {
    // ReadList asks for the size without a null check, so a null list is handled here: the page is
    // then empty but keeps its cursors and flags.
    const auto entries = data.Get<JavaObject>("leaderboardEntries");
    return {
        .StartCursor = data.Get<std::string>("startCursor"),
        .EndCursor = data.Get<std::string>("endCursor"),
        .HasMoreBeforeStart = data.Call<bool>("getHasPreviousPage"),
        .HasMoreAfterEnd = data.Call<bool>("getHasNextPage"),
        .LeaderboardEntries = entries ? ReadList(entries, ToLeaderboardEntry) : std::vector<LeaderboardEntry>(),
    };
}

LeaderboardInfo AndroidJavaConverter::ToLeaderboardInfo(const JavaObject& data) {
    return {data.Get<int>("entryCount"), data.Get<std::string>("name")};
}

}  // namespace sdk
