#pragma once

#include "Shared/SettingsID.h"
#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine
{
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class RaceContext;

// The player's place after a race, with the race chest of a podium place to claim (in the chest
// screen) or an OK without one. The result callback runs exactly once: at the claim with a chest,
// at closing without one. The back key does not close it.
class GuiRaceFinishScreen final : public GuiScreen
{
public:
    struct Parts
    {
        Shared::LocalizedText* Position = nullptr;
        Engine::GameObject* WithReward = nullptr;
        Engine::GameObject* WithoutReward = nullptr;
        Engine::Image* RewardImage = nullptr;
        GuiButton* ClaimButton = nullptr;
        GuiButton* OkButton = nullptr;
        Engine::GameObject* TextReward = nullptr;
        Engine::GameObject* TextNoReward = nullptr;
    };

    GuiRaceFinishScreen() = default;
    explicit GuiRaceFinishScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetContext(RaceContext* context) { m_Context = context; }

    // reward is the player's 0-based place.
    void SetData(int32_t reward, std::function<void()> callback);
    void OnClaimButton();
    const std::optional<Shared::SettingsID>& RewardID() const { return m_RewardID; }

    bool IsClosedByBackButton() const override { return false; }
    void OnInitialize() override;
    void OnActivated() override;
    void OnClosed() override;

private:
    void Claimed();

    Parts m_Parts;
    RaceContext* m_Context = nullptr;
    std::optional<Shared::SettingsID> m_RewardID;
    bool m_Claimed = false;
    bool m_Claiming = false;
    std::function<void()> m_Callback;
};

} // namespace Ostrel::Game
