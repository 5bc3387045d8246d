#pragma once

#include "engine/Core/LaunchOptions.h"

namespace App
{

// The name of the game's main scene.
inline constexpr const char* MainSceneName = "Marigold";

// Runs the game with parsed flags until it quits; returns the process exit status.
int RunGame(const Engine::LaunchOptions& options);

} // namespace App
