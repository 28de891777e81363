/*
 * Feeds hand-built Java objects to the callbacks that turn the Android SDK's answers into C++
 * results, then checks the text of messaging payloads. A test puts an answer together from Fields,
 * List and Map, and Answer sends it through the callback's proxy and returns what arrived. The
 * main demand is that an unreadable answer still completes the callback, with an error.
 */
#include "engagement/notifications/notification.h"
#include "engagement/notifications/push_message.h"
#include "platform/games_sdk/java_results.h"
#include "sdk/android/result_proxies.h"
#include "sdk/halvane_extensions.h"
#include "support/engine_test.h"

namespace sdk {
namespace {

using engine::JavaObject;
using engine::JavaValue;
using platform::DataResult;
using platform::ErrorResult;

JavaObject Fields(std::initializer_list<std::pair<const char*, JavaValue>> fields) {
    const JavaObject object = JavaObject::Implement("java.lang.Object");
    for (const auto& [name, value] : fields) object.Set(name, value);
    return object;
}

// Offers just size and get, so the converter must walk a list by index. An index past the end
// throws, because of at.
JavaObject List(std::vector<JavaValue> items) {
    return Fields({}).DefineConstant("size", items.size()).Define("get", [items](const engine::JavaArguments& call) {
        return items.at(call[0].As<int>());
    });
}

JavaObject Map(std::vector<std::pair<std::string, JavaObject>> entries) {
    // The lambdas for hasNext and next copy what they capture, so they share the position through
    // a pointer. The map has one iterator, and a second walk would find it at the end.
    const auto position = std::make_shared<std::size_t>();
    const auto next = [=] {
        const auto& [key, value] = entries.at((*position)++);
        return Fields({}).DefineConstant("getKey", key).DefineConstant("getValue", value);
    };
    const JavaObject iterator =
        Fields({}).Define("hasNext", [=] { return *position < entries.size(); }).Define("next", next);
    return Fields({}).DefineConstant("entrySet", Fields({}).DefineConstant("iterator", iterator));
}

template <class Callback>
auto Answer(const JavaObject& result) {
    const Callback callback;
    callback.Proxy().Call("onResult", result);
    // The result is read right after the call, so the callback has to complete within onResult.
    return callback.tcs.Value().value();
}

JavaObject Ann() {
    return Fields({{"playerId", "p"}, {"handle", "Ann"}});
}

TEST(ResultProxies, AnErrorWinsAndUnreadableDataBecomesOne) {
    EXPECT_TRUE(Answer<AndroidDoTestLoginCallback>(DataResult(true)).Data);
    EXPECT_EQ(Answer<AndroidDoTestLoginCallback>(ErrorResult(7, "no").Set("data", true)).Error->code, 7);
    EXPECT_FALSE(Answer<AndroidResolveConflictCallback>(DataResult(nullptr)).Error);
    // No result, no data, and a playerId that is a number where text is expected must give the
    // same code.
    for (const JavaObject& result : {JavaObject(), DataResult(nullptr), DataResult(Fields({{"playerId", 5}}))}) {
        EXPECT_EQ(Answer<AndroidRequestPlayerAccessInfoCallback>(result).Error->code,
                  AndroidJavaConverter::UnreadableResult);
    }
    // A wrong argument and a missing one must still complete the callback, or code waiting for the
    // result would wait forever.
    const std::function<void(const JavaObject&)> oddAnswers[] = {
        [](const JavaObject& proxy) { proxy.Call("onResult", 5); },
        [](const JavaObject& proxy) { proxy.Call("onResult"); },
    };
    for (const auto& call : oddAnswers) {
        const AndroidUnlockAchievementCallback callback;
        call(callback.Proxy());
        EXPECT_EQ(callback.tcs.Value().value().Error->code, AndroidJavaConverter::UnreadableResult);
    }
}

TEST(ResultProxies, ListsSkipEmptyItemsAndMapsPreferTheError) {
    EXPECT_EQ(Answer<AndroidGetFriendsCallback>(DataResult(List({nullptr, Ann()}))).Data.at(0).Handle, "Ann");

    // The entry with an error loses its profile although one is there, and the entry with neither
    // is left out, so two of the three remain.
    const JavaObject map = Map({{"both", ErrorResult(3, "").Set("profile", Ann())},
                                {"fine", DataResult(nullptr).Set("profile", Ann())},
                                {"neither", DataResult(nullptr).Set("profile", nullptr)}});
    const auto profiles = Answer<AndroidGetProfilesCallback>(DataResult(map)).Data;
    EXPECT_EQ(profiles.size(), 2u);
    EXPECT_FALSE(profiles.at("both").Profile);
    EXPECT_EQ(profiles.at("fine").Profile->PlayerID, "p");

    // The score needs more than 32 bits, and position and rank differ, so a narrowed or swapped
    // field shows.
    const JavaObject entry = Fields({{"position", 1}, {"rank", 2}, {"score", 1LL << 40}, {"profile", Ann()}});
    const JavaObject data = Fields({{"leaderboardEntries", List({entry})}, {"startCursor", "s"}, {"endCursor", "e"}})
                                .DefineConstant("getHasPreviousPage", false)
                                .DefineConstant("getHasNextPage", true);
    const auto page = Answer<AndroidLeaderboardEntriesCallback>(DataResult(data)).Data;
    EXPECT_EQ(page.LeaderboardEntries.at(0).Score, 1LL << 40);
    EXPECT_EQ(page.LeaderboardEntries.at(0).Rank, 2);
    EXPECT_TRUE(page.HasMoreAfterEnd);
}

TEST(ResultProxies, ABlobReadIsAConflictAContainerOrAnError) {
    const auto read = [](const JavaObject& conflict, const JavaObject& container) {
        return Answer<AndroidReadBlobCallback>(
            DataResult(Fields({{"conflict", conflict}, {"blobContainer", container}})));
    };
    const JavaObject blob = Fields({{"base64String", "Aav/"}, {"serverSyncTimestamp", "t"}});
    EXPECT_EQ(AndroidBlobStoreParsers::BytesAsString(read({}, blob).Data.BlobContainer->Blob), "01-AB-FF");
    // A conflict takes precedence: the blob given beside it is dropped. The empty remote side does
    // not make the conflict unreadable.
    const auto conflict = read(Fields({{"local", blob}, {"remote", nullptr}}), blob).Data;
    EXPECT_TRUE(conflict.Conflict.value().Local);
    EXPECT_FALSE(conflict.BlobContainer);
    EXPECT_EQ(read({}, {}).Error->message, "Failed to parse ReadslotResult");
}

using Payloads = test::EngineTest;

TEST_F(Payloads, KeepTheirFramingAndEscapeTheirTexts) {
    engagement::Notification local{.Title = "Say \"hi\"", .Body = "a\nb", .UserInfo = {.TrackingUuid = "id"}};
    // The fraction is cut towards zero, so 3.7 seconds ago is written as -3, where rounding down
    // would give -4.
    local.TriggerDateTime = core::DateTime::Now().AddSeconds(-3.7);
    // The outer quotation marks and the double space belong to the payload itself. The line break
    // in the body comes out as a backslash and an n.
    EXPECT_EQ(HalvaneExtensions::ToHalvaneMessagingJsonPayload(local),
              R"("{"localTrackingGuid":  "id","duration" : -3,"payload" : {"title": "Say \"hi\"","body": "a\nb"}}")");

    engagement::PushMessage push;
    EXPECT_EQ(HalvaneExtensions::ToHalvaneMessagingJsonPayload(push),
              R"("{"payload" : {"notification": null,"data": null}}")");
    push.notification = {"t", "b"};
    // The value 12 goes out bare, as a number. The other value is quoted, so the brace in it does
    // not end the object.
    push.data = {{"a\"", "12"}, {"b", "1}, 2"}};
    EXPECT_EQ(HalvaneExtensions::ToHalvaneMessagingJsonPayload(push),
              R"("{"payload" : {"notification": {"title": "t","body": "b"},"data": {"a\"": 12,"b": "1}, 2"}}}")");
}

}  // namespace
}  // namespace sdk
