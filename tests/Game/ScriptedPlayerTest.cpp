// A scripted player plays the shipped first town by taps and drags alone: it looks for the
// buttons the town's panels and the screens show and taps their centres on the screen, as a person
// would. It builds the first dock, takes its ship, sends the workers, upgrades the farm and the
// dock until the second dock is offered, and scrolls down the quay to that offer.
#include "GameFixture.h"

#include "Port/Port.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/ShownObjects.h"
#include "engine/Input/Input.h"

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

namespace GameTests
{

using namespace Ostrel::Game;

class ScriptedPlayerTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        SkipIntro();
        MainScene::Register(
            [this]
            {
                GameSubsystems subsystems = LoggedSubsystems(Log);
                subsystems.GuiGameMain = GameSubsystems::Defaults().GuiGameMain;
                subsystems.FlyoverManagerUI = GameSubsystems::Defaults().FlyoverManagerUI;
                subsystems.TutorialDirector = GameSubsystems::Defaults().TutorialDirector;
                return subsystems;
            });
    }

    // A finger drag that moves the view down the quay.
    static constexpr float DOWN_THE_QUAY = 300.0f;

    using Shown = Engine::ShownObjects::Shown;

    // The buttons a player sees: on an enabled canvas, active, taking taps, inside the screen.
    static std::vector<Shown> ShownButtons(bool onScreenOnly = true, bool takingTapsOnly = true)
    {
        return Engine::ShownObjects::List({true, onScreenOnly, takingTapsOnly});
    }

    static bool EndsWith(const std::string& path, const std::string& name)
    {
        return Engine::ShownObjects::PathEndsWith(path, name);
    }

    static std::string Describe() { return Engine::ShownObjects::Describe(); }

    // Taps the first shown button of that name; false when none is shown.
    bool TapShown(const std::string& name)
    {
        for (const Shown& button : ShownButtons())
        {
            if (!EndsWith(button.Path, name))
                continue;
            Engine::Input::FingerDown(0, button.At);
            Frame();
            Engine::Input::FingerUp(0, button.At);
            Frame();
            return true;
        }
        return false;
    }

    // Chooses the first ship the ship choice offers, again while the screen stays (it takes taps
    // once it has opened).
    bool ChooseShip()
    {
        if (!WaitFor("Ship Item(Clone)", 5))
            return false;
        for (int32_t tries = 0; tries < 10 && TapShown("Ship Item(Clone)"); ++tries)
            Frames(30);
        return !IsShown("Ship Item(Clone)");
    }

    bool IsShown(const std::string& name) const
    {
        for (const Shown& button : ShownButtons())
        {
            if (EndsWith(button.Path, name))
                return true;
        }
        return false;
    }

    // Drags the town until the button of that name is on the screen: toward it while it is shown
    // somewhere in the town, else down the quay, where the new docks come.
    bool ScrollTo(const std::string& name)
    {
        const Engine::Vector2 centre{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
        for (int32_t drags = 0; drags < 20; ++drags)
        {
            float dy = DOWN_THE_QUAY;
            for (const Shown& button : ShownButtons(false, false))
            {
                if (EndsWith(button.Path, name))
                    dy = std::clamp(centre.y - button.At.y, -300.0f, 300.0f);
            }
            if (std::abs(dy) < 150.0f)
                return true;
            Engine::Vector2 finger = centre;
            Engine::Input::FingerDown(0, finger);
            Frame();
            for (int32_t step = 0; step < 10; ++step)
            {
                finger.y += dy / 10.0f;
                Engine::Input::FingerMoved(0, finger);
                Frame();
            }
            Frames(10);
            Engine::Input::FingerUp(0, finger);
            Frames(60);
        }
        return false;
    }

    // Plays on (a second of game time a frame) until a button of that name is shown.
    bool WaitFor(const std::string& name, int32_t seconds)
    {
        for (int32_t i = 0; i < seconds; ++i)
        {
            for (const Shown& button : ShownButtons())
            {
                if (EndsWith(button.Path, name))
                    return true;
            }
            Frame(1.0);
        }
        return false;
    }
};

