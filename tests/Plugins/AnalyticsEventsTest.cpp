/*
 * Drives the static Analytics calls and checks what reaches the engine's recorder: event names,
 * parameter order, value text and sending thread. A test sets up state through Analytics or the
 * fixture, makes its calls, then reads the result back with Events, EventsNamed or OwnParameters.
 * Seven common parameters precede an event's own, so indices 0 to 6 address the common ones and
 * OwnParameters gives the rest. The m_Ready switch decides whether a call is recorded, while the
 * active region is followed either way. A table of calls and expected rows covers the catalogue;
 * separate tests cover state, start-up, shutdown and threads.
 */
#include "PluginsFixture.h"

#include "Plugins/Analytics/AnalyticsSender.h"
#include "Plugins/Analytics/ExceptionLogger.h"

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/IAnalytics.h"
#include "Simulation/SimIdHelper.h"

#include <functional>
#include <gmock/gmock.h>
#include <regex>
#include <set>
#include <thread>

using namespace PluginsTests;
using Ostrel::Game::Analytics;
using Ostrel::Game::Currency;
using Ostrel::Game::UserInfo;
using Ostrel::Shared::SettingsID;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace
{

// The second argument is the dock's index: this id is reported as "DOCK.3", and the leading 1 does
// not show in that text.
const int32_t DOCK_3 = SimIdHelper::GenerateDockID(1, 3);
const int32_t PRODUCTION = SimIdHelper::GenerateProductionID(1);
const int32_t STABLE = SimIdHelper::GenerateStableID(1);

// Gives these tests their own suite name and serves as the base of EveryEvent, so the table-driven
// cases run on the same recorder and ready switch.
class AnalyticsEvents : public PluginsFixture
{
};

// Keeps the names in sending order, so a matcher can compare the whole sequence, common parameters
// included.
std::vector<std::string> Names(const Engine::RecordedEvent& event)
{
    std::vector<std::string> names;
    for (const Engine::RecordedParameter& parameter : event.Parameters)
        names.push_back(parameter.Name);
    return names;
}

TEST_F(AnalyticsEvents, EveryEventStartsWithTheSevenCommonParametersInOrder)
{
    // The order of the fields differs from the order of sending: the game time 3600.5 is third
    // here but goes out at index 5, after prestige 420 at index 3 and stars 7 at index 4.
    Analytics::SetUserInfoProvider([] { return UserInfo{1500.0, 25.0, 3600.5, 420, 7}; });
    // Gives game_region a value. This call sends an event of its own, which is why the quest event
    // is picked by name below.
    Analytics::RegionActivated("Port.01_Start");
    Analytics::QuestStart("Quest.01");

    const std::vector<Engine::RecordedEvent> quests = EventsNamed("quest_start");
    // An ASSERT leaves the test on failure, so the access to the first element below cannot run on
    // an empty vector.
    ASSERT_EQ(quests.size(), 1u);
    const Engine::RecordedEvent& event = quests[0];
    // ElementsAre fixes the count as well as the order, so an extra common parameter fails here
    // too.
    EXPECT_THAT(Names(event), ElementsAre("event_uid", "balance_soft", "balance_hard", "prestige", "stars",
                                          "game_time", "game_region", "quest_id"));
    // The uid differs from event to event, so its shape is tested: regex_match must cover the
    // whole string, meaning exactly 32 lowercase hex digits.
    EXPECT_TRUE(std::regex_match(event.Parameters[0].Text, std::regex("[0-9a-f]{32}")))
        << event.Parameters[0].Text;
    // ValueText adds the type to numbers, "(d)" for floating point and "(i)" for integers, and
    // leaves text bare. A balance sent as an integer would read "1500 (i)" and fail.
    EXPECT_EQ(event.Parameters[1].ValueText(), "1500 (d)");
    EXPECT_EQ(event.Parameters[2].ValueText(), "25 (d)");
    EXPECT_EQ(event.Parameters[3].ValueText(), "420 (i)");
    EXPECT_EQ(event.Parameters[4].ValueText(), "7 (i)");
    EXPECT_EQ(event.Parameters[5].ValueText(), "3600.5 (d)");
    EXPECT_EQ(event.Parameters[6].ValueText(), "Port.01_Start");
    EXPECT_EQ(event.Parameters[7].ValueText(), "Quest.01");
}

TEST_F(AnalyticsEvents, WithoutAPlayerTheCommonValuesAreZeroAndTheRegionIsNull)
{
    // No user info provider and no region are set in this test, yet the event must still go out
    // with its full set of common parameters.
    Analytics::PiggyBreak();
    const Engine::RecordedEvent event = EventsNamed("piggy_break").at(0);
    ASSERT_EQ(event.Parameters.size(), 7u);
    // Indices 1 to 5 are the numeric values, between the uid at 0 and the region at 6. The prefix
    // "0 (" accepts both "0 (d)" and "0 (i)".
    for (size_t i = 1; i < 6; ++i)
        EXPECT_TRUE(event.Parameters[i].ValueText().starts_with("0 (")) << event.Parameters[i].Name;
    // A missing region is sent as null, which is distinct from an empty text.
    EXPECT_TRUE(event.Parameters[6].IsNull());
}

TEST_F(AnalyticsEvents, AThrowingPlayerReadingGivesZeros)
{
    // The return type must be written out: a lambda that just throws would be deduced as returning
    // void and could not stand in for a function giving UserInfo.
    Analytics::SetUserInfoProvider([]() -> UserInfo { throw std::runtime_error("no save loaded"); });
    Analytics::PiggyBreak();
    // at(0) throws if nothing was recorded, so this also shows that the provider's exception
    // neither escapes nor stops the event. Index 3 is prestige.
    EXPECT_EQ(EventsNamed("piggy_break").at(0).Parameters[3].ValueText(), "0 (i)");
}

TEST_F(AnalyticsEvents, EveryEventHasItsOwnUidAlsoInsideAMultiEventScope)
{
    // A set folds duplicates together: five events sharing the scope's id would leave one entry,
    // not five.
    std::set<std::string> uids;
    {
        // The scope is held in an inner block and disposed by hand, so that its id can be seen
        // changing from "None" to empty before the destructor runs at the closing brace.
        Ostrel::Game::MultiEvent scope = Analytics::MultiEvent_Start();
        EXPECT_EQ(scope.m_EventID, "None");
        for (int32_t i = 0; i < 5; ++i)
            Analytics::PiggyBreak();
        scope.Dispose();
        EXPECT_EQ(scope.m_EventID, "");
    }
    Analytics::EndOfUpdate();
    for (const Engine::RecordedEvent& event : Events())
        uids.insert(event.Parameters[0].Text);
    EXPECT_EQ(uids.size(), 5u);
}

TEST_F(AnalyticsEvents, EventsAreDroppedWhileNotReadyButTheActiveRegionIsFollowed)
{
    // While not ready, a region change sends no event and sets no user property, but it still
    // updates the active region. Without that, events sent after start-up would carry no region or
    // an old one.
    m_Ready = false;
    Analytics::TownUnlocked("Port.02_Kabana");
    Analytics::RegionActivated("Port.02_Kabana");
    EXPECT_EQ(m_Analytics->EventCount(), 0u);
    EXPECT_TRUE(m_Analytics->UserProperties().empty());
    EXPECT_EQ(Analytics::ActiveRegion(), "Port.02_Kabana");

    m_Ready = true;
    // This event is sent once ready and picks up the region that was activated earlier, while
    // events were being dropped.
    Analytics::DockActivated(DOCK_3);
    const Engine::RecordedEvent event = EventsNamed("dock_activated").at(0);
    EXPECT_EQ(event.Parameters[6].Text, "Port.02_Kabana");
    // dock_index carries the whole id that was passed in, not the 3 it was built from.
    EXPECT_THAT(OwnParameters(event), ElementsAre("dock_index=" + std::to_string(DOCK_3) + " (i)"));
}

TEST_F(AnalyticsEvents, RegionSwitchesCarryTheRightRegionAndSetTheUserProperty)
{
    Analytics::RegionActivated("Port.01_Start");
    // The argument does not reach the event: the deactivation below still reports Port.01_Start.
    // The active region must therefore be cleared after the common parameters have been read, or
    // the event would carry null.
    Analytics::RegionDeactivated("ignored");
    const std::vector<Engine::RecordedEvent> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "game_region_activated");
    EXPECT_EQ(events[0].Parameters[6].Text, "Port.01_Start");
    EXPECT_EQ(events[1].Name, "game_region_deactivated");
    EXPECT_EQ(events[1].Parameters[6].Text, "Port.01_Start");
    EXPECT_FALSE(Analytics::ActiveRegion().has_value());
    const auto properties = m_Analytics->UserProperties();
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[0],
              std::make_pair(std::string("game_region"), std::optional<std::string>("Port.01_Start")));
    // Leaving a region sets the same property again without a value, so the list holds two
    // entries: the name and then nullopt.
    EXPECT_EQ(properties[1], std::make_pair(std::string("game_region"), std::optional<std::string>()));

    // Enter and leave again while not ready: the region must end up empty, and the event count
    // must stay at the two sent above.
    m_Ready = false;
    Analytics::RegionActivated("WorldMap");
    Analytics::RegionDeactivated("WorldMap");
    EXPECT_FALSE(Analytics::ActiveRegion().has_value());
    EXPECT_EQ(m_Analytics->EventCount(), 2u);
}

