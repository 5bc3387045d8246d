/*
 * Chooses between an installed factory and the plain manager each time a town asks for one. Both
 * factories live in one process-wide holder, so setting or resetting them affects later creations,
 * while managers already made stay as they are.
 */
#include "Simulation/Meta/MetaFeatures.h"

#include "Simulation/Meta/BasicCaptainManager.h"
#include "Simulation/Meta/BasicChestManager.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{

struct Factories
{
    MetaFeatures::CaptainManagerFactory Captains;
    MetaFeatures::ChestManagerFactory Chests;
};

// The holder is built on first use, so a factory can be installed even during static
// initialization.
Factories& Installed()
{
    static Factories factories;
    return factories;
}

} // namespace

std::unique_ptr<ICaptainManager> MetaFeatures::CreateCaptainManager(PortSettings& settings, DataTown& data,
                                                                    int32_t townTier)
{
    std::unique_ptr<ICaptainManager> manager;
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (const CaptainManagerFactory& factory = Installed().Captains)
        manager = factory(settings, data, townTier);
    return manager ? std::move(manager) : std::make_unique<BasicCaptainManager>();
}

std::unique_ptr<IChestManager> MetaFeatures::CreateChestManager(DataTown& data, SimPort& port)
{
    std::unique_ptr<IChestManager> manager;
    if (const ChestManagerFactory& factory = Installed().Chests)
        manager = factory(data, port);
    return manager ? std::move(manager) : std::make_unique<BasicChestManager>();
}

void MetaFeatures::SetCaptainManagerFactory(CaptainManagerFactory factory)
{
    Installed().Captains = std::move(factory);
}

void MetaFeatures::SetChestManagerFactory(ChestManagerFactory factory)
{
    Installed().Chests = std::move(factory);
}

void MetaFeatures::Reset()
{
    // Assigning a fresh pair empties both functions at once.
    Installed() = Factories();
}

} // namespace Ostrel::Game
