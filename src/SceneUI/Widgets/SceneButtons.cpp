/*
 * Holds the behaviour of the scene panels' buttons, upgrade marks and countdown labels.
 * SimpleButtonUI carries visibility, the index and the listeners, and most other widgets build on
 * it by adding parts and setters. Copies are made in two steps: the copy constructor takes over
 * pointers and values, then OnCloned maps the pointers, base class first. Several setters compare
 * with the last value shown and return early when it is unchanged. UpgradeUI needs Init before
 * Highlight, because Init saves the text colour that Highlight and DeInit put back.
 */
#include "SceneUI/Widgets/SceneButtons.h"

#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/Slider.h"

#include <cmath>

namespace SceneUI
{

using Ostrel::Game::Currency;
using Ostrel::Game::GuiStringBuilder;
using Ostrel::Game::GuiUtils;

namespace
{

// Entries are replaced in place through the reference, so the list keeps its length and order.
template <class T>
void RemapAll(const Engine::CloneMap& map, std::vector<T*>& parts)
{
    for (T*& part : parts)
        part = map.Map(part);
}

Engine::RectTransform* RectOf(const Ostrel::Game::GuiButton* button)
{
    return button != nullptr ? button->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
}

void ShowText(Ostrel::Shared::LocalizedText* text, bool show)
{
    if (text != nullptr)
        SetActive(&text->GetGameObject(), show);
}

} // namespace

// Null is accepted, so optional parts can be passed unchecked. ActiveSelf is the object's own
// flag, so a part under a hidden parent still gets its state set for when the parent returns.
void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr && object->ActiveSelf() != active)
        object->SetActive(active);
}

// ---- SimpleButtonUI ------------------------------------------------------------------------------

SimpleButtonUI::SimpleButtonUI(const SimpleButtonUI& other)
    : Component(other), Btn(other.Btn), IsVisible(other.IsVisible), CustomIndex(other.CustomIndex)
{
}

// The copy constructor leaves out the index listener, its handle and the cached transform. A copy
// therefore starts without an index listener and has to be given its own.
void SimpleButtonUI::OnCloned(const Engine::CloneMap& map)
{
    Btn = map.Map(Btn);
}

void SimpleButtonUI::Show(bool show)
{
    IsVisible = show;
    GetGameObject().SetActive(show);
}

bool SimpleButtonUI::Interactable() const
{
    return Btn != nullptr && Btn->Interactable();
}

void SimpleButtonUI::SetInteractable(bool interactable)
{
    if (Btn != nullptr)
        Btn->SetInteractable(interactable);
}

// The field is null until the first call here, so other code must go through this method and not
// read the field.
Engine::Transform& SimpleButtonUI::Transform()
{
    if (m_TransformDontUse == nullptr)
        m_TransformDontUse = &GetTransform();
    return *m_TransformDontUse;
}

Engine::Vector3 SimpleButtonUI::GetPos()
{
    return Transform().Position();
}

void SimpleButtonUI::SetPos(Engine::Vector3 position)
{
    Transform().SetPosition(position);
}

// Passing the original's parent makes the copy its sibling. Instantiate then fetches the widget
// from the copy and hides it.
Engine::GameObject* SimpleButtonUI::CopyObject(const SimpleButtonUI& original)
{
    return Engine::GameObject::Instantiate(original.GetGameObject(), original.GetTransform().Parent());
}

// Takes the whole object with its children, not just this component.
void SimpleButtonUI::Destroy(SimpleButtonUI* copy)
{
    if (copy != nullptr)
        Engine::Object::Destroy(&copy->GetGameObject());
}

// A result of 0 means that nothing was registered because there is no inner button.
int32_t SimpleButtonUI::AddListener(std::function<void()> listener)
{
    return Btn != nullptr ? Btn->AddListener(std::move(listener)) : 0;
}

void SimpleButtonUI::RemoveListener(int32_t handle)
{
    if (Btn != nullptr)
        Btn->RemoveListener(handle);
}

// A second call only replaces the stored function; the inner button is hooked once, while the
// handle is 0. CustomIndex is read at the click, so a later change of the index takes effect
// without registering again. The hook holds this widget's pointer, so remove it first if the
// button is to outlive the widget.
void SimpleButtonUI::AddListener(std::function<void(int32_t)> listener)
{
    m_Listener = std::move(listener);
    if (Btn != nullptr && m_ButtonCallbackHandle == 0)
        m_ButtonCallbackHandle = Btn->AddListener([this] { ButtonCallback(); });
}

