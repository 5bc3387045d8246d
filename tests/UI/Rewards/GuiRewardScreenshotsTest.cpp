// The reward and unlock screens drawn headless through the window's drawing path on a 540 x 960
// screen. Each picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the
// source folder's docs/screens), there too, to refresh the committed pictures.
#include "RewardsFixture.h"

#include "Simulation/Numbers/ErrorLog.h"
#include "support/Screenshots.h"

#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"
#include "engine/Render/RenderDevice.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <vector>

namespace UiTests
{

class GuiRewardScreenshotsTest : public RewardsFixture
{
protected:
    void SetUp() override
    {
        RewardsFixture::SetUp();
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(m_Device) << error;
        // The flyovers' stand-in counters are not part of these pictures.
        m_Counters->SetActive(false);
    }

    void TearDown() override
    {
        RewardsFixture::TearDown(); // objects first: they hold sprites
        m_Device.reset();
    }

    Engine::PixelImage Draw(const std::string& name) { return TestSupport::DrawAndSave(*m_Device, name); }

    // Pixels within 12 of rgb in each channel inside a rectangle (top left x0, y0 to x1, y1).
    static int32_t Count(const Engine::PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         uint32_t rgb)
    {
        return TestSupport::CountNear(image, x0, y0, x1, y1, rgb, 12);
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
};

TEST_F(GuiRewardScreenshotsTest, ARewardList)
{
    IRewardService::RewardList rewards;
    rewards.push_back(std::make_unique<RewardCurrency>(Coins(12500)));
    rewards.push_back(std::make_unique<RewardCurrency>(Gems(50)));
    rewards.push_back(std::make_unique<RewardCurrency>(CoalOf(3000)));
    rewards.push_back(std::make_unique<RewardBlueprint>(Ostrel::Shared::SettingsID("Ship.Brig"), 3));
    rewards.push_back(std::make_unique<RewardFame>(250, 1));
    ASSERT_NE(GuiRewardScreen::Open(rewards, "", {}), nullptr);
    RunFor(0.3);
    const Engine::PixelImage image = Draw("reward-screen");
    // The cream panel, the green claim button, the gold coin and the purple gem of the first rows.
    EXPECT_GT(Count(image, 40, 200, 500, 800, 0xfff4dc), 20000);
    EXPECT_GT(Count(image, 160, 780, 380, 860, 0x7cc26b), 3000);
    EXPECT_GT(Count(image, 40, 220, 200, 460, 0xf7c948), 300);
    EXPECT_GT(Count(image, 40, 220, 200, 560, 0x8e5cc4), 150);
}

TEST_F(GuiRewardScreenshotsTest, TheSecondTownForSale)
{
    PortSettings* seabrook =
        GameSettings::Instance()->Ports->Get(Ostrel::Shared::SettingsID("Port.02_Seabrook"));
    ASSERT_NE(seabrook, nullptr);
    m_Services->Stars = 64;
    m_User->SetBalance(E_Currency::Soft, LargeNumber(2.5e7));
    auto* screen = m_Main->OpenScreen<GuiTownUnlockScreen>(true);
    ASSERT_NE(screen, nullptr);
    screen->SetData(seabrook->ID, {});
    RunFor(0.3);
    const Engine::PixelImage image = Draw("town-unlock-screen");
    // The sea-and-sky frame of the town's picture, the green buy button with its coin.
    EXPECT_GT(Count(image, 50, 120, 490, 400, 0x7cc26b), 2000);
    EXPECT_GT(Count(image, 50, 120, 490, 400, 0x1f6f8b), 10000);
    EXPECT_GT(Count(image, 120, 780, 420, 900, 0x7cc26b), 5000);
    EXPECT_GT(Count(image, 120, 780, 420, 900, 0xf7c948), 200);
}

TEST_F(GuiRewardScreenshotsTest, TheWelcomeOfTheSecondTown)
{
    auto* screen = m_Main->OpenScreen<GuiTownUnlockedScreen>(true);
    ASSERT_NE(screen, nullptr);
    screen->SetData(Ostrel::Shared::SettingsID("Port.02_Seabrook"), {});
    RunFor(0.3);
    const Engine::PixelImage image = Draw("town-welcome-screen");
    EXPECT_GT(Count(image, 40, 160, 500, 800, 0xfff4dc), 20000);
    EXPECT_GT(Count(image, 140, 780, 400, 880, 0x7cc26b), 3000);
}

// Every town's unlock and welcome screens show the town's own picture (each named by its settings,
// none missing: no error line), not the frame's sea and hills behind it.
TEST_F(GuiRewardScreenshotsTest, EveryTownShowsItsOwnPictures)
{
    struct Screen
    {
        const char* name;
        std::function<Engine::Image*(const PortSettings&)> open;
    };
    const std::vector<Screen> screens = {
        {"unlock",
         [this](const PortSettings& town)
         {
             auto* screen = m_Main->OpenScreen<GuiTownUnlockScreen>(true);
             screen->SetData(town.ID, {});
             return screen->GetParts().TownImage;
         }},
        {"welcome",
         [this](const PortSettings& town)
         {
             auto* screen = m_Main->OpenScreen<GuiTownUnlockedScreen>(true);
             screen->SetData(town.ID, {});
             return screen->GetParts().TownImage;
         }},
    };
    NumbersTest::ErrorLog errors;
    for (const Screen& screen : screens)
    {
        std::vector<Engine::PixelImage> pictures;
        for (const PortSettings* town : GameSettings::Instance()->Ports->GetAllOf(false))
        {
            Engine::Image* picture = screen.open(*town);
            ASSERT_NE(picture, nullptr);
            RunFor(0.3);
            const std::string name = town->ID.ToString().substr(town->ID.ToString().rfind('_') + 1);
            pictures.push_back(Draw("town-" + std::string(screen.name) + "-" + name));
            EXPECT_TRUE(picture->Enabled() && picture->GetSprite() != nullptr) << screen.name << " " << name;
            m_Main->CloseAll();
            RunFor(0.3);
        }
        ASSERT_EQ(pictures.size(), size_t(4));
        // The towns' pictures differ from each other across the whole picture area.
        for (size_t a = 0; a < pictures.size(); ++a)
        {
            for (size_t b = a + 1; b < pictures.size(); ++b)
            {
                int32_t differing = 0;
                for (int32_t y = 160; y < 380; y += 2)
                    for (int32_t x = 70; x < 470; x += 2)
                        differing +=
                            TestSupport::Near(pictures[a], x, y, pictures[b].At(x, y) >> 8, 24) ? 0 : 1;
                EXPECT_GT(differing, 5000) << screen.name << ": towns " << a << " and " << b << " look alike";
            }
        }
    }
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

} // namespace UiTests
