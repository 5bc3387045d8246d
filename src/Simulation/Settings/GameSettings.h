#pragma once

#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"
#include "Simulation/Settings/SettingsManager.h"

#include <memory>
#include <vector>

class ArtifactSettings;
class BoosterSettings;
class CaptainSettings;
class ChestSettings;
class ColorVariant;
class DockSettings;
class ExpeditionSettings;
class IAPSettings;
class MedalSettings;
class PortSettings;
class QuestSettings;
class ShipSettings;
class SimulationSettings;

namespace Ostrel::Game
{

class CommoditySettings;

// The one place through which the game reaches its designer-authored tuning: one registry per
// settings kind plus the record of global tunables, built on first use:
//
//     GameSettings::Instance()->Ships->Get(id);
//     GameSettings::Instance()->Generic->TapsToBuildDock;
//
// Every registry is loaded before any object's RuntimeInit runs, so a RuntimeInit may look up
// objects of any kind. A port whose settings name a missing simulation setup, lack initial values
// or have a dock count outside 0 to PortSettings::MAX_DOCK_COUNT is taken out of Ports with an
// error line, so no town is ever built from it.
class GameSettings
{
public:
    // A registry that builds itself from its kind's settings category.
    template <class T>
    class Manager : public Shared::SettingsManager<T>
    {
    public:
        // The registry of T loaded from its category's asset; none for a class without a category.
        static std::unique_ptr<Manager> Construct()
        {
            if constexpr (!Shared::HasSettingsCategory<T>)
                return nullptr;
            else
                return Shared::SettingsManager<T>::template Construct<Manager>(
                    std::string(T::SETTINGS_CATEGORY.Prefix), T::SETTINGS_CATEGORY.Asset);
        }
    };

    ~GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // The settings, built on first use; none when the first use comes while the game is quitting.
    static GameSettings* Instance() { return GetInstance(); }
    static GameSettings* GetInstance();
    // Drops the settings and the loaded settings assets, so the next use builds everything again from
    // the current data folder (between tests).
    static void Reset();

    // The registries that exist, in field order.
    const std::vector<Shared::ISettingsManager*>& Registries() const { return m_Registries; }

    // Calls RuntimeInit once per enabled object of the registries, in order; a RuntimeInit that
    // fails is reported with an error line and the pass goes on with the others.
    static void RuntimeInitAll(const std::vector<Shared::ISettingsManager*>& registries);

    std::unique_ptr<Manager<DockSettings>> Docks;
    std::unique_ptr<Manager<PortSettings>> Ports;
    std::unique_ptr<Manager<ExpeditionSettings>> Expeditions;
    std::unique_ptr<Manager<SimulationSettings>> Simulation;
    std::unique_ptr<Manager<MedalSettings>> Medals;
    std::unique_ptr<Manager<CommoditySettings>> Commodities;
    std::unique_ptr<Manager<ShipSettings>> Ships;
    std::unique_ptr<Manager<CaptainSettings>> Captains;
    std::unique_ptr<Manager<ArtifactSettings>> Artifacts;
    std::unique_ptr<Manager<BoosterSettings>> Boosters;
    std::unique_ptr<Manager<ColorVariant>> ColorVariants;
    std::unique_ptr<Manager<QuestSettings>> Quests;
    std::unique_ptr<Manager<ChestSettings>> Chests;
    std::unique_ptr<Manager<IAPSettings>> IAP;
    std::unique_ptr<GenericSettings> Generic;

    // The registry fields, for the member container that collects them.
    template <typename Visit>
    void DescribeFields(Visit& visit);

private:
    GameSettings();

    void RejectInvalidPorts();

    std::vector<Shared::ISettingsManager*> m_Registries;
};

// Loads the record of global tunables.
class GenericSettingsManager
{
public:
    // The record at GenericSettings::ASSET, enabled; the code defaults, with an error line, when that
    // asset is missing or unreadable.
    static std::unique_ptr<GenericSettings> Construct();
    // A record holding the code defaults.
    static std::unique_ptr<GenericSettings> Create();
};

} // namespace Ostrel::Game
