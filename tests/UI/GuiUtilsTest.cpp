/*
 * Checks when a countdown text needs redrawing, and that a currency's picture and name are the
 * expected ones and really exist in the game's data. The countdown test needs no game state, while
 * the currency tests run on the globals fixture.
 */
#include "UI/GuiGame/GuiUtils.h"

#include "Utils/TextDatabase.h"
#include "engine/Render/Sprite.h"
#include "support/Globals.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{

using Ostrel::Game::GuiUtils;

TEST(GuiUtilsTest, CountdownsRedrawByTheirRemainingTime)
{
    // The step is a second below an hour, a minute below a day and an hour from there on. 7260 to
    // 7200 goes from minute 121 to 120 and redraws; 7230 is still in minute 120. A time that
    // rises, 7100 to 7200, does not redraw.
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
        // The second argument is also an output: it takes the current time on a redraw and
        // otherwise keeps the old one.
        EXPECT_EQ(previous, c.redraw ? c.current : c.previous);
    }
}

} // namespace

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;

class GuiUtilsCurrencyTest : public TestSupport::GlobalsFixture
{
};

TEST_F(GuiUtilsCurrencyTest, EachCurrencyHasItsPictureAndName)
{
    const struct
    {
        E_Currency kind;
        std::string art;
        int32_t name;
    } cases[] = {
        {E_Currency::Soft, "Art/Icons/Coin", 10030001},
        {E_Currency::Hard, "Art/Icons/Gem", 10030002},
        {E_Currency::Coal, "Art/Icons/Coal", 10030003},
        {E_Currency::Invalid, "", -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GuiUtils::GetImage(c.kind), c.art) << ToString(c.kind);
        // The amount plays no part, be it 5 here or 0 below.
        EXPECT_EQ(GuiUtils::GetImage(Currency(c.kind, LargeNumber(5.0))), c.art);
        EXPECT_EQ(GuiUtils::GetName(c.kind), c.name);
        EXPECT_EQ(GuiUtils::GetName(Currency(c.kind, LargeNumber(0.0))), c.name);
        // The picture is in the tree and draws.
        if (!c.art.empty())
        {
            EXPECT_TRUE(std::filesystem::exists(std::string(MARIGOLD_DATA_DIR) + "/" + c.art + ".svg"))
                << c.art;
            EXPECT_NE(Engine::Sprite::Load(c.art), nullptr);
        }
        if (c.name > 0)
        {
            EXPECT_FALSE(Ostrel::Shared::TextDatabase::Localize(c.name).empty());
        }
    }
}

} // namespace
