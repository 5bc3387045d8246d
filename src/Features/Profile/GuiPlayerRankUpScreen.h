#pragma once

#include "Features/Profile/RankUpRules.h"
#include "Simulation/Numbers/Currency.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class UserData;

// The prestige rank-up: the new rank and a coin reward that counts up. From rank 4 on the player
// may multiply it after a rewarded ad or for gems; collecting raises the collected rank to the
// ready rank in one step and credits the reward with the source "RankUp". Not closed by the back
// key; a second press while collecting credits nothing.
class GuiPlayerRankUpScreen final : public GuiScreen
{
public:
    static constexpr const char* REWARD_SOURCE = "RankUp";
    static constexpr const char* PREMIUM_TARGET = "PlayerPrestigePremiumBonus";
    static constexpr int32_t MULTIPLIER_TEXT = 20200100;
    static constexpr int32_t PREMIUM_CONFIRMATION = 20705045;
    static constexpr float AD_CHECK_INTERVAL = 0.1f;

    // The ads the screen offers (tests hand in their own).
    struct Ads
    {
        std::function<bool()> Ready;
        std::function<void(std::function<void(bool)>)> Show;
    };

    struct Parts
    {
        Engine::RectTransform* RankUpHeader = nullptr;
        Engine::Transform* RankUpHeaderNoAds = nullptr;
        Engine::RectTransform* RewardHeader = nullptr;
        Engine::Transform* RewardHeaderNoAds = nullptr;
        Shared::LocalizedText* Level = nullptr;
        Shared::LocalizedText* RewardValue = nullptr;
        Engine::Image* RewardImage = nullptr;
        GuiButton* AdsButton = nullptr;
        Engine::GameObject* AdsNotAvailable = nullptr;
        Shared::LocalizedText* AdsButtonCaption = nullptr;
        Shared::LocalizedText* AdsCaption = nullptr;
        GuiButton* PremiumButton = nullptr;
        Shared::LocalizedText* PremiumCaption = nullptr;
        Engine::Image* PremiumIcon = nullptr;
        Shared::LocalizedText* PremiumValue = nullptr;
        GuiButton* OkButtonNoBonus = nullptr;
        GuiButton* ClaimButton = nullptr;
    };

    GuiPlayerRankUpScreen();
    explicit GuiPlayerRankUpScreen(const Parts& parts);
    ~GuiPlayerRankUpScreen() override;
    const Parts& GetParts() const { return m_Parts; }
    void SetUser(UserData* user) { m_User = user; }
    void SetAds(Ads ads) { m_Ads = std::move(ads); }

    void SetData(int32_t playerRank, int32_t rankNameID, const Currency& reward);
    void OnCollect();
    void OnAds();
    void OnPremiumButton();

    bool IsClosedByBackButton() const override { return false; }
    void OnInitialize() override;
    void OnPreopen() override;
    void OnClosed() override;
    void OnUpdate(float deltaTime) override;

    const Currency& Reward() const { return m_RankupReward; }
    const LargeNumber& VisibleReward() const { return m_VisibleReward; }
    const RankUpButtons& Buttons() const { return m_Buttons; }

private:
    void ShowButtons(const RankUpButtons& buttons);
    void ShowReward(const LargeNumber& amount);
    bool AdReady() const;
    Engine::Routine CountUp(LargeNumber start, LargeNumber final);
    Engine::Routine AdCheck();
    Engine::Routine Collect();

    Parts m_Parts;
    UserData* m_User = nullptr;
    Ads m_Ads;
    Currency m_RankupReward;
    Currency m_RankupRewardAds;
    Currency m_RankupRewardPremium;
    LargeNumber m_VisibleReward;
    Engine::Vector3 m_HeaderDefaultPos;
    Engine::Vector3 m_HeaderNoAdsPos;
    Engine::Vector3 m_RewardsDefaultPos;
    Engine::Vector3 m_RewardsNoAdsPos;
    RankUpButtons m_Buttons;
    bool m_StartRoutines = false;
    bool m_StartAdCheckRoutine = false;
    bool m_Collected = false;
    Engine::RoutineHandle m_AdCheck;
    int32_t m_Handles[4] = {0, 0, 0, 0};
    std::shared_ptr<GuiPlayerRankUpScreen*> m_Alive;
};

} // namespace Ostrel::Game
