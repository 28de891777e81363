/*
 * Checks that, with the Android host and the test backend in place, the geo lookup completes and
 * the device facts parse as JSON with usable values and no logged error.
 */
#include "core/device/geo_ip.h"
#include "platform/android_host.h"
#include "support/core_test.h"
#include "support/test_backend.h"

namespace core {
namespace {

using DeviceFactsTest = test::CoreTest;

TEST_F(DeviceFactsTest, TheStandInsAnswerEveryQuestion) {
    const platform::AndroidHost android;
    const test::TestBackend backend;
    const auto lookup = DeviceSpy::GeoIP::Fetch();
    // The lookup completes on its own time, so its outcome means nothing before this wait is over.
    ASSERT_TRUE(RunUntil([&] { return lookup.IsCompleted(); }));
    EXPECT_TRUE(DeviceSpy::GeoIP::IsUsed()) << lookup.ToString();

    const Json facts = Json::Parse(DeviceSpy::ToJson());
    EXPECT_FALSE(facts["IDFV"].AsText().empty());
    EXPECT_TRUE(facts["IsTrackingLimited"].AsBool());
    EXPECT_EQ(facts["LowRAMThreshold"].AsInt(), 200);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace core
