#include "engine/Core/Screen.h"

namespace Engine
{

namespace
{
struct ScreenState
{
    int32_t width = 540;
    int32_t height = 960;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool safeAreaSet = false;
    Rect safeArea;
    float dpi = 96.0f;
    int32_t refreshRate = 60;
    bool fullScreen = false;
    int32_t sleepTimeout = Screen::SystemSetting;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}
} // namespace

const char* ToString(ScreenOrientation orientation)
{
    switch (orientation)
    {
    case ScreenOrientation::Unknown:
        return "Unknown";
    case ScreenOrientation::Portrait:
        return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    case ScreenOrientation::AutoRotation:
        return "AutoRotation";
    }
    return "Unknown";
}

int32_t Screen::Width()
{
    return State().width;
}

int32_t Screen::Height()
{
    return State().height;
}

void Screen::SetSize(int32_t width, int32_t height)
{
    ScreenState& state = State();
    state.width = width > 0 ? width : 1;
    state.height = height > 0 ? height : 1;
    state.orientation =
        state.height >= state.width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

ScreenOrientation Screen::Orientation()
{
    return State().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    State().orientation = orientation;
}

Rect Screen::SafeArea()
{
    const ScreenState& state = State();
    return state.safeAreaSet
               ? state.safeArea
               : Rect(0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height));
}

void Screen::SetSafeArea(Rect area)
{
    State().safeAreaSet = true;
    State().safeArea = area;
}

float Screen::Dpi()
{
    return State().dpi;
}

void Screen::SetDpi(float dpi)
{
    State().dpi = dpi;
}

int32_t Screen::RefreshRate()
{
    return State().refreshRate;
}

void Screen::SetRefreshRate(int32_t hz)
{
    State().refreshRate = hz;
}

bool Screen::FullScreen()
{
    return State().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen)
{
    State().fullScreen = fullScreen;
}

int32_t Screen::SleepTimeout()
{
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int32_t timeout)
{
    State().sleepTimeout = timeout;
}

// The game is portrait only.
bool Screen::AutorotateToPortrait()
{
    return true;
}
bool Screen::AutorotateToPortraitUpsideDown()
{
    return false;
}
bool Screen::AutorotateToLandscapeLeft()
{
    return false;
}
bool Screen::AutorotateToLandscapeRight()
{
    return false;
}

void Screen::Reset()
{
    State() = ScreenState();
}

} // namespace Engine
