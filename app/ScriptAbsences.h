#pragma once

#include "engine/Core/LaunchOptions.h"

namespace App
{

// Runs the game with parsed flags. A script with an absence step plays as a player would: each
// start is a process of its own, so the next one begins afresh as after a real quit. This process
// then only waits: it starts the game, and when the game quits for an absence it starts it again
// on the same data folder, the script going on at the next step with its calendar moved on.
// Returns the exit status of the last start (that of the game itself without an absence step).
int RunWithAbsences(const Engine::LaunchOptions& options);

} // namespace App
