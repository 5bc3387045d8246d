// A destination marker over a plain expedition, without drawing: its part follows the
// expedition's state, the time label is rewritten once a minute with two hours left and every
// second under an hour, and at once after a language change; the unlock of a locked expedition
// waits for the next opening of the map when it happened elsewhere.
#include "SceneUIFixture.h"

#include "SceneUI/WorldMap/ExpeditionUI.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "engine/Core/GameObject.h"

#include <gtest/gtest.h>

namespace SceneUITests
{
namespace
{

using Ostrel::Game::E_ExpeditionState;
using SceneUI::ExpeditionUI;

class PlainExpedition final : public Ostrel::Game::I_Expedition
{
public:
    PlainExpedition()
    {
        m_Settings.Levels.resize(1);
        m_Settings.Levels[0].ShipsInPort = 5;
    }
    E_ExpeditionState State() const override { return Current; }
    const ExpeditionSettings& Settings() const override { return m_Settings; }
    const ::PortSettings& PortSettings() const override { return m_Port; }
    int32_t Destination() const override { return 0; }
    float Progress() const override { return Share; }
    float RemainingTime() const override { return Left; }
    int32_t RewardsCountNormal() const override { return 1; }
    int32_t RewardsCountExclusive() const override { return 0; }
    int32_t RewardsCountAds() const override { return 0; }
    const std::vector<Ostrel::Game::GeneralReward*>& RewardsGenerated() const override { return m_None; }
    const std::vector<Ostrel::Game::GeneralReward*>& RewardsSelected() const override { return m_None; }
    int32_t Level() const override { return 0; }
    int32_t ExclusiveShips() const override { return 0; }

    E_ExpeditionState Current = E_ExpeditionState::Locked;
    float Share = 0.6f;
    float Left = 0.0f;

private:
    ExpeditionSettings m_Settings;
    ::PortSettings m_Port;
    std::vector<Ostrel::Game::GeneralReward*> m_None;
};

class ExpeditionUITest : public SceneUIFixture
{
protected:
    ExpeditionUI& Marker() { return ExpeditionUI::Build(*Root, 0, nullptr); }
    // Seconds of map time in steps of a tenth.
    static void Run(ExpeditionUI& marker, float seconds, PlainExpedition& expedition)
    {
        for (float t = 0.0f; t < seconds; t += 0.1f)
        {
            expedition.Left -= 0.1f;
            marker.GameUpdate(0.1f);
        }
    }
};

TEST_F(ExpeditionUITest, ALockedExpeditionShowsTheFleetAgainstTheShipsNeededInTheLockedColour)
{
    PlainExpedition expedition;
    ExpeditionUI& marker = Marker();
    marker.SetData(&expedition);
    EXPECT_EQ(marker.Shown(), ExpeditionUI::Part::Locked);
    EXPECT_EQ(marker.Label(), "3 / 5");
    EXPECT_FALSE(marker.LabelInUnlockedColor());
    marker.SetData(nullptr);
    EXPECT_EQ(marker.Shown(), ExpeditionUI::Part::None);
    EXPECT_FALSE(marker.GetGameObject().ActiveSelf()) << "an empty slot hides its marker";
}

TEST_F(ExpeditionUITest, AnUnlockWhileTheMapIsHiddenWaitsForTheNextOpening)
{
    PlainExpedition expedition;
    ExpeditionUI& marker = Marker();
    marker.SetData(&expedition);
    expedition.Current = E_ExpeditionState::Available;
    marker.SetData(&expedition);
    EXPECT_EQ(marker.Shown(), ExpeditionUI::Part::Locked) << "still locked until the map is seen";
    EXPECT_EQ(marker.Label(), "5 / 5");
    EXPECT_TRUE(marker.LabelInUnlockedColor());
    marker.OnWorldMapActivation();
    marker.GameUpdate(0.1f);
    EXPECT_EQ(marker.Shown(), ExpeditionUI::Part::Available);
}

struct TimeCase
{
    const char* Name;
    float Left;
    float Seconds;
    int32_t Writes;
};

class ExpeditionUITimeTest : public ExpeditionUITest, public ::testing::WithParamInterface<TimeCase>
{
};

TEST_P(ExpeditionUITimeTest, TheTimeLabelIsRewrittenAsOftenAsItsTextChanges)
{
    PlainExpedition expedition;
    expedition.Current = E_ExpeditionState::InProgress;
    expedition.Left = GetParam().Left;
    ExpeditionUI& marker = Marker();
    marker.OnWorldMapActivation();
    marker.SetData(&expedition);
    const int32_t first = marker.TimeLabelWrites();
    Run(marker, GetParam().Seconds, expedition);
    EXPECT_EQ(marker.TimeLabelWrites() - first, GetParam().Writes);
    marker.OnLanguageChanged();
    EXPECT_EQ(marker.TimeLabelWrites() - first, GetParam().Writes + 1) << "at once after a language change";
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpeditionUITimeTest,
                         ::testing::Values(TimeCase{"TwoHoursLeftOnceAMinute", 7200.0f, 125.0f, 2},
                                           TimeCase{"TenMinutesLeftEverySecond", 600.0f, 5.05f, 5}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return info.param.Name; });

} // namespace
} // namespace SceneUITests
