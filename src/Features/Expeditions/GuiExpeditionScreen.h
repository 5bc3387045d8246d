#pragma once

#include "Simulation/Services/IExpeditions.h"
#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <functional>
#include <limits>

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
class IExpeditionScreensHost;

// One expedition on the world map: its town, name, description and picture, its sure reward, its
// picks and the exclusive-ship bonus, and the part of its state: the fleet it needs (locked), the
// send button (available), the countdown (running) or the claim button (finished). While a running
// expedition is shown the screen follows its state changes. The back key closes it.
class GuiExpeditionScreen final : public GuiScreen
{
public:
    struct Parts
    {
        GuiButton* CloseButton = nullptr;
        GuiButton* InfoButton = nullptr;
        GuiButton* SendButton = nullptr;
        GuiButton* ClaimButton = nullptr;
        Shared::LocalizedText* TownName = nullptr;
        Shared::LocalizedText* Name = nullptr;
        Shared::LocalizedText* Description = nullptr;
        Engine::Image* Icon = nullptr;
        Shared::LocalizedText* DurationValue = nullptr;
        Shared::LocalizedText* DurationLabel = nullptr;
        Engine::GameObject* DefaultRewardGroup = nullptr;
        Engine::Image* DefaultRewardImage = nullptr;
        Shared::LocalizedText* DefaultRewardLevel = nullptr;
        Engine::GameObject* DefaultMultiplierGroup = nullptr;
        Shared::LocalizedText* DefaultMultiplierValue = nullptr;
        Shared::LocalizedText* NormalPicks = nullptr;
        Shared::LocalizedText* ExclusivePicks = nullptr;
        Shared::LocalizedText* ExclusiveShips = nullptr;
        Shared::LocalizedText* ExclusiveShipsTown = nullptr;
        Engine::GameObject* LockedPart = nullptr;
        Shared::LocalizedText* Requirement = nullptr;
        Engine::GameObject* InProgressPart = nullptr;
        Shared::LocalizedText* Countdown = nullptr;
    };

    // Seconds between two looks at the countdown.
    static constexpr float REFRESH_INTERVAL = 0.2f;

    GuiExpeditionScreen() = default;
    explicit GuiExpeditionScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    void SetHost(IExpeditionScreensHost* host) { m_Host = host; }
    // Shows the expedition; closedCallback runs once when the screen closes.
    void SetData(I_Expedition& expedition, std::function<void()> closedCallback);

    I_Expedition* Expedition() const { return m_Expedition; }
    E_ExpeditionState ShownState() const { return m_State; }
    // The countdown's seconds as last written.
    int32_t ShownRemainingTime() const { return m_RemainingTime; }

    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnUpdate(float deltaTime) override;
    void OnClosed() override;

private:
    void Show(I_Expedition& expedition);
    void ShowFixedTexts(const I_Expedition& expedition);
    void ShowDefaultReward(const I_Expedition& expedition);
    void ShowStatePart(I_Expedition& expedition);
    void TakeDown();
    void HideDuration();
    void OnSend();
    void OnClaim();
    void OnInfo();

    Parts m_Parts;
    IExpeditionScreensHost* m_Host = nullptr;
    I_Expedition* m_Expedition = nullptr;
    E_ExpeditionState m_State = E_ExpeditionState::Invalid;
    int32_t m_RemainingTime = 0;
    float m_Time2Refresh = std::numeric_limits<float>::infinity();
    std::function<void()> m_ClosedCallback;
    int32_t m_StateHandle = 0;
    int32_t m_Handles[4] = {};
};

} // namespace Ostrel::Game
