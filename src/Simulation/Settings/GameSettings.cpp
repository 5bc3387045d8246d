/*
 * Builds the game's settings on first use and keeps them in one static instance. The constructor
 * loads the registries, collects them through DescribeFields and drops unusable ports. GetInstance
 * then stores the object, runs RuntimeInit over the registries and checks the reward definitions,
 * in that order, because a RuntimeInit may itself ask for the settings. GenericSettingsManager
 * loads the record of global tunables, which has no registry, and falls back to the code defaults
 * when reading fails.
 */
#include "Simulation/Settings/GameSettings.h"

#include "Shared/Json/Mapper.h"
#include "Shared/Log.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/CaptainSettings.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/MedalSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/QuestSettings.h"
#include "Simulation/Settings/RewardDefinitionCheck.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Settings/SimulationSettings.h"
#include "Utils/MemberContainer.h"
#include "engine/Core/Resources.h"

#include <exception>
#include <string>

namespace Ostrel::Game
{

using Shared::ISettingsManager;
using Shared::Log;
using Shared::SettingsBase;
using Shared::SettingsID;

namespace
{
// A function-local static is created at the first call, so access does not depend on the order in
// which statics of different files are initialised.
std::unique_ptr<GameSettings>& StoredInstance()
{
    static std::unique_ptr<GameSettings> instance;
    return instance;
}

// Why a port cannot be used, or "" when it can.
std::string PortFault(const PortSettings& port, const GameSettings& settings)
{
    // Each text completes the log line that RejectInvalidPorts begins with the port's id; the
    // first fault found is the one reported.
    if (port.m_DockCount < 0 || port.m_DockCount > PortSettings::MAX_DOCK_COUNT)
        return "has " + std::to_string(port.m_DockCount) + " docks (0 to " +
               std::to_string(PortSettings::MAX_DOCK_COUNT) + " are possible)";
    if (!port.ProductionInitValues || !port.StableInitValues || !port.DockInitValues)
        return "lacks the initial values of a unit";
    for (const SettingsID* setup : {&port.ProductionSimSetup, &port.StableSimSetup, &port.DockSimSetup})
    {
        // Needs the Simulation registry to be loaded already, which is why ports are checked at
        // the end of the constructor and not while Ports loads.
        if (settings.Simulation->Get(*setup) == nullptr)
            return "names the simulation setup '" + setup->ToString() + "', which is not loaded";
    }
    return {};
}
} // namespace

// The member container finds the registries through these visits, so a registry left out here
// would be missing from m_Registries and its objects would get no RuntimeInit. Generic is visited
// too, although GenericSettings is not an ISettingsManager.
template <typename Visit>
void GameSettings::DescribeFields(Visit& visit)
{
    visit({.Name = "Docks", .IsPublic = true}, Docks);
    visit({.Name = "Ports", .IsPublic = true}, Ports);
    visit({.Name = "Expeditions", .IsPublic = true}, Expeditions);
    visit({.Name = "Simulation", .IsPublic = true}, Simulation);
    visit({.Name = "Medals", .IsPublic = true}, Medals);
    visit({.Name = "Commodities", .IsPublic = true}, Commodities);
    visit({.Name = "Ships", .IsPublic = true}, Ships);
    visit({.Name = "Captains", .IsPublic = true}, Captains);
    visit({.Name = "Artifacts", .IsPublic = true}, Artifacts);
    visit({.Name = "Boosters", .IsPublic = true}, Boosters);
    visit({.Name = "ColorVariants", .IsPublic = true}, ColorVariants);
    visit({.Name = "Quests", .IsPublic = true}, Quests);
    visit({.Name = "Chests", .IsPublic = true}, Chests);
    visit({.Name = "IAP", .IsPublic = true}, IAP);
    visit({.Name = "Generic", .IsPublic = true}, Generic);
}

GameSettings::GameSettings()
{
    Docks = Manager<DockSettings>::Construct();
    Ports = Manager<PortSettings>::Construct();
    Expeditions = Manager<ExpeditionSettings>::Construct();
    Simulation = Manager<SimulationSettings>::Construct();
    Medals = Manager<MedalSettings>::Construct();
    Commodities = Manager<CommoditySettings>::Construct();
    Ships = Manager<ShipSettings>::Construct();
    Captains = Manager<CaptainSettings>::Construct();
    Artifacts = Manager<ArtifactSettings>::Construct();
    Boosters = Manager<BoosterSettings>::Construct();
    ColorVariants = Manager<ColorVariant>::Construct();
    Quests = Manager<QuestSettings>::Construct();
    Chests = Manager<ChestSettings>::Construct();
    IAP = Manager<IAPSettings>::Construct();
    Generic = GenericSettingsManager::Construct();
    // Collected once the fields above are filled: the list holds plain pointers, while the
    // unique_ptr fields own the registries.
    m_Registries = Shared::MemberContainer<ISettingsManager>(*this).Instancies();
    // Done before GetInstance starts the RuntimeInit pass, so a rejected port is already gone by
    // then.
    RejectInvalidPorts();
}

// Defaulted here because the header only forward-declares the settings classes, and unique_ptr
// needs the complete types to delete the registries.
GameSettings::~GameSettings() = default;

GameSettings* GameSettings::GetInstance()
{
    std::unique_ptr<GameSettings>& instance = StoredInstance();
    if (instance)
        return instance.get();
    // Quitting blocks only a new build; an instance that already exists has been returned above.
    if (SettingsContext::Current().IsQuitting())
        return nullptr;
    // Stored before the objects initialise, so that their RuntimeInit can reach the settings.
    instance.reset(new GameSettings());
    // A nested GetInstance call from a RuntimeInit returns the stored object instead of starting a
    // second build, but objects later in the pass are not initialised yet at that point.
    RuntimeInitAll(instance->m_Registries);
    RewardDefinitionCheck::Run(*instance);
    return instance.get();
}

void GameSettings::Reset()
{
    // Pointers taken from Instance() earlier, and those to its registries, dangle after this.
    StoredInstance().reset();
    Shared::SettingsAsset::UnloadAll();
}

void GameSettings::RuntimeInitAll(const std::vector<ISettingsManager*>& registries)
{
    for (ISettingsManager* registry : registries)
    {
        for (SettingsBase* settings : registry->GetAll(true))
        {
            // The try sits inside the loop, so an exception ends the initialisation of this one
            // object only.
            try
            {
                settings->RuntimeInit();
            }
            catch (const std::exception& error)
            {
                Log::ErrorAlways("Settings: RuntimeInit of '" + settings->ID.ToString() +
                                 "' failed: " + error.what());
            }
            catch (...)
            {
                // Reached for thrown values not derived from std::exception, which offer no
                // message to log.
                Log::ErrorAlways("Settings: RuntimeInit of '" + settings->ID.ToString() + "' failed");
            }
        }
    }
}

void GameSettings::RejectInvalidPorts()
{
    // Ids are gathered first and removed after the loop, so Ports does not change while it is
    // being walked. They are copies, so they do not depend on the port objects during removal.
    std::vector<SettingsID> rejected;
    for (PortSettings* port : Ports->GetAllOf(false))
    {
        const std::string fault = PortFault(*port, *this);
        if (fault.empty())
            continue;
        Log::ErrorAlways("Settings: the port '" + port->ID.ToString() + "' " + fault + "; it is not loaded");
        rejected.push_back(port->ID);
    }
    for (const SettingsID& id : rejected)
        Ports->Remove(id);
}

std::unique_ptr<GenericSettings> GenericSettingsManager::Construct()
{
    const std::optional<std::string> text = Engine::Resources::LoadText(GenericSettings::ASSET);
    if (!text)
    {
        Log::ErrorAlways("Settings: there is no '" + std::string(GenericSettings::ASSET) +
                         "'; the code defaults are used");
        return Create();
    }
    auto settings = Create();
    try
    {
        Shared::SettingsAsset::ApplySettingsFile(*settings, GenericSettings::ASSET, *text);
    }
    catch (const std::exception& error)
    {
        Log::ErrorAlways("Settings: '" + std::string(GenericSettings::ASSET) + "' cannot be read (" +
                         error.what() + "); the code defaults are used");
        // Returns a fresh record, since the failed read may already have changed some fields of
        // the first one.
        return Create();
    }
    // Sorts the bonus rows just read. The default records returned above can skip this, as their
    // five rows are all zero.
    settings->OnEnable();
    return settings;
}

std::unique_ptr<GenericSettings> GenericSettingsManager::Create()
{
    return std::make_unique<GenericSettings>();
}

} // namespace Ostrel::Game
