// The town welcome through the player's real data: the reward it shows is paid once, and a
// restarted game (a save root loading the saved player) pays it no second time.
#include "RewardsFixture.h"

#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "support/TempDir.h"

namespace UiTests
{

namespace
{
const Ostrel::Shared::SettingsID SEABROOK("Port.02_Seabrook");
}

class GuiWelcomeRestartTest : public RewardsFixture
{
protected:
    void SetUp() override
    {
        RewardsFixture::SetUp();
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
        Engine::Prefs::Reset();
        User::ResetClassState();
    }
    void TearDown() override
    {
        PlayerComponents::Uninstall();
        m_Host->RewardServices.reset();
        User::ResetClassState();
        Engine::Prefs::Reset();
        Engine::Paths::Reset();
        RewardsFixture::TearDown();
    }

    // Opens the welcome on the player and claims it; the gems afterwards.
    LargeNumber ClaimWelcome(const User& user)
    {
        PlayerComponents::Install(user);
        m_Host->RewardServices = std::make_shared<GuiPlayerRewardServices>(user, nullptr);
        auto* screen = m_Main->OpenScreen<GuiTownUnlockedScreen>(true);
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr)
            return {};
        screen->SetData(SEABROOK, {});
        screen->OnButton();
        screen->OnButton();
        RunFor(0.6);
        return PlayerComponents::Parts(user)->Data.HardCurrency().Amount();
    }

    TestSupport::TempDir m_Dir{TestSupport::MemoryTempParent()};
};

TEST_F(GuiWelcomeRestartTest, TheWelcomeRewardIsPaidOnceAcrossARestart)
{
    const LargeNumber reward = GameSettings::Instance()->Ports->Get(SEABROOK)->WelcomeReward.Amount();
    ASSERT_FALSE(reward.IsZero());
    LargeNumber paid;
    {
        User first(PlayerComponents::Set());
        std::optional<PlayerParts> parts = PlayerComponents::Parts(first);
        ASSERT_TRUE(parts);
        parts->World.Unlock(SEABROOK);
        const LargeNumber before = parts->Data.HardCurrency().Amount();
        paid = ClaimWelcome(first);
        EXPECT_EQ(paid, before + reward);
        // Shown and claimed again in the same run: nothing more.
        EXPECT_EQ(ClaimWelcome(first), paid);
        Frame();
        ASSERT_TRUE(first.Save());
        PlayerComponents::Uninstall();
    }
    User second(PlayerComponents::Set());
    EXPECT_EQ(second.LoadedFrom(), "local save");
    EXPECT_EQ(ClaimWelcome(second), paid);
}

} // namespace UiTests
