/*
 * Drives two cargo readouts, a counter and a progress bar, by pushing values into labels, images,
 * a slider and game objects wired in from outside. The counter's two setters choose amount or
 * per-second mode and then share one display step, while the bar remembers the last amount and
 * whole percentage so that unchanged values rewrite nothing. Both flash through one helper, which
 * keeps the moment of the last flash in the widget. On cloning, the copy constructors take the
 * state and the OnCloned hooks turn the copied pointers towards the clone's parts.
 */
#include "SceneUI/Widgets/SceneCargo.h"

#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Slider.h"

#include <cmath>

namespace SceneUI
{

using Ostrel::Game::GuiStringBuilder;

bool PlayRateLimited(Engine::Animation* animation, float& lastMoment, float interval)
{
    if (animation == nullptr)
        return false;
    const float now = Engine::Time::TimeSinceLevelLoad();
    if (now - lastMoment <= interval)
        return false;
    lastMoment = now;
    animation->Stop();
    animation->Rewind();
    animation->Play();
    return true;
}

// ---- CargoInfoUI ---------------------------------------------------------------------------------

const Engine::Color CargoInfoUI::EMPTY_COLOR{0.99f, 0.565f, 0.286f, 1.0f};

// m_LastCargoFlashMoment is not copied, so a clone starts from -1 and its flash limit does not
// depend on the original's.
CargoInfoUI::CargoInfoUI(const CargoInfoUI& other)
    : Component(other), m_Cargo(other.m_Cargo), m_NoCargoImage(other.m_NoCargoImage),
      m_CommodityImages(other.m_CommodityImages), m_Animation(other.m_Animation),
      m_BoostGroup(other.m_BoostGroup), IsBoosted(other.IsBoosted), IsEmpty(other.IsEmpty),
      IsVisible(other.IsVisible), ActualNumber(other.ActualNumber),
      m_IsProductionPerSec(other.m_IsProductionPerSec), m_OrigColor(other.m_OrigColor)
{
}

void CargoInfoUI::OnCloned(const Engine::CloneMap& map)
{
    // Until this runs, the copied pointers still name the original's parts. A new pointer member
    // needs a line here as well as in the copy constructor.
    m_Cargo = map.Map(m_Cargo);
    m_NoCargoImage = map.Map(m_NoCargoImage);
    for (Engine::Image*& image : m_CommodityImages)
        image = map.Map(image);
    m_Animation = map.Map(m_Animation);
    m_BoostGroup = map.Map(m_BoostGroup);
}

void CargoInfoUI::Init()
{
    // Display later tints this label, so its colour has to be read before the first orange amount;
    // otherwise orange would be kept as the normal colour.
    if (m_Cargo != nullptr)
        m_OrigColor = m_Cargo->GetColor();
    SetActive(m_BoostGroup, false);
    if (m_NoCargoImage != nullptr)
        SetActive(&m_NoCargoImage->GetGameObject(), false);
}

void CargoInfoUI::Show(bool show)
{
    IsVisible = show;
    // Switches the label's parent, which takes its other children along, and not the object that
    // carries this component.
    if (m_Cargo != nullptr && m_Cargo->GetTransform().Parent() != nullptr)
        SetActive(&m_Cargo->GetTransform().Parent()->GetGameObject(), show);
}

void CargoInfoUI::InitImage(const Ostrel::Game::Sprite& sprite)
{
    for (Engine::Image* image : m_CommodityImages)
    {
        if (image != nullptr)
            image->SetSpritePath(sprite);
    }
}

void CargoInfoUI::SetBoosted(bool boosted)
{
    IsBoosted = boosted;
    SetActive(m_BoostGroup, boosted);
}

void CargoInfoUI::SetNumber(const LargeNumber& number)
{
    ActualNumber = number;
    m_IsProductionPerSec = false;
    Display(number.IsZeroAsString());
}

void CargoInfoUI::SetNumberPerSec(const LargeNumber& number, bool isEmpty)
{
    m_IsProductionPerSec = true;
    ActualNumber = number;
    Display(isEmpty);
}

void CargoInfoUI::Display(bool isEmpty)
{
    IsEmpty = isEmpty;
    // Only the text is clamped: -5 is shown as 0 while ActualNumber keeps -5.
    const LargeNumber shown = ActualNumber < LargeNumber(0) ? LargeNumber(0) : ActualNumber;
    if (m_IsProductionPerSec)
    {
        if (m_Cargo != nullptr)
            m_Cargo->SetText(Ostrel::Game::GuiGame::FormatProductionPerSec(shown, false));
        if (m_NoCargoImage != nullptr)
            SetActive(&m_NoCargoImage->GetGameObject(), isEmpty);
        return;
    }
    if (m_Cargo == nullptr)
        return;
    m_Cargo->SetText(GuiStringBuilder::Get(shown, true, false));
    const bool orange = isEmpty && Ostrel::Game::GameServices::Unlocks().DockUpgradeUnlocked();
    m_Cargo->SetColor(orange ? EMPTY_COLOR : m_OrigColor);
}

void CargoInfoUI::PlayFlashAnim()
{
    PlayRateLimited(m_Animation, m_LastCargoFlashMoment, CARGO_FLASH_INTERVAL);
}

// ---- CargoProgressUI -----------------------------------------------------------------------------

CargoProgressUI::CargoProgressUI(const CargoProgressUI& other)
    : Component(other), m_ProgressBar(other.m_ProgressBar), m_ProgressText(other.m_ProgressText),
      m_ProgressPct(other.m_ProgressPct), m_Animation(other.m_Animation), m_BoostGroup(other.m_BoostGroup),
      IsEnabled(other.IsEnabled), IsBoosted(other.IsBoosted), m_Cargo(other.m_Cargo),
      m_LastIntProgress(other.m_LastIntProgress)
{
}

void CargoProgressUI::OnCloned(const Engine::CloneMap& map)
{
    m_ProgressBar = map.Map(m_ProgressBar);
    m_ProgressText = map.Map(m_ProgressText);
    m_ProgressPct = map.Map(m_ProgressPct);
    m_Animation = map.Map(m_Animation);
    m_BoostGroup = map.Map(m_BoostGroup);
}

Engine::Transform& CargoProgressUI::Transform()
{
    // Looked up on first use and then cached. The copy constructor leaves the cache out, so a
    // clone finds its own transform.
    if (m_TransformDontUse == nullptr)
        m_TransformDontUse = &GetTransform();
    return *m_TransformDontUse;
}

CargoProgressUI* CargoProgressUI::Instantiate(const CargoProgressUI& original)
{
    Engine::GameObject* copy =
        Engine::GameObject::Instantiate(original.GetGameObject(), original.GetTransform().Parent());
    CargoProgressUI* bar = copy != nullptr ? copy->GetComponent<CargoProgressUI>() : nullptr;
    if (bar != nullptr)
        bar->SetBoosted(false);
    return bar;
}

void CargoProgressUI::Destroy(CargoProgressUI* copy)
{
    if (copy != nullptr)
        Engine::Object::Destroy(&copy->GetGameObject());
}

void CargoProgressUI::SetPos(Engine::Vector3 position)
{
    Transform().SetPosition(position);
}

void CargoProgressUI::Enable(bool enable)
{
    IsEnabled = enable;
    if (m_ProgressBar != nullptr)
        SetActive(&m_ProgressBar->GetGameObject(), enable);
    // The percentage keeps its updates but is not seen.
    if (m_ProgressPct != nullptr)
        m_ProgressPct->GetTransform().SetLocalScale(Engine::Vector3{0.0f, 0.0f, 0.0f});
}

void CargoProgressUI::SetBoosted(bool boosted)
{
    IsBoosted = boosted;
    SetActive(m_BoostGroup, boosted);
}

void CargoProgressUI::SetProgress(float progress01, const LargeNumber& number)
{
    SetActive(&GetGameObject(), !number.IsZero());
    // Amount and percentage are compared separately, so a change in one does not rewrite the
    // other. Both remembered values start at -1, which lets a first non-negative value through.
    if (!(number == m_Cargo))
    {
        m_Cargo = number;
        if (m_ProgressText != nullptr)
            m_ProgressText->SetText(number.ToString());
    }
    // Rounding sets the step of the bar as well as the text: 0.498 and 0.504 both give 50, so
    // moving between them changes neither, while 0.506 gives 51 and updates both.
    const int32_t percent = static_cast<int32_t>(std::lround(progress01 * 100.0f));
    if (percent == m_LastIntProgress)
        return;
    m_LastIntProgress = percent;
    if (m_ProgressBar != nullptr)
        m_ProgressBar->SetNormalizedValue(progress01);
    if (m_ProgressPct != nullptr)
        m_ProgressPct->SetText(GuiStringBuilder::Get("{0} %", percent, false));
}

void CargoProgressUI::FlashProgressText()
{
    if (m_ProgressText != nullptr)
        PlayRateLimited(m_Animation, m_LastCargoFlashMoment, CARGO_FLASH_INTERVAL);
}

} // namespace SceneUI
