/*
 * Checks that preferences survive a restart with their kind and bytes intact, reach the disk by
 * themselves, and cope with a file that cannot be read or written. The tests set values through
 * the static Preferences calls, then look at them through the same calls after Restart or in the
 * raw file on disk.
 */
#include "engine/storage/preferences.h"

#include "engine/app/application.h"
#include "engine/base/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class PreferencesTest : public test::EngineTest {
protected:
    std::string Stored() const { return ReadFile(file).value_or(""); }

    const std::filesystem::path file = dataFolder / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAndEveryByteAcrossARestart) {
    // The length is given because the zero byte would end a plain literal after one byte; neither
    // 0xFF nor a lone 0xC3 is valid UTF-8.
    const std::string bytes("\xFF\0\xC3", 3);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("endless", -INFINITY);
    Preferences::SetString("bytes", bytes);
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    // A whole float must come back as a float, so asking for an int yields the fallback 5 and not
    // 2.
    EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("endless"), -INFINITY);
    EXPECT_EQ(Preferences::GetString("bytes"), bytes);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ChangesReachTheDiskWithoutASave) {
    Preferences::SetInt("soon", 1);
    RunSeconds(1.5f);
    EXPECT_THAT(Stored(), HasSubstr("soon"));
    Preferences::SetInt("atPause", 1);
    Application::SendPause(true);
    EXPECT_THAT(Stored(), HasSubstr("atPause"));
}

TEST_F(PreferencesTest, ADamagedOrHugeFileIsSetAside) {
    // Doubled braces are fmt's escape for one brace. The result is well-formed JSON with
    // 52,428,800 bytes of padding, so its size is the one ground for refusing it.
    const std::string huge = fmt::format(R"({{"best": 12, "pad": "{}"}})", std::string(50 << 20, 'x'));
    for (const std::string& content : {std::string(R"({"best": 12)"), huge}) {
        WriteFile(file, content);
        Restart();
        EXPECT_FALSE(Preferences::HasKey("best"));
        Preferences::SetInt("best", 1);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(ReadFile(dataFolder / "preferences.json.damaged"), content);
        EXPECT_LT(Stored().size(), 100u);
        std::filesystem::remove(dataFolder / "preferences.json.damaged");
    }
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
    // A directory with something in it, at the file's own path, keeps the file from being written.
    std::filesystem::create_directories(file / "in the way");
    Preferences::SetInt("best", 1);
    EXPECT_FALSE(Preferences::Save());
    std::filesystem::remove_all(file);
    // Nothing is set between the two saves, so the failed one must leave the change pending.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(Stored(), HasSubstr("best"));
}

}  // namespace
}  // namespace engine
