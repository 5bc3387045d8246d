#pragma once

#include "Plugins/AdSlot/AdSlotSchedule.h"
#include "Simulation/Data/DataWorld.h"
#include "Utils/GameFramework.h"
#include "engine/Core/Object.h"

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

class GuiButton;
class GuiButtonAds;

// The HUD's special ad slot: a small panel that now and then offers one configured reward (gems,
// coins, a booster, or the dolphin or the seagull) for a watched rewarded ad, with a bar that
// drains while the offer lasts. The schedule (AdSlotSchedule) decides what shows and when; this
// widget shows it, forwards the two buttons and sends the flying icons of a paid reward. It is a
// lifecycle object of the screen manager's HUD registry (GameUI, every frame).
class GuiAdSlot : public GameFramework, public IAdSlotView
{
public:
    struct Parts
    {
        Engine::GameObject* Parent = nullptr;
        GuiButtonAds* AdsButton = nullptr;
        GuiButton* UnlockButton = nullptr;
        Engine::GameObject* GemsGroup = nullptr;
        Engine::Image* GemsIcon = nullptr;
        Shared::LocalizedText* GemsCount = nullptr;
        Engine::GameObject* BoosterGroup = nullptr;
        Shared::LocalizedText* BoosterCount = nullptr;
        Shared::LocalizedText* BoosterLabel = nullptr;
        Engine::Slider* ExpirationSlider = nullptr;
        Engine::GameObject* DolphinIcon = nullptr;
        Engine::GameObject* SeagullIcon = nullptr;
        Shared::LocalizedText* FeatureUnlockLabel = nullptr;
    };

    GuiAdSlot() = default;
    GuiAdSlot(const GuiAdSlot&) = delete;
    ~GuiAdSlot() override;

    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }
    // What the schedule reads and calls (the game's by default: GuiAdSlotServices). Before GameStart.
    void SetServices(std::shared_ptr<IAdSlotServices> services) { m_Services = std::move(services); }
    IAdSlotServices& Services();

    Priority ObjectPriority() const override { return Priority::GameUI; }
    EventType RegisterFor() const override { return EventType::Update; }
    // Hooks the two buttons and takes the player's world record.
    void GameInit() override;
    // The schedule from the generic settings' offers, restored from the world record.
    void GameStart() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    // Unhooks the buttons; late ad answers change nothing.
    void GameDone() override;

    void OnAds();
    void OnUnlock();

    AdSlotSchedule* Schedule() const { return m_Schedule.get(); }
    // The world record in use: the player's, or the slot's own while no save root is installed.
    DataWorld& World() { return m_DataWorld != nullptr ? *m_DataWorld : m_OwnWorld; }

    // IAdSlotView
    void SetPanelVisible(bool visible) override;
    void ShowOffer(const AdSlotRealItem& offer, float sliderValue) override;
    void SetSliderValue(float value) override;
    void HideAdsButtonAndSlider() override;
    void OpenUnlockAnimalPopup(bool isBird, std::function<void()> onAds) override;
    void SendCurrencyFlyovers(const CurrencyFlyovers& flyovers) override;

private:
    void ShowCurrency(const Currency& currency);
    void ShowBooster(const GeneralRewardDefinition& reward);

    Parts m_Parts;
    std::shared_ptr<IAdSlotServices> m_Services;
    std::unique_ptr<AdSlotSchedule> m_Schedule;
    DataWorld* m_DataWorld = nullptr;
    DataWorld m_OwnWorld;
    int32_t m_AdsHandle = 0;
    int32_t m_UnlockHandle = 0;
};

// The game's side of the slot: the frame's clocks, the game's unlock flags, the global gameplay
// time, the reward grant of GuiAdsServices and the ads manager.
class GuiAdSlotServices : public IAdSlotServices
{
public:
    double GameplayTime() override;
    IGameUnlocks& Unlocks() override;
    void ClaimReward(const GeneralRewardDefinition& reward, std::string_view source,
                     CurrencyClaimed onCurrency) override;
    bool PlayerHasAdsRemoved() override;
};

} // namespace Ostrel::Game
