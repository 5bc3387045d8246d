// The player of the crash test, a process of its own: it loads the player from the data folder
// (MARIGOLD_DATA_DIR) as the game does, reports what it loaded, then plays the shipped first town
// headless with a scripted player and saves as the game does (the records' save requests, the
// soft-save debounce on a simulated clock, now and then an immediate save), until it is killed.
//
//     user_save_child play <seed>    loads, then plays and saves until killed
//     user_save_child load           loads, reports and ends without playing
//
// Lines on standard output, each written with one write call so that a kill never splits one:
//     loaded <counter> <digest> <source> <summary>   after the load, before anything changes
//     intent <counter> <digest>                      during a save pass, before any copy is written
//     done <counter>                                 after the pass has written every copy
// The digest is the CRC-64 of the documents; a loaded player must have the digest of the
// intent of its counter.
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserStorage.h"
#include "User/Components/UserWorld.h"

#include "app/GameIdentity.h"
#include "support/Globals.h"

#include "Shared/DateTime.h"
#include "Shared/Storage/Crc64.h"
#include "Simulation/Meta/BasicArtifactManager.h"
#include "Simulation/Meta/MetaFeatures.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/ITown.h"
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "Utils/CachedDateTime.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Random.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Time.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

namespace
{

using Ostrel::Game::E_Currency;
using Ostrel::Game::GameServices;
using Ostrel::Game::GameSettings;
using Ostrel::Shared::DateTime;

constexpr float FRAME = 0.1f;
constexpr int32_t FRAMES_PER_ACT = 3;
// An immediate save (the world map opened, a purchase) every this many frames.
constexpr int32_t FRAMES_PER_IMMEDIATE_SAVE = 97;
constexpr int64_t FIRST_START_TICKS = 638500000000000000; // a day in 2024, UTC

// One CRC-64 over every document of the file (names and contents, in order).
uint64_t Digest(const Ostrel::Game::SaveFile& file)
{
    uint64_t crc = 0;
    for (const auto& [name, fragment] : file.Fragments)
    {
        crc = Ostrel::Crc64::Compute(Ostrel::Shared::Utf8Bytes(name), crc);
        crc = Ostrel::Crc64::Compute(fragment.Value(), crc);
    }
    return crc;
}

// The digest of what the user's components write now.
uint64_t Digest(const Ostrel::Game::User& user)
{
    Ostrel::Game::SaveFile file("digest");
    for (const std::unique_ptr<Ostrel::Game::IUserComponent>& component : user.Components())
        component->Save(file);
    return Digest(file);
}

void Report(const std::string& line)
{
    const std::string whole = line + "\n";
    if (::write(STDOUT_FILENO, whole.data(), whole.size()) < 0)
        std::_Exit(3);
}

// The last component of the pass: keeps the player's simulated clock ("Test.Clock.json"), and
// reports every save pass once the player's documents are in the file, before any copy is written.
class SaveProbe final : public Ostrel::Game::IUserComponent
{
public:
    std::string_view FileName() const override { return "Test.Clock.json"; }
    void Load(const Ostrel::Shared::IStorage& storage) override
    {
        if (storage.Exists(FileName()))
            NowTicks = std::stoll(storage.Read(FileName()));
    }
    void Save(Ostrel::Shared::IStorage& storage) override
    {
        storage.Write(FileName(), std::to_string(NowTicks));
        const auto* file = dynamic_cast<const Ostrel::Game::SaveFile*>(&storage);
        if (file != nullptr && file->Source == "regular save")
            Report("intent " + std::to_string(file->SaveCounter()) + " " + std::to_string(Digest(*file)));
    }

    // The simulated clock of the player, in UTC ticks (0: not set).
    int64_t NowTicks = 0;
};

// Keeps the town working and growing: taps, the newest dock's steps, the cheapest upgrade.
class Player
{
public:
    Player(SimPort& port, Ostrel::Game::UserStorage& storage) : m_Port(port), m_Storage(storage) {}

    void Act()
    {
        if (m_Port.Production().CanBeManuallyActivated())
            m_Port.Production().ManualActivation();
        SimStable& stable = m_Port.Stable();
        if (!stable.IsManuallyActive && stable.AnyCargoToLoad())
            stable.ManualActivation();
        SimUnit* cheapest = nullptr;
        for (const std::unique_ptr<SimDock>& dock : m_Port.Docks())
        {
            if (dock->IsActive() && dock->ShipIsReadyForManualLoad())
                dock->ManualActivation();
            if (dock->Status() == DockStatus::REBUILDING_WAIT_FOR_ACTIVATION)
                dock->FinishDockRebuild();
            if (dock->IsActive())
                Consider(*dock, cheapest);
        }
        Consider(m_Port.Production(), cheapest);
        Consider(m_Port.Stable(), cheapest);
        if (!OpenNewDock() && cheapest != nullptr)
            cheapest->Upgrade();
    }

private:
    static void Consider(SimUnit& unit, SimUnit*& cheapest)
    {
        if (unit.CanUpgrade() && unit.RequestedLevel() < 1 &&
            (cheapest == nullptr || unit.UpgradeCost().Amount() < cheapest->UpgradeCost().Amount()))
            cheapest = &unit;
    }

    // Takes the next step of the first dock not working yet; true while it waits for money.
    bool OpenNewDock()
    {
        for (const std::unique_ptr<SimDock>& dock : m_Port.Docks())
        {
            if (dock->IsActiveOrRebuilding())
                continue;
            switch (dock->Status())
            {
            case DockStatus::WAIT_FOR_CLEAR_DEBRIS_START:
                dock->StartDebrisClear({});
                return true;
            case DockStatus::WAIT_FOR_BUILD_START:
                dock->StartDockBuild({});
                return true;
            case DockStatus::BUILDING:
                if (dock->ElapsedDockBuildSteps() < dock->DockBuildSteps())
                    dock->DoDockBuildStep();
                return false;
            case DockStatus::WAITING_FOR_SHIP_ACTIVATION:
                BuyShip(*dock);
                return true;
            default:
                return false;
            }
        }
        return false;
    }