TEST_F(ScriptedPlayerTest, BuildsTheFirstDockSendsWorkersUpgradesTheFarmAndOpensTheSecondDock)
{
    Game& game = StartAndRun();
    Frames(10);
    // What the player is shown is read back to check the result; every action is a tap.
    ::SimPort& port = *game.ActiveTown()->SimPort();
    ASSERT_GE(port.Docks().size(), size_t(2));
    const ::SimDock& first = *port.Docks()[0];
    const ::SimDock& second = *port.Docks()[1];

    ASSERT_TRUE(TapShown("Waiting For Build/Build")) << Describe();
    ASSERT_TRUE(WaitFor("In Building/Building/Button", 2)) << Describe();
    for (int32_t taps = 0; taps < 100 && TapShown("In Building/Building/Button"); ++taps)
        Frames(3);
    ASSERT_TRUE(ChooseShip()) << "the ship choice: " << Describe();
    ASSERT_TRUE(WaitFor("Active/Upgrade", 120)) << "the ship comes in: " << Describe();
    EXPECT_EQ(first.Status(), DockStatus::ACTIVE);

    // The workers: the send buttons when the workers stand idle, else the boost that sends them.
    const bool sent = TapShown("Go Workers/Body") || TapShown("Production UI/Boost");
    EXPECT_TRUE(sent) << Describe();
    if (!TapShown("Send Workers/Body"))
        TapShown("Active/Boost");

    // The farm's upgrade screen: buy a level and close it.
    const int32_t farmLevel = port.Production().Level();
    Frames(60, 1.0);
    ASSERT_TRUE(TapShown("Production UI/Upgrade")) << Describe();
    Frames(30);
    ASSERT_TRUE(TapShown("GuiUpgradeScreenProduction/Panel/Upgrade Button/Buy")) << Describe();
    Frames(30);
    EXPECT_GT(port.Production().Level(), farmLevel);
    ASSERT_TRUE(TapShown("GuiUpgradeScreenProduction/Panel/Close")) << Describe();
    Frames(30);

    // The first dock's upgrades until the second dock is offered.
    for (int32_t round = 0; round < 200 && second.Status() < DockStatus::WAIT_FOR_CLEAR_DEBRIS_START; ++round)
    {
        Frames(30, 1.0);
        TapShown("Production UI/Boost");
        TapShown("Stable UI/Boost"); // sends the waggons while the stable has no captain
        TapShown("Active/Boost");
        if (!TapShown("Active/Upgrade"))
            continue;
        Frames(20);
        for (int32_t buys = 0; buys < 50 && TapShown("GuiUpgradeScreenDock/Panel/Upgrade Button/Buy"); ++buys)
            Frames(5);
        TapShown("GuiUpgradeScreenDock/Panel/Close");
        Frames(20);
    }
    ASSERT_EQ(second.Status(), DockStatus::WAIT_FOR_CLEAR_DEBRIS_START)
        << "the first dock at level " << first.Level() << " of " << first.LevelToUnlockNextDock();

    // The clearing is earned by sending the waggons and boosting the farm and the quay, as a player
    // at the top of the port does.
    const Ostrel::Game::Currency price = second.DebrisClearPrice();
    const auto& user = Ostrel::Game::GameServices::User();
    for (int32_t round = 0; round < 600 && !user->HasEnough(price); ++round)
    {
        TapShown("Stable UI/Boost");
        TapShown("Production UI/Boost");
        TapShown("Active/Boost");
        Frames(10, 1.0);
    }
    ASSERT_TRUE(user->HasEnough(price)) << "the waggons never brought the clearing price";

    // The second dock: the player scrolls down the quay to its clearing offer and takes it.
    ASSERT_TRUE(ScrollTo("Waiting For Clear Debris/Clear Debris")) << Describe();
    ASSERT_TRUE(TapShown("Waiting For Clear Debris/Clear Debris")) << Describe();
    Frames(30);
    EXPECT_GT(second.Status(), DockStatus::WAIT_FOR_CLEAR_DEBRIS_START) << Describe();
}

} // namespace GameTests
