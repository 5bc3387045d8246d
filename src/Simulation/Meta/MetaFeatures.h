#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class PortSettings;
class SimPort;

namespace Ostrel::Game
{

class DataTown;
class ICaptainManager;
class IChestManager;

// How a town's simulation gets its captain and chest managers: the meta features install their
// factories at start-up; until then (and in tests, after Reset) the plain managers are made
// (BasicCaptainManager, BasicChestManager). Main thread only.
class MetaFeatures
{
public:
    using CaptainManagerFactory = std::function<std::unique_ptr<ICaptainManager>(
        PortSettings& settings, DataTown& data, int32_t townTier)>;
    using ChestManagerFactory = std::function<std::unique_ptr<IChestManager>(DataTown& data, SimPort& port)>;

    // Never nullptr: a factory that makes none is answered with the plain manager.
    static std::unique_ptr<ICaptainManager> CreateCaptainManager(PortSettings& settings, DataTown& data,
                                                                 int32_t townTier);
    static std::unique_ptr<IChestManager> CreateChestManager(DataTown& data, SimPort& port);

    // An empty factory restores the plain one.
    static void SetCaptainManagerFactory(CaptainManagerFactory factory);
    static void SetChestManagerFactory(ChestManagerFactory factory);
    // Both factories back to the plain ones.
    static void Reset();
};

} // namespace Ostrel::Game
