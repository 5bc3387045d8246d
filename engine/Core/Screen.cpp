/*
 * Records what is known of the display in two static values: the game's setup and a current state
 * built from it. The setters change only the state, apart from Setup, which replaces the setup and
 * rebuilds the state. The autorotate getters read the setup directly, so Reset leaves them as they
 * are.
 */
#include "engine/Core/Screen.h"

namespace Engine
{

namespace
{
struct ScreenState
{
    explicit ScreenState(const ScreenSetup& setup)
        : width(setup.width), height(setup.height), orientation(setup.orientation)
    {
    }

    int32_t width;
    int32_t height;
    ScreenOrientation orientation;
    // While false, SafeArea() works the area out from the size on each call.
    bool safeAreaSet = false;
    Rect safeArea;
    float dpi = 96.0f;
    int32_t refreshRate = 60;
    bool fullScreen = false;
    int32_t sleepTimeout = Screen::SystemSetting;
};

ScreenSetup& GameSetup()
{
    static ScreenSetup setup;
    return setup;
}

ScreenState& State()
{
    // The setup is copied on the first call only; a later change reaches the state through Reset.
    static ScreenState state(GameSetup());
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
    // Reached by a number cast to the enum that no enumerator has, such as 7.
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
    // Sizes below 1 become 1, so 0 x 720 is stored as 1 x 720 and counts as portrait, while 1280 x
    // 720 gives LandscapeLeft. This replaces an orientation set earlier with SetOrientation.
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
    // From here on the area is fixed in pixels: SetSize does not rescale it, and only Reset or
    // Setup lets it follow the size again.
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

bool Screen::AutorotateToPortrait()
{
    return GameSetup().autorotateToPortrait;
}
bool Screen::AutorotateToPortraitUpsideDown()
{
    return GameSetup().autorotateToPortraitUpsideDown;
}
bool Screen::AutorotateToLandscapeLeft()
{
    return GameSetup().autorotateToLandscapeLeft;
}
bool Screen::AutorotateToLandscapeRight()
{
    return GameSetup().autorotateToLandscapeRight;
}

void Screen::Setup(const ScreenSetup& setup)
{
    // Stored first, because Reset builds the new state from it.
    GameSetup() = setup;
    Reset();
}

void Screen::Reset()
{
    State() = ScreenState(GameSetup());
}

} // namespace Engine
