#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The opening of a chest on the chest screen, one step per frame: the model opens, the rewards
// are revealed, then the claim and doubling buttons come. Each wait is bounded by a timeout, so a
// missing animator state or reveal clip never blocks the screen. A plain machine over what it
// drives (the screen's model, panels and buttons) and the clock the caller advances.
class ChestOpenSteps
{
public:
    static constexpr float TIMEOUT = 2.0f;

    enum class State : int32_t
    {
        INITIALIZE = 0,
        WAIT_FOR_ANIMATOR = 1,
        PREPARE_REWARDS = 2,
        WAIT_FOR_REWARD_ANIMATION = 3,
        FINISH = 4,
        DONE = 5,
    };

    // What the machine drives.
    class IView
    {
    public:
        virtual ~IView() = default;
        // The model starts opening (the open button goes, the model's "Open" flag goes on).
        virtual void StartOpening() = 0;
        // The model still plays its idle or its opening.
        virtual bool ModelOpening() const = 0;
        // The reward panels are shown and their reveal starts.
        virtual void RevealRewards() = 0;
        virtual bool RevealPlaying() const = 0;
        // The buttons that end the screen are shown.
        virtual void Finish() = 0;
    };

    explicit ChestOpenSteps(IView& view) : m_View(view) {}

    State Current() const { return m_State; }
    // The open button: the machine starts at its next step (ignored while it runs).
    void Open();
    // Back to the start (the screen closed).
    void Reset() { m_State = State::DONE; }
    // One step at time now (seconds on the caller's clock).
    void Step(float now);

private:
    IView& m_View;
    State m_State = State::DONE;
    float m_Timeout = 0.0f;
};

} // namespace Ostrel::Game
