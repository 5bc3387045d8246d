#pragma once

#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/UserBalances.h"
#include "Simulation/Stats/Statistics.h"
#include "User/IUserComponent.h"
#include "User/SaveFile.h"
#include "User/User.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

// Stand-ins for the player-data components that save the economy's records, until the real ones
// exist: the balances (with the simulated clock of a headless player), the world with its towns,
// docks, ships and boosters, and the statistics. Each writes its records as one JSON document of
// its own layout; a town whose level is 0 or below and a dock below REVEALED are written as empty
// objects and read back with construction defaults, as the real world document does.
namespace UserTest
{

// "User.Data.json": the balances and the prestige, and the UTC time of the save.
class TestPlayerData final : public Ostrel::Game::IUserComponent
{
public:
    std::string_view FileName() const override { return "User.Data.json"; }
    void Load(const Ostrel::Shared::IStorage& storage) override;
    void Save(Ostrel::Shared::IStorage& storage) override;

    std::shared_ptr<Ostrel::Game::UserBalances> Balances = std::make_shared<Ostrel::Game::UserBalances>();
    // The simulated clock of the player, in UTC ticks (0: not set).
    int64_t NowTicks = 0;
};

// "User.World.json": the running boosters and the towns' records.
class TestWorld final : public Ostrel::Game::IUserComponent
{
public:
    std::string_view FileName() const override { return "User.World.json"; }
    void Load(const Ostrel::Shared::IStorage& storage) override;
    void Save(Ostrel::Shared::IStorage& storage) override;

    Ostrel::Game::DataWorld World;
    std::deque<Ostrel::Game::DataTown> Towns;
};

// "User.Statistics.json": the whole game's statistics through the mapper.
class TestStatistics final : public Ostrel::Game::IUserComponent
{
public:
    std::string_view FileName() const override { return "User.Statistics.json"; }
    void Load(const Ostrel::Shared::IStorage& storage) override;
    void Save(Ostrel::Shared::IStorage& storage) override;

    ::Statistics Game;
};

// The three components, in save-pass order.
Ostrel::Game::UserComponentSet PortPlayerSet();

// One CRC-64 over every document of the store (names and contents, in order).
uint64_t Digest(const Ostrel::Game::SaveFile& file);
// The digest of what the user's components write now.
uint64_t Digest(const Ostrel::Game::User& user);

} // namespace UserTest
