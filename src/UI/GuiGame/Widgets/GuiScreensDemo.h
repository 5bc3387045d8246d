#pragma once

namespace Engine
{
class Scene;
}

namespace Ostrel::Game
{

// The screen framework's two demo scenes, built from the same builders as the game's screens:
//  - "screens-demo": the main GUI over a small counter bar, with buttons that open the popups and
//    start bursts of flying coins, gems and coal and a plus-amount text;
//  - "start-demo": the loading scene's start screen filling its bar, with a question popup over it
//    once the bar is full.
// Each drives its screen manager itself (no game root exists in them).
class GuiScreensDemo
{
public:
    static constexpr const char* MainSceneName = "screens-demo";
    static constexpr const char* StartSceneName = "start-demo";
    // Seconds the start screen's bar takes to fill.
    static constexpr float StartFillSeconds = 3.0f;

    // Registers both scenes (once).
    static void Register();
    static void BuildMainScene(Engine::Scene& scene);
    static void BuildStartScene(Engine::Scene& scene);
};

} // namespace Ostrel::Game
