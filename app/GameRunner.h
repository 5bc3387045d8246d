#pragma once

#include "Game/Loading/LoadingScene.h"
#include "Game/MainScene.h"
#include "engine/Core/LaunchOptions.h"

#include <cstddef>
#include <optional>

namespace App
{

// The name of the game's main scene.
inline constexpr const char* MainSceneName = Ostrel::Game::MainScene::NAME;
// The scene the game starts in.
inline constexpr const char* LoadingSceneName = Ostrel::Game::LoadingScene::NAME;

// Where a scripted run starts after the player's absence: the index of the step the script goes
// on at, and the seconds its calendar has moved on since the script's first start.
struct ScriptResume
{
    size_t Step = 0;
    double Clock = 0.0;
};

// How a run ended: the process exit status (1 when the game cannot draw or a screenshot asked for
// could not be written, 2 for an unknown scene, 3 for a script that failed) and, when the script's
// player went away, where the next start goes on.
struct RunOutcome
{
    RunOutcome(int status = 0) : Status(status) {}

    int Status = 0;
    std::optional<ScriptResume> Next;
};

// Runs the game with parsed flags until it quits; a script starts where resume says.
RunOutcome RunGame(const Engine::LaunchOptions& options, const ScriptResume& resume = {});

} // namespace App
