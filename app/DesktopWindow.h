#pragma once

#include "GameIdentity.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace App
{

// The game's SDL2 window: opens it portrait and resizable, turns its events into engine input
// and application events. The engine's render device draws into it.
class DesktopWindow
{
public:
    static constexpr int32_t DefaultWidth = ScreenWidth;
    static constexpr int32_t DefaultHeight = ScreenHeight;

    // Opens the window; nullptr (with the reason in error) when no display can be used.
    static std::unique_ptr<DesktopWindow> Open(std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* Handle() const;
    // Delivers the pending window events: close -> quit request, focus and minimise -> focus and
    // pause, size changes -> screen size; mouse, touches and keys go to the engine's input.
    void PumpEvents();
    // Minimises the window (the desktop's "move to background"); the game keeps running.
    void Minimise();
    // Sets the screen size from the window's drawable size.
    void UpdateScreenSize();

private:
    struct Handles;
    explicit DesktopWindow(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> m_Handles;
};

} // namespace App
