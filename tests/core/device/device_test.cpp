/*
 * Checks the facts that DeviceSpy gathers about the device and the decisions DeviceDecider derives
 * from them. Facts come from settings, stored preferences or a simulated Java side, and
 * LittleBirdie overrides single ones. DeviceSpy keeps what it has read, so tests that change a
 * source afterwards call Reset or let frames pass before reading again. The decider tests set
 * facts first and then add up the weights that rows or factors assign to them.
 */
#include "core/device/android_bridge.h"
#include "core/device/device_decider.h"
#include "core/device/device_spy.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/storage/preferences.h"
#include "support/core_test.h"

namespace core {
namespace {

using engine::Java;
using engine::JavaArguments;
using engine::JavaObject;
using engine::Preferences;
using engine::Settings;
using Birdie = DeviceSpy::LittleBirdie;

class DeviceTest : public test::CoreTest {
protected:
    /// Takes the classes that a test registers away with it.
    engine::JavaClassScope classes;

    // Registers a new activity as the player's current one and returns it. A further call replaces
    // the registered activity, but not a handle that AndroidBridge already holds.
    static JavaObject NewActivity() {
        const JavaObject activity = JavaObject::Implement("android.app.Activity");
        Java::RegisterClass(std::string(Java::PlayerClass)).Set("currentActivity", activity);
        return activity;
    }
};

TEST_F(DeviceTest, TheInstallIdIsRandomAndStoredAndShortOnesAreReplaced) {
    // Fifteen characters are too few and get replaced by a random id; the sixteen used at the end
    // are accepted.
    Preferences::SetString("VENDOR_UDID", std::string(15, 'a'));
    const std::string id = DeviceSpy::UDID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Preferences::GetString("VENDOR_FBID"), id);
    // The restart shows that the id comes back from the preferences and not from memory.
    Restart();
    Launch();
    EXPECT_EQ(DeviceSpy::UDID(), id);

