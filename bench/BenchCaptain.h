#pragma once

// A free captain of one slot, so that every unit of a benchmark's late town works on its own.

#include "Simulation/Services/ICaptainManager.h"

#include <string>
#include <vector>

namespace Bench
{

class BenchCaptain final : public Ostrel::Game::IPortCaptain
{
public:
    explicit BenchCaptain(std::string id = "Captain.Bench") : m_ID(std::move(id)) {}

    int32_t Slots() const override { return 1; }
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }
    Ostrel::Game::Currency Price() const override { return Ostrel::Game::Currency::Soft(LargeNumber(0)); }
    int32_t UnlockLevel() const override { return 1; }
    std::vector<Ostrel::Game::IArtifact*>& TmpArtifacts() override { return m_None; }

private:
    Ostrel::Shared::SettingsID m_ID;
    std::vector<Ostrel::Game::IArtifact*> m_None;
};

} // namespace Bench
