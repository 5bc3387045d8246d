#pragma once

#include "engine/Anim/AnimationClip.h"
#include "engine/Core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
class Animation;
class AnimationState;
} // namespace Engine

namespace Ostrel::Game
{

// A part of an animated object that is shown only during a range of the clip's frames (60 per
// second): a scaffold pole that stands while the dock is half built, a rock that falls away.
class AnimationProgressActivator final : public Engine::Component
{
public:
    AnimationProgressActivator() = default;
    AnimationProgressActivator(float frameStart, float frameEnd)
        : m_FrameStart(frameStart), m_FrameEnd(frameEnd)
    {
    }
    AnimationProgressActivator(const AnimationProgressActivator&) = default;

    // Shown when the played segment [startTime, endTime] overlaps the frame range; the 1 % margins
    // keep a part hidden when a segment only touches its range.
    void UpdateVisibility(double startTime, double endTime);
    static bool IsVisible(float frameStart, float frameEnd, double startTime, double endTime);

    float m_FrameStart = 0.0f;
    float m_FrameEnd = 0.0f;
};

// Turns a progress between 0 and 1 into a hand-made clip that advances in beats: the clip's events
// carry thresholds in percent (their int parameter); when the progress crosses a threshold the clip
// plays from that event to the next one and freezes there. It never moves backwards until Reset.
// Works without a clip player too (then only the bookkeeping and the activators run), so a headless
// twin follows the same beats. Main thread only.
class AnimationProgress final : public Engine::Component
{
public:
    AnimationProgress() = default;
    explicit AnimationProgress(std::shared_ptr<const Engine::AnimationClip> clip) : m_Clip(std::move(clip)) {}
    AnimationProgress(const AnimationProgress& other);

    void Reset();
    void Finish();
    void SetProgress(double progress01, bool canPlay);
    // Hands the object to another clip (the fast finish), continuing from the last threshold reached.
    void SyncAndPlay(double progress01, const std::shared_ptr<const Engine::AnimationClip>& clip);
    // (time of the last passed event or 0, time of the first event above progress or -1).
    std::pair<float, float> FindNextEvent(int32_t progress) const;
    // The receiver of the clip's events.
    void DoNothing();

    int32_t PreviousProgress() const { return m_PreviousProgress; }
    float StopEventTime() const { return m_StopEventTime; }
    bool FastFinishInProgress() const { return m_FastFinishInProgress; }
    // The clip time shown now (the last one set when there is no clip player).
    float ClipTime() const;
    const std::string& ClipName() const { return m_ClipName; }
    // The whole progress in percent of a value, as the beats count it.
    static int32_t ToPercent(double progress01);

    std::shared_ptr<const Engine::AnimationClip> m_Clip;
    std::vector<AnimationProgressActivator*> m_AnimationProgressActivator;

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::AnimationState* ClipState() const;
    float ClipLength() const;
    void SetClipTime(float time);
    void ShowActivators(double startTime, double endTime);

    Engine::Animation* m_Animation = nullptr;
    int32_t m_PreviousProgress = -1;
    std::vector<Engine::AnimationEvent> m_Events;
    float m_StopEventTime = -1.0f;
    std::string m_ClipName;
    bool m_FastFinishInProgress = false;
    int32_t m_FastFinishProgress = -1;
    std::string m_FastClipName;
    // The clip time without a clip player.
    float m_Time = 0.0f;
    bool m_Initialized = false;
};

// The debris cliff of a dock: its clearing progress drives the cliff's progress clip; finishing the
// clearing at once hands it to a fast clip.
class CliffHandler final : public Engine::Component
{
public:
    CliffHandler() = default;
    CliffHandler(const CliffHandler&) = default;

    // Back to the first frame; a fast finish is forgotten too, so a pooled cliff animates again.
    void Reset();
    void SetRemovalProgress(double progress01, bool canPlay);
    void FastFinish(double progress01);
    bool FastFinishActive() const { return m_FastFinishActive; }

    AnimationProgress* m_AnimProgress = nullptr;
    std::shared_ptr<const Engine::AnimationClip> m_FastFinishClip;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    bool m_FastFinishActive = false;
};

} // namespace Ostrel::Game
