/*
 * Covers the game's music from the mixer up to the choice of clip per region. The mixer tests
 * advance the tweens by hand and read the volume back in decibels, while the fader and the music
 * manager are stepped through their own Update calls. The music manager works with two sources
 * that swap roles: one fades in with the new clip while the other fades out. Manager and options
 * are global state, so each test has to leave them reset.
 */
#include "Features/Audio/AudioFadeSource.h"
#include "Features/Audio/AudioMixerManager.h"
#include "Features/Audio/AudioMusicList.h"
#include "Features/Audio/AudioMusicManager.h"
#include "UI/UiFixture.h"
#include "Utils/AudioManager.h"
#include "Utils/GameOptions.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Tween/Tweens.h"

#include <cmath>
#include <vector>

namespace
{

using namespace Ostrel::Game;

// One second of a quiet sine built in memory, so the tests need no sound file. The peak of 2000
// fits easily into 16 bits.
std::shared_ptr<Engine::AudioClip> Tone(const char* name)
{
    std::vector<int16_t> samples(22050);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(2000.0 * std::sin(double(i) * 0.1));
    return Engine::AudioClip::FromSamples(name, samples, 22050);
}

class AudioMusicTest : public UiTests::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Engine::GameObject::Create("Ears")->AddComponent<Engine::AudioListener>();
        Audio1 = Source();
        Audio2 = Source();
    }
    void TearDown() override
    {
        // Both are static and would otherwise carry over into the next test.
        AudioManager::Reset();
        GameOptions::Reset();
        UiFixture::TearDown();
    }
    static Engine::AudioSource* Source()
    {
        auto* source = Engine::GameObject::Create("Music")->AddComponent<Engine::AudioSource>();
        source->SetLoop(true);
        return source;
    }
    // The fader stepped in frames of dt until seconds have passed.
    static void Step(FadeAudioSource& fader, float seconds, float dt = 0.05f)
    {
        // The small margin absorbs float rounding, so 0.1 s at 0.05 s is two frames and not three.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            fader.Update(dt);
    }
    static float Decibels(const char* parameter)
    {
        float db = 0.0f;
        Engine::AudioMixer::GetFloat(parameter, db);
        return db;
    }

    Engine::AudioSource* Audio1 = nullptr;
    Engine::AudioSource* Audio2 = nullptr;
    std::shared_ptr<Engine::AudioClip> Harbour = Tone("Harbour");
    std::shared_ptr<Engine::AudioClip> Voyage = Tone("Voyage");
};

// Volume maps linearly onto -80..0 dB: 0.7 gives -80 + 0.7 * 80 = -24. A switch that is off wins
// over any volume, so the last two cases stay at -80.
TEST_F(AudioMusicTest, TheMixerStartsSilentAndFadesToTheVolumeOfEachSwitch)
{
    struct Case
    {
        bool on;
        float volume;
        float decibels;
    };
    const Case cases[] = {{true, 1.0f, 0.0f},   {true, 0.7f, -24.0f},  {true, 0.5f, -40.0f},
                          {true, 0.0f, -80.0f}, {false, 1.0f, -80.0f}, {false, 0.7f, -80.0f}};
    for (const Case& c : cases)
    {
        GameOptions::Reset();
        // A fresh manager per case puts both groups back to silence. It must be installed before
        // the switches are set, because fades without a manager are ignored.
        AudioManager::Install(std::make_shared<AudioMixerManager>());
        EXPECT_EQ(Decibels(AudioManager::SOUNDS_PARAMETER), -80.0f);
        EXPECT_EQ(Decibels(AudioManager::MUSIC_PARAMETER), -80.0f);
        GameOptions::SetSoundsOn(c.on); // fades to 1 or 0 over 0.5 s
        GameOptions::SetMusicOn(true);
        AudioManager::FadeSounds(c.volume, 0.5f);
        // Half of the 0.5 s fade, so the value must still be under its target. Cases that end at
        // -80 have no room below them and skip the check.
        Engine::Tweens::Update(0.25f, 0.25f);
        if (c.decibels > -80.0f)
        {
            EXPECT_LT(Decibels(AudioManager::SOUNDS_PARAMETER), c.decibels) << "a tween, not a jump";
        }
        // 0.25 + 0.3 s is past the end of the fade, so the final value is reached.
        Engine::Tweens::Update(0.3f, 0.3f);
        EXPECT_NEAR(Decibels(AudioManager::SOUNDS_PARAMETER), c.decibels, 1e-3f) << c.on << " " << c.volume;
        EXPECT_NEAR(Decibels(AudioManager::MUSIC_PARAMETER), 0.0f, 1e-3f) << "music faded in by its switch";
        AudioManager::Reset();
    }
}

