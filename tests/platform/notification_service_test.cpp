/*
 * Checks how the notification service limits what it keeps displayed, by bytes and by count, and
 * that the permission stored in the same file outlives a flood of messages. The fixture writes the
 * permission before it creates the host, so the host starts with notifications allowed. Tests
 * display messages directly or send a reminder through the Java class, then use Ids to see which
 * are left, from the oldest to the newest.
 */
#include "platform/android_host.h"

#include "engine/base/files.h"
#include "engine/java/java.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using engine::Java;
using engine::JavaObject;
using testing::ElementsAreArray;

// Notifications allowed, as the player answered in an earlier run.
class NotificationServiceTest : public test::EngineTest {
protected:
    NotificationServiceTest() {
        engine::WriteFile(File(), R"({"permission": 1})");
        host.emplace();
    }

    std::filesystem::path File() const { return dataFolder / "platform" / "notifications.json"; }
    // The host goes before the engine restarts and a new one is made afterwards, so it can only
    // know what the file tells it.
    void Relaunch() {
        host.reset();
        Restart();
        host.emplace();
    }
    static bool IsAllowed() {
        return Java::Class("com.orvane.engine.notifications.AndroidNotificationCenter").Call<bool>("checkPermission");
    }
    /// A push message that takes exactly that many bytes in the file, but for its indentation.
    static PostedNotification Sized(int id, std::size_t bytes) {
        PostedNotification notification{.id = id, .channelId = NotificationService::PushChannel};
        // The message is measured without its text and the remainder filled with `x`, which JSON
        // writes as one byte each. If the bare message took 200 bytes, a size of 1000 would give
        // 800 characters. The size asked for must not be below the bare one, since the subtraction
        // is unsigned.
        notification.text.assign(bytes - engine::ToJson(notification).size(), 'x');
        return notification;
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const PostedNotification& notification : host->notifications.Displayed()) ids.push_back(notification.id);
        return ids;
    }

    std::optional<AndroidHost> host;
};

TEST_F(NotificationServiceTest, TheDisplayedOnesKeepWithinTheirBytesTheNewestAlwaysAmongThem) {
    const std::size_t bound = NotificationService::MaxDisplayedBytes;
    NotificationService& service = host->notifications;
    service.Display(Sized(1, 1000));
    service.Display(Sized(2, bound - 2000));
    // 1000 + (bound - 2000) + 1000 is exactly the bound, so all three stay.
    service.Display(Sized(3, 1000));
    EXPECT_THAT(Ids(), ElementsAreArray({1, 2, 3})) << "at the bound";
    // The total is now bound + 1001. Dropping 1 leaves bound + 1, still a byte over, so 2 has to
    // go as well, and 3 and 4 remain with 2001 bytes.
    service.Display(Sized(4, 1001));
    EXPECT_THAT(Ids(), ElementsAreArray({3, 4})) << "a byte over, the oldest go until the rest fit";
    service.Display(Sized(5, bound));
    EXPECT_THAT(Ids(), ElementsAreArray({5})) << "the newest fills the bound alone";

    // A message that could not fit even alone is turned down before anything is removed for it, so
    // 5 stays and the log says why 6 is absent.
    service.Display(Sized(6, bound + 1));
    EXPECT_THAT(Ids(), ElementsAreArray({5})) << "one too large to keep alone costs no other";
    EXPECT_THAT(log.Text(), testing::HasSubstr("too large to display"));
}

TEST_F(NotificationServiceTest, TheDisplayedOnesKeepWithinTheirCountWithTheDueReminders) {
    for (int id = 1; id <= static_cast<int>(NotificationService::MaxDisplayed); ++id) {
        host->notifications.Display(Sized(id, 1000));
    }
    // This proves that a full count of 1000-byte messages stays within the byte bound, so what
    // drops out below does so because of the count.
    ASSERT_EQ(Ids().size(), NotificationService::MaxDisplayed);
    ASSERT_EQ(Ids().front(), 1);
    const JavaObject reminder = JavaObject::Implement("com.orvane.engine.notifications.Notification")
                                    .Set("title", std::string("Come back"))
                                    .Set("text", std::string("The arena waits."))
                                    .Set("fireTime", std::int64_t(0))
                                    .Set("number", 1)
                                    .Set("showInForeground", false)
                                    .Set("intentData", std::string("{}"));
    Java::Class("com.orvane.engine.notifications.AndroidNotificationCenter")
        .Call("sendNotificationWithExplicitID", reminder, std::string("reminders"), 100);
    const std::vector<int> ids = Ids();
    EXPECT_EQ(ids.size(), NotificationService::MaxDisplayed);
    EXPECT_EQ(ids.front(), 2);
    EXPECT_EQ(ids.back(), 100);
}

// The largest that the back end hands over, its text and the whole message again within its data, takes about 3 MB in
// the file. Left unopened, eight of them must not take the file past what a launch reads, which would set the
// permission aside with them.
TEST_F(NotificationServiceTest, HoweverManyLargePushMessagesArriveTheNextLaunchKeepsThePermission) {
    // These are 524,288 quotes. Escaped in the file, the text takes two bytes for each, about 1
    // MB; the data is JSON already and is escaped a second time, four bytes for each, about 2 MB.
    const std::string quotes(1 << 19, '"');
    for (int id = 1; id <= 8; ++id) {
        host->notifications.Display({.id = id, .text = quotes, .intentData = engine::ToJson(quotes)});
    }
    // The 4096 bytes allow for what the file holds besides the counted messages, such as the
    // permission and the indentation.
    EXPECT_LE(std::filesystem::file_size(File()), MaxStoredFileBytes / 2 + 4096);

    Relaunch();
    EXPECT_TRUE(IsAllowed());
    EXPECT_THAT(Ids(), ElementsAreArray({7, 8}));
}

}  // namespace
}  // namespace platform
