#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiNewMiniStarPopup;
class GuiNewStarScreen;
class GuiStartEnhanceScreen;
struct GuiStarUpgrade;

// The scene content of the star milestones, one named builder each. A screen builder puts its
// screen under parent (a screen manager's safe area) and returns it.
class StarsBuilders
{
public:
    static constexpr float ROW_WIDTH = 400.0f;
    static constexpr float ROW_HEIGHT = 84.0f;

    static GuiNewStarScreen* BuildNewStarScreen(Engine::Transform& parent);
    static GuiStartEnhanceScreen* BuildStartEnhanceScreen(Engine::Transform& parent);
    // The toast, a full-screen layer that lets taps through, its frame under the status bar.
    static GuiNewMiniStarPopup* BuildMiniStarPopup(Engine::Transform& parent);
};

} // namespace Ostrel::Game
