#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiChangeNamePopup;
class GuiLanguagePopup;
class GuiOptionsPopup;

// The scene content of the option popups, one named builder each: the popup under parent (a
// screen manager's safe area), returned; the manager finds it at game-init.
class OptionsBuilders
{
public:
    static GuiOptionsPopup* BuildOptionsPopup(Engine::Transform& parent);
    // A toggle per language whose texts ship with the game, named like the language.
    static GuiLanguagePopup* BuildLanguagePopup(Engine::Transform& parent);
    static GuiChangeNamePopup* BuildChangeNamePopup(Engine::Transform& parent);
};

} // namespace Ostrel::Game
