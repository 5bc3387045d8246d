#pragma once

#include "Utils/GamePart.h"

#include <functional>
#include <memory>

namespace Ostrel::Game
{

class GuiGame;
class GuiGameMain;
class User;

// The options' part of the game: the options, language and name popups in the main GUI, bound to
// the player (the user id shown, the nickname edited). The root installs it once the main GUI and
// the player exist and uninstalls it before the player goes; the player info screen opens the
// popups through the root's screen host.
class OptionsPart
{
public:
    static void Install(GuiGameMain& main, User& user);
    static void Uninstall(GuiGameMain& main);
    // The row of the game's parts table: the popups installed at the set-up over the loaded
    // player, uninstalled when the part goes.
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player);
    // The row of the fonts: at the set-up the settings' fonts of the current language go on every
    // localised text, and follow each language change while the part lives.
    static std::unique_ptr<IGamePart> MakeFonts();
    // Opens the options popup over what is shown; false without one.
    static bool OpenOptions(GuiGame& gui);
    // Opens the name popup; closed is called once when it closes (confirmed or not).
    static bool OpenChangeName(GuiGame& gui, std::function<void()> closed);
};

} // namespace Ostrel::Game
