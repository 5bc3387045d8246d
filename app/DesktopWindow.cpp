/*
 * Owns SDL's video subsystem and one window, and turns SDL's event queue into engine input, focus,
 * pause, quit and screen size. The screen size is kept in drawable pixels while input gets the
 * window's own size, as the two can differ on a high-DPI display. The screen size depends on
 * whether a renderer exists, so UpdateScreenSize has to run again once one is made for the window.
 */
#include "DesktopWindow.h"

#include "engine/Core/Application.h"
#include "engine/Core/Screen.h"
#include "engine/Input/SdlInput.h"

#include <SDL.h>

namespace App
{

// Made only after the video subsystem has started, so its destructor ends SDL even when no window
// was created. SDL_Quit ends every SDL subsystem, not video alone.
struct DesktopWindow::Handles
{
    SDL_Window* window = nullptr;

    ~Handles()
    {
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

std::unique_ptr<DesktopWindow> DesktopWindow::Open(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = SDL_GetError();
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    handles->window =
        SDL_CreateWindow("Marigold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DefaultWidth,
                         DefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (handles->window == nullptr)
    {
        // Read before the return, which destroys handles and with it shuts SDL down.
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<DesktopWindow> window(new DesktopWindow(std::move(handles)));
    window->UpdateScreenSize();
    return window;
}

DesktopWindow::DesktopWindow(std::unique_ptr<Handles> handles) : m_Handles(std::move(handles)) {}

DesktopWindow::~DesktopWindow() = default;

SDL_Window* DesktopWindow::Handle() const
{
    return m_Handles->window;
}

void DesktopWindow::UpdateScreenSize()
{
    int width = 0;
    int height = 0;
    SDL_Renderer* renderer = SDL_GetRenderer(m_Handles->window);
    if (renderer != nullptr)
        SDL_GetRendererOutputSize(renderer, &width, &height);
    else
        SDL_GetWindowSizeInPixels(m_Handles->window, &width, &height);
    Engine::Screen::SetSize(width, height);
}

void DesktopWindow::PumpEvents()
{
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(m_Handles->window, &windowWidth, &windowHeight);
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        // What the input takes goes no further; the switch sees only the rest.
        if (Engine::SdlInput::HandleEvent(event, windowWidth, windowHeight))
            continue;
        switch (event.type)
        {
        case SDL_QUIT:
            Engine::Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event)
            {
            // SDL sends this for every change of size, by the user or by a call, while its RESIZED
            // event leaves out changes made by a call.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreenSize();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Engine::Application::SetFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Engine::Application::SetFocused(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                Engine::Application::SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                Engine::Application::SetPaused(false);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

void DesktopWindow::Minimise()
{
    SDL_MinimizeWindow(m_Handles->window);
}

} // namespace App
