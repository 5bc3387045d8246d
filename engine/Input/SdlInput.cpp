/*
 * Routes one SDL event at a time to Input or to the back key and answers whether it was taken. A
 * small static state remembers whether the mouse button is held and which SDL finger has which
 * engine id. Downs fill that state, moves and lifts pass only for a pointer it knows, and lifts or
 * a lost focus empty it again. Positions are converted on the way, from window units for the mouse
 * and from fractions for touches.
 */
#include "engine/Input/SdlInput.h"

#include "engine/Core/Application.h"
#include "engine/Core/Screen.h"
#include "engine/Input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{

namespace
{
struct State
{
    bool mouseDown = false;
    // SDL finger ids by engine finger id - 1.
    std::vector<SDL_FingerID> fingers;
};

State& GetState()
{
    static auto* state = new State();
    return *state;
}

Vector2 FromWindow(int32_t x, int32_t y, int32_t windowWidth, int32_t windowHeight)
{
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Window units and screen pixels may differ, so each axis is scaled before y is flipped. With
    // a 400 by 300 window and an 800 by 600 screen, (100, 50) becomes (200, 500). A window size of
    // zero gives scale 1 instead of a division by zero.
    const float sx = windowWidth > 0 ? width / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? height / static_cast<float>(windowHeight) : 1.0f;
    return {static_cast<float>(x) * sx, height - static_cast<float>(y) * sy};
}

Vector2 FromTouch(float x, float y)
{
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Touches come as fractions with y pointing down: (0.25, 0.25) on an 800 by 600 screen becomes
    // (200, 450). The clamp holds a touch outside 0 to 1 at the screen's edge.
    return {std::clamp(x, 0.0f, 1.0f) * width, (1.0f - std::clamp(y, 0.0f, 1.0f)) * height};
}

std::optional<EditKey> EditKeyOf(SDL_Keycode key)
{
    switch (key)
    {
    case SDLK_BACKSPACE:
        return EditKey::Backspace;
    case SDLK_DELETE:
        return EditKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EditKey::Return;
    case SDLK_LEFT:
        return EditKey::Left;
    case SDLK_RIGHT:
        return EditKey::Right;
    case SDLK_HOME:
        return EditKey::Home;
    case SDLK_END:
        return EditKey::End;
    default:
        return std::nullopt;
    }
}

// The engine finger of an SDL finger; a new one takes the first free id when add is set.
int32_t FingerId(SDL_FingerID sdlId, bool add)
{
    // The id is the place in the list plus one, which leaves 0 to the mouse. With fingers A and B
    // as 1 and 2, lifting A frees its place, so a new finger C gets 1 while B stays 2.
    std::vector<SDL_FingerID>& fingers = GetState().fingers;
    const auto it = std::find(fingers.begin(), fingers.end(), sdlId);
    if (it != fingers.end())
        return static_cast<int32_t>(it - fingers.begin()) + 1;
    if (!add)
        return -1;
    const auto free = std::find(fingers.begin(), fingers.end(), SDL_FingerID{-1});
    if (free != fingers.end())
    {
        *free = sdlId;
        return static_cast<int32_t>(free - fingers.begin()) + 1;
    }
    fingers.push_back(sdlId);
    return static_cast<int32_t>(fingers.size());
}
} // namespace

bool SdlInput::HandleEvent(const SDL_Event& event, int32_t windowWidth, int32_t windowHeight)
{
    State& state = GetState();
    switch (event.type)
    {
    case SDL_KEYDOWN:
        // A repeat of a held Escape or back key fails this test and is no edit key either, so it
        // ends in false: one press goes back once.
        if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
            event.key.repeat == 0)
        {
            Application::PressBackKey();
            return true;
        }
        if (const std::optional<EditKey> key = EditKeyOf(event.key.keysym.sym))
        {
            Input::PressEditKey(*key); // repeats too: a held backspace keeps deleting
            return true;
        }
        return false;
    case SDL_TEXTINPUT:
    {
        const char* text = event.text.text;
        const char* end = std::find(text, text + sizeof(event.text.text), '\0');
        Input::TypeText(std::string_view(text, static_cast<size_t>(end - text)));
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
            return false;
        state.mouseDown = true;
        Input::FingerDown(MouseFinger, FromWindow(event.button.x, event.button.y, windowWidth, windowHeight));
        return true;
    case SDL_MOUSEMOTION:
        // Motion with the button up is no touch, so hovering does not reach Input.
        if (!state.mouseDown || event.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        Input::FingerMoved(MouseFinger,
                           FromWindow(event.motion.x, event.motion.y, windowWidth, windowHeight));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !state.mouseDown ||
            event.button.which == SDL_TOUCH_MOUSEID)
            return false;
        state.mouseDown = false;
        Input::FingerUp(MouseFinger, FromWindow(event.button.x, event.button.y, windowWidth, windowHeight));
        return true;
    case SDL_FINGERDOWN:
        Input::FingerDown(FingerId(event.tfinger.fingerId, true),
                          FromTouch(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
    {
        const int32_t id = FingerId(event.tfinger.fingerId, false);
        if (id < 0)
            return false;
        Input::FingerMoved(id, FromTouch(event.tfinger.x, event.tfinger.y));
        return true;
    }
    case SDL_FINGERUP:
    {
        const int32_t id = FingerId(event.tfinger.fingerId, false);
        if (id < 0)
            return false;
        Input::FingerUp(id, FromTouch(event.tfinger.x, event.tfinger.y));
        // The place is marked free, not erased, since erasing would shift the ids of the fingers
        // behind it.
        state.fingers[static_cast<size_t>(id - 1)] = -1;
        return true;
    }
    case SDL_WINDOWEVENT:
        // A window that loses focus loses the mouse button and the fingers too.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        {
            if (state.mouseDown)
            {
                state.mouseDown = false;
                // Cancelling at the touch's last known position adds no movement to its delta.
                if (const auto touch = Input::FindTouch(MouseFinger))
                    Input::FingerUp(MouseFinger, touch->position, true);
            }
            for (size_t i = 0; i < state.fingers.size(); ++i)
            {
                const int32_t id = static_cast<int32_t>(i) + 1;
                if (state.fingers[i] != -1)
                {
                    if (const auto touch = Input::FindTouch(id))
                        Input::FingerUp(id, touch->position, true);
                    state.fingers[i] = -1;
                }
            }
        }
        // A focus change is not input, so it counts as not taken even when touches were canceled.
        return false;
    default:
        return false;
    }
}

void SdlInput::Reset()
{
    // Input holds its own touches, which Input::Reset clears.
    GetState() = State();
}

} // namespace Engine
