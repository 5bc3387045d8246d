#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiExclusiveShipGiftPopup;
class GuiPromoteCityScreen;

// The scene content of the town promotion and the ship gift, one named builder each, put under
// parent (a screen manager's safe area).
class PromotionBuilders
{
public:
    static GuiPromoteCityScreen* BuildPromoteCityScreen(Engine::Transform& parent);
    static GuiExclusiveShipGiftPopup* BuildExclusiveShipGiftPopup(Engine::Transform& parent);
};

} // namespace Ostrel::Game
