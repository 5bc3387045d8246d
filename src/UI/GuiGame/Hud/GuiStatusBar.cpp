/*
 * Drives the status bar's currency counters and its earnings figure, and passes game and region
 * events on to the profile, leaderboard and objective panels. GameInit attaches the shop listeners
 * and GameDone removes them; the counters exist only from GameStart on, so their users test for
 * them first. GameUpdate polls the balances on a short timer and recomputes the earnings once
 * their next update time is reached. Region activation recomputes at once and also switches the
 * icon and the coal counter. Each widget may be missing and is tested for null before use.
 */
#include "UI/GuiGame/Hud/GuiStatusBar.h"

#include "Simulation/Numbers/LargeNumberExtensions.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiObjective.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/Hud/HudWidgets.h"
#include "UI/GuiGame/IScreenHost.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{

namespace
{
DelayedDisplay::SoundPlayer GuiSoundPlayer()
{
    return [](std::string_view clip)
    {
        // The main GUI is looked up when a sound plays, not when the counter is built, so the
        // player holds no pointer to it; without a main GUI the sound is dropped.
        if (GuiGameMain* main = GuiGameMain::Instance())
            main->PlayOneShot(Engine::AudioClip::Load(clip), false);
    };
}

Sprite SpritePathOf(const Engine::Image* image)
{
    // No image and an image without a sprite both give an empty path.
    if (image == nullptr || !image->GetSprite())
        return {};
    return image->GetSprite()->Name();
}

void SetIcon(Engine::Image* image, const Sprite& sprite)
{
    // The sprite is assigned only when its name differs, so repeated refreshes with the same icon
    // cost no reassignment.
    if (image != nullptr && SpritePathOf(image) != sprite)
        image->SetSpritePath(sprite);
}
} // namespace

void GuiStatusBar::GameInit()
{
    if (m_Parts.PlayerProfile != nullptr)
        m_Parts.PlayerProfile->GameInit();
    if (m_Parts.Leaderboard != nullptr)
        m_Parts.Leaderboard->GameInit();
    // The icon set up at the start is the one for use outside towns. It has to be read before a
    // recompute with refreshAll can replace it with a town's sprite.
    m_EarningsPerSecGlobalIcon = SpritePathOf(m_Parts.EarningsPerSecIcon);
    GuiButton* buttons[4] = {m_Parts.SoftCashButton, m_Parts.HardCashButton, m_Parts.CoalCashButton,
                             m_Parts.EarningsPerSecButton};
    // Entries match the buttons by index; -1 marks the coal button, which has no shop category.
    const int32_t categories[4] = {static_cast<int32_t>(IAPSettings::ECategory::Coin),
                                   static_cast<int32_t>(IAPSettings::ECategory::Gem), -1,
                                   static_cast<int32_t>(IAPSettings::ECategory::Booster)};
    for (int32_t i = 0; i < 4; ++i)
    {
        if (buttons[i] == nullptr)
            continue;
        const int32_t category = categories[i];
        // The coal counter listens too, and does nothing.
        m_Listeners[i] = buttons[i]->AddListener(
            [category]
            {
                if (category >= 0)
                    OpenShopAt(category);
            });
    }
}

void GuiStatusBar::OpenShopAt(int32_t category)
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->OpenShop(static_cast<IAPSettings::ECategory>(category));
}

void GuiStatusBar::GameStart()
{
    // One delay from the settings serves all three counters, and each starts at the current
    // balance.
    const float delay = GenericSettingsAccess::Current().StatusBarCashChangeDelay;
    m_HardCash.emplace(m_Parts.HardCashNumber, HudBalance(E_Currency::Hard), delay, true,
                       m_Parts.HardCurrencyChangeSound, GuiSoundPlayer());
    m_SoftCash.emplace(m_Parts.SoftCashNumber, HudBalance(E_Currency::Soft), delay, false,
                       m_Parts.SoftCurrencyChangeSound, GuiSoundPlayer());
    m_CoalCash.emplace(m_Parts.CoalCashNumber, HudBalance(E_Currency::Coal), delay, false,
                       m_Parts.CoalCurrencyChangeSound, GuiSoundPlayer());
    // A timer at or below zero makes the first GameUpdate read the balances without waiting.
    m_CheckCashTimer = -1.0f;
    if (m_Parts.PlayerProfile != nullptr)
        m_Parts.PlayerProfile->GameStart();
    if (m_Parts.Leaderboard != nullptr)
        m_Parts.Leaderboard->GameStart();
}

