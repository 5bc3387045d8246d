#pragma once

#include "engine/Core/Component.h"

#include <string>
#include <vector>

class SimPort;

namespace Ostrel::Game
{

class DockVisual;
class Port;
class Town;

// The spawners of the port scene's chests and ambient life, components of the port scene that the
// port drives. The chests' models and the birds and sea animals come with their visuals; these keep
// what the port hands them and show nothing yet. Main thread only.

// Spawns the chest models on the docks.
class ChestVisualSpawner final : public Engine::Component
{
public:
    ChestVisualSpawner() = default;
    ChestVisualSpawner(const ChestVisualSpawner& other) : Component(other) {}

    void Initialize(::SimPort& simPort, Port& port, const std::vector<DockVisual*>& docks);
    // The docks were restacked: chests follow their docks.
    void OnDocksResized() {}

    ::SimPort* SimPort() const { return m_SimPort; }

private:
    ::SimPort* m_SimPort = nullptr;
    Port* m_Port = nullptr;
    const std::vector<DockVisual*>* m_Docks = nullptr;
};

// Birds flying over the town.
class BirdSpawner final : public Engine::Component
{
public:
    BirdSpawner() = default;
    BirdSpawner(const BirdSpawner& other) : Component(other) {}

    void Initialize(Town* town) { m_Town = town; }
    void OnActivate() {}
    void OnDeactivate() {}
    void GameUpdate(float /*deltaTime*/) {}

private:
    Town* m_Town = nullptr;
};

// The sea animal that surfaces beside the docks.
class AquaAnimalSpawner final : public Engine::Component
{
public:
    AquaAnimalSpawner() = default;
    AquaAnimalSpawner(const AquaAnimalSpawner& other) : Component(other) {}

    void Initialize(Town* town, std::string animalTemplate);
    void OnActivate() {}
    void OnDeactivate() {}
    void GameUpdate(float /*deltaTime*/) {}

    const std::string& AnimalTemplate() const { return m_AnimalTemplate; }

private:
    Town* m_Town = nullptr;
    std::string m_AnimalTemplate;
};

} // namespace Ostrel::Game
