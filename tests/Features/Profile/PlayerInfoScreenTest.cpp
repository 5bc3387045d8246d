// The player's page in the main GUI with a test host: a player without medals sees the caption
// without a count and every ribbon hidden; with medals, each set's ribbons fill in order and the
// ones left over are hidden; closing turns the medals' notice off.
#include "../ScreensFixture.h"

#include "Features/Profile/GuiPlayerInfoScreen.h"
#include "Features/Profile/ProfilePart.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/Transform.h"

#include <gtest/gtest.h>
#include <map>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;

// Records what the page shows on each ribbon.
class RecordingProfileHost final : public IProfileHost
{
public:
    void BuildRibbons(Engine::Transform& grid, int32_t count) override
    {
        for (int32_t i = 0; i < count; ++i)
            Engine::GameObject::Create("Ribbon " + std::to_string(i))->GetTransform().SetParent(&grid, false);
    }
    void ShowRibbon(Engine::Transform& ribbon, const IMedal* medal) override { Shown[&ribbon] = medal; }

    std::map<const Engine::Transform*, const IMedal*> Shown;
};

class PlayerInfoScreenTest : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        ProfilePart::Install(*Main, *Player, Host);
    }
    void TearDown() override
    {
        ProfilePart::Uninstall(*Main);
        FeaturesFixture::TearDown();
    }
    GuiPlayerInfoScreen* Open()
    {
        auto* screen = Main->OpenScreen<GuiPlayerInfoScreen>(true);
        Frame();
        return screen;
    }
    int32_t ShownRibbons() const
    {
        int32_t shown = 0;
        for (const auto& [ribbon, medal] : Host.Shown)
            shown += medal != nullptr ? 1 : 0;
        return shown;
    }

    RecordingProfileHost Host;
};

TEST_F(PlayerInfoScreenTest, WithoutMedalsTheCaptionHasNoCountAndEveryRibbonIsHidden)
{
    Main->GameInit();
    Main->GameStart();
    GuiPlayerInfoScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetParts().MedalsCaption->Text(), Ostrel::Shared::TextDatabase::Localize(25000000));
    EXPECT_EQ(Host.Shown.size(), 12u) << "four ribbons in each of the three rows";
    EXPECT_EQ(ShownRibbons(), 0);
}

TEST_F(PlayerInfoScreenTest, MedalsFillTheirSetsRowsAndTheRestStayHidden)
{
    StartGame();
    Medals().RefreshAll(true);
    ASSERT_GT(Medals().Count(), 0);
    GuiPlayerInfoScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    int32_t expected = 0;
    for (int32_t set = 0; set < 3; ++set)
    {
        int32_t ofSet = 0;
        for (int32_t i = 0; i < Medals().Count(); ++i)
            ofSet += int32_t(Medals()[i].Set()) == set ? 1 : 0;
        const int32_t shown = std::min(ofSet, screen->RibbonsInGrid(set));
        expected += shown;
        // The set's row shows its medals in the medals' order.
        const Engine::Transform& grid = *screen->GetParts().MedalGrids[size_t(set)];
        for (int32_t i = 0; i < screen->RibbonsInGrid(set); ++i)
        {
            const IMedal* medal = Host.Shown[grid.GetChild(size_t(i))];
            EXPECT_EQ(medal != nullptr, i < shown) << "set " << set << " ribbon " << i;
            if (medal != nullptr)
            {
                EXPECT_EQ(int32_t(medal->Set()), set);
            }
        }
    }
    EXPECT_EQ(ShownRibbons(), expected);
    screen->Close();
    EXPECT_EQ(Medals().NoticeTimer(), UserMedals::OFF);
}

} // namespace
} // namespace FeaturesTests
