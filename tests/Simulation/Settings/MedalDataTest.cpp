#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/MedalSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Stats/Statistics.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace
{

using Ostrel::Game::GameSettings;
using Ostrel::Shared::TextDatabase;

// What the game reads for a medal number: a counter of the whole game's statistics, or a figure
// kept elsewhere (named here the way the medal ids name it). Numbers not listed never progress.
struct MedalCounter
{
    int32_t Number;
    const char* Name;
    bool IsStatistic;
};

constexpr MedalCounter MEDAL_COUNTERS[] = {
    {1, "Tutorial", false},
    {2, "ChestRewardMupliplied", true},
    {3, "AnimalsCashOut", true},
    {4, "WorkersHelpOut", true},
    {5, "ArtifactsActivated", true},
    {6, "DocksEnhanced", true},
    {7, "ShipsRepainted", true},
    {8, "Expeditions", true},
    {9, "ArtifactsCrafted", true},
    {10, "DaysPlayed", false},
    {13, "Towns", false},
    {14, "LeagueWins", true},
    {15, "PrestigeToday", false},
    {16, "Ads", false},
    {17, "ChestOpenedOnSea", true},
    {18, "DaysPlayed", false},
    {21, "DiamondLeagueWins", true},
    {22, "Medals", false},
    {23, "DaysPlayed", false},
};

// The medal number: the two digits right after "Medal." in the id text.
std::optional<int32_t> MedalNumber(const std::string& id)
{
    const std::string prefix = "Medal.";
    if (id.size() < prefix.size() + 2 || id.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const char tens = id[prefix.size()];
    const char ones = id[prefix.size() + 1];
    if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(ones)))
        return std::nullopt;
    return (tens - '0') * 10 + (ones - '0');
}

const MedalCounter* CounterOf(int32_t number)
{
    const auto* found =
        std::find_if(std::begin(MEDAL_COUNTERS), std::end(MEDAL_COUNTERS),
                     [number](const MedalCounter& counter) { return counter.Number == number; });
    return found == std::end(MEDAL_COUNTERS) ? nullptr : found;
}

// The medals the game ships with (data/Settings/Settings_Medal), as the game loads them.
class MedalDataTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        m_Settings = GameSettings::Instance();
        ASSERT_NE(m_Settings, nullptr);
    }

    GameSettings* m_Settings = nullptr;
};

TEST(MedalNumberTest, ReadsTheTwoDigitsAfterTheKind)
{
    EXPECT_EQ(MedalNumber("Medal.08_Expeditions_5"), 8);
    EXPECT_EQ(MedalNumber("Medal.21"), 21);
    EXPECT_EQ(MedalNumber("Medal.Clicks_500"), std::nullopt);
    EXPECT_EQ(MedalNumber("Medal.4_Workers"), std::nullopt);
    EXPECT_EQ(MedalNumber("Chest.08_Expeditions"), std::nullopt);
}

// Every shipped medal id carries a number that selects an existing counter, and the id names
// that counter and its target after the number ("Medal.NN_Counter_Target").
TEST_F(MedalDataTest, EveryMedalNumberSelectsTheCounterItNames)
{
    const auto medals = m_Settings->Medals->GetAllOf(false);
    ASSERT_FALSE(medals.empty());
    const std::vector<std::string>& statistics = Statistics::Keys();
    for (const MedalSettings* medal : medals)
    {
        const std::string id = medal->ID.ToString();
        const std::optional<int32_t> number = MedalNumber(id);
        ASSERT_TRUE(number.has_value()) << id;
        const MedalCounter* counter = CounterOf(*number);
        ASSERT_NE(counter, nullptr) << id << " has a number that selects no counter";
        const std::string named = std::string("Medal.") + id.substr(6, 2) + "_" + counter->Name + "_";
        EXPECT_EQ(id.compare(0, named.size(), named), 0) << id << " does not name " << counter->Name;
        EXPECT_EQ(id.substr(std::min(named.size(), id.size())), std::to_string(medal->TargetValue)) << id;
        if (counter->IsStatistic)
        {
            EXPECT_NE(std::find(statistics.begin(), statistics.end(), counter->Name), statistics.end())
                << counter->Name;
        }
    }
}

} // namespace
