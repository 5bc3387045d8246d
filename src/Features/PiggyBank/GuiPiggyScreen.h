#pragma once

#include "Simulation/Numbers/Currency.h"
#include "UI/GuiGame/GuiScreen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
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
class GuiItemReward;

// The screen on which the full piggy bank is broken: ten taps crack it, then it breaks, its
// rewards (at most three shown, all granted) come out one by one and the claim button appears.
// The claim grants the rewards of the level just broken once, and only when the piggy is full;
// then the piggy moves to its next level and the screen closes. The back key does not close it.
class GuiPiggyScreen final : public GuiScreen
{
public:
    using RewardList = std::vector<std::unique_ptr<GeneralReward>>;

    struct Parts
    {
        GuiButton* OpenButton = nullptr;
        GuiButton* ClaimButton = nullptr;
        Engine::GameObject* Unbroken = nullptr;
        Engine::GameObject* Broken = nullptr;
        Engine::GameObject* RewardGroup = nullptr;
        Engine::Slider* Progress = nullptr;
        Shared::LocalizedText* Percent = nullptr;
        std::array<GuiItemReward*, 3> Slots{};
    };

    // What the claim does with the player's piggy: whether it is full, granting the rewards (the
    // callback told each currency with its index), breaking it (the new level, or -1), the HUD
    // widget's refresh after a delay and the rate-me offer.
    struct Host
    {
        std::function<bool()> Full;
        std::function<void(const RewardList&, std::function<void(int32_t, const Currency&)>)> Grant;
        std::function<int32_t()> Break;
        std::function<void(float)> Refresh;
        std::function<void()> OfferRateMe;
    };

    static constexpr float BREAK_WAIT = 1.5f;
    static constexpr float SLOT_WAIT = 0.5f;
    static constexpr float CLOSE_WAIT = 0.4f;
    static constexpr int32_t RATE_ME_LEVEL = 3;

    GuiPiggyScreen() = default;
    explicit GuiPiggyScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetHost(Host host) { m_Host = std::move(host); }

    // The rewards shown (the player's list, which outlives the screen) and a fresh start.
    void SetData(const RewardList& rewards);
    void OnOpenTap();
    void OnClaim();
    int32_t Clicks() const { return m_Clicks; }

    bool IsClosedByBackButton() const override { return false; }
    void OnPreopen() override;
    void OnClosed() override;
    void OnUpdate(float deltaTime) override;

private:
    enum class Phase : int32_t
    {
        Tapping,
        Breaking,
        Claiming,
    };
    void ShowProgress(float progress);
    void ShowSlot(size_t index);
    void StepBreak(float deltaTime);
    void OnCurrencyClaimed(int32_t index, const Currency& currency);

    Parts m_Parts;
    Host m_Host;
    const RewardList* m_Rewards = nullptr;
    int32_t m_Clicks = 0;
    Phase m_Phase = Phase::Tapping;
    float m_Timer = 0.0f;
    int32_t m_NewLevel = -1;
    int32_t m_OpenHandle = 0;
    int32_t m_ClaimHandle = 0;
};

} // namespace Ostrel::Game