// The group is added by hand because no manager exists to do it. The fade has zero length and
// would show at once if it were carried out, so an unchanged -12 proves it was ignored.
TEST_F(AudioMusicTest, FadesBeforeTheManagerExistsAreIgnored)
{
    Engine::AudioMixer::AddGroup(AudioManager::MUSIC_GROUP, AudioManager::MUSIC_PARAMETER);
    Engine::AudioMixer::SetFloat(AudioManager::MUSIC_PARAMETER, -12.0f);
    AudioManager::FadeMusic(1.0f, 0.0f);
    Engine::Tweens::Update(1.0f, 1.0f);
    EXPECT_EQ(Decibels(AudioManager::MUSIC_PARAMETER), -12.0f);
}

// The time is (target - start volume) * 0.5 s: from 0.5 to 1.0 it is 0.25 s, and from 1.0 it is
// zero. The source is nevertheless set to volume 0 first and rises from there.
TEST_F(AudioMusicTest, AFadeInLastsByHowFarTheSourceIsBelowItsTarget)
{
    struct Case
    {
        float startVolume;
        float fadeTime;
    };
    for (const Case& c : {Case{1.0f, 0.0f}, Case{0.0f, 0.5f}, Case{0.5f, 0.25f}})
    {
        FadeAudioSource fader;
        Audio1->SetVolume(c.startVolume);
        fader.FadeIn(*Audio1, Harbour, 1.0f, 0.5f, 0.0f);
        EXPECT_FLOAT_EQ(fader.FadeTime(), c.fadeTime);
        EXPECT_EQ(Audio1->Volume(), 0.0f);
        EXPECT_EQ(Audio1->Clip(), Harbour);
        EXPECT_TRUE(Audio1->IsPlaying());
        if (c.fadeTime > 0.0f)
        {
            Step(fader, c.fadeTime / 2.0f);
            // The tolerance allows for whole frames: half of 0.25 s takes three frames of 0.05 s,
            // which is 0.15 / 0.25 = 0.6 instead of 0.5.
            EXPECT_NEAR(Audio1->Volume(), 0.5f, 0.11f);
        }
        // The extra 0.1 s guarantees a frame even when the fade time is zero, since the target
        // volume is set in Update.
        Step(fader, c.fadeTime + 0.1f);
        EXPECT_EQ(Audio1->Volume(), 1.0f);
        EXPECT_EQ(fader.Source(), nullptr) << "let go once done";
    }
}

TEST_F(AudioMusicTest, AFadedOutSourceIsStoppedAndADelayWaitsFirst)
{
    FadeAudioSource fader;
    fader.FadeOut(*Audio1, 1.0f, 0.2f, 0.0f);
    EXPECT_EQ(fader.Source(), nullptr) << "a source that does not play is left alone";

    Audio1->SetClip(Harbour);
    Audio1->Play();
    // 0.1 s of waiting, then 0.2 s of fading. The steps below add up to 0.4 s, enough to reach the
    // end, where the source is also stopped.
    fader.FadeOut(*Audio1, 1.0f, 0.2f, 0.1f);
    Step(fader, 0.1f);
    EXPECT_EQ(Audio1->Volume(), 1.0f) << "still waiting";
    Step(fader, 0.1f);
    EXPECT_LT(Audio1->Volume(), 1.0f);
    Step(fader, 0.2f);
    EXPECT_LT(Audio1->Volume(), FadeAudioSource::SILENT_VOLUME);
    EXPECT_FALSE(Audio1->IsPlaying());
}