TEST_F(AnalyticsEvents, EarningWithoutASourceSendsNothingSpendingWithoutATargetStillSends)
{
    const Currency change = Currency::Soft(5);
    // With an empty source, neither earn_virtual_currency nor resource_flow is sent, although a
    // named source gives both.
    Analytics::EarnCurrency(change, Currency::Soft(100), Currency::Soft(105), "");
    EXPECT_EQ(m_Analytics->EventCount(), 0u);
    // Spending has no such condition: the event goes out with an empty reason.
    Analytics::SpendCurrency(change, Currency::Soft(105), Currency::Soft(100), "");
    const std::vector<Engine::RecordedEvent> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "resource_flow");
    EXPECT_THAT(OwnParameters(events[0]),
                ElementsAre("resource_type=Currency", "resource_id=Soft", "change_amount=5 (d)",
                            "original_amount=105 (d)", "final_amount=100 (d)", "reason=", "direction=spend"));
}

TEST_F(AnalyticsEvents, ScreenChangesMeasureRealTimeSinceTheLastSentOne)
{
    double now = 10.0;
    // The clock captures now by reference, so assigning to the variable moves time forward for
    // Analytics.
    Analytics::SetRealTimeProvider([&now] { return now; });
    Analytics::ScreenOpened("Main/Shop");
    now = 12.5;
    Analytics::ScreenClosed("Main/Shop");
    m_Ready = false;
    now = 20.0;
    Analytics::ScreenOpened("Main/Options"); // dropped: does not move the mark
    m_Ready = true;
    now = 21.0;
    Analytics::ScreenOpened("Main/Options");

    // Of the four calls three are sent. The first measures from zero, giving 10; the second gives
    // 12.5 - 10 = 2.5; the last gives 21 - 12.5 = 8.5. Had the dropped call at 20 moved the mark,
    // the last would read 1.
    const std::vector<Engine::RecordedEvent> events = EventsNamed("screen_changed");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(OwnParameters(events[0]),
                ElementsAre("screen_path_name=Main/Shop", "action=OPENED", "duration=10 (d)"));
    EXPECT_THAT(OwnParameters(events[1]),
                ElementsAre("screen_path_name=Main/Shop", "action=CLOSED", "duration=2.5 (d)"));
    EXPECT_EQ(OwnParameters(events[2])[2], "duration=8.5 (d)");
    // The value is the clock reading of the last sent change, 21, and not the length of a stay.
    EXPECT_FLOAT_EQ(Analytics::ScreenDuration(), 21.0f);
}

