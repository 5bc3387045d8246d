// The world map button's marker: reachable and affordable towns, news of newly reachable towns,
// of the expeditions and of the race, and waiting expeditions.
#include "Features/Notifications/NotificationCheckerMap.h"
#include "Features/Notifications/NotificationMapSource.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Port/PortTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Ostrel::Game::Currency;
using SceneUI::NotificationCheckerMap;

// Answers from public fields that a test changes between two asks. HasEnough() compares bare
// amounts and ignores the kind of currency. The race stays locked and names 30 stars, so its news
// depends on PlayerStars alone.
struct FakeSource : SceneUI::NotificationMapSource
{
    const Ostrel::Game::DataWorld* World() const override { return Towns; }
    int32_t Stars() const override { return PlayerStars; }
    bool HasEnough(const Currency& cost) const override { return Money >= cost.Amount(); }
    bool ExpeditionUnlocked() const override { return Expeditions; }
    bool ExpeditionReady() const override { return Ready; }
    int32_t RaceUnlockStars() const override { return 30; }
    bool RaceUnlocked() const override { return false; }

    const Ostrel::Game::DataWorld* Towns = nullptr;
    int32_t PlayerStars = 0;
    LargeNumber Money;
    bool Expeditions = false;
    bool Ready = false;
};

class NotificationCheckerMapTest : public PortTest::PortFixture
{
protected:
    void SetUp() override
    {
        PortFixture::SetUp();
        // Follows the base SetUp(), since it edits settings. Port.Coal needs 10 stars and 1000
        // coins, and its record has level 0 while Port.Test has level 1, which makes Port.Coal the
        // town the marker can be about.
        Settings("Port.Coal").UnlockStars = 10;
        Settings("Port.Coal").UnlockCost = Currency::Soft(LargeNumber(1000));
        World.Towns.Add(Ostrel::Shared::SettingsID("Port.Test"), Record(1));
        World.Towns.Add(Ostrel::Shared::SettingsID("Port.Coal"), Record(0));
        Source.Towns = &World;
    }
    static std::unique_ptr<Ostrel::Game::DataTown> Record(int32_t level)
    {
        auto town = std::make_unique<Ostrel::Game::DataTown>();
        town->Level = level;
        return town;
    }
    // Asks once a second later.
    bool Marker(NotificationCheckerMap& checker)
    {
        // The checker keeps its answer for a second, so without this step an ask would return the
        // old result whatever the test had changed.
        Clock += 1.0f;
        return checker.ShowMarker();
    }
    Ostrel::Game::DataWorld World;
    FakeSource Source;
    float Clock = 0.0f;
};

TEST_F(NotificationCheckerMapTest, TownsByStarsAndMoney)
{
    const struct
    {
        const char* name;
        int32_t stars;
        double money;
        bool first, afterMapOpened;
    } cases[] = {
        {"stars too few", 9, 1e9, false, false},
        // Affordable at 1.05 times the cost: steady, whatever the map does.
        {"affordable", 10, 1050, true, true},
        // Reachable, not affordable with the margin: once, until the map opens.
        {"short of the margin", 10, 1049, true, false},
    };
    for (const auto& test : cases)
    {
        Source.PlayerStars = test.stars;
        Source.Money = LargeNumber(test.money);
        // A new checker for each row, so that news announced in one case is not remembered in the
        // next. A town already reachable when the checker is made still counts as news, as the
        // last row shows.
        NotificationCheckerMap checker(Source, [this] { return Clock; });
        EXPECT_EQ(Marker(checker), test.first) << test.name;
        checker.OnMapActivated();
        EXPECT_EQ(Marker(checker), test.afterMapOpened) << test.name;
        // Asked again a second later: news that the map's opening has cleared must not return at
        // the next recompute.
        EXPECT_EQ(Marker(checker), test.afterMapOpened) << test.name << ": announced once";
    }
}

TEST_F(NotificationCheckerMapTest, RecomputesAtMostOnceASecond)
{
    NotificationCheckerMap checker(Source, [this] { return Clock; });
    EXPECT_FALSE(Marker(checker));
    Source.PlayerStars = 10;
    Source.Money = LargeNumber(1e9);
    // The last recompute was at 1.0 s. At 1.5 s the old answer stands although the town is now
    // affordable; at 2.0 s a full second has passed and the marker appears.
    Clock += 0.5f;
    EXPECT_FALSE(checker.ShowMarker());
    Clock += 0.5f;
    EXPECT_TRUE(checker.ShowMarker());
    Source.Money = LargeNumber(0);
    Settings("Port.Coal").UnlockStars = 100; // no longer reachable: the steady marker goes
    EXPECT_FALSE(Marker(checker));
}

TEST_F(NotificationCheckerMapTest, ExpeditionsAndRace)
{
    NotificationCheckerMap checker(Source, [this] { return Clock; });
    // A waiting expedition: steady.
    Source.Ready = true;
    // The map is opened before the first ask to show that this does not silence a waiting
    // expedition; only the end of the waiting does.
    checker.OnMapActivated();
    EXPECT_TRUE(Marker(checker));
    Source.Ready = false;
    EXPECT_FALSE(Marker(checker));
    // The expeditions opening, the race's stars reached: one-time news, once each.
    const struct
    {
        std::function<void()> change;
    } news[] = {{[this] { Source.Expeditions = true; }}, {[this] { Source.PlayerStars = 30; }}};
    // Each change is asked for twice, because news stays until the map opens and not just for one
    // answer. Thirty stars also pass the 10 of Port.Coal, so the second change brings two pieces
    // of news, and one opening of the map clears both.
    for (const auto& item : news)
    {
        item.change();
        EXPECT_TRUE(Marker(checker));
        EXPECT_TRUE(Marker(checker));
        checker.OnMapActivated();
        EXPECT_FALSE(Marker(checker));
    }
}

TEST_F(NotificationCheckerMapTest, NewsTrueAtStartIsNotAnnounced)
{
    Source.Expeditions = true;
    // Made after the expeditions were unlocked: what already holds at construction is the starting
    // state, and only a later change from it is news.
    NotificationCheckerMap checker(Source, [this] { return Clock; });
    EXPECT_FALSE(Marker(checker));
    // A quiet source: no world, nothing ready.
    SceneUI::NotificationMapSource quiet;
    // The base source can be used as it is; its default answers must give no marker, and the
    // missing world must be accepted.
    NotificationCheckerMap none(quiet, [this] { return Clock; });
    EXPECT_FALSE(Marker(none));
}

} // namespace
