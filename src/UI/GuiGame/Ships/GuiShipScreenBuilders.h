#pragma once

namespace Engine
{
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiItemShip;
class GuiShipPicture;
class GuiShipRepaintScreen;
class GuiUnlockDockScreenNew;

// The builders of the ship choice and repaint screens and of their parts. A screen builder puts
// its screen under parent (a screen manager's safe area, before the manager's game-init) and
// returns it.
class GuiShipScreenBuilders
{
public:
    // Both screens.
    static void BuildAll(Engine::Transform& parent);
    static GuiUnlockDockScreenNew* BuildUnlockDockScreen(Engine::Transform& parent);
    static GuiShipRepaintScreen* BuildShipRepaintScreen(Engine::Transform& parent);
    // The ship card template (inactive) under parent.
    static GuiItemShip* BuildShipCard(Engine::Transform& parent);
    // A ship picture (hull and sails) filling rect.
    static GuiShipPicture* BuildShipPicture(Engine::RectTransform& rect);
};

} // namespace Ostrel::Game
