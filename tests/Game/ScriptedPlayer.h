#pragma once

// A scripted player of the shipped first town that plays by taps and drags alone: it looks for the
// buttons the town's panels and the screens show and taps their centres on the screen, as a person
// would. The fixture runs the game with the real HUD, screens, overlays, flyovers and objectives,
// the tutorial's steps or the town's controls open from the start, and writes down every warning
// and error the game logs meanwhile.
#include "GameFixture.h"

#include "Features/Tutorial/Overlay/TutorialOverlayDirector.h"
#include "Features/Tutorial/TutorialStepValue.h"
#include "Port/GameCamera.h"
#include "Port/Life/ChestVisual.h"
#include "Port/Life/LifeTown.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Units/SimDock.h"
#include "User/Components/UserWorld.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/ShownObjects.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace GameTests
{

class ScriptedPlayerFixture : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Silent, as the headless game plays (a machine without a sound device is warned of).
        Engine::AudioSystem::SetDriver("dummy");
        PlayWithShippedScreens(Parts);
        m_Hook = Engine::Debug::Subscribe(
            [this](Engine::LogType type, std::string_view line)
            {
                if (type != Engine::LogType::Info)
                    Problems.push_back(std::string(Engine::ToString(type)) + ": " + std::string(line));
            });
    }

    // The parts the player plays with (a test sets them in its constructor): by default the town's
    // controls are open from the start, with the first objective.
    ShippedParts Parts{true, false, true};

    void TearDown() override
    {
        Engine::Debug::Unsubscribe(m_Hook);
        GameFixture::TearDown();
    }

    using MainScene = Ostrel::Game::MainScene;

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

    // A tap: the finger down in one frame and up in the next, one frame step each.
    void Tap(Engine::Vector2 at, double frame = 1.0 / 30.0)
    {
        Engine::Input::FingerDown(0, at);
        Frame(frame);
        Engine::Input::FingerUp(0, at);
        Frame(frame);
        ++Taps;
    }

    // Taps the first shown button of that name (whose path holds within, when given); false when
    // none is shown.
    bool TapShown(const std::string& name, double frame = 1.0 / 30.0, const std::string& within = {})
    {
        for (const Shown& button : ShownButtons())
        {
            if (!EndsWith(button.Path, name) || button.Path.find(within) == std::string::npos)
                continue;
            Tap(button.At, frame);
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

    static bool IsShown(const std::string& name, const std::string& within = {})
    {
        for (const Shown& button : ShownButtons())
        {
            if (EndsWith(button.Path, name) && button.Path.find(within) != std::string::npos)
                return true;
        }
        return false;
    }

    // Drags the town until the button of that name (whose path holds within, when given) is on
    // the screen: toward it while it is shown somewhere in the town, else down the quay, where the
    // new docks come.
    bool ScrollTo(const std::string& name, int32_t limit = 20, const std::string& within = {})
    {
        const Engine::Vector2 centre{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
        for (int32_t drags = 0; drags < limit; ++drags)
        {
            // While a hint blocks the town's scrolling the overlay has brought its control into
            // view: the button is reached when it is on the screen.
            if (ScrollingBlocked())
                return IsShown(name, within);
            float dy = DOWN_THE_QUAY;
            for (const Shown& button : ShownButtons(false, false))
            {
                if (EndsWith(button.Path, name) && button.Path.find(within) != std::string::npos)
                    dy = std::clamp(centre.y - button.At.y, -300.0f, 300.0f);
            }
            if (std::abs(dy) < 150.0f)
                return true;
            Drag(centre, dy);
        }
        return false;
    }

    // A finger drag of dy screen pixels from the point, held still a moment before it lifts.
    void Drag(Engine::Vector2 from, float dy)
    {
        Engine::Vector2 finger = from;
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

    // Plays on (a second of game time a frame) until a button of that name is shown.
    bool WaitFor(const std::string& name, int32_t seconds)
    {
        for (int32_t i = 0; i < seconds; ++i)
        {
            if (IsShown(name))
                return true;
            Frame(1.0);
        }
        return false;
    }

    // The screen centre of the first shown button of that name, or none.
    static std::optional<Engine::Vector2> CentreOf(const std::string& name)
    {
        for (const Shown& button : ShownButtons())
        {
            if (EndsWith(button.Path, name))
                return button.At;
        }
        return std::nullopt;
    }

    // ---- the tutorial's order, by taps --------------------------------------------------------

    // The tutorial's step the player's record holds (the current one).
    static int32_t SavedStep()
    {
        return Ostrel::Game::Game::User()->Get<Ostrel::Game::UserWorld>()->Data().TutorialSetup.CurrentStep;
    }

    // The first dock built by taps, its ship taken and come in.
    bool BuildTheFirstDock()
    {
        if (!TapShown("Waiting For Build/Build") || !WaitFor("In Building/Building/Button", 2))
            return false;
        for (int32_t taps = 0; taps < 100 && TapShown("In Building/Building/Button"); ++taps)
            Frames(3);
        if (!ChooseShip())
            return false;
        const ::SimDock& first = *Ostrel::Game::Game::Instance()->ActiveTown()->SimPort()->Docks()[0];
        for (int32_t seconds = 0; seconds < 120 && !first.IsActiveOrRebuilding(); ++seconds)
            Frame(1.0);
        return first.IsActiveOrRebuilding();
    }

    // One round of work by the buttons shown: the farm's workers sent or helped, the waiting waggon
    // and the dock's workers sent or helped (the weak farm's ad offer closed); then a second of play.
    // With stop, no further tap once it holds (a hint came up meanwhile).
    void KeepWorking(const std::function<bool()>& stop = {})
    {
        const auto tap = [&](const char* name) { return !(stop && stop()) && TapShown(name); };
        // The weak farm's ad offer is declined.
        tap("Low Production Hint/Close");
        if (!tap("Production UI/Go Workers/Body"))
            tap("Production UI/Boost");
        if (!tap("Stable UI/Send Waggons/Body"))
            tap("Stable UI/Boost");
        if (!tap("Send Workers/Body"))
            tap("Active/Boost");
        Frame(1.0);
    }

    // Plays on (rounds of work, a second of game time each) until done holds, at most seconds.
    bool PlayUntil(const std::function<bool()>& done, int32_t seconds)
    {
        for (int32_t i = 0; i < seconds; ++i)
        {
            if (done())
                return true;
            KeepWorking();
        }
        return done();
    }

    // The farm's send and help, the waggon and the dock's send and help: each button once its
    // step shows it, until the dock's upgrade step; false when the steps stop on the way.
    bool PlayTheFarmAndTheQuay()
    {
        using Step = Ostrel::Game::TutorialStepValue;
        for (int32_t i = 0; i < 1000; ++i)
        {
            const auto step = Step(SavedStep());
            const char* button = step == Step::FARM_START         ? "Production UI/Go Workers/Body"
                                 : step == Step::FARM_HELP        ? "Production UI/Boost"
                                 : step == Step::SEND_WAGGON      ? "Stable UI/Send Waggons/Body"
                                 : step == Step::SEND_DOCK_WORKER ? "Send Workers/Body"
                                 : step == Step::DOCK_HELP        ? "Active/Boost"
                                                                  : nullptr;
            if (button == nullptr)
                return step == Step::DOCK_UPGRADE;
            if (!TapShown(button))
                KeepWorking();
        }
        return false;
    }

    // The unit's upgrade screen opened from its panel button (whose path holds within, when given),
    // up to buys levels bought, closed; false when the screen did not open.
    bool Upgrade(const std::string& panel, const std::string& screen, int32_t buys,
                 const std::string& within = {})
    {
        if (!TapShown(panel, 1.0 / 30.0, within))
            return false;
        Frames(20);
        for (int32_t i = 0; i < buys && TapShown(screen + "/Panel/Upgrade Button/Buy"); ++i)
            Frames(5);
        TapShown(screen + "/Panel/Close");
        Frames(20);
        return true;
    }
    bool UpgradeTheDock(int32_t buys) { return Upgrade("Active/Upgrade", "GuiUpgradeScreenDock", buys); }
    // The farm's, the stable's and the first dock's upgrades, as far as the money goes.
    void UpgradeAll(int32_t buys)
    {
        Upgrade("Production UI/Upgrade", "GuiUpgradeScreenProduction", buys);
        Upgrade("Stable UI/Upgrade", "GuiUpgradeScreenStable", buys);
        UpgradeTheDock(buys);
    }

    // The captain the tutorial offers for free, hired from the first dock's upgrade screen.
    bool HireTheFreeCaptain()
    {
        if (!Ostrel::Game::GameServices::BlackBoard().CaptainBuyForFree() || !TapShown("Active/Upgrade"))
            return false;
        Frames(20);
        if (!TapShown("Captain Button", 1.0 / 30.0, "GuiUpgradeScreenDock") ||
            !WaitFor("Captain Item(Clone)", 5))
            return false;
        TapShown("Captain Item(Clone)");
        Frames(20);
        for (int32_t i = 0; i < 5 && TapShown("Close", 1.0 / 30.0, "GuiUpgradeScreenDock"); ++i)
            Frames(20);
        return !Ostrel::Game::GameServices::BlackBoard().CaptainBuyForFree();
    }

    // The first chest the town shows, tapped where it floats, opened on the chest screen and its
    // rewards claimed without the ad.
    bool OpenTheFirstChest(Ostrel::Game::Game& game)
    {
        auto* spawner = game.ActiveTown()
                            ->Port()
                            ->GetGameObject()
                            .GetComponentInChildren<Ostrel::Game::ChestVisualSpawner>();
        if (spawner == nullptr)
            return false;
        for (int32_t i = 0;
             i < 10 && (spawner->ActiveChests().empty() || !spawner->ActiveChests()[0]->MoveFinished()); ++i)
            Frames(30);
        if (spawner->ActiveChests().empty() || !ScrollTo(spawner->ActiveChests()[0]->ActualPosition()))
            return false;
        // Where the hint points, when one shows (only the control under it reacts), else the chest.
        const Engine::Vector3 chest =
            game.Camera()->ActiveCamera()->WorldToScreenPoint(spawner->ActiveChests()[0]->ActualPosition());
        Tap(HintedPoint().value_or(Engine::Vector2{chest.x, chest.y}));
        Frames(5);
        return ClaimTheOpenedChest();
    }

    // The chest screen that opens: the chest opened by its button and its rewards claimed without
    // the ad; false when the screen or its buttons do not show.
    bool ClaimTheOpenedChest()
    {
        if (!WaitFor("Open Button", 5) || !TapShown("Open Button"))
            return false;
        for (int32_t i = 0; i < 300 && !IsShown("Ok No Ads"); ++i)
            Frame();
        if (!TapShown("Ok No Ads"))
            return false;
        Frames(30);
        return true;
    }

    // The tutorial's overlay shown now, or none.
    static const Ostrel::Game::GuiTutorialStep* ShownOverlay()
    {
        const Ostrel::Game::GuiTutorialDirector* director = Ostrel::Game::GuiTutorialDirector::Instance();
        const Ostrel::Game::GuiTutorialStep* step = director != nullptr ? director->ActiveStep() : nullptr;
        return step != nullptr && step->IsActive() ? step : nullptr;
    }

    // The middle of the control the shown hint points at (the hand's tip touches its edge), or none
    // while no hand shows.
    static std::optional<Engine::Vector2> HintedPoint()
    {
        const Ostrel::Game::GuiTutorialStep* step = ShownOverlay();
        if (step == nullptr)
            return std::nullopt;
        const Ostrel::Game::TutorialHint& hint = step->Hint(Ostrel::Game::TutorialHintSlot::Main);
        if (!hint.Shown || hint.Bubble)
            return std::nullopt;
        return Engine::Vector2{hint.Around.x + hint.Around.width * 0.5f,
                               hint.Around.y + hint.Around.height * 0.5f};
    }

    // A shown hint keeps the town from scrolling.
    static bool ScrollingBlocked()
    {
        const Ostrel::Game::GuiTutorialStep* step = ShownOverlay();
        return step != nullptr && step->DisableScrolling();
    }

    // Drags the town until the world point is near the middle of the screen.
    bool ScrollTo(Engine::Vector3 world, int32_t limit = 20)
    {
        const Engine::Vector2 centre{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
        for (int32_t drags = 0; drags < limit; ++drags)
        {
            const Engine::Vector3 at =
                Ostrel::Game::Game::Instance()->Camera()->ActiveCamera()->WorldToScreenPoint(world);
            if (ScrollingBlocked())
                return at.y > 0.0f && at.y < float(Engine::Screen::Height());
            const float dy = std::clamp(centre.y - at.y, -300.0f, 300.0f);
            if (std::abs(dy) < 150.0f)
                return true;
            Drag(centre, dy);
        }
        return false;
    }

    // The warnings and errors the game logged, "<kind>: <line>".
    std::vector<std::string> Problems;
    int32_t Taps = 0;

private:
    int32_t m_Hook = 0;
};

} // namespace GameTests