    void BuyShip(SimDock& dock)
    {
        const GameSettings& settings = *GameSettings::Instance();
        const DockSettings* layout = settings.Docks->Get(m_Port.Settings().VisualDocks);
        const ShipSettings* ship =
            settings.Ships->Get(layout->DockSettingArray[size_t(dock.UnitIndex())].Ship);
        SimDock* target = &dock;
        Ostrel::Game::UserStorage* storage = &m_Storage;
        dock.BuyShip(ship->BuyCost, 0, *ship,
                     [target, ship, storage](Ostrel::Game::EPurchaseResult result)
                     {
                         if (result != Ostrel::Game::EPurchaseResult::Success)
                             return;
                         Ostrel::Game::DataShip& data = target->ActiveShip().Data();
                         data.ID = ship->ID;
                         data.UID = storage->GetItemUniqueID(ship->ID).Index();
                     });
    }

    SimPort& m_Port;
    Ostrel::Game::UserStorage& m_Storage;
};

std::string Summary(const Ostrel::Game::UserData& data, Ostrel::Game::DataTown& town)
{
    std::string summary = "coins=" + data.SoftCurrency().Amount().ToString();
    summary += ";production=" + std::to_string(town.Production.Level);
    summary += ";stable=" + std::to_string(town.Stable.Level) + ";docks=";
    for (const std::unique_ptr<Ostrel::Game::DataDock>& dock : town.Port.m_Docks)
        summary += std::to_string(dock->Level) + "/" + std::to_string(int32_t(dock->Status)) + ",";
    return summary;
}

int Run(bool play, uint64_t seed)
{
    Engine::Debug::SetConsoleOutput(false);
    Engine::Resources::SetDataDir({});
    Engine::Random::InitState(seed);
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    GameServices::Reset();
    DateTime now(FIRST_START_TICKS, Ostrel::Shared::DateTimeKind::Utc);
    DateTime::SetUtcNowSource([&now] { return now; });
    CachedDateTime::Reset();
    Ostrel::Game::MetaFeatures::Reset();
    SimPort::ResetSharedState();
    SimUnit::ResetPlayerHelp();
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr)
        return 2;

    Ostrel::Game::UserComponentSet set = Ostrel::Game::PlayerComponents::Set();
    const auto create = set.Create;
    set.Create = [create]
    {
        Ostrel::Game::UserComponentList components = create();
        components.push_back(std::make_unique<SaveProbe>());
        return components;
    };
    Engine::Time::BeginFrame();
    Ostrel::Game::User user(set);
    const std::optional<Ostrel::Game::PlayerParts> parts = Ostrel::Game::PlayerComponents::Parts(user);
    if (!parts)
        return 2;
    Ostrel::Game::PlayerComponents::Install(user);
    const Ostrel::Shared::SettingsID& firstTown = settings->Generic->InitialPort;
    std::string source = user.LoadedFrom();
    std::replace(source.begin(), source.end(), ' ', '_');
    Report("loaded " + std::to_string(user.SaveCounter()) + " " + std::to_string(Digest(user)) + " " +
           source + " " + Summary(parts->Data, parts->World[firstTown]));
    if (!play)
        return 0;

    SaveProbe& probe = *user.Get<SaveProbe>();
    if (probe.NowTicks != 0)
        now = DateTime(probe.NowTicks, Ostrel::Shared::DateTimeKind::Utc);
    CachedDateTime::Reset();
    parts->World.Contruct(firstTown, 1);
    parts->Data.Initialize(parts->Statistics);
    GameServices::Unlocks().SetWaggonUnlocked(true);
    parts->Statistics.Activate(firstTown);
    GameServices::SetActiveTownStatistics(&parts->Statistics.ActiveTown());
    Ostrel::Game::DataTown& town = parts->World[firstTown];
    PortSettings* first = settings->Ports->Get(firstTown);
    town.Port.InitDocks(first->DockCount());
    BoosterManager boosters(parts->World.Data());
    Ostrel::Game::BasicArtifactManager artifacts;
    SimPort port(*first, boosters, artifacts, 1, town, true);
    Ostrel::Game::PortTown region(&port);
    boosters.AddTown(region);
    port.GameInit();
    boosters.GameStart();
    port.GameStart();
    auto& board = GameServices::BlackBoard();
    board.SetActiveDocksCount(int32_t(port.Docks().size()));
    board.ClearDocksVisibility(port.Docks().size());
    port.OnActivate();

    Player player(port, parts->Storage);
    for (int64_t frame = 1;; ++frame)
    {
        clock->Advance(FRAME);
        Engine::Time::BeginFrame();
        now = now.AddSeconds(FRAME);
        probe.NowTicks = now.Ticks();
        CachedDateTime::Reset();
        boosters.GameUpdate();
        port.GameUpdate(FRAME);
        if (frame % FRAMES_PER_ACT == 0)
            player.Act();
        const uint64_t before = user.SaveCounter();
        if (frame % FRAMES_PER_IMMEDIATE_SAVE == 0)
            user.Save();
        else
            user.PostGameupdate();
        if (user.SaveCounter() != before)
            Report("done " + std::to_string(user.SaveCounter()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "play" && mode != "load")
    {
        std::fprintf(stderr, "usage: %s play <seed> | load\n", argv[0]);
        return 1;
    }
    App::ApplyGameIdentity();
    TestSupport::RunStartup();
    return Run(mode == "play", argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
}
