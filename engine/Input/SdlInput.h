#pragma once

#include <cstdint>

union SDL_Event;

namespace Engine
{

// Turns SDL's input events into engine input: the left mouse button is finger 0, each finger on a
// touch screen a finger of its own (ids from 1 up, reused once lifted), Escape and the Android back
// key the back key; typed text (SDL's text input) and the edit keys (backspace, delete, return,
// arrows, home, end) go to Input's typed text. Positions become screen pixels with the origin at the bottom
// left. Mouse events that SDL makes up from touches are left out, so a touch is never counted twice. Main
// thread only.
class SdlInput
{
public:
    static constexpr int32_t MouseFinger = 0;

    // True when the event was input and was taken. windowWidth and windowHeight are the window's
    // size in the units of mouse positions.
    static bool HandleEvent(const SDL_Event& event, int32_t windowWidth, int32_t windowHeight);
    // Forgets the buttons and fingers that are down (between tests).
    static void Reset();
};

} // namespace Engine
