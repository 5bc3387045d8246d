/*
 * Drives a clip in segments from a progress value. SetProgress turns the value into a whole
 * percent, looks up the events around it and, when the next event has changed, plays up to that
 * event; Update then freezes the clip there. m_StopEventTime links the two: it holds the time to
 * freeze at, or -1 when no stop is pending. SyncAndPlay moves playback to a second clip, and
 * CliffHandler then holds back further progress until its Reset.
 */
#include "Port/Docks/AnimationProgress.h"

#include "engine/Anim/Animation.h"
#include "engine/Core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{

namespace
{
constexpr float FRAMES_PER_SECOND = 60.0f;
constexpr float SPEED_EPSILON = 0.0001f;
} // namespace

// ---- AnimationProgressActivator ------------------------------------------------------------------

bool AnimationProgressActivator::IsVisible(float frameStart, float frameEnd, double startTime, double endTime)
{
    // A range of frames 30 to 60 becomes 0.505 s to 0.99 s with the margins. The segment from 0 to
    // 0.5 s therefore leaves the part hidden, and the one from 0.5 to 1 s shows it.
    return endTime >= double(frameStart / FRAMES_PER_SECOND) * 1.01 &&
           double(frameEnd / FRAMES_PER_SECOND) * 0.99 >= startTime;
}

void AnimationProgressActivator::UpdateVisibility(double startTime, double endTime)
{
    const bool visible = IsVisible(m_FrameStart, m_FrameEnd, startTime, endTime);
    if (GetGameObject().ActiveSelf() != visible)
        GetGameObject().SetActive(visible);
}

// ---- AnimationProgress ---------------------------------------------------------------------------

AnimationProgress::AnimationProgress(const AnimationProgress& other)
    : Component(other), m_Clip(other.m_Clip), m_AnimationProgressActivator(other.m_AnimationProgressActivator)
{
}

void AnimationProgress::OnCloned(const Engine::CloneMap& map)
{
    for (AnimationProgressActivator*& activator : m_AnimationProgressActivator)
        activator = map.Map(activator);
}

int32_t AnimationProgress::ToPercent(double progress01)
{
    // The small addition lifts a value that rounding left just under a whole percent: 0.4999999
    // becomes about 50.001 and counts as 50, not 49.
    return int32_t(std::floor(float(progress01 + 0.00001) * 100.0f));
}

void AnimationProgress::Awake()
{
    if (m_Initialized)
        return;
    // Must be set before the Reset call below, which calls Awake while the flag is false and would
    // recurse without end.
    m_Initialized = true;
    m_Animation = GetGameObject().GetComponent<Engine::Animation>();
    if (m_Clip)
    {
        m_ClipName = m_Clip->Name;
        m_Events = m_Clip->Events;
        if (m_Animation != nullptr && m_Animation->State(m_ClipName) == nullptr)
            m_Animation->AddClip(m_Clip, m_ClipName);
    }
    Reset();
}

Engine::AnimationState* AnimationProgress::ClipState() const
{
    return m_Animation != nullptr ? m_Animation->State(m_ClipName) : nullptr;
}

float AnimationProgress::ClipLength() const
{
    return m_Clip ? m_Clip->Duration() : 0.0f;
}

float AnimationProgress::ClipTime() const
{
    if (m_FastFinishInProgress && m_Animation != nullptr)
    {
        if (const Engine::AnimationState* fast = m_Animation->State(m_FastClipName))
            return fast->Time();
    }
    // A clip that played to its end has stopped (and rewound); the pose shown is the one it reached.
    const Engine::AnimationState* state = ClipState();
    return state != nullptr && state->Enabled() ? state->Time() : m_Time;
}

void AnimationProgress::SetClipTime(float time)
{
    m_Time = time;
    if (Engine::AnimationState* state = ClipState())
        state->SetTime(time);
}

void AnimationProgress::ShowActivators(double startTime, double endTime)
{
    for (AnimationProgressActivator* activator : m_AnimationProgressActivator)
    {
        if (activator != nullptr)
            activator->UpdateVisibility(startTime, endTime);
    }
}

