#pragma once

#include "Features/Offers/OffersRules.h"
#include "Utils/GameFramework.h"

#include <functional>
#include <vector>

class IAPSettings;

namespace Ostrel::Game
{

class GuiOfferButton;

// The HUD's column of offer buttons in the action bar's offers slot: every enabled product with a
// main-screen icon may take the next free slot (the free chest while it can be taken, the VIP pass
// for a player who is not VIP, every offer while its run lasts, the running bundles with a
// countdown). The slots are refreshed every 10 s once the shop is unlocked, sooner when an offer
// starts or a countdown runs out. A tap opens the VIP popup or the shop at the product's category.
class GuiOffers final : public GameFramework
{
public:
    static constexpr float UPDATE_PERIOD = 10.0f;
    static constexpr float FIRST_UPDATE = 0.2f;

    // What the column reads of the game and does on a tap.
    struct Host
    {
        std::function<bool()> ShopUnlocked;
        // The facts of one product for its slot.
        std::function<OffersRules::SlotFacts(const IAPSettings&)> Facts;
        std::function<void(const IAPSettings&)> Tap;
    };

    explicit GuiOffers(std::vector<GuiOfferButton*> slots) : m_Slots(std::move(slots)) {}
    void SetHost(Host host) { m_Host = std::move(host); }

    Priority ObjectPriority() const override { return Priority::GameUI; }
    EventType RegisterFor() const override { return EventType::Update; }
    void GameInit() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnActivate() override;
    void OnDeactivate() override;

    // The next refresh one second nearer.
    static void ForceUpdate() { s_Time2Update -= 1.0f; }
    static float Time2Update() { return s_Time2Update; }

    void OnButton(int32_t index);
    const std::vector<GuiOfferButton*>& Slots() const { return m_Slots; }
    const std::vector<const IAPSettings*>& Selection() const { return m_Selection; }

private:
    void UpdateSlots();

    static inline float s_Time2Update = FIRST_UPDATE;
    std::vector<GuiOfferButton*> m_Slots;
    std::vector<const IAPSettings*> m_Settings;
    std::vector<const IAPSettings*> m_Selection;
    Host m_Host;
};

} // namespace Ostrel::Game
