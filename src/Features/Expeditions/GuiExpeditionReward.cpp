/*
 * Runs a single reward card through its life: Setup derives the multiplier, value type and amount
 * from the reward, Press reports a pick to the owner's callback, and StartEndSequence plays the
 * claim as coroutines. The cards never call each other; they meet in the shared
 * ExpeditionEndSequence, where unpicked cards release the picked ones, multiplier cards post their
 * factor and counting cards answer it. That object is held by reference over many frames, so it
 * must outlive the sequence.
 */
#include "Features/Expeditions/GuiExpeditionReward.h"

#include "Features/Expeditions/ExpeditionsGui.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/WaitFor.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/Time.h"
#include "engine/Gui/CanvasGroup.h"

#include <algorithm>

namespace Ostrel::Game
{

using namespace ExpeditionsGui;

namespace
{
// Gives nullptr for a null reward as well as for one of another kind, so callers need a single
// check.
const RewardCurrency* CurrencyOf(const GeneralReward* reward)
{
    return dynamic_cast<const RewardCurrency*>(reward);
}
} // namespace

void GuiExpeditionReward::Init(int32_t index, std::function<void(int32_t)> onClick)
{
    m_Index = index;
    m_Callback = std::move(onClick);
    // The listener reads m_Callback and m_Index when pressed, so a repeated Init replaces both
    // without subscribing again.
    if (m_Parts.Button != nullptr && m_ClickHandle == 0)
        m_ClickHandle = m_Parts.Button->AddListener([this] { Press(); });
}

void GuiExpeditionReward::OnDeinitialize()
{
    if (m_Parts.Button != nullptr && m_ClickHandle != 0)
        m_Parts.Button->RemoveListener(m_ClickHandle);
    m_ClickHandle = 0;
}

// The reward is borrowed, not owned: it has to stay alive until Clear or the next Setup, because
// Fly still reads it at the end of the claim.
void GuiExpeditionReward::Setup(const GeneralReward* reward, bool selected)
{
    m_Selected = selected;
    m_Reward = reward;
    m_Multiplier = MultiplierOf(reward);
    const RewardCurrency* currency = CurrencyOf(reward);
    // The value type decides how AmountText writes the running amount later: boosters as a
    // duration, hard currency and artifacts as whole numbers, other currencies in the large number
    // format.
    if (dynamic_cast<const RewardBooster*>(reward) != nullptr)
        m_ValueType = ValueType::Time;
    else if (currency != nullptr)
        m_ValueType =
            currency->Currency().Type() == E_Currency::Hard ? ValueType::Integer : ValueType::LargeNumber;
    else
        m_ValueType = ValueType::Integer;
    ShowTurned(selected);
    if (m_Parts.Button != nullptr)
        m_Parts.Button->SetInteractable(!selected);
    SetActive(m_Parts.BoosterAmount, m_ValueType == ValueType::Time);
    // ShowContent sets no value for a multiplier or an unknown reward, so without this reset a
    // reused card would keep the amount of its last reward.
    m_Value = LargeNumber();
    ShowContent();
    m_ValueFinal = m_Value;
}

void GuiExpeditionReward::ShowContent()
{
    SetActive(m_Parts.MultiplierGroup, m_Multiplier > 0);
    SetActive(m_Parts.RewardGroup, m_Multiplier == 0);
    if (m_Multiplier > 0)
    {
        SetText(m_Parts.MultiplierValue, Times(m_Multiplier));
        return;
    }
    if (m_Reward != nullptr)
        ShowSprite(m_Parts.RewardImage, m_Reward->Icon());
    if (const auto* artifact = dynamic_cast<const RewardArtifact*>(m_Reward))
    {
        // The text shows the artifact's rank, while the value is the count of 1 from which the
        // multipliers count up.
        m_Value = LargeNumber(1.0);
        SetText(m_Parts.Amount, RankText(artifact));
    }
    else if (const auto* booster = dynamic_cast<const RewardBooster*>(m_Reward);
             booster != nullptr && booster->Booster() != nullptr)
    {
        // The value is kept in seconds, the unit AmountText hands to ShortTime while counting.
        m_Value = LargeNumber(booster->Booster()->MaxDurationInSeconds());
        SetText(m_Parts.Amount, ShortTime(booster->Booster()->MaxDurationInSeconds()));
        SetText(m_Parts.BoosterAmount, booster->Booster()->ValueText());
    }
    else if (const RewardCurrency* currency = CurrencyOf(m_Reward))
    {
        m_Value = currency->Currency().Amount();
        SetText(m_Parts.Amount, GuiStringBuilder::Get(m_Value, true, false));
    }
    else
    {
        SetText(m_Parts.Amount, "");
    }
}

void GuiExpeditionReward::ShowTurned(bool turned)
{
    SetActive(m_Parts.Back, !turned);
    SetActive(m_Parts.Face, turned);
}

void GuiExpeditionReward::Clear()
{
    m_Reward = nullptr;
    // TurnOver leaves the group of an unpicked card at alpha 0.1 and hides its texts, so both are
    // restored here for the next expedition.
    for (Engine::CanvasGroup* group : {m_Parts.RewardGroup, m_Parts.MultiplierGroup})
    {
        if (group != nullptr)
            group->SetAlpha(1.0f);
    }
    SetActive(m_Parts.Amount, true);
    SetActive(m_Parts.MultiplierValue, true);
    SetActive(m_Parts.RewardGroup, false);
    SetActive(m_Parts.MultiplierGroup, false);
}

void GuiExpeditionReward::Lock(bool value)
{
    // A picked card stays disabled even when the grid is unlocked after an ad, so it cannot be
    // picked twice.
    if (m_Parts.Button != nullptr)
        m_Parts.Button->SetInteractable(!value && !m_Selected);
}

void GuiExpeditionReward::Press()
{
    if (m_Selected)
        return;
    // Set before the callback, which may lock or unlock the cards: Lock reads this flag, and a
    // second press returns above.
    m_Selected = true;
    if (m_Parts.Button != nullptr)
        m_Parts.Button->SetInteractable(false);
    PlayClip(m_Multiplier > 0 ? ANIM_PICK_MULTIPLIER : ANIM_PICK);
    if (m_Callback)
        m_Callback(m_Index);
}

void GuiExpeditionReward::PlayClip(std::string_view clip)
{
    // Without an animation, or when the clip does not start, the card shows its face at once, so a
    // pick is visible either way.
    if (m_Parts.Animation == nullptr || !m_Parts.Animation->Play(clip))
        ShowTurned(true);
}

bool GuiExpeditionReward::IsPlaying() const
{
    return m_Parts.Animation != nullptr && m_Parts.Animation->IsPlaying();
}

std::string GuiExpeditionReward::AmountText(const LargeNumber& value) const
{
    switch (m_ValueType)
    {
    case ValueType::Time:
        return ShortTime(value.ToDouble());
    case ValueType::Integer:
        // The cast drops the fraction, so a count passing 12.9 is written as 12.
        return GuiStringBuilder::Get(static_cast<int64_t>(value.ToDouble()), true);
    case ValueType::LargeNumber:
        break;
    }
    return GuiStringBuilder::Get(value, true, false);
}

void GuiExpeditionReward::StartEndSequence(ExpeditionEndSequence& sync)
{
    StartCoroutine(EndSequence(sync));
}

// Splits the cards by role. Unpicked cards turn over at once, while picked ones wait for
// TurnOverFinished, so multiplying starts after the rest of the grid has faded.
Engine::Routine GuiExpeditionReward::EndSequence(ExpeditionEndSequence& sync)
{
    if (!m_Selected)
    {
        co_yield TurnOver(sync);
        co_return;
    }
    while (!sync.TurnOverFinished)
        co_yield nullptr;
    if (m_Multiplier > 0)
        co_yield Multiply(sync);
    else
        co_yield CountAndFly(sync);
}

Engine::Routine GuiExpeditionReward::TurnOver(ExpeditionEndSequence& sync)
{
    // The texts are hidden before the clip turns the card, so an unpicked card reveals what it
    // held but not how much.
    SetActive(m_Parts.Amount, false);
    SetActive(m_Parts.BoosterAmount, false);
    SetActive(m_Parts.MultiplierValue, false);
    PlayClip(m_Multiplier > 0 ? ANIM_PICK_MULTIPLIER : ANIM_PICK);
    while (IsPlaying())
        co_yield nullptr;
    co_yield Shared::WaitFor::Seconds(0.25f);
    Engine::CanvasGroup* group = m_Multiplier > 0 ? m_Parts.MultiplierGroup : m_Parts.RewardGroup;
    // Fades by one per second and clamps at 0.1, which takes about 0.9 seconds. The clamp also
    // ends the loop: from 0.15 a frame of 0.1 seconds gives 0.1, not 0.05.
    for (float alpha = 1.0f; alpha > 0.1f;)
    {
        alpha = std::max(0.1f, alpha - Engine::Time::DeltaTime());
        if (group != nullptr)
            group->SetAlpha(alpha);
        co_yield nullptr;
    }
    co_yield Shared::WaitFor::Seconds(0.25f);
    // The first unpicked card to get here releases the picked ones. When there is no unpicked
    // card, the screen sets this flag itself.
    sync.TurnOverFinished = true;
}

Engine::Routine GuiExpeditionReward::Multiply(ExpeditionEndSequence& sync)
{
    // Multiplier cards take turns, so the amounts are counted up by one factor at a time.
    while (!sync.MayMultiply(m_Index))
        co_yield nullptr;
    if (m_Parts.Animation != nullptr && m_Parts.Animation->Play(ANIM_MULTIPLIER))
    {
        while (IsPlaying())
            co_yield nullptr;
    }
    // Comes after the clip has ended, so the amounts start to move once the multiplier has been
    // seen; without a clip it follows at once.
    sync.BeginMultiply(m_Multiplier);
}

Engine::Routine GuiExpeditionReward::CountAndFly(ExpeditionEndSequence& sync)
{
    // Goes on while multipliers are queued or one is in progress. With none picked the loop is
    // skipped and the card goes straight to its flyover.
    while (!sync.Multipliers.empty() || sync.MultiplyBy != 0)
    {
        while (sync.MultiplyBy == 0)
            co_yield nullptr;
        // Starts from the last result rather than from m_Value, so successive multipliers
        // compound.
        const LargeNumber start = m_ValueFinal;
        const int32_t multiplier = sync.MultiplyBy;
        for (float t = 0.0f; t < 1.0f;)
        {
            // Progress grows by 4/3 per second, so a count takes 0.75 seconds: a frame of 0.3
            // seconds adds 0.4. The clamp makes the last step land on exactly 1.
            t = std::min(1.0f, t + Engine::Time::DeltaTime() * 4.0f / 3.0f);
            m_ValueFinal = ExpeditionEndSequence::CountUp(start, multiplier, t);
            SetText(m_Parts.Amount, AmountText(m_ValueFinal));
            co_yield nullptr;
        }
        co_yield Shared::WaitFor::Seconds(0.25f);
        sync.EndMultiply();
    }
    co_yield Shared::WaitFor::Seconds(0.5f);
    SetActive(m_Parts.Amount, false);
    Fly(sync);
    // Counted even when Fly returned early, as it does for artifacts and boosters; otherwise the
    // screen's wait in ClaimSequence would not end.
    ++sync.Finished;
}

void GuiExpeditionReward::Fly(const ExpeditionEndSequence& sync)
{
    const RewardCurrency* currency = CurrencyOf(m_Reward);
    GuiGameMain* main = GuiGameMain::Instance();
    GuiFlyovers* flyovers = main != nullptr ? main->Flyovers() : nullptr;
    if (currency == nullptr || flyovers == nullptr || m_Parts.RewardImage == nullptr)
        return;
    Engine::Transform& source = m_Parts.RewardImage->GetTransform();
    // Hard currency flies as one item labelled with the multiplied amount. Other currencies fly as
    // a swarm without a label, whose size the screen worked out beforehand.
    if (currency->Currency().Type() == E_Currency::Hard)
        flyovers->Generate(GuiFlyovers::EType::HardCurrency, source,
                           GuiFlyovers::FormatPlusCurrency(m_ValueFinal), Engine::Color::White(), 1.0f);
    else
        flyovers->GenerateMulti(GuiFlyovers::EType::MultiSoftCurrency, source, FLYOVER_AREA, 1.0f,
                                sync.FlyoversCount, 0.04f, true);
}

} // namespace Ostrel::Game
