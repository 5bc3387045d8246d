#pragma once

#include "engine/Core/Vector2.h"

#include <cstdint>

namespace Engine
{
class GameObject;
class MeshText;
class ParticleSystem;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace SceneUI
{

class TownStarProgress;

// A star-locked marker's star part: the pill with the star, the "{0} / {1}" label and the bar,
// and the new stars' particles over its star.
struct MarkerStarPart
{
    Engine::GameObject* Part = nullptr;
    Engine::MeshText* Label = nullptr;
    Engine::SpriteRenderer* Bar = nullptr;
    Engine::ParticleSystem* NewStars = nullptr;

    // Shows the count against the stars needed (with group separators when asked).
    void Set(int32_t shown, int32_t unlockStars, bool groupSeparators) const;
    // Plays what the progress asks for over the marker: the particles when new stars arrived, the
    // world flyover "+ n" of the gain beside the marker.
    void PlayEffects(TownStarProgress& progress, const Engine::Transform& marker) const;
};

// What a marker last showed (its state, its shown stars and one more figure of its own): the
// marker writes its parts again only when that changes, so that a still map makes no new texts.
struct MarkerShownKey
{
    int32_t State = -1;
    int32_t Stars = -1;
    int32_t Extra = -1;

    bool operator==(const MarkerShownKey&) const = default;
};

// The pieces the world map's markers are made of: outlined cream texts, the dark pill of a
// marker's part with its icon, and the bars that fill from their left.
class MarkerParts
{
public:
    static constexpr uint32_t INK = 0x24324a;
    static constexpr uint32_t CREAM = 0xfff4dc;
    static constexpr float TEXT_SIZE = 34.0f;
    static constexpr Engine::Vector2 PART_SIZE{208.0f, 60.0f};

    // A cream text with an ink outline at that marker-local place.
    static Engine::MeshText* AddText(Engine::GameObject& parent, Engine::Vector2 at, float size = TEXT_SIZE);
    // A dark pill at that place with an icon on its left (none for nullptr); hidden until shown.
    static Engine::GameObject& AddPart(Engine::GameObject& parent, const char* name, Engine::Vector2 at,
                                       const char* icon, Engine::Vector2 size = PART_SIZE);
    // The star part at that marker-local place (hidden until shown).
    static MarkerStarPart AddStarPart(Engine::GameObject& parent, Engine::Vector2 at);
    // A bar of the marker bar's picture, sliced, at that place (its full size's centre).
    static Engine::SpriteRenderer* AddBar(Engine::GameObject& parent, Engine::Vector2 at, int32_t order);
    // The bar filled to fill (0 .. 1) of its full size from the left of its full place; hidden empty.
    static void SetBar(Engine::SpriteRenderer& bar, float fill, Engine::Vector2 fullSize, Engine::Vector2 at);
};

} // namespace SceneUI
