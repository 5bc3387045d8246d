#include "DesktopWindow.h"

#include "engine/Core/Application.h"
#include "engine/Core/Screen.h"
#include "engine/Input/Input.h"

#include <SDL.h>

namespace App
{

namespace
{
constexpr int32_t kMouseFinger = 0;
} // namespace

struct DesktopWindow::Handles
{
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool mouseDown = false;

    ~Handles()
    {
        if (renderer)
            SDL_DestroyRenderer(renderer);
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
        error = SDL_GetError();
        return nullptr;
    }
    handles->renderer = SDL_CreateRenderer(handles->window, -1, 0);
    if (handles->renderer == nullptr)
        handles->renderer = SDL_CreateRenderer(handles->window, -1, SDL_RENDERER_SOFTWARE);
    if (handles->renderer == nullptr)
    {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<DesktopWindow> window(new DesktopWindow(std::move(handles)));
    window->UpdateScreenSize();
    return window;
}

DesktopWindow::DesktopWindow(std::unique_ptr<Handles> handles) : m_Handles(std::move(handles)) {}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::UpdateScreenSize()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Handles->renderer, &width, &height);
    Engine::Screen::SetSize(width, height);
}

void DesktopWindow::PumpEvents()
{
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(m_Handles->window, &windowWidth, &windowHeight);
    // Mouse positions come in window units; the engine works in pixels with y upwards.
    const auto toScreen = [&](int x, int y)
    {
        const float scaleX = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(windowWidth);
        const float scaleY = static_cast<float>(Engine::Screen::Height()) / static_cast<float>(windowHeight);
        return Engine::Vector2(static_cast<float>(x) * scaleX,
                               static_cast<float>(Engine::Screen::Height()) - static_cast<float>(y) * scaleY);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        switch (event.type)
        {
        case SDL_QUIT:
            Engine::Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event)
            {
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
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0)
                Engine::Application::PressBackKey();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
            {
                m_Handles->mouseDown = true;
                Engine::Input::FingerDown(kMouseFinger, toScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_Handles->mouseDown)
                Engine::Input::FingerMoved(kMouseFinger, toScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_Handles->mouseDown)
            {
                m_Handles->mouseDown = false;
                Engine::Input::FingerUp(kMouseFinger, toScreen(event.button.x, event.button.y));
            }
            break;
        default:
            break;
        }
    }
}

void DesktopWindow::Present()
{
    SDL_SetRenderDrawColor(m_Handles->renderer, 0x1c, 0x5d, 0x8a, 0xff);
    SDL_RenderClear(m_Handles->renderer);
    SDL_RenderPresent(m_Handles->renderer);
}

void DesktopWindow::Minimise()
{
    SDL_MinimizeWindow(m_Handles->window);
}

} // namespace App
