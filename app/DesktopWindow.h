#pragma once

#include "GameIdentity.h"

#include <cstdint>
#include <memory>
#include <string>

namespace App
{

// The game's SDL2 window: opens it portrait and resizable, turns its events into engine input
// and application events, and presents each frame.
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

    // Delivers the pending window events: close -> quit request, focus and minimise -> focus and
    // pause, Escape -> back key, left mouse button -> touch 0, size changes -> screen size.
    void PumpEvents();
    // Clears and presents the frame.
    void Present();
    // Minimises the window (the desktop's "move to background"); the game keeps running.
    void Minimise();

private:
    struct Handles;
    explicit DesktopWindow(std::unique_ptr<Handles> handles);
    void UpdateScreenSize();

    std::unique_ptr<Handles> m_Handles;
};

} // namespace App