void SimpleButtonUI::RemoveIndexListener()
{
    if (Btn != nullptr && m_ButtonCallbackHandle != 0)
        Btn->RemoveListener(m_ButtonCallbackHandle);
    // Back to 0, or the next AddListener would take the hook as still present and clicks would not
    // arrive.
    m_ButtonCallbackHandle = 0;
    m_Listener = nullptr;
}

void SimpleButtonUI::ButtonCallback()
{
    if (m_Listener)
        m_Listener(CustomIndex);
}

// ---- ButtonUI ------------------------------------------------------------------------------------

ButtonUI::ButtonUI(const ButtonUI& other)
    : SimpleButtonUI(other), m_Animation(other.m_Animation), m_CommodityImages(other.m_CommodityImages),
      IsHintVisible(other.IsHintVisible)
{
}

// The base call is what maps Btn; without it the copy would drive the template's button.
void ButtonUI::OnCloned(const Engine::CloneMap& map)
{
    SimpleButtonUI::OnCloned(map);
    m_Animation = map.Map(m_Animation);
    RemapAll(map, m_CommodityImages);
}

// All icons get the same sprite; null entries are skipped.
void ButtonUI::InitImage(const Ostrel::Game::Sprite& sprite)
{
    for (Engine::Image* image : m_CommodityImages)
    {
        if (image != nullptr)
            image->SetSpritePath(sprite);
    }
}

// The wish is stored before anything else. If the button is not active in the scene no routine
// starts, and Show or OnEnable calls this again later.
void ButtonUI::ShowHint(bool show)
{
    IsHintVisible = show;
    if (show)
    {
        if (Btn != nullptr && Btn->GetGameObject().ActiveInHierarchy())
        {
            // The earlier routine is stopped first, so that two of them never drive the same
            // clips.
            Btn->StopCoroutine(m_Hint);
            m_Hint = Btn->StartCoroutine(HintAnimation());
        }
    }
    else if (m_Animation != nullptr)
    {
        SetActive(&m_Animation->GetGameObject(), false);
    }
}

// Hiding also clears IsHintVisible, so a hint has to be asked for again after a hide. A hint asked
// for while the button is hidden is kept and starts with the next Show(true).
void ButtonUI::Show(bool show)
{
    if (!show)
    {
        if (Btn != nullptr)
            Btn->StopAllCoroutines();
        ShowHint(false);
    }
    // The object must be active before the hint is started below, as ShowHint tests
    // ActiveInHierarchy.
    SimpleButtonUI::Show(show);
    if (show && IsHintVisible)
        ShowHint(true);
}

// Covers the case where a parent is switched on again and Show is not called.
void ButtonUI::OnEnable()
{
    SimpleButtonUI::OnEnable();
    if (IsHintVisible)
        ShowHint(true);
}

// Runs as a coroutine on the inner button, so Show(false) ends it through StopAllCoroutines.
// Without an animation it ends at once.
Engine::Routine ButtonUI::HintAnimation()
{
    if (m_Animation == nullptr)
        co_return;
    SetActive(&m_Animation->GetGameObject(), true);
    m_Animation->Play();
    // The one-shot attention clip runs once, then the first looping clip until the hint hides.
    std::string oneShot;
    // Any wrap mode other than Loop counts as one-shot, and the first such clip is taken. If there
    // is none, the name stays empty and the looping clip starts straight away.
    for (Engine::AnimationState* state : m_Animation->States())
    {
        if (state->EffectiveWrapMode() != Engine::WrapMode::Loop)
        {
            oneShot = state->Name();
            break;
        }
    }
    if (!oneShot.empty())
    {
        m_Animation->Play(oneShot);
        while (true)
        {
            // The state is looked up again every frame, so a clip that is gone ends the wait. The
            // limit just under 1 also catches a clip whose time stops slightly short of its end.
            const Engine::AnimationState* playing = m_Animation->State(oneShot);
            // A one-shot clip that ended stops by itself (its time goes back to 0).
            if (playing == nullptr || !playing->Enabled() || playing->NormalizedTime() >= 0.9999f)
                break;
            co_yield Engine::WaitForEndOfFrame();
        }
    }
    // With no looping clip the routine simply ends after the one-shot.
    for (Engine::AnimationState* state : m_Animation->States())
    {
        if (state->EffectiveWrapMode() == Engine::WrapMode::Loop)
        {
            m_Animation->Play(state->Name());
            break;
        }
    }
}