struct AssetCase
{
    // Becomes part of the generated test name, so it has to be unique within the table and hold
    // just letters, digits or underscores.
    const char* Label;
    int32_t Id;
    const char* Type;
    std::string Asset;
};

// Needs no recorder, so it stands apart from the fixture: the lookup takes an id and returns a
// pair.
class AssetInfo : public testing::TestWithParam<AssetCase>
{
};

TEST_P(AssetInfo, GivesTheTypeAndTheAssetId)
{
    const auto [type, asset] = Analytics::GetInfoFromAssetID(GetParam().Id);
    EXPECT_EQ(type, GetParam().Type);
    EXPECT_EQ(asset, GetParam().Asset);
}

// Docks append their index, production and stable have a bare name, and an id that fits none of
// them appends the raw number, sign included. PRODUCTION | 5 also has low bits set, and shows that
// production wins over a reading as a dock with an index.
INSTANTIATE_TEST_SUITE_P(Ids, AssetInfo,
                         testing::Values(AssetCase{"Dock3", DOCK_3, "DOCK", "DOCK.3"},
                                         AssetCase{"Production", PRODUCTION, "PRODUCTION", "PRODUCTION"},
                                         AssetCase{"Stable", STABLE, "STABLE", "STABLE"},
                                         AssetCase{"ProductionBeforeDock", PRODUCTION | 5, "PRODUCTION",
                                                   "PRODUCTION"},
                                         AssetCase{"Unknown", 4096, "UNKNOWN", "UNKNOWN.4096"},
                                         AssetCase{"UnknownNegative", -8192, "UNKNOWN", "UNKNOWN.-8192"}),
                         [](const testing::TestParamInfo<AssetCase>& info)
                         { return std::string(info.param.Label); });

