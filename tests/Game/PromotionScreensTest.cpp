// The town promotion and the exclusive ship gift in the running first town, drawn headless through
// the window's drawing path on a 540 x 960 screen. Each picture is written to <build>/screens/; with
// MARIGOLD_WRITE_SCREENS set, there too.
#include "GameFixture.h"

#include "Features/Promotion/GuiExclusiveShipGiftPopup.h"
#include "Features/Promotion/GuiPromoteCityScreen.h"
#include "Features/Promotion/PromotionPart.h"
#include "Port/Town.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Settings/ShipVariantWrapper.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/Components/UserData.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

// Opens the town promotion and the ship gift through PromotionPart in a started game and checks
// that each takes effect exactly once. The save is written first, then the game starts and settles
// for a second before a screen is opened. Buttons are pressed through their listeners, and frames
// must pass afterwards for a screen to close. Repeated presses and closes are deliberate, since a
// second one must change nothing.
class PromotionScreensTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, false});
    }

    // Production, stable and the first dock all start at level 60. The helper returns a reference,
    // so it cannot use ASSERT and checks the town with EXPECT.
    Town& StartInTown()
    {
        WriteFirstTownSave(
            [](DataTown& town, UserData&)
            {
                town.Production.Level = 60;
                town.Stable.Level = 60;
                town.Port.m_Docks[0]->Level = 60;
                town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
            });
        Town* town = StartAndRun().ActiveTown();
        EXPECT_NE(town, nullptr);
        Frames(30);
        return *town;
    }
    template <class Screen>
    static Screen* Top()
    {
        return dynamic_cast<Screen*>(Main().Top());
    }
};

TEST_F(PromotionScreensTest, OkPromotesTheTownOnceAndShowsItsPort)
{
    Town& town = StartInTown();
    // Read before the promotion, so the test depends on the step of one and not on a particular
    // starting tier.
    const int32_t tier = town.SimPort()->TownTier();
    ASSERT_TRUE(PromotionPart::OpenPromotion(town));
    auto* screen = Top<GuiPromoteCityScreen>();
    ASSERT_NE(screen, nullptr);
    const GuiPromoteCityScreen::Parts& parts = screen->GetParts();
    EXPECT_EQ(parts.TownName->ID(), town.Settings()->Name);
    // The town's name is looked for inside the intro, which leaves the wording around it free to
    // change.
    EXPECT_NE(parts.Intro->Text().find(Ostrel::Shared::TextDatabase::Localize(town.Settings()->Name)),
              std::string::npos);
    EXPECT_NE(parts.Bonus->Text().find("/s"), std::string::npos);
    Frames(10);
    // The area counted below is 360 by 55 pixels, 19800 in all, so more than 6000 means that
    // nearly a third of it has the water's colour.
    const Engine::PixelImage image = Draw("promote-city-screen");
    // The town's picture in its frame: its harbour water across the bottom.
    EXPECT_GT(Count(image, 90, 430, 450, 485, 0x1f6f8b, 30), 6000);

    // Both presses come before the next frame, while the screen has had no time to go away. A tier
    // of two above the start would mean that the second one promoted again.
    parts.OkButton->UniveralListener();
    parts.OkButton->UniveralListener();
    Frames(10);
    EXPECT_EQ(Top<GuiPromoteCityScreen>(), nullptr);
    EXPECT_EQ(town.SimPort()->TownTier(), tier + 1) << "promoted once";
    EXPECT_EQ(Game::Instance()->ActiveTown(), &town);
}

TEST_F(PromotionScreensTest, TheGiftIsClaimedExactlyOnceAlsoByTheBackKey)
{
    StartInTown();
    const GenericSettings& generic = *GameSettings::Instance()->Generic;
    ShipSettings* gift = GameSettings::Instance()->Ships->Get(generic.ExclusiveShipGift);
    ASSERT_NE(gift, nullptr);
    // Both ways of closing run in the same game, OK first. Each round has its own counters and
    // must leave its popup closed, since the next round expects a new one on top.
    for (const bool byBack : {false, true})
    {
        int32_t claimed = 0;
        int32_t count = 0;
        // The callback writes to this round's local counters, so the popup must be finished with
        // it before the round ends.
        ASSERT_TRUE(PromotionPart::PresentShipGift(Main(), *gift, generic.ExclusiveShipGiftName,
                                                   [&](ShipSettings&, int32_t blueprints)
                                                   {
                                                       ++claimed;
                                                       count = blueprints;
                                                   }));
        auto* popup = Top<GuiExclusiveShipGiftPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->Gift(), nullptr);
        EXPECT_TRUE(popup->Gift()->HideAllButtons);
        Frames(10);
        if (!byBack)
        {
            // Drawn in the OK round only, as the popup looks the same in both. The area is 420 by
            // 140 pixels, and over 500 matching ones are enough to show that the card is there.
            const Engine::PixelImage image = Draw("exclusive-ship-gift");
            // The ship card's premium background and the ship's outlines.
            EXPECT_GT(Count(image, 60, 360, 480, 500, 0x24324a, 30), 500);
            popup->GetParts().OkButton->UniveralListener();
        }
        else
        {
            EXPECT_TRUE(popup->IsClosedByBackButton());
            popup->Close();
        }
        Frames(3);
        // Closes once more after the first closing has had its frames. Claimed must still be 1,
        // whether the gift was taken by OK or by the close itself.
        popup->Close();
        Frames(3);
        EXPECT_EQ(claimed, 1) << (byBack ? "back" : "OK");
        EXPECT_EQ(count, gift->BlueprintCount);
    }
}

} // namespace
} // namespace GameTests
