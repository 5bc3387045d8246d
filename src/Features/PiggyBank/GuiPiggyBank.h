#pragma once

#include "UI/GuiGame/Hud/HudWidgets.h"
#include "engine/Core/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
class Image;
class Slider;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GeneralReward;
class GuiButton;

// The piggy bank on the HUD's action bar: the level's gem reward, the stars over the threshold
// and a glow when full. Pressed before it is full it explains itself; full, it opens the breaking
// screen. It repaints only what changed.
class GuiPiggyBank final : public Engine::Component, public IGuiPiggyBank
{
public:
    using RewardList = std::vector<std::unique_ptr<GeneralReward>>;

    struct Parts
    {
        GuiButton* Button = nullptr;
        Engine::GameObject* RewardReadyEffect = nullptr;
        Engine::Image* RewardIcon = nullptr;
        Shared::LocalizedText* RewardValue = nullptr;
        Engine::Slider* StarProgress = nullptr;
        Shared::LocalizedText* StarLabel = nullptr;
    };
    // The player's piggy as the widget reads it, and the two screens it opens.
    struct Host
    {
        std::function<int32_t()> Level;
        std::function<int32_t()> Stars;
        std::function<int32_t()> Threshold;
        std::function<const RewardList*()> Rewards;
        std::function<void()> OpenPopup;
        std::function<void()> OpenScreen;
    };

    explicit GuiPiggyBank(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetHost(Host host) { m_Host = std::move(host); }

    void GameInit() override;
    void UpdatePiggy(float delay) override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnPressed();

    bool RefreshPending() const { return m_DelayedTimer >= 0.0; }
    int32_t ShownStars() const { return m_CurrentStars; }

protected:
    void OnEnable() override;

private:
    bool HasData() const;
    void Refresh();
    void RefreshReward();
    void RefreshReadyEffect();

    Parts m_Parts;
    Host m_Host;
    double m_Clock = 0.0;
    double m_DelayedTimer = -1.0;
    int32_t m_PiggyLevel = -1;
    int32_t m_CurrentStars = -1;
    bool m_Initialized = false;
    int32_t m_Handle = 0;
};

} // namespace Ostrel::Game
