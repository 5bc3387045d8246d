// The off-screen dock indicator of the HUD over the running first town: once the first dock works,
// the next dock's offer lies below the view and the indicator shows at the bottom of the screen. A
// tap on it, a finger on the screen as a player's, scrolls the town until that offer stands on the
// screen above the action bar, where it stays, and the indicator goes.
#include "FirstTownSave.h"
#include "GameFixture.h"

#include "Port/Town.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"
#include "User/Components/UserData.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/ShownObjects.h"
#include "engine/Input/Input.h"

#include <optional>
#include <string>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;
using Engine::ShownObjects;

struct NextDockCase
{
    const char* Name;
    DockStatus Status;
    // The button of the next dock's panel the player is to reach.
    const char* Offer;
    // Whether the player can pay for it (the plain indicator), else the indicator shows its price.
    bool Affordable;
};

class IndicatorScrollTest : public GameFixture, public testing::WithParamInterface<NextDockCase>
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens();
    }

    // A button on the screen (one the player cannot afford yet takes no taps, but is seen).
    static std::optional<ShownObjects::Shown> OnScreen(const std::string& name)
    {
        return ShownObjects::Find(name, {true, true, false});
    }

    // A tap as a finger makes it: down in one frame, up in the next.
    void Tap(Engine::Vector2 at)
    {
        Engine::Input::FingerDown(0, at);
        Frame();
        Engine::Input::FingerUp(0, at);
        Frame();
    }

    // The HUD leaves this band of the screen free (pixels from the bottom).
    static constexpr float ABOVE_ACTION_BAR = 130.0f;
    static constexpr float BELOW_STATUS_BAR = 780.0f;
};

TEST_P(IndicatorScrollTest, ATapOnTheIndicatorBringsTheNextDocksOfferIntoView)
{
    WriteFirstTown(Now,
                   [](DataTown& town, User& user)
                   {
                       town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
                       town.Port.m_Docks[1]->Status = GetParam().Status;
                       if (GetParam().Affordable)
                           user.Get<UserData>()->AddCurrency(Currency::Soft(LargeNumber(1.0e6)), "Test");
                   });
    Game& game = StartAndRun();
    // The first check runs 2 s after the town is shown.
    Frames(90);
    const GuiScreenScrollNotification& indicator = *Main().Hud().ScrollNotification;
    ASSERT_TRUE(indicator.NotificationActive());
    ASSERT_FALSE(OnScreen(GetParam().Offer)) << "the offer starts below the view";
    const char* shown =
        GetParam().Affordable ? "Indicator Group/Indicator" : "Indicator Group/Indicator Price";
    ASSERT_TRUE(ShownObjects::Find(shown, {false, true, false})) << shown;
    const std::optional<ShownObjects::Shown> button = OnScreen("GuiScreenScrollNotification/Indicator Group");
    ASSERT_TRUE(button) << ShownObjects::Describe();
    const float before = game.Camera()->Position().y;

    Tap(button->At);
    Frames(60);
    const std::optional<ShownObjects::Shown> offer = OnScreen(GetParam().Offer);
    ASSERT_TRUE(offer) << "the view moved from " << before << " to " << game.Camera()->Position().y
                       << ShownObjects::Describe();
    EXPECT_GT(offer->At.y, ABOVE_ACTION_BAR);
    EXPECT_LT(offer->At.y, BELOW_STATUS_BAR);
    // The view rests there, and the indicator, its dock seen, goes at its next check.
    const float after = game.Camera()->Position().y;
    Frames(60);
    EXPECT_NEAR(game.Camera()->Position().y, after, 1.0f) << "no spring back";
    EXPECT_FALSE(indicator.NotificationActive());
}

INSTANTIATE_TEST_SUITE_P(
    NextDock, IndicatorScrollTest,
    testing::Values(NextDockCase{"Debris", DockStatus::WAIT_FOR_CLEAR_DEBRIS_START,
                                 "Waiting For Clear Debris/Clear Debris", false},
                    NextDockCase{"AffordableDebris", DockStatus::WAIT_FOR_CLEAR_DEBRIS_START,
                                 "Waiting For Clear Debris/Clear Debris", true},
                    NextDockCase{"Build", DockStatus::WAIT_FOR_BUILD_START, "Waiting For Build/Build", false},
                    NextDockCase{"AffordableBuild", DockStatus::WAIT_FOR_BUILD_START,
                                 "Waiting For Build/Build", true}),
    [](const testing::TestParamInfo<NextDockCase>& info) { return info.param.Name; });

} // namespace
} // namespace GameTests
