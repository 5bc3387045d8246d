#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/EPurchaseResult.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class PortSettings;

namespace Engine
{
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiArtifactIconItem;
class IArtifact;

// A locked town as the world map offers it: picture, name, description, main goods and price. The
// player buys it with enough stars and currency; the purchase adds the town-unlock prestige, runs
// the caller's callback and closes the screen. A refused purchase leaves everything as it was.
class GuiTownUnlockScreen : public GuiScreen
{
public:
    // The price's colour while the player cannot pay it.
    static constexpr Engine::Color NOT_AFFORDABLE{0.9f, 0.0f, 0.0f, 0.9f};

    struct Parts
    {
        Engine::Button* CloseButton = nullptr;
        Shared::LocalizedText* MainCaption = nullptr;
        Engine::Image* TownImage = nullptr;
        Shared::LocalizedText* TownDescription = nullptr;
        Engine::GameObject* InfoGroup1 = nullptr;
        Engine::GameObject* InfoGroup2 = nullptr;
        Engine::GameObject* InfoGroupCoal = nullptr;
        Engine::Image* TownResource = nullptr;
        Engine::GameObject* LockedGroup = nullptr;
        Shared::LocalizedText* LockedMessage = nullptr;
        Engine::Button* BuyButton = nullptr;
        Shared::LocalizedText* BuyPrice = nullptr;
        Engine::Image* BuyPriceImage = nullptr;
    };

    GuiTownUnlockScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // Shows the town (an id without port settings shows nothing and sells nothing).
    void SetData(const Shared::SettingsID& townID, std::function<void()> onSuccessfullUnlock);
    // The town's purchase through the game's spend flow.
    void OnBuy();
    PortSettings* Settings() const { return m_Settings; }

    void OnPreopen() override;
    void OnClosed() override;
    // The buy button and the price follow the player's balance.
    void OnUpdate(float deltaTime) override;

private:
    void Fill();

    Parts m_Parts;
    PortSettings* m_Settings = nullptr;
    std::function<void()> m_OnSuccessfullUnlock;
    bool m_Buying = false;
    int32_t m_CloseHandle = 0;
    int32_t m_BuyHandle = 0;
};

// The welcome of a newly unlocked town with its welcome reward, shown when the player enters the
// town until it is claimed. Claiming pays the reward (once: the town's record keeps it), lets it fly
// to its counter, runs the caller's callback and closes the screen half a second later. The back key
// does not close it.
class GuiTownUnlockedScreen : public GuiScreen
{
public:
    static constexpr float CLOSE_DELAY = 0.5f;

    struct Parts
    {
        Shared::LocalizedText* TownDescription = nullptr;
        Engine::Image* TownImage = nullptr;
        Shared::LocalizedText* RewardAmount = nullptr;
        Engine::Image* RewardImage = nullptr;
        Engine::Image* TownResource = nullptr;
        Engine::Button* ClaimButton = nullptr;
    };

    GuiTownUnlockedScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    void SetData(const Shared::SettingsID& townID, std::function<void()> claimedCallback);
    void OnButton();
    PortSettings* Settings() const { return m_Settings; }
    int32_t FlyoversCount() const { return m_FlyoversCount; }

    bool IsClosedByBackButton() const override { return false; }
    void OnPreopen() override;
    void OnClosed() override;

private:
    Engine::Routine CloseLater();

    Parts m_Parts;
    int32_t m_FlyoversCount = 10;
    PortSettings* m_Settings = nullptr;
    Shared::SettingsID m_TownID;
    std::function<void()> m_ClaimedCallback;
    bool m_Claimed = false;
    int32_t m_ClaimHandle = 0;
};

// The locked foundry (artifact merging) and how many stars are still missing.
class GuiFoundryUnlockScreen : public GuiScreen
{
public:
    struct Parts
    {
        Engine::Button* CloseButton = nullptr;
        Shared::LocalizedText* MainCaption = nullptr;
        Engine::Image* TownImage = nullptr;
        Shared::LocalizedText* TownDescription = nullptr;
        Engine::GameObject* LockedGroup = nullptr;
        Shared::LocalizedText* LockedMessage = nullptr;
    };

    GuiFoundryUnlockScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    void SetData();

    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    int32_t m_CloseHandle = 0;
};

// The one-time gift of the opened foundry: up to three artifacts and a currency reward, granted on
// claim with flying rewards; the screen closes at once. The back key does not close it.
class GuiFoundryUnlockedScreen : public GuiScreen
{
public:
    struct Parts
    {
        GuiArtifactIconItem* Item1 = nullptr;
        GuiArtifactIconItem* Item2 = nullptr;
        GuiArtifactIconItem* Item3 = nullptr;
        Shared::LocalizedText* RewardAmount = nullptr;
        Engine::Image* RewardImage = nullptr;
        Engine::Button* ClaimButton = nullptr;
    };

    GuiFoundryUnlockedScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // The artifacts are not owned (the artifact inventory that made them keeps them).
    void SetData(std::span<IArtifact* const> items, const Currency& reward,
                 std::function<void()> claimedCallback);
    void OnButton();
    int32_t FlyoversCount() const { return m_FlyoversCount; }
    const std::vector<IArtifact*>& Items() const { return m_Items; }
    const Currency& Reward() const { return m_Reward; }

    bool IsClosedByBackButton() const override { return false; }
    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    int32_t m_FlyoversCount = 10;
    std::function<void()> m_ClaimedCallback;
    std::vector<IArtifact*> m_Items;
    Currency m_Reward;
    int32_t m_ClaimHandle = 0;
};

} // namespace Ostrel::Game
