#pragma once

#include "engine/Core/Vector2.h"

#include <memory>
#include <string_view>

namespace Engine
{
class AnimatorController;
class GameObject;
} // namespace Engine

namespace Ostrel::Game
{

// The port's chests and ambient life as code, one named builder per template: the chest model of
// each chest kind (registered under the kind's model path), the dog, the gull and the dolphin
// (registered under the sea-animal path of the ports), and the port scene's part that holds the
// chest, bird and sea-animal spawners and the dog. Positions are world units (half a reference
// pixel); the port scene lies at the origin with its base at x = -1000. Main thread only.
class LifeTemplates
{
public:
    static constexpr std::string_view DOLPHIN = "Ports/Common/Dolphin";
    // Where the dog lies on the town's base, on the grass above the beach, left of the path.
    // On the beach right of the road's end, clear of the first dock's panel.
    static constexpr Engine::Vector2 DOG_POS{-760.0f, -100.0f};
    // The bird flies across the port's middle; the sea animal surfaces right of the docks.
    static constexpr float BIRD_SPAWNER_X = -1000.0f;
    static constexpr float AQUA_SPAWNER_X = -440.0f;
    // The chest floats this far right of its object (x = -2000), in the water right of the quays.
    static constexpr float CHEST_FLOAT_X = 1400.0f;
    // It drifts in from beyond the right edge.
    static constexpr float CHEST_ARRIVAL_X = 1750.0f;
    static constexpr float CHEST_ARRIVAL_SECONDS = 2.5f;
    static constexpr float BIRD_FLY_SECONDS = 9.0f;
    static constexpr float BIRD_FLY_HALF_WIDTH = 760.0f;

    static void BuildChest(Engine::GameObject& root, int32_t rarity);
    static void BuildDog(Engine::GameObject& root);
    static void BuildBird(Engine::GameObject& root);
    static void BuildDolphin(Engine::GameObject& root);
    // Adds the chest, bird and sea-animal spawners (with the bird) and the dog to a port scene.
    static void BuildPortLife(Engine::GameObject& port);

    // The chest models under the enabled chest kinds' model paths (from the loaded settings); a
    // path that already has a template keeps it.
    static void RegisterChests();
    // The sea animal under DOLPHIN, unless it has one.
    static void RegisterAnimals();

    static std::shared_ptr<const Engine::AnimatorController> ChestController();
    static std::shared_ptr<const Engine::AnimatorController> DogController();
};

} // namespace Ostrel::Game
