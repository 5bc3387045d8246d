#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/DelayedNumber.h"
#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/Sprite.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "Utils/GameFramework.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Canvas;
class GameObject;
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiButton;
class GuiObjective;
class IGuiLeaderboardInfo;
class IGuiPlayerProfile;

// The top bar of the HUD: the coin, gem and coal balances (counting up after a short delay, each
// with its change sound), the income per second of the active town (tinted when the stable or the
// farm limits the docks) or of all coin towns on the world map, the player's profile, the league
// panel and the tutorial objective. Balances refresh every 0.066 s, the income every 0.2 s in a
// town and every 1.0 s on the world map; the income text is rewritten only when the value moved
// beyond a 0.001 tolerance. The coin, gem and income counters open the shop at their category.
class GuiStatusBar : public GameFramework
{
public:
    static constexpr float TOWN_EARNINGS_UPDATE_INTERVAL = 0.2f;
    static constexpr float GLOBAL_EARNINGS_UPDATE_INTERVAL = 1.0f;
    static constexpr float CASH_CHECK_INTERVAL = 0.066f;
    static constexpr float EARNINGS_TOLERANCE = 0.001f;
    // The income text while the stable or the farm limits the docks: red x 0.4 + white x 0.6.
    static constexpr Engine::Color LIMITED_TINT{1.0f, 0.6f, 0.6f, 1.0f};

    struct Parts
    {
        IGuiPlayerProfile* PlayerProfile = nullptr;
        GuiObjective* Objective = nullptr;
        IGuiLeaderboardInfo* Leaderboard = nullptr;
        GuiButton* SoftCashButton = nullptr;
        GuiButton* HardCashButton = nullptr;
        GuiButton* CoalCashButton = nullptr;
        GuiButton* EarningsPerSecButton = nullptr;
        Engine::Label* SoftCashNumber = nullptr;
        Engine::Label* HardCashNumber = nullptr;
        Engine::Label* CoalCashNumber = nullptr;
        Engine::GameObject* CoalCashParent = nullptr;
        Engine::Label* EarningsPerSecNumber = nullptr;
        Engine::Image* EarningsPerSecIcon = nullptr;
        Engine::RectTransform* RectTransform = nullptr;
        Engine::Canvas* Canvas = nullptr;
        std::string SoftCurrencyChangeSound;
        std::string HardCurrencyChangeSound;
        std::string CoalCurrencyChangeSound;
    };
    void SetParts(Parts parts) { m_Parts = std::move(parts); }
    const Parts& GetParts() const { return m_Parts; }

    Priority ObjectPriority() const override { return Priority::GameUI; }
    EventType RegisterFor() const override { return EventType::Update; }
    void GameInit() override;
    void GameStart() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void GameDone() override;

    void HideUnncessaryButtons(bool hide);
    void OnPrestigeChanged(int64_t prestige);
    void ShowObjective(int32_t text, const Shared::SettingsID& objectiveTown);
    void ShowObjective(std::string_view text, const Shared::SettingsID& objectiveTown);
    void ObjectiveFinished();
    void TriggerCurrencyChangeSound(E_Currency currencyType);
    void OnRegionActivation(const Shared::SettingsID& region);
    void OnRegionDeactivation(const Shared::SettingsID& region);
    // The bar's height in screen pixels.
    float ScreenYSize() const;

    // Recomputes the income shown; refreshAll also sets the income icon of the region.
    void RecomputeEarningsPerSec(bool refreshAll);
    const LargeNumber& DisplayedEarningsPerSec() const { return m_DisplayedEarningsPerSec; }
    bool CoalTownUnlocked() const { return m_CoalTownUnlocked; }
    // The three delayed counters, once started.
    const DelayedNumber* Counter(E_Currency kind) const;

private:
    DelayedNumber* MutableCounter(E_Currency kind);
    static void OpenShopAt(int32_t category);

    Parts m_Parts;
    std::optional<DelayedNumber> m_HardCash;
    std::optional<DelayedNumber> m_SoftCash;
    std::optional<DelayedNumber> m_CoalCash;
    Sprite m_EarningsPerSecGlobalIcon;
    LargeNumber m_DisplayedEarningsPerSec{-1.0};
    float m_EarningsPerSecNextUpdate = 0.0f;
    bool m_CoalTownUnlocked = false;
    // The towns read at each refresh of the world's earnings, kept so that a refresh allocates
    // nothing.
    std::vector<IHudGame::TownEntry> m_Towns;
    float m_CheckCashTimer = -1.0f;
    int32_t m_Listeners[4] = {-1, -1, -1, -1};
};

} // namespace Ostrel::Game
