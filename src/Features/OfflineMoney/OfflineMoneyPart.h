#pragma once

#include "Utils/GamePart.h"

#include <memory>

class SimPort;

namespace Ostrel::Game
{

class GuiGameMain;

// The offline money's part of the game: the offline-money screen and its tutorial screen in the
// main GUI, installed at the main GUI's game-init. The port world opens the screen through its
// host when a town starts after a long absence; the tutorial opens the explanation.
class OfflineMoneyPart
{
public:
    struct Offer
    {
        ::SimPort* Port = nullptr;
        double OfflineTime = 0.0;
        double MaxOfflineTime = 0.0;
        bool ShowAdOption = true;
        bool IsBonusAfterGameStart = false;
    };

    static void Install(GuiGameMain& main);
    static std::unique_ptr<IGamePart> Make();

    // The screen is built in the running main GUI.
    static bool HasScreen();
    // The screen over what is shown, filled with the offer; false (nothing shown) without a port or
    // a main GUI.
    static bool Open(const Offer& offer);
    // The tutorial's explanation; false when it did not open.
    static bool OpenTutorial();
};

} // namespace Ostrel::Game