// ---- BuildButtonUI -------------------------------------------------------------------------------

BuildButtonUI::BuildButtonUI(const BuildButtonUI& other)
    : SimpleButtonUI(other), PriceFree(other.PriceFree), Price(other.Price), PriceImage(other.PriceImage)
{
}

void BuildButtonUI::OnCloned(const Engine::CloneMap& map)
{
    SimpleButtonUI::OnCloned(map);
    PriceFree = map.Map(PriceFree);
    Price = map.Map(Price);
    PriceImage = map.Map(PriceImage);
}

Engine::RectTransform* BuildButtonUI::ButtonTransform() const
{
    return RectOf(Btn);
}

// Both looks are set on each call, so one widget can go from free to priced and back.
void BuildButtonUI::SetCost(const Currency& price)
{
    const bool free = price.Amount().IsZero();
    ShowText(PriceFree, free);
    ShowText(Price, !free);
    if (PriceImage != nullptr)
        SetActive(&PriceImage->GetGameObject(), !free);
    // The old icon and amount stay in the hidden parts; the next price above overwrites them.
    if (free)
        return;
    if (PriceImage != nullptr)
        PriceImage->SetSpritePath(GuiUtils::GetImage(price));
    if (Price != nullptr)
        Price->SetText(price.Amount().ToString());
}

// ---- BuildProgressUI -----------------------------------------------------------------------------

BuildProgressUI::BuildProgressUI(const BuildProgressUI& other)
    : SimpleButtonUI(other), PriceImage(other.PriceImage), PriceLabel(other.PriceLabel),
      ProgressLabel(other.ProgressLabel), Progress(other.Progress), AdsButton(other.AdsButton),
      ButtonPos(other.ButtonPos), LastProgress(other.LastProgress), m_ButtonHome(other.m_ButtonHome)
{
}

// LastProgress and m_ButtonHome are plain values and need no mapping. The home is a local
// position, so it also fits under the copy's own parent.
void BuildProgressUI::OnCloned(const Engine::CloneMap& map)
{
    SimpleButtonUI::OnCloned(map);
    PriceImage = map.Map(PriceImage);
    PriceLabel = map.Map(PriceLabel);
    ProgressLabel = map.Map(ProgressLabel);
    Progress = map.Map(Progress);
    AdsButton = map.Map(AdsButton);
    ButtonPos = map.Map(ButtonPos);
}

Engine::RectTransform* BuildProgressUI::ButtonTransform() const
{
    return RectOf(Btn);
}

// IsVisible and the widget's own object stay as they are, unlike with Show(false).
void BuildProgressUI::Hide()
{
    if (Btn != nullptr && Btn->GetTransform().Parent() != nullptr)
        SetActive(&Btn->GetTransform().Parent()->GetGameObject(), false);
}

void BuildProgressUI::AdsSetText(const std::string& text)
{
    if (AdsButton != nullptr)
        AdsButton->SetText(text);
}

int32_t BuildProgressUI::AdsAddListener(std::function<void()> listener)
{
    return AdsButton != nullptr ? AdsButton->AddListener(std::move(listener)) : 0;
}

void BuildProgressUI::AdsRemoveListener(int32_t handle)
{
    if (AdsButton != nullptr)
        AdsButton->RemoveListener(handle);
}

// Without an ad button nothing moves, so the main button keeps its built place.
void BuildProgressUI::DisableAdsButton()
{
    if (AdsButton == nullptr)
        return;
    SetActive(&AdsButton->GetGameObject(), false);
    if (Btn != nullptr && ButtonPos != nullptr)
    {
        // Saved only the first time. On a second call the button already stands at ButtonPos, and
        // saving that would lose its real home.
        if (!m_ButtonHome)
            m_ButtonHome = Btn->GetTransform().LocalPosition();
        // Set in world space, because ButtonPos may have a different parent from the button.
        Btn->GetTransform().SetPosition(ButtonPos->Position());
    }
}

void BuildProgressUI::EnableAdsButton()
{
    if (AdsButton == nullptr)
        return;
    SetActive(&AdsButton->GetGameObject(), true);
    // If the ad button was never removed there is no saved home, and the main button stays put.
    if (Btn != nullptr && m_ButtonHome)
        Btn->GetTransform().SetLocalPosition(*m_ButtonHome);
}

// Unlike BuildButtonUI, a zero price is shown as an amount; there is no free label here.
void BuildProgressUI::SetCost(const Currency& cost)
{
    if (PriceImage != nullptr)
        PriceImage->SetSpritePath(GuiUtils::GetImage(cost));
    if (PriceLabel != nullptr)
        PriceLabel->SetText(cost.Amount().ToString());
}

