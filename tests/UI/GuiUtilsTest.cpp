#include "UI/GuiGame/GuiUtils.h"

#include <gtest/gtest.h>

namespace
{

using Ostrel::Game::GuiUtils;

TEST(GuiUtilsTest, CountdownsRedrawByTheirRemainingTime)
{
    const struct
    {
        int32_t current, previous;
        bool redraw;
    } cases[] = {
        {7200, 7260, true},  {7200, 7230, false},   {90000, 92000, false}, {90000, 93600, true},
        {50, 51, true},      {50, 50, false},       {3599, 3600, true},    {3600, 3659, false},
        {7200, 7100, false}, {86400, 89999, false}, {86400, 90000, true},
    };
    for (const auto& c : cases)
    {
        int32_t previous = c.previous;
        EXPECT_EQ(GuiUtils::UpdateShortTime(c.current, previous), c.redraw) << c.current << " " << c.previous;
        EXPECT_EQ(previous, c.redraw ? c.current : c.previous);
    }
}

} // namespace
