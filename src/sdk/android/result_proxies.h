/*
 * Joins the Java side's callbacks to C++ tasks. A caller makes a ResultProxy, passes Proxy() along
 * with the Java call and returns tcs; once Java calls onResult, the answer is converted and
 * completes that task. The aliases at the end pair requests with their readers, and a reader's
 * return type decides what the task holds.
 */
#pragma once

#include "sdk/android/android_blob_store_parsers.h"
#include "sdk/android/android_java_converter.h"
#include "sdk/base/task.h"

namespace sdk {

/// One pending request to the Android side, which completes its task through the proxy, on a thread of its own.
/// `Reader` makes the value of the result's data; a request without a value has none.
template <auto Reader = nullptr>
class ResultProxy {
    static auto Convert(const engine::JavaObject& result) {
        // The choice is made at compile time because a null Reader has no return type to deduce a
        // result from; the branch not taken is never instantiated.
        if constexpr (std::is_null_pointer_v<decltype(Reader)>) {
            return AndroidJavaConverter::toUntypedHalvaneResult(result);
        } else {
            return AndroidJavaConverter::toHalvaneResult(result, Reader);
        }
    }

public:
    // Convert is not run here, just asked for its type: with ToText as the reader this is a Task
    // of HalvaneResult<std::string>. Changing a reader's return type thus changes what callers
    // receive.
    Task<decltype(Convert({}))> tcs;

    engine::JavaObject Proxy() const {
        // Captures a copy of the task and not `this`, so the ResultProxy may be gone when the
        // answer comes. UnlockAchievement depends on that, as its callback is a local variable.
        const auto onResult = [task = tcs](const engine::JavaArguments& arguments) {
            // An answer that is no object at all is as unreadable as one without its fields.
            engine::JavaObject result;
            // If the argument cannot be taken as an object, the result stays null and still goes
            // through Convert. Letting the exception out would leave the task incomplete and its
            // caller waiting.
            try {
                result = arguments.Object(0);
            } catch (const engine::JavaException&) {
            }
            // Convert turns a std::exception into an error result, so the task is completed after
            // a failed read as well.
            task.Complete(Convert(result));
        };
        // The interface and method names are matched at run time, so they must equal the Java ones
        // exactly; the compiler cannot check them.
        return engine::JavaObject::Implement("com.halvane.games.Callback").Define("onResult", onResult);
    }
};

using AndroidRequestPlayerAccessInfoCallback = ResultProxy<AndroidJavaConverter::ToPlayerAccessInfo>;
using AndroidGetPlayerTransferInfoCallback = ResultProxy<AndroidJavaConverter::ToPlayerTransferInfo>;
using AndroidPlayerAuthorizationCodeCallback = ResultProxy<AndroidJavaConverter::ToText>;
using AndroidDoTestLoginCallback = ResultProxy<AndroidJavaConverter::ToFlag>;
using AndroidShouldEnablePlayerAttributionCallback = ResultProxy<AndroidJavaConverter::ToFlag>;

using AndroidUnlockAchievementCallback = ResultProxy<AndroidJavaConverter::ToAchievementEntry>;
using AndroidGetAchievementsCallback = ResultProxy<AndroidJavaConverter::ToAchievementsResult>;

using AndroidGetProfilesCallback = ResultProxy<AndroidJavaConverter::ToProfilesResult>;
using AndroidLanguageCallback = ResultProxy<AndroidJavaConverter::ToText>;
using AndroidGetFriendsCallback = ResultProxy<AndroidJavaConverter::ToFriendsResult>;
using AndroidGetBlocksCallback = ResultProxy<AndroidJavaConverter::ToBlocksResult>;
using AndroidGetPresenceInfoCallback = ResultProxy<AndroidJavaConverter::ToPresenceResult>;
using AndroidRemoveFriendCallback = ResultProxy<AndroidJavaConverter::ToRemoveFriendResult>;

using AndroidSubmitStatCallback = ResultProxy<AndroidJavaConverter::ToSubmitStatResult>;
using AndroidGetAggregatedStatCallback = ResultProxy<AndroidJavaConverter::ToAggregatedStat>;
using AndroidLeaderboardEntriesCallback = ResultProxy<AndroidJavaConverter::ToLeaderboardEntriesResult>;
using AndroidLeaderboardEntryCallback = ResultProxy<AndroidJavaConverter::ToLeaderboardEntry>;
using AndroidLeaderboardInfoCallback = ResultProxy<AndroidJavaConverter::ToLeaderboardInfo>;

using AndroidReadBlobCallback = ResultProxy<AndroidBlobStoreParsers::ToReadResult>;
using AndroidWriteBlobCallback = ResultProxy<AndroidBlobStoreParsers::ToWriteResult>;
using AndroidDeleteBlobCallback = ResultProxy<AndroidBlobStoreParsers::ToDeleteResult>;
using AndroidGetBlobsCallback = ResultProxy<AndroidBlobStoreParsers::ToSlotIds>;
using AndroidResolveConflictCallback = ResultProxy<>;

}  // namespace sdk
