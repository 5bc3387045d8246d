#pragma once

#include "engine/Core/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class TouchPhase : int32_t
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// The keys that edit a text being typed.
enum class EditKey : uint8_t
{
    Backspace,
    Delete,
    Return,
    Left,
    Right,
    Home,
    End,
};

// One finger on the screen. Positions are in screen pixels, origin at the bottom left.
struct Touch
{
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The touches of the current frame. The platform layer reports finger (or mouse) events between
// frames; the frame loop ends each frame with EndFrame, which drops ended touches and turns the
// others stationary. The desktop mouse is finger 0. Main thread only.
class Input
{
public:
    static size_t TouchCount();
    static Touch GetTouch(size_t index);
    static std::optional<Touch> FindTouch(int32_t fingerId);

    // Platform layer: a finger went down, moved, or was lifted (or lost, canceled).
    static void FingerDown(int32_t fingerId, Vector2 position);
    static void FingerMoved(int32_t fingerId, Vector2 position);
    static void FingerUp(int32_t fingerId, Vector2 position, bool canceled = false);

    // The text typed since the last frame (UTF-8), as the platform's text input composed it.
    static const std::string& InputString();
    // Whether an edit key went down (or repeated) since the last frame.
    static bool EditKeyDown(EditKey key);
    // The typing since the last frame in the order it came: runs of text and edit keys.
    struct Typed
    {
        std::string_view text; // empty for a key
        std::optional<EditKey> key;
    };
    static size_t TypedCount();
    static Typed TypedAt(size_t index);
    // Platform layer: text was typed; an edit key went down.
    static void TypeText(std::string_view utf8);
    static void PressEditKey(EditKey key);

    // Frame loop: the end of the frame (ended touches go, typed text and edit keys are cleared).
    static void EndFrame();
    // No touches (between tests).
    static void Reset();
};

} // namespace Engine
