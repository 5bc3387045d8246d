#pragma once

#include "Game/GameSubsystems.h"

#include <functional>

namespace Engine
{
class Scene;
}

namespace Ostrel::Game
{

// The game's scenes as code: the main scene "Marigold" (the root Game, the world map region, the
// scene cache, the connectivity monitor and the world camera) and the intro scene. Main thread
// only.
class MainScene
{
public:
    static constexpr const char* NAME = "Marigold";
    // The sorting layers of the game's pictures, back to front.
    static constexpr const char* BACKGROUND_LAYER = "Background";
    static constexpr const char* FOREGROUND_LAYER = "Foreground";

    // What the game needs once, before the first scene and before any JSON is read or written: the
    // JSON type registrations (the settings kinds, the player's documents and the world records),
    // the type descriptions the member containers read, the screens' number formatter and the
    // readers of the animation assets.
    static void StartUp();

    // Registers the main scene, whose root is made with the given subsystems, and the intro scene.
    static void Register(std::function<GameSubsystems()> subsystems = &GameSubsystems::Defaults);

    // The scene objects of the main scene; the root is made with subsystems.
    static void Build(Engine::Scene& scene, GameSubsystems subsystems);
    // The intro: the harbour at dawn.
    static void BuildIntro(Engine::Scene& scene);
};

} // namespace Ostrel::Game