void AnimationProgress::Reset()
{
    if (!m_Initialized)
        Awake();
    m_StopEventTime = -1.0f;
    // -1 lies below every real percent, so even a first progress of 0 passes the check in
    // SetProgress and can start the first segment.
    m_PreviousProgress = -1;
    m_Time = 0.0f;
    if (Engine::AnimationState* state = ClipState())
    {
        // The state is enabled at full weight just for the one Sample that puts the object in its
        // first pose, then disabled so that nothing plays until the next progress.
        state->SetEnabled(true);
        state->SetWrapMode(Engine::WrapMode::Default);
        state->SetNormalizedTime(0.0f);
        state->SetWeight(1.0f);
        m_Animation->Sample();
        state->SetEnabled(false);
    }
    // At time zero only parts whose range starts at or before frame 0 can be shown.
    ShowActivators(0.0, 0.0);
    m_FastFinishInProgress = false;
}

void AnimationProgress::Finish()
{
    if (!m_Initialized)
        Awake();
    m_StopEventTime = -1.0f;
    m_PreviousProgress = -1;
    // ClipTime falls back on m_Time once the clip has run out and its state is disabled, so the
    // full length is stored here.
    m_Time = ClipLength();
    if (Engine::AnimationState* state = ClipState())
    {
        m_Animation->Play(m_ClipName);
        state->SetSpeed(1.0f);
        state->SetNormalizedTime(1.0f);
        m_Animation->Sample();
    }
    ShowActivators(m_Time, m_Time);
}

// The events must be sorted by rising threshold, because the search ends at the first one above
// progress. With thresholds 0, 50 and 100 at 0, 1 and 2 s, a progress of 60 gives (1, 2), 100
// gives (2, -1) and -1 gives (0, 0).
std::pair<float, float> AnimationProgress::FindNextEvent(int32_t progress) const
{
    const Engine::AnimationEvent* passed = nullptr;
    for (const Engine::AnimationEvent& event : m_Events)
    {
        if (progress >= event.IntParameter)
        {
            if (passed == nullptr || event.IntParameter > passed->IntParameter)
                passed = &event;
            continue;
        }
        return {passed != nullptr ? passed->Time : 0.0f, event.Time};
    }
    return {passed != nullptr ? passed->Time : 0.0f, -1.0f};
}

void AnimationProgress::SetProgress(double progress01, bool canPlay)
{
    if (!m_Initialized)
        Awake();
    const int32_t percent = ToPercent(progress01);
    if (m_PreviousProgress >= percent)
        return;
    const auto [start, next] = FindNextEvent(percent);
    const float oldNext = FindNextEvent(m_PreviousProgress).second;
    // The time of the next event identifies the segment. With thresholds 0, 50 and 100 at 0, 1 and
    // 2 s, going from 20 to 40 percent keeps it at 1 s and starts nothing; going from 40 to 60
    // moves it to 2 s and plays from 1 s to 2 s.
    if (next != oldNext)
    {
        // Past the last threshold there is no next event, and the segment runs to the end of the
        // clip.
        const float end = next < 0.0f ? ClipLength() : next;
        Engine::AnimationState* state = ClipState();
        if (canPlay && state != nullptr)
        {
            if (!m_Animation->IsPlaying(m_ClipName))
                m_Animation->Play(m_ClipName);
            SetClipTime(std::max(start, 0.0f));
            state->SetSpeed(1.0f);
            m_StopEventTime = end;
            ShowActivators(state->Time(), m_StopEventTime);
            // SetClipTime stored the segment's start; the end replaces it because ClipTime reads
            // m_Time after the clip has stopped by itself.
            m_Time = end;
        }
        else
        {
            // Without playing (or without a clip player) the object jumps to the segment's end.
            SetClipTime(end);
            ShowActivators(end, end);
            if (state != nullptr)
            {
                state->SetSpeed(0.0f);
                m_Animation->Play(m_ClipName);
                m_Animation->Sample();
                m_Animation->Stop(m_ClipName);
                // Stopping rewinds the state, so the time is put back to the segment's end.
                state->SetTime(end);
            }
            m_StopEventTime = -1.0f;
        }
    }
    m_PreviousProgress = percent;
}

