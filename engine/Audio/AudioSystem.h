#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

class AudioClip;
class AudioSource;

// The sound device (SDL2_mixer) and the voices playing on it. The device opens on first use; when
// the system's sound device cannot be opened, SDL's dummy driver is used, which plays nowhere but
// runs every call (headless runs and tests ask for it directly with SetDriver("dummy")).
//
// Playback time is kept here, on the frame clock's real (unscaled) time, not read back from the
// device: a clip of 0.5 s plays for 0.5 s of frames, in the window and headless alike. The frame
// loop calls Update once per frame; it ends voices whose clip is over and hands the device the
// volumes of the moment (source volume x mixer group x listener). Main thread only.
class AudioSystem
{
public:
    static constexpr int32_t VoiceCount = 32;

    // The SDL audio driver to open ("dummy" for a silent device); empty for the system's choice.
    // Takes effect at the next opening.
    static void SetDriver(std::string driver);
    // Opens the device unless it is open; false when no device, not even the dummy one, opens.
    static bool Open();
    static bool IsOpen();
    // The driver in use ("dummy", "pulseaudio", ...); empty while closed.
    static std::string DriverName();
    static void Close();

    static void Update(float unscaledDeltaTime);
    static void Update();

    // Voices playing now (paused ones included).
    static int32_t PlayingVoices();
    // The volume the device applies on a voice, 0 to 128 (-1 when the voice is idle).
    static int32_t VoiceVolume(int32_t voice);

    // Stops every voice and forgets every loaded clip; the device stays open (between tests).
    static void Reset();

    // Engine-internal, for AudioSource and AudioClip.
    struct VoiceId
    {
        int32_t index = -1;
        uint32_t serial = 0;
    };
    static VoiceId Start(AudioSource* owner, std::shared_ptr<AudioClip> clip, float volumeScale, float pitch,
                         bool loop);
    static void Stop(VoiceId voice);
    static void StopAll(const AudioSource* owner);
    static bool IsPlaying(VoiceId voice);
    static bool IsPlayingAny(const AudioSource* owner);
    static float VoiceTime(VoiceId voice);
    static void SetPaused(VoiceId voice, bool paused);
    static std::shared_ptr<AudioClip> CachedClip(std::string_view resourcePath);
    static void CacheClip(std::string resourcePath, std::shared_ptr<AudioClip> clip);
};

} // namespace Engine
