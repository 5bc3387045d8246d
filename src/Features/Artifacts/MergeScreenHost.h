#pragma once

#include "Simulation/Numbers/Currency.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Ostrel::Game
{

class IArtifactManager;

// What the foundry screen reads and asks of the game: the artifact manager, the coal and gem
// balances, the coal made per second, the VIP status, the remembered rank, and the confirmation
// before gems buy missing coal (the shop's popup). The defaults know no manager, no balances and
// confirm nothing.
class IMergeScreenHost
{
public:
    virtual ~IMergeScreenHost() = default;
    virtual IArtifactManager* Artifacts() const { return nullptr; }
    virtual LargeNumber CoalBalance() const { return {}; }
    virtual LargeNumber GemBalance() const { return {}; }
    virtual LargeNumber CoalProductionPerSec() const { return {}; }
    virtual bool IsVIP() const { return false; }
    virtual int32_t GetPref(std::string_view /*key*/, int32_t defaultValue) const { return defaultValue; }
    virtual void SetPref(std::string_view /*key*/, int32_t /*value*/) {}
    // Asks whether gems may buy the missing coal; false (and no answer) when no popup opened.
    virtual bool ConfirmMissingCoal(const Currency& /*gems*/, std::function<void(bool)> /*onAnswer*/)
    {
        return false;
    }
};

} // namespace Ostrel::Game
