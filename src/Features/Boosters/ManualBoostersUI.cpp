/*
 * Decides what each booster slot shows and starts boosters on a tap or, for a VIP, by itself.
 * Activate binds a unit and resets the slots; Update then steps the floating texts, refreshes the
 * slots and runs the auto-press, in that order. A refresh compares the unit's boosters with the
 * state remembered in m_Items and passes the outcome to the view. A press changes no slot at once:
 * it queues texts and a delayed refresh that later calls of Update carry out.
 */
#include "Features/Boosters/ManualBoostersUI.h"

#include "Features/Boosters/BoostersPanelView.h"
#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Units/SimUnit.h"
#include "engine/Core/Random.h"

#include <algorithm>

namespace SceneUI
{

ManualBoostersUI::ManualBoostersUI(BoostersPanelView& view, Draw draw)
    : m_View(view), m_Draw(draw ? std::move(draw) : [] { return Engine::Random::Value(); })
{
    m_Texts.reserve(MAX_SHOWN);
    // This already calls the view, so the view must have its buttons and indicators ready before
    // it constructs this object.
    Init();
}

void ManualBoostersUI::Init()
{
    for (int32_t i = 0; i < MAX_SHOWN; ++i)
    {
        // Clearing Seen makes the next refresh treat every booster as new and draw it from
        // scratch.
        m_Items[size_t(i)] = Item{};
        m_View.HideButton(i);
        m_View.HideIndicator(i);
    }
    m_PressRefreshWait = -1.0f;
}

void ManualBoostersUI::Activate(SimUnit* unit)
{
    m_Unit = unit;
    m_Active = true;
    m_Texts.clear();
    // A zero wait makes the first visible Update refresh at once instead of after a full interval.
    m_RefreshWait = 0.0f;
    m_VipWait = -1.0f;
    m_VipFrames = 0;
    Init();
}

void ManualBoostersUI::Deactivate()
{
    m_Active = false;
    m_Texts.clear();
    m_PressRefreshWait = -1.0f;
}

// Needs m_Unit to be set; the callers check it first or loop up to Shown(), which is 0 without a
// unit. An index past the list gives null, and so does a negative one, because it turns into a
// huge size_t.
Booster* ManualBoostersUI::BoosterAt(int32_t index) const
{
    const std::vector<Booster*>& list = m_Unit->ManualBoosters();
    return size_t(index) < list.size() ? list[size_t(index)] : nullptr;
}

int32_t ManualBoostersUI::Shown() const
{
    if (m_Unit == nullptr)
        return 0;
    return std::min<int32_t>(MAX_SHOWN, int32_t(m_Unit->ManualBoosters().size()));
}

void ManualBoostersUI::Update(float deltaTime, Ostrel::Shared::DateTime now, bool isVip)
{
    if (!m_Active)
        return;
    StepTexts(deltaTime);
    // A negative wait means no press refresh is pending. When the countdown crosses below zero the
    // slots refresh exactly once, even if the panel is not visible.
    if (m_PressRefreshWait >= 0.0f)
    {
        m_PressRefreshWait -= deltaTime;
        if (m_PressRefreshWait < 0.0f)
            UpdateBoosters(now);
    }
    m_RefreshWait -= deltaTime;
    if (m_Visible && m_RefreshWait <= 0.0f)
    {
        // While a press refresh is pending the periodic one is skipped, so the slots do not change
        // before the press delay is over; the interval restarts all the same.
        if (m_PressRefreshWait < 0.0f)
            UpdateBoosters(now);
        m_RefreshWait = REFRESH_INTERVAL;
    }
    // The auto-press starts two frames after activation, then looks every frame until VIP.
    if (m_VipFrames < 2)
    {
        ++m_VipFrames;
        return;
    }
    // The wait keeps falling for a player who is not VIP, so the first look comes on the next
    // Update after VIP begins. It restarts even if no booster was ready: a draw of 0.5 gives 3 + 3
    // * 0.5 = 4.5 s.
    m_VipWait -= deltaTime;
    if (m_VipWait <= 0.0f && isVip)
    {
        UpdateVIPBoosters();
        m_VipWait = 3.0f + 3.0f * m_Draw();
    }
}

void ManualBoostersUI::UpdateVIPBoosters()
{
    for (int32_t i = 0; i < Shown(); ++i)
    {
        const Booster* booster = BoosterAt(i);
        if (booster != nullptr && booster->CanBeActivated())
        {
            // One press is enough, because OnPress ignores its index and tries every shown
            // booster.
            OnPress(i);
            return;
        }
    }
}

void ManualBoostersUI::OnPress(int32_t /*index*/)
{
    float delay = 0.0f;
    for (int32_t i = 0; i < Shown(); ++i)
    {
        // Only a booster that really started takes a place in the queue. If slots 0 and 2 start
        // and slot 1 does not, their texts wait 0 and one FLYOVER_INTERVAL.
        if (OnPressInternal(i, delay))
            delay += FLYOVER_INTERVAL;
    }
}

bool ManualBoostersUI::OnPressInternal(int32_t index, float delay)
{
    if (m_Unit == nullptr || !m_Unit->ActivateManualBooster(index))
        return false;
    const Booster* booster = BoosterAt(index);
    if (booster != nullptr)
        m_Texts.push_back(
            {delay, index, m_View.EffectText(booster->EffectDescription()) + " " + booster->ValueText()});
    // Finished now, before the delayed refresh hides the button, because HideButton would cancel
    // the hint instead of finishing it.
    if (m_View.HintShownFor(index))
        m_View.FinishHint(index);
    // Each start sets the same wait again, so several boosters started by one tap share a single
    // refresh.
    m_PressRefreshWait = PRESS_REFRESH_DELAY;
    return true;
}

void ManualBoostersUI::StepTexts(float deltaTime)
{
    for (PendingText& text : m_Texts)
    {
        text.Delay -= deltaTime;
        if (text.Delay <= 0.0f)
            m_View.ShowFlyover(text.Index, text.Text);
    }
    // Removed in the same step in which they were shown, so no text appears twice. Erasing inside
    // the loop above would invalidate its iterators.
    std::erase_if(m_Texts, [](const PendingText& text) { return text.Delay <= 0.0f; });
}

void ManualBoostersUI::UpdateBoosters(Ostrel::Shared::DateTime now)
{
    if (m_Unit == nullptr || m_Unit->ManualBoosters().empty())
        return;
    // m_Logged is not reset by Activate, so the warning appears at most once per object.
    if (m_Unit->ManualBoosters().size() > size_t(MAX_SHOWN) && !m_Logged)
    {
        m_Logged = true;
        Ostrel::Shared::Log::WarningAlways(
            "ManualBoostersUI: " + std::to_string(m_Unit->ManualBoosters().size()) +
            " manual boosters on a unit, the first " + std::to_string(MAX_SHOWN) + " are shown");
    }
    // Runs over all the slots, not just Shown(), so that those past the end of the list get a null
    // booster and are hidden. The sync comes first because UpdateItem relies on flags that belong
    // to the current booster.
    for (int32_t i = 0; i < MAX_SHOWN; ++i)
    {
        SyncBoosterListItem(i);
        UpdateItem(i, now);
    }
}

void ManualBoostersUI::SyncBoosterListItem(int32_t index)
{
    const Booster* booster = BoosterAt(index);
    Item& item = m_Items[size_t(index)];
    if (booster == item.Seen)
        return;
    item.Seen = booster;
    // Hiding both looks clears their flags. Without that UpdateItem would find the flag still set
    // for a replaced booster, skip the draw and leave the old picture up.
    HideButton(index);
    HideIndicator(index);
    if (booster == nullptr)
        return;
    if (booster->CanBeActivated())
        ShowButton(index, *booster);
    else if (booster->IsActive() || booster->IsCooldownActive())
        ShowIndicator(index, *booster);
}

void ManualBoostersUI::UpdateItem(int32_t index, Ostrel::Shared::DateTime now)
{
    const Booster* booster = BoosterAt(index);
    if (booster != nullptr && booster->CanBeActivated())
    {
        // Drawn only on the change to ready; otherwise every refresh would ask for the hand hint
        // again.
        if (!m_Items[size_t(index)].Button)
            ShowButton(index, *booster);
        HideIndicator(index);
        return;
    }
    HideButton(index);
    if (booster != nullptr && (booster->IsActive() || booster->IsCooldownActive()))
    {
        if (!m_Items[size_t(index)].Indicator)
            ShowIndicator(index, *booster);
        ShowProgress(index, *booster, now);
        return;
    }
    HideIndicator(index);
}

void ManualBoostersUI::ShowButton(int32_t index, const Booster& booster)
{
    if (m_View.CanShowHint())
        m_View.ShowHint(index);
    m_Items[size_t(index)].Button = true;
    m_View.ShowButton(index, booster);
}

void ManualBoostersUI::HideButton(int32_t index)
{
    Item& item = m_Items[size_t(index)];
    // The flag is read before it is cleared, so a hint is cancelled only when this slot's own
    // button was up.
    if (item.Button && m_View.HintShownFor(index))
        m_View.CancelHint(index);
    item.Button = false;
    m_View.HideButton(index);
}

void ManualBoostersUI::ShowIndicator(int32_t index, const Booster& booster)
{
    Item& item = m_Items[size_t(index)];
    item.Indicator = true;
    // Running wins over cooldown: a booster that reports both gets the running look, and Fraction
    // picks its times by the same rule.
    item.CooldownLook = booster.IsCooldownActive() && !booster.IsActive();
    m_View.ShowIndicator(index, booster, item.CooldownLook);
}

void ManualBoostersUI::HideIndicator(int32_t index)
{
    m_Items[size_t(index)].Indicator = false;
    m_View.HideIndicator(index);
}

void ManualBoostersUI::ShowProgress(int32_t index, const Booster& booster, Ostrel::Shared::DateTime now)
{
    const bool cooldown = booster.IsCooldownActive() && !booster.IsActive();
    // When a run ends and its cooldown begins, the indicator stays up and only its look is out of
    // date, so it is redrawn before the fill is set.
    if (cooldown != m_Items[size_t(index)].CooldownLook)
        ShowIndicator(index, booster);
    m_View.SetIndicatorFill(index, Fraction(booster, now));
}

// Gives the part still left: 15 s remaining of a 60 s run is 0.25. The clamp yields 0 once the end
// time has passed and 1 when more remains than the maximum length; a length of zero or less
// returns 0 instead of dividing.
float ManualBoostersUI::Fraction(const Booster& booster, Ostrel::Shared::DateTime now)
{
    const bool running = booster.IsActive();
    const double remaining = ((running ? booster.Expiration() : booster.Cooldown()) - now).TotalSeconds();
    const double length = running ? booster.MaxDurationInSeconds() : booster.MaxCooldownInSeconds();
    if (length <= 0.0)
        return 0.0f;
    return float(std::clamp(remaining / length, 0.0, 1.0));
}

} // namespace SceneUI