// ---- one table of every event ------------------------------------------------------------------

struct EventCase
{
    const char* Label;
    // Called twice by the test, once ready and once not, so it must be repeatable and build its
    // arguments inside the lambda.
    std::function<void()> Send;
    // Per event sent: its name, then its own parameters as "name=value".
    std::vector<std::vector<std::string>> Expected;
};

// Takes the parameter through WithParamInterface because the fixture already brings in
// testing::Test; TestWithParam would add a second copy of that base.
class EveryEvent : public AnalyticsEvents, public testing::WithParamInterface<EventCase>
{
};

TEST_P(EveryEvent, SendsItsNameAndItsOwnParametersInOrder)
{
    GetParam().Send();
    const std::vector<Engine::RecordedEvent> events = Events();
    // Stops before Expected[i] can run past its end. A row with an empty list states that the call
    // sends nothing even while ready.
    ASSERT_EQ(events.size(), GetParam().Expected.size());
    for (size_t i = 0; i < events.size(); ++i)
    {
        // Puts the name in front of the parameters to match the layout of an expected row, so a
        // mismatch prints the event as a whole.
        std::vector<std::string> actual = {events[i].Name};
        for (const std::string& parameter : OwnParameters(events[i]))
            actual.push_back(parameter);
        EXPECT_THAT(actual, ElementsAreArray(GetParam().Expected[i])) << "event " << i;
    }

    // Nothing at all while not ready.
    m_Analytics->Clear();
    // The recorder was emptied first, so the count below covers the repeated call alone.
    m_Ready = false;
    GetParam().Send();
    EXPECT_EQ(m_Analytics->EventCount(), 0u);
}

