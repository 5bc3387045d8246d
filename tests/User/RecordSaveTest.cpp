// A change of a persisted record reaches the disk: the first town plays on a new player's real
// components, a record changes the way the game changes it, frames run the save check, and a start
// of the game from the data folder has the change. Nothing saves the player at the end: the
// session ends as a kill would.
#include "Support/SaveRootFixture.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserStorage.h"
#include "User/Components/UserWorld.h"

#include "Simulation/Meta/BasicArtifactManager.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/ITown.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "User/User.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Time.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::SettingsID;

constexpr float FRAME = 0.1f;
const SettingsID SEABROOK("Port.02_Seabrook");

// One run of the game over the data folder: the save root with the nine real components, and the
// first town's simulation over the loaded records.
class Session
{
public:
    Session()
        : m_User(std::make_unique<User>(PlayerComponents::Set())), m_Parts(*PlayerComponents::Parts(*m_User))
    {
        PlayerComponents::Install(*m_User);
        const GameSettings& settings = *GameSettings::Instance();
        const SettingsID& firstTown = settings.Generic->InitialPort;
        m_Parts.World.Contruct(firstTown, 1);
        m_Parts.Data.Initialize(m_Parts.Statistics);
        m_Parts.Statistics.Activate(firstTown);
        GameServices::SetActiveTownStatistics(&m_Parts.Statistics.ActiveTown());
        DataTown& town = m_Parts.World[firstTown];
        PortSettings* first = settings.Ports->Get(firstTown);
        town.Port.InitDocks(first->DockCount());
        m_Boosters = std::make_unique<BoosterManager>(m_Parts.World.Data());
        m_Port = std::make_unique<SimPort>(*first, *m_Boosters, m_Artifacts, 1, town, true);
        m_Region = std::make_unique<PortTown>(m_Port.get());
        m_Boosters->AddTown(*m_Region);
        m_Port->GameInit();
        m_Boosters->GameStart();
        m_Port->GameStart();
        GameServices::BlackBoard().SetActiveDocksCount(int32_t(m_Port->Docks().size()));
        GameServices::BlackBoard().ClearDocksVisibility(m_Port->Docks().size());
        m_Port->OnActivate();
    }
    ~Session()
    {
        m_Boosters.reset();
        m_Region.reset();
        m_Port.reset();
        PlayerComponents::Uninstall();
    }

    User& Root() { return *m_User; }
    PlayerParts& Parts() { return m_Parts; }
    SimPort& Port() { return *m_Port; }
    DataTown& FirstTown() { return m_Parts.World[GameSettings::Instance()->Generic->InitialPort]; }

private:
    std::unique_ptr<User> m_User;
    PlayerParts m_Parts;
    BasicArtifactManager m_Artifacts;
    std::unique_ptr<BoosterManager> m_Boosters;
    std::unique_ptr<SimPort> m_Port;
    std::unique_ptr<PortTown> m_Region;
};

class RecordSaveTest : public UserTest::SaveRootFixture
{
protected:
    void SetUp() override
    {
        SaveRootFixture::SetUp();
        GameServices::Unlocks().SetWaggonUnlocked(true);
        Engine::Time::BeginFrame();
    }

    // Frames of the game for the seconds of real time: the town, then the save check.
    void Play(Session& session, double seconds)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += FRAME)
        {
            NextFrame(FRAME);
            Advance(FRAME);
            session.Port().GameUpdate(FRAME);
            session.Root().PostGameupdate();
        }
    }
};

struct RecordChange
{
    const char* Name;
    // Changes a record as the game does.
    std::function<void(Session&)> Make;
    // Whether the player loaded at the next start has the change.
    std::function<bool(Session&)> Has;
};

void PrintTo(const RecordChange& change, std::ostream* out)
{
    *out << change.Name;
}

const RecordChange CHANGES[] = {
    {"AFreeFirstDockBuild", [](Session& s) { s.Port().Docks()[0]->StartDockBuild({}); },
     [](Session& s) { return s.FirstTown().Port.Docks()[0]->Status == DockStatus::BUILDING; }},
    {"AShipChange",
     [](Session& s)
     {
         DataShip& ship = s.FirstTown().Port.m_Docks[0]->Ship;
         ship.HullID = SettingsID("ColorVariant.Hull_Gold");
         ship.RepaintCount = 1;
         ship.ForceSave();
     },
     [](Session& s) { return s.FirstTown().Port.Docks()[0]->Ship.RepaintCount == 1; }},
    {"ATownUnlock", [](Session& s) { s.Parts().World.Unlock(SEABROOK); },
     [](Session& s) { return s.Parts().World[SEABROOK].IsAvailable(); }},
    {"ARaceReset", [](Session& s) { s.Parts().World.Data().Race.Reset(); },
     [](Session& s) { return s.Parts().World.Data().Race.Charges == -1; }},
    {"ATownRecord",
     [](Session& s)
     {
         s.FirstTown().TownTier = 2;
         s.FirstTown().ForceSave();
     },
     [](Session& s) { return s.FirstTown().TownTier == 2; }},
    {"AWorldRecord",
     [](Session& s)
     {
         s.Parts().World.Data().BirdUnlocked = true;
         s.Parts().World.Data().ForceSave();
     },
     [](Session& s) { return s.Parts().World.Data().BirdUnlocked; }},
};

class RecordChangeTest : public RecordSaveTest, public testing::WithParamInterface<RecordChange>
{
};

TEST_P(RecordChangeTest, ReachesTheDiskWithinTheSoftDelayAndTheNextStartHasIt)
{
    uint64_t before = 0;
    {
        Session first;
        // The new player's town settles; then nothing changes and nothing is saved.
        Play(first, 3.0);
        before = first.Root().SaveCounter();
        Play(first, 3.0);
        ASSERT_EQ(first.Root().SaveCounter(), before) << "a save without a change";
        GetParam().Make(first);
        Play(first, User::SOFT_SAVE_DELAY + 3 * FRAME);
        EXPECT_EQ(first.Root().SaveCounter(), before + 1) << "the change was not saved";
    }
    Session next;
    EXPECT_EQ(next.Root().LoadedFrom(), "local save");
    EXPECT_EQ(next.Root().SaveCounter(), before + 1);
    EXPECT_TRUE(GetParam().Has(next));
}

INSTANTIATE_TEST_SUITE_P(Changes, RecordChangeTest, testing::ValuesIn(CHANGES),
                         [](const testing::TestParamInfo<RecordChange>& info) { return info.param.Name; });

TEST_F(RecordSaveTest, ABoughtUpgradeIsSavedWithItsLevel)
{
    uint64_t before = 0;
    {
        Session first;
        Play(first, 3.0);
        first.Parts().Data.AddCurrency(Currency::Soft(LargeNumber(1.0, 6)), "Test");
        Play(first, 3.0);
        before = first.Root().SaveCounter();
        first.Port().Production().Upgrade();
        Play(first, User::SOFT_SAVE_DELAY + 3 * FRAME);
        EXPECT_GT(first.Root().SaveCounter(), before);
    }
    Session next;
    EXPECT_EQ(next.FirstTown().Production.Level, 2);
}

} // namespace
