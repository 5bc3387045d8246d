// The upgrade screens' value rows over the farm, the stable and a dock: each gain is what the row
// will show at the next level minus what it shows now, so a capacity that rises from 6.6 to 7.1
// reads "6 +1" and never a cut "+0"; the cargo rows show the town's goods, not a crate.
#include "UnitScreenFixture.h"

#include "UI/GuiGame/Units/GuiUpgradeScreenDock.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenStable.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/Image.h"
#include "engine/Render/Sprite.h"

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace UiTests
{

using Ostrel::Game::GuiUpgradeScreen;

namespace
{

enum class UnitKind
{
    Farm,
    Stable,
    Dock
};

struct GainCase
{
    std::string name;
    UnitKind unit;
    int32_t level;
};

void PrintTo(const GainCase& c, std::ostream* os)
{
    *os << c.name;
}

// The whole number a row's value text starts with ("12/s" is 12); -1 for anything else.
int64_t LeadingNumber(const std::string& text)
{
    size_t end = 0;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0)
        ++end;
    if (end == 0 || end > 6 || (end < text.size() && text.substr(end) != "/s"))
        return -1;
    return std::stoll(text.substr(0, end));
}

} // namespace

class GuiUpgradeRowsTest : public UnitScreenFixture, public ::testing::WithParamInterface<GainCase>
{
protected:
    SimUnit& Unit()
    {
        switch (GetParam().unit)
        {
        case UnitKind::Farm:
            return m_Port->Production();
        case UnitKind::Stable:
            return m_Port->Stable();
        case UnitKind::Dock:
            break;
        }
        return DockAt(0);
    }

    Ostrel::Game::IGuiUnitVisual* Visual()
    {
        return GetParam().unit == UnitKind::Dock ? m_Scene.Visuals[0] : &m_Visual;
    }

    Ostrel::Game::GuiUpgradeScreen* OpenScreen()
    {
        switch (GetParam().unit)
        {
        case UnitKind::Farm:
            return Open<Ostrel::Game::GuiUpgradeScreenProduction>(Unit(), Visual());
        case UnitKind::Stable:
            return Open<Ostrel::Game::GuiUpgradeScreenStable>(Unit(), Visual());
        case UnitKind::Dock:
            break;
        }
        return Open<Ostrel::Game::GuiUpgradeScreenDock>(Unit(), Visual(), &m_Scene);
    }

    // The unit at a level, the screen refreshed as a new opening does.
    void ShowLevel(Ostrel::Game::GuiUpgradeScreen& screen, int32_t level)
    {
        Unit().SetLevel(level, false);
        screen.SetData(*m_Port, GetParam().unit == UnitKind::Dock ? &m_Scene : nullptr, Unit(), Visual());
    }

    FakeVisual m_Visual{10040201};
};

TEST_P(GuiUpgradeRowsTest, EachGainIsTheStepToWhatTheNextLevelShows)
{
    StartDocks(1, 1);
    Ostrel::Game::GuiUpgradeScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    const int32_t level = GetParam().level;
    ShowLevel(*screen, level);
    const auto& rows = screen->GetParts().Rows;
    std::vector<std::string> values, gains;
    for (const auto& row : rows)
    {
        values.push_back(Shown(row.Group) ? Text(row.Value) : "");
        gains.push_back(Shown(row.Group) ? Text(row.ValueUpgraded) : "");
    }
    ShowLevel(*screen, level + 1);
    int32_t checked = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (values[i].empty())
            continue;
        const int64_t now = LeadingNumber(values[i]);
        const int64_t next = LeadingNumber(Text(rows[i].Value));
        ASSERT_GE(now, 0) << "row " << i << " shows " << values[i];
        ASSERT_GE(next, 0) << "row " << i << " shows " << Text(rows[i].Value);
        EXPECT_EQ(gains[i], "+" + std::to_string(next - now))
            << "row " << i << ": " << values[i] << " now, " << Text(rows[i].Value) << " next";
        ++checked;
    }
    EXPECT_EQ(checked, GetParam().unit == UnitKind::Dock ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, GuiUpgradeRowsTest,
                         ::testing::Values(GainCase{"FarmLevel1", UnitKind::Farm, 1},
                                           GainCase{"FarmLevel5", UnitKind::Farm, 5},
                                           GainCase{"FarmLevel24", UnitKind::Farm, 24},
                                           GainCase{"StableLevel1", UnitKind::Stable, 1},
                                           GainCase{"StableLevel7", UnitKind::Stable, 7},
                                           GainCase{"StableLevel24", UnitKind::Stable, 24},
                                           GainCase{"DockLevel1", UnitKind::Dock, 1},
                                           GainCase{"DockLevel5", UnitKind::Dock, 5},
                                           GainCase{"DockLevel12", UnitKind::Dock, 12}),
                         [](const auto& info) { return info.param.name; });

// The case a new player meets first: the first dock's ship capacity, 6.6 now and 7.13 next.
class GuiUpgradeRowsFirstDockTest : public UnitScreenFixture
{
};

TEST_F(GuiUpgradeRowsFirstDockTest, TheCapacityReadsSixPlusOne)
{
    StartDocks(1, 1);
    // The sloop's capacity bonus is on once the town has run.
    Frame();
    Frame();
    auto* screen = Open<Ostrel::Game::GuiUpgradeScreenDock>(DockAt(0), m_Scene.Visuals[0], &m_Scene);
    ASSERT_NE(screen, nullptr);
    const auto& capacity = screen->GetParts().Rows[2];
    EXPECT_EQ(Text(capacity.Value), "6");
    EXPECT_EQ(Text(capacity.ValueUpgraded), "+1");
}

// The first town makes corn and ships cotton: the rows that count cargo show those goods.
TEST_F(GuiUpgradeRowsFirstDockTest, TheCargoRowsShowTheTownsGoods)
{
    StartDocks(1, 1);
    auto sprite = [](const GuiUpgradeScreen::Upgrade& row)
    { return row.Image != nullptr && row.Image->GetSprite() ? row.Image->GetSprite()->Name() : "<none>"; };
    FakeVisual farmVisual{10040201};
    auto* farm = Open<Ostrel::Game::GuiUpgradeScreenProduction>(m_Port->Production(), &farmVisual);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(sprite(farm->GetParts().Rows[0]), "Art/Commodities/Corn");
    EXPECT_EQ(sprite(farm->GetParts().Rows[2]), "Art/Commodities/Corn");
    farm->Close();
    Frame();
    auto* dock = Open<Ostrel::Game::GuiUpgradeScreenDock>(DockAt(0), m_Scene.Visuals[0], &m_Scene);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(sprite(dock->GetParts().Rows[2]), "Art/Commodities/Cotton");
}

} // namespace UiTests
