/*
 * Runs a fixed table of voices in which voice i plays on mixer channel i. Start claims a voice,
 * Update moves its clock and frees it when the time is up, and the mixer channel merely follows.
 * Callers hold an index with a serial, and Find rejects the pair once the voice has ended or been
 * reused. With the device closed the same bookkeeping goes on and only the mixer calls are
 * skipped. Voices, clip cache and device flags share one process-wide state without locks.
 */
#include "engine/Audio/AudioSystem.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Engine
{

namespace
{
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

struct Voice
{
    bool used = false;
    // Grows with each start, so the smaller of two serials is the earlier sound; FreeVoice relies
    // on this.
    uint32_t serial = 0;
    // Read through on each Update while the voice lasts, so a source has to end its voices before
    // it is destroyed.
    AudioSource* owner = nullptr;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    float length = 0.0f; // seconds this play lasts (the clip's length at the play's pitch)
    float time = 0.0f;
    bool loop = false;
    bool paused = false;
    bool onDevice = false; // the device plays it on the voice's channel
    // -1 lies outside the 0 to 128 range, so the first ApplyVolume after a start is not skipped as
    // unchanged.
    int32_t appliedVolume = -1;
};

struct AudioState
{
    std::string driver;
    bool open = false;
    bool triedOpen = false;
    std::string openDriver;
    std::array<Voice, AudioSystem::VoiceCount> voices;
    uint32_t lastSerial = 0;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

AudioState& State()
{
    // Never deleted, so calls made while static objects are torn down at exit still find it.
    static AudioState* state = new AudioState();
    return *state;
}

bool OpenWith(const std::string& driver)
{
    // SDL reads the hint when the audio subsystem starts, so it is set first. An empty name clears
    // the hint, or a driver chosen earlier would stick.
    if (!driver.empty())
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The final 0 forbids a change of format: SDL converts for the device, and the mixer keeps
    // working at 44100 Hz, 16-bit stereo.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkSize, nullptr, 0) != 0)
    {
        // Undoes the init above, so that a second attempt can start the subsystem with another
        // driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(AudioSystem::VoiceCount);
    return true;
}

Voice* Find(AudioSystem::VoiceId id)
{
    if (id.index < 0 || id.index >= AudioSystem::VoiceCount)
        return nullptr;
    Voice& voice = State().voices[static_cast<size_t>(id.index)];
    // Example: handle {3, 17} gives nullptr once voice 3 has been started again with serial 18.
    return voice.used && voice.serial == id.serial ? &voice : nullptr;
}

void End(int32_t index)
{
    Voice& voice = State().voices[static_cast<size_t>(index)];
    // The channel halts before the voice lets go of its clip, which may be the last reference to
    // it. An idle voice is just cleared again.
    if (voice.onDevice && State().open)
        Mix_HaltChannel(index);
    voice = Voice();
}

float GainOf(const Voice& voice)
{
    const float source = voice.owner ? voice.owner->EffectiveVolume() : AudioListener::Gain();
    return std::clamp(source * voice.volumeScale, 0.0f, 1.0f);
}

void ApplyVolume(int32_t index)
{
    Voice& voice = State().voices[static_cast<size_t>(index)];
    // Example: a source at 0.5 with a volumeScale of 0.5 gives 0.25, which is 32 of 128.
    const int32_t volume = static_cast<int32_t>(std::lround(GainOf(voice) * MIX_MAX_VOLUME));
    if (volume == voice.appliedVolume)
        return;
    // Noted even when the device does not play the voice, since VoiceVolume then reports this
    // value.
    voice.appliedVolume = volume;
    if (voice.onDevice && State().open)
        Mix_Volume(index, volume);
}

// A free voice, or the one to give up for a new sound: the longest playing one-shot or clip that
// does not loop, else the longest playing of all.
int32_t FreeVoice()
{
    auto& voices = State().voices;
    int32_t oldest = -1;
    int32_t oldestLooping = -1;
    for (int32_t i = 0; i < AudioSystem::VoiceCount; ++i)
    {
        const Voice& voice = voices[static_cast<size_t>(i)];
        if (!voice.used)
            return i;
        // Looping and non-looping voices compete apart. With one-shots of serial 5 and 9 and a
        // loop of serial 2, the one-shot 5 is given up although the loop is older.
        int32_t& best = voice.loop ? oldestLooping : oldest;
        if (best < 0 || voice.serial < voices[static_cast<size_t>(best)].serial)
            best = i;
    }
    return oldest >= 0 ? oldest : oldestLooping;
}
} // namespace

void AudioSystem::SetDriver(std::string driver)
{
    State().driver = std::move(driver);
    // Lets Open try again after a failure. A device already open stays as it is until Close.
    State().triedOpen = false;
}

bool AudioSystem::Open()
{
    AudioState& state = State();
    // A failed attempt is remembered too, so later calls return false without trying, or logging,
    // again.
    if (state.open || state.triedOpen)
        return state.open;
    state.triedOpen = true;
    state.open = OpenWith(state.driver);
    if (!state.open && state.driver != "dummy")
    {
        // The error is logged before the second attempt can replace SDL's error text.
        Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        state.open = OpenWith("dummy");
    }
    if (!state.open)
    {
        Debug::LogError(std::string("Audio: cannot open even the dummy audio driver: ") + SDL_GetError());
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    state.openDriver = name ? name : "";
    return true;
}

bool AudioSystem::IsOpen()
{
    return State().open;
}

std::string AudioSystem::DriverName()
{
    return State().open ? State().openDriver : std::string();
}

void AudioSystem::Close()
{
    AudioState& state = State();
    // Comes first because End halts channels only while the device is open. The clip cache is
    // emptied as well.
    Reset();
    if (state.open)
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state.open = false;
    state.triedOpen = false;
    state.openDriver.clear();
}

void AudioSystem::Update(float unscaledDeltaTime)
{
    auto& voices = State().voices;
    for (int32_t i = 0; i < VoiceCount; ++i)
    {
        Voice& voice = voices[static_cast<size_t>(i)];
        if (!voice.used)
            continue;
        if (!voice.paused)
        {
            voice.time += unscaledDeltaTime;
            // Example: a 2 s loop at 2.1 s goes on from 0.1 s. A loop of zero length is left out,
            // as fmod by zero gives NaN.
            if (voice.loop && voice.length > 0.0f)
                voice.time = std::fmod(voice.time, voice.length);
            else if (!voice.loop && voice.time >= voice.length)
            {
                End(i);
                continue;
            }
        }
        // Paused voices are included, so they resume at the volume of the moment.
        ApplyVolume(i);
    }
}

void AudioSystem::Update()
{
    Update(Time::UnscaledDeltaTime());
}

int32_t AudioSystem::PlayingVoices()
{
    return static_cast<int32_t>(std::count_if(State().voices.begin(), State().voices.end(),
                                              [](const Voice& voice) { return voice.used; }));
}

int32_t AudioSystem::VoiceVolume(int32_t voice)
{
    if (voice < 0 || voice >= VoiceCount || !State().voices[static_cast<size_t>(voice)].used)
        return -1;
    const Voice& v = State().voices[static_cast<size_t>(voice)];
    // Passing -1 asks SDL_mixer for the channel's volume without changing it.
    return v.onDevice && State().open ? Mix_Volume(voice, -1) : v.appliedVolume;
}

void AudioSystem::Reset()
{
    for (int32_t i = 0; i < VoiceCount; ++i)
        End(i);
    State().clips.clear();
}

AudioSystem::VoiceId AudioSystem::Start(AudioSource* owner, std::shared_ptr<AudioClip> clip,
                                        float volumeScale, float pitch, bool loop)
{
    if (!clip)
        return {};
    const int32_t index = FreeVoice();
    // When all voices are busy this cuts off the sound given up, and the handle to it stops
    // matching.
    End(index);
    AudioState& state = State();
    Voice& voice = state.voices[static_cast<size_t>(index)];
    voice.used = true;
    voice.serial = ++state.lastSerial;
    voice.owner = owner;
    voice.volumeScale = volumeScale;
    voice.loop = loop;
    // Steps of 0.01 keep the speeds asked of ChunkFor to 151 at most: 1.234 becomes 1.23, and 3
    // becomes 2.
    pitch = std::clamp(std::round(pitch * 100.0f) / 100.0f, 0.5f, 2.0f);
    // Uses the rounded pitch, the same one the chunk is made for: a 3 s clip at 1.5 lasts 2 s.
    voice.length = clip->Length() / pitch;
    voice.clip = std::move(clip);
    // Without a chunk the voice still runs its time, silently, so IsPlaying and VoiceTime behave
    // the same.
    if (Mix_Chunk* chunk = state.open ? voice.clip->ChunkFor(pitch) : nullptr)
    {
        // Set before playing, or the sound could begin at the volume the channel's previous sound
        // left behind.
        Mix_Volume(index, static_cast<int>(std::lround(GainOf(voice) * MIX_MAX_VOLUME)));
        voice.onDevice = Mix_PlayChannel(index, chunk, loop ? -1 : 0) == index;
    }
    ApplyVolume(index);
    return {index, voice.serial};
}

void AudioSystem::Stop(VoiceId voice)
{
    if (Find(voice) != nullptr)
        End(voice.index);
}

// A null owner matches the voices that were started without a source.
void AudioSystem::StopAll(const AudioSource* owner)
{
    for (int32_t i = 0; i < VoiceCount; ++i)
    {
        if (State().voices[static_cast<size_t>(i)].used &&
            State().voices[static_cast<size_t>(i)].owner == owner)
            End(i);
    }
}

bool AudioSystem::IsPlaying(VoiceId voice)
{
    return Find(voice) != nullptr;
}

bool AudioSystem::IsPlayingAny(const AudioSource* owner)
{
    return std::any_of(State().voices.begin(), State().voices.end(),
                       [owner](const Voice& voice) { return voice.used && voice.owner == owner; });
}

float AudioSystem::VoiceTime(VoiceId voice)
{
    const Voice* found = Find(voice);
    return found ? found->time : 0.0f;
}

void AudioSystem::SetPaused(VoiceId id, bool paused)
{
    Voice* voice = Find(id);
    if (voice == nullptr || voice->paused == paused)
        return;
    // Update leaves the clock of a paused voice alone, so it keeps its slot and cannot run out,
    // though FreeVoice may still give it up.
    voice->paused = paused;
    if (voice->onDevice && State().open)
    {
        if (paused)
            Mix_Pause(id.index);
        else
            Mix_Resume(id.index);
    }
}

std::shared_ptr<AudioClip> AudioSystem::CachedClip(std::string_view resourcePath)
{
    const auto it = State().clips.find(resourcePath);
    return it == State().clips.end() ? nullptr : it->second;
}

void AudioSystem::CacheClip(std::string resourcePath, std::shared_ptr<AudioClip> clip)
{
    State().clips[std::move(resourcePath)] = std::move(clip);
}

} // namespace Engine
