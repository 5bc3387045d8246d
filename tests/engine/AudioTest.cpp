/*
 * Drives the engine's sound from a clip of samples through a source, its mixer group and the
 * listener, down to the whole-number volume (0 to 128) a voice gets on the device. The tests step
 * time by hand with Frame(seconds), so a clip's end or a fade's middle falls on a known frame.
 * Starting a sound shows at once in IsPlaying, while voice volumes are read after a frame has run.
 * Most scenes first need Ears(), because without an enabled listener a voice plays at volume 0.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/MusicPlayer.h"
#include "engine/Tween/Tweens.h"

#include "EngineFixture.h"

#include <cmath>
#include <vector>

namespace
{

using Engine::AudioMixer;
using Engine::AudioSystem;
using EngineTests::EngineFixture;

// A clip of the given seconds (a quiet tone).
std::shared_ptr<Engine::AudioClip> Tone(const char* name, double seconds)
{
    // The cast drops a fraction of a sample: 0.5 s gives 11025 samples. The same rate goes to
    // FromSamples, so the clip's length comes out as the seconds asked for.
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 22050));
    // The peak of 2000 stays far inside the int16_t range, so the cast can't overflow.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(2000.0 * std::sin(double(i) * 0.1));
    return Engine::AudioClip::FromSamples(name, samples, 22050);
}

// Sound on SDL's dummy driver: the device plays nowhere, every call runs.
class AudioTest : public EngineFixture
{
protected:
    // The dummy driver is chosen before the first frame and before a test plays anything, so no
    // test needs a sound card.
    void SetUp() override
    {
        EngineFixture::SetUp();
        AudioSystem::SetDriver("dummy");
        Frame();
    }

    // The listener is what makes sources audible; a test that checks a voice volume above 0 needs
    // one.
    Engine::AudioListener* Ears()
    {
        return Engine::GameObject::Create("Ears")->AddComponent<Engine::AudioListener>();
    }
    Engine::AudioSource* Source(std::shared_ptr<Engine::AudioClip> clip = nullptr)
    {
        return Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>(std::move(clip));
    }
};

TEST_F(AudioTest, TheDummyDriverOpensAndTheGamesSoundsLoadByPath)
{
    ASSERT_TRUE(AudioSystem::Open());
    EXPECT_EQ(AudioSystem::DriverName(), "dummy");
    const auto coin = Engine::AudioClip::Load("Audio/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->IsLoaded());
    EXPECT_EQ(coin->Name(), "Coin");
    EXPECT_NEAR(coin->Length(), 0.45f, 0.001f);
    EXPECT_EQ(Engine::AudioClip::Load("Audio/Coin"), coin) << "loaded once, shared";
    const auto music = Engine::AudioClip::Load("Audio/Music/Harbour");
    ASSERT_NE(music, nullptr);
    // 16 x 60 / 84 is about 11.43 s.
    EXPECT_NEAR(music->Length(), 4 * 4 * 60.0f / 84.0f, 0.001f);

    // The capture starts here, so it counts just the errors of the two failing loads below, which
    // together log one line.
    EngineTests::LogCapture errors(Engine::LogType::Error);
    EXPECT_EQ(Engine::AudioClip::Load("Audio/Nothing"), nullptr);
    // Seven bytes that start like a WAV file but end inside the RIFF header, which takes twelve.
    const std::vector<uint8_t> junk{'R', 'I', 'F', 'F', 1, 2, 3};
    EXPECT_EQ(Engine::AudioClip::FromFileBytes("Junk", junk), nullptr);
    EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST_F(AudioTest, ASourcePlaysItsClipForItsLengthOfRealTime)
{
    Ears();
    Engine::AudioSource* source = Source(Tone("Beep", 0.5));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Engine::Time::SetTimeScale(0.0f); // sound runs on real time
    Frame(0.25);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.25f, 1e-5f);
    // The second quarter second reaches the clip's 0.5 s exactly, which must already count as the
    // end and free the voice.
    Frame(0.25);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioSystem::PlayingVoices(), 0);

    source->SetLoop(true);
    source->Play();
    // 1.25 s over a 0.5 s clip is two and a half rounds.
    Frames(5, 0.25);
    EXPECT_TRUE(source->IsPlaying()) << "a looping clip goes round";
    // Pausing holds the position but keeps the source playing in the sense of IsPlaying; Stop and
    // deactivating end it.
    source->Pause();
    const float paused = source->Time();
    Frame(0.1);
    EXPECT_FLOAT_EQ(source->Time(), paused);
    EXPECT_TRUE(source->IsPlaying());
    source->UnPause();
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "deactivating stops it";
    source->GetGameObject().SetActive(true);
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipWithTheirVolumeAndPitch)
{
    Ears();
    Engine::AudioSource* source = Source(Tone("Loop", 1.0));
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    // The pitch is set after the loop has started and before the one-shot, which plays at double
    // speed as well.
    source->SetPitch(2.0f);
    source->PlayOneShot(Tone("Ping", 0.5), 0.5f);
    Frame(0.1);
    EXPECT_EQ(AudioSystem::PlayingVoices(), 2);
    // Voices are numbered here in the order they started: 0 is the loop at 0.5 x 128 = 64, 1 is
    // the one-shot at 0.5 x 0.5 x 128 = 32.
    EXPECT_EQ(AudioSystem::VoiceVolume(0), 64);
    EXPECT_EQ(AudioSystem::VoiceVolume(1), 32) << "volume 0.5 x scale 0.5";
    // 0.3 s have now passed, more than the 0.25 s the one-shot lasts, while the loop goes on.
    Frame(0.2);
    EXPECT_EQ(AudioSystem::PlayingVoices(), 1) << "the one-shot at double speed lasts 0.25 s";

    // Forty one-shots on top of the loop fill every voice. The loop is the oldest sound of all,
    // yet it must not be the one that gives way.
    const auto ping = Tone("Ping", 0.5);
    for (int32_t i = 0; i < 40; ++i)
        source->PlayOneShot(ping);
    EXPECT_EQ(AudioSystem::PlayingVoices(), AudioSystem::VoiceCount) << "the oldest one-shots give way";
    EXPECT_TRUE(source->IsPlaying());
}

// One volume setting followed to the device: 0.7 gives (0.7 - 1) x 80 = -24 dB, a gain of
// 10^(-24/20) = 0.063, and 0.063 x 128 = 8.08 is applied as 8.
struct VolumeCase
{
    const char* name;
    float volume;    // the game's 0 to 1
    float decibels;  // (volume - 1) x 80
    int32_t applied; // 0 to 128 on the device
};

// WithParamInterface adds the parameter alone, since AudioTest already brings the gtest base class
// that TestWithParam would add a second time.
class MixerVolumeTest : public AudioTest, public ::testing::WithParamInterface<VolumeCase>
{
};

TEST_P(MixerVolumeTest, TheMixerAppliesTheDecibelsTheGameComputes)
{
    const VolumeCase& c = GetParam();
    Ears();
    AudioMixer::AddGroup("Sounds", "SoundsVolume");
    Engine::AudioSource* source = Source(Tone("Hum", 2.0));
    source->SetOutputGroup("Sounds");
    ASSERT_TRUE(AudioMixer::SetFloat("SoundsVolume", (c.volume - 1.0f) * 80.0f));
    float decibels = 0.0f;
    ASSERT_TRUE(AudioMixer::GetFloat("SoundsVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, c.decibels);
    source->Play();
    Frame(0.1);
    EXPECT_EQ(AudioSystem::VoiceVolume(0), c.applied);
    // The comparison counts as 0 or 1. At volume 0 the formula alone gives 10^-4, but the mixer
    // treats -80 dB as silence, so exactly 0 is expected.
    EXPECT_NEAR(source->EffectiveVolume(), std::pow(10.0f, c.decibels / 20.0f) * (c.volume > 0.0f), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(GameVolumes, MixerVolumeTest,
                         ::testing::Values(VolumeCase{"Full", 1.0f, 0.0f, 128},
                                           VolumeCase{"Seven", 0.7f, -24.0f, 8},
                                           VolumeCase{"Half", 0.5f, -40.0f, 1},
                                           VolumeCase{"Silent", 0.0f, -80.0f, 0}),
                         EngineTests::CaseName());

TEST_F(AudioTest, MixerParametersAreCheckedAndMasterScalesEveryGroup)
{
    EXPECT_FALSE(AudioMixer::SetFloat("Nope", 0.0f));
    // A failed GetFloat must leave the caller's value as it was.
    float untouched = 5.0f;
    EXPECT_FALSE(AudioMixer::GetFloat("Nope", untouched));
    EXPECT_FLOAT_EQ(untouched, 5.0f);
    const int32_t music = AudioMixer::AddGroup("Music", "MusicVolume");
    EXPECT_EQ(AudioMixer::AddGroup("Music"), music) << "one group per name";
    // Above the range the value is held at MaxDecibels instead of being refused.
    AudioMixer::SetFloat("MusicVolume", 50.0f);
    EXPECT_FLOAT_EQ(AudioMixer::GetFloat(music), AudioMixer::MaxDecibels);
    AudioMixer::SetFloat("MusicVolume", -6.0f);
    AudioMixer::AddGroup("Master", "MasterVolume");
    AudioMixer::SetFloat("MasterVolume", -6.0f);
    // Gains multiply, so decibels add: -6 and -6 make -12 dB, a gain of about 0.25. Music was
    // added before Master and is scaled all the same.
    EXPECT_NEAR(AudioMixer::GroupGain(music), std::pow(10.0f, -12.0f / 20.0f), 1e-6f);
    AudioMixer::SetFloat("MasterVolume", -80.0f);
    EXPECT_FLOAT_EQ(AudioMixer::GroupGain(music), 0.0f);
    // A gain of 0 has no finite logarithm, so the conversion stops at the -80 dB floor.
    EXPECT_FLOAT_EQ(AudioMixer::GainToDecibels(0.0f), -80.0f);
    EXPECT_NEAR(AudioMixer::GainToDecibels(AudioMixer::DecibelsToGain(-24.0f)), -24.0f, 1e-4f);
}

TEST_F(AudioTest, MixerAndVolumeFadesReachTheirTargets)
{
    Ears();
    AudioMixer::AddGroup("Music", "MusicVolume");
    AudioMixer::SetFloat("MusicVolume", -80.0f);
    Engine::AudioSource* source = Source(Tone("Hum", 2.0));
    source->SetVolume(0.0f);
    Engine::Tween fade = Engine::Tweens::MixerFloat("MusicVolume", 0.0f, 0.5f);
    Engine::Tweens::Volume(*source, 0.8f, 0.5f);
    EXPECT_TRUE(fade.IsActive());
    // Half way, the decibels are only required to lie strictly between the ends, so the check
    // doesn't depend on the fade's easing.
    Frame(0.25);
    float decibels = 0.0f;
    AudioMixer::GetFloat("MusicVolume", decibels);
    EXPECT_GT(decibels, -80.0f);
    EXPECT_LT(decibels, 0.0f);
    Frame(0.25);
    AudioMixer::GetFloat("MusicVolume", decibels);
    EXPECT_FLOAT_EQ(decibels, 0.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
    EngineTests::LogCapture warnings(Engine::LogType::Warning);
    // A fade of an unknown parameter comes back inactive and logs one warning.
    EXPECT_FALSE(Engine::Tweens::MixerFloat("Nope", 0.0f, 1.0f).IsActive());
    EXPECT_EQ(warnings.Lines().size(), 1u);
}

TEST_F(AudioTest, NothingIsHeardWithoutAListenerOn)
{
    Engine::AudioSource* source = Source(Tone("Hum", 2.0));
    source->Play();
    Frame(0.1);
    EXPECT_TRUE(source->IsPlaying()) << "plays, unheard";
    EXPECT_EQ(AudioSystem::VoiceVolume(0), 0);
    Engine::AudioListener* ears = Ears();
    EXPECT_EQ(Engine::AudioListener::ActiveCount(), 1);
    Frame(0.1);
    EXPECT_EQ(AudioSystem::VoiceVolume(0), 128);
    // The pause is static, shared by all listeners, so it is lifted again before the listener
    // itself is switched off.
    Engine::AudioListener::SetPause(true);
    Frame(0.1);
    EXPECT_EQ(AudioSystem::VoiceVolume(0), 0);
    Engine::AudioListener::SetPause(false);
    ears->SetEnabled(false);
    Frame(0.1);
    EXPECT_EQ(AudioSystem::VoiceVolume(0), 0);
    EXPECT_EQ(Engine::AudioListener::ActiveCount(), 0);
}

TEST_F(AudioTest, TheMusicPlayerCrossFadesBetweenClips)
{
    Ears();
    auto* player = Engine::GameObject::Create("Music")->AddComponent<Engine::MusicPlayer>();
    const auto town = Tone("Town", 3.0);
    const auto map = Tone("Map", 3.0);
    player->Play(town, 0.0f);
    EXPECT_EQ(player->Current(), town);
    Engine::AudioSource* first = player->MainSource();
    EXPECT_FLOAT_EQ(first->Volume(), 1.0f);
    // The cross-fade runs on two sources: MainSource moves to the one fading in, so the first must
    // be fetched before this call to watch it fade out.
    player->Play(map, 0.5f);
    Engine::AudioSource* second = player->MainSource();
    EXPECT_NE(first, second);
    // With game time stopped the fade still runs, on real time.
    Engine::Time::SetTimeScale(0.0f);
    Frame(0.25);
    EXPECT_NEAR(first->Volume(), 0.5f, 1e-5f);
    EXPECT_NEAR(second->Volume(), 0.5f, 1e-5f);
    EXPECT_TRUE(first->IsPlaying());
    Frame(0.25);
    EXPECT_FALSE(first->IsPlaying()) << "faded out and stopped";
    EXPECT_FLOAT_EQ(second->Volume(), 1.0f);
    EXPECT_EQ(player->Current(), map);
    player->Play(map, 0.5f);
    EXPECT_EQ(player->MainSource(), second) << "the same music stays";
    // A fade of 0 s stops the music within the call, with no frame needed.
    player->Stop(0.0f);
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled)
{
    Ears();
    Engine::GameObject* bell = Engine::GameObject::Create("Bell");
    // The object is inactive before the source is added, so adding it doesn't start the clip; the
    // last argument below asks for play on awake.
    bell->SetActive(false);
    auto* source = bell->AddComponent<Engine::AudioSource>(Tone("Ring", 0.5), true);
    EXPECT_FALSE(source->IsPlaying());
    bell->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "a disabled source does not play";
    // Enabling starts the clip again by itself; the Play refused while disabled is not needed for
    // it.
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
}

} // namespace
