// The piggy bank in the running first town: the full widget with its glow on the action bar, the
// breaking screen half-way and with its rewards, drawn headless through the window's drawing path
// on a 540 x 960 screen. Each picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS
// set, there too.
#include "GameFixture.h"

#include "Features/PiggyBank/GuiPiggyBank.h"
#include "Features/PiggyBank/GuiPiggyScreen.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "User/Components/UserData.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class PiggyBankScreensTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, false});
    }
    // The first town, the player's 14 stars above the first threshold of 10.
    void StartFull()
    {
        WriteFirstTownSave([](DataTown&, UserData& data) { data.AddStars(14); });
        GameServices::Unlocks().SetPiggyUnlocked(true);
        StartAndRun();
        GameServices::Unlocks().SetPiggyUnlocked(true);
        Frames(30);
    }
    static UserData& Data() { return *Game::User()->Get<UserData>(); }
    static GuiPiggyBank* Widget()
    {
        Engine::GameObject* slot = Main().Hud().ActionBar->GetParts().PiggyObject;
        return slot != nullptr ? slot->GetComponentInChildren<GuiPiggyBank>(true) : nullptr;
    }
    static GuiPiggyScreen* Breaking() { return dynamic_cast<GuiPiggyScreen*>(Main().Top()); }
};

TEST_F(PiggyBankScreensTest, TheFullPiggyGlowsBreaksInTenTapsAndPaysOnce)
{
    StartFull();
    GuiPiggyBank* widget = Widget();
    ASSERT_NE(widget, nullptr);
    const int32_t threshold = Data().PiggyBankMaxStars();
    ASSERT_GT(threshold, 0);
    EXPECT_EQ(widget->ShownStars(), threshold);
    EXPECT_EQ(widget->GetParts().StarLabel->Text(),
              std::to_string(threshold) + " / " + std::to_string(threshold));
    EXPECT_TRUE(widget->GetParts().RewardReadyEffect->ActiveSelf());
    const Engine::PixelImage full = Draw("piggy-full-glow");
    // The glow's gold around the piggy in the action bar's right slot.
    EXPECT_GT(Count(full, 360, 780, 540, 960, 0xf7c948, 40), 800);

    const int32_t level = Data().PiggyBankLevel();
    const LargeNumber gems = Data().HardCurrency().Amount();
    widget->OnPressed();
    Frames(10);
    GuiPiggyScreen* screen = Breaking();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsClosedByBackButton());
    const GuiPiggyScreen::Parts& parts = screen->GetParts();
    for (int32_t i = 0; i < 5; ++i)
        parts.OpenButton->UniveralListener();
    EXPECT_EQ(parts.Percent->Text(), "50 %");
    Frames(5);
    Draw("piggy-breaking-half");
    for (int32_t i = 0; i < 5; ++i)
        parts.OpenButton->UniveralListener();
    EXPECT_EQ(parts.Percent->Text(), "90 %") << "the 10th tap writes no 100 %";
    Frames(120);
    EXPECT_TRUE(parts.ClaimButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.Broken->ActiveSelf());
    Draw("piggy-rewards");

    parts.ClaimButton->UniveralListener();
    screen->OnClaim();
    Frames(30);
    EXPECT_EQ(Breaking(), nullptr);
    EXPECT_EQ(Data().PiggyBankLevel(), level + 1) << "broken once";
    EXPECT_GT(Data().HardCurrency().Amount(), gems);
    EXPECT_FALSE(widget->GetParts().RewardReadyEffect->ActiveSelf());
}

} // namespace
} // namespace GameTests
