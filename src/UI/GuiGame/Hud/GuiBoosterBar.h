#pragma once

#include "Simulation/Port/BoosterManager.h"
#include "Utils/GameFramework.h"

#include <array>

namespace Engine
{
class GameObject;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

class Booster;

namespace Ostrel::Game
{

// The HUD's row of running global boosters: up to three, each with its strength and its remaining
// time (never under 1 s), checked every 0.5 s. Hidden while a mini-game runs.
class GuiBoosterBar : public GameFramework
{
public:
    static constexpr float UPDATE_PERIOD = 0.5f;
    static constexpr size_t MAX_ITEMS = 3;

    // One booster's place in the bar.
    struct BoosterItem
    {
        Engine::GameObject* m_Group = nullptr;
        Shared::LocalizedText* m_BooostPower = nullptr;
        Shared::LocalizedText* m_Timer = nullptr;
    };
    struct Parts
    {
        Engine::GameObject* Parent = nullptr;
        BoosterItem Booster1;
        BoosterItem Booster2;
        BoosterItem Booster3;
    };
    void SetParts(const Parts& parts) { m_Parts = parts; }

    Priority ObjectPriority() const override { return Priority::GameUI; }
    EventType RegisterFor() const override { return EventType::Update; }
    void GameInit() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;

    // Shows the first three active global boosters of the list; hides the other items.
    void CheckBoosters(const BoosterManager::BoosterList& list);
    const std::array<BoosterItem, MAX_ITEMS>& Items() const { return m_BoosterItems; }

private:
    static void ShowBooster(const BoosterItem& item, const ::Booster* booster);
    void CheckBoosters();

    Parts m_Parts;
    std::array<BoosterItem, MAX_ITEMS> m_BoosterItems{};
    float m_Timer = -1.0f;
    bool m_ParentActive = true;
};

} // namespace Ostrel::Game
