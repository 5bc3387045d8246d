#pragma once

// A scripted player of the shipped first town that plays by taps and drags alone: it looks for the
// buttons the town's panels and the screens show and taps their centres on the screen, as a person
// would. The fixture runs the game with the real HUD, screens, overlays, flyovers, objectives and
// the stand-in tutorial, and writes down every warning and error the game logs meanwhile.
#include "GameFixture.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/ShownObjects.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"

#include <algorithm>
#include <cmath>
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

    // The warnings and errors the game logged, "<kind>: <line>".
    std::vector<std::string> Problems;
    int32_t Taps = 0;

private:
    int32_t m_Hook = 0;
};

} // namespace GameTests
