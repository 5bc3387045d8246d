#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiPiggyBank;
class GuiPiggyPopup;
class GuiPiggyScreen;

// The scene content of the piggy bank: the HUD widget (under the action bar's piggy slot) and
// the two screens (under a screen manager's safe area).
class PiggyBankBuilders
{
public:
    static GuiPiggyBank* BuildWidget(Engine::Transform& slot);
    static GuiPiggyPopup* BuildPopup(Engine::Transform& parent);
    static GuiPiggyScreen* BuildScreen(Engine::Transform& parent);
};

} // namespace Ostrel::Game
