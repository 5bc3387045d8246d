/*
 * Runs the breaking in three phases: taps crack the piggy, a timer plays the break, and the claim
 * waits a moment before closing. OnPreopen resets the tap count and connects the buttons, while
 * SetData resets the phase and the visible parts, so a fresh start needs both. The timer stands
 * still while tapping and starts from zero for the break and again for the claim. The reward list
 * is borrowed and let go during the claim, just before the piggy is broken.
 */
#include "Features/PiggyBank/GuiPiggyScreen.h"

#include "Features/PiggyBank/PiggyBankRules.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Slider.h"

#include <cmath>

namespace Ostrel::Game
{
namespace
{
// Skips null parts and leaves an object alone when it is already in the wanted state.
void Show(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void Show(Engine::Component* component, bool shown)
{
    if (component != nullptr)
        Show(&component->GetGameObject(), shown);
}

// The moments of the break after the 10th tap: the piggy breaks, the three slots fill, the claim.
constexpr float SLOT_TIMES[3] = {GuiPiggyScreen::BREAK_WAIT + GuiPiggyScreen::SLOT_WAIT,
                                 GuiPiggyScreen::BREAK_WAIT + 2.0f * GuiPiggyScreen::SLOT_WAIT,
                                 GuiPiggyScreen::BREAK_WAIT + 3.0f * GuiPiggyScreen::SLOT_WAIT};
// The slots fill at 2.0, 2.5 and 3.0 seconds, and the claim button follows at 1.5 + 4 * 0.5 = 3.5.
constexpr float CLAIM_TIME = GuiPiggyScreen::BREAK_WAIT + 4.0f * GuiPiggyScreen::SLOT_WAIT;
} // namespace

void GuiPiggyScreen::SetData(const RewardList& rewards)
{
    // Only the address is kept; ShowSlot and OnClaim read the list through it later.
    m_Rewards = &rewards;
    m_Phase = Phase::Tapping;
    m_Timer = 0.0f;
    // -1 differs from RATE_ME_LEVEL, so a claim that breaks nothing leads to no offer.
    m_NewLevel = -1;
    Show(m_Parts.OpenButton, true);
    Show(m_Parts.ClaimButton, false);
    Show(m_Parts.RewardGroup, false);
    Show(m_Parts.Unbroken, true);
    Show(m_Parts.Broken, false);
    Show(m_Parts.Progress, true);
    Show(m_Parts.Percent, true);
    for (GuiItemReward* slot : m_Parts.Slots)
        Show(slot, false);
    ShowProgress(0.0f);
    if (m_Parts.Percent != nullptr)
        m_Parts.Percent->SetText("0 %");
}

void GuiPiggyScreen::OnPreopen()
{
    m_Clicks = 0;
    if (m_Parts.OpenButton != nullptr && m_OpenHandle == 0)
        m_OpenHandle = m_Parts.OpenButton->AddListener([this] { OnOpenTap(); });
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle == 0)
        m_ClaimHandle = m_Parts.ClaimButton->AddListener([this] { OnClaim(); });
    // OnClaim switches the button off, so without this a reopened screen would show a claim button
    // that cannot be pressed.
    if (m_Parts.ClaimButton != nullptr)
        m_Parts.ClaimButton->SetInteractable(true);
}

void GuiPiggyScreen::OnClosed()
{
    if (m_Parts.OpenButton != nullptr && m_OpenHandle != 0)
        m_Parts.OpenButton->RemoveListener(m_OpenHandle);
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle != 0)
        m_Parts.ClaimButton->RemoveListener(m_ClaimHandle);
    m_OpenHandle = 0;
    m_ClaimHandle = 0;
}

void GuiPiggyScreen::ShowProgress(float progress)
{
    if (m_Parts.Progress != nullptr)
        m_Parts.Progress->SetNormalizedValue(progress);
}

void GuiPiggyScreen::OnOpenTap()
{
    // A tap during the break or the claim must not start the break's timer again.
    if (m_Phase != Phase::Tapping)
        return;
    ++m_Clicks;
    if (m_Clicks < PiggyBankRules::MAX_CLICKS)
    {
        // The 7th tap gives 0.7 and "70 %". Rounding to the nearest number matters because a
        // product just below a whole percent would otherwise be cut to the one beneath it.
        const float progress = PiggyBankRules::BreakProgress(m_Clicks);
        ShowProgress(progress);
        if (m_Parts.Percent != nullptr)
            m_Parts.Percent->SetText(std::to_string(int32_t(std::nearbyint(progress * 100.0f))) + " %");
        return;
    }
    // The 10th tap breaks it; the text keeps the last step.
    ShowProgress(1.0f);
    m_Phase = Phase::Breaking;
    m_Timer = 0.0f;
    Show(m_Parts.OpenButton, false);
    Show(m_Parts.Progress, false);
    Show(m_Parts.Percent, false);
}