// Rounds down, so 0.459 shows 45 and 0.999 shows 99; 100 appears only at full progress. The early
// return also covers the slider, which therefore moves in whole percent steps. LastProgress starts
// at -1, so a first value of 0 is still drawn.
void BuildProgressUI::SetProgress(float progress01)
{
    const int32_t percent = static_cast<int32_t>(std::floor(progress01 * 100.0f));
    if (percent == LastProgress)
        return;
    if (Progress != nullptr)
        Progress->SetNormalizedValue(progress01);
    LastProgress = percent;
    if (ProgressLabel != nullptr)
        ProgressLabel->SetText(GuiStringBuilder::Get("{0} %", percent, false));
}

// Shares LastProgress with SetProgress, so feed one widget either percents or seconds: after 45
// percent, 45 seconds would count as unchanged. Seconds are rounded down, so 59.9 shows 59, and
// anything from 0 up to 1 hides the label.
void BuildProgressUI::SetTime(float seconds)
{
    const int32_t whole = static_cast<int32_t>(std::floor(seconds));
    if (whole == LastProgress)
        return;
    LastProgress = whole;
    if (ProgressLabel == nullptr)
        return;
    ShowText(ProgressLabel, whole > 0);
    if (whole > 0)
        ProgressLabel->SetText(Ostrel::Shared::DateTimeLocalization::ToTimeString(whole, true));
}

// ---- UpgradeUI -----------------------------------------------------------------------------------

const Engine::Color UpgradeUI::HIGHLIGHT_COLOR{1.0f, 0.3686f, 0.0063f, 1.0f};

// Level, flags and saved text colour come along, so they match the look that was copied. The clip
// names are copied too, which keeps names changed on the template.
UpgradeUI::UpgradeUI(const UpgradeUI& other)
    : SimpleButtonUI(other), UpgradeName(other.UpgradeName), UpgradeMaxed(other.UpgradeMaxed),
      UpgradeLvlCaption(other.UpgradeLvlCaption), UpgradeLvl(other.UpgradeLvl),
      ButtonReady(other.ButtonReady), ButtonNotReady(other.ButtonNotReady), Animation(other.Animation),
      AnimationLevelUp(other.AnimationLevelUp), AnimationShow(other.AnimationShow),
      Notification(other.Notification), ExclusiveShip(other.ExclusiveShip),
      HighlightIcon(other.HighlightIcon), ActualLevel(other.ActualLevel), IsHighlighted(other.IsHighlighted),
      HasSmallHighlight(other.HasSmallHighlight), IsLevelUpReady(other.IsLevelUpReady),
      OrigTextColor(other.OrigTextColor)
{
}

void UpgradeUI::OnCloned(const Engine::CloneMap& map)
{
    SimpleButtonUI::OnCloned(map);
    UpgradeName = map.Map(UpgradeName);
    UpgradeMaxed = map.Map(UpgradeMaxed);
    UpgradeLvlCaption = map.Map(UpgradeLvlCaption);
    UpgradeLvl = map.Map(UpgradeLvl);
    RemapAll(map, ButtonReady);
    RemapAll(map, ButtonNotReady);
    Animation = map.Map(Animation);
    Notification = map.Map(Notification);
    ExclusiveShip = map.Map(ExclusiveShip);
    HighlightIcon = map.Map(HighlightIcon);
}

// Brings a new or reused widget to a known look. Call DeInit before running it again on a
// highlighted widget, or the highlight colour would be saved as the original.
void UpgradeUI::Init(int32_t name, bool isVisible)
{
    Show(isVisible);
    // Forced, because IsLevelUpReady may already be false and the call would then return without
    // setting the ready and not-ready parts.
    ShowLevelUpReady(false, true);
    SetNameId(name);
    SetActive(Notification, false);
    ShowText(UpgradeMaxed, false);
    if (UpgradeLvl != nullptr)
        OrigTextColor = UpgradeLvl->GetColor();
    IsHighlighted = false;
    HasSmallHighlight = false;
    if (HighlightIcon != nullptr)
        SetActive(&HighlightIcon->GetGameObject(), false);
    SetActive(ExclusiveShip, false);
}

// Restores only the text colour; the flags and icons are reset by the next Init.
void UpgradeUI::DeInit()
{
    if (UpgradeLvl != nullptr)
        UpgradeLvl->SetColor(OrigTextColor);
}

