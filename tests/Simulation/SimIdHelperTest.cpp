/*
 * Checks how SimIdHelper packs a port index, a kind and a dock index into one integer id. One test
 * takes generated ids apart again, the other fixes the raw numbers, so a layout change that still
 * splits correctly also fails.
 */
#include "Simulation/SimIdHelper.h"

#include <gtest/gtest.h>

namespace
{

struct IdCase
{
    int32_t Id;
    const char* Text;
    const char* AssetType;
    int32_t PortIndex;
    bool IsDock;
    int32_t DockIndex;
};

TEST(SimIdHelperTest, IdsPrintAndSplitByTheirBits)
{
    const IdCase cases[] = {
        {SimIdHelper::GenerateProductionID(2), "PRODUCTION", "PRODUCTION", 2, false, 0},
        {SimIdHelper::GenerateStableID(1), "STABLE", "STABLE", 1, false, 0},
        {SimIdHelper::GenerateDockID(1, 3), "DOCK.3", "DOCK", 1, true, 3},
        {SimIdHelper::GeneratePortID(1), "UNKNOWN.4096", "UNKNOWN", 1, false, 0},
        {0, "UNKNOWN.0", "UNKNOWN", 0, false, 0},
        {SimIdHelper::GenerateProductionID(7), "PRODUCTION", "PRODUCTION", 7, false, 0},
    };
    for (const IdCase& c : cases)
    {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(SimIdHelper::IDToString(c.Id), c.Text);
        EXPECT_EQ(SimIdHelper::AssetType(c.Id), c.AssetType);
        EXPECT_EQ(SimIdHelper::PortIndex(c.Id), c.PortIndex);
        EXPECT_EQ(SimIdHelper::IsDock(c.Id), c.IsDock);
        EXPECT_EQ(SimIdHelper::DockIndex(c.Id), c.DockIndex);
    }
}

// The port counts in steps of 4096, a production adds 512, a stable adds 256 and a dock adds its
// own index: 8704 = 2 x 4096 + 512 and 4099 = 4096 + 3.
TEST(SimIdHelperTest, LayoutValuesAreFixed)
{
    EXPECT_EQ(SimIdHelper::GeneratePortID(1), 4096);
    EXPECT_EQ(SimIdHelper::GenerateProductionID(2), 8704);
    EXPECT_EQ(SimIdHelper::GenerateStableID(1), 4096 + 256);
    EXPECT_EQ(SimIdHelper::GenerateDockID(1, 3), 4099);
    EXPECT_TRUE(SimIdHelper::IsProduction(8704));
    EXPECT_FALSE(SimIdHelper::IsStable(8704));
    EXPECT_TRUE(SimIdHelper::IsStable(4352));
}

} // namespace