void GuiPiggyScreen::ShowSlot(size_t index)
{
    // With two rewards the third slot stays hidden, and with four the last one gets no slot.
    GuiItemReward* slot = m_Parts.Slots[index];
    if (slot == nullptr || m_Rewards == nullptr || index >= m_Rewards->size())
        return;
    Show(slot, true);
    slot->Init((*m_Rewards)[index].get());
}

void GuiPiggyScreen::StepBreak(float deltaTime)
{
    // A moment counts as passed when it lies after the timer's previous value and not after its
    // present one: a step from 1.9 to 2.1 fills the slot due at 2.0. One long frame may pass
    // several moments, which then run in their order. This relies on OnUpdate having already added
    // the same deltaTime.
    const float before = m_Timer - deltaTime;
    auto passed = [&](float moment) { return before < moment && m_Timer >= moment; };
    if (passed(BREAK_WAIT))
    {
        Show(m_Parts.Unbroken, false);
        Show(m_Parts.Broken, true);
        Show(m_Parts.RewardGroup, true);
    }
    for (size_t i = 0; i < 3; ++i)
    {
        if (passed(SLOT_TIMES[i]))
            ShowSlot(i);
    }
    if (passed(CLAIM_TIME))
        Show(m_Parts.ClaimButton, true);
}

void GuiPiggyScreen::OnUpdate(float deltaTime)
{
    if (m_Phase == Phase::Tapping)
        return;
    m_Timer += deltaTime;
    if (m_Phase == Phase::Breaking)
    {
        StepBreak(deltaTime);
        return;
    }
    if (m_Timer < CLOSE_WAIT)
        return;
    // Leaving the claiming phase first makes later updates return at the top, so the screen is not
    // closed again.
    m_Phase = Phase::Tapping;
    Close();
    if (m_NewLevel == RATE_ME_LEVEL && m_Host.OfferRateMe)
        m_Host.OfferRateMe();
}

void GuiPiggyScreen::OnClaim()
{
    // Once: the button is off from the first press, and a second call finds the claim running.
    if (m_Phase != Phase::Breaking || m_Rewards == nullptr)
        return;
    if (m_Parts.ClaimButton != nullptr)
        m_Parts.ClaimButton->SetInteractable(false);
    // Set before the check for a full piggy, so a claim that grants nothing still closes the
    // screen after 0.4 seconds.
    m_Phase = Phase::Claiming;
    m_Timer = 0.0f;
    // The rewards are granted only for a piggy that breaks now.
    if (!m_Host.Full || !m_Host.Full())
        return;
    // Granting comes before breaking, because the list belongs to the level that Break is about to
    // end.
    if (m_Host.Grant)
        m_Host.Grant(*m_Rewards,
                     [this](int32_t index, const Currency& currency) { OnCurrencyClaimed(index, currency); });
    m_Rewards = nullptr;
    m_NewLevel = m_Host.Break ? m_Host.Break() : -1;
    // The widget's refresh waits as long as this screen does before closing, so the HUD changes
    // about when it comes back into view.
    if (m_Host.Refresh)
        m_Host.Refresh(CLOSE_WAIT);
}

// Sends the flyovers out from the slot with the currency's index; a currency at index 3 or higher
// has no slot and gets none. Currencies other than soft and hard get none either.
void GuiPiggyScreen::OnCurrencyClaimed(int32_t index, const Currency& currency)
{
    GuiGameMain* main = GuiGameMain::Instance();
    if (main == nullptr || main->Flyovers() == nullptr || index < 0 ||
        size_t(index) >= m_Parts.Slots.size() || m_Parts.Slots[size_t(index)] == nullptr)
        return;
    Engine::Transform& source = m_Parts.Slots[size_t(index)]->GetTransform();
    if (currency.Type() == E_Currency::Soft)
        main->Flyovers()->GenerateMulti(GuiFlyovers::EType::MultiSoftCurrency, source, {50.0f, 20.0f}, 10,
                                        0.04f, true);
    else if (currency.Type() == E_Currency::Hard)
        main->Flyovers()->GenerateMulti(GuiFlyovers::EType::HardCurrency, source, {50.0f, 20.0f},
                                        PiggyBankRules::GemFlyovers(currency), 0.04f, true);
}

} // namespace Ostrel::Game
