/*
 * Keeps a process-wide list of groups, where a group's index is its handle. Groups are only
 * appended until Reset, so an index from AddGroup or a Find call stays good until then. Levels are
 * stored in decibels and turned into linear factors when GroupGain is asked.
 */
#include "engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{

namespace
{
struct Group
{
    std::string name;
    std::string parameter;
    float decibels = 0.0f;
};

std::vector<Group>& Groups()
{
    static std::vector<Group>* groups = new std::vector<Group>{{"Master", "", 0.0f}};
    return *groups;
}

bool Valid(int32_t group)
{
    return group >= 0 && group < static_cast<int32_t>(Groups().size());
}
} // namespace

int32_t AudioMixer::AddGroup(std::string_view name, std::string_view parameter)
{
    int32_t index = FindGroup(name);
    if (index < 0)
    {
        Groups().push_back({std::string(name), "", 0.0f});
        index = static_cast<int32_t>(Groups().size()) - 1;
    }
    // An empty parameter leaves the one a known group already has.
    if (!parameter.empty())
        Groups()[static_cast<size_t>(index)].parameter = std::string(parameter);
    return index;
}

int32_t AudioMixer::FindGroup(std::string_view name)
{
    const auto& groups = Groups();
    for (size_t i = 0; i < groups.size(); ++i)
    {
        if (groups[i].name == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t AudioMixer::FindParameter(std::string_view parameter)
{
    // Groups that expose nothing store an empty parameter, so an empty search would otherwise
    // match one of them.
    if (parameter.empty())
        return -1;
    const auto& groups = Groups();
    for (size_t i = 0; i < groups.size(); ++i)
    {
        if (groups[i].parameter == parameter)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t AudioMixer::GroupCount()
{
    return static_cast<int32_t>(Groups().size());
}

const std::string& AudioMixer::GroupName(int32_t group)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return Valid(group) ? Groups()[static_cast<size_t>(group)].name : none;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    const int32_t group = FindParameter(parameter);
    if (group < 0)
        return false;
    SetFloat(group, decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels)
{
    const int32_t group = FindParameter(parameter);
    if (group < 0)
        return false;
    decibels = GetFloat(group);
    return true;
}

void AudioMixer::SetFloat(int32_t group, float decibels)
{
    if (!Valid(group))
        return;
    // std::clamp would let NaN through, as its comparisons with NaN are all false.
    if (std::isnan(decibels))
        decibels = SilentDecibels;
    Groups()[static_cast<size_t>(group)].decibels = std::clamp(decibels, SilentDecibels, MaxDecibels);
}

float AudioMixer::GetFloat(int32_t group)
{
    return Valid(group) ? Groups()[static_cast<size_t>(group)].decibels : 0.0f;
}

float AudioMixer::GroupGain(int32_t group)
{
    // An unknown group sounds as Master does, though GetFloat reads 0 dB for it.
    if (!Valid(group))
        group = MasterGroup;
    const float own = DecibelsToGain(GetFloat(group));
    // Master is not applied to itself a second time. A group at -20 dB under Master at -20 dB
    // gives 0.1 * 0.1 = 0.01.
    return group == MasterGroup ? own : own * DecibelsToGain(GetFloat(MasterGroup));
}

float AudioMixer::DecibelsToGain(float decibels)
{
    // Written as a negation so that NaN is silent too. The formula alone would give 0.0001 at -80
    // dB, not true silence.
    if (!(decibels > SilentDecibels))
        return 0.0f;
    // The cap at 20 dB limits the factor to 10.
    return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

float AudioMixer::GainToDecibels(float gain)
{
    // Also catches NaN, and keeps zero and negative values away from the logarithm.
    if (!(gain > 0.0f))
        return SilentDecibels;
    return std::clamp(20.0f * std::log10(gain), SilentDecibels, MaxDecibels);
}

void AudioMixer::Reset()
{
    // Indices of other groups are unknown from here until the groups are added again.
    Groups() = {{"Master", "", 0.0f}};
}

} // namespace Engine
