#pragma once

#include "UI/InputBlockLayer.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Vector2.h"
#include "engine/Input/Input.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

// The world's one-finger input, one for the whole game: in its per-frame call it turns the newest
// touch into one stream of begin, progress and end events with the pixel movement since the last
// frame, for the one listener of the active region (a town's scroller or the world map's panning).
// It can be blocked in layers (a screen open, a tutorial step); when the last layer goes, the touch
// still down is ignored until a new one begins. Main thread only.
class InputTouch final : public Engine::Component
{
public:
    enum class InputState : int32_t
    {
        BEGIN = 0,
        PROGRESS = 1,
        END = 2,
    };

    static constexpr size_t TOUCH_CAPACITY = 5;

    InputTouch() { m_Touches.reserve(TOUCH_CAPACITY); }
    InputTouch(const InputTouch& other) : Component(other) { m_Touches.reserve(TOUCH_CAPACITY); }

    // Raised with the state and the touch's movement in screen pixels.
    Engine::Event<InputState, Engine::Vector2> InputUpdate;

    // Any layer blocks.
    bool InputBlocked() const { return m_InputBlock != 0; }
    int32_t BlockedLayers() const { return m_InputBlock; }
    void BlockInput(InputBlockLayer layer, bool block);
    bool IgnoresOngoingTouches() const { return m_IgnoreOngoingTouches; }

    // One frame of touches: false when blocked, without a listener or without a finger down; true
    // otherwise, also when the event was held back.
    bool UpdateTouchInput();

protected:
    void Update() override;

private:
    std::vector<Engine::Touch> m_Touches;
    int32_t m_InputBlock = 0;
    bool m_IgnoreOngoingTouches = false;
};

} // namespace Ostrel::Game
