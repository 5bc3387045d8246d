#pragma once

#include "SceneUI/WorldMap/MarkerParts.h"
#include "SceneUI/WorldMap/TownStarProgress.h"
#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class MeshText;
class SpriteRenderer;
} // namespace Engine

namespace Ostrel::Game
{
class WorldMap;
class WorldMapPin;
} // namespace Ostrel::Game

namespace SceneUI
{

class ExpeditionUI;

// A town's marker on the world map over its pin: the star bar while the player lacks stars (with
// the count-up when stars were earned since the last look, then the lock's animation), the price
// with its badge once the stars are there (the badge when the player can pay), the tier once the
// town is open, and "coming soon" for a pin whose town is not configured. The pin keeps the taps.
// Main thread only.
class TownUI final : public Engine::Component
{
public:
    // The star bar, price or tier beside the pin (on the right of its flag), marker-local: clear of
    // the names under the pins and of the HUD's bars in the map's first view.
    static constexpr Engine::Vector2 PART_OFFSET{165.0f, 70.0f};

    TownUI() = default;
    TownUI(const TownUI&) = default;

    // Makes the marker's parts under the pin.
    static TownUI& Attach(Ostrel::Game::WorldMapPin& pin, Ostrel::Game::WorldMap& map);

    // The game-start step, with the player's stars.
    void GameStart(int32_t stars);
    void OnWorldMapActivation(int32_t stars);
    void OnWorldMapDeactivation();
    // The tier label in the new language.
    void OnLanguageChanged();
    // One frame of world-map time.
    void Step(float deltaTime);

    TownUIState State() const { return m_Progress.State(); }
    int32_t ShownStars() const { return m_Progress.ShownStars(); }
    bool BadgeShown() const;
    // The offline-earnings glow shown (None while no glow is up).
    TownGlow GlowShown() const { return m_Glow; }
    // The tier label of an open town, and the picture of its cargo beside it.
    std::string TierLabel() const;
    const std::string& CargoPicture() const { return m_CargoPicture; }
    const Ostrel::Game::Currency& UnlockCost() const { return m_UnlockCost; }
    // The town of the marker (its pin's port).
    const Ostrel::Shared::SettingsID& ID() const;
    // The town's destination markers, slot i at index i.
    const std::vector<ExpeditionUI*>& Expeditions() const { return m_Expeditions; }
    void SetExpeditions(std::vector<ExpeditionUI*> expeditions) { m_Expeditions = std::move(expeditions); }

private:
    bool TownUnlocked() const;
    void CheckPrice();
    void CheckGlow();
    void ShowGlow(TownGlow glow);
    // The tier part's icon: the town's main commodity.
    void ShowCargo();
    void Show();

    Ostrel::Game::WorldMapPin* m_Pin = nullptr;
    std::vector<ExpeditionUI*> m_Expeditions;
    Ostrel::Game::WorldMap* m_Map = nullptr;
    TownStarProgress m_Progress;
    Ostrel::Game::Currency m_UnlockCost;
    int32_t m_Tier = 0;
    bool m_Known = false;
    bool m_Active = false;
    bool m_Affordable = false;
    float m_PriceTimer = 0.0f;
    // The glow check runs from an activation in which the town is open.
    bool m_GlowRunning = false;
    float m_GlowTimer = 0.0f;
    TownGlowWatch m_GlowWatch;
    TownGlow m_Glow = TownGlow::None;
    Engine::GameObject* m_Glows[3] = {};
    MarkerStarPart m_Stars;
    MarkerShownKey m_Shown;
    Engine::GameObject* m_PricePart = nullptr;
    Engine::MeshText* m_PriceLabel = nullptr;
    Engine::GameObject* m_Badge = nullptr;
    Engine::GameObject* m_TierPart = nullptr;
    Engine::MeshText* m_TierLabel = nullptr;
    Engine::SpriteRenderer* m_Cargo = nullptr;
    std::string m_CargoPicture;
};

} // namespace SceneUI
