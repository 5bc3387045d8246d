// What the world map does when the player buys a town or taps the foundry, over a world record and
// scripted screens: the bought town opens once (a town already open keeps its level), the foundry
// shows its lock below the stars it needs, then its gift until the gift is taken; the stars make a
// locked town unlockable only when its record exists.
#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/Components/UserWorld.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "support/CountingSaveRequest.h"
#include "support/Globals.h"

#include <functional>
#include <gtest/gtest.h>

namespace WorldMapTest
{

using Ostrel::Game::WorldMap;
using Ostrel::Shared::SettingsID;

class WorldMapUnlockTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Map = Engine::GameObject::Create("World Map")->AddComponent<WorldMap>();
        // Only the world record is given; these tests run without the other two parts of the
        // player.
        Map->SetPlayer(nullptr, nullptr, &World);
    }
    void TearDown() override
    {
        // The engine's objects go first, while the fixture's World and the counters captured by
        // the screens still exist.
        Engine::Application::Reset();
        GlobalsFixture::TearDown();
    }

    // Scripted foundry screens that count their openings and keep the gift's claim.
    void ScriptFoundry()
    {
        WorldMap::FoundryScreens screens;
        screens.Stars = [this] { return Stars; };
        screens.Locked = [this]
        {
            ++Locks;
            return true;
        };
        screens.Gift = [this](std::function<void()> onClaimed)
        {
            ++Gifts;
            // Keeping the callback lets a test decide when the gift is taken, even after the map
            // is gone.
            Claim = std::move(onClaimed);
            return true;
        };
        Map->SetFoundryScreens(std::move(screens));
    }
    // The stars needed come from the current settings when they hold an item merge setup, and from
    // the built-in ones otherwise, so the tests follow the configured number and do not fix their
    // own.
    static int32_t FoundryStars()
    {
        const auto& setup = Ostrel::Game::GenericSettingsAccess::Current().ItemMergeSetup;
        return setup ? setup->UnlockStars : Ostrel::Game::GenericSettings::ItemMerge().UnlockStars;
    }

    Ostrel::Game::UserWorld World;
    WorldMap* Map = nullptr;
    int32_t Stars = 0;
    int32_t Locks = 0;
    int32_t Gifts = 0;
    std::function<void()> Claim;
};

TEST_F(WorldMapUnlockTest, ABoughtTownOpensAtItsFirstLevelAndAnOpenTownKeepsItsLevel)
{
    const SettingsID locked("Port.02_Seabrook");
    const SettingsID open("Port.01_Meadowbay");
    // Level -1 is a locked town, 0 one that can be unlocked, and 1 or more an open one.
    World.Contruct(locked, -1);
    World.Contruct(open, 7);
    Map->UnlockTown(locked);
    Map->UnlockTown(open);
    EXPECT_EQ(World.Data().Find(locked)->Level, 1);
    EXPECT_EQ(World.Data().Find(open)->Level, 7);
}

// Without an installed screen the call reports false, so the caller can tell that nothing was
// opened.
TEST_F(WorldMapUnlockTest, WithoutAnInstalledScreenALockedTownOffersNothing)
{
    EXPECT_FALSE(Map->OpenTownUnlockScreen(SettingsID("Port.02_Seabrook")));
}

TEST_F(WorldMapUnlockTest, TheFoundryShowsItsLockUntilItsStarsThenItsGiftUntilTaken)
{
    ScriptFoundry();
    // One star short still shows the lock; exactly the needed number already brings the gift.
    Stars = FoundryStars() - 1;
    EXPECT_TRUE(Map->OpenFoundry());
    EXPECT_EQ(Locks, 1);
    EXPECT_EQ(Gifts, 0);

    Stars = FoundryStars();
    EXPECT_TRUE(Map->OpenFoundry());
    EXPECT_TRUE(Map->OpenFoundry()) << "shown again while not taken";
    EXPECT_EQ(Gifts, 2);
    EXPECT_EQ(Locks, 1);
    ASSERT_TRUE(Claim);
    // Opening the gift does not count as taking it. Only this callback sets FoundryRewardClaimed,
    // and from then on OpenFoundry opens neither screen.
    Claim();
    EXPECT_TRUE(World.Data().FoundryRewardClaimed);
    EXPECT_FALSE(Map->OpenFoundry()) << "the gift is given once";
    EXPECT_EQ(Gifts, 2);
}

TEST_F(WorldMapUnlockTest, AGiftTakenAfterTheMapHasGoneChangesNothing)
{
    ScriptFoundry();
    Stars = FoundryStars();
    ASSERT_TRUE(Map->OpenFoundry());
    // The map is destroyed at once, so the callback held by the test outlives it and must notice
    // that. Map dangles from here on and must not be used again.
    Engine::GameObject::DestroyImmediate(&Map->GetGameObject());
    Claim();
    EXPECT_FALSE(World.Data().FoundryRewardClaimed);
}

// Only the levels -1 and 0 end at 0. An open town is neither lowered nor saved, and a missing
// record is not created. A town already at 0 keeps its level but still asks for a save.
TEST_F(WorldMapUnlockTest, TheStarsMakeOnlyAnExistingLockedRecordUnlockable)
{
    const struct
    {
        const char* name;
        int32_t level; // of the record written first; -2: none
        int32_t after; // -2: still none
        int32_t saves;
    } cases[] = {{"no record", -2, -2, 0},
                 {"a locked town", -1, 0, 1},
                 {"unlockable already", 0, 0, 1},
                 {"an open town", 7, 7, 0}};
    for (const auto& test : cases)
    {
        Ostrel::Game::UserWorld world;
        TestSupport::CountingSaveRequest saves;
        world.Data().Init(nullptr, &saves);
        Map->SetPlayer(nullptr, nullptr, &world);
        const SettingsID town("Port.02_Seabrook");
        if (test.level != -2)
            world.Contruct(town, test.level);
        // Requests made while the record was set up are dropped, so only those of
        // MakeTownUnlockable count.
        saves.Requests = 0;
        Map->MakeTownUnlockable(town);
        const Ostrel::Game::DataTown* record = world.Data().Find(town);
        if (test.after == -2)
        {
            EXPECT_EQ(record, nullptr) << test.name << ": no record made";
        }
        else
        {
            ASSERT_NE(record, nullptr) << test.name;
            EXPECT_EQ(record->Level, test.after) << test.name;
        }
        EXPECT_EQ(saves.Requests, test.saves) << test.name;
        // The world of this round ends with the loop body, so the map is pointed back to the
        // fixture's World before that.
        Map->SetPlayer(nullptr, nullptr, &World);
    }
}

} // namespace WorldMapTest
