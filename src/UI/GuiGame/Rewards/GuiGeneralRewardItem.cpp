/*
 * Shows one reward and can count its number up to a larger one. Init turns the reward into a
 * GuiRewardView, and a branch for its kind fills the parts and stores the number as either the
 * starting or the new value. m_Kind then tells which pair of values counts, the LargeNumber one or
 * the int one. The usual order is Init with storeOrigValues and later Init without it, which runs
 * a count-up routine that starts a pulse routine at its steps. Each of the two has one handle, so
 * a new one replaces the last.
 */
#include "UI/GuiGame/Rewards/GuiGeneralRewardItem.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Ostrel::Game
{

namespace
{
// A count of 3 reads "3x", a multiplier of 3 reads "x3".
constexpr std::string_view COUNT_FORMAT = "{0}x";
constexpr std::string_view MULTIPLIER_FORMAT = "x{0}";

// This and the helpers below skip absent parts, so the display code can address the full set of
// parts whatever the template holds.
void SetShown(Shared::LocalizedText* text, bool shown)
{
    if (text != nullptr)
        text->GetGameObject().SetActive(shown);
}

void SetShown(Engine::GameObject* group, bool shown)
{
    if (group != nullptr)
        group->SetActive(shown);
}

void SetText(Shared::LocalizedText* text, std::string_view value)
{
    if (text != nullptr)
        text->SetText(value);
}

void SetID(Shared::LocalizedText* text, int32_t id)
{
    if (text != nullptr)
        text->SetID(id);
}

void ResetScale(Shared::LocalizedText* text, Engine::Vector3 scale)
{
    if (text != nullptr)
        text->GetTransform().SetLocalScale(scale);
}

// An absent text gives a scale of one, the same as the fields' default.
Engine::Vector3 ScaleOf(const Shared::LocalizedText* text)
{
    return text != nullptr ? text->GetTransform().LocalScale() : Engine::Vector3::One();
}

int32_t CaptionOf(AssignmentType assignment)
{
    switch (assignment)
    {
    case AssignmentType::Production:
        return GuiRewardTextIds::ProductionArtifactCaption;
    case AssignmentType::Stable:
        return GuiRewardTextIds::StableArtifactCaption;
    default:
        return GuiRewardTextIds::ArtifactCaption;
    }
}
} // namespace

// The values, the kind and the routine handles are left at their defaults. The handles belong to
// the source's routines: with copied ones, StopRoutines on the copy would stop the source's
// count-up. The template picture is taken along, because the source's image may already show a
// reward.
GuiGeneralRewardItem::GuiGeneralRewardItem(const GuiGeneralRewardItem& other)
    : GuiBehaviour(other), m_Parts(other.m_Parts), m_OrigItemValueScale(other.m_OrigItemValueScale),
      m_OrigCountScale(other.m_OrigCountScale), m_TemplatePicture(other.m_TemplatePicture),
      m_TemplatePictureKept(other.m_TemplatePictureKept)
{
}

// Must run before the first pulse, as pulses and resets return the texts to the scales read here.
void GuiGeneralRewardItem::OnInitialize()
{
    m_OrigItemValueScale = ScaleOf(m_Parts.ItemValue);
    m_OrigCountScale = ScaleOf(m_Parts.Count);
}

// Until this runs, the copied pointers still lead to the source's children. A field added to Parts
// needs a line here, or the clone would draw on the item it was copied from.
void GuiGeneralRewardItem::OnCloned(const Engine::CloneMap& map)
{
    m_Parts.ItemImage = map.Map(m_Parts.ItemImage);
    m_Parts.ItemName = map.Map(m_Parts.ItemName);
    m_Parts.ItemValue = map.Map(m_Parts.ItemValue);
    m_Parts.ItemCaption = map.Map(m_Parts.ItemCaption);
    m_Parts.BoostDesc = map.Map(m_Parts.BoostDesc);
    m_Parts.BoostValue = map.Map(m_Parts.BoostValue);
    m_Parts.Count = map.Map(m_Parts.Count);
    m_Parts.ItemRank = map.Map(m_Parts.ItemRank);
    m_Parts.ItemTopRankGroup = map.Map(m_Parts.ItemTopRankGroup);
    m_Parts.ItemTopRank = map.Map(m_Parts.ItemTopRank);
}

// Null when the template has no image, so callers must check.
Engine::RectTransform* GuiGeneralRewardItem::ImageTransform() const
{
    return m_Parts.ItemImage != nullptr ? m_Parts.ItemImage->GetRectTransform() : nullptr;
}

// Covers the count-up only. The pulse of the last step can go on for up to 0.4 seconds after this
// turns false.
bool GuiGeneralRewardItem::CountingUp() const
{
    return Engine::RoutineScheduler::Instance().IsRunning(m_CountUp);
}

void GuiGeneralRewardItem::Init(const GeneralReward* reward, bool storeOrigValues)
{
    // A new display ends what the last one still ran.
    StopRoutines();
    // Only ShowCurrency and StoreCount set a kind again. Without this reset, a reward that sets
    // none could count up with the numbers of the previous one.
    m_Kind = Kind::None;
    // Taken once, before the first reward picture is drawn. On a later call the image would
    // already hold the picture of the previous reward.
    if (!m_TemplatePictureKept && m_Parts.ItemImage != nullptr)
    {
        m_TemplatePicture = m_Parts.ItemImage->GetSprite();
        m_TemplatePictureKept = true;
    }
    // The cases below dereference reward and the view's pointers, so they depend on the view's
    // kind matching what it carries.
    const GuiRewardView view = GuiRewardView::Of(reward);
    switch (view.kind)
    {
    // Stores no number, so m_Kind stays None and StartCountUp returns at once: the factor is shown
    // without counting.
    case GuiRewardView::Kind::Multiplier:
        SetShown(m_Parts.Count, true);
        ShowCardPicture(*reward);
        SetText(m_Parts.Count, GuiStringBuilder::Get(MULTIPLIER_FORMAT, view.count, true));
        break;
    case GuiRewardView::Kind::Currency:
        ShowCurrency(view, storeOrigValues);
        break;
    case GuiRewardView::Kind::Booster:
        ShowBooster(*view.booster, storeOrigValues);
        break;
    case GuiRewardView::Kind::Artifact:
        ShowArtifact(*view.artifact, storeOrigValues);
        break;
    // The count is visible even at 1, unlike for boosters and artifacts, where a single one shows
    // no count.
    case GuiRewardView::Kind::Blueprint:
        SetShown(m_Parts.Count, true);
        ShowCardPicture(*reward);
        ShowCountText(view.count);
        StoreCount(view.count, storeOrigValues);
        break;
    case GuiRewardView::Kind::Fame:
        SetShown(m_Parts.Count, true);
        ShowCardPicture(*reward);
        // Without a positive text id the name stays as it is.
        if (reward->NameTextID() > 0)
            SetID(m_Parts.ItemName, reward->NameTextID());
        SetText(m_Parts.Count, std::to_string(view.count));
        StoreCount(view.count, storeOrigValues);
        break;
    case GuiRewardView::Kind::None:
        break;
    }

    // StopRoutines may have cut a pulse off halfway, leaving the text enlarged, so the starting
    // display puts both scales back.
    if (storeOrigValues)
    {
        ResetScale(m_Parts.ItemValue, m_OrigItemValueScale);
        ResetScale(m_Parts.Count, m_OrigCountScale);
    }
    else
    {
        StartCountUp();
    }
}

// A production reward is shown with the picture and name of the Soft currency, whatever type the
// view's currency has. The amount comes from the view in both cases.
void GuiGeneralRewardItem::ShowCurrency(const GuiRewardView& view, bool storeOrigValues)
{
    const E_Currency kind = view.production ? E_Currency::Soft : view.currency.Type();
    SetShown(m_Parts.ItemValue, true);
    ShowRewardPicture(m_Parts.ItemImage, GuiUtils::GetImage(kind));
    SetID(m_Parts.ItemName, GuiUtils::GetName(kind));
    SetText(m_Parts.ItemValue, GuiStringBuilder::Get(view.currency.Amount(), true, false));
    (storeOrigValues ? m_OrigValueL : m_NewValueL) = view.currency.Amount();
    // Selects the LargeNumber pair for StartCountUp. Only one side of the pair was written above,
    // so storing 100 and later showing 300 counts from 100 to 300.
    m_Kind = Kind::Currency;
}

void GuiGeneralRewardItem::ShowBooster(const RewardBooster& reward, bool storeOrigValues)
{
    const int32_t count = reward.Count();
    SetShown(m_Parts.Count, count > 1);
    SetShown(m_Parts.BoostDesc, true);
    SetShown(m_Parts.BoostValue, true);
    ShowRewardPicture(m_Parts.ItemImage, reward.Icon());
    SetText(m_Parts.ItemName, reward.Name());
    SetID(m_Parts.BoostDesc, reward.DescriptionTextID());
    // Without a booster the value text stays as it was.
    if (const ::Booster* booster = reward.Booster())
        SetText(m_Parts.BoostValue, booster->ValueText());
    ShowCountText(count);
    StoreCount(count, storeOrigValues);
}

void GuiGeneralRewardItem::ShowCardPicture(const GeneralReward& reward)
{
    Engine::Image* image = m_Parts.ItemImage;
    if (image == nullptr)
        return;
    // The reward's own picture; where it has none (or it is not drawn), the template's.
    if (!reward.Icon().empty())
        image->SetSpritePath(reward.Icon());
    if (reward.Icon().empty() || image->GetSprite() == nullptr)
        image->SetSprite(m_TemplatePicture);
    // With neither a reward picture nor a template picture the image is switched off, so no blank
    // rectangle is drawn.
    image->SetEnabled(image->GetSprite() != nullptr);
}

void GuiGeneralRewardItem::ShowArtifact(const RewardArtifact& artifactReward, bool storeOrigValues)
{
    const IArtifact* artifact = artifactReward.Artifact();
    const ArtifactSettings* settings = artifact != nullptr ? artifact->Settings() : nullptr;
    // The rank -1 stands for no artifact and hides both badges.
    const int32_t rank = artifact != nullptr ? artifact->Rank() : -1;
    const int32_t maxRank = artifactReward.MaxRank();
    // With a maxRank of 4, rank 2 shows the normal rank and rank 4 the top group. Ranks start at 0
    // and are displayed one higher, so rank 2 reads as 3.
    SetShown(m_Parts.ItemRank, rank >= 0 && rank < maxRank);
    SetShown(m_Parts.ItemTopRankGroup, rank >= 0 && rank == maxRank);
    const std::string rankText =
        GuiStringBuilder::Get(Shared::TextDatabase::Localize(GuiRewardTextIds::Rank), rank + 1, true);
    SetText(m_Parts.ItemRank, rankText);
    SetText(m_Parts.ItemTopRank, rankText);
    SetShown(m_Parts.Count, artifactReward.Count() > 1);
    SetShown(m_Parts.BoostDesc, true);
    SetShown(m_Parts.BoostValue, true);
    if (settings != nullptr)
    {
        ShowRewardPicture(m_Parts.ItemImage, settings->GetSprite(rank));
        SetID(m_Parts.ItemCaption, CaptionOf(settings->Assignment));
        SetID(m_Parts.ItemName, settings->Name);
    }
    if (const ::Booster* booster = artifact != nullptr ? artifact->Booster() : nullptr)
    {
        SetID(m_Parts.BoostDesc, booster->EffectDescription());
        SetText(m_Parts.BoostValue, booster->ValueText());
    }
    ShowCountText(artifactReward.Count());
    StoreCount(artifactReward.Count(), storeOrigValues);
}

// Writes one side of the int pair and leaves the other, which is how the starting count survives
// until the second Init.
void GuiGeneralRewardItem::StoreCount(int32_t count, bool storeOrigValues)
{
    (storeOrigValues ? m_OrigValueI : m_NewValueI) = count;
    m_Kind = Kind::Count;
}

// A stopped ScaleText never reaches its last line, so the text can keep a pulsed scale; Init
// resets it for a starting display, and a new pulse sets it again.
void GuiGeneralRewardItem::StopRoutines()
{
    Engine::RoutineScheduler& scheduler = Engine::RoutineScheduler::Instance();
    scheduler.Stop(m_CountUp);
    scheduler.Stop(m_Pulse);
    m_CountUp = {};
    m_Pulse = {};
}

void GuiGeneralRewardItem::StartCountUp()
{
    if (m_Kind == Kind::None)
        return;
    if (!GetGameObject().ActiveInHierarchy())
    {
        // Nothing runs on a hidden item: it shows the end values at once.
        if (m_Kind == Kind::Currency)
            SetText(m_Parts.ItemValue, GuiStringBuilder::Get(m_NewValueL, true, false));
        else
            ShowCountText(m_NewValueI);
        return;
    }
    // If the new value is not above the starting one, the routine's loop does not run and the text
    // keeps the new value written by Init.
    m_CountUp = StartCoroutine(m_Kind == Kind::Currency ? CountUpCurrency() : CountUpCount());
}

// Differences up to 50 take about 10 steps of 0.1 seconds, larger ones about 15 steps of 0.0333.
// From 100 to 130 the step is 3 over one second; from 100 to 250 it is 10 over half a second.
Engine::Routine GuiGeneralRewardItem::CountUpCurrency()
{
    const LargeNumber difference = m_NewValueL - m_OrigValueL;
    const bool small = difference <= LargeNumber(50);
    const float stepTime = small ? 0.1f : 0.0333f;
    const LargeNumber step = difference / LargeNumber(small ? 10 : 15);
    LargeNumber value = m_OrigValueL;
    while (value < m_NewValueL)
    {
        SetText(m_Parts.ItemValue, GuiStringBuilder::Get(value, true, false));
        co_yield Engine::WaitForSeconds(stepTime);
        const LargeNumber before = value;
        // The cap keeps the last step from passing the target, and a step that leaves the value
        // unchanged gives no pulse.
        value = std::min(value + step, m_NewValueL);
        if (!(value == before))
            Pulse(m_Parts.ItemValue, m_OrigItemValueScale, VALUE_PULSE);
        SetText(m_Parts.ItemValue, GuiStringBuilder::Get(value, true, false));
    }
    m_CountUp = {};
}

// Small differences go one by one, and the pause grows with the difference: 3 more take three
// steps of 0.7 seconds. From 10 on it is steps of 5 every 0.5 seconds, so 1 to 13 shows 6, 11 and
// then 13, capped from 16. No pause is shorter than 0.5 seconds, which leaves room for a pulse of
// 0.4.
Engine::Routine GuiGeneralRewardItem::CountUpCount()
{
    const int32_t difference = m_NewValueI - m_OrigValueI;
    const int32_t step = difference < 10 ? 1 : 5;
    const float stepTime = difference > 9 ? 0.5f : 0.4f + 0.1f * static_cast<float>(difference);
    int32_t count = m_OrigValueI;
    while (count < m_NewValueI)
    {
        ShowCountText(count);
        co_yield Engine::WaitForSeconds(stepTime);
        count += step;
        Pulse(m_Parts.Count, m_OrigCountScale, COUNT_PULSE);
        count = std::min(count, m_NewValueI);
        ShowCountText(count);
    }
    m_CountUp = {};
}

void GuiGeneralRewardItem::ShowCountText(int32_t count)
{
    SetText(m_Parts.Count, GuiStringBuilder::Get(COUNT_FORMAT, count, true));
}

float GuiGeneralRewardItem::PulseFactor(float t, float m)
{
    if (t < PULSE_RISE)
    {
        const float x = t / PULSE_RISE;
        return 1.0f + x * x * (m - 1.0f);
    }
    if (t < PULSE_HOLD)
        return m;
    // Without the min, x would turn negative after the end and its square would make the text grow
    // again.
    const float x = 1.0f - std::min(1.0f, (t - PULSE_HOLD) / (PULSE_END - PULSE_HOLD));
    return 1.0f + x * x * (m - 1.0f);
}

// The new pulse works from startScale and not from the current scale, so pulses that cut each
// other off, as in a fast currency count-up, do not add up.
void GuiGeneralRewardItem::Pulse(Shared::LocalizedText* text, Engine::Vector3 startScale,
                                 float scaleMultiplier)
{
    Engine::RoutineScheduler::Instance().Stop(m_Pulse);
    m_Pulse = {};
    if (text != nullptr)
        m_Pulse = StartCoroutine(ScaleText(text, startScale, scaleMultiplier));
}

// Holds text across frames, so the text must outlive the routine or the routine be stopped first.
Engine::Routine GuiGeneralRewardItem::ScaleText(Shared::LocalizedText* text, Engine::Vector3 startScale,
                                                float scaleMultiplier)
{
    const double start = Engine::Time::TimeSinceStart();
    float shown = 1.0f;
    while (true)
    {
        co_yield Engine::WaitForEndOfFrame{};
        const float t = static_cast<float>(Engine::Time::TimeSinceStart() - start);
        if (t >= PULSE_END)
            break;
        const float factor = PulseFactor(t, scaleMultiplier);
        // Skips writes that would not be visible, such as those during the hold, where the factor
        // stays the same.
        if (std::fabs(factor - shown) > 0.001f)
        {
            shown = factor;
            text->GetTransform().SetLocalScale(startScale * factor);
        }
    }
    // The last factor drawn may still be above 1, so the exact scale is set at the end.
    text->GetTransform().SetLocalScale(startScale);
}

} // namespace Ostrel::Game
