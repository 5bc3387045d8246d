#pragma once

#include "Features/OfflineMoney/OfflineMoneyRules.h"
#include "Simulation/Numbers/Currency.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>

class SimPort;

namespace Engine
{
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class GuiButtonAds;
enum class EPurchaseResult : int32_t;

// The screen on which the player collects what a town earned while away: the time away and the
// cap, the money counted up in stages (plain, exclusive ships, super bonus), and three ways to
// collect: plainly, multiplied after a rewarded ad, or multiplied for gems. The money is computed
// and credited by the town's SimPort; the screen only shows it and picks the multiplier, which can
// be won once per opening. The claim credits once, 0.4 s after OK, then the screen closes. The
// back key does not close it.
class GuiOfflineMoneyScreen final : public GuiScreen
{
public:
    struct Parts
    {
        Shared::LocalizedText* Caption = nullptr;
        Shared::LocalizedText* MaxCaption = nullptr;
        Engine::GameObject* VipBadge = nullptr;
        Engine::Transform* EffectGroup = nullptr;
        Engine::Transform* EffectGroupNoAds = nullptr;
        Engine::Transform* RewardGroup = nullptr;
        Engine::Transform* RewardGroupNoAds = nullptr;
        Shared::LocalizedText* RewardCaption = nullptr;
        Shared::LocalizedText* RewardCaptionExclusiveShips = nullptr;
        Shared::LocalizedText* RewardCaptionSuperbonus = nullptr;
        Engine::Image* CurrencyImage = nullptr;
        Shared::LocalizedText* MoneyText = nullptr;
        GuiButton* OkButton = nullptr;
        GuiButton* OkNoAdsButton = nullptr;
        GuiButtonAds* AdsButton = nullptr;
        GuiButton* PremiumButton = nullptr;
        Shared::LocalizedText* PremiumCaption = nullptr;
        Engine::Image* PremiumIcon = nullptr;
        Shared::LocalizedText* PremiumValue = nullptr;
        Engine::GameObject* NoAdAvailable = nullptr;
        Shared::LocalizedText* NoAdCaption = nullptr;
        Shared::LocalizedText* AdsCaption = nullptr;
    };

    // How the screen shows an ad and spends gems: the ads manager and the spend flow by default.
    struct Services
    {
        std::function<bool()> AdReady;
        std::function<void(std::function<void(bool rewarded)>)> ShowAd;
        std::function<void(const Currency& cost, std::function<void(EPurchaseResult)>)> Buy;
        static Services Defaults();
    };

    // A timed sequence stepped by the screen's update. Setting it active or inactive restarts it.
    struct RoutineData
    {
        float Timer = 0.0f;
        int32_t Stage = 0;
        bool IsActive = false;
        void SetActive(bool active)
        {
            IsActive = active;
            Timer = 0.0f;
            Stage = 0;
        }
    };
    // A count-up from Start to Final over Duration, then a Pause.
    struct OfflineMoneyRoutine : RoutineData
    {
        LargeNumber Start;
        LargeNumber Final;
        float Duration = 0.0f;
        float Pause = 0.0f;
        void ShowMoneyProgress(const LargeNumber& start, const LargeNumber& target, float duration,
                               float pause);
    };

    static constexpr float DELAYED_OK = 0.5f;
    static constexpr float CLAIM_WAIT = 0.4f;
    static constexpr float COIN_DELAY = 0.03f;

    GuiOfflineMoneyScreen();
    explicit GuiOfflineMoneyScreen(const Parts& parts);
    ~GuiOfflineMoneyScreen() override;
    const Parts& GetParts() const { return m_Parts; }
    void SetServices(Services services) { m_Services = std::move(services); }

    void SetData(::SimPort& simPort, double offlineTime, double maxOfflineTime, bool showAdOption,
                 bool isBonusAfterGameStart);

    void OnClaim();
    void OnAds();
    void OnPremiumButton();

    bool IsClosedByBackButton() const override { return false; }
    void OnInitialize() override;
    void OnPreopen() override;
    void OnClosed() override;
    void OnUpdate(float deltaTime) override;

    const LargeNumber& OfflineMoney() const { return m_OfflineMoney; }
    const LargeNumber& VisibleMoney() const { return m_VisibleMoney; }
    int32_t CoinFlyovers() const { return m_CoinFlyovers; }
    bool Claiming() const { return m_OnClaim.IsActive; }
    bool Counting() const { return m_Count.IsActive; }

private:
    void ResetState(::SimPort& simPort);
    void FillButtons(bool showAdOption);
    void FillCaptions(double offlineTime, double maxOfflineTime, bool isBonusAfterGameStart);
    void StartNextStage();
    void StepCount(float deltaTime);
    void StepClaim(float deltaTime);
    void StepDelayedOk(float deltaTime);
    void StepAdsReady();
    void ShowMoney(const LargeNumber& value);
    void ShowCaption(const Shared::LocalizedText* shown);
    void MoveGroups(bool noAds);
    void ShowOffers(bool shown);
    void OnMultiplied(const LargeNumber& amount);
    void OnAdFinished(bool rewarded);
    void OnBought(EPurchaseResult result);
    void StartCoins();
    template <class Answer>
    auto Guarded(Answer answer);

    Parts m_Parts;
    Services m_Services = Services::Defaults();
    ::SimPort* m_SimPort = nullptr;
    LargeNumber m_OfflineMoney;
    LargeNumber m_OfflineMoneyAds;
    LargeNumber m_OfflineMoneyPremium;
    LargeNumber m_VisibleMoney;
    LargeNumber m_BasicOfflineMoney;
    LargeNumber m_OfflineMoneyWithExclShips;
    LargeNumber m_ExclShipsBonus;
    Engine::Vector3 m_EffectGroupDefaultPos;
    Engine::Vector3 m_RewardGroupDefaultPos;
    bool m_OfflineAds = false;
    bool m_OfflinePremium = false;
    bool m_Boosted = false;
    int32_t m_CoinFlyovers = 1;
    RoutineData m_OnClaim;
    RoutineData m_CheckAdsReady;
    RoutineData m_DelayedOk;
    OfflineMoneyRoutine m_Count;
    int32_t m_Handles[4] = {};
    // Answers that come after the screen is gone, or after a later opening, find no screen.
    std::shared_ptr<GuiOfflineMoneyScreen*> m_Alive;
};

} // namespace Ostrel::Game
