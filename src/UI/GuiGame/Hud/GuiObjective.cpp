/*
 * Holds one objective text with the region it belongs to and pops its frame in when that region is
 * the active one. ShowObjective stores the data first and starts ShowRoutine only if the component
 * runs and the region matches; Restore, reached from OnEnable and from region activation, sends
 * the stored objective back through ShowObjective. Restore does nothing until Start has set
 * m_Initialized. Running coroutines are stopped before a new pop-in starts, so two of them never
 * drive the frame at once.
 */
#include "UI/GuiGame/Hud/GuiObjective.h"

#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/IScreenHost.h"
#include "Utils/LocalizedText.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Image.h"

#include <algorithm>

namespace Ostrel::Game
{

namespace
{
float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

void SetActive(Engine::Component* component, bool active)
{
    if (component != nullptr)
        component->GetGameObject().SetActive(active);
}
} // namespace

// Two quadratic pieces that meet at LOW_SCALE when t is DROP_TIME. At 0.2 s rest is 0.5, giving
// 0.75 + 3.25 * 0.25 = 1.5625; at 0.45 s settle is 0.5, giving 0.75 + 0.25 * 0.25 = 0.8125.
float GuiObjective::FadeScale(float t)
{
    if (t <= DROP_TIME)
    {
        const float rest = 1.0f - Clamp01(t / DROP_TIME);
        return LOW_SCALE + (START_SCALE - LOW_SCALE) * rest * rest;
    }
    const float settle = Clamp01((t - DROP_TIME) / (FADE_TIME - DROP_TIME));
    return LOW_SCALE + (1.0f - LOW_SCALE) * settle * settle;
}

float GuiObjective::FadeAlpha(float t)
{
    if (t <= ALPHA_TIME)
    {
        // Squaring keeps the frame faint at first: halfway, at 0.1 s, alpha is 0.25.
        const float alpha = Clamp01(t / ALPHA_TIME);
        return alpha * alpha;
    }
    return 1.0f;
}

void GuiObjective::Start()
{
    m_Initialized = true;
    m_IsActive = false;
    SetFrameShown(false);
    // The layout of the first frame may not have run yet: the places are read once it has.
    Engine::Canvas::ForceUpdateCanvases();
    // AdjustPos moves the frame back to this place when the leaderboard becomes visible.
    if (m_Parts.Frame != nullptr)
        m_OrigPos = m_Parts.Frame->GetTransform().Position();
}

void GuiObjective::OnEnable()
{
    // Calls made while the component was disabled only stored or cleared the objective, so the
    // panel catches up here.
    if (IHudGame* game = GuiGame::HostOf(*this).Hud())
        Restore(game->ActiveRegionID());
}

bool GuiObjective::IsActiveRegion(const Shared::SettingsID& region) const
{
    const IHudGame* game = GuiGame::HostOf(*this).Hud();
    // An empty id never matches, not even when the active region's id is empty too.
    return game != nullptr && static_cast<bool>(region) && game->ActiveRegionID() == region;
}

void GuiObjective::SetFrameShown(bool shown) const
{
    SetActive(m_Parts.Frame, shown);
}

void GuiObjective::ShowObjective(int32_t text, const Shared::SettingsID& objectiveRegion,
                                 bool /*isFirstShow*/)
{
    m_Text = text;
    m_TextString.clear();
    m_ObjectiveRegion = objectiveRegion;
    if (IsActiveAndEnabled() && IsActiveRegion(objectiveRegion))
    {
        StopAllCoroutines();
        StartCoroutine(ShowRoutine(text, {}));
    }
}

void GuiObjective::ShowObjective(std::string_view text, const Shared::SettingsID& objectiveRegion,
                                 bool /*isFirstShow*/)
{
    // Restore passes a view of m_TextString itself, so the text is copied into a temporary before
    // the member is assigned. m_Text keeps its old id, which Restore ignores as long as the plain
    // text is not empty.
    m_TextString = std::string(text);
    m_ObjectiveRegion = objectiveRegion;
    if (IsActiveAndEnabled() && IsActiveRegion(objectiveRegion))
    {
        StopAllCoroutines();
        StartCoroutine(ShowRoutine(0, m_TextString));
    }
}

void GuiObjective::ObjectiveFinished()
{
    // The region id stays; with both texts cleared, a later Restore of that region ends here again
    // instead of showing anything.
    m_Text = 0;
    m_TextString.clear();
    if (IsActiveAndEnabled())
    {
        StopAllCoroutines();
        Finish();
    }
}

void GuiObjective::AdjustPos(bool leaderboardActive)
{
    if (leaderboardActive == m_LeaderboardActive)
        return;
    if (m_Parts.Frame != nullptr)
    {
        if (leaderboardActive)
            m_Parts.Frame->GetTransform().SetPosition(m_OrigPos);
        else if (m_Parts.LeaderboardActivePos != nullptr)
            m_Parts.Frame->GetTransform().SetPosition(m_Parts.LeaderboardActivePos->Position());
    }
    m_LeaderboardActive = leaderboardActive;
}

void GuiObjective::Restore(const Shared::SettingsID& region)
{
    if (!m_Initialized)
        return;
    if (!(static_cast<bool>(region) && region == m_ObjectiveRegion))
    {
        SetFrameShown(false);
        return;
    }
    m_IsActive = false;
    // An id of zero or below counts as no objective, and a plain text wins over an id.
    if (m_Text <= 0 && m_TextString.empty())
        ObjectiveFinished();
    else if (!m_TextString.empty())
        ShowObjective(std::string_view(m_TextString), region, false);
    else
        ShowObjective(m_Text, region, false);
}

void GuiObjective::OnRegionDeactivation(const Shared::SettingsID& region)
{
    if (static_cast<bool>(region) && region == m_ObjectiveRegion)
        SetFrameShown(false);
}

void GuiObjective::Finish()
{
    m_IsActive = false;
    SetFrameShown(false);
    SetActive(m_Parts.SuccessIcon, false);
    SetActive(m_Parts.ObjectiveText, false);
}

// The text is taken by value because the coroutine goes on after its caller has returned. textID
// is used only when the text is empty.
Engine::Routine GuiObjective::ShowRoutine(int32_t textID, std::string text)
{
    // A stopped routine may have left the parts half set up, so each show starts from the hidden
    // state.
    Finish();
    SetFrameShown(true);
    if (m_Parts.Icon != nullptr)
        m_Parts.Icon->SetActive(true);
    if (Shared::LocalizedText* label = m_Parts.ObjectiveText)
    {
        label->GetGameObject().SetActive(true);
        if (!text.empty())
            label->SetText(text);
        else
            label->SetID(textID);
    }
    SetActive(m_Parts.SuccessIcon, false);
    m_IsActive = true;
    co_yield FadeIn();
}

Engine::Routine GuiObjective::FadeIn()
{
    Engine::CanvasGroup* frame = m_Parts.Frame;
    if (frame == nullptr)
        co_return;
    float t = 0.0f;
    frame->GetTransform().SetLocalScale(Engine::Vector3(START_SCALE, START_SCALE, START_SCALE));
    frame->SetAlpha(0.0f);
    while (t <= FADE_TIME)
    {
        // Time advances before the curves are read, so the last pass can overshoot: 0.49 s plus a
        // 0.02 s frame gives 0.51 s, which FadeScale clamps to a scale of 1.
        t += Engine::Time::DeltaTime();
        const float scale = FadeScale(t);
        frame->GetTransform().SetLocalScale(Engine::Vector3(scale, scale, scale));
        frame->SetAlpha(FadeAlpha(t));
        co_yield Shared::WaitFor::EndOfFrame();
    }
    frame->GetTransform().SetLocalScale(Engine::Vector3::One());
    frame->SetAlpha(1.0f);
}

} // namespace Ostrel::Game
