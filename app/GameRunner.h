#pragma once

#include "Game/Loading/LoadingScene.h"
#include "Game/MainScene.h"
#include "engine/Core/LaunchOptions.h"

namespace App
{

// The name of the game's main scene.
inline constexpr const char* MainSceneName = Ostrel::Game::MainScene::NAME;
// The scene the game starts in.
inline constexpr const char* LoadingSceneName = Ostrel::Game::LoadingScene::NAME;

// Runs the game with parsed flags until it quits; returns the process exit status (1 when the
// game cannot draw or a screenshot asked for could not be written, 2 for an unknown scene).
int RunGame(const Engine::LaunchOptions& options);

} // namespace App
