/*
 * Checks the mixer sample by sample on small made-up clips, then audio sources and decoding within
 * a running engine. The mixer tests need no device, so their expected output can be worked out by
 * hand. The source tests measure time in lengths of the clip and so do not depend on which sound
 * it is.
 */
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/base/threads.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using Samples = std::vector<std::int16_t>;
using AudioTest = test::EngineTest;

Samples Mixed(Mixer& mixer, std::size_t count) {
    Samples output(count);
    mixer.Mix(output);
    return output;
}

TEST(MixerTest, OneShotsOverlapALoopThatGoesOnWithoutAGap) {
    Mixer mixer;
    mixer.Play({.source = 1, .clip = AudioClip::FromSamples("loop", {10, 20, 30, 40}), .loop = true}, 1);
    // The two volumes multiply to a quarter, so 400 and 800 add 100 and 200 to the loop's 10 and
    // 20.
    mixer.Play({.source = 2, .clip = AudioClip::FromSamples("shot", {400, 800}), .isOneShot = true, .volume = 0.5f},
               0.5f);
    EXPECT_THAT(Mixed(mixer, 6), ElementsAre(110, 220, 30, 40, 10, 20));
    mixer.Stop(1, false);
    Mixed(mixer, 4);
    EXPECT_THAT(Mixed(mixer, 4), Each(0));
}

TEST(MixerTest, ALoudSumIsTurnedDownAndKeepsItsShape) {
    Mixer mixer;
    const auto clip = AudioClip::FromSamples("loud", {30'000, -15'000, 15'000, 0});
    // A hundred shots sum to 3,000,000, far beyond 16 bits. Clipping would flatten the peaks, so
    // the ratios between samples are checked.
    for (int shot = 0; shot < 100; ++shot) mixer.Play({.clip = clip, .isOneShot = true}, 1);
    const Samples output = Mixed(mixer, 4);
    EXPECT_GT(output[0], 30'000);
    EXPECT_NEAR(output[1], -output[0] / 2, 2);
    EXPECT_NEAR(output[2], output[0] / 2, 100);
}

TEST_F(AudioTest, WithoutADeviceASourcePlaysForAsLongAsItsClip) {
    AudioSource& source = Spawn<AudioSource>();
    source.SetClip(AudioClip::Load("jingle"));
    const float length = source.Clip()->Length();
    source.Play();
    RunSeconds(length * 0.75f);
    // Starts the clip over: after another 0.75 lengths it still plays, though 1.5 have passed
    // since the first call.
    source.Play();
    RunSeconds(length * 0.75f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(length * 0.5f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    RunSeconds(length * 2);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    WriteAsset("audio/broken.ogg", "OggS, but no more");
    EXPECT_THROW(AudioClip::Load("broken"), LoadError);
}

TEST_F(AudioTest, WithADeviceAClipIsDecodedToItsLengthAlsoAfterAChangeOfDevice) {
    const test::ScopedEnvironment dummy("SDL_AUDIODRIVER", "dummy");
    const AudioSystem audio(false);
    Audio::DeviceChanged.Invoke();
    const auto clip = AudioClip::Load("jingle");
    // Decoding runs on the thread pool, so the samples are complete only after this.
    ThreadPool::WaitUntilIdle();
    EXPECT_NEAR(clip->Samples().size(), clip->Length() * Mixer::SampleRate * Mixer::Channels, 500);
}

}  // namespace
}  // namespace engine
