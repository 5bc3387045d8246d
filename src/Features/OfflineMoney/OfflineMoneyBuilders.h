#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiOfflineMoneyScreen;
class GuiOfflineMoneyTutorialScreen;

// The scene content of the offline-money screens, put under parent (a screen manager's safe area).
class OfflineMoneyBuilders
{
public:
    static GuiOfflineMoneyScreen* BuildOfflineMoneyScreen(Engine::Transform& parent);
    static GuiOfflineMoneyTutorialScreen* BuildOfflineMoneyTutorialScreen(Engine::Transform& parent);
};

} // namespace Ostrel::Game