// A region without an entry and one whose entry has a null clip both get the default clip, so a
// missing sound does not mean silence.
TEST_F(AudioMusicTest, ARegionPlaysItsClipOrTheDefault)
{
    const Ostrel::Shared::SettingsID town("Port.01_Test");
    const Ostrel::Shared::SettingsID silent("Port.02_Silent");
    MusicManager music(*Audio1, *Audio2, Harbour,
                       {{silent, nullptr}, {Ostrel::Shared::SettingsID("World"), Voyage}, {town, Voyage}});
    EXPECT_EQ(music.MusicOf(town), Voyage);
    EXPECT_EQ(music.MusicOf(silent), Harbour) << "an entry without its clip";
    EXPECT_EQ(music.MusicOf(Ostrel::Shared::SettingsID("Port.03_None")), Harbour) << "no entry";

    music.ActivateRegion(silent);
    EXPECT_EQ(&music.MainSource(), Audio2) << "the first source plays no clip yet";
    EXPECT_EQ(Audio2->Clip(), Harbour);
    music.Update(1.0f);
    music.Update(1.0f);
    EXPECT_EQ(Audio2->Volume(), 1.0f);
    // This region also resolves to Harbour, which is already playing, so the music goes on without
    // a restart or a swap.
    music.ActivateRegion(Ostrel::Shared::SettingsID("Port.03_None"));
    EXPECT_EQ(&music.MainSource(), Audio2) << "the same clip keeps its source";
}

// Returning while the town's source is still fading out must take that source back and cancel its
// fade, or the old fade would stop the music that should now play.
TEST_F(AudioMusicTest, TownToMapAndBackWithinTheFadeOutEndsOnTheTownsMusic)
{
    const Ostrel::Shared::SettingsID town("Port.01_Test");
    const Ostrel::Shared::SettingsID world("World");
    MusicManager music(*Audio1, *Audio2, Harbour, {{world, Voyage}});
    music.ActivateRegion(town);
    // 40 frames of 0.05 s are 2 s, enough for the fade to finish.
    for (int i = 0; i < 40; ++i)
        music.Update(0.05f);
    Engine::AudioSource* townSource = &music.MainSource();
    ASSERT_EQ(townSource->Volume(), 1.0f);

    music.ActivateRegion(world);
    // Just 0.1 s on the map, so the town's source has not faded out yet and still holds its clip.
    music.Update(0.05f);
    music.Update(0.05f);
    EXPECT_NE(&music.MainSource(), townSource);
    music.ActivateRegion(town);
    EXPECT_EQ(&music.MainSource(), townSource);
    for (int i = 0; i < 40; ++i)
        music.Update(0.05f);
    EXPECT_EQ(townSource->Volume(), 1.0f);
    EXPECT_EQ(townSource->Clip(), Harbour);
    EXPECT_TRUE(townSource->IsPlaying());
    EXPECT_FALSE(music.OtherSource().IsPlaying()) << "the map's music faded out and stopped";
}

// Runs against the game's real list, so a clip that was renamed or removed shows up here with the
// name of its region.
TEST_F(AudioMusicTest, TheGamesListNamesClipsThatLoad)
{
    const MusicList list = MusicList::Load();
    ASSERT_FALSE(list.DefaultMusic.empty());
    EXPECT_NE(Engine::AudioClip::Load(list.DefaultMusic), nullptr);
    ASSERT_FALSE(list.Regions.empty());
    for (const auto& entry : MusicManager::LoadClips(list))
        EXPECT_NE(entry.Music, nullptr) << entry.Region.ToString();

    std::string error;
    // A region's value has to be a clip name. An array in its place yields no list and an error
    // text.
    EXPECT_FALSE(MusicList::Parse(R"({"World": ["nested"]})", error).has_value());
    EXPECT_FALSE(error.empty());
}

} // namespace