    int announced = 0;
    Birdie::OnCheepCheep.Add(&Spawn<engine::Component>(), [&](std::string_view, const Json&) { ++announced; });
    Birdie::SetUDID(id);
    // The expected 21 covers SetUDID and Reset together, so a fact that is newly announced by
    // either changes it.
    DeviceSpy::Reset();
    EXPECT_EQ(announced, 21);
    // The text is stored after Reset and still found, because the id is read when it is next asked
    // for.
    Preferences::SetString("VENDOR_UDID", std::string(16, 'a'));
    EXPECT_EQ(DeviceSpy::UDID(), std::string(16, 'a'));
}

TEST_F(DeviceTest, AWindowIsAPhoneUnlessSetOtherwise) {
    EXPECT_FALSE(DeviceSpy::IsTablet());
    Settings::Set("device.tablet", "true");
    // The setting takes effect only once the answer already given has been dropped.
    DeviceSpy::Reset();
    EXPECT_TRUE(DeviceSpy::IsTablet());

    DeviceSpy::Reset();
    Birdie::SetAspectRatio(2);
    // Even with a DPI of 0 the diagonal comes out finite. The tablet setting is still "true", but
    // at this aspect ratio a large screen does not count as a tablet.
    Birdie::SetDPI(0);
    EXPECT_NEAR(DeviceSpy::DiagonalInches(), 15.3, 0.1);
    EXPECT_FALSE(DeviceSpy::IsTablet());
}

TEST_F(DeviceTest, WithoutAJavaSideEveryFactHasAQuietAnswer) {
    Settings::Set("device.locale", "zh_TW.UTF-8");
    Settings::Set("device.memory", "400");
    // Both parts carry the minus sign, since TimeSpan adds them up: -3 hours and -30 minutes give
    // "-0330".
    Birdie::SetTimezoneOffset(TimeSpan(-3, -30, 0));
    const Json facts = Json::Parse(DeviceSpy::ToJson());
    EXPECT_EQ(facts.AsMap().size(), 29u);
    for (const auto& [name, value] : JsonMap{{"LanguageISOString", "ZH-TW"},
                                             {"CountryISOString", "TW"},
                                             {"Carrier", ""},
                                             {"TotalRAM", 400},
                                             {"LowRAMThreshold", 250},
                                             {"TimezoneISOString", "-0330"}}) {
        // Comparing the dumped text also tells a number from a string, so 400 and "400" would
        // differ.
        EXPECT_EQ(facts[name].Dump(), value.Dump()) << name;
    }
    EXPECT_GT(facts["CurrentRAM"].AsDouble(), 1);
    EXPECT_GT(DeviceSpy::OSVersion().Major(), 1);
    EXPECT_EQ(DeviceSpy::NormalizeFPS(59.99999f), 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(DeviceTest, JavaIsAskedSparinglyAndNotAgainAfterAFailure) {
    int readings = 0;
    // One object answers for whichever system service is requested, so it serves both the carrier
    // and the memory questions. The carrier's name is trimmed.
    const JavaObject service = JavaObject::Implement("Service").DefineConstant("getNetworkOperatorName", " Tel ");
    service.Define("getMemoryInfo", [&](const JavaArguments& call) {
        if (++readings > 1) throw engine::JavaException("gone");
        // The service fills in the object it is handed, as Android's getMemoryInfo does. Bytes
        // become megabytes by dividing by a million, so 4,000,000,000 reads as 4000.
        call.Object(0).Set("totalMem", 4'000'000'000).Set("availMem", 100'000'000);
        call.Object(0).Set("threshold", 200'000'000).Set("lowMemory", true);
    });
    NewActivity().DefineConstant("getSystemService", service);
    Java::RegisterClass("android.app.ActivityManager$MemoryInfo")
        .DefineConstant(Java::Constructor, JavaObject::Implement("Info"));

    EXPECT_EQ(DeviceSpy::Carrier(), "Tel");
    EXPECT_EQ(DeviceSpy::TotalRAM(), 4000);
    // After 37 frames the first reading still answers. After 38 more a second is due, which
    // throws; the answer turns to false, and the next round makes no third attempt.
    RunFrames(37);
    EXPECT_TRUE(DeviceSpy::IsRAMLow());
    for (int i = 0; i < 2; ++i) {
        RunFrames(38);
        EXPECT_FALSE(DeviceSpy::IsRAMLow());
        EXPECT_EQ(DeviceSpy::IDFV(), "");
    }
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(AndroidBridge::TargetAPI(), 31);
}

TEST_F(DeviceTest, OnlyTheFirstLowMemoryWarningReleasesTheJavaHandles) {
    NewActivity();
    AndroidBridge::Activity();
    const JavaObject second = NewActivity();
    // The handle fetched before is kept, so the newly registered activity is not seen yet.
    EXPECT_FALSE(AndroidBridge::Activity() == second);
    for (int i = 0; i < 2; ++i) {
        // The first warning drops the handle and the second activity is fetched. After the second
        // warning it is still that one, although a third has been registered in between.
        engine::Application::SendLowMemory();
        EXPECT_TRUE(AndroidBridge::Activity() == second);
        NewActivity();
    }
}

TEST_F(DeviceTest, RowsBecomeCurvesAndTables) {
    Birdie::SetTotalRAM(3000);
    Birdie::SetModel("Two");
    Birdie::SetAspectRatio(16.f / 9);
    Birdie::SetTimezoneOffset(TimeSpan(5, 30, 0));
    // Numeric rows form a curve: 3000 lies halfway between 2000 and 4000 and gives 0.5. Text rows
    // are looked up: "One| Two ||" is split and trimmed, so "Two" matches with weight 2, and the
    // unknown "Nonsense" adds nothing. The ratio 9:16 also stands for 16:9. Dimension names ignore
    // case.
    const std::pair<std::vector<DeviceDeciderData::Row>, float> cases[] = {
        {{{"totalram", "2000", "0"}, {"TotalRAM", "4000", "1"}}, 0.5f},
        {{{"DeviceModel", "One| Two ||", "2"}, {"Nonsense", "x", "1"}}, 2},
        {{{"IsTablet", "false", "4"}, {"IsTablet", "False", "1"}}, 1},
        {{{"AspectRatio", "9:16", "1"}, {"AspectRatio", "4:3", "0"}}, 1},
        {{{"Timezone", "+05:30", "3"}, {"Timezone", "+06:00", "0"}}, 3},
    };
    for (const auto& [rows, expected] : cases) {
        const DeviceDeciderData data{rows, true};
        DeviceDecider decider(data);
        EXPECT_TRUE(decider.Load(data)) << "loading again doubles nothing";
        float sum = 0;
        // The decision is true from a sum of 1 upwards, so of these cases just the 0.5 is refused.
        EXPECT_EQ(decider.Decide(sum), expected >= 1) << rows[0].ToString();
        EXPECT_NEAR(sum, expected, 1e-4) << rows[0].ToString();
    }
}

TEST_F(DeviceTest, TheShortDecisionStopsEarlyAndADisabledOneIsConstant) {
    DeviceDecider decider(1, true);
    const auto half = DeviceFactor(DeviceDimension::IsTablet).Key("False", 0.5f);
    // The two halves merge into a single IsTablet factor of weight 1, and the lone TotalRAM key
    // gives a flat curve of -1.
    decider.Add(half).Add(half).Add(DeviceFactor(DeviceDimension::TotalRAM).Key(0, -1));
    EXPECT_EQ(std::pair(decider.FactorCount(), decider.ContinuousCount()), std::pair(2, 1));
    // The short form stops when IsTablet brings the sum to the threshold of 1. The full form goes
    // on to the -1, ends at 0 and decides the opposite.
    EXPECT_TRUE(decider.DecideShort());
    EXPECT_FALSE(decider.Decide());
    EXPECT_THAT(log.Text(), testing::HasSubstr("[DeviceDecider] \"IsTablet\" (False) evaluated to weight 1"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("FINAL SUM = 0.00; (decision = False)"));
    for (const bool constant : {true, false}) {
        decider.Disable(constant);
        EXPECT_EQ(decider.DecideShort(), constant);
    }
}

}  // namespace
}  // namespace core
