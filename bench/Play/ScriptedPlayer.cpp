/*
 * Turns names of GUI objects into finger input on the running game. ShownButtons scans the
 * canvases afresh and gives screen positions with object paths; Tap, WaitFor and ScrollTo pick
 * from that list by the tail of the path, and the play methods are built on these three. Positions
 * are not kept between calls, because a frame played can move, hide or remove a button. Most steps
 * also play frames, so game time passes while the script acts and the order of its steps matters.
 */
#include "bench/Play/ScriptedPlayer.h"

#include "bench/Play/PlayedGame.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

namespace PlayBench
{

namespace
{
// Tails of object paths, matched exactly by EndsWith. The parent's name tells apart buttons whose
// own names are equal, such as the three called Upgrade. After an object is renamed, its lookup
// fails just as if the button were not shown.
constexpr const char* BUILD = "Waiting For Build/Build";
constexpr const char* BUILDING = "In Building/Building/Button";
constexpr const char* CLEAR = "Waiting For Clear Debris/Clear Debris";
constexpr const char* SHIP_ITEM = "Ship Item(Clone)";
constexpr const char* DOCK_UPGRADE = "Active/Upgrade";
constexpr const char* FARM_UPGRADE = "Production UI/Upgrade";
constexpr const char* STABLE_UPGRADE = "Stable UI/Upgrade";
// The sends and boosts a player taps while the port works, every SEND_EVERY seconds.
constexpr const char* SENDS[] = {"Production UI/Boost", "Stable UI/Boost",   "Active/Boost",
                                 "Go Workers/Body",     "Send Waggons/Body", "Send Workers/Body"};
constexpr int32_t FRAMES_PER_SECOND = 30;
constexpr int32_t ROUND_SECONDS = 10;
constexpr int32_t SEND_EVERY = 2;
} // namespace

std::vector<ScriptedPlayer::Shown> ScriptedPlayer::ShownButtons(bool onScreenOnly, bool takingTapsOnly)
{
    std::vector<Shown> shown;
    const float width = float(Engine::Screen::Width());
    const float height = float(Engine::Screen::Height());
    for (Engine::Canvas* canvas : Engine::Canvas::AllCanvases())
    {
        if (!canvas->IsRootCanvas())
            continue;
        for (Engine::Button* button : canvas->GetGameObject().GetComponentsInChildren<Engine::Button>())
        {
            // Leaving out disabled buttons is one way the repeated taps below come to an end: Tap
            // returns false once its button is disabled or hidden.
            if ((takingTapsOnly && !button->IsInteractable()) || !button->GetGameObject().ActiveInHierarchy())
                continue;
            const auto* rect = button->GetGameObject().GetComponent<Engine::RectTransform>();
            if (rect == nullptr)
                continue;
            const auto corners = rect->WorldCorners();
            // Corners 0 and 2 lie opposite each other, so their mean is the centre. Without an
            // event camera it is used as a screen position as it stands.
            Engine::Vector3 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                                   0.0f};
            if (const Engine::Camera* camera = canvas->EventCamera())
                centre = camera->WorldToScreenPoint(centre);
            if (onScreenOnly && (centre.x < 0.0f || centre.y < 0.0f || centre.x > width || centre.y > height))
                continue;
            std::string path = button->GetGameObject().Name();
            // The path grows from the button upwards and stops once it has 120 characters, so a
            // deep one loses its top while the tail that EndsWith compares stays whole.
            for (const Engine::Transform* up = button->GetTransform().Parent();
                 up != nullptr && path.size() < 120; up = up->Parent())
                path = up->GetGameObject().Name() + "/" + path;
            shown.push_back({{centre.x, centre.y}, std::move(path)});
        }
    }
    return shown;
}

