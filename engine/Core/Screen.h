#pragma once

#include "engine/Core/Rect.h"

#include <cstdint>

namespace Engine
{

enum class ScreenOrientation : int32_t
{
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

const char* ToString(ScreenOrientation orientation);

// The display a game asks for: the starting size in pixels, the orientation, and the orientations
// automatic rotation may choose. The engine's own choice fits any game; the app hands over its own.
struct ScreenSetup
{
    int32_t width = 1280;
    int32_t height = 720;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
};

// Facts about the display the game draws on. The platform layer reports size changes; the safe
// area follows the size unless one was set (a display with cut-outs). Main thread only.
class Screen
{
public:
    // The game's setup: applied now and by every Reset (the game does not change between tests).
    static void Setup(const ScreenSetup& setup);

    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;

    static int32_t Width();
    static int32_t Height();
    // Sets the size in pixels; the orientation follows it (portrait when height >= width).
    static void SetSize(int32_t width, int32_t height);
    static bool IsPortrait() { return Height() >= Width(); }
    static ScreenOrientation Orientation();
    // The requested orientation; the desktop window keeps its shape, so this is only recorded.
    static void SetOrientation(ScreenOrientation orientation);
    // The area free of display cut-outs, in pixels (origin at the bottom left).
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static float Dpi();
    static void SetDpi(float dpi);
    static int32_t RefreshRate();
    static void SetRefreshRate(int32_t hz);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    // Seconds without input before the screen may sleep; NeverSleep or SystemSetting.
    static int32_t SleepTimeout();
    static void SetSleepTimeout(int32_t timeout);
    // Which orientations automatic rotation may choose (the setup's).
    static bool AutorotateToPortrait();
    static bool AutorotateToPortraitUpsideDown();
    static bool AutorotateToLandscapeLeft();
    static bool AutorotateToLandscapeRight();

    // Back to the setup's size and orientation, no safe area of its own, 96 dpi, 60 Hz, the
    // system's sleep timeout (between tests).
    static void Reset();
};

} // namespace Engine
