#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace Engine
{

// A sound, loaded whole into memory: a WAV or OGG file under the data folder, by resource path
// ("Audio/Coin" is data/Audio/Coin.wav). Clips are shared: Load gives the same clip for the same
// path until the audio state is reset. Without a sound device a clip still knows its length, so
// every audio call works (silently) in headless runs.
class AudioClip
{
public:
    // The clip of a resource path; nullptr (with an error line) when there is no such file or it
    // is not a sound.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // A clip made from the bytes of a sound file (WAV or OGG); nullptr when they are no sound.
    static std::shared_ptr<AudioClip> FromFileBytes(std::string name, std::span<const uint8_t> bytes);
    // A mono clip from 16-bit samples.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const int16_t> samples,
                                                  int32_t sampleRate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_Name; }
    // Seconds.
    float Length() const { return m_Length; }
    // Whether the sound device has the clip's samples (false when no device could be opened).
    bool IsLoaded() const { return m_Chunk != nullptr; }

    // Engine-internal: the samples for the mixer, resampled for a pitch (0.5 to 2, in steps of
    // 0.01; 1 is the clip itself), made once per pitch. nullptr without a device.
    Mix_Chunk* ChunkFor(float pitch);

private:
    AudioClip(std::string name, Mix_Chunk* chunk, float length);

    std::string m_Name;
    Mix_Chunk* m_Chunk;
    float m_Length;
    std::vector<std::pair<int32_t, Mix_Chunk*>> m_Pitched;
};

} // namespace Engine
