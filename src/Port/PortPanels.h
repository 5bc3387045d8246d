#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vector3.h"

#include <cstdint>

class SimDock;
class SimPort;

namespace Engine
{
class BaseRaycaster;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class ChestVisualSpawner;
class DockVisual;
class Port;
class ProductionVisual;
class StableVisual;
class Town;

// The world-space panel over one dock, on a pooled instance of the port's dock panel template: the
// overlay layer's dock panel derives from it and shows the dock's buttons and progress. The port
// gives every open dock and the next one to build a panel, drives it each frame and publishes
// whether it was on screen, so that the simulation updates the docks off screen less often. This
// base is the panel without a picture: it counts as on screen while its dock is near the view.
// Main thread only.
class DockPanel : public Engine::Component
{
public:
    DockPanel() = default;
    DockPanel(const DockPanel& other) : Component(other) {}

    // Binds the panel to its dock (prevSimDock: the dock before it, none for the first).
    virtual void Initialize(::SimPort& simPort, Port& port, ::SimDock& simDock, ::SimDock* prevSimDock,
                            DockVisual& dockVisual);
    // Shows the panel in its dock's status.
    virtual void Activate();
    // Stops its hints and routines and hides it.
    virtual void Deactivate();
    // One frame; the visibility of this frame is published in the next.
    virtual void GameUpdate(float deltaTime);
    // The panel's tap target, switched off while a screen is open; nullptr for none.
    virtual Engine::BaseRaycaster* Raycaster() const { return nullptr; }

    // Whether the panel was on screen in the last frame.
    bool CanvasIsVisible() const { return m_CanvasIsVisible; }
    // The panel's upgrade button lines up with this (the stable panel's upgrade button).
    Engine::Transform* FixedUpgradeButtonXPos = nullptr;
    ::SimDock* Dock() const { return m_SimDock; }
    DockVisual* Visual() const { return m_DockVisual; }
    // The dock's number shown to the player (index + 1).
    int32_t DockNumber() const { return m_DockNumber; }

protected:
    bool m_CanvasIsVisible = false;
    ::SimPort* m_SimPort = nullptr;
    Port* m_Port = nullptr;
    ::SimDock* m_SimDock = nullptr;
    ::SimDock* m_PrevSimDock = nullptr;
    DockVisual* m_DockVisual = nullptr;
    int32_t m_DockNumber = 0;
};

// The world-space panels over the production, the stable, the promotion and the chests' buttons,
// found on the port scene: the overlay layer's panels derive from it. The port binds them when it
// is built and drives them through the town's lifecycle; this base does nothing. Main thread only.
class PortPanel : public Engine::Component
{
public:
    enum class Kind : int32_t
    {
        Production,
        Stable,
        Promote,
        ChestButtons,
    };

    // What the port hands a panel when it is built (each kind reads its own).
    struct Binding
    {
        ::SimPort* SimPort = nullptr;
        ::Ostrel::Game::Port* Port = nullptr;
        ::Ostrel::Game::Town* Town = nullptr;
        ::Ostrel::Game::ProductionVisual* Production = nullptr;
        ::Ostrel::Game::StableVisual* Stable = nullptr;
        ::Ostrel::Game::ChestVisualSpawner* ChestSpawner = nullptr;
        // The stable panel: where the production's cargo lies and the production panel's cargo info.
        Engine::Vector3 CargoVisualPos{};
        PortPanel* ProductionCargoInfo = nullptr;
    };

    explicit PortPanel(Kind kind) : m_Kind(kind) {}
    PortPanel(const PortPanel& other) : Component(other), m_Kind(other.m_Kind) {}

    Kind PanelKind() const { return m_Kind; }
    virtual void Bind(const Binding& binding) { m_Binding = binding; }
    const Binding& Bound() const { return m_Binding; }

    virtual void GameInit() {}
    virtual void GameDeinit() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // One frame (the production panel's cargo, the stable panel's update).
    virtual void GameUpdate(float /*deltaTime*/) {}
    // The panel's tap target, switched off while a screen is open; nullptr for none.
    virtual Engine::BaseRaycaster* Raycaster() const { return nullptr; }
    // The panel's upgrade button, which the dock panels line up with; nullptr for none.
    virtual Engine::Transform* UpgradeButtonTransform() const { return nullptr; }
    // The chest buttons' panel: the button in use for the chest of that id; nullptr for none.
    virtual Engine::Transform* FindButton(int32_t /*id*/) const { return nullptr; }

private:
    Kind m_Kind;
    Binding m_Binding;
};

} // namespace Ostrel::Game
