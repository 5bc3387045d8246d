#pragma once

#include "engine/Core/Vector2.h"

#include <string>
#include <string_view>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class ChestSpawnerUI;
class GuiChestOpenScreen;

// The chests feature's scene content, one named builder each: the chest screen, the screen's chest
// models (one template per chest kind's ChestVisualUi path) and the chest buttons over the port.
class ChestBuilders
{
public:
    static constexpr Engine::Vector2 PANEL_SIZE{500.0f, 900.0f};
    static constexpr Engine::Vector2 MODEL_SIZE{200.0f, 200.0f};
    // The tap area of a chest button over its chest (world units).
    static constexpr Engine::Vector2 BUTTON_SIZE{170.0f, 150.0f};
    // The chest buttons' canvas: wide and deep enough for every slot beside the docks.
    static constexpr Engine::Vector2 BUTTONS_CANVAS_SIZE{4000.0f, 12000.0f};
    static constexpr std::string_view CONTROLLER = "Anim/ChestScreen/ChestScreen";
    static constexpr std::string_view REVEAL_CLIPS[4] = {
        "Anim/ChestScreen/Reveal_1", "Anim/ChestScreen/Reveal_2", "Anim/ChestScreen/Reveal_3",
        "Anim/ChestScreen/Reveal_4"};

    static GuiChestOpenScreen* BuildChestOpenScreen(Engine::Transform& parent);
    // Registers the screen model of every chest kind that names one and has none yet.
    static void RegisterScreenModels();
    // A screen model: the kind's big picture ("Art") with its glow, rocking on the screen's
    // controller, and its opened picture ("Open", hidden) that the opening swaps in.
    static void BuildScreenModel(Engine::GameObject& root, std::string_view picture);
    // The opened chest's picture of a kind's big picture: the same path with "_Open".
    static std::string OpenPicture(std::string_view picture);
    // The chest buttons' panel under the port's chest spawner, with its hidden button template.
    static ChestSpawnerUI* BuildChestButtons(Engine::Transform& parent);
};

} // namespace Ostrel::Game
