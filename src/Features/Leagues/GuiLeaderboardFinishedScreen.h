#pragma once

#include "Simulation/Boosters/GeneralReward.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <memory>
#include <string_view>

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
class UserLeaderboard;

// Takes the result of a finished league: the final table first (when online), then the tier, the
// player's place with the move it brings, and the place's reward. Claim takes the result and pays
// the reward (flying to its counter); a place without a reward has OK instead. Either takes the
// result once: both buttons are disabled from the first tap until the screen closes. The back key
// does not close it.
class GuiLeaderboardFinishedScreen final : public GuiScreen
{
public:
    static constexpr std::string_view CLAIM_SOURCE = "GuiLeaderboardFinishedScreen";
    static constexpr float CLAIM_CLOSE_DELAY = 1.0f;
    static constexpr float OK_CLOSE_DELAY = 0.1f;

    struct Parts
    {
        Engine::GameObject* LeaguesGroup = nullptr;
        Engine::GameObject* ResultGroup = nullptr;
        Engine::Image* LeagueImage = nullptr;
        Shared::LocalizedText* LeagueName = nullptr;
        Shared::LocalizedText* LeaguePosition = nullptr;
        Engine::GameObject* TextPromoted = nullptr;
        Engine::GameObject* TextStay = nullptr;
        Engine::GameObject* TextDemoted = nullptr;
        Engine::GameObject* RewardGroup = nullptr;
        Shared::LocalizedText* RewardAmount = nullptr;
        Engine::Image* RewardImage = nullptr;
        GuiButton* ClaimButton = nullptr;
        Engine::GameObject* NoRewardGroup = nullptr;
        GuiButton* OkButton = nullptr;
    };

    GuiLeaderboardFinishedScreen() = default;
    explicit GuiLeaderboardFinishedScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetLeaderboard(UserLeaderboard* leaderboard) { m_Leaderboard = leaderboard; }

    bool IsClosedByBackButton() const override { return false; }
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;
    void OnClaim();
    void OnOk();

    // The place's reward (nullptr for a place without one).
    const GeneralReward* Reward() const { return m_Reward.get(); }
    int32_t FlyoversCount() const { return m_FlyoversCount; }

private:
    void ShowReward(int32_t place);
    void TakeResult();
    void SetButtons(bool interactable);
    Engine::Routine CloseAfter(float seconds);

    Parts m_Parts;
    UserLeaderboard* m_Leaderboard = nullptr;
    int32_t m_FlyoversCount = 8;
    std::unique_ptr<GeneralReward> m_Reward;
    bool m_Taken = false;
    int32_t m_ClaimHandle = 0;
    int32_t m_OkHandle = 0;
};

} // namespace Ostrel::Game