int32_t UpgradeUI::NameId() const
{
    return UpgradeName != nullptr ? UpgradeName->ID() : 0;
}

// An id of 0 leaves the name as the builder set it, which also applies to Init.
void UpgradeUI::SetNameId(int32_t id)
{
    if (id != 0 && UpgradeName != nullptr)
        UpgradeName->SetID(id);
}

// Level 25 of 25 shows only the maxed label, while 24 of 25 shows the caption and 24. The level
// text is not updated when maxed, since it is hidden.
void UpgradeUI::SetLevel(int32_t level, int32_t maxLevel)
{
    ActualLevel = level;
    const bool maxed = level == maxLevel;
    ShowText(UpgradeMaxed, maxed);
    ShowText(UpgradeLvlCaption, !maxed);
    ShowText(UpgradeLvl, !maxed);
    if (!maxed && UpgradeLvl != nullptr)
        UpgradeLvl->SetText(GuiStringBuilder::Get(int64_t(level), true));
}

// The clip plays only on a real change from hidden to shown. A forced call sets the state at once
// without it.
void UpgradeUI::ShowWithAnimation(bool show, bool forced)
{
    if (show == IsVisible && !forced)
        return;
    // Read before Show, which overwrites IsVisible. Here a hidden, unforced widget can only be
    // about to be shown, as the other case has returned above.
    const bool play = !IsVisible && !forced;
    Show(show);
    if (play && Animation != nullptr)
        Animation->Play(AnimationShow);
}

// The two lists are opposites: one is on while the other is off. A forced call with the same state
// starts the clip again or resets it.
void UpgradeUI::ShowLevelUpReady(bool show, bool forced)
{
    if (show == IsLevelUpReady && !forced)
        return;
    if (Animation != nullptr)
    {
        if (show)
            Animation->Play(AnimationLevelUp);
        else
        {
            Animation->Rewind(AnimationLevelUp);
            Animation->Stop(AnimationLevelUp);
        }
    }
    for (Engine::GameObject* object : ButtonReady)
        SetActive(object, show);
    for (Engine::GameObject* object : ButtonNotReady)
        SetActive(object, !show);
    IsLevelUpReady = show;
}

// The two arguments act separately: highlight colours the level text and smallHighlight shows the
// icon. Highlight(true, false) gives a coloured level without an icon.
void UpgradeUI::Highlight(bool highlight, bool smallHighlight)
{
    if (UpgradeLvl != nullptr)
        UpgradeLvl->SetColor(highlight ? HIGHLIGHT_COLOR : OrigTextColor);
    HasSmallHighlight = smallHighlight;
    IsHighlighted = highlight;
    if (HighlightIcon != nullptr)
        SetActive(&HighlightIcon->GetGameObject(), smallHighlight);
}

void UpgradeUI::ShowNotification(bool show)
{
    SetActive(Notification, show);
}

void UpgradeUI::SetExclusiveShip(bool exclusive)
{
    SetActive(ExclusiveShip, exclusive);
}

// ---- RebuildProgressUI ---------------------------------------------------------------------------

RebuildProgressUI::RebuildProgressUI(const RebuildProgressUI& other)
    : Component(other), ProgressLabel(other.ProgressLabel), LastProgress(other.LastProgress)
{
}

void RebuildProgressUI::OnCloned(const Engine::CloneMap& map)
{
    ProgressLabel = map.Map(ProgressLabel);
}

// Switches the label's parent, so whatever else is grouped with the label goes with it.
void RebuildProgressUI::Show(bool show)
{
    if (ProgressLabel != nullptr && ProgressLabel->GetTransform().Parent() != nullptr)
        SetActive(&ProgressLabel->GetTransform().Parent()->GetGameObject(), show);
}

// Does work only when the whole second changes: 12.8 and 12.1 both count as 12. At 0.7 the value
// is 0 and the group is hidden.
void RebuildProgressUI::SetTime(float seconds)
{
    const int32_t whole = static_cast<int32_t>(std::floor(seconds));
    if (whole == LastProgress)
        return;
    LastProgress = whole;
    if (whole <= 0)
    {
        // A later positive time only fills in the text; the owner has to call Show(true) to bring
        // the group back.
        Show(false);
        return;
    }
    if (ProgressLabel != nullptr)
        ProgressLabel->SetText(Ostrel::Shared::DateTimeLocalization::ToTimeString(whole, true));
}

} // namespace SceneUI