bool ScriptedPlayer::EndsWith(const std::string& path, const std::string& name)
{
    // The tail must begin at a whole object name: "Active/Upgrade" matches "Dock/Active/Upgrade"
    // but not "Dock/InActive/Upgrade", where the character before the tail is 'n' and not '/'.
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

bool ScriptedPlayer::IsShown(const std::string& name)
{
    const std::vector<Shown> shown = ShownButtons();
    return std::any_of(shown.begin(), shown.end(),
                       [&](const Shown& button) { return EndsWith(button.Path, name); });
}

bool ScriptedPlayer::Tap(const std::string& name)
{
    for (const Shown& button : ShownButtons())
    {
        if (!EndsWith(button.Path, name))
            continue;
        // Down and up each get a frame of their own, so a tap costs two frames. The position is a
        // copy, still usable if the first frame removes the button. True means that the finger
        // went down and up there, not that the game reacted.
        Engine::Input::FingerDown(0, button.At);
        m_Game.Frame();
        Engine::Input::FingerUp(0, button.At);
        m_Game.Frame();
        ++m_Taps;
        return true;
    }
    return false;
}

bool ScriptedPlayer::WaitFor(const std::string& name, int32_t seconds)
{
    // Looks before it plays, so a button that is already shown costs no game time.
    for (int32_t i = 0; i < seconds; ++i)
    {
        if (IsShown(name))
            return true;
        m_Game.Frame(1.0);
    }
    return false;
}

bool ScriptedPlayer::ChooseShip()
{
    if (!WaitFor(SHIP_ITEM, 5))
        return false;
    // The ship choice takes taps once it has opened.
    for (int32_t tries = 0; tries < 10 && Tap(SHIP_ITEM); ++tries)
        m_Game.Frames(30);
    // The item's disappearance is the sign that the choice was taken; while it stays shown the
    // loop taps again, up to ten times.
    return !IsShown(SHIP_ITEM);
}

bool ScriptedPlayer::ScrollTo(const std::string& name)
{
    const Engine::Vector2 centre{float(Engine::Screen::Width()) * 0.5f,
                                 float(Engine::Screen::Height()) * 0.5f};
    // Measures again after each drag instead of trusting the distance dragged. With a screen 1080
    // high and the button at y 100, dy is 440, cut to 300, and the finger goes from 540 to 840 in
    // ten steps of 30. If the button follows fully it is then at 400, dy is 140 and the search
    // ends.
    for (int32_t drags = 0; drags < 20; ++drags)
    {
        float dy = 0.0f;
        bool found = false;
        // Both filters are off, since the button sought may be outside the screen or disabled for
        // now.
        for (const Shown& button : ShownButtons(false, false))
        {
            if (!found && EndsWith(button.Path, name))
            {
                dy = std::clamp(centre.y - button.At.y, -300.0f, 300.0f);
                found = true;
            }
        }
        if (!found)
            return false;
        if (std::abs(dy) < 150.0f)
            return true;
        Engine::Vector2 finger = centre;
        Engine::Input::FingerDown(0, finger);
        m_Game.Frame();
        for (int32_t step = 0; step < 10; ++step)
        {
            finger.y += dy / 10.0f;
            Engine::Input::FingerMoved(0, finger);
            m_Game.Frame();
        }
        m_Game.Frames(10);
        Engine::Input::FingerUp(0, finger);
        m_Game.Frames(60);
    }
    return false;
}

void ScriptedPlayer::BuyUpgrades(const std::string& open, const std::string& screen)
{
    if (!Tap(open))
        return;
    m_Game.Frames(20);
    // Buys until the button no longer takes taps; the limit of 50 keeps the loop finite.
    for (int32_t buys = 0; buys < 50 && Tap(screen + "/Panel/Upgrade Button/Buy"); ++buys)
        m_Game.Frames(5);
    // The tutorial's free captain, which the dock's screen waits for before it can be closed.
    if (Ostrel::Game::GameServices::BlackBoard().CaptainBuyForFree() && Tap("Captain Button") &&
        WaitFor("Captain Item(Clone)", 5))
    {
        Tap("Captain Item(Clone)");
        m_Game.Frames(20);
    }
    Tap(screen + "/Panel/Close");
    m_Game.Frames(20);
}

bool ScriptedPlayer::PlayFirstMinutes(std::string& failed)
{
    m_Game.Frames(10);
    if (!Tap(BUILD))
        return failed = "the first dock's build offer", false;
    if (!WaitFor(BUILDING, 2))
        return failed = "the first dock's building", false;
    // Taps the building dock until its button goes away, at most 100 times.
    for (int32_t taps = 0; taps < 100 && Tap(BUILDING); ++taps)
        m_Game.Frames(3);
    if (!ChooseShip())
        return failed = "the ship choice", false;
    // The tutorial opens the farm's send button a few seconds after the ship came in.
    if (!WaitFor("Production UI/Go Workers/Body", 120))
        return failed = "the first ship coming in", false;
    Tap("Production UI/Go Workers/Body");
    // Its help step: taps on the working farm.
    for (int32_t taps = 0; taps < 40 && Tap("Production UI/Boost"); ++taps)
        m_Game.Frames(3);
    return true;
}

void ScriptedPlayer::PlayRound()
{
    ++m_Rounds;
    // Once a minute back to the farm at the top of the port.
    if (m_Rounds % 6 == 0)
        ScrollTo(FARM_UPGRADE);
    // Sends fall on seconds 0, 2, 4, 6 and 8. Taps play frames of their own, so with all six
    // buttons shown the loop takes 300 + 5 * 6 * 2 = 360 frames.
    for (int32_t second = 0; second < ROUND_SECONDS; ++second)
    {
        if (second % SEND_EVERY == 0)
        {
            for (const char* send : SENDS)
                Tap(send);
        }
        m_Game.Frames(FRAMES_PER_SECOND);
    }
    // The upgrades, the lowest of the farm, the stable and the first dock first (the port moves
    // its goods no faster than its slowest unit), as far as the money goes.
    SimPort& port = m_Game.Port();
    struct Offer
    {
        int32_t Level;
        const char* Open;
        const char* Screen;
    };
    std::vector<Offer> offers{{port.Production().Level(), FARM_UPGRADE, "GuiUpgradeScreenProduction"},
                              {port.Stable().Level(), STABLE_UPGRADE, "GuiUpgradeScreenStable"}};
    if (!port.Docks().empty())
        offers.push_back({port.Docks()[0]->Level(), DOCK_UPGRADE, "GuiUpgradeScreenDock"});
    // Stable, so equal levels keep the order farm, stable, dock: levels 12, 9 and 9 give stable,
    // dock, farm. The levels are read once, so purchases do not change the order within a round.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const Offer& a, const Offer& b) { return a.Level < b.Level; });
    for (const Offer& offer : offers)
        BuyUpgrades(offer.Open, offer.Screen);

    // The next dock, as soon as its clearing or its building is affordable.
    const auto& user = Ostrel::Game::GameServices::User();
    for (const auto& dock : m_Game.Port().Docks())
    {
        if (dock->Status() == DockStatus::WAIT_FOR_CLEAR_DEBRIS_START &&
            user->HasEnough(dock->DebrisClearPrice()))
        {
            if (ScrollTo(CLEAR))
                Tap(CLEAR);
            // Ends the search even if the button was not reached, so a round tries at most one
            // dock. It also avoids walking on through the docks after frames have been played.
            break;
        }
        if (dock->Status() == DockStatus::WAIT_FOR_BUILD_START && user->HasEnough(dock->DockBuildPrice()))
        {
            if (ScrollTo(BUILD) && Tap(BUILD) && WaitFor(BUILDING, 2))
            {
                for (int32_t taps = 0; taps < 100 && Tap(BUILDING); ++taps)
                    m_Game.Frames(3);
                ChooseShip();
            }
            break;
        }
    }
}

} // namespace PlayBench