void GuiStatusBar::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    // The counters advance every frame in unscaled time, while new balances reach them only when
    // the scaled check timer below runs out.
    for (std::optional<DelayedNumber>* counter : {&m_HardCash, &m_SoftCash, &m_CoalCash})
    {
        if (counter->has_value())
            (*counter)->Update(unscaledDeltaTime);
    }
    if (m_Parts.Leaderboard != nullptr)
        m_Parts.Leaderboard->GameUpdate(deltaTime);
    // This follows the leaderboard's own update so that the objective reacts to its visibility in
    // the same frame. A missing leaderboard counts as not visible.
    if (m_Parts.Objective != nullptr)
        m_Parts.Objective->AdjustPos(m_Parts.Leaderboard != nullptr && m_Parts.Leaderboard->IsVisible());
    if (m_CheckCashTimer <= 0.0f)
    {
        if (m_HardCash)
            m_HardCash->ShowNumber(HudBalance(E_Currency::Hard));
        if (m_SoftCash)
            m_SoftCash->ShowNumber(HudBalance(E_Currency::Soft));
        if (m_CoalCash)
            m_CoalCash->ShowNumber(HudBalance(E_Currency::Coal));
        m_CheckCashTimer = CASH_CHECK_INTERVAL;
    }
    else
    {
        m_CheckCashTimer -= deltaTime;
    }
    // RecomputeEarningsPerSec sets the next update time itself, with separate intervals for a town
    // and for the sum over towns. Passing false leaves the icon as it is.
    if (Engine::Time::TimeSinceLevelLoad() >= m_EarningsPerSecNextUpdate)
        RecomputeEarningsPerSec(false);
}

void GuiStatusBar::GameDone()
{
    GuiButton* buttons[4] = {m_Parts.SoftCashButton, m_Parts.HardCashButton, m_Parts.CoalCashButton,
                             m_Parts.EarningsPerSecButton};
    for (int32_t i = 0; i < 4; ++i)
    {
        if (buttons[i] != nullptr && m_Listeners[i] >= 0)
            buttons[i]->RemoveListener(m_Listeners[i]);
        // Clearing the id means a second call does not remove the same listener twice.
        m_Listeners[i] = -1;
    }
    if (m_Parts.PlayerProfile != nullptr)
        m_Parts.PlayerProfile->GameDeinit();
    if (m_Parts.Leaderboard != nullptr)
        m_Parts.Leaderboard->GameDone();
}

// Inside a town the figure is that town's production in its own currency. Elsewhere it is the sum
// over the available towns producing soft currency: towns making 100 and 50 soft and 30 coal show
// 150, and the coal one only sets m_CoalTownUnlocked. refreshAll also switches the icon to match.
void GuiStatusBar::RecomputeEarningsPerSec(bool refreshAll)
{
    IHudGame* game = GuiGame::HostOf(*this).Hud();
    LargeNumber value = LargeNumber::ZERO;
    Engine::Color tint = Engine::Color::White();
    ::SimPort* port =
        game != nullptr && game->ActiveRegionKind() == HudRegionKind::Town ? game->ActiveTownPort() : nullptr;
    if (port != nullptr)
    {
        bool limited = false;
        value = port->GetTotalProductionPerSecWithBoosters(limited);
        if (refreshAll)
            SetIcon(m_Parts.EarningsPerSecIcon, port->Settings().ProductionPerSecSprite);
        m_EarningsPerSecNextUpdate = Engine::Time::TimeSinceLevelLoad() + TOWN_EARNINGS_UPDATE_INTERVAL;
        // Only a single town's figure is tinted; the sum ignores the limited flag of its towns and
        // stays white.
        if (limited)
            tint = LIMITED_TINT;
    }
    else
    {
        // Rebuilt from scratch on each pass outside a town; in a town the flag keeps its last
        // value.
        m_CoalTownUnlocked = false;
        if (game != nullptr)
        {
            game->Towns(m_Towns);
            for (const IHudGame::TownEntry& town : m_Towns)
            {
                // Towns that are not available add no earnings and do not unlock the coal counter.
                if (town.Port == nullptr || !town.Available)
                    continue;
                if (town.Port->ProducedCurrency() == E_Currency::Soft)
                {
                    bool limited = false;
                    value = value + town.Port->GetTotalProductionPerSecWithBoosters(limited);
                }
                else if (town.Port->ProducedCurrency() == E_Currency::Coal)
                {
                    m_CoalTownUnlocked = true;
                }
            }
        }
        m_EarningsPerSecNextUpdate = Engine::Time::TimeSinceLevelLoad() + GLOBAL_EARNINGS_UPDATE_INTERVAL;
        if (refreshAll)
            SetIcon(m_Parts.EarningsPerSecIcon, m_EarningsPerSecGlobalIcon);
    }
    // Set outside the tolerance test below, because a town can become limited or free again while
    // its figure stays nearly the same.
    if (m_Parts.EarningsPerSecNumber != nullptr)
        m_Parts.EarningsPerSecNumber->SetColor(tint);
    // The comparison is with the value last displayed, not the one last computed, so a slow drift
    // adds up until it passes the tolerance and is shown. Smaller changes skip formatting and
    // setting the text.
    if (!LargeNumberExtensions::IsEqual(m_DisplayedEarningsPerSec, value, EARNINGS_TOLERANCE))
    {
        m_DisplayedEarningsPerSec = value;
        if (m_Parts.EarningsPerSecNumber != nullptr)
            m_Parts.EarningsPerSecNumber->SetText(GuiGame::FormatProductionPerSec(value));
    }
}

