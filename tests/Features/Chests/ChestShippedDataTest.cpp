// The shipped chest data: the port's chests include a golden (EPIC) kind that spawns, so the
// tutorial's golden-chest steps have a chest to wait for.
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

namespace ChestsTest
{

using namespace Ostrel::Game;

class ChestShippedDataTest : public TestSupport::GlobalsFixture
{
};

TEST_F(ChestShippedDataTest, ThePortsChestsHoldABronzeAndAGoldenKindThatSpawn)
{
    const GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    bool bronze = false;
    bool golden = false;
    for (const GenericSettings::PortChestsData& entry : settings->Generic->PortChests)
    {
        const ChestSettings* kind = settings->Chests->Get(entry.Chest);
        ASSERT_NE(kind, nullptr) << entry.Chest.ToString();
        if (entry.MaxChestsPerDay <= 0)
            continue;
        bronze = bronze || kind->ChestRarity == ChestSettings::Rarity::BASIC;
        golden = golden || kind->ChestRarity == ChestSettings::Rarity::EPIC;
    }
    EXPECT_TRUE(bronze);
    EXPECT_TRUE(golden) << "the golden-chest tutorial unlocks the EPIC port chests";
}

} // namespace ChestsTest
