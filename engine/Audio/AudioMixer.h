#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

// The sound mixer: output groups with a volume in decibels each, optionally exposed under a
// parameter name that the game sets ("SoundsVolume", "MusicVolume"). 0 dB leaves a group as it
// is, -80 dB or less silences it. Group 0, "Master", exists always and scales every other group.
// Audio sources send to one group each (Master unless told otherwise).
//
//   Engine::AudioMixer::AddGroup("Sounds", "SoundsVolume");
//   Engine::AudioMixer::SetFloat("SoundsVolume", (0.7f - 1.0f) * 80.0f);   // -24 dB
//
// Main thread only.
class AudioMixer
{
public:
    static constexpr float SilentDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;
    static constexpr int32_t MasterGroup = 0;

    // Adds a group (or gives the one of that name), its volume exposed under parameter unless
    // that is empty. Answers its index.
    static int32_t AddGroup(std::string_view name, std::string_view parameter = {});
    // Index of a group, or of the group a parameter belongs to; -1 when there is none.
    static int32_t FindGroup(std::string_view name);
    static int32_t FindParameter(std::string_view parameter);
    static int32_t GroupCount();
    static const std::string& GroupName(int32_t group);

    // Sets an exposed parameter in dB (clamped to [-80, 20]); false when there is no such one.
    static bool SetFloat(std::string_view parameter, float decibels);
    // The parameter's value in dB into decibels; false (decibels untouched) when there is none.
    static bool GetFloat(std::string_view parameter, float& decibels);
    // The same by the index FindParameter gave (an unknown index is ignored, reads 0 dB).
    static void SetFloat(int32_t group, float decibels);
    static float GetFloat(int32_t group);

    // The linear factor a group applies, Master's included: 10^(dB / 20), 0 at -80 dB.
    static float GroupGain(int32_t group);
    static float DecibelsToGain(float decibels);
    // The dB of a linear factor (-80 for 0 and below).
    static float GainToDecibels(float gain);

    // Only Master again, at 0 dB (between tests).
    static void Reset();
};

} // namespace Engine
