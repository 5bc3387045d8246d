#pragma once

namespace Engine
{
class Scene;
}

namespace Ostrel::Game
{

// The "ads-demo" scene, built from the same builders as the game's widgets: a small HUD with the
// special ad slot (unlocked, offering its offers from the generic settings), a rewarded-ad button
// that pays a few gems, and buttons that open the feedback screen and the rate-me question. The ads
// are the installed ads service (the local overlay unless a test installs another); the scene
// drives the ads manager, the slot and its screen manager itself (no game root exists in it).
class GuiAdsDemo
{
public:
    static constexpr const char* SceneName = "ads-demo";

    // Registers the scene (once).
    static void Register();
    static void BuildScene(Engine::Scene& scene);
};

} // namespace Ostrel::Game
