/*
 * Plays music and effects through the shared SoundManager of a started app and judges the result
 * by the two audio sources named Music and Effects. SetUp fixes what the expected numbers rest on:
 * a music volume of 0.5 and a camera at 500, 500. The tests then advance time or frames between
 * calls, because fades and repeat limits depend on them.
 */
#include "ui/sound_manager.h"

#include "engine/render/camera.h"
#include "player/settings/global_game_settings.h"
#include "support/app_test.h"
#include "support/ui_test.h"

namespace ui {
namespace {

using engine::AudioSource;

class SoundTest : public test::WithUi<test::AppTest> {
protected:
    void SetUp() override {
        StartApp();
        UpdateConfig(R"({"GameConfig": {"MusicVolume": 0.5}})");
        LoadObjects(R"(<object template="player/settings"/><object template="shell/sound"/>
                       <object name="Camera" position="500 500"><Camera/></object>)");
        RunFrames();
        sound = SoundManager::Current;
        music = engine::SceneObject::Find("Music")->GetComponent<AudioSource>();
        effects = engine::SceneObject::Find("Effects")->GetComponent<AudioSource>();
    }

    /// Whether an effect has started since the last time of asking.
    bool WasHeard() {
        // Stopping the source after reading it keeps a long effect from being counted again by the
        // next call.
        const bool isPlaying = effects->IsPlaying();
        effects->Stop();
        return isPlaying;
    }

    SoundManager* sound = nullptr;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
};

TEST_F(SoundTest, TracksCrossFadeAtTheConfiguredVolume) {
    EXPECT_TRUE(music->IsPlaying());
    sound->PlayInGameBGM();
    // At 0.25 s the old clip is at half of 0.5, and by 1.25 s the new one has reached exactly 0.5.
    RunSeconds(0.25f);
    EXPECT_EQ(music->Clip()->Name(), "menu");
    EXPECT_NEAR(music->Volume(), 0.25f, 0.03f);
    RunSeconds(1);
    EXPECT_EQ(music->Clip()->Name(), "match");
    EXPECT_EQ(music->Volume(), 0.5f);

    sound->PauseBGM();
    EXPECT_FALSE(music->IsPlaying());
    sound->UnpauseBGM();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Volume(), 0.5f);
}

TEST_F(SoundTest, MusicSwitchedOffDuringAFadeStaysOffAndComesBackAtFullVolume) {
    sound->PlayInGameBGM();
    RunSeconds(0.4f);
    sound->SetBGM(false);
    // This request comes while music is off and is dropped: switching on again brings "match", the
    // track the interrupted fade was heading for.
    sound->PlayMenuBGM();
    RunSeconds(2);
    EXPECT_FALSE(music->IsPlaying());

    sound->SetBGM(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip()->Name(), "match");
    EXPECT_EQ(music->Volume(), 0.5f);
}

TEST_F(SoundTest, EffectsAreHeardNearTheCameraOnceAFrameAndOnlyWhileSwitchedOn) {
    // This is 200 units from the camera and silent; 20 units is heard, even with z at 999, so
    // depth does not count.
    sound->PlayEnemyDeathSfx({700, 500, 0});
    EXPECT_FALSE(WasHeard());
    sound->PlayEnemyDeathSfx({520, 500, 999});
    EXPECT_TRUE(WasHeard());
    sound->PlayEnemyDeathSfx({520, 500, 0});
    EXPECT_FALSE(WasHeard());

    // A new frame lifts the once-a-frame limit, leaving the switch as the reason for silence.
    RunFrames();
    sound->SetSFX(false);
    sound->PlayPlayerDeathSfx();
    EXPECT_FALSE(WasHeard());
}

TEST_F(SoundTest, SuperPelletsAreRateLimited) {
    std::vector<bool> heard;
    // The calls fall at 0, 0.1 and 0.25 s, so the second is too soon after the first.
    for (const float wait : {0.f, 0.1f, 0.15f}) {
        RunSeconds(wait);
        sound->PlaySuperPelletEatSfx();
        heard.push_back(WasHeard());
    }
    EXPECT_THAT(heard, testing::ElementsAre(true, false, true));
}

TEST_F(SoundTest, AKitButtonTaps) {
    LoadCanvas(R"(<object name="Play" template="ui/button_primary"/>)");
    Tap("Play");
    EXPECT_TRUE(WasHeard());
}

}  // namespace
}  // namespace ui