// Rows list just an event's own parameters, so RegionActivated shows a bare name: its region is a
// common one. An empty SettingsID is sent as null, and item gains report -1 for amounts before and
// after. TutorialStep builds the event name from the lowercased step. Start and end calls share
// one event name, told apart by action, with a timer of -1 at the end. Idling, IdlingEnd and
// UIInteraction expect no event.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, EveryEvent,
    testing::Values(
        EventCase{
            "RateMeResponse", [] { Analytics::RateMeResponse("Y"); }, {{"rate_me_response", "value=Y"}}},
        EventCase{
            "RegionActivated", [] { Analytics::RegionActivated("Port.01"); }, {{"game_region_activated"}}},
        EventCase{"RegionDeactivated",
                  [] { Analytics::RegionDeactivated("Port.01"); },
                  {{"game_region_deactivated"}}},
        EventCase{"TownUnlocked",
                  [] { Analytics::TownUnlocked("Port.02"); },
                  {{"town_unlocked", "game_region=Port.02"}}},
        EventCase{
            "DockActivated", [] { Analytics::DockActivated(2); }, {{"dock_activated", "dock_index=2 (i)"}}},
        EventCase{"TutorialBegin", [] { Analytics::TutorialBegin(); }, {{"tutorial_begin"}}},
        EventCase{"TutorialStep",
                  [] { Analytics::TutorialStep("SHIP_CHANGE_TUTORIAL"); },
                  {{"game_tutorial_ship_change_tutorial"}}},
        EventCase{"TutorialComplete", [] { Analytics::TutorialComplete(); }, {{"tutorial_complete"}}},
        EventCase{"NewBooster",
                  [] { Analytics::NewBooster(SettingsID(), 3, "Chest"); },
                  {{"resource_flow", "resource_type=Booster", "resource_id=null", "change_amount=3 (d)",
                    "original_amount=-1 (d)", "final_amount=-1 (d)", "reason=Chest", "direction=earn"}}},
        EventCase{"NewArtefact",
                  [] { Analytics::NewArtefact(SettingsID("Artifact.Compass"), 1, "Expedition"); },
                  {{"resource_flow", "resource_type=Artefact", "resource_id=Artifact.Compass",
                    "change_amount=1 (d)", "original_amount=-1 (d)", "final_amount=-1 (d)",
                    "reason=Expedition", "direction=earn"}}},
        EventCase{"NewBlueprint",
                  [] { Analytics::NewBlueprint(SettingsID("Ship.002"), 2, "DockUnlock"); },
                  {{"resource_flow", "resource_type=Blueprint", "resource_id=Ship.002", "change_amount=2 (d)",
                    "original_amount=-1 (d)", "final_amount=-1 (d)", "reason=DockUnlock", "direction=earn"}}},
        EventCase{
            "EarnCurrency",
            []
            { Analytics::EarnCurrency(Currency::Hard(5), Currency::Hard(10), Currency::Hard(15), "Quest"); },
            {{"earn_virtual_currency", "earn_source=Quest", "virtual_currency_name=Hard", "value=5 (d)"},
             {"resource_flow", "resource_type=Currency", "resource_id=Hard", "change_amount=5 (d)",
              "original_amount=10 (d)", "final_amount=15 (d)", "reason=Quest", "direction=earn"}}},
        EventCase{
            "SpendCurrency",
            [] {
                // Spending sends one event where earning sends two. The amount stays positive, 4
                // here for a balance going from 6 to 2, and direction tells which way it went.
                Analytics::SpendCurrency(Currency::Coal(4), Currency::Coal(6), Currency::Coal(2),
                                         "Upgrade:4099");
            },
            {{"resource_flow", "resource_type=Currency", "resource_id=Coal", "change_amount=4 (d)",
              "original_amount=6 (d)", "final_amount=2 (d)", "reason=Upgrade:4099", "direction=spend"}}},
        EventCase{
            "QuestStart", [] { Analytics::QuestStart("Quest.01"); }, {{"quest_start", "quest_id=Quest.01"}}},
        EventCase{"QuestEnd", [] { Analytics::QuestEnd("Quest.01"); }, {{"quest_end", "quest_id=Quest.01"}}},
        EventCase{"PiggyBreak", [] { Analytics::PiggyBreak(); }, {{"piggy_break"}}},
        EventCase{"ObjectLevelUp",
                  [] { Analytics::ObjectLevelUp(DOCK_3, 12, "Captain.Anna", true); },
                  {{"level_up", "asset_type=DOCK", "asset_id=DOCK.3", "asset_level=12 (i)",
                    "asset_mamager=Captain.Anna"}}},
        EventCase{"ChestSpawn",
                  [] { Analytics::ChestSpawn("Free", "Chest.Free"); },
                  {{"chest_spawn", "chest_type=Free", "chest_id=Chest.Free"}}},
        EventCase{"ItemAssigned",
                  [] { Analytics::ItemAssigned(PRODUCTION, 4, "Artifact", "Artifact.Compass", 2); },
                  {{"item_assigned", "asset_type=PRODUCTION", "asset_id=PRODUCTION", "asset_level=4 (i)",
                    "item_type=Artifact", "item_id=Artifact.Compass", "item_level=2 (i)"}}},
        EventCase{"ItemUnassigned",
                  [] { Analytics::ItemUnassigned(STABLE, 5, "Captain", "Captain.Bo", 1); },
                  {{"item_unassigned", "asset_type=STABLE", "asset_id=STABLE", "asset_level=5 (i)",
                    "item_type=Captain", "item_id=Captain.Bo", "item_level=1 (i)"}}},
        EventCase{"ScreenOpened",
                  [] { Analytics::ScreenOpened("Main/Shop"); },
                  {{"screen_changed", "screen_path_name=Main/Shop", "action=OPENED", "duration=0 (d)"}}},
        EventCase{"DockBuilt", [] { Analytics::DockBuilt(DOCK_3); }, {{"dock_built", "asset_id=DOCK.3"}}},
        EventCase{"BarrierRemoveStart",
                  [] { Analytics::BarrierRemoveStart(DOCK_3, 90.0); },
                  {{"barrier_remove", "asset_id=DOCK.3", "timer_length=90 (d)", "action=START"}}},
        EventCase{"BarrierRemoveEnd",
                  [] { Analytics::BarrierRemoveEnd(DOCK_3); },
                  {{"barrier_remove", "asset_id=DOCK.3", "timer_length=-1 (d)", "action=END"}}},
        EventCase{"EnhancementStart",
                  [] { Analytics::EnhancementStart(DOCK_3, 25, 600.0); },
                  {{"enhancement", "asset_type=DOCK", "asset_id=DOCK.3", "asset_level=25 (i)",
                    "timer_length=600 (d)", "action=START"}}},
        EventCase{"EnhancementEnd",
                  [] { Analytics::EnhancementEnd(DOCK_3, 25); },
                  {{"enhancement", "asset_type=DOCK", "asset_id=DOCK.3", "asset_level=25 (i)",
                    "timer_length=-1 (d)", "action=END"}}},
        EventCase{"ExpeditionStart",
                  [] { Analytics::ExpeditionStart("Expedition.01", 3600.0); },
                  {{"expedition", "expedition_id=Expedition.01", "timer_length=3600 (d)", "action=START"}}},
        EventCase{"ExpeditionEnd",
                  [] { Analytics::ExpeditionEnd("Expedition.01"); },
                  {{"expedition", "expedition_id=Expedition.01", "timer_length=-1 (d)", "action=END"}}},
        EventCase{"GameInit", [] { Analytics::GameInit("Plugins"); }, {{"game_init", "step_id=Plugins"}}},
        EventCase{"LeagueStarted",
                  [] { Analytics::LeagueStarted(2, 604800.0); },
                  {{"league_started", "league_index=2 (i)", "duration=604800 (d)"}}},
        EventCase{"LeagueFinished",
                  [] { Analytics::LeagueFinished(2, 3, 123456789012LL); },
                  {{"league_finished", "league_index=2 (i)", "league_position=3 (i)",
                    "league_prestige=123456789012 (i)"}}},
        EventCase{"LogLoadInfo",
                  [] { Analytics::LogLoadInfo("Cloud", 12, 11, 12, 10, true); },
                  {{"load_info", "load_source=Cloud", "expected_sc=12 (i)", "local_sc=11 (i)",
                    "cloud_sc=12 (i)", "ppref_sc=10 (i)", "last_good_load=1 (i)"}}},
        EventCase{"LogRemoteConfig",
                  [] { Analytics::LogRemoteConfig("ok", 0.25); },
                  {{"remote_config_init", "rc_status=ok", "duration=0.25 (d)"}}},
        EventCase{"AdShow",
                  [] { Analytics::AdShow("RewardedOffline"); },
                  {{"ad_show", "ad_placement=RewardedOffline"}}},
        EventCase{"AdClosed",
                  [] { Analytics::AdClosed("RewardedOffline", false); },
                  {{"ad_closed", "ad_placement=RewardedOffline", "value=0 (i)"}}},
        EventCase{"AdImpression",
                  [] { Analytics::AdImpression("local", "countdown", "unit-1", "USD", 0.012); },
                  {{"ad_impression", "ad_platform=local", "ad_source=countdown", "ad_unit=unit-1",
                    "currency=USD", "revenue=0.012 (d)"}}},
        EventCase{"LogError",
                  [] { Analytics::LogError("broken", "Save.cpp", 42, "Load"); },
                  {{"game_error", "value=broken", "value1=Save.cpp", "value2=42 (i)", "value3=Load"}}},
        EventCase{"LogMessage",
                  [] { Analytics::LogMessage("note", "User.cpp", 7, "Read"); },
                  {{"game_message", "value=note", "value1=User.cpp", "value2=7 (i)", "value3=Read"}}},
        EventCase{"ExceptionRaised",
                  [] {
                      // The two flags arrive as the words true and false, unlike last_good_load in
                      // LogLoadInfo, which is sent as the integer 1. The two values not supplied
                      // are empty texts, not left out.
                      Analytics::ExceptionRaised(std::string_view("bad"), std::string_view("at A"), true,
                                                 false);
                  },
                  {{"game_exception", "reason=bad", "value1=at A", "value2=", "value3=", "engine_error=true",
                    "final=false"}}},
        EventCase{"Idling", [] { Analytics::Idling(DOCK_3, 3, "NoShip"); }, {}},
        EventCase{"IdlingEnd", [] { Analytics::IdlingEnd(DOCK_3, 3); }, {}},
        EventCase{"UIInteraction", [] { Analytics::UIInteraction(nullptr); }, {}}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.Label); });