void GuiStatusBar::OnRegionActivation(const Shared::SettingsID& region)
{
    if (m_Parts.Objective != nullptr)
        m_Parts.Objective->Restore(region);
    if (m_Parts.Leaderboard != nullptr)
        m_Parts.Leaderboard->OnRegionActivation(region);
    // This has to come before the coal counter is decided, since outside a town it refreshes the
    // m_CoalTownUnlocked flag read below.
    RecomputeEarningsPerSec(true);
    if (m_Parts.CoalCashParent != nullptr)
    {
        IHudGame* game = GuiGame::HostOf(*this).Hud();
        ::SimPort* port = game != nullptr && game->ActiveRegionKind() == HudRegionKind::Town
                              ? game->ActiveTownPort()
                              : nullptr;
        // In a town the coal counter shows only if that town produces coal; elsewhere it shows if
        // some available town does. The port is chosen by the same test as in
        // RecomputeEarningsPerSec, so a null port here means the flag has just been rebuilt.
        const bool coal = port != nullptr ? port->ProducedCurrency() == E_Currency::Coal : m_CoalTownUnlocked;
        m_Parts.CoalCashParent->SetActive(coal);
    }
}

void GuiStatusBar::OnRegionDeactivation(const Shared::SettingsID& region)
{
    if (m_Parts.Objective != nullptr)
        m_Parts.Objective->OnRegionDeactivation(region);
    if (m_Parts.Leaderboard != nullptr)
        m_Parts.Leaderboard->OnRegionDeactivation(region);
}

void GuiStatusBar::HideUnncessaryButtons(bool hide)
{
    if (m_Parts.PlayerProfile != nullptr)
        m_Parts.PlayerProfile->HideUnncessaryButtons(hide);
    if (m_Parts.Leaderboard != nullptr)
        m_Parts.Leaderboard->HideUnncessaryButtons(hide);
    // The objective is hidden through its game object, so an objective given meanwhile is only
    // stored, and its OnEnable restores it when the object is shown again.
    if (m_Parts.Objective != nullptr)
        m_Parts.Objective->GetGameObject().SetActive(!hide);
}

void GuiStatusBar::OnPrestigeChanged(int64_t prestige)
{
    if (m_Parts.PlayerProfile != nullptr)
        m_Parts.PlayerProfile->OnPrestigeChanged(prestige);
}

void GuiStatusBar::ShowObjective(int32_t text, const Shared::SettingsID& objectiveTown)
{
    if (m_Parts.Objective != nullptr)
        m_Parts.Objective->ShowObjective(text, objectiveTown, true);
}

void GuiStatusBar::ShowObjective(std::string_view text, const Shared::SettingsID& objectiveTown)
{
    if (m_Parts.Objective != nullptr)
        m_Parts.Objective->ShowObjective(text, objectiveTown, true);
}

void GuiStatusBar::ObjectiveFinished()
{
    if (m_Parts.Objective != nullptr)
        m_Parts.Objective->ObjectiveFinished();
}

// Gives null for a currency without a counter and for any counter before GameStart. The pointer
// refers into the optional's own storage, so it must not be kept across another GameStart, which
// replaces the counter.
DelayedNumber* GuiStatusBar::MutableCounter(E_Currency kind)
{
    std::optional<DelayedNumber>* counter = kind == E_Currency::Soft   ? &m_SoftCash
                                            : kind == E_Currency::Hard ? &m_HardCash
                                            : kind == E_Currency::Coal ? &m_CoalCash
                                                                       : nullptr;
    return counter != nullptr && counter->has_value() ? &**counter : nullptr;
}

const DelayedNumber* GuiStatusBar::Counter(E_Currency kind) const
{
    // Casting const away lets both lookups share one body; MutableCounter changes nothing itself,
    // and the result is const again for the caller.
    return const_cast<GuiStatusBar*>(this)->MutableCounter(kind);
}

void GuiStatusBar::TriggerCurrencyChangeSound(E_Currency currencyType)
{
    if (DelayedNumber* counter = MutableCounter(currencyType))
        counter->TriggerSound();
}

// Converts the bar's height from canvas units to screen pixels: a bar of 120 units on a canvas
// 1080 high, on a screen 2160 pixels high, gives 240.
float GuiStatusBar::ScreenYSize() const
{
    if (m_Parts.RectTransform == nullptr || m_Parts.Canvas == nullptr)
        return 0.0f;
    const float canvasHeight = m_Parts.Canvas->Size().y;
    // A canvas that has no height yet would cause a division by zero, so the bar counts as 0
    // pixels high.
    if (canvasHeight <= 0.0f)
        return 0.0f;
    return m_Parts.RectTransform->Size().y * static_cast<float>(Engine::Screen::Height()) / canvasHeight;
}

} // namespace Ostrel::Game
