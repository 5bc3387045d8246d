#pragma once

#include "Shared/SettingsID.h"

#include <cstdint>
#include <functional>

namespace Ostrel::Game
{
class I_Expedition;
class IExpeditions;
} // namespace Ostrel::Game

namespace SceneUI
{

// What the world map's overlays ask of the game root that owns them: the expeditions on the map
// and their screens (the expeditions are a feature above the overlays). The defaults know no
// expeditions and open nothing.
class IWorldMapUIHost
{
public:
    virtual ~IWorldMapUIHost() = default;
    // The expeditions on the map; nullptr before they are set up.
    virtual Ostrel::Game::IExpeditions* Expeditions() const { return nullptr; }
    // The number of destination slots around a town, before the saved expeditions are loaded.
    virtual void RegisterTownExpeditions(const Ostrel::Shared::SettingsID& /*town*/, int32_t /*count*/) {}
    // The expedition's detail screen; closed runs once when it closes. False when it did not open.
    virtual bool OpenExpedition(Ostrel::Game::I_Expedition& /*expedition*/, std::function<void()> /*closed*/)
    {
        return false;
    }
    // The notice that the expedition was sent. False when it did not open.
    virtual bool OpenExpeditionSent(Ostrel::Game::I_Expedition& /*expedition*/) { return false; }
};

} // namespace SceneUI
