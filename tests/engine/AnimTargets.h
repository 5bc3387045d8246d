#pragma once

#include "engine/Anim/Targets.h"
#include "engine/Core/Component.h"

#include <string>

namespace EngineTests
{

// A drawn thing as the drawing layer's components will be: a tint colour and a sprite.
class TintedSprite : public Engine::Component, public Engine::IColorTarget, public Engine::ISpriteTarget
{
public:
    TintedSprite() = default;
    TintedSprite(const TintedSprite& other) : Component(other), color(other.color), sprite(other.sprite) {}

    Engine::Color GetColor() const override { return color; }
    void SetColor(Engine::Color value) override { color = value; }
    void SetSpritePath(std::string_view path) override
    {
        sprite = std::string(path);
        ++spriteChanges;
    }

    Engine::Color color = Engine::Color::White();
    std::string sprite;
    int32_t spriteChanges = 0;
};

// An opacity of its own, as a canvas group has.
class Opacity : public Engine::Component, public Engine::IAlphaTarget
{
public:
    Opacity() = default;
    Opacity(const Opacity& other) : Component(other), alpha(other.alpha) {}

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    float alpha = 1.0f;
};

} // namespace EngineTests
