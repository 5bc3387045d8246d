// The shipped chest data: the port's chests include a golden (EPIC) kind that spawns, so the
// tutorial's golden-chest steps have a chest to wait for; every kind has its opened picture.
#include "Features/Chests/ChestBuilders.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "support/Globals.h"

#include <filesystem>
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

// The chest screen's model swaps each kind's big picture for its opened one as the chest opens.
TEST_F(ChestShippedDataTest, EveryChestKindHasItsOpenedPicture)
{
    const GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    int32_t kinds = 0;
    for (const ChestSettings* kind : settings->Chests->GetAllOf(true))
    {
        ++kinds;
        const std::string big = kind->Sprite().Big();
        ASSERT_FALSE(big.empty()) << kind->ID.ToString();
        const std::filesystem::path art =
            std::filesystem::path(MARIGOLD_DATA_DIR) / (ChestBuilders::OpenPicture(big) + ".svg");
        EXPECT_TRUE(std::filesystem::is_regular_file(art)) << art;
    }
    EXPECT_GT(kinds, 0);
}

} // namespace ChestsTest
