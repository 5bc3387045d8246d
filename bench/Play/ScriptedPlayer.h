#pragma once

// A player who plays by taps and drags alone: it finds the buttons the town's panels and screens
// show by the names of their objects and taps their centres on the screen. It plays the first town
// as a new player led by the tutorial does (the first dock built and its ship chosen, the farm's
// workers sent and helped) and then keeps playing: it sends and boosts every few seconds, buys the
// upgrades the tutorial has opened and the new docks it can afford, and hires the free captain.

#include "engine/Core/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PlayBench
{

class PlayedGame;

class ScriptedPlayer
{
public:
    explicit ScriptedPlayer(PlayedGame& game) : m_Game(game) {}

    // The first minutes: the first dock built, its ship chosen and come in, the farm's workers
    // sent and helped. False (with the step that failed) when a step could not be done.
    bool PlayFirstMinutes(std::string& failed);
    // One round of ongoing play, about ten seconds of game time: sends and boosts every other second,
    // then buys what it can (dock and farm upgrades, a new dock's clearing and building).
    void PlayRound();

    int64_t Taps() const { return m_Taps; }

private:
    struct Shown
    {
        Engine::Vector2 At;
        std::string Path;
    };

    // The buttons a player sees: on an enabled root canvas, active, taking taps (when asked),
    // inside the screen (when asked), with their paths of object names.
    static std::vector<Shown> ShownButtons(bool onScreenOnly = true, bool takingTapsOnly = true);
    static bool EndsWith(const std::string& path, const std::string& name);
    static bool IsShown(const std::string& name);

    // Taps the first shown button of that name; false when none is shown.
    bool Tap(const std::string& name);
    // Plays on (a second of game time a frame) until a button of that name is shown.
    bool WaitFor(const std::string& name, int32_t seconds);
    bool ChooseShip();
    // Drags the town until the button of that name (somewhere in the town) is on the screen.
    bool ScrollTo(const std::string& name);
    void BuyUpgrades(const std::string& open, const std::string& screen);

    PlayedGame& m_Game;
    int64_t m_Taps = 0;
    int64_t m_Rounds = 0;
};

} // namespace PlayBench