void AnimationProgress::Update()
{
    if (Engine::AnimationState* state = ClipState();
        state != nullptr && m_StopEventTime >= 0.0f && state->Speed() > SPEED_EPSILON &&
        m_Animation->IsPlaying(m_ClipName) && state->Time() >= m_StopEventTime)
    {
        // A frame can carry the clip past the stop, say to 1.01 s for a stop at 1 s, so the time
        // is set back before the freeze.
        state->SetTime(m_StopEventTime);
        state->SetSpeed(0.0f);
        m_Time = m_StopEventTime;
        m_StopEventTime = -1.0f;
    }
    if (m_FastFinishInProgress && m_Animation != nullptr)
    {
        if (const Engine::AnimationState* fast = m_Animation->State(m_FastClipName))
        {
            const int32_t percent = ToPercent(fast->NormalizedTime());
            // The activators are checked again only when the fast clip reaches another whole
            // percent, not in every frame.
            if (percent != m_FastFinishProgress)
            {
                m_FastFinishProgress = percent;
                ShowActivators(fast->Time(), fast->Time());
            }
        }
    }
}

void AnimationProgress::SyncAndPlay(double progress01,
                                    const std::shared_ptr<const Engine::AnimationClip>& clip)
{
    if (!m_Initialized)
        Awake();
    // The progress clip is halted and its pending stop dropped, so Update no longer acts on it
    // while the fast clip runs.
    if (Engine::AnimationState* state = ClipState())
        state->SetSpeed(0.0f);
    m_StopEventTime = -1.0f;
    const float start = FindNextEvent(int32_t(std::trunc((progress01 + 0.00001) * 100.0))).first;
    if (clip && m_Animation != nullptr)
    {
        m_FastClipName = clip->Name;
        if (m_Animation->State(m_FastClipName) == nullptr)
            m_Animation->AddClip(clip, m_FastClipName);
        Engine::AnimationState* fast = m_Animation->State(m_FastClipName);
        m_Animation->Play(m_FastClipName);
        // The start is an event time of the progress clip, so the handover looks continuous only
        // if both clips share that timeline.
        fast->SetTime(std::max(start, 0.0f));
        fast->SetSpeed(1.0f);
    }
    m_Time = std::max(start, 0.0f);
    // No percent of the running clip equals -1, so the next Update refreshes the activators even
    // at 0 percent.
    m_FastFinishProgress = -1;
    m_FastFinishInProgress = true;
}

// Makes the same stop as Update, but from the clip's event. Whichever comes first clears
// m_StopEventTime, and the other then finds nothing to stop.
void AnimationProgress::DoNothing()
{
    Engine::AnimationState* state = ClipState();
    if (state != nullptr && m_StopEventTime >= 0.0f && state->Time() >= m_StopEventTime)
    {
        state->SetSpeed(0.0f);
        m_StopEventTime = -1.0f;
    }
}

// ---- CliffHandler --------------------------------------------------------------------------------

void CliffHandler::OnCloned(const Engine::CloneMap& map)
{
    m_AnimProgress = map.Map(m_AnimProgress);
}

void CliffHandler::Reset()
{
    m_FastFinishActive = false;
    if (m_AnimProgress != nullptr)
        m_AnimProgress->Reset();
}

void CliffHandler::SetRemovalProgress(double progress01, bool canPlay)
{
    // Progress that still arrives during a fast finish would start the progress clip again over
    // the fast one, so it is ignored until Reset.
    if (!m_FastFinishActive && m_AnimProgress != nullptr)
        m_AnimProgress->SetProgress(progress01, canPlay);
}

void CliffHandler::FastFinish(double progress01)
{
    m_FastFinishActive = true;
    if (m_AnimProgress != nullptr)
        m_AnimProgress->SyncAndPlay(progress01, m_FastFinishClip);
}

} // namespace Ostrel::Game
