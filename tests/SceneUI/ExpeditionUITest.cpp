// A destination marker over a plain expedition, without drawing: its part follows the
// expedition's state, the time label is rewritten once a minute with two hours left and every
// second under an hour, and at once after a language change; the unlock of a locked expedition
// waits for the next opening of the map when it happened elsewhere. The map's overlays show an
// expedition whose slot has no marker nowhere, and log it once however often the map looks again.
#include "SceneUIFixture.h"

#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/WorldMap/ExpeditionUI.h"
#include "SceneUI/WorldMap/WorldMapUI.h"
#include "SceneUI/WorldMap/WorldMapUIHost.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "engine/Core/GameObject.h"
#include "engine/Render/Drawables.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace SceneUITests
{
namespace
{

using Ostrel::Game::E_ExpeditionState;
using SceneUI::ExpeditionUI;

// An expedition whose state, share and remaining time a test writes directly through its public
// fields; nothing advances by itself. The other answers are fixed, so what a marker shows can be
// traced back to those three fields.
class PlainExpedition final : public Ostrel::Game::I_Expedition
{
public:
    explicit PlainExpedition(const Ostrel::Shared::SettingsID& port = {}, int32_t slot = 0) : m_Slot(slot)
    {
        // Level() answers 0, so entry 0 must exist; its 5 ships are the needed number in "3 / 5".
        m_Settings.Levels.resize(1);
        m_Settings.Levels[0].ShipsInPort = 5;
        m_Port.ID = port;
    }
    E_ExpeditionState State() const override { return Current; }
    const ExpeditionSettings& Settings() const override { return m_Settings; }
    // Inside the class the method hides the type of the same name, hence the leading :: on the
    // return type.
    const ::PortSettings& PortSettings() const override { return m_Port; }
    int32_t Destination() const override { return m_Slot; }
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
    int32_t m_Slot = 0;
    ExpeditionSettings m_Settings;
    ::PortSettings m_Port;
    // Both reward getters hand out a reference to this one empty list, so it has to be a member
    // and not a local.
    std::vector<Ostrel::Game::GeneralReward*> m_None;
};

// The expeditions on the map: a plain list, each action refused.
class PlainExpeditions final : public Ostrel::Game::IExpeditions
{
public:
    int32_t Count() const override { return int32_t(List.size()); }
    // The index is not checked, and the list does not own its expeditions: they must outlive it.
    Ostrel::Game::I_Expedition& At(int32_t index) const override { return *List[size_t(index)]; }
    bool StartExpedition(Ostrel::Game::I_Expedition&) override { return false; }
    bool SelectExpeditionReward(Ostrel::Game::I_Expedition&, int32_t) override { return false; }
    bool EndExpedition(Ostrel::Game::I_Expedition&) override { return false; }
    Engine::Event<>& OnDataChange() override { return m_DataChange; }
    Engine::Event<Ostrel::Game::I_Expedition&>& OnStateChange() override { return m_StateChange; }

    std::vector<PlainExpedition*> List;

private:
    Engine::Event<> m_DataChange;
    Engine::Event<Ostrel::Game::I_Expedition&> m_StateChange;
};

// Gives the map its expeditions and overrides nothing else of the host. The list stays with the
// test, which must keep it alive longer than the map.
class ExpeditionsHost final : public SceneUI::IWorldMapUIHost
{
public:
    explicit ExpeditionsHost(PlainExpeditions& expeditions) : m_Expeditions(expeditions) {}
    Ostrel::Game::IExpeditions* Expeditions() const override { return &m_Expeditions; }

private:
    PlainExpeditions& m_Expeditions;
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
            // The time left drops before the marker's update, so the marker sees the new value in
            // the same step.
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
    // Null is a valid argument: it clears the marker and hides its object as well.
    marker.SetData(nullptr);
    EXPECT_EQ(marker.Shown(), ExpeditionUI::Part::None);
    EXPECT_FALSE(marker.GetGameObject().ActiveSelf()) << "an empty slot hides its marker";
}

TEST_F(ExpeditionUITest, AnUnlockWhileTheMapIsHiddenWaitsForTheNextOpening)
{
    PlainExpedition expedition;
    ExpeditionUI& marker = Marker();
    marker.SetData(&expedition);
    // Share stays at 0.6, yet the label below reads "5 / 5": once the state has left Locked, the
    // text no longer follows the share.
    expedition.Current = E_ExpeditionState::Available;
    // The state is a plain field that raises no event, so handing over the same expedition again
    // is what makes the marker read it.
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
    // SetData may already have written the label, so only writes after this count are compared.
    const int32_t first = marker.TimeLabelWrites();
    Run(marker, GetParam().Seconds, expedition);
    EXPECT_EQ(marker.TimeLabelWrites() - first, GetParam().Writes);
    // No update runs between this call and the check, so the label must be rewritten inside the
    // call itself.
    marker.OnLanguageChanged();
    EXPECT_EQ(marker.TimeLabelWrites() - first, GetParam().Writes + 1) << "at once after a language change";
}

// In the first case a write every 30 seconds would give four in 125 seconds; two are expected, as
// the text changes by the minute. In the second, 5.05 lies between two steps of 0.1, so rounding
// of t cannot add or drop a step: the loop runs 51 times, about 5.1 seconds, for five writes.
INSTANTIATE_TEST_SUITE_P(Cases, ExpeditionUITimeTest,
                         ::testing::Values(TimeCase{"TwoHoursLeftOnceAMinute", 7200.0f, 125.0f, 2},
                                           TimeCase{"TenMinutesLeftEverySecond", 600.0f, 5.05f, 5}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return info.param.Name; });

TEST_F(ExpeditionUITest, AnExpeditionOfASlotWithoutAMarkerIsShownNowhereAndLoggedOnce)
{
    const Ostrel::Shared::SettingsID port("Port.01_Meadowbay");
    auto* map = Engine::GameObject::Create("World Map")->AddComponent<Ostrel::Game::WorldMap>();
    // One pin carries the port ID that all three expeditions share, so the slot alone decides
    // which of them gets a marker.
    Engine::CreateObjectAt("Pin", {0.0f, 0.0f}, &map->GetTransform())
        ->AddComponent<Ostrel::Game::WorldMapPin>(port);
    // Both ends just outside the range: SLOTS is the first number past the last marker, -1 the one
    // before the first.
    PlainExpedition placed(port, 0), beyond(port, ExpeditionUI::SLOTS), below(port, -1);
    PlainExpeditions expeditions;
    expeditions.List = {&placed, &beyond, &below};
    SceneUI::WorldMapUI ui(*map, std::make_unique<ExpeditionsHost>(expeditions));
    // Recording starts before GameInit, so a message logged during the set-up counts as well.
    TestSupport::LogRecorder log;
    ui.GameInit();
    ui.GameStart();
    ASSERT_EQ(ui.Expeditions().size(), size_t(ExpeditionUI::SLOTS));
    // The map opened twice, its expeditions changing, and many frames of it.
    for (int32_t opening = 0; opening < 2; ++opening)
    {
        ui.Activate();
        for (int32_t frame = 0; frame < 30; ++frame)
        {
            // Over both openings each event fires 60 times; a message logged per look would show
            // up far more than once.
            expeditions.OnDataChange().Invoke();
            expeditions.OnStateChange().Invoke(beyond);
            ui.GameUpdate(0.1f, 0.1f);
        }
        ui.Deactivate();
    }
    EXPECT_EQ(ui.FindExpeditionUI(placed), ui.Expeditions()[0]);
    EXPECT_EQ(ui.FindExpeditionUI(beyond), nullptr);
    EXPECT_EQ(ui.FindExpeditionUI(below), nullptr);
    int32_t shown = 0;
    for (ExpeditionUI* marker : ui.Expeditions())
        shown += marker->Shown() != ExpeditionUI::Part::None ? 1 : 0;
    EXPECT_EQ(shown, 1) << "only the placed one";
    std::vector<std::string> unplaced;
    for (const std::string& line : log.Texts())
        if (line.find("no marker") != std::string::npos)
            unplaced.push_back(line);
    ASSERT_EQ(unplaced.size(), 2u) << "each unplaced expedition once";
    // The log does not follow the list, which holds the expedition of slot SLOTS before that of
    // slot -1.
    EXPECT_NE(unplaced[0].find("slot -1"), std::string::npos) << unplaced[0];
    EXPECT_NE(unplaced[1].find("slot " + std::to_string(ExpeditionUI::SLOTS)), std::string::npos)
        << unplaced[1];
}

} // namespace
} // namespace SceneUITests
