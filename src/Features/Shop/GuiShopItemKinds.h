#pragma once

#include "Features/Shop/GuiShopItem.h"
#include "Shared/DateTime.h"

#include <cstdint>

namespace Ostrel::Game
{

// A routine step due every period seconds while it runs.
class ShopCountdown
{
public:
    void Start() { m_Running = true, m_Next = 0.0f; }
    void Stop() { m_Running = false; }
    bool Running() const { return m_Running; }
    // Whether the step is due after dt more seconds (then it is due again period seconds later).
    bool Due(float dt, float period);

private:
    bool m_Running = false;
    float m_Next = 0.0f;
};

// The ten kinds of shop widgets. Each fills the widget from its product; the shop grants what
// Rewards holds and the kind's effect (ShopGrant), then the kind shows its new state.

// A gem pack: the single gem reward of the product.
class GuiShopItem_Gems final : public GuiShopItem
{
protected:
    void OnDataSet() override;
};

// Coins worth a span of the whole game's income, named by that span ("1 h").
class GuiShopItem_Coins final : public GuiShopItem
{
protected:
    void OnDataSet() override;
};

// A global booster: its duration and strength.
class GuiShopItem_Booster final : public GuiShopItem
{
protected:
    void OnDataSet() override;
};

// A bundle or a limited offer: all rewards (coins only the largest); a limited offer counts down
// to the end of its run and cannot be bought once it ended (text 20700057).
class GuiShopItem_Bundle final : public GuiShopItem
{
public:
    static constexpr int32_t ENDED_TEXT_ID = 20700057;

protected:
    void OnDataSet() override;
    void OnCountdown(float deltaTime, float unscaledDeltaTime) override;

private:
    Shared::DateTime m_OfferEnd;
    ShopCountdown m_Countdown;
};

// The artisan super bundle: three groups of artifacts and coal, until the run ends.
class GuiShopItem_ArtisanBundle final : public GuiShopItem
{
public:
    static constexpr int32_t LEVEL_TEXT_ID = 20700095;

protected:
    void OnDataSet() override;
    void OnCountdown(float deltaTime, float unscaledDeltaTime) override;

private:
    Shared::DateTime m_OfferEndDate;
    ShopCountdown m_Countdown;
};

// The day's artifact: a new one after each local midnight, a countdown to it once bought.
class GuiShopItem_DailyItem final : public GuiShopItem
{
protected:
    void OnDataSet() override;
    Completion KindCompletion() override;
    void OnCountdown(float deltaTime, float unscaledDeltaTime) override;

private:
    bool m_Bought = false;
    float m_Time2Update = 0.0f;
};

// The free chest: a rewarded ad once per local day.
class GuiShopItem_FreeChest final : public GuiShopItem
{
public:
    static constexpr int32_t NO_AD_TEXT_ID = 30001000;
    static constexpr int32_t AD_LOADING_TEXT_ID = 30001010;
    static constexpr std::string_view CHEST_ID = "Chest.Free";

    void OnBuyButton() override;
    bool Claimed() const { return m_Claimed; }

protected:
    void OnDataSet() override;
    void OnCountdown(float deltaTime, float unscaledDeltaTime) override;

private:
    void Refresh();

    bool m_Claimed = false;
    ShopCountdown m_Countdown;
};

// The offline super boost: what it adds to the offline earnings.
class GuiShopItem_OfflineBundle final : public GuiShopItem
{
public:
    static constexpr int32_t INFO_TEXT_ID = 20700205;
    static constexpr int32_t MONEY_TEXT_ID = 20700210;
    static constexpr int32_t TIME_TEXT_ID = 20700215;

protected:
    void OnDataSet() override;
};

// Removes the ads.
class GuiShopItem_RemoveAds final : public GuiShopItem
{
protected:
    void OnDataSet() override;
    Completion KindCompletion() override;
};

// The VIP pass: its length in days, a countdown while the status runs.
class GuiShopItem_VIP final : public GuiShopItem
{
public:
    static constexpr int32_t DESCRIPTION_TEXT_ID = 20700080;

protected:
    void OnDataSet() override;
    Completion KindCompletion() override;
    void OnCountdown(float deltaTime, float unscaledDeltaTime) override;

private:
    Shared::DateTime m_EndDate;
    ShopCountdown m_Countdown;
};

} // namespace Ostrel::Game