// ---- initialisation, the economy's seam, other threads ----------------------------------------

TEST_F(AnalyticsEvents, InitializeSetsTheSessionAndTheUserIdAndHooksTheEngineLog)
{
    // Must be armed before Initialize, as it makes the next attempt to set the crash reporter's
    // user id fail. The session timeout, the analytics user id and the log hook must still be set
    // after that failure.
    m_Crashes->FailNextSetUserId();
    Analytics::Initialize("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(m_Analytics->SessionTimeout(), 300000);
    EXPECT_EQ(m_Analytics->UserId(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(m_Crashes->UserId().has_value()); // its failure was swallowed
    EXPECT_TRUE(Ostrel::Game::ExceptionLogger::IsRegistered());
    EXPECT_TRUE(static_cast<bool>(Ostrel::Game::ExceptionLogger::ExceptionRaised()));

    // Done has to undo both halves of the hook, the registration and the callback, so that the
    // error logged next produces no event.
    Analytics::Done();
    EXPECT_FALSE(Ostrel::Game::ExceptionLogger::IsRegistered());
    EXPECT_FALSE(static_cast<bool>(Ostrel::Game::ExceptionLogger::ExceptionRaised()));
    Engine::Debug::LogError("after quit");
    EXPECT_EQ(m_Analytics->EventCount(), 0u);
}

TEST_F(AnalyticsEvents, TheEconomysSeamSendsThroughAnalytics)
{
    // Installs the sender as the service, so the calls below go through the IAnalytics interface
    // rather than straight to Analytics.
    Ostrel::Game::GameServices::SetAnalytics(std::make_shared<Ostrel::Game::AnalyticsSender>());
    Ostrel::Game::IAnalytics& seam = Ostrel::Game::GameServices::Analytics();
    seam.ObjectLevelUp(DOCK_3, 2, "", false);
    seam.ItemAssigned(DOCK_3, 2, "Artifact", "Artifact.Compass", 1);
    seam.ItemUnassigned(DOCK_3, 2, "Artifact", "Artifact.Compass", 1);
    seam.DockBuilt(DOCK_3);
    seam.DockActivated(DOCK_3);
    seam.BarrierRemoveStart(DOCK_3, 5.0);
    seam.BarrierRemoveEnd(DOCK_3);
    seam.EnhancementStart(DOCK_3, 25, 60.0);
    seam.EnhancementEnd(DOCK_3, 25);
    // Names are enough here, since the table covers the parameters. Nine calls must give nine
    // events in call order, with barrier_remove and enhancement appearing twice for start and end.
    std::vector<std::string> names;
    for (const Engine::RecordedEvent& event : Events())
        names.push_back(event.Name);
    EXPECT_THAT(names,
                ElementsAre("level_up", "item_assigned", "item_unassigned", "dock_built", "dock_activated",
                            "barrier_remove", "barrier_remove", "enhancement", "enhancement"));
}

TEST_F(AnalyticsEvents, AnEventFromAnotherThreadIsSentOnTheMainThread)
{
    // Sets the region on the main thread, so the worker's events have one to carry. The Clear that
    // follows removes this call's own event but leaves the region active.
    Analytics::RegionActivated("Port.01");
    m_Analytics->Clear();
    std::thread worker(
        []
        {
            Analytics::QuestEnd("Quest.07");
            // This parameter lives on the worker's stack and the span merely points at it. It is
            // gone when the events are sent, so LogEvent must have copied what it needs before
            // returning.
            const Engine::AnalyticsParameter parameter = Engine::AnalyticsParameter::OfText("step_id", "raw");
            Analytics::LogEvent("game_init", std::span(&parameter, 1));
        });
    // Joining first ensures that both calls have finished, so the zero below means the events are
    // waiting rather than not yet made.
    worker.join();
    EXPECT_EQ(m_Analytics->EventCount(), 0u);

    // Running a frame on the main thread delivers the waiting events, in the order the worker
    // logged them.
    Frame();
    const std::vector<Engine::RecordedEvent> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "quest_end");
    EXPECT_THAT(OwnParameters(events[0]), ElementsAre("quest_id=Quest.07"));
    EXPECT_EQ(events[1].Name, "game_init");
    EXPECT_THAT(OwnParameters(events[1]), ElementsAre("step_id=raw"));
    for (const Engine::RecordedEvent& event : events)
    {
        // The recorder notes the thread that sent the event, which must be this one and not the
        // worker.
        EXPECT_EQ(event.Thread, std::this_thread::get_id());
        EXPECT_EQ(event.Parameters[6].Text, "Port.01");
    }
}

} // namespace
