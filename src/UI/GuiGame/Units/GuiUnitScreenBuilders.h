#pragma once

#include "UI/GuiGame/Units/GuiUpgradeScreen.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"

#include <string>

namespace Engine
{
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiUnlockButton;
class GuiUpgradeArtifactIcons;
class GuiUpgradeButton;
class GuiUpgradeScreenDock;
class GuiUpgradeScreenProduction;
class GuiUpgradeScreenStable;
class GuiUpgradeStars;

// The unit screens and their widgets, one named builder each. A screen builder puts its screen
// under parent (a screen manager's safe area) and returns it; the manager finds it at game-init.
class GuiUnitScreenBuilders
{
public:
    // Every unit screen, under a main screen manager's safe area.
    static void BuildUnitScreens(Engine::Transform& parent);

    static GuiUpgradeScreenProduction* BuildUpgradeScreenProduction(Engine::Transform& parent);
    static GuiUpgradeScreenStable* BuildUpgradeScreenStable(Engine::Transform& parent);
    static GuiUpgradeScreenDock* BuildUpgradeScreenDock(Engine::Transform& parent);

    // The buy/enhance pair in a rectangle of parent.
    static GuiUpgradeButton* BuildUpgradeButton(Engine::Transform& parent, const GuiLayout& layout);
    // The star track over a progress bar's rectangle (its ends are the bar's ends).
    static GuiUpgradeStars* BuildUpgradeStars(Engine::RectTransform& bar);
    // A round unlock button with an icon, a caption, the lock, the unlock animation and the hand.
    static GuiUnlockButton* BuildUnlockButton(Engine::Transform& parent, std::string name,
                                              const GuiLayout& layout, std::string_view icon,
                                              int32_t captionId);
    static GuiUpgradeArtifactIcons* BuildArtifactIcons(Engine::Transform& parent, const GuiLayout& layout);

    // The parts every upgrade screen has, on a frame of its own; the screen is added by the caller.
    struct BaseScreen
    {
        GuiPopupFrame Frame;
        GuiUpgradeScreen::Parts Parts;
        // Where the dock screen adds its own parts.
        Engine::RectTransform* PictureArea = nullptr;
        Engine::RectTransform* CaptainArea = nullptr;
    };
    static BaseScreen BuildUpgradeScreenBase(Engine::Transform& parent, std::string name,
                                             std::string_view picture);
};

} // namespace Ostrel::Game
