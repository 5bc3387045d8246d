#pragma once

namespace Ostrel::Game
{

class GuiGameInit;

// The loading scene's screen manager as scene content, built in code like the other screens.
class GuiLoadingBuilders
{
public:
    // The manager's canvas with the start screen, the information popup and the yes/no popup.
    static GuiGameInit* BuildGuiGameInit();
};

} // namespace Ostrel::Game
