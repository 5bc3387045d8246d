// The unit checker: which captains and artifacts would improve a unit, and when it recomputes.
#include "../FeaturesFixture.h"

#include "Features/Notifications/NotificationChecker.h"

#include <gtest/gtest.h>

namespace FeaturesTest
{
namespace
{

using SceneUI::NotificationChecker;

class NotificationCheckerTest : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        NotificationChecker::ResetGlobalRefresh();
    }
    void TearDown() override
    {
        NotificationChecker::ResetGlobalRefresh();
        FeaturesFixture::TearDown();
    }
    NotificationChecker Checker(Town& town, SimUnit& unit)
    {
        return NotificationChecker(
            *town.Port, unit, [this] { return m_Now; }, [this] { return m_Draw; });
    }
    static std::string Names(const std::vector<IPortCaptain*>& captains)
    {
        std::string names;
        for (const IPortCaptain* captain : captains)
            names += captain->SettingsID().ToString() + " ";
        return names;
    }
    float m_Now = 0.0f;
    float m_Draw = 0.0f;
};

TEST_F(NotificationCheckerTest, BetterCaptainsByOwnershipPriceAndLevel)
{
    const struct
    {
        const char* name;
        int32_t level;
        bool money;
        bool freeGems; // a hired gem-priced captain taken off again: owned and unassigned
        const char* expected;
    } cases[] = {
        // Coin-priced captains only when affordable; the gem-priced one never.
        {"poor", 40, false, false, ""},
        {"rich", 40, true, false, "Captain.Farm2 Captain.Farm1 "},
        // An owned free captain with more slots hides the offers to hire.
        {"owned", 40, false, true, "Captain.FarmGems "},
        // Below the unit's captain unlock level nothing at all.
        {"locked", 1, true, false, ""},
    };
    for (const auto& test : cases)
    {
        Town& town = StartedTown(test.level);
        SimUnit& farm = town.Port->Production();
        if (test.freeGems)
        {
            ASSERT_TRUE(Hire(town, farm, "FarmGems")) << test.name;
            town.Port->CaptainManager().RemoveCaptain(farm, *farm.Captain());
        }
        if (test.money)
            User->AddCurrency(Ostrel::Game::Currency::Soft(LargeNumber(1e30)), "Test");
        User->AddCurrency(Ostrel::Game::Currency::Hard(LargeNumber(1e6)), "Test");
        NotificationChecker checker = Checker(town, farm);
        checker.AnyNotification();
        EXPECT_EQ(Names(checker.AllBetterCaptains()), test.expected) << test.name;
        EXPECT_EQ(checker.AnyNotification(), std::string(test.expected) != "") << test.name;
        User->SetBalance(Ostrel::Game::E_Currency::Soft, LargeNumber(0));
    }
}

TEST_F(NotificationCheckerTest, BetterArtifactsPerSlot)
{
    Town& town = StartedTown(40);
    SimUnit& farm = town.Port->Production();
    ASSERT_TRUE(Hire(town, farm, "Farm2"));
    ASSERT_TRUE(Inventory.Assign(Registered("Rake", 2), *town.Port, farm, 0));
    Artifact* higherRake = Registered("Rake", 3);
    Registered("Rake", 1);                // lower rank: no better
    Artifact* hoe = Registered("Hoe", 0); // missing type for the empty slot
    Registered("Whip", 5);                // a stable's artifact
    Artifact* lamp = Registered("Lamp", 0);
    NotificationChecker checker = Checker(town, farm);
    ASSERT_TRUE(checker.BetterArtifactsAvailable());
    EXPECT_EQ(*checker.AllBetterArtifacts(0), std::vector<IArtifact*>{higherRake});
    std::vector<IArtifact*> empty = *checker.AllBetterArtifacts(1);
    EXPECT_EQ(empty.size(), 2u);
    EXPECT_NE(std::find(empty.begin(), empty.end(), hoe), empty.end());
    EXPECT_NE(std::find(empty.begin(), empty.end(), lamp), empty.end());
    EXPECT_TRUE(checker.AllBetterArtifacts(2)->empty());
    EXPECT_EQ(checker.AllBetterArtifacts(5), nullptr);
    EXPECT_EQ(checker.BetterArtifactAvailable(0), higherRake);
}

TEST_F(NotificationCheckerTest, RecomputesEveryFiveToTenSecondsAndSoonAfterAGlobalRefresh)
{
    Town& town = StartedTown(40);
    SimUnit& farm = town.Port->Production();
    m_Draw = 1.0f; // the longest wait: 10 s
    NotificationChecker checker = Checker(town, farm);
    EXPECT_FALSE(checker.AnyNotification());
    User->AddCurrency(Ostrel::Game::Currency::Soft(LargeNumber(1e30)), "Test");
    m_Now = 9.9f;
    EXPECT_FALSE(checker.AnyNotification()) << "kept between recomputes";
    m_Now = 10.0f;
    EXPECT_TRUE(checker.AnyNotification());

    // Hiring: the marker goes within 0.25 s of the global refresh, not at the next 10 s.
    ASSERT_TRUE(Hire(town, farm, "Farm2"));
    User->SetBalance(Ostrel::Game::E_Currency::Soft, LargeNumber(0));
    m_Now = 11.0f;
    EXPECT_TRUE(checker.AnyNotification());
    NotificationChecker::AskForGlobalRefresh();
    EXPECT_TRUE(checker.AnyNotification()) << "spread over 0.25 s";
    m_Now = 11.25f;
    EXPECT_FALSE(checker.AnyNotification());
}

} // namespace
} // namespace FeaturesTest
