#pragma once

#include "engine/Core/Component.h"

namespace Engine
{
class RectTransform;
}

namespace Ostrel::Game
{

// Base of the GUI components that run on the engine's own per-frame calls (not under a region's or
// a screen manager's registry): creation, destruction, the first frame, every frame and every late
// frame become overridable hooks. They run whenever the engine runs the object (active and enabled).
class GuiBehaviour : public Engine::Component
{
public:
    // The object's layout rectangle, found on first use (nullptr when it has none).
    Engine::RectTransform* RectTransform() const;

protected:
    GuiBehaviour() = default;
    // A copy finds its own rectangle again.
    GuiBehaviour(const GuiBehaviour& other) : Engine::Component(other) {}

    // When the object is created (its first activation).
    virtual void OnInitialize() {}
    // When the object is destroyed (after an OnInitialize).
    virtual void OnDeinitialize() {}
    // On the object's first frame.
    virtual void GameStart() {}
    // Once per frame with the scaled and unscaled frame times.
    virtual void GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    // Once per frame after every component's per-frame update.
    virtual void GameLateUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

    void Awake() override { OnInitialize(); }
    void OnDestroy() override { OnDeinitialize(); }
    void Start() override { GameStart(); }
    void Update() override;
    void LateUpdate() override;

private:
    mutable Engine::RectTransform* m_RectTransform = nullptr;
};

} // namespace Ostrel::Game
