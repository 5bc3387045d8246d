/*
 * Runs three scene displays that are built once and then copied: a timed bubble, a fading badge
 * with slider and particles, and a two-state captain slot. A copy first takes the template's part
 * pointers through its copy constructor, then OnCloned maps them to its own parts. Timers, fade
 * flags and saved colours are not copied; Awake reads the colours and scales before a fade uses
 * them. Show starts a fade at time zero, and Advance or VisualUpdate turns the elapsed time into
 * an alpha. The bubble advances from its own Update, while the badge depends on its owner calling
 * VisualUpdate.
 */
#include "SceneUI/Widgets/SceneBubbles.h"

#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Slider.h"

#include <algorithm>

namespace SceneUI
{

namespace
{

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// A null text still gets an entry, white, so that colour i always belongs to text i.
std::vector<Engine::Color> ColoursOf(const std::vector<Ostrel::Shared::LocalizedText*>& texts)
{
    std::vector<Engine::Color> colours;
    colours.reserve(texts.size());
    for (const Ostrel::Shared::LocalizedText* text : texts)
        colours.push_back(text != nullptr ? text->GetColor() : Engine::Color::White());
    return colours;
}

// Alpha replaces the text's own alpha rather than scaling it; red, green and blue stay as read in
// Awake. Stopping at the shorter list means nothing happens while the colours are still empty.
void ApplyTextAlpha(const std::vector<Ostrel::Shared::LocalizedText*>& texts,
                    std::vector<Engine::Color>& colours, float alpha)
{
    for (size_t i = 0; i < texts.size() && i < colours.size(); ++i)
    {
        if (texts[i] == nullptr)
            continue;
        colours[i].a = alpha;
        texts[i]->SetColor(colours[i]);
    }
}

// The reference to the pointer lets each entry be replaced in place. The order stays, which the
// lists paired by index rely on.
template <class T>
void RemapAll(const Engine::CloneMap& map, std::vector<T*>& parts)
{
    for (T*& part : parts)
        part = map.Map(part);
}

} // namespace

float FadeInHoldOut(float timer, float liveTime, float fadeInTime, float fadeOutTime)
{
    // A fade-in time of 0 never gets past this test for a timer of 0 or more, so there is no
    // division by zero.
    if (timer < fadeInTime)
        return Clamp01(timer / fadeInTime);
    if (timer < liveTime - fadeOutTime)
        return 1.0f;
    return 1.0f - Clamp01((timer - (liveTime - fadeOutTime)) / fadeOutTime);
}

// ---- AutomatedInfoUI -----------------------------------------------------------------------------

AutomatedInfoUI::AutomatedInfoUI(const AutomatedInfoUI& other)
    : Component(other), Root(other.Root), Image(other.Image), Texts(other.Texts), LiveTime(other.LiveTime),
      FadeInTime(other.FadeInTime), FadeOutTime(other.FadeOutTime)
{
}

void AutomatedInfoUI::OnCloned(const Engine::CloneMap& map)
{
    Root = map.Map(Root);
    Image = map.Map(Image);
    RemapAll(map, Texts);
}

void AutomatedInfoUI::Awake()
{
    if (Root != nullptr)
        SetActive(&Root->GetGameObject(), false);
    m_TextColorNew = ColoursOf(Texts);
}

void AutomatedInfoUI::OnDisable()
{
    // A Root on this component's own object keeps its active flag; only a separate Root is
    // switched off, so that the bubble does not come back half shown.
    if (Root != nullptr && &Root->GetGameObject() != &GetGameObject())
        SetActive(&Root->GetGameObject(), false);
    IsVisible = false;
}

// Calling this during a running show swaps the picture and starts the whole time again from the
// fade-in.
void AutomatedInfoUI::Show(const Ostrel::Game::Sprite& sprite)
{
    if (Image != nullptr)
        Image->SetSpritePath(sprite);
    if (Root != nullptr)
        SetActive(&Root->GetGameObject(), true);
    m_Timer = 0.0f;
    IsVisible = true;
}

void AutomatedInfoUI::Update()
{
    Advance(Engine::Time::DeltaTime());
}

void AutomatedInfoUI::Advance(float deltaTime)
{
    if (!IsVisible)
        return;
    m_Timer += deltaTime;
    // The end is tested before the alpha is computed, so FadeInHoldOut only sees timers below
    // LiveTime and a FadeOutTime of 0 is never divided by.
    if (m_Timer >= LiveTime)
    {
        if (Root != nullptr)
            SetActive(&Root->GetGameObject(), false);
        IsVisible = false;
        return;
    }
    const float a = FadeInHoldOut(m_Timer, LiveTime, FadeInTime, FadeOutTime);
    if (Root != nullptr)
        Root->SetAlpha(a * a);
    // Squaring makes the ramp start gently: halfway through a fade, 0.5 becomes 0.25.
    ApplyTextAlpha(Texts, m_TextColorNew, a * a);
}

// ---- BoostedFarmStableUI -------------------------------------------------------------------------

BoostedFarmStableUI::BoostedFarmStableUI(const BoostedFarmStableUI& other)
    : Component(other), Root(other.Root), Slider(other.Slider), Texts(other.Texts),
      Particles(other.Particles), FadeInTime(other.FadeInTime), FadeOutTime(other.FadeOutTime)
{
}

void BoostedFarmStableUI::OnCloned(const Engine::CloneMap& map)
{
    Root = map.Map(Root);
    Slider = map.Map(Slider);
    RemapAll(map, Texts);
    RemapAll(map, Particles);
}

void BoostedFarmStableUI::Awake()
{
    if (Root != nullptr)
        SetActive(&Root->GetGameObject(), false);
    IsVisible = false;
    m_TextColorNew = ColoursOf(Texts);
    // The built scales are saved because Apply overwrites the live ones with scale times alpha.
    // Null entries get a scale of one to keep both lists in step.
    m_OrigParticleScale.clear();
    for (const Engine::ParticleSystem* particles : Particles)
        m_OrigParticleScale.push_back(particles != nullptr ? particles->GetTransform().LocalScale()
                                                           : Engine::Vector3::One());
}

// IsVisible changes as soon as a fade starts, so the opposite call is accepted in mid-fade and
// begins its own ramp from the start. Root is activated for hiding too, since the fade-out has to
// be drawn.
void BoostedFarmStableUI::Show(bool show)
{
    if (show == IsVisible)
        return;
    if (Root != nullptr)
        SetActive(&Root->GetGameObject(), true);
    m_FadeInProgress = show;
    m_FadeOutProgress = !show;
    m_Timer = 0.0f;
    IsVisible = show;
    UpdateProgress(1.0f);
    // A step of zero time applies the first alpha at once, so no frame shows the previous one.
    VisualUpdate(0.0f);
}

void BoostedFarmStableUI::UpdateProgress(float progress01)
{
    if (Slider != nullptr)
        Slider->SetNormalizedValue(Clamp01(progress01));
}

void BoostedFarmStableUI::SetText(const std::string& text)
{
    if (!Texts.empty() && Texts.front() != nullptr)
        Texts.front()->SetText(text);
}

// At most one of the two flags is set, and with neither the call costs nothing. With a fade time
// of 0.3, timer 0.15 gives a ramp of 0.5 and an alpha of 0.25.
void BoostedFarmStableUI::VisualUpdate(float deltaTime)
{
    if (!m_FadeInProgress && !m_FadeOutProgress)
        return;
    m_Timer += deltaTime;
    float a = 0.0f;
    if (m_FadeInProgress)
    {
        if (m_Timer < FadeInTime)
        {
            const float ramp = Clamp01(m_Timer / FadeInTime);
            a = ramp * ramp;
        }
        else
        {
            m_FadeInProgress = false;
            a = 1.0f;
        }
    }
    else if (m_Timer < FadeOutTime)
    {
        const float ramp = 1.0f - Clamp01(m_Timer / FadeOutTime);
        a = ramp * ramp;
    }
    else
    {
        // The end of the fade-out is the only place that deactivates Root after a show. Alpha 0 is
        // still applied below, which leaves texts and particles at nothing for the next fade-in.
        m_FadeOutProgress = false;
        if (Root != nullptr)
            SetActive(&Root->GetGameObject(), false);
        IsVisible = false;
        a = 0.0f;
    }
    Apply(a);
}

void BoostedFarmStableUI::Apply(float alpha)
{
    if (Root != nullptr)
        Root->SetAlpha(alpha);
    ApplyTextAlpha(Texts, m_TextColorNew, alpha);
    for (size_t i = 0; i < Particles.size() && i < m_OrigParticleScale.size(); ++i)
    {
        if (Particles[i] != nullptr)
            Particles[i]->GetTransform().SetLocalScale(m_OrigParticleScale[i] * alpha);
    }
}

// ---- CaptainUI -----------------------------------------------------------------------------------

CaptainUI::Portrait CaptainUI::PortraitOf(const Ostrel::Game::ICaptain& captain)
{
    const auto* portCaptain = dynamic_cast<const Ostrel::Game::IPortCaptain*>(&captain);
    if (portCaptain == nullptr)
        return {};
    return {portCaptain->BackgroundSprite(), portCaptain->CaptainSprite()};
}

// Captain is left out, so a copy has none until SetCaptain is called on it.
CaptainUI::CaptainUI(const CaptainUI& other)
    : Component(other), m_Active(other.m_Active), m_Inactive(other.m_Inactive), m_Badge(other.m_Badge),
      m_Image(other.m_Image)
{
}

void CaptainUI::OnCloned(const Engine::CloneMap& map)
{
    m_Active = map.Map(m_Active);
    m_Inactive = map.Map(m_Inactive);
    m_Badge = map.Map(m_Badge);
    m_Image = map.Map(m_Image);
}

void CaptainUI::RemoveCaptain()
{
    SetActive(m_Active, false);
    SetActive(m_Inactive, true);
    Captain = nullptr;
}

// The pointer is kept without ownership, so the captain has to outlive its stay in the slot. Null
// empties the slot.
void CaptainUI::SetCaptain(const Ostrel::Game::ICaptain* captain)
{
    if (captain == nullptr)
    {
        RemoveCaptain();
        return;
    }
    const Portrait portrait = PortraitOf(*captain);
    // An empty sprite leaves the picture that is already there.
    if (m_Badge != nullptr && !portrait.BackgroundSprite.empty())
        m_Badge->SetSpritePath(portrait.BackgroundSprite);
    if (m_Image != nullptr && !portrait.CaptainSprite.empty())
        m_Image->SetSpritePath(portrait.CaptainSprite);
    SetActive(m_Active, true);
    SetActive(m_Inactive, false);
    Captain = captain;
}

} // namespace SceneUI
