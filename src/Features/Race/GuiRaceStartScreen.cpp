/*
 * Lets the player pick a ship for the race and start it, or shows the wait or recharge state
 * instead. SetData rebuilds the whole screen: PrepareData chooses the town, its ships, the
 * selection and the mode, and SetShip shows the selected ship. Three countdowns then drive
 * OnUpdate, for the next race day, the selected ship's rest and the number of available ships; -1
 * makes a check due at the next update and OFF parks it. A charge or the change of day goes back
 * through SetData.
 */
#include "Features/Race/GuiRaceStartScreen.h"

#include "Features/Race/RaceContext.h"
#include "Features/Race/RaceGui.h"
#include "Features/Race/RaceTextIds.h"
#include "Port/Docks/DockTemplates.h"
#include "Port/Town.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/TradeUtils.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "User/Components/UserData.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Gui/Image.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Ostrel::Game
{

using RaceGui::SetActive;

namespace
{
void SetInteractable(GuiButton* button, bool interactable)
{
    if (button != nullptr)
        button->SetInteractable(interactable);
}

void ShowButton(GuiButton* button, bool shown)
{
    if (button != nullptr)
        SetActive(&button->GetGameObject(), shown);
}

void Listen(GuiButton* button, std::function<void()> listener)
{
    if (button != nullptr)
        button->AddListener(std::move(listener));
}

// Legendary ships have no base of their own in the bonus: they are measured against the slowest
// huge ship.
ShipSettings::ECategory SpeedCategory(ShipSettings::ECategory category)
{
    return category == ShipSettings::ECategory::Legendary ? ShipSettings::ECategory::Huge : category;
}
} // namespace

// Dereferences m_Context, so callers must have made sure that it is set.
RaceRules GuiRaceStartScreen::Rules() const
{
    return m_Context->Rules();
}

void GuiRaceStartScreen::OnInitialize()
{
    Listen(m_Parts.CloseButton, [this] { Close(); });
    Listen(m_Parts.PlayButton, [this] { OnPlay(); });
    Listen(m_Parts.PreviousButton, [this] { OnPrevious(); });
    Listen(m_Parts.NextButton, [this] { OnNext(); });
    Listen(m_Parts.RechargeButton, [this] { OnCharge(); });
    Listen(m_Parts.FreeRechargeButton, [this] { OnCharge(); });
    m_CooldownDuration = RaceContext::Setup().ShipCooldown;
    // Starting at the largest float makes the first ship of a category replace it, and the minimum
    // then leaves the slowest ship's speed.
    for (int32_t category = 0; category <= int32_t(ShipSettings::ECategory::Legendary); ++category)
        m_BaseSpeed[ShipSettings::ECategory(category)] = std::numeric_limits<float>::max();
    if (GameSettings* settings = GameSettings::Instance())
    {
        for (const ShipSettings* ship : settings->Ships->GetAllOf(true))
        {
            float& slowest = m_BaseSpeed[ship->ShipCategory];
            slowest = std::min(slowest, ship->ShipSpeed);
        }
    }
}

void GuiRaceStartScreen::OnClosed()
{
    // Drops the town and the callback so that a closed screen holds on to neither, and parks the
    // countdowns.
    m_Town = nullptr;
    m_PlayCallback = {};
    m_TimerAvailable = OFF;
    m_TimerRace = OFF;
    m_TimerShip = OFF;
}

void GuiRaceStartScreen::SetData(PlayCallback playCallback)
{
    // The callback comes in by value, so Charge and UpdateRaceTimer can pass m_PlayCallback
    // itself: it is copied before this line overwrites it.
    m_PlayCallback = std::move(playCallback);
    if (m_Context == nullptr || !PrepareData())
        return;
    const bool race = m_Mode == Mode::Race;
    // Stepping needs at least two ships, and while waiting no ship is shown at all.
    const bool stepping = m_Ships.size() >= 2 && m_Mode != Mode::Waiting;
    ShowButton(m_Parts.PreviousButton, stepping);
    ShowButton(m_Parts.NextButton, stepping);
    const std::string townName = m_Town->Settings() != nullptr
                                     ? Shared::TextDatabase::Localize(m_Town->Settings()->Name)
                                     : std::string();
    if (m_Parts.Caption != nullptr)
        m_Parts.Caption->SetText(townName);
    ShowButton(m_Parts.PlayButton, race);
    SetInteractable(m_Parts.PlayButton, m_AvailableNum > 0);
    SetActive(m_Parts.RewardsGroup, race && m_AvailableNum > 0);
    SetActive(m_Parts.NoShipGroup, race && m_AvailableNum == 0);
    if (m_Parts.NoShipText != nullptr)
        m_Parts.NoShipText->SetText(
            RaceGui::Fill(Shared::TextDatabase::Localize(RaceTextIds::NoShip), townName));
    SetActive(m_Parts.NextRaceImage, m_Mode == Mode::Waiting);
    SetActive(m_Parts.NextRaceInfo, !race);
    // Outside the race mode the first update fills in the time left at once; in the race mode that
    // text is hidden and needs no check.
    m_TimerRace = race ? OFF : -1.0f;
    const Currency& cost = RaceContext::Setup().ChargeCost;
    if (m_Parts.RechargeCurrencyValue != nullptr)
        m_Parts.RechargeCurrencyValue->SetText(GuiStringBuilder::Get(cost));
    if (m_Parts.RechargeCurrencyIcon != nullptr)
        m_Parts.RechargeCurrencyIcon->SetSpritePath(GuiUtils::GetImage(cost));
    ShowButton(m_Parts.RechargeButton, m_Mode == Mode::Charge);
    ShowButton(m_Parts.FreeRechargeButton, m_Mode == Mode::FreeCharge);
    // Comes last because it narrows the play button from any available ship to the selected one.
    // False leaves out the swap effects, which belong to stepping.
    SetShip(false);
}

bool GuiRaceStartScreen::SelectTown()
{
    // The rules have to choose the town before RaceTown is read, and the short circuit keeps that
    // order. A town without ships also counts as a failure.
    if (!Rules().SelectTown(m_Context->TownInfos()) || (m_Town = m_Context->RaceTown()) == nullptr)
        return false;
    m_Ships = m_Context->Ships(*m_Town);
    return !m_Ships.empty();
}

void GuiRaceStartScreen::SelectShip()
{
    m_Selected = int32_t(Rules().SelectShip(m_Ships));
}

// The order matters: the ships come from the town, the selection and the count from the ships, and
// the mode from the count. On failure the screen is already closed, so the caller just returns.
bool GuiRaceStartScreen::PrepareData()
{
    if (!SelectTown())
    {
        m_Town = nullptr;
        m_Ships.clear();
        Close();
        return false;
    }
    SelectShip();
    // A due countdown makes the next call count at once even with a delta of 0, so the mode is not
    // chosen from an old number.
    m_TimerAvailable = -1.0f;
    UpdateAvailableNum(0.0f);
    const UserData* data = m_Context->Data();
    m_Mode = Rules().Mode(m_AvailableNum, data != nullptr && data->IsVIP(), RaceContext::FreeRecharges());
    return true;
}

void GuiRaceStartScreen::SetShip(bool playEffects)
{
    const bool shown = m_Mode != Mode::Waiting && !m_Ships.empty();
    SetActive(m_Parts.Ship, shown);
    SetActive(m_Parts.ShipSpeedGroup, shown);
    SetActive(m_Parts.ShipMask, shown);
    // Hidden first; ShowShip turns it on again for an exclusive ship.
    SetActive(m_Parts.ShipSpeedBonusGroup, false);
    if (!shown)
    {
        SetActive(m_Parts.LockGroup, false);
        SetActive(m_Parts.LockBackground, false);
        return;
    }
    const ShipRecord& record = m_Ships[size_t(m_Selected)];
    const double rest = Rules().RestLeft(record);
    const bool locked = rest > 0.0;
    SetInteractable(m_Parts.PlayButton, !locked);
    SetActive(m_Parts.LockGroup, locked);
    if (locked && m_Parts.LockTimer != nullptr)
        m_Parts.LockTimer->SetText(Shared::DateTimeLocalization::ToTimeString(rest, true));
    m_TimerShip = locked ? -1.0f : OFF;
    // The dark background also covers a ship that is not resting when the mode asks for a
    // recharge.
    SetActive(m_Parts.LockBackground, locked || m_Mode == Mode::Charge || m_Mode == Mode::FreeCharge);
    if (playEffects)
    {
        if (m_Parts.SwapGfx != nullptr)
        {
            // Switching the object off and on restarts the effect when it is still active from the
            // last step.
            m_Parts.SwapGfx->SetActive(false);
            m_Parts.SwapGfx->SetActive(true);
        }
        if (m_Parts.SwapSfx != nullptr)
            m_Parts.SwapSfx->Play();
    }
    ShowShip(record);
}

void GuiRaceStartScreen::ShowShip(const ShipRecord& record)
{
    const ShipSettings& ship = *record.Ship.Settings;
    // The port's pictures of the ship's size, hull and sails.
    const std::string stem =
        "Art/Port/Ships/" + std::string(ShipTemplates::CategoryName(int32_t(ship.ShipCategory)));
    if (m_Parts.ShipImage != nullptr)
        m_Parts.ShipImage->SetSpritePath(stem + "_Hull");
    if (m_Parts.ShipSails != nullptr)
        m_Parts.ShipSails->SetSpritePath(stem + "_Sails");
    if (m_Parts.ShipName != nullptr)
        m_Parts.ShipName->SetID(record.Ship.NameID);
    SetActive(m_Parts.ShipSpeedBonusGroup, record.Ship.IsExclusive);
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.1f", double(ship.ShipSpeed));
    if (m_Parts.ShipSpeed != nullptr)
        m_Parts.ShipSpeed->SetText(speed);
    if (m_Parts.ShipSpeedBonus != nullptr)
        m_Parts.ShipSpeedBonus->SetText(BonusText(ship));
}

std::string GuiRaceStartScreen::BonusText(const ShipSettings& ship) const
{
    // A category without an entry falls back on the ship's own speed, which gives 0%.
    const auto base = m_BaseSpeed.find(SpeedCategory(ship.ShipCategory));
    return BonusText(ship.ShipSpeed, base != m_BaseSpeed.end() ? base->second : ship.ShipSpeed);
}

// Speed 6 against a base of 4 gives (6 / 4 - 1) * 100 = 50%, and a ship below the base gets a
// negative number. A base of 0 or less gives 0% instead of dividing by it.
std::string GuiRaceStartScreen::BonusText(float speed, float baseSpeed)
{
    // The nearest whole, a half to the even neighbour (the default rounding mode).
    const double percent =
        baseSpeed > 0.0f ? std::nearbyint((double(speed) / double(baseSpeed) - 1.0) * 100.0) : 0.0;
    return std::to_string(int64_t(percent)) + "%";
}

void GuiRaceStartScreen::Step(int32_t by)
{
    const auto count = int32_t(m_Ships.size());
    if (count == 0)
        return;
    // Adding count keeps the sum from going negative: with 3 ships, from 0 back by 1 is (0 - 1 +
    // 3) % 3 = 2, the last ship.
    m_Selected = (m_Selected + by + count) % count;
    SetShip(true);
}

void GuiRaceStartScreen::OnPrevious()
{
    Step(-1);
}

void GuiRaceStartScreen::OnNext()
{
    Step(1);
}

void GuiRaceStartScreen::OnUpdate(float deltaTime)
{
    // The ship timer runs before the count because the end of a rest makes the count due, which is
    // then done in the same update.
    UpdateRaceTimer(deltaTime);
    UpdateShipTimer(deltaTime);
    UpdateAvailableNum(deltaTime);
}

void GuiRaceStartScreen::UpdateRaceTimer(float deltaTime)
{
    if (m_Context == nullptr || (m_TimerRace -= deltaTime) > 0.0f)
        return;
    const double seconds = Rules().SecondsToMidnight();
    // At midnight the rules are reset and the screen is built anew, which may also close it when
    // no town qualifies.
    if (seconds <= 0.0)
    {
        Rules().Reset();
        SetData(m_PlayCallback);
        return;
    }
    if (m_Parts.NextRaceTimer != nullptr)
        m_Parts.NextRaceTimer->SetText(Shared::DateTimeLocalization::ToTimeString(seconds, true));
    // The text changes only at these checks, so the last hour uses the short interval.
    m_TimerRace = seconds <= HOUR_SECONDS ? SHORT_CHECK_SECONDS : LONG_CHECK_SECONDS;
}

void GuiRaceStartScreen::UpdateShipTimer(float deltaTime)
{
    if (m_Context == nullptr || m_Ships.empty() || (m_TimerShip -= deltaTime) > 0.0f)
        return;
    const double rest = Rules().RestLeft(m_Ships[size_t(m_Selected)]);
    if (rest > 0.0)
    {
        m_TimerShip = rest > HOUR_SECONDS ? LONG_CHECK_SECONDS : SHORT_CHECK_SECONDS;
        return;
    }
    // The selected ship is rested, so the number of available ships is out of date and is counted
    // again.
    m_TimerAvailable = -1.0f;
    SetInteractable(m_Parts.PlayButton, true);
    SetActive(m_Parts.LockGroup, false);
    m_TimerShip = OFF;
}

void GuiRaceStartScreen::UpdateAvailableNum(float deltaTime)
{
    if (m_Context == nullptr || (m_TimerAvailable -= deltaTime) > 0.0f)
        return;
    m_AvailableNum = Rules().AvailableNum(m_Ships);
    // With 2 of 3 ships available another count follows later; once all are available there is
    // nothing left to wait for.
    m_TimerAvailable = m_AvailableNum < int32_t(m_Ships.size()) ? AVAILABLE_CHECK_SECONDS : OFF;
}

void GuiRaceStartScreen::OnCharge()
{
    if (m_Mode == Mode::FreeCharge)
    {
        Charge();
        return;
    }
    if (m_Mode != Mode::Charge)
        return;
    // The charge happens only on a successful purchase. The context is tested again inside because
    // the result may arrive later than the press.
    TradeUtils::TryBuy(RaceContext::Setup().ChargeCost,
                       Shared::TextDatabase::Localize(RaceTextIds::ChargeConfirmation), "RaceCharge",
                       [this](EPurchaseResult result)
                       {
                           if (result == EPurchaseResult::Success && m_Context != nullptr)
                               Charge();
                       });
}

void GuiRaceStartScreen::Charge()
{
    // Charging changes what the rules say about the ships, so the mode, buttons and locks are
    // worked out again.
    Rules().Charge(m_Ships);
    SetData(m_PlayCallback);
}

void GuiRaceStartScreen::OnPlay()
{
    if (m_Mode != Mode::Race || m_Ships.empty() || m_Town == nullptr)
        return;
    const ShipRecord& record = m_Ships[size_t(m_Selected)];
    // Asks the rules again at the press, since the button's state comes from the last check.
    if (!Rules().IsAvailable(record))
        return;
    Rules().Start(record.UID);
    // The town's id, the ship and the callback are copied before Close, because OnClosed clears
    // m_Town and m_PlayCallback. The callback runs last, with the screen already told to close.
    StartData data{m_Town->ID(), record.Ship};
    PlayCallback callback = m_PlayCallback;
    Close();
    if (callback)
        callback(data);
}

} // namespace Ostrel::Game
