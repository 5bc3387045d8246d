#include "Port/PortSpawners.h"

#include <utility>

namespace Ostrel::Game
{

void ChestVisualSpawner::Initialize(::SimPort& simPort, Port& port, const std::vector<DockVisual*>& docks)
{
    m_SimPort = &simPort;
    m_Port = &port;
    m_Docks = &docks;
}

void AquaAnimalSpawner::Initialize(Town* town, std::string animalTemplate)
{
    m_Town = town;
    m_AnimalTemplate = std::move(animalTemplate);
}

} // namespace Ostrel::Game
