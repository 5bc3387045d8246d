#pragma once

#include "Plugins/AdSlot/AdSlotRealItem.h"
#include "Plugins/Ads/EAdsPlacement.h"
#include "Plugins/CurrencyFlyovers.h"
#include "Shared/DateTime.h"
#include "Simulation/Numbers/Currency.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

class DataWorld;
class IGameUnlocks;

// What the ad slot reads and calls of the rest of the game. The default clocks are the frame's
// cached ones and the scene clock; the ads are the ads manager's.
class IAdSlotServices
{
public:
    using CurrencyClaimed = std::function<void(int32_t index, const Currency& currency)>;

    virtual ~IAdSlotServices() = default;

    virtual Shared::DateTime UtcNow();
    virtual Shared::DateTime LocalNow();
    // Game seconds since the main scene loaded.
    virtual float SceneSeconds();
    // The whole game's gameplay seconds.
    virtual double GameplayTime() = 0;
    // The game's unlock flags (the sea animal, the bird).
    virtual IGameUnlocks& Unlocks() = 0;
    // Whether the slot itself is unlocked (by default the unlock flags' SpecialAdSlotUnlocked).
    virtual bool SlotUnlocked();
    // Grants one reward alone, with the source, without a port; each currency granted is reported
    // with its index in the claim.
    virtual void ClaimReward(const GeneralRewardDefinition& reward, std::string_view source,
                             CurrencyClaimed onCurrency) = 0;

    virtual bool IsRewardedVideoAvailable();
    virtual bool IsRewardedVideoReady();
    virtual void ShowRewardedVideo(EAdsPlacement placement, std::function<void(bool)> onFinished);
    virtual bool PlayerHasAdsRemoved();
};

// What the ad slot's widget shows; the slot tells it what to change.
class IAdSlotView
{
public:
    virtual ~IAdSlotView() = default;

    virtual void SetPanelVisible(bool visible) = 0;
    // The offer on screen: the panel visible, the ads button for a reward offer or the unlock
    // button for an animal offer, the slider at sliderValue, the offer's icon, count and label
    // (AdSlotSchedule::AnimalLabelTextID for an animal offer; for a currency offer the ads
    // button's own caption becomes "").
    virtual void ShowOffer(const AdSlotRealItem& offer, float sliderValue) = 0;
    virtual void SetSliderValue(float value) = 0;
    // Pressed: the ads button and the slider hide while the ad runs.
    virtual void HideAdsButtonAndSlider() = 0;
    // The unlock-animal popup, whose ad button calls onAds.
    virtual void OpenUnlockAnimalPopup(bool isBird, std::function<void()> onAds) = 0;
    virtual void SendCurrencyFlyovers(const CurrencyFlyovers& flyovers) = 0;
};

// The schedule of the HUD's special ad slot: now and then it offers one configured reward for a
// watched rewarded ad. It picks the offer (a one-time offer whose gameplay time has come first,
// the one with the smallest time; otherwise a random ready ordinary offer while no ordinary block
// runs), shows it for its show time with a draining bar, counts uses per local day, blocks the used
// or expired offer and, for a while, every ordinary offer, and keeps its bookkeeping in the world
// record. The widget owns it, drives it with its lifecycle and shows what it says. Main thread.
class AdSlotSchedule
{
public:
    static constexpr float UPDATE_INTERVAL = 10.0f;
    static constexpr float UPDATE_VISIBILITY_INTERVAL = 0.5f;
    // The first choice after construction comes after this many seconds.
    static constexpr float FIRST_UPDATE_DELAY = 3.0f;
    // An expired offer stays blocked for the show cooldown plus these seconds.
    static constexpr double EXPIRY_EXTRA_SECONDS = 15.0;
    static constexpr int32_t DOLPHIN_LABEL_TEXT_ID = 20000025;
    static constexpr int32_t SEAGULL_LABEL_TEXT_ID = 20000030;
    static constexpr std::string_view CLAIM_SOURCE = "GuiAdSlot";
    // The flyovers start at the panel, spread randomly within 20 by 20 units.
    static constexpr float FLYOVER_SPREAD = 20.0f;
    static constexpr float FLYOVER_INTERVAL = 0.04f;

    // definitions: the generic settings' AdSpecialSetup; showCooldown: AdSpecialShowCooldown.
    AdSlotSchedule(std::vector<GuiAdSlotDefinition> definitions, double showCooldown,
                   IAdSlotServices& services, IAdSlotView& view);
    AdSlotSchedule(const AdSlotSchedule&) = delete;
    AdSlotSchedule& operator=(const AdSlotSchedule&) = delete;

    // Game start: the generic block and the animal unlocks restored from the world record, one
    // offer per definition with its saved use, the panel hidden, the first choice.
    void GameStart(DataWorld& world);
    // Every frame with the scaled frame time: the choice every UPDATE_INTERVAL seconds (and in
    // the frame after a use or an expiry), the show time checked every UPDATE_VISIBILITY_INTERVAL.
    // While an ad plays the schedule waits for its answer: the offer neither expires nor changes.
    void GameUpdate(float deltaTime);
    // Game done: answers that still come are ignored.
    void GameDone();

    // Chooses the offer and shows it (nothing while the slot is locked or no ad is available).
    void UpdateAds();
    // The ads button: the prepared offer's ad; watched, it is used; refused, it is dropped.
    void OnAds();
    // The unlock button of an animal offer: an ad-free player goes straight to the ad; others
    // see the unlock popup first.
    void OnUnlock();
    // Spends (watched) or expires the prepared offer, sets the cooldowns, saves; the panel hides.
    void UsePlacement(bool onlyExpire);
    // Writes every offer's use, the animal unlocks and the ordinary block into the world record and
    // asks for a save.
    void Save();
    // The flyovers of a claimed currency.
    void OnRewardClaimed(int32_t index, const Currency& currency);

    // Coins: 10 coin icons; gems: 4 + min(4, max(0, whole gems / 100)) gem icons; others none;
    // scale 1, FLYOVER_INTERVAL apart, FLYOVER_SPREAD square.
    static CurrencyFlyovers FlyoversFor(const Currency& currency);
    // AdSlotFeatureUnlock for an animal offer, AdSlotDiamonds for a currency, AdSlotBooster for a
    // booster, AdSlot otherwise or without an offer.
    static EAdsPlacement PlacementFor(const AdSlotRealItem* offer);
    static int32_t AnimalLabelTextID(GuiAdSlotAnimalUnlock animal);

    const std::vector<AdSlotRealItem>& Items() const { return m_AdRealItems; }
    const AdSlotRealItem* PreparedItem() const { return m_PreparedItem; }
    const AdSlotRealItem* VisibleItem() const { return m_VisibleItem; }
    const Shared::DateTime& GenericBlockedUntil() const { return m_AdsGenericBlockedUntil; }
    bool FirstOneTimeAdShown() const { return m_FirstOneTimeAdShown; }
    bool AdPlaying() const { return m_AdPlaying; }
    float UpdateTimer() const { return m_UpdateTimer; }

private:
    void ActivateAdVisuals(const AdSlotRealItem& offer);
    void HidePanel();

    const std::vector<GuiAdSlotDefinition> m_Definitions;
    const double m_ShowCooldown;
    IAdSlotServices& m_Services;
    IAdSlotView& m_View;
    DataWorld* m_DataWorld = nullptr;
    float m_UpdateTimer = FIRST_UPDATE_DELAY;
    float m_UpdateVisibilityTimer = 0.0f;
    std::vector<AdSlotRealItem> m_AdRealItems;
    std::vector<AdSlotRealItem*> m_TmpItems;
    AdSlotRealItem* m_PreparedItem = nullptr;
    AdSlotRealItem* m_VisibleItem = nullptr;
    Shared::DateTime m_AdsGenericBlockedUntil;
    bool m_FirstOneTimeAdShown = false;
    // From the ads button's press until the ad's answer.
    bool m_AdPlaying = false;
    // Expires at game done (and with the schedule): late ad answers then do nothing.
    std::shared_ptr<const int32_t> m_Alive = std::make_shared<const int32_t>(0);
};

} // namespace Ostrel::Game
